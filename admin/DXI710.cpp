#include "DXI710.h"

#include "app/base/LookupQuery.h"

using namespace col;

namespace {

// The family hotel is the site's (the staff room requests name it too).
const QString kFamilyPlace =
    QStringLiteral("(SELECT ITEM1 FROM ZX010MS WHERE HEAD = 'DX100' AND DETAIL = '01')");

// Two columns per building with rooms, in building order: the building's short name (its
// name when it has none) and "R" over the rooms sold, "G" over the guests; the building
// code is bound, the field named by the building's place in the list.
QList<InquiryRunColumn> buildingColumns(const TInquiryPage &)
{
    QList<InquiryRunColumn> out;
    LookupQuery q(QStringLiteral("SELECT DONG_GUBUN, DONG_NAME, NVL(DONG_SHORT_NAME, DONG_NAME) AS TITLE"
                                 "  FROM DZ021MS WHERE UPJANG_CODE = ") +
                  kFamilyPlace + QStringLiteral(" AND EXIST_ROOM = 'Y' ORDER BY DONG_GUBUN"));
    q.open();
    for (int n = 1; !q.query().eof(); ++n, q.query().next()) {
        const QString param = QStringLiteral("ADONG_%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString rooms = QStringLiteral("ROOMS_%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString guests = QStringLiteral("GUESTS_%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString title = q.text(u"TITLE"), group = q.text(u"DONG_NAME");
        out << InquiryRunColumn{AmountCol(title + u'R', rooms, 56).InGroup(group),
                                QStringLiteral("SUM(ROOMS) FILTER (WHERE DONG_GUBUN = :%1) AS %2")
                                    .arg(param, rooms),
                                {{param, q.text(u"DONG_GUBUN")}}}
            << InquiryRunColumn{
                   AmountCol(title + u'G', guests, 56).InGroup(group),
                   QStringLiteral("SUM(GUESTS) FILTER (WHERE DONG_GUBUN = :%1) AS %2").arg(param, guests)};
    }
    return out;
}

const InquiryPage kDXI710{
    .name = QStringLiteral("frmDXI710"),
    .caption = QStringLiteral("가족호텔 객실 판매현황(시설)"),
    .period = Period::MonthStart,
    .periodTitle = QStringLiteral("영업일자"),
    .sql = QStringLiteral("SELECT /*buildings*/ TASK_DATE, ROOM_TYPE\n"

                          "  FROM DE030MS\n"
                          " WHERE TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                          "   AND UPJANG_CODE = ") +
           kFamilyPlace +
           QStringLiteral("\n GROUP BY TASK_DATE, ROOM_TYPE\n"
                          "ORDER BY TASK_DATE, ROOM_TYPE"),
    .columns = {DateCol(QStringLiteral("영업일자"), QStringLiteral("TASK_DATE"), 84).Sorted(),
                KeyCol(QStringLiteral("객실타입"), QStringLiteral("ROOM_TYPE"), 64)},
    .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("ROOM_TYPE")},
    .runs = {{.after = QStringLiteral("ROOM_TYPE"),
              .marker = QStringLiteral("/*buildings*/"),
              .columns = buildingColumns}}};

} // namespace

TfrmDXI710::TfrmDXI710(QWidget *parent) : TInquiryPage(kDXI710, parent) {}
