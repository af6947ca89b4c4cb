/*
 * Reads the whole file into a list of lines once, at construction, and answers every read from
 * that list. Lookups find the first matching section header, then the first matching key before
 * the next header. A write edits the list in place and then rewrites the whole file from it. Lines
 * the class does not touch, such as comments, blank lines and key order, are written back as they
 * were read.
 */
#include "IniFile.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

IniFile::IniFile(QString path) : m_path(std::move(path))
{
    QFile f(m_path);
    // A missing or unreadable file leaves the list empty, so every read returns its default and
    // the first write creates the file.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&f);
    while (!in.atEnd())
        m_lines.push_back(in.readLine());
}

int IniFile::findSection(const QString &section) const
{
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const QString t = m_lines[size_t(i)].trimmed();
        // With a repeated section, only the first one is ever read or written.
        if (t.startsWith(u'[') && t.endsWith(u']') &&
            t.mid(1, t.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::findKey(int sectionLine, const QString &key) const
{
    for (int i = sectionLine + 1; i < int(m_lines.size()); ++i) {
        const QString t = m_lines[size_t(i)].trimmed();
        // A key is looked for only up to the next header; a ';' comment line or a line without '='
        // is skipped.
        if (t.startsWith(u'['))
            break;
        if (t.isEmpty() || t.startsWith(u';'))
            continue;
        const qsizetype eq = t.indexOf(u'=');
        // eq > 0 means a line starting with '=' has no key and never matches.
        if (eq > 0 && t.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const int s = findSection(section);
    if (s < 0)
        return def;
    const int k = findKey(s, key);
    if (k < 0)
        return def;
    const QString &line = m_lines[size_t(k)];
    return line.mid(line.indexOf(u'=') + 1).trimmed();
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    bool ok = false;
    // Base 0 follows C's rules: "0x10" reads as 16 and "010" as 8. A missing key gives "", which
    // fails to convert, so def is returned.
    const int v = readString(section, key).toInt(&ok, 0);
    return ok ? v : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    // Any non-zero integer is true; text such as "true" is not a number, so it gives def.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const int s = findSection(section);
    return s >= 0 && findKey(s, key) >= 0;
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (const QString &l : m_lines) {
        const QString t = l.trimmed();
        if (t.startsWith(u'[') && t.endsWith(u']'))
            out << t.mid(1, t.size() - 2).trimmed();
    }
    return out;
}

bool IniFile::isSingleLine(const QString &text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return false;
    return true;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    if (!isSingleLine(section) || !isSingleLine(key) || !isSingleLine(value)) {
        qWarning().noquote() << "ini value with a line break refused:" << m_path << section << key;
        return false;
    }
    int s = findSection(section);
    if (s < 0) {
        // A new section gets one blank line before it, unless the file is empty or already ends
        // with a blank line.
        if (!m_lines.empty() && !m_lines.back().trimmed().isEmpty())
            m_lines.emplace_back();
        m_lines.push_back(u'[' + section + u']');
        s = int(m_lines.size()) - 1;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        const QString &line = m_lines[size_t(k)];
        // The key keeps its spelling from the file. Spaces around '=' are dropped, so "Name = x"
        // becomes "Name=new".
        m_lines[size_t(k)] = line.left(line.indexOf(u'=')).trimmed() + u'=' + value;
    } else {
        // A new key goes after the section's last non-blank line, before the blank lines that end
        // it. For example, with "[A]", "k=1", "", "[B]", the new line lands between "k=1" and "".
        int at = s + 1;
        while (at < int(m_lines.size()) && !m_lines[size_t(at)].trimmed().startsWith(u'['))
            ++at;
        while (at > s + 1 && m_lines[size_t(at - 1)].trimmed().isEmpty())
            --at;
        m_lines.insert(m_lines.begin() + at, key + u'=' + value);
    }
    // QSaveFile writes to a temporary file, and commit() replaces the target only when every write
    // succeeded. A failure leaves the old file, but m_lines already holds the change.
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // set on the new file before it replaces the old: never readable by others meanwhile
    if (m_ownerOnly && !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    QTextStream out(&f);
    for (const QString &l : m_lines)
        out << l << '\n';
    out.flush();
    return f.commit();
}
