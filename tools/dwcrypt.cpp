// Enciphers a database password for "PASS" of the updater's settings file:
//   DWCrypt CIPHER_INI PASSWORD                 prints the enciphered text
//   DWCrypt CIPHER_INI PASSWORD --write INI     writes it as [PROGRAM] PASS of INI,
//                                               readable by the file's owner only
//   DWCrypt CIPHER_INI -d TEXT                  prints the plain text again
#include "app/base/Cipher.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout), err(stderr);
    const bool decipher = args.size() == 4 && args[2] == QLatin1String("-d");
    const bool write = args.size() == 5 && args[3] == QLatin1String("--write");
    if (args.size() != 3 && !decipher && !write) {
        err << "usage: DWCrypt CIPHER_INI PASSWORD [--write UPDATE_INI] | DWCrypt CIPHER_INI -d TEXT\n";
        return 2;
    }
    try {
        const CipherSettings c = LoadCipherSettings(args[1]);
        if (decipher) {
            out << DecipherText(args[3], c.startKey, c) << '\n';
        } else {
            const QString text = EncipherText(args[2], c.startKey, c);
            if (write)
                StoreDbPassword(args[4], text);
            else
                out << text << '\n';
        }
    } catch (const EAppError &e) {
        err << QString(e.message()).replace(u'\r', u'\n') << '\n';
        return 1;
    }
    return 0;
}
