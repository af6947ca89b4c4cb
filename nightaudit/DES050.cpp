/*
 * Builds two room sales income inquiry pages from one statement builder and one column list; they
 * differ only in what a sale amount counts and in the report id they print as. incomeColumns names
 * exactly the aliases incomeSql produces, so a change to one needs the same change in the other.
 * The form classes hand their page to TInquiryPage, start the range on the day before the business
 * date, and retitle the printed report with the place's English name.
 */
#include "DES050.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/WControls.h"

using namespace col;

namespace {

// The sums of a range by sales group; `sale` is what a sale amount counts. The last
// year's columns (printed only) are the same range twelve months earlier.
QString incomeSql(const QString &sale)
{
    // Gives nine sums for one alias: %1 is the alias, %2 the prefix (none for A, LY_ for L) and %3
    // the sale expression with X. turned into the alias. So DES051's X.NET_AMT + X.SVC_AMT under L
    // becomes L.NET_AMT + L.SVC_AMT in LY_DAY_NET_AMT. Weekday sums take WEEK_GUBUN '1' and
    // weekend sums '2', while the TTL sums take every row of the group.
    auto sums = [&](const QString &p) {
        return QStringLiteral(
                   "NVL(SUM(%1.ROOMS) FILTER (WHERE %1.WEEK_GUBUN = '1'), 0) AS %2DAY_ROOM,"
                   " NVL(SUM(%1.RACK_RATE) FILTER (WHERE %1.WEEK_GUBUN = '1'), 0) AS %2DAY_RACK_RATE,"
                   " NVL(SUM(%3) FILTER (WHERE %1.WEEK_GUBUN = '1'), 0) AS %2DAY_NET_AMT,"
                   " NVL(SUM(%1.ROOMS) FILTER (WHERE %1.WEEK_GUBUN = '2'), 0) AS %2END_ROOM,"
                   " NVL(SUM(%1.RACK_RATE) FILTER (WHERE %1.WEEK_GUBUN = '2'), 0) AS %2END_RACK_RATE,"
                   " NVL(SUM(%3) FILTER (WHERE %1.WEEK_GUBUN = '2'), 0) AS %2END_NET_AMT,"
                   " NVL(SUM(%1.ROOMS), 0) AS %2TTL_ROOM, NVL(SUM(%1.RACK_RATE), 0) AS %2TTL_RACK_RATE,"
                   " NVL(SUM(%3), 0) AS %2TTL_NET_AMT")
            .arg(p, p == QLatin1String("A") ? QString() : QStringLiteral("LY_"),
                 QString(sale).replace(QStringLiteral("X."), p + u'.'));
    };
    // The LEFT JOIN lists only groups sold in the chosen range, so a group sold only last year is
    // not shown. For a group absent last year the LY total columns read 0, while the LY weekday
    // and weekend columns stay null. Names come from common code DA012, or else the raw code.
    return QStringLiteral(
               "WITH T AS (SELECT A.GUBUN, %1 FROM DE040MS A WHERE A.UPJANG_CODE = :AUPJANG_CODE"
               "           AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO GROUP BY A.GUBUN),\n"
               "     L AS (SELECT L.GUBUN, %2 FROM DE040MS L WHERE L.UPJANG_CODE = :AUPJANG_CODE"
               "           AND L.TASK_DATE BETWEEN TO_CHAR(ADD_MONTHS(TO_DATE(:ADATE_FROM, 'YYYYMMDD'), -12), 'YYYYMMDD')"
               "           AND TO_CHAR(ADD_MONTHS(TO_DATE(:ADATE_TO, 'YYYYMMDD'), -12), 'YYYYMMDD') GROUP BY L.GUBUN)\n"
               "SELECT  NVL(Z.DETAIL_NAME, T.GUBUN) AS CODE_NAME, T.*, L.LY_DAY_ROOM, L.LY_DAY_RACK_RATE,"
               " L.LY_DAY_NET_AMT, L.LY_END_ROOM, L.LY_END_RACK_RATE, L.LY_END_NET_AMT,"
               " NVL(L.LY_TTL_ROOM, 0) AS LY_TTL_ROOM, NVL(L.LY_TTL_RACK_RATE, 0) AS LY_TTL_RACK_RATE,"
               " NVL(L.LY_TTL_NET_AMT, 0) AS LY_TTL_NET_AMT\n"
               "FROM    T LEFT JOIN L ON L.GUBUN = T.GUBUN"
               " LEFT JOIN ZX010MS Z ON Z.HEAD = 'DA012' AND Z.DETAIL = T.GUBUN\n"
               "ORDER BY T.GUBUN")
        .arg(sums(QStringLiteral("A")), sums(QStringLiteral("L")));
}

// Thirteen columns: the group name, then weekday, weekend and total groups of room count, room
// rate and sale amount, then the last year's total group over the LY_TTL_ fields.
QList<InquiryColumn> incomeColumns()
{
    QList<InquiryColumn> c{TextCol(QStringLiteral("DIVISION"), QStringLiteral("CODE_NAME"), 130)};
    const QList<std::pair<QString, QString>> groups{{QStringLiteral("WEEKDAY"), QStringLiteral("DAY")},
                                                    {QStringLiteral("WEEKEND"), QStringLiteral("END")},
                                                    {QStringLiteral("TOTAL"), QStringLiteral("TTL")}};
    // Only the last year's group is added with hidden set.
    auto add = [&](const QString &group, const QString &p, bool hidden) {
        c << AmountCol(QStringLiteral("ROOM-CNT"), p + QStringLiteral("_ROOM"), 70)
                 .Hidden(hidden)
                 .PrintedAs(QStringLiteral("RMS"))
                 .PaperWidth(42)
                 .InGroup(group)
          << AmountCol(QStringLiteral("ROOM-RATE"), p + QStringLiteral("_RACK_RATE"), 100)
                 .Hidden(hidden)
                 .PaperWidth(82)
                 .InGroup(group)
          << AmountCol(QStringLiteral("SALE-RATE"), p + QStringLiteral("_NET_AMT"), 100)
                 .Hidden(hidden)
                 .PaperWidth(82)
                 .InGroup(group);
    };
    for (const auto &[group, p] : groups)
        add(group, p, false);
    add(QStringLiteral("LAST YEAR"), QStringLiteral("LY_TTL"), true);
    return c;
}

// A sale amount is the net amount alone; this page prints as DEP212.
const InquiryPage kDES050{.name = QStringLiteral("frmDES050"),
                          .caption = QStringLiteral("Room Sales Income Report"),
                          .periodTitle = QStringLiteral("SALE DATE"),
                          .sql = incomeSql(QStringLiteral("X.NET_AMT")),
                          .columns = incomeColumns(),
                          .report = {QStringLiteral("DEP212"), QStringLiteral("Room Sales Income Report")}};

// A sale amount is the net amount plus the service charge; this page prints as DEP211.
const InquiryPage kDES051{.name = QStringLiteral("frmDES051"),
                          .caption = QStringLiteral("Room Sales Income Report"),
                          .periodTitle = QStringLiteral("SALE DATE"),
                          .sql = incomeSql(QStringLiteral("X.NET_AMT + X.SVC_AMT")),
                          .columns = incomeColumns(),
                          .report = {QStringLiteral("DEP211"), QStringLiteral("Room Sales Income Report")}};

} // namespace

