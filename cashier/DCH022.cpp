/*
 * Records a package food-and-beverage sale against an in-house room. The search finds the stay at
 * whichever business place holds it and shows its member, guest type, tax flag, room rate and
 * package allowance. The operator then enters the outlet code and the amount. The search sets the
 * stay keys (m_upjang, m_rsvNo, m_manageNo) and the task date, and clearStay empties them, so OK
 * refuses to run until a search has found a stay. OK validates the inputs, asks for the operator's
 * password, runs PR_DCH022_01 and closes with Accepted.
 */
#include "DCH022.h"

#include "app/base/RefuseField.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/forms/DZP040.h"
#include "common/MasterLookup.h"
#include "common/PopupSave.h"
#include "common/RoomCriteria.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The stay as the popup shows it; the allowance is the day's package amounts of the
// packages the night's rate row names (season, guest type, room type) and that are valid
// on the business date.
const QString kStaySql = QStringLiteral(
    "SELECT A.MEMBER_NO, (SELECT M.MEMBER_NAME FROM BB010MS M WHERE M.MEMBER_NO = A.MEMBER_NO) AS MEMBER_NAME,"
    "       A.GUEST_TYPE, FN_GET_CODE_NAME(:AGUEST_TYPE, A.GUEST_TYPE) AS GUEST_TYPE_NAME,"
    "       A.TAX_YN, FN_GET_CODE_NAME(:ATAX_YN, A.TAX_YN) AS TAX_YN_NAME,"
    "       FN_DA030MS_01(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT), :ATASK_DATE) AS ROOM_RATE,"
    "       (SELECT COALESCE(SUM(D.PAKAGE_AMT), 0)"
    "          FROM DA030MS R"
    "          JOIN JI010MS B ON B.UPJANG_CODE = R.UPJANG_CODE AND B.SEASON_CODE = R.MENU_ITEM1"
    "           AND B.GUEST_TYPE = R.MENU_ITEM2 AND B.ROOM_TYPE = R.MENU_ITEM3"
    "           AND :ATASK_DATE BETWEEN B.USE_DATE_FROM AND B.USE_DATE_TO"
    "          JOIN JI010DT D ON D.UPJANG_CODE = B.UPJANG_CODE AND D.PKG_NO = B.PKG_NO"
    "         WHERE R.UPJANG_CODE = A.UPJANG_CODE AND R.RSV_NO = A.RSV_NO AND R.MANAGE_NO = A.MANAGE_NO"
    "           AND R.USE_DATE = :ATASK_DATE) AS PAKAGE_AMT"
    "  FROM DA010MS A"
    " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)");

// A bordered display label with a minimum width; every read-only value in the popup is one of
// these.
TwLabel *valueLabel(QWidget *parent, const char *name, int width)
{
    auto *l = new TwLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(width);
    l->setBorderStyle(TwLabel::Single);
    return l;
}

} // namespace

