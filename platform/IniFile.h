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

    // Writes through to the file at once. Returns false when the file cannot be written.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value)
    {
        return writeString(section, key, QString::number(value));
    }

    const QString &path() const { return m_path; }

private:
    int findSection(const QString &section) const;
    int findKey(int sectionLine, const QString &key) const;

    QString m_path;
    std::vector<QString> m_lines;
};