TfrmDES050::TfrmDES050(QWidget *parent) : TInquiryPage(kDES050, parent) {}

// Lets TfrmDES051 run this form over its own page.
TfrmDES050::TfrmDES050(const InquiryPage &page, QWidget *parent) : TInquiryPage(page, parent) {}

TfrmDES051::TfrmDES051(QWidget *parent) : TfrmDES050(kDES051, parent) {}

void TfrmDES050::FormCreate()
{
    TInquiryPage::FormCreate();
    // the last closed date
    const QString yesterday = AddDays(GetTaskDate(), -1);
    // Both ends fall on one day, so the first search reads one closed day.
    medDateFrom->setValue(yesterday);
    medDateTo->setValue(yesterday);
}

std::unique_ptr<TfrmDZP002> TfrmDES050::CreateReport()
{
    // Keeps the base report and replaces only its title, taking the English name or, when that is
    // null, the plain name. With no JA010MS row for the place, the base title stays.
    auto report = TInquiryPage::CreateReport();
    // the place's English name before the report's name
    Query q(frmZZD000 ? &frmZZD000->dbsDB : nullptr);
    q.setSql(QStringLiteral(
        "SELECT NVL(UPJANG_ENG_NAME, UPJANG_NAME) FROM JA010MS WHERE UPJANG_CODE = :AUPJANG_CODE"));
    q.bind(u"AUPJANG_CODE", CurUpjangCode);
    q.open();
    if (!q.isEmpty())
        report->qrlTitle->setCaption(q.fields(0).asString() + QStringLiteral(" Room Sales Income Report"));
    return report;
}
