#include "Session.h"

#include "platform/Errors.h"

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
// The operator the server holds bound to this session: set by the password popup when the
// server's check found him, cleared when it did not or the popup refused him (declared
// where it is used: app/forms/DZP040.cpp and SaveRunner.cpp).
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
const void *g_registrationOwner = nullptr;
}

void ResetRegistrationLists(const void *owner)
{
    CIRoomList.clear();
    RoomRateList.clear();
    CarInfoList.clear();
    MorningCall.clear();
    g_registrationOwner = owner;
}

const void *RegistrationListsOwner()
{
    return g_registrationOwner;
}

void CheckRegistrationListsOwner(const void *owner)
{
    if (g_registrationOwner != owner)
        throw EAppError(QStringLiteral(
            "다른 화면에서 새 등록을 시작하여 요금, 차량, 모닝콜 정보가 초기화되었습니다.\r"
            "화면을 다시 조회한 후 저장하십시오."));
}

void ReleaseRegistrationLists(const void *owner)
{
    if (g_registrationOwner == owner)
        g_registrationOwner = nullptr;
}

void ResetSession()
{
    for (QString *v : {&AppDir, &ClientIP, &LoginEmpNo, &LoginUserName, &SiteName, &RoleBizCode, &RoleBizName,
                       &RoleTeamCode, &RoleTeamName, &RoleOutletCode, &RoleOutletName, &SmsText, &SmsHotelName,
                       &CurUpjangCode, &CurUpjangName, &CurDongCode, &CurDongName, &RfEncoderNo,
                       &ReceiptPrinterName, &LaserPrinterName, &CardTid, &OperatorEmpNo, &BoundOperatorEmpNo, &OperatorName,
                       &JumpDAI010Param, &JumpDAI020Param, &JumpDCI010Param, &JumpDCI050Param1,
                       &JumpDCI050Param2, &RegCardRsvNo, &HistoryGuestName, &PanelManageNo, &StayEmail})
        v->clear();
    for (bool *v : {&ChangeDongAllowed, &DepositWindowSw, &RviewForecastingUse, &MembershipHotel, &OperatorIsAdmin})
        *v = false;
    SignPadPort = 0;
    PasswordErrorCount = 0;
    CashReceiptOverride = {};
    KeyCardState = {};
    ResetRegistrationLists(nullptr);
}
