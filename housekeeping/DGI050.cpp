#include "DGI050.h"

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
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

} // namespace

TfrmDGI050::TfrmDGI050(QWidget *parent) : TfrmDZI020(parent)
{
    using namespace PanelKit;
    setObjectName(QStringLiteral("frmDGI050"));
    setWindowTitle(QStringLiteral("객실비치품 관리"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;
    ListAfterSave = true;

    auto *criteria = new QWidget(this);
    auto *line = new QHBoxLayout(criteria);
    line->setContentsMargins(0, 0, 0, 0);
    edtUpjang = Edit(criteria, {}, 4, true, 45);
    edtUpjang->setObjectName(QStringLiteral("edtUpjang"));
    auto *sbtUpjang = PickButton(criteria, QStringLiteral("sbtSearchUpjang"));
    auto *wlbUpjang = ValueLabel(criteria, {}, 90);
    // room types are letters ("DX", "TW")
    edtSRoomType = Edit(criteria, {}, 2, false, 30);
    edtSRoomType->setObjectName(QStringLiteral("edtSRoomType"));
    edtSRoomType->setCharCase(TwEdit::UpperCase);
    edtSRoomType->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]*")), edtSRoomType));
    auto *sbtSRoomType = PickButton(criteria, QStringLiteral("sbtSearchSRoomType"));
    auto *wlbSRoomType = ValueLabel(criteria, {}, 80);
    edtSFixtureGubun = Edit(criteria, {}, 2, true, 30);
    edtSFixtureGubun->setObjectName(QStringLiteral("edtSFixtureGubun"));
    auto *sbtSGubun = PickButton(criteria, QStringLiteral("sbtSearchSFixtureGubun"));
    auto *wlbSGubun = ValueLabel(criteria, {}, 70);
    edtSFixtureCode = Edit(criteria, {}, 4, true, 45);
    edtSFixtureCode->setObjectName(QStringLiteral("edtSFixtureCode"));
    m_sbtSCode = PickButton(criteria, QStringLiteral("sbtSearchSFixtureCode"));
    wlbSFixtureCode = ValueLabel(criteria, {}, 90);
    const std::pair<const char *, std::vector<QWidget *>> parts[] = {
        {"* 영업장코드", {edtUpjang, sbtUpjang, wlbUpjang}},
        {"* 객 실 유 형", {edtSRoomType, sbtSRoomType, wlbSRoomType}},
        {"품 목 구 분", {edtSFixtureGubun, sbtSGubun, wlbSGubun}},
        {"품 목 코 드", {edtSFixtureCode, m_sbtSCode, wlbSFixtureCode}}};
    for (const auto &[text, widgets] : parts) {
        line->addWidget(new QLabel(QString::fromUtf8(text), criteria));
        for (QWidget *w : widgets)
            line->addWidget(w);
    }
    line->addStretch();
    PlaceOnSearchPanel(criteria);

    panData->setFixedWidth(320);
    auto *grid = new QGridLayout(panData);
    grid->setContentsMargins(6, 6, 6, 6);
    edtRoomType = Edit(panData, "ROOM_TYPE", 2, false, 30);
    edtRoomType->setObjectName(QStringLiteral("edtRoomType"));
    edtRoomType->setCharCase(TwEdit::UpperCase);
    auto *sbtRoomType = PickButton(panData, QStringLiteral("sbtSearchRoomType"));
    edtFixtureGubun = Edit(panData, "FIXTURE_GUBUN", 2, true, 30);
    edtFixtureGubun->setObjectName(QStringLiteral("edtFixtureGubun"));
    auto *sbtGubun = PickButton(panData, QStringLiteral("sbtSearchFixtureGubun"));
    auto *wlbGubun = ValueLabel(panData, "FIXTURE_GUBUN_NAME", 90);
    edtFixtureCode = Edit(panData, "FIXTURE_CODE", 4, true, 45);
    edtFixtureCode->setObjectName(QStringLiteral("edtFixtureCode"));
    m_sbtCode = PickButton(panData, QStringLiteral("sbtSearchFixtureCode"));
    wlbFixtureCode = ValueLabel(panData, "FIXTURE_NAME", 110);
    nlbSaleAmt = NumberLabel(panData, "SALE_AMT");
    nedCnt = NumberEdit(panData, "FIXTURE_CNT", 4);
    nedAmt = NumberEdit(panData, "FIXTURE_AMT", 7);
    for (TwNumEdit *e : {nedCnt, nedAmt})
        e->setDisplayFormat(QStringLiteral(",0"));
    PanelRow(grid, 0, QStringLiteral("* 객 실 유 형"), {edtRoomType, sbtRoomType});
    PanelRow(grid, 1, QStringLiteral("* 품 목 구 분"), {edtFixtureGubun, sbtGubun, wlbGubun});
    PanelRow(grid, 2, QStringLiteral("* 품 목 코 드"), {edtFixtureCode, m_sbtCode, wlbFixtureCode});
    PanelRow(grid, 3, QStringLiteral("단          가"), {nlbSaleAmt});
    PanelRow(grid, 4, QStringLiteral("* 수         량"), {nedCnt});
    PanelRow(grid, 5, QStringLiteral("* 금         액"), {nedAmt});
    grid->setRowStretch(6, 1);

    const CodeSource places{[](const QString &c, bool) { return GetUpjangName(c, false); },
                            [](QString &c, QString &n, bool) { return PickUpjang(c, n, false); }};
    m_upjang = new CodeField(edtUpjang, sbtUpjang, wlbUpjang, places, {QStringLiteral("영업장코드"), false, true}, this);
    // room types among the rooms of the place in the search panel
    const CodeSource roomTypes{[this](const QString &c, bool used) {
                                   return GetCodeName(QStringLiteral("DA009"), c, used, m_upjang->code());
                               },
                               [this](QString &c, QString &n, bool used) {
                                   return PickCommonCode(QStringLiteral("DA009"), c, n, used, m_upjang->code());
                               }};
    m_sRoomType = new CodeField(edtSRoomType, sbtSRoomType, wlbSRoomType, roomTypes,
                                {QStringLiteral("객실유형"), false, true}, this);
    m_roomType = new CodeField(edtRoomType, sbtRoomType, nullptr, roomTypes, {QStringLiteral("객실유형"), false, true}, this);
    m_sGubun = new CodeField(edtSFixtureGubun, sbtSGubun, wlbSGubun, CommonCodeSource(QStringLiteral("DG012")),
                             {QStringLiteral("품목구분")}, this);
    m_gubun = new CodeField(edtFixtureGubun, sbtGubun, wlbGubun, CommonCodeSource(QStringLiteral("DG012")),
                            {QStringLiteral("품목구분"), false, true}, this);
    connect(m_sbtSCode, &QToolButton::clicked, this,
            [this] { RunAction([this] { pickItem(edtSFixtureGubun, edtSFixtureCode, wlbSFixtureCode, false); }); });
    connect(m_sbtCode, &QToolButton::clicked, this,
            [this] { RunAction([this] { pickItem(edtFixtureGubun, edtFixtureCode, wlbFixtureCode, true); }); });
    // typed, pasted or picked: the amount follows the quantity
    connect(nedCnt, &TwNumEdit::valueChanged, this, [this] { quantityChanged(); });

    SetFields({
        InputField::Text("ROOM_TYPE", "객실유형", 60).Key().Center().FooterCount(),
        InputField::Text("FIXTURE_GUBUN", "품목구분", 30).Key().Hidden(),
        InputField::Text("FIXTURE_GUBUN_NAME", "품목구분명", 80).ReadOnly(),
        InputField::Text("FIXTURE_CODE", "품목코드", 45).Key().Hidden(),
        InputField::Text("FIXTURE_NAME", "품목명", 130).ReadOnly(),
        InputField::Number("SALE_AMT", "단가", 80).ReadOnly().Format("#,##0"),
        InputField::Number("FIXTURE_CNT", "수량", 60).Format("#,##0"),
        InputField::Number("FIXTURE_AMT", "금액", 90).Format("#,##0"),
    });
    rgrGrid->setFooterVisible(true);
    qryQuery.setSql(QStringLiteral(
        "SELECT A.ROOM_TYPE, A.FIXTURE_GUBUN, FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,"
        "       A.FIXTURE_CODE, B.FIXTURE_NAME, B.SALE_AMT, A.FIXTURE_CNT, A.FIXTURE_AMT"
        "  FROM DG050MS A"
        "  JOIN DZ050MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.FIXTURE_GUBUN = A.FIXTURE_GUBUN"
        "                AND B.FIXTURE_CODE = A.FIXTURE_CODE"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.ROOM_TYPE = :AROOM_TYPE"
        "   AND A.FIXTURE_GUBUN LIKE :AFIXTURE_GUBUN_CODE AND A.FIXTURE_CODE LIKE :AFIXTURE_CODE"
        " ORDER BY A.FIXTURE_GUBUN, A.FIXTURE_CODE"));
    prcDProc.setProcName(QStringLiteral("PR_DGI050_01"));
}

void TfrmDGI050::FormCreate()
{
    TfrmDZI020::FormCreate();
    m_upjang->setCode(CurUpjangCode);
}

QString TfrmDGI050::itemName(const QString &kind, const QString &code, Decimal *price) const
{
    Decimal sale, net, vat;
    const QString name = GetFixtureInfo(m_upjang->code(), kind, code, sale, net, vat);
    if (price)
        *price = sale;
    return name;
}

void TfrmDGI050::pickItem(TwEdit *kind, TwEdit *code, TwLabel *name, bool panel)
{
    FormKit::requireUsable(panel ? m_sbtCode : m_sbtSCode);
    if (panel && code->isReadOnly())
        return;
    if (kind->text().trimmed().isEmpty()) {
        RefuseField(kind, QStringLiteral("품목구분을 선택하여 주십시요."));
        return;
    }
    QString c = code->text().trimmed(), n;
    Decimal sale, net, vat;
    if (!PickFixture(m_upjang->code(), kind->text().trimmed(), c, n, sale, net, vat))
        return;
    code->setText(c);
    name->setText(n);
    code->setFocus();
    if (panel) {
        nlbSaleAmt->setValue(sale);
        TfrmDZI020::edtExit(code);
    }
}

void TfrmDGI050::quantityChanged()
{
    const int r = rgrGrid->row();
    if (!nedCnt->hasFocus() || r < 0 || r >= rgrGrid->rowCount())
        return;
    const Decimal price = nlbSaleAmt->value();
    if (price > Decimal())
        nedAmt->setValue(nedCnt->value() * price);
}

void TfrmDGI050::edtExit(QWidget *sender)
{
    if (sender == edtSFixtureCode)
        wlbSFixtureCode->setText(edtSFixtureCode->text().trimmed().isEmpty()
                                     ? QString()
                                     : itemName(edtSFixtureGubun->text().trimmed(), edtSFixtureCode->text().trimmed()));
    if (sender == edtFixtureCode && !edtFixtureCode->isReadOnly()) {
        Decimal price;
        const QString code = edtFixtureCode->text().trimmed();
        wlbFixtureCode->setText(code.isEmpty() ? QString() : itemName(edtFixtureGubun->text().trimmed(), code, &price));
        nlbSaleAmt->setValue(wlbFixtureCode->text().isEmpty() ? Decimal() : price);
    }
    if (sender == nedCnt || sender == nedAmt) {
        // the amount the quantity made goes into its cell with the quantity
        TfrmDZI020::edtExit(nedCnt);
        TfrmDZI020::edtExit(nedAmt);
        return;
    }
    TfrmDZI020::edtExit(sender);
}

void TfrmDGI050::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    m_sRoomType->Exit();
    m_sRoomType->Check();
    m_sGubun->Exit();
    m_sGubun->Check();
    const QString code = edtSFixtureCode->text().trimmed();
    if (!code.isEmpty()) {
        wlbSFixtureCode->setText(itemName(m_sGubun->code(), code));
        if (wlbSFixtureCode->text().isEmpty()) {
            RefuseField(edtSFixtureCode, QStringLiteral("품목코드이(가) 잘못 입력되었습니다."));
            throw EAbort();
        }
    }
    m_searchedUpjang = m_upjang->code();
    qryQuery.bind(u"AUPJANG_CODE", m_searchedUpjang)
        .bind(u"AROOM_TYPE", m_sRoomType->code())
        .bind(u"AFIXTURE_GUBUN", QStringLiteral("DG012"))
        .bind(u"AFIXTURE_GUBUN_CODE", m_sGubun->code() + u'%')
        .bind(u"AFIXTURE_CODE", code + u'%');
    TfrmDZI020::bbtSearchClick();
    rgrGrid->recalcFooters();
}

