#include "Laundry.h"

#include "GoodsKit.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/PanelKit.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

using namespace GoodsKit;
using namespace PanelKit;

namespace {


const QString kLaundryKinds = QStringLiteral("DG011");
const QString kItemKinds = QStringLiteral("DG012");

} // namespace

QString LaundryMovesSql()
{
    return QStringLiteral(
        "SELECT A.TASK_DATE, A.DONG_GUBUN, B.DONG_NAME, A.ACCEPT_GUBUN,\n"
        "       FN_GET_CODE_NAME(CAST(:ALAUNDRY_ACCEPT_GUBUN AS TEXT), A.ACCEPT_GUBUN) AS ACCEPT_GUBUN_NAME,\n"
        "       A.FIXTURE_GUBUN, FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,\n"
        "       A.FIXTURE_CODE, C.FIXTURE_NAME, A.SEQ_NO, C.SALE_AMT, A.FIXTURE_CNT, A.LAUNDRY_AMT, A.REMARKS\n"
        "FROM   DJ010MS A, DZ021MS B, DZ050MS C\n"
        "WHERE  A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "AND    A.UPJANG_CODE = :AUPJANG_CODE\n"
        "AND    A.DONG_GUBUN LIKE :ADONG_GUBUN\n"
        "AND    A.ACCEPT_GUBUN LIKE :AACCEPT_GUBUN_CODE\n"
        "AND    A.FIXTURE_GUBUN LIKE :AFIXTURE_GUBUN_CODE\n"
        "AND    A.FIXTURE_CODE LIKE :AFIXTURE_CODE_CODE\n"
        "AND    B.UPJANG_CODE = A.UPJANG_CODE\n"
        "AND    B.DONG_GUBUN = A.DONG_GUBUN\n"
        "AND    C.UPJANG_CODE = A.UPJANG_CODE\n"
        "AND    C.FIXTURE_GUBUN = A.FIXTURE_GUBUN\n"
        "AND    C.FIXTURE_CODE = A.FIXTURE_CODE\n"
        "ORDER BY A.TASK_DATE, A.DONG_GUBUN, A.FIXTURE_GUBUN, A.FIXTURE_CODE, A.ACCEPT_GUBUN, A.SEQ_NO");
}

// ---- DJI010 ----

