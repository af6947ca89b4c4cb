#include "DXI080.h"

#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "common/TaxSplit.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

const QString kCouponSeasonHead = QStringLiteral("C0012");
const QString kCouponGuestTypeHead = QStringLiteral("Z0006");
// The detail menu whose rates split a coupon's sale (the server splits it the same way).
const QString kCouponSaleMenu = QStringLiteral("D1008");

QToolButton *couponPicker(QWidget *parent, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

TwEdit *couponCodeEdit(QWidget *parent, const char *name, int maxLength, const QString &hint = {})
{
    auto *e = new TwEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    e->setTag(11); // digits only
    e->setMinimumWidth(48);
    e->setMaximumWidth(70);
    if (!hint.isEmpty())
        e->setHint(hint);
    return e;
}

TwLabel *couponNameLabel(QWidget *parent, const char *name, const QString &hint = {})
{
    auto *l = new TwLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setMinimumWidth(120);
    if (!hint.isEmpty())
        l->setHint(hint);
    return l;
}

QHBoxLayout *couponCodeLine(TwEdit *e, QToolButton *b, TwLabel *l)
{
    auto *line = new QHBoxLayout;
    line->addWidget(e);
    line->addWidget(b);
    line->addWidget(l, 1);
    return line;
}

TwNumLabel *couponAmountLabel(QWidget *parent, const char *name, const QString &hint)
{
    auto *l = new TwNumLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setHint(hint);
    l->setMinimumWidth(110);
    return l;
}

} // namespace

