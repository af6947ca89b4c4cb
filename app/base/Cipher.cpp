/*
 * Loads the cipher constants from an INI file and runs a three-stage transform in both directions.
 * The stages are a 16-bit rolling key over the bytes, then hexadecimal text, then an offset table
 * over the first 32 bytes of that text, written as hexadecimal again. EncipherText and
 * DecipherText mirror each other and need the same settings and start key. Every error is thrown
 * as EAppError.
 */
#include "Cipher.h"

#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QFileInfo>

namespace {

QByteArray hexToBytes(const QByteArray &hex)
{
    QByteArray out;
    out.reserve(hex.size() / 2);
    // An odd last digit is ignored: "4A3" gives the single byte 0x4A. Upper and lower case digits
    // are both accepted.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        bool ok = false;
        const int v = hex.mid(i, 2).toInt(&ok, 16);
        if (!ok)
            throw EAppError(QStringLiteral("'%1'은(는) 올바른 16진수 값이 아닙니다.")
                                .arg(QString::fromLatin1(hex.mid(i, 2))));
        out.append(char(v));
    }
    return out;
}

QByteArray trimBlanksAndControls(const QByteArray &b)
{
    qsizetype s = 0, e = b.size();
    while (s < e && static_cast<unsigned char>(b[s]) <= ' ')
        ++s;
    while (e > s && static_cast<unsigned char>(b[e - 1]) <= ' ')
        --e;
    return b.mid(s, e - s);
}

quint16 readWord(const IniFile &ini, const QString &key)
{
    bool ok = false;
    // Base 0 reads a "0x" prefix as hexadecimal, a leading 0 as octal and anything else as
    // decimal. A value beyond 16 bits is rejected rather than cut.
    const uint v = ini.readString(QStringLiteral("CIPHER"), key).toUInt(&ok, 0);
    if (!ok || v > 0xFFFF)
        throw EAppError(QStringLiteral("암호 설정(%1)의 %2 값이 올바르지 않습니다.")
                            .arg(QFileInfo(ini.path()).fileName(), key));
    return quint16(v);
}

} // namespace

CipherSettings LoadCipherSettings(const QString &path)
{
    if (!QFileInfo::exists(path))
        throw EAppError(QStringLiteral("암호 설정 파일(%1)이 없습니다.").arg(QFileInfo(path).fileName()));
    IniFile ini(path);
    CipherSettings c;
    c.startKey = readWord(ini, QStringLiteral("StartKey"));
    c.multiplier = readWord(ini, QStringLiteral("Multiplier"));
    c.addend = readWord(ini, QStringLiteral("Addend"));
    const QByteArray offsets = ini.readString(QStringLiteral("CIPHER"), QStringLiteral("Offsets")).toLatin1();
    // Exactly 64 digits, one byte for each of the 32 offsets.
    if (offsets.size() != 64)
        throw EAppError(QStringLiteral("암호 설정(%1)의 Offsets 값이 올바르지 않습니다.")
                            .arg(QFileInfo(path).fileName()));
    const QByteArray table = hexToBytes(offsets);
    for (int i = 0; i < 32; ++i)
        c.offsets[size_t(i)] = quint8(table[i]);
    return c;
}

QString DecipherText(const QString &text, quint16 startKey, const CipherSettings &cipher)
{
    const QByteArray hex = text.trimmed().toLatin1();
    // The shortest enciphered text comes from a padded 32-byte stage and is 64 digits long.
    if (hex.size() < 64)
        throw EAppError(
            QStringLiteral("암호화된 비밀번호가 너무 짧습니다.\r(16진수 64자 이상이어야 합니다.)"));
    // Stage 1: undo the offset table over the first 32 bytes.
    QByteArray stage = hexToBytes(hex);
    // Adds the offsets back modulo 256, undoing the subtraction in EncipherText. The trim that
    // follows removes only the blank padding, because hexadecimal digits are never at or below a
    // blank.
    for (int i = 0; i < 32 && i < stage.size(); ++i)
        stage[i] = char(quint8(stage[i]) + cipher.offsets[size_t(i)]);
    // Stage 2: the inner text is hexadecimal again.
    const QByteArray inner = hexToBytes(trimBlanksAndControls(stage));
    // Stage 3: 16-bit rolling key, the cipher byte fed back.
    quint16 key = startKey;
    QByteArray plain;
    plain.reserve(inner.size());
    for (char ch : inner) {
        const quint8 c = quint8(ch);
        // Each output byte is the cipher byte XOR the key's high byte, and the key then advances
        // from the cipher byte. Example with key 0x1234, cipher byte 0x41, multiplier 3 and addend
        // 1: the plain byte is 0x53 and the next key is (0x41 + 0x1234) * 3 + 1 = 0x3760.
        plain.append(char(c ^ quint8(key >> 8)));
        key = quint16((quint32(c + key) * cipher.multiplier + cipher.addend) & 0xFFFF);
    }
    return QString::fromLatin1(plain);
}

QString EncipherText(const QString &plain, quint16 startKey, const CipherSettings &cipher)
{
    if (plain.isEmpty())
        throw EAppError(QStringLiteral("비밀번호가 비어 있습니다."));
    // Only code points up to 0xFF are allowed, so toLatin1 below maps each character to exactly
    // one byte.
    for (const QChar c : plain)
        if (c.unicode() > 0xFF || c.category() == QChar::Other_Control)
            throw EAppError(QStringLiteral(
                "비밀번호에 쓸 수 없는 문자가 있습니다.\r(한글처럼 라틴 문자가 아닌 문자와 제어 문자는 쓸 수 없습니다.)"));
    quint16 key = startKey;
    QByteArray inner;
    for (char ch : plain.toLatin1()) {
        const quint8 c = quint8(ch) ^ quint8(key >> 8);
        inner.append(char(c));
        // The key is fed back from the cipher byte c, as in deciphering, so both sides step their
        // keys identically.
        key = quint16((quint32(c + key) * cipher.multiplier + cipher.addend) & 0xFFFF);
    }
    QByteArray stage = inner.toHex().toUpper();
    // Blanks pad the inner text to the 32 bytes the offset table covers; deciphering
    // strips them again.
    while (stage.size() < 32)
        stage.append(' ');
    // Only the first 32 bytes are shifted; a longer stage keeps its later digits unchanged. A
    // three-character password gives 6 digits plus 26 blanks, so 32 bytes, and finally 64 digits.
    for (int i = 0; i < 32; ++i)
        stage[i] = char(quint8(stage[i]) - cipher.offsets[size_t(i)]);
    return QString::fromLatin1(stage.toHex().toUpper());
}

void StoreDbPassword(const QString &updateIniPath, const QString &enciphered)
{
    IniFile ini(updateIniPath);
    // Owner-only access is set before the value is written.
    ini.setOwnerOnly(true);
    if (!ini.writeString(QStringLiteral("PROGRAM"), QStringLiteral("PASS"), enciphered))
        throw EAppError(QStringLiteral("비밀번호를 저장하지 못했습니다.\r\r") + updateIniPath);
}
