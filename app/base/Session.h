#pragma once

#include <QList>
#include <QString>

// Process-wide values of the logged-in user, the workstation and the current business
// place, and the records that a screen hands to its popups. Only the user-interface
// thread touches them.

// ---- Suite-wide login values ----
extern QString AppDir;        // program folder, ending with a separator
extern QString ClientIP;      // sent as AU_IP with every write; the server records the address it sees
extern QString LoginEmpNo;    // command-line parameter 3
extern QString LoginUserName; // command-line parameter 4
extern QString SiteName;
extern QString RoleBizCode, RoleBizName;
extern QString RoleTeamCode, RoleTeamName;
extern QString RoleOutletCode, RoleOutletName;
extern QString SmsText, SmsHotelName;

struct TCashReceiptOverride
{
    QString Flag; // "Y" / "N"
    QString Amount;
};
extern TCashReceiptOverride CashReceiptOverride;

// ---- Room-management values ----
extern QString CurUpjangCode;
extern QString CurUpjangName;
extern QString CurDongCode;
extern QString CurDongName;
extern QString RfEncoderNo;
extern bool ChangeDongAllowed;
extern QString ReceiptPrinterName;
extern QString LaserPrinterName;
extern int SignPadPort;
extern QString CardTid;
extern bool DepositWindowSw;
extern bool RviewForecastingUse;
extern bool MembershipHotel;
extern QString OperatorEmpNo;
extern QString OperatorName;
extern bool OperatorIsAdmin;
// The operator the server holds bound to this database session: the employee whose
// password its check found last (FN_DZ030MS_CHECK). Writes after a password are his;
// only ProveOperator and ReleaseOperator set it.
extern QString BoundOperatorEmpNo;

// How the server answered a typed operator password.
enum class OperatorProof {
    Proven,           // bound to the session; the acting operator from now on
    NotFound,         // no user has it
    RoomUseStopped,   // the user is out of use in the room system
    SystemUseStopped, // ... or in the system administration
    InitialPassword   // the password is still the employee number
};
// The one way the program binds an operator: the server checks the password, binds the
// user it found to the session and, when Proven, he becomes the acting operator
// (OperatorEmpNo, OperatorName, OperatorIsAdmin, BoundOperatorEmpNo). Every other answer
// leaves no operator.
OperatorProof ProveOperator(const QString &password);
// Ends the binding, on the server too (a user refused for a program's right).
void ReleaseOperator();
// Whether the server still holds BoundOperatorEmpNo for the open session: a reconnected
// session has no operator until the next confirmation.
bool OperatorProven();
// After the workstation's session was opened anew: an operator proven on an earlier
// session is forgotten, since the server holds no binding on the new one; the next
// guarded step asks a password again.
void ForgetOperatorOfEndedSession();
extern int PasswordErrorCount;
extern QString JumpDAI010Param, JumpDAI020Param, JumpDCI010Param;
extern QString JumpDCI050Param1, JumpDCI050Param2;
extern QString RegCardRsvNo;
extern QString HistoryGuestName;
extern QString PanelManageNo;
extern QString StayEmail;

// Key-card state of the last key-card request.
struct TKeyCardState
{
    QString RoomNo;
    QString CheckinDate;
    QString CheckoutDate;
    QString CardKind;
    QString Result;
};
extern TKeyCardState KeyCardState;

// ---- Shared records ----
struct TRsvInfo
{
    QString RSV_NO, MEMBER_NO, CHECKIN_DATE, CHECKOUT_DATE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, GUEST_TYPE;
    void clear() { *this = TRsvInfo(); }
};

struct TMemberInfo
{
    QString MEMBER_NO, MEMBER_NAME, ID_NO;
    QString Reserved1, Reserved2; // nothing fills these
    QString MEMBER_INFO, GUEST_TYPE, GUEST_TYPE_NAME, HOME_TEL, MOBILE_TEL, HOME_POST, HOME_ADDRESS1,
        HOME_ADDRESS2, ROOM_NO;
    QString Reserved3;
    void clear() { *this = TMemberInfo(); }
};

struct TCIRoomInfo
{
    QString ROOM_NO, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CLEAN_STAT, ROOM_STAT, GUEST_NAME, MAIN_YN, POS,
        CALL_TIME;
};

// The columns of the nightly-rate query, in order; amounts and rates as decimal texts.
struct TRoomRate
{
    QString USE_DATE, YOIL, SEASON_CODE, HOTEL_SEASON_NAME, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,
        MENU_ITEM4, MENU_ITEM5, MOM_OVER, STANDARD_AMT, HALIN_RATE, UNIT_AMT, FNB_AMT, CONFIRM, MOM_OVER_YN,
        MOM_HALIN_RATE;
};

struct TCarInfo
{
    QString SEQ_NO, CAR_NO, TEL_NO, PRINT_CNT, PRINT_YN, EDITSTATUS;
};

struct TMorningCall
{
    QString ROOM_NO, GUEST_NAME, CALL_TIME;
    void clear() { *this = TMorningCall(); }
};

// One card payment: the payment screen fills the input fields, the approval the
// results. Field names are the procedure parameters they feed.
struct TCard
{
    QString DONG, BILL_NO, CARD_NO, VALID_THRU, HALBU_MONTH;
    bool KEY_IN = false; // keyed in rather than read as a full track
    QString AGREE_NO, ORG_AGREE_NO, CARD_COMPANY_CODE, CARD_COMPANY_NAME, ISSUE_COMPANY_CODE,
        ISSUE_COMPANY_NAME, CARD_JOIN_NO, AGREE_DATE, TRACK_TWO, RESP_CODE, RESP_MSG, SIGN_IMAGE;
    QString VAN_CARD_NO; // card number as the approval returned it
};

// One cash receipt.
struct TCash
{
    bool AGREE_YN = true; // approval; false: cancellation
    QString SALE_DATE, BILL_NO, PAY_SEQ;
    bool INDIVIDUAL_YN = true; // income deduction; false: expense proof
    QString CARD_NO, AGREE_AMT, VAT_AMT, AGREE_DATE, AGREE_NO, RESP_CODE, RESP_MSG, VAN_CARD_NO;
};

// Detail lines behind one itemised charge; numbers as plain decimal texts.
struct TMiniBar
{
    QString FIXTURE_CODE, UNIT_AMT, MENU_CNT, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT;
};
struct TBroken : TMiniBar
{
};

struct TLaundry
{
    QString LAUN_SVC_GUBUN, CUSTOMER_GUBUN, LAUN_SVC_MENU, UNIT_AMT, MENU_CNT, SALE_AMT, NET_AMT, VAT_AMT,
        SVC_AMT;
};

// A voucher kind of the payment form.
struct TTicket
{
    QString DETAIL, DETAIL_NAME, SELF_YN, MAIN_NO, PUB_AMT;
};

extern QList<TCIRoomInfo> CIRoomList;
extern QList<TRoomRate> RoomRateList;
extern QList<TCarInfo> CarInfoList;
extern TMorningCall MorningCall;

// Every session value above back to its value before the hand-off: empty texts and
// lists, false, 0. For a workstation that starts a new session in the same process.
void ResetSession();

// The registration lists (rates, cars, wake-up call, related rooms) serve one
// registration at a time. The screen that resets them owns them until the next
// reset; a screen whose registration was reset by another must not save it.
void ResetRegistrationLists(const void *owner);
const void *RegistrationListsOwner();
// Throws EAppError when `owner` no longer holds the lists.
void CheckRegistrationListsOwner(const void *owner);
// Drops ownership without clearing (the owner closed or saved).
void ReleaseRegistrationLists(const void *owner);
