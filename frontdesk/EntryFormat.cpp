/*
 * Formats a telephone number as it is typed, shows it in a field without a change signal, and
 * checks an address line's stored byte length.
 */
#include "EntryFormat.h"

#include <QLineEdit>
#include <QSignalBlocker>

QString DashedTelNo(const QString &typed)
{
    QString s = typed;
    s.remove(u'-');
    const qsizetype n = s.size();
    if (n >= 3 && n <= 7)
        return s.left(3) + u'-' + s.mid(3);
    if (n >= 8 && n <= 11)
        return s.left(3) + u'-' + s.mid(3, n - 7) + u'-' + s.right(4);
    if (n >= 12)
        return s;
    // Fewer than three digits are returned as typed, with any dashes kept.
    return typed;
}

void ShowEntryAs(QLineEdit *edit, const QString &shown)
{
    if (shown != edit->text()) {
        const QSignalBlocker block(edit);
        edit->setText(shown);
    }
    edit->setCursorPosition(int(edit->text().size()));
}

bool AddressLineFits(const QString &line)
{
    return line.toUtf8().size() <= 302;
}
