#include "DHS050.h"

#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "common/CodeLookup.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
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
           + inner.arg(QStringLiteral("DH010MS"), QStringLiteral("1"), QStringLiteral("ROOM_NO"))
           + QStringLiteral("    UNION ALL\n")
           + inner.arg(QStringLiteral("DH020MS"), QStringLiteral("2"), QStringLiteral("DONG_GUBUN"))
           + QStringLiteral("  ) X ON X.FIXTURE_CODE = B.FIXTURE_CODE\n"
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
            {.title = day.size() == 8 ? day.mid(4, 2) + u'/' + day.mid(6, 2) : dayField(n),
             .field = dayField(n),
             .width = 44,
             .align = Right,
             .format = QStringLiteral(",0"),
             .flags = n < TfrmDHS050::kPrintedDays ? Print | Sum : Sum,
             .printWidth = 41},
            QStringLiteral("       COALESCE(SUM(CASE WHEN X.N = %1 THEN X.CNT END), 0) AS %2").arg(n).arg(dayField(n))};
    }
    return out;
}

InquiryPage matrixPage()
{
    InquiryPage page{.name = QStringLiteral("frmDHS050"),
                     .caption = QStringLiteral("저장품 현황"),
                     .period = Period::OneDate,
                     .periodTitle = QStringLiteral("영업일자"),
                     .sql = matrixSql(),
                     .sortText = QStringLiteral("우선순위, 품목코드"),
                     .report = {QStringLiteral("DHP050"), QStringLiteral("저장품 현황")}};
    page.columns = {{QStringLiteral("품목코드"), QStringLiteral("FIXTURE_CODE"), 50, Center, {}, Hidden},
                    {.title = QStringLiteral("항목"), .field = QStringLiteral("FIXTURE_NAME"), .width = 120,
                     .printWidth = 100},
                    {.title = QStringLiteral("단가"), .field = QStringLiteral("SALE_AMT"), .width = 70, .align = Right,
                     .format = QStringLiteral(",0"), .flags = Print | Sum, .printWidth = 55}};
    page.runs = {{.after = QStringLiteral("SALE_AMT"), .marker = QStringLiteral("/*days*/"), .columns = matrixDays}};
    return page;
}

const InquiryPage &kDHS050()
{
    static const InquiryPage page = matrixPage();
    return page;
}

} // namespace

TfrmDHS050::TfrmDHS050(QWidget *parent) : THkStockInquiry(kDHS050(), parent)
{
    addDongFilter();
    m_gubun = addCodeField(QStringLiteral("* 품 목 구 분"), QStringLiteral("edtFixtureGubun"), 2,
                           CommonCodeSource(QStringLiteral("DG012")));
    edtFixtureGubun = static_cast<TwEdit *>(m_gubun->edit());
    wlbFixtureGubun = static_cast<TwLabel *>(m_gubun->nameLabel());
    cboGubun = new TwCombo(m_criteria);
    cboGubun->setObjectName(QStringLiteral("cboGubun"));
    cboGubun->setEntries({QStringLiteral("객실투입"), QStringLiteral("파손/분실/폐기")},
                         {QStringLiteral("1"), QStringLiteral("2")});
    cboGubun->setCurrentIndex(0);
    addToCriteria(QStringLiteral("저 장 구 분"), {cboGubun});
    auto *note = new QLabel(QStringLiteral("* 출력은 입력된 영업일자로부터 15일간의 자료가 출력됩니다."), this);
    note->setObjectName(QStringLiteral("lblPrintNote"));
    buttonRow()->insertWidget(0, note);
    lblTerm->setText(QStringLiteral("* 영 업 일 자"));
}

TfrmDHS050::~TfrmDHS050() = default;

void TfrmDHS050::FormCreate()
{
    THkStockInquiry::FormCreate();
    medDateFrom->setValue(HkStock::MatrixStart(TaskDate));
    // the days' titles from the 16th shown
    drawRuns();
}

QString TfrmDHS050::CriteriaKey() const
{
    return THkStockInquiry::CriteriaKey() + u'|' + cboGubun->value();
}

void TfrmDHS050::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    m_gubun->Exit();
    if (m_gubun->code().isEmpty()) {
        ShowErrorDialog(QStringLiteral("품목구분을(를) 입력하여 주십시요."));
        edtFixtureGubun->setFocus();
        throw EAbort();
    }
    if (m_gubun->name().isEmpty()) {
        ShowErrorDialog(QStringLiteral("품목구분이(가) 잘못 입력되었습니다."));
        edtFixtureGubun->setFocus();
        throw EAbort();
    }
    THkStockInquiry::bbtSearchClick();
}

void TfrmDHS050::BindCriteria(Query &query)
{
    THkStockInquiry::BindCriteria(query);
    query.bind(u"AFIXTURE_GUBUN", m_gubun->code());
    query.bind(u"ASTORE_GUBUN", cboGubun->value());
}

// The printed period is the fifteen days the paper carries.
QString TfrmDHS050::PeriodLine() const
{
    const QString start = medDateFrom->value();
    return QStringLiteral("영업일자 : ") + DateWithDay(start) + QStringLiteral(" ~ ")
           + DateWithDay(AddDays(start, kPrintedDays - 1));
}

QString TfrmDHS050::ConditionLine() const
{
    return QStringLiteral("조회조건 : 동별 : %1, 품목구분 : %2, 저장구분 : %3")
        .arg(cboDong->currentText(), NameOf(m_gubun), cboGubun->currentText());
}
