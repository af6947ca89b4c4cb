/*
 * Builds and runs the amount-transfer popup. Two room edits sit on the search panel, above a grid
 * of current and after-transfer balances for both stays and the amount to move. A search resolves
 * the sending room to an in-house stay of the current business place and the receiving room to one
 * of any place, reads both balances through a database function and resets the amount. The
 * after-transfer labels are then recomputed from those stored balances on each change of the
 * amount. OK needs a prior successful search, checks the amount and both places' night audit, asks
 * a reason and the operator password, runs one of two procedures and searches again so the new
 * balances show.
 */
#include "DCH030.h"

#include "app/base/FieldKeys.h"
#include "app/base/RefuseField.h"
#include "app/base/AppStyle.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/forms/DZP040.h"
#include "common/DZP050.h"
#include "common/PopupSave.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TfrmDCH030::TfrmDCH030(QWidget *owner) : TfrmZZH010(owner)
{
    setObjectName(QStringLiteral("frmDCH030"));
    setWindowTitle(QStringLiteral("금액매출이체"));
    resize(560, 320);
    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    // Adds a caption, a digits-only room edit of at most 10 characters and a guest-name label to
    // the criteria row; the created widgets are handed back through the reference parameters, so
    // the members themselves are set.
    const auto room = [&](const QString &caption, const char *edit, const char *label, TwEdit *&e,
                          TwLabel *&l) {
        row->addWidget(new QLabel(caption, criteria));
        e = new TwEdit(criteria);
        e->setObjectName(QString::fromLatin1(edit));
        e->setMaxLength(10);
        e->setTag(FieldTag::Digits);
        e->setMinimumWidth(60);
        e->setMaximumWidth(70);
        l = new TwLabel(criteria);
        l->setObjectName(QString::fromLatin1(label));
        l->setMinimumWidth(90);
        row->addWidget(e);
        row->addWidget(l);
    };
    room(QStringLiteral("* 보내는 객실/연회"), "edtFromRoom", "wlbFromGuestName", edtFromRoom,
         wlbFromGuestName);
    room(QStringLiteral("* 받는 객실/연회"), "edtToRoom", "wlbToGuestName", edtToRoom, wlbToGuestName);
    PlaceOnSearchPanel(criteria);

    auto *grid = new QGridLayout(panMain);
    // Creates a right-aligned balance label at grid cell (r, c) and returns it so the caller can
    // keep it in a member.
    const auto value = [&](const char *name, int r, int c) {
        auto *l = new TwLabel(panMain);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        grid->addWidget(l, r, c);
        return l;
    };
    grid->addWidget(new QLabel(QStringLiteral(" * 보내는 객실 * "), panMain), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral(" * 받는 객실 * "), panMain), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("현재잔액"), panMain), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("이체후 잔액"), panMain), 2, 0);
    wlbFromBalance = value("wlbFromBalance", 1, 1);
    wlbToBalance = value("wlbToBalance", 1, 2);
    wlbFromAfter = value("wlbFromAfter", 2, 1);
    wlbToAfter = value("wlbToAfter", 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("* 이 체 금 액"), panMain), 3, 0);
    nedTransAmount = new TwNumEdit(panMain);
    nedTransAmount->setObjectName(QStringLiteral("nedTransAmount"));
    grid->addWidget(nedTransAmount, 3, 1);
    grid->addWidget(
        new QLabel(QStringLiteral("* 메뉴단위의 이체는 '항목별 매출이체'를 사용하십시요."), panMain), 4, 0, 1,
        3);
    grid->addWidget(new QLabel(QStringLiteral("* 영업장이 틀린 경우 후불로 처리됩니다."), panMain), 5, 0, 1,
                    3);
    // Both signals recompute the after-transfer labels: textEdited covers typing, valueChanged
    // covers values set in code such as the reset to zero in bbtSearchClick.
    connect(nedTransAmount, &TwNumEdit::textEdited, this, [this] { showAfter(); });
    connect(nedTransAmount, &TwNumEdit::valueChanged, this, [this] { showAfter(); });
}