TfrmDXI080::TfrmDXI080(QWidget *parent) : TfrmDZI020(parent)
{
    setObjectName(QStringLiteral("frmDXI080"));
    setWindowTitle(QStringLiteral("Meal Coupon 단가 설정"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    edtUpjang = couponCodeEdit(criteria, "edtUpjang", 4);
    sbtSearchUpjang = couponPicker(criteria, "sbtSearchUpjang");
    wlbUpjang = couponNameLabel(criteria, "wlbUpjang");
    wlbUpjang->setBorderStyle(TwLabel::Single);
    edtSSeason = couponCodeEdit(criteria, "edtSSeason", 2);
    edtSSeason->setTag(0);
    sbtSSeason = couponPicker(criteria, "sbtSSeason");
    wlbSSeason = couponNameLabel(criteria, "wlbSSeason");
    wlbSSeason->setBorderStyle(TwLabel::Single);
    edtSGuestType = couponCodeEdit(criteria, "edtSGuestType", 3);
    sbtSGuestType = couponPicker(criteria, "sbtSGuestType");
    wlbSGuestType = couponNameLabel(criteria, "wlbSGuestType");
    wlbSGuestType->setBorderStyle(TwLabel::Single);
    row->addWidget(new QLabel(QStringLiteral("* 영 업 장"), criteria));
    row->addLayout(couponCodeLine(edtUpjang, sbtSearchUpjang, wlbUpjang));
    row->addWidget(new QLabel(QStringLiteral("시즌"), criteria));
    row->addLayout(couponCodeLine(edtSSeason, sbtSSeason, wlbSSeason));
    row->addWidget(new QLabel(QStringLiteral("고객유형"), criteria));
    row->addLayout(couponCodeLine(edtSGuestType, sbtSGuestType, wlbSGuestType));
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);

    panData->setFixedWidth(360);
    auto *form = new QFormLayout(panData);
    edtSeason = couponCodeEdit(panData, "edtSeason", 8, QStringLiteral("SEASON_CODE"));
    edtSeason->setTag(0); // season codes hold letters ("S1")
    edtSeason->setCharCase(TwEdit::UpperCase);
    sbtSeason = couponPicker(panData, "sbtSeason");
    wlbSeason = couponNameLabel(panData, "wlbSeason", QStringLiteral("SEASON_CODE_NAME"));
    form->addRow(QStringLiteral("* 시        즌"), couponCodeLine(edtSeason, sbtSeason, wlbSeason));
    edtGuestType = couponCodeEdit(panData, "edtGuestType", 8, QStringLiteral("GUEST_TYPE"));
    sbtGuestType = couponPicker(panData, "sbtGuestType");
    wlbGuestType = couponNameLabel(panData, "wlbGuestType", QStringLiteral("GUEST_TYPE_NAME"));
    form->addRow(QStringLiteral("* 고 객 유 형"), couponCodeLine(edtGuestType, sbtGuestType, wlbGuestType));
    edtFNBUpjang = couponCodeEdit(panData, "edtFNBUpjang", 8, QStringLiteral("FNB_UPJANG_CODE"));
    sbtFNBUpjang = couponPicker(panData, "sbtFNBUpjang");
    wlbFNBUpjang = couponNameLabel(panData, "wlbFNBUpjang", QStringLiteral("FNB_UPJANG_NAME"));
    form->addRow(QStringLiteral("* 식음료업장"), couponCodeLine(edtFNBUpjang, sbtFNBUpjang, wlbFNBUpjang));
    nedSaleAmt = new TwNumEdit(panData);
    nedSaleAmt->setObjectName(QStringLiteral("nedSaleAmt"));
    nedSaleAmt->setHint(QStringLiteral("FNB_SALE_AMT"));
    nedSaleAmt->setAllowFraction(false);
    nedSaleAmt->setMaxDigits(12);
    form->addRow(QStringLiteral("* 식음료 매출"), nedSaleAmt);
    nlbNet = couponAmountLabel(panData, "nlbNet", QStringLiteral("FNB_NET_AMT"));
    form->addRow(QStringLiteral("* 공   급   가"), nlbNet);
    nlbVat = couponAmountLabel(panData, "nlbVat", QStringLiteral("FNB_VAT_AMT"));
    form->addRow(QStringLiteral("* 부   가   세"), nlbVat);
    nlbSVC = couponAmountLabel(panData, "nlbSVC", QStringLiteral("FNB_SVC_AMT"));
    nlbSVC->hide();
    edtUseYN = new TwEdit(panData);
    edtUseYN->setObjectName(QStringLiteral("edtUseYN"));
    edtUseYN->setHint(QStringLiteral("USE_YN"));
    edtUseYN->setMaxLength(1);
    edtUseYN->setCharCase(TwEdit::UpperCase);
    edtUseYN->setMaximumWidth(40);
    form->addRow(QStringLiteral("* 사 용 여 부"), edtUseYN);

    SetFields({
        InputField::Text("SEASON_CODE", "시즌", 40).Key().MaxLength(8).Center(),
        InputField::Text("SEASON_CODE_NAME", "시즌명", 70).ReadOnly(),
        InputField::Text("GUEST_TYPE", "고객유형", 55).Key().MaxLength(8).Center(),
        InputField::Text("GUEST_TYPE_NAME", "고객유형명", 80).ReadOnly(),
        InputField::Text("FNB_UPJANG_CODE", "식음료업장", 60).MaxLength(8).Center(),
        InputField::Text("FNB_UPJANG_NAME", "업장명", 100).ReadOnly(),
        InputField::Number("FNB_SALE_AMT", "판매금액", 80).Format(",0"),
        InputField::Number("FNB_NET_AMT", "공급가액", 80).ReadOnly().Format(",0"),
        InputField::Number("FNB_VAT_AMT", "부가세", 70).ReadOnly().Format(",0"),
        InputField::Number("FNB_SVC_AMT", "봉사료", 80).ReadOnly().Hidden().Format(",0"),
        InputField::Text("USE_YN", "사용여부", 60).Center().YesNoCheck(),
    });
    prcDProc.setProcName(QStringLiteral("PR_DXI080_01"));

    FormKit::bind(sbtSearchUpjang, &QToolButton::clicked, this, &TfrmDXI080::sbtSearchUpjangClick);
    FormKit::bind(sbtSSeason, &QToolButton::clicked, this, &TfrmDXI080::sbtSSeasonClick);
    FormKit::bind(sbtSGuestType, &QToolButton::clicked, this, &TfrmDXI080::sbtSGuestTypeClick);
    FormKit::bind(sbtSeason, &QToolButton::clicked, this, &TfrmDXI080::sbtSeasonClick);
    FormKit::bind(sbtGuestType, &QToolButton::clicked, this, &TfrmDXI080::sbtGuestTypeClick);
    FormKit::bind(sbtFNBUpjang, &QToolButton::clicked, this, &TfrmDXI080::sbtFNBUpjangClick);
}

void TfrmDXI080::sbtSearchUpjangClick() { pickUpjang(edtUpjang, wlbUpjang); }
void TfrmDXI080::sbtSSeasonClick() { pickCode(kCouponSeasonHead, edtSSeason, wlbSSeason); }
void TfrmDXI080::sbtSGuestTypeClick() { pickCode(kCouponGuestTypeHead, edtSGuestType, wlbSGuestType); }
void TfrmDXI080::sbtSeasonClick() { pickCode(kCouponSeasonHead, edtSeason, wlbSeason); }
void TfrmDXI080::sbtGuestTypeClick() { pickCode(kCouponGuestTypeHead, edtGuestType, wlbGuestType); }
void TfrmDXI080::sbtFNBUpjangClick() { pickUpjang(edtFNBUpjang, wlbFNBUpjang); }

void TfrmDXI080::FormCreate()
{
    TfrmDZI020::FormCreate();
    edtUpjang->setText(CurUpjangCode);
    wlbUpjang->setText(GetUpjangName(CurUpjangCode, true));
}

void TfrmDXI080::pickCode(const QString &head, TwEdit *edit, TwLabel *label)
{
    QString code = edit->text(), name;
    if (!PickCommonCode(head, code, name))
        return;
    edit->setText(code);
    label->setText(name);
    edtExit(edit);
    edit->setFocus(Qt::OtherFocusReason);
}

void TfrmDXI080::pickUpjang(TwEdit *edit, TwLabel *label)
{
    QString code, name;
    if (!PickUpjang(code, name, true))
        return;
    edit->setText(code);
    label->setText(name);
    edtExit(edit);
    edit->setFocus(Qt::OtherFocusReason);
}

void TfrmDXI080::bbtSearchClick()
{
    const QString upjang = edtUpjang->text().trimmed();
    if (upjang.isEmpty()) {
        RefuseField(edtUpjang, QStringLiteral("영업장코드을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    wlbUpjang->setText(GetUpjangName(upjang, true));
    if (wlbUpjang->text().isEmpty()) {
        RefuseField(edtUpjang, QStringLiteral("영업장코드이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    const QString season = edtSSeason->text().trimmed();
    wlbSSeason->setText(season.isEmpty() ? QString() : GetCodeName(kCouponSeasonHead, season));
    if (!season.isEmpty() && wlbSSeason->text().isEmpty()) {
        RefuseField(edtSSeason, QStringLiteral("시즌코드이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    const QString guestType = edtSGuestType->text().trimmed();
    wlbSGuestType->setText(guestType.isEmpty() ? QString() : GetCodeName(kCouponGuestTypeHead, guestType));
    if (!guestType.isEmpty() && wlbSGuestType->text().isEmpty()) {
        RefuseField(edtSGuestType, QStringLiteral("고객유형이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    QString sql = QStringLiteral(
        "SELECT SEASON_CODE, FN_GET_CODE_NAME(:ASEASON_CODE, SEASON_CODE) AS SEASON_CODE_NAME,"
        "       GUEST_TYPE, FN_GET_CODE_NAME(:AGUEST_TYPE, GUEST_TYPE) AS GUEST_TYPE_NAME,"
        "       FNB_UPJANG_CODE,"
        "       (SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = FNB_UPJANG_CODE) AS FNB_UPJANG_NAME,"
        "       FNB_SALE_AMT, FNB_NET_AMT, FNB_VAT_AMT, FNB_SVC_AMT, USE_YN"
        "  FROM DZ080MS WHERE UPJANG_CODE = :AUPJANG_CODE");
    if (!season.isEmpty())
        sql += QStringLiteral(" AND SEASON_CODE = :ASEASON_CODE_CODE");
    if (!guestType.isEmpty())
        sql += QStringLiteral(" AND GUEST_TYPE = :AGUEST_TYPE_CODE");
    sql += QStringLiteral(" ORDER BY SEASON_CODE, GUEST_TYPE");
    qryQuery.setSql(sql);
    qryQuery.bind(u"ASEASON_CODE", kCouponSeasonHead)
        .bind(u"AGUEST_TYPE", kCouponGuestTypeHead)
        .bind(u"AUPJANG_CODE", upjang);
    if (!season.isEmpty())
        qryQuery.bind(u"ASEASON_CODE_CODE", season);
    if (!guestType.isEmpty())
        qryQuery.bind(u"AGUEST_TYPE_CODE", guestType);
    TfrmDZI020::bbtSearchClick();
}

void TfrmDXI080::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    edtUseYN->setText(QStringLiteral("Y"));
    edtExit(edtUseYN);
}

void TfrmDXI080::edtExit(QWidget *sender)
{
    if (sender == edtUpjang) {
        wlbUpjang->setText(GetUpjangName(edtUpjang->text().trimmed(), true));
    } else if (sender == edtSSeason) {
        wlbSSeason->setText(GetCodeName(kCouponSeasonHead, edtSSeason->text().trimmed()));
    } else if (sender == edtSGuestType) {
        wlbSGuestType->setText(GetCodeName(kCouponGuestTypeHead, edtSGuestType->text().trimmed()));
    } else if (sender == edtSeason) {
        wlbSeason->setText(GetCodeName(kCouponSeasonHead, edtSeason->text().trimmed()));
    } else if (sender == edtGuestType) {
        wlbGuestType->setText(GetCodeName(kCouponGuestTypeHead, edtGuestType->text().trimmed()));
    } else if (sender == edtFNBUpjang) {
        wlbFNBUpjang->setText(GetUpjangName(edtFNBUpjang->text().trimmed(), true));
    } else if (sender == nedSaleAmt) {
        const int r = rgrGrid->row();
        if (r >= 0 && nedSaleAmt->value() != CellDecimal(u"FNB_SALE_AMT", r)) {
            // the server's split, in whole won, as the save stores it; a server out of
            // reach ends the exit here (the action tells it), so the amount is not taken
            // and leaving it again asks again
            ++TaxSplits;
            RequireConnection();
            if (const auto split = SplitPrice(kCouponSaleMenu, nedSaleAmt->value())) {
                nlbNet->setValue(split->net);
                nlbVat->setValue(split->vat);
                nlbSVC->setValue(split->svc);
            }
        }
    }
    TfrmDZI020::edtExit(sender);
}

bool TfrmDXI080::CheckData()
{
    const int r = rgrGrid->row();
    if (r < 0)
        return true;
    const QString season = Cell(u"SEASON_CODE", r).trimmed();
    if (season.isEmpty())
        return RefuseField(edtSeason, QStringLiteral("시즌코드을(를) 입력하여 주십시요."));
    if (GetCodeName(kCouponSeasonHead, season).isEmpty())
        return RefuseField(edtSeason, QStringLiteral("시즌코드이(가) 잘못 입력되었습니다."));
    const QString guestType = Cell(u"GUEST_TYPE", r).trimmed();
    if (guestType.isEmpty())
        return RefuseField(edtGuestType, QStringLiteral("고객유형을(를) 입력하여 주십시요."));
    if (GetCodeName(kCouponGuestTypeHead, guestType).isEmpty())
        return RefuseField(edtGuestType, QStringLiteral("고객유형이(가) 잘못 입력되었습니다."));
    const QString outlet = Cell(u"FNB_UPJANG_CODE", r).trimmed();
    if (outlet.isEmpty())
        return RefuseField(edtFNBUpjang, QStringLiteral("식음료업장을(를) 입력하여 주십시요."));
    if (GetUpjangName(outlet, true).isEmpty())
        return RefuseField(edtFNBUpjang, QStringLiteral("식음료업장이(가) 잘못 입력되었습니다."));
    if (CellDecimal(u"FNB_SALE_AMT", r) < Decimal())
        return RefuseField(nedSaleAmt, QStringLiteral("식음료매출이(가) 잘못 입력되었습니다."));
    if (Cell(u"USE_YN", r).trimmed().isEmpty())
        return RefuseField(edtUseYN, QStringLiteral("사용여부을(를) 입력하여 주십시요."));
    return true;
}

void TfrmDXI080::bbtSaveClick()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(edtUpjang->text().trimmed());
    if (SaveGrid())
        ListAgain();
}
