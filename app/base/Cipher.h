#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The suite's password cipher for the updater's settings file. Its constants are a
// setting of the installation ("DWCipher.ini" in the program folder, section
// "CIPHER": StartKey, Multiplier, Addend, Offsets as 64 hexadecimal digits), shared
// with the tool that writes "PASS".
struct CipherSettings
{
    quint16 startKey = 0;
    quint16 multiplier = 0;
    quint16 addend = 0;
    std::array<quint8, 32> offsets{};
};

// Reads the settings; throws EAppError when the file or a value is missing or invalid.
CipherSettings LoadCipherSettings(const QString &path);

// Plain text of an enciphered text. Throws EAppError for a text shorter than 64
// hexadecimal digits or with a pair that is not hexadecimal.
QString DecipherText(const QString &text, quint16 startKey, const CipherSettings &cipher);
// Throws EAppError for an empty text or one with a character outside Latin-1 (the
// cipher works on 8-bit characters; another would be stored as something else).
QString EncipherText(const QString &plain, quint16 startKey, const CipherSettings &cipher);

// Writes the enciphered password as [PROGRAM] PASS of the updater's settings file,
// readable by its owner only. Throws EAppError when the file cannot be written.
void StoreDbPassword(const QString &updateIniPath, const QString &enciphered);
