/*
 * Cancels a check-in: it reads the stored in-house stay, then runs a fixed chain of refusals.
 * Those are the group master record, a stay that is not found, a check-in on another date than the
 * business date, a running night audit, a balance other than zero and a net cash-receipt amount
 * other than zero. After that it warns of issued coupons, asks about a main room and asks for a
 * reason. Only then do both cancel procedures run inside one RunSave, behind the operator's
 * password. Each lookup helper reads a single value or row, and RunCheckInCancel turns an EAbort
 * into false.
 */
#include "DAI020Cancel.h"

#include "app/base/LookupQuery.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "common/DZP050.h"
#include "platform/Decimal.h"
#include "platform/Errors.h"

#include <QWidget>

namespace {

// The stay as stored: what the checks test and what the procedures get.
struct CancelStay
{
    // Filled in the order of the SELECT columns; email comes through a LEFT JOIN, so a stay
    // without that detail row still loads, with an empty email.
    QString roomNo, checkinDate, mainYn, areaCode, acceptMemberNo, email;
};

// False when no stay with OUT_YN 'N' matches the three keys; stay is then left untouched and the
// caller refuses with the not-in-house message.
bool readCancelStay(const QString &upjang, const QString &rsvNo, const QString &manageNo, CancelStay &stay)
{
    // MANAGE_NO is bound as text and cast in the statement, so the caller's string key is used as
    // it stands.
    LookupQuery q(QStringLiteral(
        "SELECT  A.ROOM_NO, A.CHECKIN_DATE, A.MAIN_YN, A.AREA_CODE, A.ACCEPT_MEMBER_NO, E.EMAIL"
        " FROM    DA010MS A"
        "         LEFT JOIN DA020DT E ON E.UPJANG_CODE = A.UPJANG_CODE AND E.RSV_NO = A.RSV_NO"
        "                            AND E.MANAGE_NO = A.MANAGE_NO"
        " WHERE   A.UPJANG_CODE = :AUPJANG_CODE"
        " AND     A.RSV_NO      = :ARSV_NO"
        " AND     A.MANAGE_NO   = CAST(:AMANAGE_NO AS NUMERIC)"
        " AND     A.OUT_YN      = 'N'"));
    q.bind(u"AUPJANG_CODE", upjang).bind(u"ARSV_NO", rsvNo).bind(u"AMANAGE_NO", manageNo).open();
    if (q.isEmpty())
        return false;
    // Brace assignment follows member order, so this list must stay in the same order as the
    // struct's fields.
    stay = {q.text(u"ROOM_NO"),   q.text(u"CHECKIN_DATE"),     q.text(u"MAIN_YN"),
            q.text(u"AREA_CODE"), q.text(u"ACCEPT_MEMBER_NO"), q.text(u"EMAIL")};
    return true;
}

// Returns the procedure's balance as a Decimal; the caller refuses on anything but zero, so a
// negative balance blocks the cancel too.
Decimal cancelBalance(const QString &upjang, const QString &rsvNo, const QString &manageNo)
{
    // the balance the check-out reads
    LookupQuery q(
        QStringLiteral("SELECT FN_DCI010_BALANCE(:AUPJANG_CODE, :ARSV_NO, CAST(:AMANAGE_NO AS NUMERIC))"
                       " AS BALANCE"));
    q.bind(u"AUPJANG_CODE", upjang).bind(u"ARSV_NO", rsvNo).bind(u"AMANAGE_NO", manageNo).open();
    return q.field(u"BALANCE").asDecimal();
}

// Nets the agreed amounts, counting rows with AGREE_YN 'N' as negative: a receipt of 10000 that
// was issued and then cancelled nets 10000 - 10000 = 0 and does not block. NVL gives 0 when no row
// matches.
Decimal cashReceiptSum(const CancelStay &stay, const QString &rsvNo)
{
    LookupQuery q(QStringLiteral(
        "SELECT  NVL(SUM(CASE AGREE_YN WHEN 'N' THEN -AGREE_AMT ELSE AGREE_AMT END), 0) AS AGREE_AMT"
        " FROM    IA035MS"
        " WHERE   SALE_DATE = :ATASK_DATE"
        " AND     BILL_NO   = :AROOM_NO"
        " AND     TRACK_TWO = :ARSV_NO"));
    // The check-in date is bound as the sale date; by the time this runs it has already been found
    // equal to the business date.
    q.bind(u"ATASK_DATE", stay.checkinDate).bind(u"AROOM_NO", stay.roomNo).bind(u"ARSV_NO", rsvNo).open();
    return q.field(u"AGREE_AMT").asDecimal();
}

// Mobile coupons are issued per reserved room of the reservation, not per stay: any of
// them can no longer be used once a room of it is cancelled.
bool hasIssuedCoupon(const QString &rsvNo)
{
    return !LookupText(
                QStringLiteral("SELECT COUPON_NO FROM DA091MS WHERE RSV_NO = :ARSV_NO ORDER BY SEQ_NO"),
                {{u"ARSV_NO", rsvNo}})
                .isEmpty();
}

// Uses the shared procedure object of frmZZD000; clearParams before binding keeps the second call
// from carrying the first call's parameters.
void runCancelProc(const QString &name, const QList<std::pair<QString, QString>> &values,
                   const WriteAuthor &author)
{
    StoredProc &proc = frmZZD000->prcProc;
    proc.setProcName(name);
    proc.clearParams();
    for (const auto &[param, value] : values)
        proc.bind(param, value);
    proc.execChecked(author);
}

bool cancelCheckIn(QWidget *owner, const QString &upjang, const QString &rsvNo, const QString &manageNo)
{
    // The manage number is compared as text; the record with "0" is refused before any read.
    if (manageNo == u"0") {
        ShowErrorDialog(QStringLiteral("Group Master는 등록취소를 할 수 없습니다."));
        return false;
    }
    CancelStay stay;
    if (!readCancelStay(upjang, rsvNo, manageNo, stay)) {
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다."));
        return false;
    }
    // The business date is read fresh for the site rather than taken from the caller's screen.
    const QString taskDate =
        LookupText(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = :AUPJANG_CODE"),
                   {{u"AUPJANG_CODE", upjang}});
    if (stay.checkinDate != taskDate) {
        ShowErrorDialog(
            QStringLiteral("등록취소를 할 수 없는 객실입니다.\r\r금일 이전에 입실한 객실입니다."));
        return false;
    }
    // Checked after the date test, so a night audit is only reported for a stay that could
    // otherwise be cancelled.
    if (IsNightAuditRunning(upjang, taskDate)) {
        ShowErrorDialog(NightAuditLockText);
        return false;
    }
    if (!cancelBalance(upjang, rsvNo, manageNo).isZero()) {
        ShowErrorDialog(stay.roomNo + QStringLiteral("(호)의 밸런스가 0이 아닙니다.") +
                        QStringLiteral("\r\r") + QStringLiteral("등록취소를 할 수 없습니다."));
        return false;
    }
    if (!cashReceiptSum(stay, rsvNo).isZero()) {
        ShowErrorDialog(stay.roomNo + QStringLiteral("(호)의 현금영수증 발행 내역있습니다.") +
                        QStringLiteral("현금영수증 발행 취소후 등록취소 바랍니다."));
        return false;
    }
    // A warning only; the cancel goes on after it.
    if (hasIssuedCoupon(rsvNo))
        ShowError(
            QStringLiteral("쿠폰발생 내역이 있습니다. 등록취소가 되는 경우 기존 쿠폰은 사용이 불가합니다."));
    if (stay.mainYn == u"Y" &&
        !AskDialog(
            QStringLiteral("메인객실입니다.\r\r메인객실의 등록취소 시 관련객실들과의 연결이 해제됩니다.\r\r"
                           "계속하시겠습니까?")))
        return false;
    QString reason;
    // Leaving the reason dialog returns false before anything is written.
    if (!InputWorkReason(QStringLiteral("등록취소 사유"), reason))
        return false;

    SaveOptions steps;
    steps.owner = owner;
    steps.confirm = SaveOptions::Confirm::OperatorPassword;
    steps.passwordProgram = QStringLiteral("DAI020");
    steps.checkRights = true;
    // Both procedures run in the same RunSave callback, so they commit or fail together; a throw
    // from execChecked in the first keeps the second from running.
    const bool committed = RunSave(steps, [&](const WriteAuthor &author) {
        runCancelProc(QStringLiteral("PR_DAI020_11"),
                      {{QStringLiteral("ATASK_DATE"), taskDate},
                       {QStringLiteral("AUPJANG_CODE"), upjang},
                       {QStringLiteral("ARSV_NO"), rsvNo},
                       {QStringLiteral("AMANAGE_NO"), manageNo},
                       {QStringLiteral("ATASK_REASON"), reason},
                       {QStringLiteral("AAREA_CODE"), stay.areaCode},
                       {QStringLiteral("AACCEPT_MEMBER_NO"), stay.acceptMemberNo}},
                      author);
        // Room type, guest name and dates go blank; only the room number and the stored e-mail
        // address describe the stay to this procedure.
        runCancelProc(QStringLiteral("PR_DAI020_35"),
                      {{QStringLiteral("ATASK_DATE"), taskDate},
                       {QStringLiteral("AUPJANG_CODE"), upjang},
                       {QStringLiteral("ARSV_NO"), rsvNo},
                       {QStringLiteral("AMANAGE_NO"), manageNo},
                       {QStringLiteral("AROOM_NO"), stay.roomNo},
                       {QStringLiteral("AROOM_TYPE"), QString()},
                       {QStringLiteral("AGUEST_NAME"), QString()},
                       {QStringLiteral("ACHECKIN_DATE"), QString()},
                       {QStringLiteral("ACHECKOUT_DATE"), QString()},
                       {QStringLiteral("AEMAIL"), stay.email}},
                      author);
    });
    // A refused password ends in EAbort, which RunCheckInCancel catches; this branch covers a save
    // that ran but did not commit.
    if (!committed)
        return false;
    ShowInfoDialog(stay.roomNo + QStringLiteral("호는 등록취소되었습니다."));
    return true;
}

} // namespace

bool RunCheckInCancel(QWidget *owner, const QString &upjang, const QString &rsvNo, const QString &manageNo)
{
    // EAbort is the only exception caught here; any other exception passes on to the caller.
    try {
        return cancelCheckIn(owner, upjang, rsvNo, manageNo);
    } catch (const EAbort &) {
        return false; // a refused password or a silent end: shown already
    }
}
