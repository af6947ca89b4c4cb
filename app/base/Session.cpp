/*
 * Defines the session globals, the owner token of the registration lists and the operator binding.
 * ResetRegistrationLists clears the lists and records an owner pointer, which
 * CheckRegistrationListsOwner compares before a save. ProveOperator stores the employee together
 * with the database session number he was bound on. OperatorProven compares that number with the
 * open session, so a reconnect voids the binding without any call.
 */
#include "Session.h"

#include "ZZD000.h"
#include "platform/Errors.h"
#include "platform/Query.h"

#include <QScopeGuard>

QString AppDir;
QString ClientIP;
QString LoginEmpNo;
QString LoginUserName;
QString SiteName;
QString RoleBizCode, RoleBizName;
QString RoleTeamCode, RoleTeamName;
QString RoleOutletCode, RoleOutletName;
QString SmsText, SmsHotelName;
TCashReceiptOverride CashReceiptOverride;

QString CurUpjangCode;
QString CurUpjangName;
QString CurDongCode;
QString CurDongName;
QString RfEncoderNo;
bool ChangeDongAllowed = false;
QString ReceiptPrinterName;
QString LaserPrinterName;
int SignPadPort = 0;
QString CardTid;
bool DepositWindowSw = false;
bool RviewForecastingUse = false;
bool MembershipHotel = false;
QString OperatorEmpNo;
QString BoundOperatorEmpNo;
QString OperatorName;
bool OperatorIsAdmin = false;
int PasswordErrorCount = 0;
QString JumpDAI010Param, JumpDAI020Param, JumpDCI010Param;
QString JumpDCI050Param1, JumpDCI050Param2;
QString RegCardRsvNo;
QString HistoryGuestName;
QString PanelManageNo;
QString StayEmail;
TKeyCardState KeyCardState;

QList<TCIRoomInfo> CIRoomList;
QList<TRoomRate> RoomRateList;
QList<TCarInfo> CarInfoList;
TMorningCall MorningCall;

namespace {
// Compared by address only and never dereferenced.
const void *g_registrationOwner = nullptr;
}

void ResetRegistrationLists(const void *owner)
{
    CIRoomList.clear();
    RoomRateList.clear();
    CarInfoList.clear();
    MorningCall.clear();
    // Set after clearing: ResetSession passes nullptr, which leaves the lists empty and unowned.
    g_registrationOwner = owner;
}

const void *RegistrationListsOwner()
{
    return g_registrationOwner;
}

void CheckRegistrationListsOwner(const void *owner)
{
    if (g_registrationOwner != owner)
        throw EAppError(
            QStringLiteral("다른 화면에서 새 등록을 시작하여 요금, 차량, 모닝콜 정보가 초기화되었습니다.\r"
                           "화면을 다시 조회한 후 저장하십시오."));
}

void ReleaseRegistrationLists(const void *owner)
{
    // A screen that has already lost the lists to another cannot release the new owner's claim.
    if (g_registrationOwner == owner)
        g_registrationOwner = nullptr;
}

void ResetSession()
{
    // Pointers let one loop clear every text; the two structs are reset by value below.
    for (QString *v :
         {&AppDir,           &ClientIP,        &LoginEmpNo,         &LoginUserName,      &SiteName,
          &RoleBizCode,      &RoleBizName,     &RoleTeamCode,       &RoleTeamName,       &RoleOutletCode,
          &RoleOutletName,   &SmsText,         &SmsHotelName,       &CurUpjangCode,      &CurUpjangName,
          &CurDongCode,      &CurDongName,     &RfEncoderNo,        &ReceiptPrinterName, &LaserPrinterName,
          &CardTid,          &OperatorEmpNo,   &BoundOperatorEmpNo, &OperatorName,       &JumpDAI010Param,
          &JumpDAI020Param,  &JumpDCI010Param, &JumpDCI050Param1,   &JumpDCI050Param2,   &RegCardRsvNo,
          &HistoryGuestName, &PanelManageNo,   &StayEmail})
        v->clear();
    for (bool *v :
         {&ChangeDongAllowed, &DepositWindowSw, &RviewForecastingUse, &MembershipHotel, &OperatorIsAdmin})
        *v = false;
    SignPadPort = 0;
    PasswordErrorCount = 0;
    CashReceiptOverride = {};
    KeyCardState = {};
    ResetRegistrationLists(nullptr);
}