// The room number arrives preset, and the first activation runs the search on it (see event).
TfrmDCH022::TfrmDCH022(QWidget *owner, const QString &roomNo) : TfrmZZH010(owner)
{
    setObjectName(QStringLiteral("frmDCH022"));
    setWindowTitle(QStringLiteral("Package 매출등록"));
    resize(560, 360);
    enableFieldNavigation();

    const RoomCriteria room =
        BuildRoomCriteria(this,
                          RoomCriterion(
                              QStringLiteral("객실/연회번호"),
                              [](QString &roomNo, QString &guestName) {
                                  // The picker also returns reservation and manage numbers, which
                                  // are dropped here. bbtSearchClick finds them again from the
                                  // room number.
                                  QString rsvNo, manageNo;
                                  return PickInHouseRoom(rsvNo, manageNo, roomNo, guestName);
                              },
                              true)
                              .Width(140),
                          [this] { runHandler([this] { bbtSearchClick(); }); });
    edtRoomNo = room.edit;
    sbtSearchRoomNo = room.button;
    wlbGuestName = room.guest;
    PlaceOnSearchPanel(room.panel);
    edtRoomNo->setText(roomNo);

    auto *box = new QVBoxLayout(panMain);
    auto *guest = new QGroupBox(QStringLiteral("  * 고 객 정 보 *  "), panMain);
    auto *g = new QGridLayout(guest);
    // Lays out one row of caption, code label (90 wide) and name label (150 wide), assigning both
    // labels to the members passed in.
    const auto pair = [&](int r, const QString &caption, TwLabel *&code, const char *codeName, TwLabel *&name,
                          const char *nameName) {
        g->addWidget(new QLabel(caption, guest), r, 0);
        code = valueLabel(guest, codeName, 90);
        g->addWidget(code, r, 1);
        name = valueLabel(guest, nameName, 150);
        g->addWidget(name, r, 2);
    };
    pair(0, QStringLiteral("회원번호"), wlbMemberNo, "wlbMemberNo", wlbMemberName, "wlbMemberName");
    pair(1, QStringLiteral("고객유형"), wlbGuestType, "wlbGuestType", wlbGuestTypeName, "wlbGuestTypeName");
    pair(2, QStringLiteral("TAX 여부"), wlbTaxYn, "wlbTaxYn", wlbTaxYnName, "wlbTaxYnName");
    g->addWidget(new QLabel(QStringLiteral("객실요금"), guest), 3, 0);
    wlbRoomRate = valueLabel(guest, "wlbRoomRate", 90);
    wlbRoomRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(wlbRoomRate, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("패키지요급합계"), guest), 4, 0);
    wlbPakageAmt = valueLabel(guest, "wlbPakageAmt", 90);
    wlbPakageAmt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(wlbPakageAmt, 4, 1);
    box->addWidget(guest);

    auto *sale = new QGroupBox(QStringLiteral("  * Package 매출 *  "), panMain);
    auto *s = new QGridLayout(sale);
    s->addWidget(new QLabel(QStringLiteral("업장코드"), sale), 0, 0);
    auto *code = new QHBoxLayout;
    edtUpjangCode = new TwEdit(sale);
    edtUpjangCode->setObjectName(QStringLiteral("edtUpjangCode"));
    edtUpjangCode->setMaxLength(4);
    edtUpjangCode->setMaximumWidth(60);
    code->addWidget(edtUpjangCode);
    sbtUpjangCode = new QToolButton(sale);
    sbtUpjangCode->setObjectName(QStringLiteral("sbtUpjangCode"));
    sbtUpjangCode->setText(QStringLiteral("..."));
    sbtUpjangCode->setFocusPolicy(Qt::NoFocus);
    code->addWidget(sbtUpjangCode);
    wlbUpjangName = valueLabel(sale, "wlbUpjangName", 120);
    code->addWidget(wlbUpjangName);
    s->addLayout(code, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("매출금액"), sale), 1, 0);
    nedFNBAmount = new TwNumEdit(sale);
    nedFNBAmount->setObjectName(QStringLiteral("nedFNBAmount"));
    s->addWidget(nedFNBAmount, 1, 1);
    auto *note = new QLabel(
        QStringLiteral("* 신규 패키지에 대한 매출 발생 시\n반드시 업장코드를 확인 하시기  바랍니다.\n\n"
                       "* 입력된 금액은 해당 객실로 룸후불처리가 됩니다."),
        sale);
    note->setObjectName(QStringLiteral("lblNote"));
    // The note spans three rows beside the outlet code and amount.
    s->addWidget(note, 0, 2, 3, 1);
    box->addWidget(sale);

    bindHandler(sbtUpjangCode, &QToolButton::clicked, &TfrmDCH022::pickUpjang);
    qryQuery.setSql(kStaySql);
}

bool TfrmDCH022::event(QEvent *e)
{
    // The base handles the event first. On activation, m_activation is handed the search and
    // decides whether it runs.
    const bool result = TfrmZZH010::event(e);
    if (e->type() == QEvent::WindowActivate)
        m_activation.activated([this] { return runHandler([this] { bbtSearchClick(); }); });
    return result;
}

void TfrmDCH022::clearStay()
{
    // Emptying m_rsvNo is what makes bbtOKClick refuse until a stay is found again.
    m_upjang.clear();
    m_rsvNo.clear();
    m_manageNo.clear();
    for (TwLabel *l : {wlbGuestName, wlbMemberNo, wlbMemberName, wlbGuestType, wlbGuestTypeName, wlbTaxYn,
                       wlbTaxYnName, wlbRoomRate, wlbPakageAmt})
        l->clear();
}

void TfrmDCH022::pickUpjang()
{
    QString code, name;
    if (!PickUpjang(code, name, true))
        return;
    edtUpjangCode->setText(code);
    wlbUpjangName->setText(name);
    // After a pick the cursor goes straight to the amount.
    nedFNBAmount->setFocus();
}

void TfrmDCH022::bbtSearchClick()
{
    TfrmZZH010::bbtSearchClick();
    // Cleared first, so a failed search leaves no earlier stay behind on screen or in the keys.
    clearStay();
    QString roomNo = edtRoomNo->text().trimmed();
    // Only a four-character number goes through ZeroPad5, and the result is written back to the
    // edit, which ShowPackageSale later reads.
    if (roomNo.size() == 4)
        roomNo = ZeroPad5(roomNo);
    edtRoomNo->setText(roomNo);
    QString guest;
    // An empty room, or one with no in-house stay at any business place, is refused and aborts the
    // search.
    if (roomNo.isEmpty() || !FindInHouseStayAnyUpjang(roomNo, m_upjang, m_rsvNo, m_manageNo, guest)) {
        clearStay();
        RefuseField(edtRoomNo, QStringLiteral("재실중인 객실/단체가 아닙니다."));
        throw EAbort();
    }
    wlbGuestName->setText(guest);
    // The task date is fetched once per search and is used both for the rate and package figures
    // and for the sale posted in bbtOKClick.
    m_taskDate = GetTaskDate();
    try {
        LookupQuery q(kStaySql);
        // Z0006 and C0011 are the code heads that FN_GET_CODE_NAME uses for the two name columns.
        q.bind(u"AGUEST_TYPE", QStringLiteral("Z0006")).bind(u"ATAX_YN", QStringLiteral("C0011"));
        q.bind(u"ATASK_DATE", m_taskDate).bind(u"AUPJANG_CODE", m_upjang);
        q.bind(u"ARSV_NO", m_rsvNo).bind(u"AMANAGE_NO", m_manageNo).open();
        wlbMemberNo->setText(q.text(u"MEMBER_NO"));
        wlbMemberName->setText(q.text(u"MEMBER_NAME"));
        wlbGuestType->setText(q.text(u"GUEST_TYPE"));
        wlbGuestTypeName->setText(q.text(u"GUEST_TYPE_NAME"));
        wlbTaxYn->setText(q.text(u"TAX_YN"));
        wlbTaxYnName->setText(q.text(u"TAX_YN_NAME"));
        wlbRoomRate->setText(q.field(u"ROOM_RATE").asDecimal().toGrouped());
        wlbPakageAmt->setText(q.field(u"PAKAGE_AMT").asDecimal().toGrouped());
    } catch (...) {
        edtUpjangCode->setFocus();
        throw;
    }
    edtUpjangCode->setFocus();
}