TfrmDJI010::TfrmDJI010(QWidget *parent) : TGoodsInput(parent)
{
    setObjectName(QStringLiteral("frmDJI010"));
    setWindowTitle(QStringLiteral("세탁물관리(린넨/유니폼)"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    auto *criteria = new QWidget(this);
    auto [first, second] = TwoLines(criteria);
    const CodeRow place = AddCodeRow(first, QStringLiteral("* 영업장코드"), QStringLiteral("Upjang"),
                                     QStringLiteral("wlbUpjangName"), 4);
    AddPeriod(first, QStringLiteral("* 영 업 일 자"), &medDateFrom, &wlbDateFrom, &medDateTo, &wlbDateTo);
    first->addWidget(new QLabel(QStringLiteral("동         별"), criteria));
    cboSDong = BuildingCombo(criteria, QStringLiteral("cboSDong"));
    first->addWidget(cboSDong);
    first->addStretch();
    const CodeRow sInout = AddCodeRow(second, QStringLiteral("수 불 구 분"), QStringLiteral("SAcceptGubun"),
                                      QStringLiteral("wlbSAcceptGubun"), 1, {}, {}, 50);
    const CodeRow sKind = AddCodeRow(second, QStringLiteral("품 목 구 분"), QStringLiteral("SFixtureGubun"),
                                     QStringLiteral("wlbSFixtureGubun"), 2, {}, {}, 60);
    const CodeRow sItem = AddCodeRow(second, QStringLiteral("품 목 코 드"), QStringLiteral("SFixtureCode"),
                                     QStringLiteral("wlbSFixtureCode"), 4);
    second->addStretch();
    PlaceOnSearchPanel(criteria);
    edtUpjang = place.edit;
    edtSAcceptGubun = sInout.edit;
    edtSFixtureGubun = sKind.edit;
    edtSFixtureCode = sItem.edit;

    QGridLayout *grid = PanelGrid(panData, 330);
    medTaskDate = PanelDate(grid, 0, QStringLiteral("* 영 업 일 자"), &wlbTaskDate, "TASK_DATE");
    RowDate = medTaskDate;
    RowDateField = QStringLiteral("TASK_DATE");
    cboDong = BuildingCombo(panData, QStringLiteral("cboDong"), "DONG_GUBUN");
    PanelRow(grid, 1, QStringLiteral("* 동         별"), {cboDong});
    RowBuilding(cboSDong, cboDong, QStringLiteral("DONG_GUBUN"), QStringLiteral("DONG_NAME"));
    const CodeRow inout = PanelCodeRow(grid, 2, QStringLiteral("* 수 불 구 분"), QStringLiteral("AcceptGubun"),
                                    QStringLiteral("wlbAcceptGubun"), 1, "ACCEPT_GUBUN", "ACCEPT_GUBUN_NAME");
    const CodeRow kind = PanelCodeRow(grid, 3, QStringLiteral("* 품 목 구 분"), QStringLiteral("FixtureGubun"),
                                   QStringLiteral("wlbFixtureGubun"), 2, "FIXTURE_GUBUN", "FIXTURE_GUBUN_NAME");
    const CodeRow item = PanelCodeRow(grid, 4, QStringLiteral("* 품 목 코 드"), QStringLiteral("FixtureCode"),
                                   QStringLiteral("wlbFixtureCode"), 4, "FIXTURE_CODE", "FIXTURE_NAME");
    edtAcceptGubun = inout.edit;
    edtFixtureGubun = kind.edit;
    edtFixtureCode = item.edit;
    nlbSaleAmt = new TwNumLabel(panData);
    nlbSaleAmt->setObjectName(QStringLiteral("nlbSaleAmt"));
    nlbSaleAmt->setHint(QStringLiteral("SALE_AMT"));
    nlbSaleAmt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nlbSaleAmt->setFixedWidth(80);
    nedFixtueCnt = CountEdit(panData, QStringLiteral("nedFixtueCnt"), "FIXTURE_CNT", 4, 60);
    // in the caption's order: the quantity typed, then the item's price
    PanelRow(grid, 5, QStringLiteral("* 수 량/단 가"), {nedFixtueCnt, nlbSaleAmt});
    nedAmt = CountEdit(panData, QStringLiteral("nedAmt"), "LAUNDRY_AMT", 8, 90);
    PanelRow(grid, 6, QStringLiteral("* 금         액"), {nedAmt});
    mmoRemarks = RemarksRow(grid, 7, "REMARKS");
    panOption->show();
    panOption->setEnabled(true);

    const auto upjang = [this] { return m_upjang->code(); };
    m_upjang = PlaceField(place);
    m_upjang->OnChange = [this] {
        FillDongCombo(m_upjang->code(), *cboSDong, true, true);
        FillDongCombo(m_upjang->code(), *cboDong, false, true);
    };
    m_sInout = new CodeField(edtSAcceptGubun, sInout.button, sInout.name, CommonCodeSource(kLaundryKinds),
                             {QStringLiteral("수불구분")}, this);
    m_sKind = new CodeField(edtSFixtureGubun, sKind.button, sKind.name, CommonCodeSource(kItemKinds),
                            {QStringLiteral("품목구분")}, this);
    m_sItem = new CodeField(edtSFixtureCode, sItem.button, sItem.name,
                            Items(upjang, [this] { return edtSFixtureGubun->text().trimmed(); }),
                            {QStringLiteral("품목코드")}, this);
    m_inout = new CodeField(edtAcceptGubun, inout.button, inout.name, CommonCodeSource(kLaundryKinds),
                            {QStringLiteral("수불구분")}, this);
    m_kind = new CodeField(edtFixtureGubun, kind.button, kind.name, CommonCodeSource(kItemKinds),
                           {QStringLiteral("품목구분")}, this);
    m_item = new CodeField(edtFixtureCode, item.button, item.name,
                           Items(upjang, [this] { return edtFixtureGubun->text().trimmed(); }, &m_price),
                           {QStringLiteral("품목코드")}, this);
    // the item's sale price is the unit price of the amount
    m_item->OnChange = [this] { nlbSaleAmt->setValue(m_item->name().isEmpty() ? Decimal() : m_price); };
    // typed or pasted: the amount follows the quantity while the item has a price
    connect(nedFixtueCnt, &QLineEdit::textEdited, this, [this] { quantityEdited(); });

    SetFields({
        InputField::Date("TASK_DATE", "영업일자", 80).ReadOnly().FooterCount(),
        InputField::Text("DONG_GUBUN", "동코드", 40).ReadOnly().Hidden(),
        InputField::Text("DONG_NAME", "동명", 90).ReadOnly(),
        InputField::Text("ACCEPT_GUBUN", "수불구분코드", 40).ReadOnly().Hidden(),
        InputField::Text("ACCEPT_GUBUN_NAME", "수불구분", 60).ReadOnly().Center(),
        InputField::Text("FIXTURE_GUBUN", "품목구분코드", 40).ReadOnly().Hidden(),
        InputField::Text("FIXTURE_GUBUN_NAME", "품목구분명", 70).ReadOnly(),
        InputField::Text("FIXTURE_CODE", "품목코드", 50).ReadOnly().Hidden(),
        InputField::Text("FIXTURE_NAME", "품목명", 110).ReadOnly(),
        InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
        InputField::Number("SALE_AMT", "단가", 70).ReadOnly().Format(",0"),
        InputField::Number("FIXTURE_CNT", "수량", 60).Format(",0").FooterSum(),
        InputField::Number("LAUNDRY_AMT", "금액", 80).Format(",0").FooterSum(),
        InputField::Text("REMARKS", "참고사항", 160),
    });
    rgrGrid->setFooterVisible(true);
    qryQuery.setSql(LaundryMovesSql());
    prcDProc.setProcName(QStringLiteral("PR_DJI010_01"));
}

void TfrmDJI010::FormCreate()
{
    TGoodsInput::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    m_upjang->OnChange();
    DefaultPeriod(medDateFrom, medDateTo);
    AddWeekday(medDateFrom, wlbDateFrom);
    AddWeekday(medDateTo, wlbDateTo);
    AddWeekday(medTaskDate, wlbTaskDate);
}

void TfrmDJI010::quantityEdited()
{
    const Decimal price = nlbSaleAmt->value();
    if (!(price > Decimal()))
        return;
    const Decimal qty = Decimal::fromString(nedFixtueCnt->text().remove(u',').trimmed());
    nedAmt->setValue(qty * price);
    const int r = rgrGrid->row();
    if (r >= 0) {
        SetCell(u"FIXTURE_CNT", qty.toString(), r);
        SetCell(u"LAUNDRY_AMT", (qty * price).toString(), r);
        if (rgrGrid->rowStatus(r) < RowStatus::Inserted)
            RecordRowChange(RowStatus::Modified, r);
    }
}

void TfrmDJI010::edtExit(QWidget *sender)
{
    if (sender == edtFixtureCode && !edtFixtureCode->isReadOnly()) {
        m_item->Exit();
        nlbSaleAmt->setValue(m_item->name().isEmpty() ? Decimal() : m_price);
    }
    TGoodsInput::edtExit(sender);
}

void TfrmDJI010::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    CheckDate(medDateFrom, QStringLiteral("영업일자"));
    CheckDate(medDateTo, QStringLiteral("영업일자"));
    CheckFilter(m_sInout, QStringLiteral("수불구분"));
    CheckFilter(m_sKind, QStringLiteral("품목구분"));
    CheckFilter(m_sItem, QStringLiteral("품목코드"));
    qryQuery.bind(u"ADATE_FROM", medDateFrom->value())
        .bind(u"ADATE_TO", medDateTo->value())
        .bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ADONG_GUBUN", cboSDong->value() + u'%')
        .bind(u"AACCEPT_GUBUN_CODE", m_sInout->code() + u'%')
        .bind(u"AFIXTURE_GUBUN_CODE", m_sKind->code() + u'%')
        .bind(u"AFIXTURE_CODE_CODE", m_sItem->code() + u'%')
        .bind(u"ALAUNDRY_ACCEPT_GUBUN", kLaundryKinds)
        .bind(u"AFIXTURE_GUBUN", kItemKinds);
    Search();
}

bool TfrmDJI010::CheckData()
{
    const int r = CheckedRow();
    if (r < 0)
        return true;
    const auto cell = [&](QStringView field) { return Cell(field, r).trimmed(); };
    const QString upjang = m_upjang->code();
    const QString kind = cell(u"FIXTURE_GUBUN");
    const bool moveKnown = !cell(u"ACCEPT_GUBUN").isEmpty() && !CommonCodeSource(kLaundryKinds).name(cell(u"ACCEPT_GUBUN"), false).isEmpty();
    return CheckCell(medTaskDate, QStringLiteral("수불일자"), cell(u"TASK_DATE"),
                     [](const QString &d) { return !GetDayOfWeekText(d, true).isEmpty(); })
           && CheckCell(edtFixtureGubun, QStringLiteral("품목구분"), kind,
                        [](const QString &c) { return !CommonCodeSource(kItemKinds).name(c, false).isEmpty(); })
           && CheckCell(edtFixtureCode, QStringLiteral("품목코드"), cell(u"FIXTURE_CODE"),
                        [&](const QString &c) { return IsItem(upjang, kind, c); })
           && (moveKnown || RefuseField(edtAcceptGubun, QStringLiteral("수불구분을(를) 입력하여 주십시요.")))
           && (CellDecimal(u"FIXTURE_CNT", r) > Decimal() || RefuseField(nedFixtueCnt, QStringLiteral("수량이(가) 잘못 입력되었습니다.")));
}

void TfrmDJI010::bbtCancelClick()
{
    TGoodsInput::bbtCancelClick();
    nlbSaleAmt->setValue(Decimal());
}

// ---- DJI020 ----

TfrmDJI020::TfrmDJI020(QWidget *parent) : TGoodsInput(parent)
{
    setObjectName(QStringLiteral("frmDJI020"));
    setWindowTitle(QStringLiteral("세탁물 일괄처리"));
    EditAfterEmptySearch = true;
    SaveNewRowsOnly = true;

    auto *criteria = new QWidget(this);
    auto *line = new QHBoxLayout(criteria);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel(QStringLiteral("* 영 업 일 자"), criteria));
    medTaskDate = AddDate(line, QStringLiteral("medTaskDate"), &wlbTaskDate);
    const CodeRow place = AddCodeRow(line, QStringLiteral("* 영업장코드"), QStringLiteral("Upjang"),
                                     QStringLiteral("wlbUpjang"), 4);
    line->addWidget(new QLabel(QStringLiteral("동         별"), criteria));
    cboDong = BuildingCombo(criteria, QStringLiteral("cboDong"));
    line->addWidget(cboDong);
    const CodeRow inout = AddCodeRow(line, QStringLiteral("* 수 불 여 부"), QStringLiteral("AcceptGubun"),
                                     QStringLiteral("wlbAcceptGubun"), 1, {}, {}, 50);
    line->addStretch();
    PlaceOnSearchPanel(criteria);
    edtUpjang = place.edit;
    edtAcceptGubun = inout.edit;
    m_upjang = PlaceField(place);
    m_upjang->OnChange = [this] { FillDongCombo(m_upjang->code(), *cboDong, false, true); };
    m_inout = new CodeField(edtAcceptGubun, inout.button, inout.name, CommonCodeSource(kLaundryKinds),
                            {QStringLiteral("수불여부")}, this);

    rgrFixtureGubun = new TRealGrid(panMain);
    rgrFixtureGubun->setObjectName(QStringLiteral("rgrFixtureGubun"));
    rgrFixtureGubun->setOptions(wgoAlwaysShowSelection | wgoArrowMove | wgoRowSelect);
    rgrFixtureGubun->setGridColor(clBtnFace);
    rgrFixtureGubun->setColumnSpecs({
        QStringLiteral("품목구분;field=DETAIL;width=60;readonly;align=center;footer=count"),
        QStringLiteral("품목구분명;field=DETAIL_NAME;width=100;readonly"),
    });
    rgrFixtureGubun->setFooterVisible(true);
    rgrFixtureGubun->setFixedWidth(190);
    static_cast<QBoxLayout *>(panMain->layout())->insertWidget(0, rgrFixtureGubun);
    // another kind lists its own items: unsaved values are dropped only when the clerk
    // says so, else the cursor goes back to their kind
    rgrFixtureGubun->OnRowChange = [this](int) {
        if (m_loadingKinds || rgrFixtureGubun->row() == m_kindRow)
            return;
        if (hasValues() && !AskDialog(QStringLiteral("저장하지 않은 수량이 있습니다.\r\r다른 품목구분을 조회하시겠습니까?"))) {
            m_loadingKinds = true;
            auto done = qScopeGuard([this] { m_loadingKinds = false; });
            rgrFixtureGubun->setRow(m_kindRow);
            return;
        }
        searchItems();
    };

    BulkGrid();
    SetFields({
        InputField::Text("FIXTURE_CODE", "품목코드", 60).ReadOnly().Center().FooterCount(),
        InputField::Text("FIXTURE_NAME", "품목명", 130).ReadOnly(),
        InputField::Number("SALE_AMT", "단가", 70).ReadOnly().Format(",0").FooterSum(),
        InputField::Number("TODAY_CNT", "기 투입수량", 70).ReadOnly().Format(",0").FooterSum(),
        InputField::Number("TODAY_AMT", "기 투입금액", 80).ReadOnly().Format(",0").FooterSum(),
        InputField::Number("FIXTURE_CNT", "수량", 60).Format(",0").FooterSum(),
        InputField::Number("LAUNDRY_AMT", "금액", 80).Format(",0").FooterSum(),
    });
    rgrGrid->setFooterVisible(true);
    // every item of the kind in use, with what the day already holds for the building
    qryQuery.setSql(QStringLiteral(
        "SELECT A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT,\n"
        "       COALESCE(SUM(B.FIXTURE_CNT), 0) AS TODAY_CNT, COALESCE(SUM(B.LAUNDRY_AMT), 0) AS TODAY_AMT,\n"
        "       0 AS FIXTURE_CNT, 0 AS LAUNDRY_AMT\n"
        "FROM   DZ050MS A\n"
        "LEFT JOIN DJ010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.FIXTURE_GUBUN = A.FIXTURE_GUBUN\n"
        "                   AND B.FIXTURE_CODE = A.FIXTURE_CODE AND B.TASK_DATE = :ATASK_DATE\n"
        "                   AND B.DONG_GUBUN LIKE :ADONG_GUBUN\n"
        "WHERE  A.UPJANG_CODE = :AUPJANG_CODE AND A.FIXTURE_GUBUN = :AFIXTURE_GUBUN AND A.USE_YN = 'Y'\n"
        "GROUP BY A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT, A.PRIORITY\n"
        "ORDER BY A.PRIORITY, A.FIXTURE_CODE"));
    prcDProc.setProcName(QStringLiteral("PR_DJI010_01"));
}