namespace {

// The user is found by the keyed hash of the typed password on the server; the
// password never comes back. The check counts wrong passwords, so it runs once (the
// sub-select), not once per row.
const char16_t *const kProveOperatorSql = u"SELECT A.EMP_NO, B.EMP_NAME, A.ADMIN_YN, A.USE_YN AS ROOM_USE_YN,"
                                          u" B.USE_YN AS SYSTEM_USE_YN"
                                          u" FROM DZ030MS A, ZA010MS B"
                                          u" WHERE A.EMP_NO = (SELECT FN_DZ030MS_CHECK(:APASSWORD))"
                                          u" AND A.EMP_NO = B.EMP_NO";

// Zero until the first proof; OperatorProven compares it with the connection's session number.
quint64 g_boundSession = 0; // the session the server bound the operator on

void clearOperator()
{
    BoundOperatorEmpNo.clear();
    OperatorEmpNo.clear();
    OperatorName.clear();
    OperatorIsAdmin = false;
}

} // namespace

OperatorProof ProveOperator(const QString &password)
{
    // Cleared first, so every answer but Proven, or an exception from open, leaves no operator.
    clearOperator();
    Query check(&frmZZD000->dbsDB);
    check.setSql(QString::fromUtf16(kProveOperatorSql));
    check.bind(u"APASSWORD", password);
    check.open();
    auto close = qScopeGuard([&check] { check.close(); });
    // The use flags are tested before the employee number, so a stopped user reports the stop
    // rather than NotFound.
    if (check.fieldByName(u"ROOM_USE_YN").asString().trimmed() == QLatin1String("N"))
        return OperatorProof::RoomUseStopped;
    if (check.fieldByName(u"SYSTEM_USE_YN").asString().trimmed() == QLatin1String("N"))
        return OperatorProof::SystemUseStopped;
    const QString empNo = check.fieldByName(u"EMP_NO").asString().trimmed();
    if (empNo.isEmpty())
        return OperatorProof::NotFound;
    // Returns before anything is stored, so an initial password never yields an acting operator.
    if (empNo == password)
        return OperatorProof::InitialPassword;
    // the server bound him to the session: a user found, in use in both systems, his
    // password not the initial one
    OperatorEmpNo = BoundOperatorEmpNo = empNo;
    g_boundSession = frmZZD000->dbsDB.sessionNo();
    OperatorName = check.fieldByName(u"EMP_NAME").asString().trimmed();
    // Unlike the other fields, ADMIN_YN is compared untrimmed and must be exactly Y.
    OperatorIsAdmin = check.fieldByName(u"ADMIN_YN").asString() == QLatin1String("Y");
    return OperatorProof::Proven;
}

void ReleaseOperator()
{
    clearOperator();
    // Local state is cleared first, so even a failing server call leaves the program without an
    // operator.
    frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_ZZ_OPERATOR_RELEASE()"));
}

void ForgetOperatorOfEndedSession()
{
    // Keeps a binding that is still valid for the open session.
    if (!BoundOperatorEmpNo.isEmpty() && !OperatorProven())
        clearOperator();
}

bool OperatorProven()
{
    // Without frmZZD000 there is no connection to compare, so nothing counts as proven.
    if (!frmZZD000)
        return false;
    const Connection &db = frmZZD000->dbsDB;
    // All three must hold: a bound employee, a live connection, and the session number recorded at
    // proof.
    return !BoundOperatorEmpNo.isEmpty() && db.connected() && db.sessionNo() == g_boundSession;
}
