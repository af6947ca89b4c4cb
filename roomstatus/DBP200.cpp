/*
 * Defines the three facility groups of the stay report and builds each group's report layout. The
 * layout is a business-date column followed, for each building of the group, by a two-line
 * heading: the building's name over a thin rule, with a "투 숙" and a "자 체" count column beneath it.
 * When the group's totalPrinted flag is set, a closing "계" column is added at the end.
 * BuildingNames reads the building names from DZ021MS, and each of the three form classes builds
 * its report from one StayGroups entry chosen by index.
 */
#include "DBP200.h"

#include "app/base/ZZD000.h"
#include "platform/Query.h"

#include <QFontMetricsF>

// The list is built once, on first call. The order of its entries matters, because TfrmDBP200,
// TfrmDBP201 and TfrmDBP202 take entries 0, 1 and 2. The third entry sets both flags false, so its
// report has no closing column.
const QList<TStayGroup> &StayGroups()
{
    static const QList<TStayGroup> groups{
        {QStringLiteral("가족 누리마을"),
         QStringLiteral("DBP200"),
         QStringLiteral("투숙현황(누리마을)"),
         {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
          QStringLiteral("05"), QStringLiteral("06")}},
        {QStringLiteral("가족 여울마을"),
         QStringLiteral("DBP201"),
         QStringLiteral("투숙현황(여울마을)"),
         {QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10"),
          QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")}},
        {QStringLiteral("한빛/유스/아펜"),
         QStringLiteral("DBP202"),
         QStringLiteral("투숙현황(한빛/아펜)"),
         {QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("60")},
         false,
         false}};
    return groups;
}

QHash<QString, QString> BuildingNames(bool shortNames)
{
    // MAX picks one name when several DZ021MS rows share a code. In short form, an empty
    // DONG_SHORT_NAME falls back to DONG_NAME.
    Query q(&frmZZD000->dbsDB);
    q.setSql(
        shortNames
            ? QStringLiteral(
                  "SELECT DONG_GUBUN, MAX(COALESCE(NULLIF(DONG_SHORT_NAME, ''), DONG_NAME)) AS NAME\n"
                  "  FROM DZ021MS GROUP BY DONG_GUBUN")
            : QStringLiteral("SELECT DONG_GUBUN, MAX(DONG_NAME) AS NAME FROM DZ021MS GROUP BY DONG_GUBUN"));
    q.open();
    QHash<QString, QString> names;
    // Empty names are not inserted, so a caller's value(code, code) shows the code itself for
    // them.
    for (q.first(); !q.eof(); q.next())
        if (const QString name = q.fieldByName(u"NAME").asString(); !name.isEmpty())
            names.insert(q.fieldByName(u"DONG_GUBUN").asString(), name);
    q.close();
    return names;
}

TStayReport::TStayReport(const TStayGroup &group, QObject *parent)
    : TfrmDZP002(QStringLiteral("frm") + group.reportId, parent)
{
    qrlTitle->setCaption(group.title);
    const QFont small = ReportFont(QStringLiteral("굴림"), 8);
    const double line = QFontMetricsF(small).height();
    // two header lines: the building over its two columns
    qrbColumnHeader->setHeight(2 * line + 14);
    qrsColumnHeader->setGeometry(0, 1, qrpReport->contentRect().width(), 2 * line + 11);
    const double lower = line + 9;

    const double dateWidth = 90, cellWidth = 52;
    AddColumn(QStringLiteral("영업일자"), QStringLiteral("TASK_DATE_TEXT"), 0, dateWidth, Qt::AlignHCenter);
    // The date heading is centred across both lines: (2 * line + 14 - line) / 2. With a line
    // height of 12 its top is at 13.
    Heading(u"TASK_DATE_TEXT")->setTop((2 * line + 14 - line) / 2);

    // A "SUM" code is appended only when totals are printed. Its heading reads "계" and its fields
    // become STAY_SUM and OWN_SUM.
    QStringList codes = group.buildings;
    if (group.totalPrinted)
        codes << QStringLiteral("SUM");
    const QHash<QString, QString> names = BuildingNames();
    // Each code takes two cells. The first building starts at 90, the second at 194, the third at
    // 298.
    double left = dateWidth;
    for (const QString &code : codes) {
        const QString name = code == QLatin1String("SUM") ? QStringLiteral("계") : names.value(code, code);
        auto *head = new TQRLabel(qrbColumnHeader, QStringLiteral("qrlDong") + code, name);
        head->setFont(small);
        head->setAutoSize(false);
        head->setAlignment(Qt::AlignHCenter);
        head->setGeometry(left, 4, 2 * cellWidth, line);
        auto *rule =
            new TQRShape(qrbColumnHeader, QStringLiteral("qrsDong") + code, TQRShape::Shape::HorzLine);
        // The rule sits under the name, inset 4 points on each side of the two cells.
        rule->setGeometry(left + 4, line + 5, 2 * cellWidth - 8, 2);
        rule->setPen(QColor(0x90, 0x90, 0x90), 0.5);
        // Field names are the prefix followed by the code; code 07 gives STAY_07 and OWN_07.
        for (const auto &[title, prefix] : {std::pair{"투 숙", "STAY_"}, std::pair{"자 체", "OWN_"}}) {
            const QString field = QString::fromLatin1(prefix) + code;
            AddColumn(QString::fromUtf8(title), field, left, cellWidth, Qt::AlignRight, QStringLiteral(",0"));
            Heading(field)->setTop(lower);
            left += cellWidth;
        }
    }
    ShadeTotalRows(QStringLiteral("TOTAL_YN"), QStringLiteral("Y"));
}

// Each form picks its group by its index in StayGroups.
TfrmDBP200::TfrmDBP200() : TStayReport(StayGroups()[0]) {}
TfrmDBP201::TfrmDBP201() : TStayReport(StayGroups()[1]) {}
TfrmDBP202::TfrmDBP202() : TStayReport(StayGroups()[2]) {}