bool TfrmDCH030::event(QEvent *e)
{
    // The base sees the event first; only on activation with both room edits filled is a search
    // handed to m_activation, wrapped in runHandler so a refusal from the search is handled there.
    const bool result = TfrmZZH010::event(e);
    if (e->type() == QEvent::WindowActivate && !edtFromRoom->text().isEmpty() && !edtToRoom->text().isEmpty())
        m_activation.activated([this] { return runHandler([this] { bbtSearchClick(); }); });
    return result;
}

Decimal TfrmDCH030::balanceOf(const QString &upjang, const QString &rsvNo, const QString &manageNo)
{
    // The function's text result becomes a Decimal; the place code is a parameter, so the
    // receiving stay is read in its own place.
    return Decimal::fromString(
        LookupText(QStringLiteral("SELECT FN_DCH030_BALANCE(:AUPJANG_CODE, :ARSV_NO, :AMANAGE_NO)"),
                   {{u"AUPJANG_CODE", upjang}, {u"ARSV_NO", rsvNo}, {u"AMANAGE_NO", manageNo}}));
}

void TfrmDCH030::showAfter()
{
    // Commas are stripped before parsing and text that does not parse counts as zero. E.g. a
    // sending balance of 50,000 with "12,000" typed shows 38,000 on the sending side and the
    // receiving balance plus 12,000.
    const Decimal amount = Decimal::parse(nedTransAmount->text().remove(u',').trimmed()).value_or(Decimal());
    wlbFromAfter->setText((m_fromBalance - amount).toGrouped());
    wlbToAfter->setText((m_toBalance + amount).toGrouped());
}

void TfrmDCH030::bbtSearchClick()
{
    // The base handler runs before the rooms are read.
    TfrmZZH010::bbtSearchClick();
    // Both rooms go through ZeroPad5 before they are compared, so the same room typed in two forms
    // is refused as the same; the normalised text is written back below.
    const QString from = ZeroPad5(edtFromRoom->text().trimmed()), to = ZeroPad5(edtToRoom->text().trimmed());
    if (from == to) {
        RefuseField(edtFromRoom, QStringLiteral("보낼 객실과 받을 객실이 같습니다."));
        throw EAbort();
    }
    edtFromRoom->setText(from);
    edtToRoom->setText(to);
    QString guest, toGuest;
    // The sending stay is looked up without a place code; the receiving stay uses the any-place
    // lookup, which also returns its place into m_toUpjang for the balance and the procedure.
    if (!FindInHouseStay(from, m_fromRsv, m_fromManage, guest)) {
        RefuseField(edtFromRoom, QStringLiteral("재실중인 객실/단체가 아닙니다."));
        throw EAbort();
    }
    if (!FindInHouseStayAnyUpjang(to, m_toUpjang, m_toRsv, m_toManage, toGuest)) {
        RefuseField(edtToRoom, QStringLiteral("재실중인 객실/단체가 아닙니다."));
        throw EAbort();
    }
    wlbFromGuestName->setText(guest);
    wlbToGuestName->setText(toGuest);
    // The sending balance is read in the current place, the same place the procedure gets as
    // AFROM_UPJANG.
    m_fromBalance = balanceOf(CurUpjangCode, m_fromRsv, m_fromManage);
    m_toBalance = balanceOf(m_toUpjang, m_toRsv, m_toManage);
    wlbFromBalance->setText(m_fromBalance.toGrouped());
    wlbToBalance->setText(m_toBalance.toGrouped());
    // The amount goes back to zero so an amount typed for earlier rooms is never carried to new
    // ones; showAfter then shows after-balances equal to the balances.
    nedTransAmount->setValue(Decimal());
    showAfter();
    nedTransAmount->setFocus();
}

