#include "DFS020.h"

#include "app/base/LookupQuery.h"
#include "common/CodeLookup.h"
#include "platform/WControls.h"

using namespace col;

namespace {

// The rated calls of the workstation's business place's rooms, joined on place and room.
const InquiryPage kDFS020{
    .name = QStringLiteral("frmDFS020"),
    .caption = QStringLiteral("전화료 부과내역"),
    .period = Period::MonthStart,
    .periodTitle = QStringLiteral("영업일자"),
    .sql = QStringLiteral(
        "SELECT  A.STARTDATE, SUBSTR(A.CALLER, 2, 5) AS CALLER, A.CALLTYPE, C.DETAIL_NAME, A.AREANO, A.AREANAME,"
        "        A.CALLNO, A.STARTTIME, A.DURTIME, A.DOSU, A.TRUNK, A.AMOUNT, SUBSTR(A.CALLER, 2, 5) AS ROOM_NO\n"
        "FROM    DF020MS A, DZ020MS B, ZX010MS C\n"
        "WHERE   A.UPJANG_CODE = '01'\n"
        "AND     A.STARTDATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "AND     B.UPJANG_CODE = :AUPJANG_CODE\n"
        "AND     B.ROOM_NO = SUBSTR(A.CALLER, 2, 5)\n"
        "AND     C.HEAD = :ACALL_TYPE\n"
        "AND     A.CALLTYPE = C.DETAIL\n"
        "AND     A.CALLTYPE LIKE :ACALL_TYPE_CODE\n"
        "ORDER BY STARTDATE, STARTTIME"),
    .params = {{QStringLiteral("ACALL_TYPE"), QStringLiteral("DF001")}},
    .criteria = {{.caption = QStringLiteral("Call Type"), .name = QStringLiteral("cboCallType"),
                  .param = QStringLiteral("ACALL_TYPE_CODE"), .bind = BindPrefix,
                  .fill = [](TwCombo &c) { FillCodeCombo(QStringLiteral("DF001"), c, true, false); }, .width = 100},
                 {.caption = QStringLiteral("지 역"), .name = QStringLiteral("cboAreaNo"),
                  .sql = QStringLiteral("AND     A.AREANO   LIKE :AAREANO"), .param = QStringLiteral("AAREANO"),
                  .bind = BindPrefix,
                  .fill = [](TwCombo &c) {
                      FillComboFromSql(c, true,
                                       QStringLiteral("SELECT DISTINCT CODE, NAME FROM SMDRJIYUK WHERE SAUPJANGCD = '01'"
                                                      " ORDER BY NAME, CODE"),
                                       {}, QStringLiteral("CODE"), QStringLiteral("NAME"));
                  }},
                 {.kind = InquiryCriterion::Kind::Edit, .caption = QStringLiteral("객실번호"),
                  .name = QStringLiteral("edtRoomNo"), .sql = QStringLiteral("AND     A.CALLER   = :ACALLER"),
                  .param = QStringLiteral("ACALLER"), .bind = [](const QString &room) { return u'4' + room; },
                  .width = 60, .maxLength = 5, .printed = false}},
    .columns = {{QStringLiteral("발생일자"), QStringLiteral("STARTDATE"), 80, Center, QStringLiteral("9999-99-99"), Print | Sort},
                {.title = QStringLiteral("객실번호"), .field = QStringLiteral("CALLER"), .width = 65, .align = Center,
                 .flags = Print | Sort, .printTitle = QStringLiteral("송신번호"), .printWidth = 60},
                {.title = QStringLiteral("Call Type"), .field = QStringLiteral("CALLTYPE"), .align = Center,
                 .flags = Print | Hidden, .printWidth = 55},
                {.title = QStringLiteral("Call Type"), .field = QStringLiteral("DETAIL_NAME"), .width = 70, .align = Center,
                 .printTitle = QStringLiteral("Call Type 명"), .printWidth = 85},
                {QStringLiteral("지역"), QStringLiteral("AREANO"), 55, Center, {}, Print | Sort},
                {.title = QStringLiteral("지역명"), .field = QStringLiteral("AREANAME"), .width = 90, .printWidth = 100},
                {.title = QStringLiteral("수신번호"), .field = QStringLiteral("CALLNO"), .width = 120, .printWidth = 130},
                {QStringLiteral("시작시간"), QStringLiteral("STARTTIME"), 70, Center, QStringLiteral("99:99:99"), Print | Sort},
                {.title = QStringLiteral("통화시간"), .field = QStringLiteral("DURTIME"), .width = 70, .align = Center,
                 .printWidth = 65},
                {.title = QStringLiteral("도수(초)"), .field = QStringLiteral("DOSU"), .width = 60, .align = Right,
                 .printTitle = QStringLiteral("도수"), .printWidth = 50},
                {.title = QStringLiteral("TRUNK"), .field = QStringLiteral("TRUNK"), .align = Center,
                 .flags = Print | Hidden, .printTitle = QStringLiteral("Trunk"), .printWidth = 50},
                {.title = QStringLiteral("발생금액"), .field = QStringLiteral("AMOUNT"), .width = 90, .align = Right,
                 .format = QStringLiteral(",0"), .flags = Print | Sum, .printTitle = QStringLiteral("금액")},
                {QStringLiteral("객실"), QStringLiteral("ROOM_NO"), 0, Left, {}, Hidden}},
    .sorts = {QStringLiteral("STARTDATE"), QStringLiteral("STARTTIME")},
    .report = {QStringLiteral("DFP020"), QStringLiteral("전화료 부과내역")}};

// Every business place, each call under the place its room belongs to; the subtotal
// and total rows have no call type.
const InquiryPage kDFS030{
    .name = QStringLiteral("frmDFS030"),
    .caption = QStringLiteral("전화료 부과내역집계"),
    .sql = QStringLiteral(
        "SELECT  B.UPJANG_CODE,\n"
        "        CASE WHEN B.UPJANG_CODE IS NULL THEN '합계'\n"
        "             ELSE (SELECT UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_CODE = B.UPJANG_CODE) END AS UPJANG_NAME,\n"
        "        A.CALLTYPE,\n"
        "        CASE WHEN B.UPJANG_CODE IS NULL THEN NULL WHEN A.CALLTYPE IS NULL THEN '소계'\n"
        "             ELSE FN_GET_CODE_NAME('DF001', A.CALLTYPE) END AS DETAIL_NAME,\n"
        "        COUNT(*) AS CNT, SUM(A.AMOUNT) AS AMOUNT\n"
        "FROM    DF020MS A, DZ020MS B\n"
        "WHERE   A.UPJANG_CODE = '01'\n"
        "AND     A.STARTDATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "AND     B.ROOM_NO = SUBSTR(A.CALLER, 2, 5)\n"
        "GROUP BY ROLLUP (B.UPJANG_CODE, A.CALLTYPE)\n"
        "ORDER BY B.UPJANG_CODE NULLS LAST, A.CALLTYPE NULLS LAST"),
    .columns = {{QStringLiteral("영업장"), QStringLiteral("UPJANG_CODE"), 60, Center},
                {QStringLiteral("영업장명"), QStringLiteral("UPJANG_NAME"), 140},
                {QStringLiteral("Call Type"), QStringLiteral("CALLTYPE"), 70, Center},
                {QStringLiteral("Call Type명"), QStringLiteral("DETAIL_NAME"), 100},
                {QStringLiteral("발생건수"), QStringLiteral("CNT"), 80, Right, QStringLiteral(",0")},
                {QStringLiteral("발생금액"), QStringLiteral("AMOUNT"), 110, Right, QStringLiteral(",0")}},
    .level = [](const InquiryRow &r) { return r[u"UPJANG_CODE"].isEmpty() ? 2 : r[u"CALLTYPE"].isEmpty() ? 1 : 0; }};

const InquiryPage kDFS040{
    .name = QStringLiteral("frmDFS040"),
    .sql = QStringLiteral("SELECT  TO_CHAR(I_DATE, 'YYYYMMDD') AS I_DATE, TO_CHAR(I_DATE, 'HH24MISS') AS I_TIME, DATA\n"
                          "FROM    DF910MS\n"
                          "WHERE   TASK_GUBUN = '4'\n"
                          "AND     TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                          "ORDER BY I_DATE, SEQ"),
    .columns = {{QStringLiteral("입력일자"), QStringLiteral("I_DATE"), 90, Center, QStringLiteral("9999-99-99")},
                {QStringLiteral("입력시간"), QStringLiteral("I_TIME"), 80, Center, QStringLiteral("99:99:99")},
                {QStringLiteral("내역"), QStringLiteral("DATA"), 600}}};

} // namespace

TfrmDFS020::TfrmDFS020(QWidget *parent) : TInquiryPage(kDFS020, parent)
{
    cboCallType = Control<TwCombo>(QStringLiteral("cboCallType"));
    cboAreaNo = Control<TwCombo>(QStringLiteral("cboAreaNo"));
    edtRoomNo = Control<TwEdit>(QStringLiteral("edtRoomNo"));
}

TfrmDFS030::TfrmDFS030(QWidget *parent) : TInquiryPage(kDFS030, parent) {}

TfrmDFS040::TfrmDFS040(QWidget *parent) : TInquiryPage(kDFS040, parent) {}
