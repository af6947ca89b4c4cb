#include "DHS050.h"

#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/Session.h"
#include "common/CodeLookup.h"
#include "common/PlaceCriteria.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace col;

namespace {

QString dayField(int n)
{
    return QStringLiteral("D%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Every item of the place and kind with its daily quantities from the start date on:
// the records of the chosen table (:ASTORE_GUBUN '1' rooms, '2' damage and loss) grouped
// by item and day, the day as its distance from the start. The days' items stand at
// the marker.
QString matrixSql()
{
    const QString inner = QStringLiteral(
        "    SELECT FIXTURE_CODE, pg_catalog.to_date(TASK_DATE, 'YYYYMMDD') - pg_catalog.to_date(:ATASK_DATE, 'YYYYMMDD') AS N,\n"
        "           SUM(FIXTURE_CNT) AS CNT\n"
        "      FROM %1\n"
        "     WHERE :ASTORE_GUBUN = '%2' AND UPJANG_CODE = :AUPJANG_CODE AND FIXTURE_GUBUN = :AFIXTURE_GUBUN\n"
        "       AND TASK_DATE BETWEEN :ATASK_DATE\n"
        "                         AND TO_CHAR(pg_catalog.to_date(:ATASK_DATE, 'YYYYMMDD') + 30, 'YYYYMMDD')\n"
        "       AND %3 LIKE :ADONG_GUBUN\n"
        "     GROUP BY FIXTURE_CODE, TASK_DATE\n");
    return QStringLiteral("SELECT B.FIXTURE_CODE, B.FIXTURE_NAME,\n/*days*/\n       B.SALE_AMT\n"
                          "  FROM DZ050MS B\n  LEFT JOIN (\n")
           // rooms are numbered from their building's code
           + inner.arg(QStringLiteral("DH010MS"), QStringLiteral("1"), QStringLiteral("ROOM_NO")) +
           QStringLiteral("    UNION ALL\n") +
           inner.arg(QStringLiteral("DH020MS"), QStringLiteral("2"), QStringLiteral("DONG_GUBUN")) +
           QStringLiteral("  ) X ON X.FIXTURE_CODE = B.FIXTURE_CODE\n"
                          " WHERE B.UPJANG_CODE = :AUPJANG_CODE AND B.FIXTURE_GUBUN = :AFIXTURE_GUBUN\n"
                          " GROUP BY B.FIXTURE_CODE, B.FIXTURE_NAME, B.SALE_AMT, B.PRIORITY\n"
                          "ORDER BY B.PRIORITY, B.FIXTURE_CODE");
}

// The days from the start under their "MM/DD", each summed; the paper carries the first
// fifteen.
QList<InquiryRunColumn> matrixDays(const TInquiryPage &page)
{
    QList<InquiryRunColumn> out;
    const QString start = page.medDateFrom->value();
    for (int n = 0; n < TfrmDHS050::kDays; ++n) {
        const QString day = AddDays(start, n);
        out << InquiryRunColumn{
            AmountCol(day.size() == 8 ? day.mid(4, 2) + u'/' + day.mid(6, 2) : dayField(n), dayField(n), 44)
                .Printed(n < TfrmDHS050::kPrintedDays)
                .PaperWidth(41),
            QStringLiteral("       COALESCE(SUM(CASE WHEN X.N = %1 THEN X.CNT END), 0) AS %2")
                .arg(n)
                .arg(dayField(n))};
    }
    return out;
}

InquiryPage matrixPage(TfrmDHS050 &f)
{
    InquiryPage page{.name = QStringLiteral("frmDHS050"),
                     .caption = QStringLiteral("저장품 현황"),
                     .period = Period::OneDate,
                     .periodTitle = QStringLiteral("영업일자"),
                     .sql = matrixSql(),
                     .sortText = QStringLiteral("우선순위, 품목코드"),
                     .conditionSeparator = QStringLiteral(", "),
                     .report = {QStringLiteral("DHP050"), QStringLiteral("저장품 현황")},
                     .searchBeforePrint = true,
                     .periodCaption = QStringLiteral("* 영 업 일 자")};
    page.criteria = {Place().Into(f.edtUpjang),
                     Buildings(QStringLiteral("동         별"), QStringLiteral("edtUpjang"))
                         .BoundAsPrefix(QStringLiteral("ADONG_GUBUN"))
                         .PrintedAs(QStringLiteral("동별"))
                         .Into(f.cboDong),
                     CodeCriterion(QStringLiteral("* 품 목 구 분"), QStringLiteral("edtFixtureGubun"),
                                   CommonCodeSource(QStringLiteral("DG012")))
                         .Bound(QStringLiteral("AFIXTURE_GUBUN"))
                         .Width(80)
                         .MaxLength(2)
                         .PrintedAs(QStringLiteral("품목구분"))
                         .Required()
                         .Into(f.edtFixtureGubun),
                     // the table read: items put into rooms or damaged, lost and disposed of
                     Combo(QStringLiteral("저 장 구 분"), QStringLiteral("cboGubun"),
                           [](TwCombo &c) {
                               c.setEntries({QStringLiteral("객실투입"), QStringLiteral("파손/분실/폐기")},
                                            {QStringLiteral("1"), QStringLiteral("2")});
                               c.setCurrentIndex(0);
                           })
                         .Bound(QStringLiteral("ASTORE_GUBUN"))
                         .PrintedAs(QStringLiteral("저장구분"))
                         .Into(f.cboGubun)};
    // a price is no quantity: its column has no total
    page.columns = {
        CenterCol(QStringLiteral("품목코드"), QStringLiteral("FIXTURE_CODE"), 50).Hidden().Printed(false),
        TextCol(QStringLiteral("항목"), QStringLiteral("FIXTURE_NAME"), 120).PaperWidth(100),
        AmountCol(QStringLiteral("단가"), QStringLiteral("SALE_AMT"), 70).Summed(false).PaperWidth(72)};
    page.runs = {
        {.after = QStringLiteral("SALE_AMT"), .marker = QStringLiteral("/*days*/"), .columns = matrixDays}};
    return page;
}

} // namespace

TfrmDHS050::TfrmDHS050(QWidget *parent) : TInquiryPage(parent)
{
    Declare(matrixPage(*this));
    auto *note =
        new QLabel(QStringLiteral("* 출력은 입력된 영업일자로부터 15일간의 자료가 출력됩니다."), this);
    note->setObjectName(QStringLiteral("lblPrintNote"));
    buttonRow()->insertWidget(0, note);
}

TfrmDHS050::~TfrmDHS050() = default;

void TfrmDHS050::FormCreate()
{
    TInquiryPage::FormCreate();
    medDateFrom->setValue(HkStock::MatrixStart(TaskDate));
    // the days' titles from the 16th shown
    drawRuns();
}

// The printed period is the fifteen days the paper carries.
QString TfrmDHS050::PeriodLine() const
{
    const QString start = medDateFrom->value();
    return QStringLiteral("영업일자 : ") + DateWithDay(start) + QStringLiteral(" ~ ") +
           DateWithDay(AddDays(start, kPrintedDays - 1));
}
