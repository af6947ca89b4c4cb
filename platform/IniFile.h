#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Settings file in the classic ini form. Sections and keys match case-insensitively,
// as the original platform's did; the file keeps its layout when a value is written.
class IniFile
{
public:
    explicit IniFile(QString path);

    QString readString(const QString &section, const QString &key, const QString &def = {}) const;
    int readInteger(const QString &section, const QString &key, int def = 0) const;
    bool readBool(const QString &section, const QString &key, bool def = false) const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList sections() const;

    // Writes through to the file at once. Returns false when the file cannot be written,
    // and refuses (false, the file untouched) a section, key or value holding a line
    // break or another control character: written raw it would add lines of its own.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value)
    {
        return writeString(section, key, QString::number(value));
    }

    const QString &path() const { return m_path; }

    // Files holding a secret (the enciphered database password) are written readable
    // and writable by their owner only.
    void setOwnerOnly(bool on) { m_ownerOnly = on; }
    // A value fit for a line of its own: no line break or other control character.
    static bool isSingleLine(const QString &text);

private:
    int findSection(const QString &section) const;
    int findKey(int sectionLine, const QString &key) const;

    QString m_path;
    std::vector<QString> m_lines;
    bool m_ownerOnly = false;
};