void TfrmDGI050::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    SetCell(u"ROOM_TYPE", m_sRoomType->code(), r);
    if (!m_sGubun->code().isEmpty()) {
        SetCell(u"FIXTURE_GUBUN", m_sGubun->code(), r);
        SetCell(u"FIXTURE_GUBUN_NAME", m_sGubun->name(), r);
        const QString code = edtSFixtureCode->text().trimmed();
        Decimal price;
        const QString name = code.isEmpty() ? QString() : itemName(m_sGubun->code(), code, &price);
        if (!name.isEmpty()) {
            SetCell(u"FIXTURE_CODE", code, r);
            SetCell(u"FIXTURE_NAME", name, r);
            SetCell(u"SALE_AMT", price.toString(), r);
        }
    }
    SetCell(u"FIXTURE_CNT", QStringLiteral("0"), r);
    SetCell(u"FIXTURE_AMT", QStringLiteral("0"), r);
    rgrGridRowChange();
    rgrGrid->recalcFooters();
}

bool TfrmDGI050::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    const auto cell = [&](QStringView field) { return Cell(field, r).trimmed(); };
    if (cell(u"ROOM_TYPE").isEmpty())
        return RefuseField(edtRoomType, QStringLiteral("객실유형을(를) 입력하여 주십시요."));
    if (cell(u"FIXTURE_GUBUN").isEmpty())
        return RefuseField(edtFixtureGubun, QStringLiteral("품목구분을(를) 입력하여 주십시요."));
    if (GetCodeName(QStringLiteral("DG012"), cell(u"FIXTURE_GUBUN")).isEmpty())
        return RefuseField(edtFixtureGubun, QStringLiteral("품목구분이(가) 잘못 입력되었습니다."));
    if (cell(u"FIXTURE_CODE").isEmpty())
        return RefuseField(edtFixtureCode, QStringLiteral("품목코드을(를) 입력하여 주십시요."));
    if (itemName(cell(u"FIXTURE_GUBUN"), cell(u"FIXTURE_CODE")).isEmpty())
        return RefuseField(edtFixtureCode, QStringLiteral("품목코드이(가) 잘못 입력되었습니다."));
    if (CellDecimal(u"FIXTURE_CNT", r) < Decimal())
        return RefuseField(nedCnt, QStringLiteral("수량이(가) 잘못 입력되었습니다."));
    if (CellDecimal(u"FIXTURE_AMT", r) < Decimal())
        return RefuseField(nedAmt, QStringLiteral("금액이(가) 잘못 입력되었습니다."));
    return true;
}

void TfrmDGI050::SaveChanges()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_searchedUpjang);
    TfrmDZI020::SaveChanges();
}

