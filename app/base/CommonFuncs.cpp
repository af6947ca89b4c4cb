#include "CommonFuncs.h"

#include "ZZD000.h"
#include "app/base/Modal.h"

#include <QFileDialog>

#include <QDate>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// yyyy-mm-dd, the system's short date format, and a real calendar day.
QDate parseDate10(const QString &text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isAsciiDigit(text[i]))
            return {};
    return QDate(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
}

} // namespace

QString GetDayOfWeekName(const QString &date)
{
    static const char16_t *const names[] = {u"일요일", u"월요일", u"화요일", u"수요일",
                                            u"목요일", u"금요일", u"토요일"};
    if (date.size() != 8)
        return {};
    const QDate d = parseDate10(FormatDate8(date));
    if (!d.isValid())
        return {};
    // QDate counts Monday as 1 and Sunday as 7
    return QString::fromUtf16(names[d.dayOfWeek() % 7]);
}

QString IntToStrDef(qint64 value)
{
    return QString::number(value);
}

qint64 StrToInt64Def(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const QStringView rest = QStringView(text).mid(i);
    // a sign followed by digits only; toLongLong alone would also take trailing blanks
    if (rest.isEmpty())
        return 0;
    for (qsizetype j = (rest[0] == u'-' || rest[0] == u'+') ? 1 : 0; j < rest.size(); ++j)
        if (!isAsciiDigit(rest[j]))
            return 0;
    bool ok = false;
    const qint64 v = rest.toLongLong(&ok);
    return ok ? v : 0;
}

QString GetDigitsOnly(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c) || (i == 0 && c == u'-'))
            out += c;
    }
    return out;
}

QString FormatDate8(const QString &text)
{
    const QString d = GetDigitsOnly(text);
    if (d.size() != 8)
        return text;
    const QString shown = d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2);
    return parseDate10(shown).isValid() ? shown : text;
}

QString UnformatDate10(const QString &text)
{
    if (!parseDate10(text).isValid())
        return text;
    return text.left(4) + text.mid(5, 2) + text.mid(8, 2);
}

bool IsDate8(const QString &text)
{
    // FormatDate8 hands back a ten-character text that is not a date unchanged; only a
    // real date counts.
    return parseDate10(FormatDate8(text)).isValid();
}

bool IsDateText(const QString &text)
{
    return IsDate8(text);
}

QString GetTodayText()
{
    return GetServerNow().date().toString(QStringLiteral("yyyyMMdd"));
}

QDateTime GetServerNow()
{
    // The hotel's clock is the server's: its time zone, the same for every workstation
    // and for the procedures of the same transaction. Before the hand-off (or after a
    // refused connection) there is no server to ask, and the workstation's clock is the
    // best there is.
    if (frmZZD000 && frmZZD000->dbsDB.connected()) {
        DataSet ds;
        // the second as it stands, cut and never rounded up: half a second before
        // midnight is still today, and a moment never runs ahead of the server's own
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT TO_CHAR(LOCALTIMESTAMP, 'YYYYMMDDHH24MISS')"), {}, &ds);
        const QString text = ds.value(0, 0);
        // the wall clock as read, held without a zone of this machine (Qt::UTC), so no
        // daylight-saving rule of the workstation's zone moves or refuses it
        const QDateTime now(QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd")),
                            QTime::fromString(text.mid(8), QStringLiteral("HHmmss")), Qt::UTC);
        if (now.isValid())
            return now;
    }
    const QDateTime here = QDateTime::currentDateTime();
    return QDateTime(here.date(), QTime(here.time().hour(), here.time().minute(), here.time().second()),
                     Qt::UTC);
}

QString AskXlsFileName(const QString &fileName, QWidget *dialogParent)
{
    QFileDialog dialog(dialogParent, QString(), QString(), QStringLiteral("Excel 파일(*.xls)"));
    dialog.setObjectName(QStringLiteral("dlgSave"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The non-native dialog runs through RunModal like every other; the caller decides
    // about an existing file.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    if (RunModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        return dialog.selectedFiles().constFirst();
    return {};
}

QString SaveGridToXls(const QAbstractItemModel &model, const QString &title, bool ask,
                      const QString &fileName, QWidget *dialogParent)
{
    // The file is replaced without asking, as the save itself promises; a cancelled
    // dialog keeps the preset name.
    QString name = fileName;
    if (ask) {
        const QString chosen = AskXlsFileName(fileName, dialogParent);
        if (!chosen.isEmpty())
            name = chosen;
    }
    if (name.isEmpty())
        return QStringLiteral("^저장할 파일 이름을 지정하지 않았습니다.");
    return WriteGridXls(model, title, WithXlsExtension(name));
}
