/*
 * Three inquiry pages described as InquiryPage data and handed to TInquiryPage. The call list is
 * built by a function because its criteria write their widgets into the form's members through
 * Into. The summary and the raw-line pages need no form members, so they are constants.
 */
#include "DFS020.h"

#include "app/base/LookupQuery.h"
#include "common/CodeLookup.h"
#include "platform/WControls.h"

using namespace col;

namespace {

// The rated calls of the workstation's business place's rooms, joined on place and room.
InquiryPage callsPage(TfrmDFS020 &f)
{
    // Calls are taken from site '01' within the period :ADATE_FROM to :ADATE_TO. Each call is
    // matched to a room of the chosen business place by characters 2 to 6 of CALLER. ZX010MS
    // supplies the call-type name under the fixed head bound as ACALL_TYPE.
    return {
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
        // clang-format off
            .criteria = {Combo(QStringLiteral("Call Type"), QStringLiteral("cboCallType"),
                               [](TwCombo &c) { FillCodeCombo(QStringLiteral("DF001"), c, true, false); })
                             .Bound(QStringLiteral("ACALL_TYPE_CODE")).BindAs(BindPrefix).Width(100)
                             .Into(f.cboCallType),
                         Combo(QStringLiteral("지 역"), QStringLiteral("cboAreaNo"),
                               [](TwCombo &c) {
                                   // The area combo lists each distinct code and name of the
                                   // site's areas, sorted by name.
                                   FillComboFromSql(
                                       c, true,
                                       QStringLiteral(
                                           "SELECT DISTINCT CODE, NAME FROM SMDRJIYUK WHERE SAUPJANGCD = '01'"
                                           " ORDER BY NAME, CODE"),
                                       {}, QStringLiteral("CODE"), QStringLiteral("NAME"));
                               })
                             .StartsWith(QStringLiteral("A.AREANO")).Into(f.cboAreaNo),
                         TextCriterion(QStringLiteral("객실번호"), QStringLiteral("edtRoomNo"))
                             .Equals(QStringLiteral("A.CALLER"))
                             .BindAs([](const QString &room) { return u'4' + room; }).Width(60).MaxLength(5)
                             .NotPrinted().Into(f.edtRoomNo)},
        // clang-format on
        // clang-format off
            .columns =
                {DateCol(QStringLiteral("발생일자"), QStringLiteral("STARTDATE")).Sorted(),
                 KeyCol(QStringLiteral("객실번호"), QStringLiteral("CALLER"), 65)
                     .PrintedAs(QStringLiteral("송신번호")).PaperWidth(60),
                 CenterCol(QStringLiteral("Call Type"), QStringLiteral("CALLTYPE")).Hidden().PaperWidth(55),
                 CenterCol(QStringLiteral("Call Type"), QStringLiteral("DETAIL_NAME"), 70)
                     .PrintedAs(QStringLiteral("Call Type 명")).PaperWidth(85),
                 KeyCol(QStringLiteral("지역"), QStringLiteral("AREANO"), 55),
                 TextCol(QStringLiteral("지역명"), QStringLiteral("AREANAME"), 90).PaperWidth(100),
                 TextCol(QStringLiteral("수신번호"), QStringLiteral("CALLNO"), 120).PaperWidth(130),
                 ClockCol(QStringLiteral("시작시간"), QStringLiteral("STARTTIME")).Sorted(),
                 CenterCol(QStringLiteral("통화시간"), QStringLiteral("DURTIME"), 70).PaperWidth(65),
                 NumberCol(QStringLiteral("도수(초)"), QStringLiteral("DOSU"), 60)
                     .PrintedAs(QStringLiteral("도수")).PaperWidth(50),
                 CenterCol(QStringLiteral("TRUNK"), QStringLiteral("TRUNK"))
                     .Hidden().PrintedAs(QStringLiteral("Trunk")).PaperWidth(50),
                 AmountCol(QStringLiteral("발생금액"), QStringLiteral("AMOUNT"), 90)
                     .PrintedAs(QStringLiteral("금액")),
                 HiddenCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO"))},
        // clang-format on
        .sorts = {QStringLiteral("STARTDATE"), QStringLiteral("STARTTIME")},
        .report = {QStringLiteral("DFP020"), QStringLiteral("전화료 부과내역")}};
}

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
    .columns = {CenterCol(QStringLiteral("영업장"), QStringLiteral("UPJANG_CODE"), 60),
                TextCol(QStringLiteral("영업장명"), QStringLiteral("UPJANG_NAME"), 140),
                CenterCol(QStringLiteral("Call Type"), QStringLiteral("CALLTYPE"), 70),
                TextCol(QStringLiteral("Call Type명"), QStringLiteral("DETAIL_NAME"), 100),
                AmountCol(QStringLiteral("발생건수"), QStringLiteral("CNT")).Summed(false),
                AmountCol(QStringLiteral("발생금액"), QStringLiteral("AMOUNT"), 110).Summed(false)},
    .level = [](const InquiryRow &r) {
        // Level 2 marks the grand-total row, where ROLLUP leaves UPJANG_CODE null. Level 1 marks a
        // place's subtotal, where CALLTYPE is null. Level 0 marks a detail row. Because of NULLS
        // LAST, each subtotal follows its place's rows and the total comes last.
        return r[u"UPJANG_CODE"].isEmpty() ? 2 : r[u"CALLTYPE"].isEmpty() ? 1 : 0;
    }};

// The lines of DF910MS with TASK_GUBUN '4' in the period, in insertion order, then by SEQ. I_DATE
// is split into date and time strings for the two columns.
const InquiryPage kDFS040{
    .name = QStringLiteral("frmDFS040"),
    .sql = QStringLiteral(
        "SELECT  TO_CHAR(I_DATE, 'YYYYMMDD') AS I_DATE, TO_CHAR(I_DATE, 'HH24MISS') AS I_TIME, DATA\n"
        "FROM    DF910MS\n"
        "WHERE   TASK_GUBUN = '4'\n"
        "AND     TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "ORDER BY I_DATE, SEQ"),
    .columns = {DateCol(QStringLiteral("입력일자"), QStringLiteral("I_DATE"), 90),
                ClockCol(QStringLiteral("입력시간"), QStringLiteral("I_TIME"), 80),
                TextCol(QStringLiteral("내역"), QStringLiteral("DATA"), 600)}};

} // namespace

// Declare runs in the body because callsPage captures this form, and its criteria store their
// widgets in cboCallType, cboAreaNo and edtRoomNo.
TfrmDFS020::TfrmDFS020(QWidget *parent) : TInquiryPage(parent)
{
    Declare(callsPage(*this));
}

TfrmDFS030::TfrmDFS030(QWidget *parent) : TInquiryPage(kDFS030, parent) {}

TfrmDFS040::TfrmDFS040(QWidget *parent) : TInquiryPage(kDFS040, parent) {}