void TfrmDCH022::edtExit(QWidget *sender)
{
    TfrmZZH010::edtExit(sender);
    // Leaving the outlet code refreshes its name; an unknown code shows whatever GetUpjangName
    // returns for it.
    if (sender == edtUpjangCode)
        wlbUpjangName->setText(GetUpjangName(edtUpjangCode->text().trimmed(), true));
}

bool TfrmDCH022::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    if (sender == edtUpjangCode && e->key() == Qt::Key_F1) {
        runHandler([this] { pickUpjang(); });
        return true;
    }
    // Enter in the amount acts as OK, so the sale can be keyed without the mouse.
    if (sender == nedFNBAmount && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        runHandler([this] { bbtOKClick(); });
        return true;
    }
    return TfrmZZH010::edtKeyDown(sender, e);
}

void TfrmDCH022::bbtOKClick()
{
    FormKit::requireUsable(bbtOK);
    // Without a stay found by the search there is nothing to post, and OK aborts without a
    // message.
    if (m_rsvNo.isEmpty())
        throw EAbort();
    const auto refuse = [](QWidget *field, const QString &message) {
        RefuseField(field, message);
        throw EAbort();
    };
    const QString upjang = edtUpjangCode->text().trimmed();
    if (upjang.isEmpty())
        refuse(edtUpjangCode, QStringLiteral("영업장코드을(를) 입력하여 주십시요."));
    // An outlet code is accepted only when GetUpjangName gives a non-empty name, and that name is
    // also shown.
    const QString upjangName = GetUpjangName(upjang, true);
    wlbUpjangName->setText(upjangName);
    if (upjangName.isEmpty())
        refuse(edtUpjangCode, QStringLiteral("영업장코드이(가) 잘못 입력되었습니다."));
    const Decimal amount = nedFNBAmount->value();
    if (amount == Decimal())
        refuse(nedFNBAmount, QStringLiteral("식음료매출을(를) 입력하여 주십시요."));
    // Negative or fractional amounts are refused. For example, 1500.5 rounds to 1501, which
    // differs from the amount, so it is refused.
    if (amount < Decimal() || amount.rounded(0) != amount)
        refuse(nedFNBAmount, QStringLiteral("식음료매출이(가) 잘못 입력되었습니다."));
    // The operator confirms under this popup's own program id before anything is saved.
    if (!ConfirmOperatorPassword(QStringLiteral("DCH022"), true))
        throw EAbort();
    SavePopupChanges(this, [&] {
        // The stay's business place goes in AUPJANG_CODE and the typed outlet in AFNB_UPJANG_CODE.
        // ASEQ_NO is sent empty.
        ExecPopupProc(QStringLiteral("PR_DCH022_01"), {{QStringLiteral("AUPJANG_CODE"), m_upjang},
                                                       {QStringLiteral("ARSV_NO"), m_rsvNo},
                                                       {QStringLiteral("AMANAGE_NO"), m_manageNo},
                                                       {QStringLiteral("ATASK_DATE"), m_taskDate},
                                                       {QStringLiteral("ASEQ_NO"), QString()},
                                                       {QStringLiteral("AFNB_UPJANG_CODE"), upjang},
                                                       {QStringLiteral("ASALE_AMT"), amount.toString()},
                                                       {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}});
    });
    // Reached only when SavePopupChanges returns without throwing. A failed save leaves the popup
    // open.
    ModalResult = QDialog::Accepted;
}

bool ShowPackageSale(const QString &roomNo, QString &roomShown)
{
    TfrmDCH022 popup(nullptr, roomNo);
    const bool ok = RunModal(popup) == QDialog::Accepted;
    // The room text is returned whether or not the sale was saved, including any padding the
    // search applied.
    roomShown = popup.edtRoomNo->text().trimmed();
    return ok;
}