void TfrmDJI020::FormCreate()
{
    TGoodsInput::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    m_upjang->OnChange();
    medTaskDate->setValue(TaskDate);
    AddWeekday(medTaskDate, wlbTaskDate);
}

QString TfrmDJI020::currentKind() const
{
    const int r = rgrFixtureGubun->row();
    return r >= 0 && r < rgrFixtureGubun->rowCount() ? rgrFixtureGubun->cellValue(0, r) : QString();
}

bool TfrmDJI020::hasValues() const
{
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (CellDecimal(u"FIXTURE_CNT", r) > Decimal() || CellDecimal(u"LAUNDRY_AMT", r) > Decimal())
            return true;
    return false;
}

void TfrmDJI020::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    CheckDate(medTaskDate, QStringLiteral("투입일자"));
    if (edtAcceptGubun->text().trimmed().isEmpty()) {
        RefuseField(edtAcceptGubun, QStringLiteral("수불여부을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    m_inout->Exit();
    if (m_inout->name().isEmpty()) {
        RefuseField(edtAcceptGubun, QStringLiteral("수불여부이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    {
        Query kinds(qryQuery.connection());
        kinds.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS"
                                    " WHERE HEAD = 'DG012' AND ITEM1 = 'Y' AND ITEM4 = 'Y' AND DETAIL > ' '"
                                    " ORDER BY DETAIL"));
        kinds.open();
        m_loadingKinds = true;
        auto done = qScopeGuard([this] { m_loadingKinds = false; });
        rgrFixtureGubun->loadRows(kinds.data(), RowStatus::Unchanged);
        rgrFixtureGubun->recalcFooters();
        if (rgrFixtureGubun->rowCount() > 0)
            rgrFixtureGubun->setRow(0);
    }
    searchItems();
}

void TfrmDJI020::searchItems()
{
    const bool kindChanged = !bbtSearch->isEnabled();
    if (kindChanged) {
        // the work mode is left and entered again on the other kind's items
        m_loadingKinds = true;
        auto done = qScopeGuard([this] { m_loadingKinds = false; });
        TfrmDZI020::bbtCancelClick();
    }
    m_kindRow = rgrFixtureGubun->row();
    qryQuery.bind(u"ATASK_DATE", medTaskDate->value())
        .bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ADONG_GUBUN", cboDong->value() + u'%')
        .bind(u"AFIXTURE_GUBUN", currentKind());
    Search();
    if (kindChanged)
        rgrFixtureGubun->setFocus();
}

void TfrmDJI020::priceAmount(int row)
{
    const Decimal price = CellDecimal(u"SALE_AMT", row);
    if (!(price > Decimal()))
        return;
    const QString amount = (price * CellDecimal(u"FIXTURE_CNT", row)).toString();
    if (Cell(u"LAUNDRY_AMT", row) != amount)
        SetCell(u"LAUNDRY_AMT", amount, row);
}

void TfrmDJI020::rgrGridValueChanged(int col, int row)
{
    TfrmDZI020::rgrGridValueChanged(col, row);
    if (col == Col(u"FIXTURE_CNT") && row >= 0)
        priceAmount(row);
}

bool TfrmDJI020::CheckData()
{
    const int r = CheckedRow();
    if (r < 0)
        return true;
    for (int c : {int(Col(u"FIXTURE_CNT")), int(Col(u"LAUNDRY_AMT"))})
        if (rgrGrid->cellValue(c, r).trimmed().isEmpty())
            rgrGrid->setCells(c, r, QStringLiteral("0"));
    priceAmount(r);
    if (CellDecimal(u"FIXTURE_CNT", r) < Decimal())
        return RefuseField(rgrGrid, QStringLiteral("수량은 0보다 큰 값을 입력하여 주십시요."));
    if (CellDecimal(u"LAUNDRY_AMT", r) < Decimal())
        return RefuseField(rgrGrid, QStringLiteral("금액은 0보다 큰 값을 입력하여 주십시요."));
    return true;
}

void TfrmDJI020::bbtSaveClick()
{
    // the rows with a quantity or an amount are the new movements
    MarkBulkRows([this](int r) {
        return CellDecimal(u"FIXTURE_CNT", r) > Decimal() || CellDecimal(u"LAUNDRY_AMT", r) > Decimal();
    });
    const int kindRow = rgrFixtureGubun->row();
    if (!SaveGrid())
        return;
    // listed again on the same kind: the day's totals now hold what was written
    const QString focusKind = rgrFixtureGubun->cellValue(0, kindRow);
    bbtCancelClick();
    bbtSearchClick();
    for (int r = 0; r < rgrFixtureGubun->rowCount(); ++r)
        if (rgrFixtureGubun->cellValue(0, r) == focusKind)
            rgrFixtureGubun->setRow(r);
}

void TfrmDJI020::SaveChanges()
{
    prcDProc.paramByName(u"ATASK_DATE").setValue(medTaskDate->value());
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_upjang->code());
    prcDProc.paramByName(u"AFIXTURE_GUBUN").setValue(currentKind());
    prcDProc.paramByName(u"AACCEPT_GUBUN").setValue(m_inout->code());
    prcDProc.paramByName(u"ASEQ_NO").setValue(QString());
    prcDProc.paramByName(u"ADONG_GUBUN").setValue(cboDong->value());
    prcDProc.paramByName(u"AREMARKS").setValue(QString());
    TGoodsInput::SaveChanges();
}

void TfrmDJI020::bbtCancelClick()
{
    m_loadingKinds = true;
    auto done = qScopeGuard([this] { m_loadingKinds = false; });
    rgrFixtureGubun->clearRows();
    rgrFixtureGubun->recalcFooters();
    m_kindRow = -1;
    TGoodsInput::bbtCancelClick();
}
