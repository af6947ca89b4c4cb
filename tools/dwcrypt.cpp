// Enciphers a database password for "PASS" of the updater's settings file:
//   DWCrypt CIPHER_INI PASSWORD        prints the enciphered text
//   DWCrypt CIPHER_INI -d TEXT         prints the plain text again
#include "app/base/Cipher.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout), err(stderr);
    if (args.size() != 3 && !(args.size() == 4 && args[2] == QLatin1String("-d"))) {
        err << "usage: DWCrypt CIPHER_INI PASSWORD | DWCrypt CIPHER_INI -d TEXT\n";
        return 2;
    }
    try {
        const CipherSettings c = LoadCipherSettings(args[1]);
        if (args.size() == 4)
            out << DecipherText(args[3], c.startKey, c) << '\n';
        else
            out << EncipherText(args[2], c.startKey, c) << '\n';
    } catch (const EAppError &e) {
        err << e.message() << '\n';
        return 1;
    }
    return 0;
}