bool TfrmDCH030::transferReady()
{
    // Parsed the same way as in showAfter, so an empty or unparsable amount is zero and is refused
    // as not entered.
    const QString text = nedTransAmount->text().remove(u',').trimmed();
    const Decimal amount = Decimal::parse(text).value_or(Decimal());
    if (amount == Decimal())
        return RefuseField(nedTransAmount, QStringLiteral("이체할 금액을(를) 입력하여 주십시요."));
    // Negative amounts and amounts with a fraction are refused; e.g. 100.5 rounds to 101, differs,
    // and is refused.
    if (amount < Decimal() || amount.rounded(0) != amount)
        return RefuseField(nedTransAmount, QStringLiteral("이체할 금액이(가) 잘못 입력되었습니다."));
    // An amount equal to the sending balance is allowed. The comparison is against the balance
    // read at the last search, not a fresh read.
    if (amount > m_fromBalance)
        return RefuseField(nedTransAmount, QStringLiteral("이체할 금액이 보내는 객실의 잔액보다 많습니다."));
    // The task date of each place is read from DZ010MS and that place's night audit tested; when
    // both stays are in the current place it is tested twice.
    for (const QString &upjang : {CurUpjangCode, m_toUpjang}) {
        const QString taskDate = LookupText(
            QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = :A"), {{u"A", upjang}});
        if (IsNightAuditRunning(upjang, taskDate))
            return RefuseField(nedTransAmount,
                               QStringLiteral("현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요"));
    }
    return true;
}

// Every OK tests the lock of both places, the amount against the sending balance and the
// operator; the server tests them again inside the transfer.
void TfrmDCH030::bbtOKClick()
{
    FormKit::requireUsable(bbtOK);
    // m_fromRsv stays empty until a search has found the sending stay, so OK before that stops
    // silently.
    if (m_fromRsv.isEmpty())
        throw EAbort();
    if (!transferReady())
        throw EAbort();
    // The same parse as in transferReady, giving the value that passed its checks.
    const Decimal amount = Decimal::parse(nedTransAmount->text().remove(u',').trimmed()).value_or(Decimal());
    QString reason;
    // Reason and password are asked only after the checks pass; cancelling either stops without
    // any write.
    if (!InputWorkReason(QStringLiteral("매출이체 사유입력"), reason))
        throw EAbort();
    if (!ConfirmOperatorPassword(QStringLiteral("DCH030"), true))
        throw EAbort();
    SavePopupChanges(this, [&] {
        // PR_DCH030_02 when the receiving stay is in another place, PR_DCH030_01 when it is in the
        // current one; both get the same parameters, with the amount as plain decimal text.
        ExecPopupProc(m_toUpjang != CurUpjangCode ? QStringLiteral("PR_DCH030_02")
                                                  : QStringLiteral("PR_DCH030_01"),
                      {{QStringLiteral("ATASK_DATE"), GetTaskDate()},
                       {QStringLiteral("ADONG_GUBUN"), CurDongCode},
                       {QStringLiteral("AFROM_UPJANG"), CurUpjangCode},
                       {QStringLiteral("AFROM_RSV"), m_fromRsv},
                       {QStringLiteral("AFROM_MANAGE"), m_fromManage},
                       {QStringLiteral("ATO_UPJANG"), m_toUpjang},
                       {QStringLiteral("ATO_RSV"), m_toRsv},
                       {QStringLiteral("ATO_MANAGE"), m_toManage},
                       {QStringLiteral("ATRANS_AMT"), amount.toString()},
                       {QStringLiteral("ATRANS_REASON"), reason}});
    });
    // the popup stays open with the balances as they are now
    bbtSearchClick();
}

void ShowAmountTransfer(const QString &fromRoom, const QString &fromGuest, const QString &toRoom,
                        const QString &toGuest)
{
    // Both rooms and guest names are filled before the modal runs, so the first WindowActivate
    // meets the condition in event and hands a search to m_activation.
    TfrmDCH030 popup;
    popup.edtFromRoom->setText(fromRoom);
    popup.wlbFromGuestName->setText(fromGuest);
    popup.edtToRoom->setText(toRoom);
    popup.wlbToGuestName->setText(toGuest);
    RunModal(popup);
}
