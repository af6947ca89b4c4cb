/*
 * Defines three inquiry pages on TInquiryPage: a corporate representative's members' stays, one
 * membership's stays with its particulars, usage grid and holders' cards, and a reservation and
 * stay history with its remarks. Each page class's constructor passes an InquiryPage description
 * (SQL, criteria, columns, drill) built by a function in the anonymous namespace to Declare, and
 * the base runs the search. Each page overrides bbtSearchClick to trim, normalize or resolve the
 * typed criteria before calling the base. Two pages also override BindCriteria to bind parameters
 * that no criterion carries. TfrmDBS161 is one holder's card, which TfrmDBS160 lays out three to a
 * row.
 */
#include "MemberInquiries.h"

#include "GroupInquiries.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/RefuseField.h"
#include "common/MasterLookup.h"
#include "common/PlaceCriteria.h"
#include "common/PopupWrappers.h"
#include "common/StayLookup.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAction>
#include <QBoxLayout>
#include <QBuffer>
#include <QFormLayout>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

using namespace col;

namespace {

const QString kWon = QStringLiteral(",0");
const QString kYyyymmdd = QStringLiteral("9999-99-99");

// The stays of the members under one corporate representative with a night in the
// period, in the chosen business place (the workstation's by default).
InquiryPage corporatePage(TfrmDBS230 &f)
{
    // The first two date tests keep stays that overlap the period. The third drops a stay whose
    // checkout falls on the period's first day, unless it checked in that same day, so a guest who
    // only left that day is not counted but a same-day stay is. TEMP_RSV_NO turns characters 3–10
    // of RSV_NO into a number, so leading zeros go: "00001234" with MANAGE_NO 2 reads "1234-2".
    // ROOM_AMT is 0 when a stay has no DA030MS rows.
    return {
        .name = QStringLiteral("frmDBS230"),
        .caption = QStringLiteral("정부투자기관별 사용현황"),
        .sql = QStringLiteral(
            "SELECT TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) || '-' || A.MANAGE_NO AS TEMP_RSV_NO, A.ROOM_NO, A.ROOM_TYPE,\n"
            "       A.GUEST_NAME, A.CHECKIN_DATE,\n"
            "       TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,\n"
            "       A.CHECKOUT_DATE, A.MEMBER_NO, B.MEMBER_NAME,\n"
            "       FN_DC020MS_01(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT))\n"
            "         + FN_DC040MS_01(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT)) AS MAECHUL,\n"
            "       (SELECT COALESCE(SUM(R.UNIT_AMT), 0) FROM DA030MS R WHERE R.UPJANG_CODE = A.UPJANG_CODE\n"
            "           AND R.RSV_NO = A.RSV_NO AND R.MANAGE_NO = A.MANAGE_NO) AS ROOM_AMT,\n"
            "       A.OUT_YN, A.RSV_NO, A.MANAGE_NO\n"
            "  FROM DA010MS A\n"
            "  JOIN BB010MS B ON B.MEMBER_NO = A.MEMBER_NO\n"
            " WHERE A.UPJANG_CODE = :AUPJANG\n"
            "   AND B.CAP_MEMBER_NO = :ACAP_MEMBER_NO\n"
            "   AND A.OUT_YN IN ('Y', 'N')\n"
            "   AND A.CHECKOUT_DATE >= :ADATE_FROM\n"
            "   AND A.CHECKIN_DATE <= :ADATE_TO\n"
            "   AND (A.CHECKOUT_DATE > :ADATE_FROM OR A.CHECKOUT_DATE = A.CHECKIN_DATE)\n"
            " ORDER BY CHECKIN_DATE, TEMP_RSV_NO"),
        // the representative by number, or found by a name with F1 and searched at once
        // clang-format off
        .criteria =
            {CodeCriterion(QStringLiteral("* 법인 대표 회원번호"), QStringLiteral("edtMemberNo"),
                           CodeSource{.name =
                                          [](const QString &no, bool) {
                                              // The name lookup binds the number through
                                              // NormalizeNo10, the same form bbtSearchClick writes
                                              // back before searching. As a result, the name shown
                                              // belongs to the number that will be searched.
                                              return LookupText(
                                                  QStringLiteral("SELECT MEMBER_NAME FROM BB010MS"
                                                                 " WHERE MEMBER_NO = :AMEMBER_NO"),
                                                  {{u"AMEMBER_NO", NormalizeNo10(no)}});
                                          },
                                      .pick = [](QString &no, QString &name,
                                                 bool) { return PickCorporateMember(no, name); }})
                 .Bound(QStringLiteral("ACAP_MEMBER_NO")).Width(100).MaxLength(10).NotPrinted()
                 .Subject(QStringLiteral("법인 대표 회원번호")).Required().FreeText().SearchOnPick()
                 .Into(f.edtMemberNo),
             PlaceCombo(QStringLiteral("영업장"), true, false).Bound(QStringLiteral("AUPJANG")).NotPrinted()},
        // clang-format on
        .columns = {KeyCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 75),
                    KeyCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60),
                    CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55),
                    TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 90).Sorted(),
                    DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).Sorted(),
                    NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35),
                    DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).Sorted(),
                    KeyCol(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 85),
                    TextCol(QStringLiteral("회원성명"), QStringLiteral("MEMBER_NAME")).Sorted(),
                    AmountCol(QStringLiteral("총발생매출"), QStringLiteral("MAECHUL"), 90),
                    AmountCol(QStringLiteral("객실료"), QStringLiteral("ROOM_AMT"), 85)},
        .sorts = {QStringLiteral("CHECKIN_DATE"), QStringLiteral("TEMP_RSV_NO")},
        .drill = {InquiryDrill::Kind::ByOutYn},
        .report = {QStringLiteral("DBP230"), QStringLiteral("정부투자기관 사용현황")},
        .conditionPrinted = false};
}

// ---- DBS160 ----

// The stays of every member of one membership (:AMAIN_MEMBER_NO), newest first, with
// each registration's sales.
const QString kMembershipOf = QStringLiteral(
    "MEMBER_NO IN (SELECT M.MEMBER_NO FROM BB010MS M\n"
    "                       WHERE COALESCE(M.MAIN_MEMBER_NO, M.MEMBER_NO) = :AMAIN_MEMBER_NO)");

// The membership filter goes into both halves of GroupStaysSql, and the stays are ordered newest
// arrival first, then by room.
InquiryPage memberStaysPage(TfrmDBS160 &f)
{
    // The member criterion has no Bound name, so it binds nothing itself. :AMAIN_MEMBER_NO comes
    // from BindCriteria, which uses the number bbtSearchClick resolved. The hidden RSV_NO,
    // MANAGE_NO and UPJANG_CODE columns are what the drill, bbtPreviewClick and bbtReceiptClick
    // read from the current row.
    return {.name = QStringLiteral("frmDBS160"),
            .caption = QStringLiteral("회원조회"),
            .sql =
                GroupStaysSql(kMembershipOf, kMembershipOf, QStringLiteral("V.CHECKIN_DATE DESC, V.ROOM_NO")),
            .params = {{QStringLiteral("ASTAY_HEAD"), QStringLiteral("DA000")},
                       {QStringLiteral("ARSV_HEAD"), QStringLiteral("C0001")},
                       {QStringLiteral("AWALK_IN"), QStringLiteral("3")}},
            // a number, or a name the member search looks for; a number nothing names is searched
            // clang-format off
            .criteria = {CodeCriterion(QStringLiteral("* 회원번호/성명"), QStringLiteral("edtMemberNo"),
                                       MemberCodes(false))
                             .Width(120).MaxLength(50).NotPrinted().NameLabel(QStringLiteral("wlbMemberName"))
                             .Subject(QStringLiteral("회원번호")).Required().UnknownSearched().FreeText()
                             .SearchOnPick().Into(f.edtMemberNo, f.wlbMemberName)},
            // clang-format on
            .columns =
                {CenterCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 75),
                 CenterCol(QStringLiteral("상태"), QStringLiteral("STATUS_NAME"), 60),
                 NumberCol(QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 45).Printed(false).Summed(),
                 CenterCol(QStringLiteral("객실#"), QStringLiteral("ROOM_NO")),
                 CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55),
                 TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 90),
                 DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")),
                 NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35).Hidden().Printed(false),
                 DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")),
                 AmountCol(QStringLiteral("매출"), QStringLiteral("SALES"), 90).Printed(false),
                 HiddenCol(QStringLiteral("OUT_YN"), QStringLiteral("OUT_YN")),
                 HiddenCol(QStringLiteral("RSV_NO"), QStringLiteral("RSV_NO")),
                 HiddenCol(QStringLiteral("MANAGE_NO"), QStringLiteral("MANAGE_NO")),
                 HiddenCol(QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_CODE"))},
            .drill = {InquiryDrill::Kind::Custom,
                      [](TInquiryPage &, const InquiryRow &row) { OpenStayByState(row); }}};
}

// "0012345601" as the card shows it: "00-123456-01".
QString cardMemberNo(const QString &no)
{
    // Only a number of exactly ten characters is split; any other length, such as a nine-character
    // number, is returned unchanged.
    return no.size() == 10 ? no.left(2) + u'-' + no.mid(2, 6) + u'-' + no.mid(8, 2) : no;
}

// ---- DBS170 ----

QString ymdText(const QString &column)
{
    // Builds SQL text, not a value: %1 is placed three times, so a yyyymmdd column reads as
    // "yyyy-mm-dd". RSV_PERIOD joins two of these with " ~ ".
    return QStringLiteral("SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-' || SUBSTR(%1, 7, 2)")
        .arg(column);
}

// Reservations of the period with their registrations (or, before one, their rooms
// assigned on the arrival date), then the walk-ins; the filters stand in both halves
// (a walk-in's A is its own number and nothing else, its D nothing). The period drives:
// its reservations come by arrival date and only those a criterion keeps meet their
// registrations and assigned room, by key, one look-up a row (as rates and code names
// do), so a month's list reads the month, however many years are kept. A name keeps a
// reservation whose own guest bears it, or one of whose stays' guests does, looked up by
// the reservation's number (a stay may arrive on another day than its reservation, so no
// date bounds them; a surname names thousands of stays a year, so those of every year
// kept are not read). A member or a room keeps a reservation whose own one matches, or
// whose number is among those the member's or room's stays carry, read once from their
// index: a few stays a year. The room assigned on the arrival date is looked up among the
// period's assignments. A room
// names few reservations of the period, so they are found first and read by key: the
// period's reservation numbers from their arrival index alone (IX_CA010MS_ARRIVAL) meet
// the room's stays and assignments, and the room's own stays of the period name its
// walk-ins (IX_DA010MS_ROOM_IN); the pages read are then the period's index entries,
// however the reservations lie in the table.
InquiryPage stayRemarksPage(TfrmDBS170 &f)
{
    // In the SQL, %3 is the reservation's arrival-day rate, %4 the registration's arrival-day
    // rate, %5 the stay's status name and %6 the reservation's status name. STATUS_NAME prefers
    // the stay's status, and RATE prefers the registration's rate unless it is missing or 0. A
    // reservation without a registration gets OUT_YN 'XX' and a TEMP_RSV_NO with no "-MANAGE_NO"
    // part. The walk-in half skips any number that CA010MS holds, so a stay is never listed in
    // both halves. Rows sort by the reservation's dates, falling back to the stay's.
    return {
        .name = QStringLiteral("frmDBS170"),
        .caption = QStringLiteral("히스토리 조회"),
        .periodTitle = QStringLiteral("입실일자"),
        .sql =
            QStringLiteral(
                "SELECT * FROM (\n"
                "SELECT A.ROOM_TYPE AS RSV_ROOM_TYPE, A.CHECKIN_DATE AS RSV_CHECKIN_DATE,\n"
                "       A.CHECKOUT_DATE AS RSV_CHECKOUT_DATE, %1 || ' ~ ' || %2 AS RSV_PERIOD, A.ACCEPT_NAME,\n"
                "       A.GUEST_NAME AS RSV_GUEST_NAME, M.MEMBER_NAME AS RSV_MEMBER_NAME,\n"
                "       %3 AS RSV_RATE,\n"
                "       TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) || COALESCE('-' || B.MANAGE_NO, '')\n"
                "         AS TEMP_RSV_NO,\n"
                "       COALESCE(%5, %6)\n"
                "         AS STATUS_NAME,\n"
                "       COALESCE(B.ROOM_NO, D.ROOM_NO) AS ROOM_NO, B.ROOM_TYPE, B.GUEST_NAME, B.MEMBER_NO,\n"
                "       B.CHECKIN_DATE, B.CHECKOUT_DATE,\n"
                "       TO_DATE(B.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(B.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,\n"
                "       COALESCE(NULLIF(%4, 0), %3) AS RATE,\n"
                "       COALESCE(B.SECRET_YN, 'N') AS SECRET_YN, A.REMARKS AS RSV_REMARKS, B.REMARKS AS REG_REMARKS,\n"
                "       COALESCE(B.OUT_YN, 'XX') AS OUT_YN, A.RSV_NO, B.MANAGE_NO\n"
                "  FROM CA010MS A\n"
                "  LEFT JOIN LATERAL (SELECT * FROM DA010MS B WHERE B.RSV_NO = A.RSV_NO AND B.MANAGE_NO > 0 OFFSET 0) B\n"
                "         ON TRUE\n"
                "  LEFT JOIN LATERAL (SELECT * FROM DA100MS D WHERE B.RSV_NO IS NULL AND D.RSV_NO = A.RSV_NO\n"
                "                        AND D.TASK_DATE = A.CHECKIN_DATE OFFSET 0) D ON TRUE\n"
                "  LEFT JOIN BB010MS M ON M.MEMBER_NO = A.MEMBER_NO\n"
                " WHERE A.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                "   AND (:AMEMBERSHIP = 'Y' OR A.UPJANG_CODE = :AUPJANG_CODE)\n"
                "/*criteria*/\n"
                "UNION ALL\n"
                "SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,\n"
                "       TO_NUMBER(SUBSTR(B.RSV_NO, 3, 8)) || '-' || B.MANAGE_NO, %5,\n"
                "       B.ROOM_NO, B.ROOM_TYPE, B.GUEST_NAME, B.MEMBER_NO, B.CHECKIN_DATE, B.CHECKOUT_DATE,\n"
                "       TO_DATE(B.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(B.CHECKIN_DATE, 'YYYYMMDD'),\n"
                "       %4,\n"
                "       COALESCE(B.SECRET_YN, 'N'), NULL, B.REMARKS, B.OUT_YN, B.RSV_NO, B.MANAGE_NO\n"
                "  FROM DA010MS B\n"
                "  CROSS JOIN LATERAL (SELECT B.RSV_NO, CAST(NULL AS VARCHAR) AS GUEST_NAME,\n"
                "                             CAST(NULL AS VARCHAR) AS MEMBER_NO) A\n"
                "  LEFT JOIN DA100MS D ON FALSE\n"
                " WHERE B.CHECKIN_TYPE = :AWALK_IN\n"
                "   AND B.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                "   AND B.MANAGE_NO > 0\n"
                "   AND (:AMEMBERSHIP = 'Y' OR B.UPJANG_CODE = :AUPJANG_CODE)\n"
                "   AND NOT EXISTS (SELECT 1 FROM CA010MS C WHERE C.RSV_NO = B.RSV_NO)\n"
                "/*criteria*/\n"
                ") H\n"
                " ORDER BY COALESCE(RSV_CHECKIN_DATE, CHECKIN_DATE) DESC, COALESCE(RSV_CHECKOUT_DATE, CHECKOUT_DATE) DESC")
                .arg(ymdText(QStringLiteral("A.CHECKIN_DATE")), ymdText(QStringLiteral("A.CHECKOUT_DATE")),
                     QStringLiteral("(SELECT RR.UNIT_AMT FROM CA011DT RR WHERE RR.RSV_NO = A.RSV_NO"
                                    " AND RR.USE_DATE = A.CHECKIN_DATE)"),
                     QStringLiteral("(SELECT BR.UNIT_AMT FROM DA030MS BR WHERE BR.UPJANG_CODE = B.UPJANG_CODE"
                                    " AND BR.RSV_NO = B.RSV_NO AND BR.MANAGE_NO = B.MANAGE_NO"
                                    " AND BR.USE_DATE = B.CHECKIN_DATE)"),
                     QStringLiteral("(SELECT SB.DETAIL_NAME FROM ZX010MS SB WHERE SB.HEAD = :ASTAY_HEAD"
                                    " AND SB.DETAIL = B.OUT_YN)"),
                     QStringLiteral("(SELECT SA.DETAIL_NAME FROM ZX010MS SA WHERE SA.HEAD = :ARSV_HEAD"
                                    " AND SA.DETAIL = A.STATUS_CODE)")),
        .params = {{QStringLiteral("ASTAY_HEAD"), QStringLiteral("DA000")},
                   {QStringLiteral("ARSV_HEAD"), QStringLiteral("C0001")},
                   {QStringLiteral("AWALK_IN"), QStringLiteral("3")}},
        // clang-format off
        .criteria =
            {TextCriterion(QStringLiteral("예 약 번 호"), QStringLiteral("edtRsvNo"))
                 .Equals(QStringLiteral("A.RSV_NO")).BindAs(MakeNo99).Width(70).MaxLength(8).Into(f.edtRsvNo),
             TextCriterion(QStringLiteral("투 숙 객 명"), QStringLiteral("edtGuestName"))
                 .Where(QStringLiteral(
                            "   AND (A.GUEST_NAME LIKE :AGUEST_NAME OR B.GUEST_NAME LIKE :AGUEST_NAME)\n"
                            "   AND (A.GUEST_NAME LIKE :AGUEST_NAME\n"
                            "        OR EXISTS (SELECT 1 FROM DA010MS GS WHERE GS.RSV_NO = A.RSV_NO\n"
                            "                      AND GS.GUEST_NAME LIKE :AGUEST_NAME\n"
                            "                      AND (:AMEMBERSHIP = 'Y' OR GS.UPJANG_CODE = :AUPJANG_CODE) OFFSET 0))"),
                        QStringLiteral("AGUEST_NAME"))
                 .BindAs(BindPrefix).Width(90).MaxLength(50).Into(f.edtGuestName),
             TextCriterion(QStringLiteral("회 원 번 호"), QStringLiteral("edtMemberNo"))
                 .Where(QStringLiteral("   AND (A.MEMBER_NO = :AMEMBER_NO OR B.MEMBER_NO = :AMEMBER_NO)\n"
                                       "   AND (A.MEMBER_NO = :AMEMBER_NO\n"
                                       "        OR A.RSV_NO IN (SELECT MS.RSV_NO FROM DA010MS MS WHERE MS.MEMBER_NO = :AMEMBER_NO))"),
                        QStringLiteral("AMEMBER_NO"))
                 .BindAs(NormalizeNo10).Width(85).MaxLength(10).Into(f.edtMemberNo),
             TextCriterion(QStringLiteral("객 실 번 호"), QStringLiteral("edtRoomNo"))
                 .Where(QStringLiteral("   AND (B.ROOM_NO = :AROOM_NO OR D.ROOM_NO = :AROOM_NO)\n"
                                       "   AND A.RSV_NO = ANY (ARRAY(\n"
                                       "         SELECT K.RSV_NO FROM CA010MS K\n"
                                       "          WHERE K.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                                       "            AND (K.RSV_NO IN (SELECT RS.RSV_NO FROM DA010MS RS WHERE RS.ROOM_NO = :AROOM_NO)\n"
                                       "                 OR K.RSV_NO IN (SELECT RD.RSV_NO FROM DA100MS RD WHERE RD.ROOM_NO = :AROOM_NO\n"
                                       "                                    AND RD.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO))\n"
                                       "         UNION ALL\n"
                                       "         SELECT W.RSV_NO FROM DA010MS W\n"
                                       "          WHERE W.ROOM_NO = :AROOM_NO AND W.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO))"),
                        QStringLiteral("AROOM_NO"))
                 .Width(60).MaxLength(5).Into(f.edtRoomNo)},
        // clang-format on
        // clang-format off
        .columns = {CenterCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 75)
                        .Printed(false).InGroup(QStringLiteral("예약정보")),
                    CenterCol(QStringLiteral("상태"), QStringLiteral("STATUS_NAME"), 55)
                        .Printed(false).InGroup(QStringLiteral("예약정보")),
                    CenterCol(QStringLiteral("객실유형"), QStringLiteral("RSV_ROOM_TYPE"), 55)
                        .Printed(false).InGroup(QStringLiteral("예약정보")),
                    CenterCol(QStringLiteral("예약기간"), QStringLiteral("RSV_PERIOD"), 160)
                        .Printed(false).InGroup(QStringLiteral("예약정보")),
                    TextCol(QStringLiteral("예약자"), QStringLiteral("ACCEPT_NAME"), 70)
                        .Printed(false).InGroup(QStringLiteral("예약정보")),
                    TextCol(QStringLiteral("투숙객명"), QStringLiteral("RSV_GUEST_NAME"))
                        .Printed(false).InGroup(QStringLiteral("예약정보")),
                    TextCol(QStringLiteral("회원성명"), QStringLiteral("RSV_MEMBER_NAME"))
                        .Printed(false).InGroup(QStringLiteral("예약정보")),
                    AmountCol(QStringLiteral("객실요금"), QStringLiteral("RSV_RATE"), 75)
                        .Printed(false).Summed(false).InGroup(QStringLiteral("예약정보")),
                    CenterCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60)
                        .Printed(false).InGroup(QStringLiteral("투숙정보")),
                    CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55)
                        .Printed(false).InGroup(QStringLiteral("투숙정보")),
                    TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"))
                        .Printed(false).InGroup(QStringLiteral("투숙정보")),
                    CenterCol(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 85)
                        .Printed(false).InGroup(QStringLiteral("투숙정보")),
                    DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"))
                        .Printed(false).InGroup(QStringLiteral("투숙정보")),
                    DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"))
                        .Printed(false).InGroup(QStringLiteral("투숙정보")),
                    NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35)
                        .Printed(false).InGroup(QStringLiteral("투숙정보")),
                    AmountCol(QStringLiteral("객실요금"), QStringLiteral("RATE"), 75)
                        .Printed(false).Summed(false).InGroup(QStringLiteral("투숙정보")),
                    CenterCol(QStringLiteral("사생활"), QStringLiteral("SECRET_YN"), 45)
                        .Printed(false).InGroup(QStringLiteral("투숙정보")),
                    HiddenCol(QStringLiteral("RSV_CHECKIN_DATE"), QStringLiteral("RSV_CHECKIN_DATE")),
                    HiddenCol(QStringLiteral("RSV_REMARKS"), QStringLiteral("RSV_REMARKS")),
                    HiddenCol(QStringLiteral("REG_REMARKS"), QStringLiteral("REG_REMARKS")),
                    HiddenCol(QStringLiteral("OUT_YN"), QStringLiteral("OUT_YN")),
                    HiddenCol(QStringLiteral("RSV_NO"), QStringLiteral("RSV_NO")),
                    HiddenCol(QStringLiteral("MANAGE_NO"), QStringLiteral("MANAGE_NO"))},
        // clang-format on
        .drill = {InquiryDrill::Kind::Custom,
                  [](TInquiryPage &, const InquiryRow &row) { OpenStayByState(row); }}};
}

} // namespace

TfrmDBS230::TfrmDBS230(QWidget *parent) : TInquiryPage(parent)
{
    // Declare sets up the page's criteria editors, which Into ties to members such as edtMemberNo.
    // Code that touches those editors comes after this call, as in TfrmDBS160's constructor.
    Declare(corporatePage(*this));
}

void TfrmDBS230::FormCreate()
{
    TInquiryPage::FormCreate();
    // Runs after the base's FormCreate and fills the two period editors with the current period.
    GetCurrentPeriod(medDateFrom, medDateTo);
}

void TfrmDBS230::bbtSearchClick()
{
    // the number as the house writes it, shown as searched
    edtMemberNo->setText(NormalizeNo10(edtMemberNo->text().trimmed()));
    // The base search binds :ACAP_MEMBER_NO from the editor's text, so the normalized form written
    // just above is the one queried.
    TInquiryPage::bbtSearchClick();
}

// ---- TfrmDBS161 ----

TfrmDBS161::TfrmDBS161(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    // The fixed 150×200 size matches cardWidth and cardHeight in TfrmDBS160::showCards, which
    // places cards on that grid.
    setFixedSize(150, 200);
    imgFamily = new QLabel(this);
    imgFamily->setObjectName(QStringLiteral("imgFamily"));
    imgFamily->setGeometry(20, 6, 110, 130);
    imgFamily->setAlignment(Qt::AlignCenter);
    lblNoImage = new QLabel(QStringLiteral("화상자료가 \r\n존재하지 \r\n않습니다"), this);
    lblNoImage->setObjectName(QStringLiteral("lblNoImage"));
    // The words and the picture occupy the same 110×130 rectangle; LoadPhoto shows exactly one of
    // the two.
    lblNoImage->setGeometry(20, 6, 110, 130);
    lblNoImage->setAlignment(Qt::AlignCenter);
    lblNoImage->setFrameShape(QFrame::Box);
    // Each caption line is 18 high, placed at 140, 158 and 176, so the last one ends at 194,
    // inside the card's height of 200.
    const auto line = [this](const char *name, const QString &text, int top) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(4, top, 142, 18);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    lblFamilyName = line("lblFamilyName", QStringLiteral("성명"), 140);
    lblFamilyNo = line("lblFamilyNo", QStringLiteral("회원번호"), 158);
    lblIdNo = line("lblIdNo", QStringLiteral("주민등록번호"), 176);
}

// Returns true whether or not a picture was shown. It returns false, with error filled from the
// reader, only when the data starts like a JPEG but fails to decode.
bool TfrmDBS161::LoadPhoto(const QByteArray &photo, QString &error)
{
    imgFamily->clear();
    imgFamily->hide();
    // The card is reset first, so empty, non-JPEG or undecodable data never leaves an earlier
    // picture on display.
    lblNoImage->show();
    // a JPEG begins with its start-of-image marker, whether JFIF or EXIF follows; a
    // scanned bitmap or nothing keeps the words
    if (photo.size() < 3 || !photo.startsWith("\xFF\xD8\xFF"))
        return true;
    QBuffer buffer;
    buffer.setData(photo);
    // The format is named, so the reader decodes as JPEG instead of guessing from the bytes;
    // setAutoTransform applies the image's own orientation tag.
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        error = reader.errorString();
        return false;
    }
    imgFamily->setPixmap(
        QPixmap::fromImage(image).scaled(imgFamily->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    imgFamily->show();
    lblNoImage->hide();
    return true;
}

// ---- DBS160 ----

TfrmDBS160::TfrmDBS160(QWidget *parent) : TInquiryPage(parent)
{
    Declare(memberStaysPage(*this));
    // Runs after Declare because edtMemberNo exists only once the criteria are set up.
    edtMemberNo->setFixedWidth(100); // room for a number; a name scrolls

    // the membership above the stays: its particulars, its usage, its holders' cards
    auto *top = new QWidget(panMain);
    top->setObjectName(QStringLiteral("panMember"));
    auto *across = new QHBoxLayout(top);
    across->setContentsMargins(0, 0, 0, 0);
    auto *info = new QFormLayout;
    // Each row is added to info, which joins the horizontal layout only after all its rows exist.
    const auto field = [&](const char *name, const QString &caption) {
        auto *l = new TwLabel(top);
        l->setObjectName(QString::fromLatin1(name));
        l->setBorderStyle(TwLabel::Sunken);
        l->setMinimumWidth(220);
        info->addRow(caption, l);
        return l;
    };
    wlbDelegateName = field("wlbDelegateName", QStringLiteral("대 표 자"));
    wlbDelegateIdNo = field("wlbDelegateIdNo", QStringLiteral("주민번호"));
    wlbMemberInfo = field("wlbMemberInfo", QStringLiteral("회원정보"));
    wlbPost = field("wlbPost", QStringLiteral("우편번호"));
    wlbAddress1 = field("wlbAddress1", QStringLiteral("주    소"));
    wlbAddress2 = field("wlbAddress2", QString());
    wlbMsg = field("wlbMsg", QStringLiteral("이용제한"));
    wlbMsg->setStyleSheet(QStringLiteral("color: red"));
    across->addLayout(info);
    rgrUseDates = new TRealGrid(top);
    rgrUseDates->setObjectName(QStringLiteral("rgrUseDates"));
    for (const auto &[title, width] :
         {std::pair{"구분", 80}, {"계", 45}, {"주중", 45}, {"주말", 45}, {"하계", 45}, {"동계", 45}})
        rgrUseDates->addColumn(QString::fromUtf8(title)).setWidth(width).setReadOnly(true);
    rgrUseDates->setFixedWidth(330);
    across->addWidget(rgrUseDates);
    scbFamily = new QScrollArea(top);
    scbFamily->setObjectName(QStringLiteral("scbFamily"));
    scbFamily->setWidget(new QWidget);
    // 490 is three cards of 150 plus 40, so three cards fit across at the minimum width; showCards
    // spreads the remaining width as margins.
    scbFamily->setMinimumWidth(3 * 150 + 40);
    across->addWidget(scbFamily, 1);
    top->setMinimumHeight(230);
    ShareGridPlace(Qt::Vertical, {top}, {}, 1);

    bbtReceipt = FormKit::createButton(this, QStringLiteral("bbtReceipt"), QStringLiteral("영수증(F5)"));
    buttonRow()->insertWidget(0, bbtReceipt);
    auto *f5 = FormKit::addHotkey(this, QStringLiteral("popHotkeyReceipt"), QStringLiteral("영수증"),
                                  QKeySequence(Qt::Key_F5));
    FormKit::bind(bbtReceipt, &QPushButton::clicked, this, &TfrmDBS160::bbtReceiptClick);
    // The button and F5 share one handler, so the receipt opens the same way from either.
    FormKit::bind(f5, &QAction::triggered, this, &TfrmDBS160::bbtReceiptClick);
    auto *f9 = FormKit::addHotkey(this, QStringLiteral("popHotkeyDailyRate"),
                                  QStringLiteral("일자별 객실요금 조회"), QKeySequence(Qt::Key_F9));
    // F9 runs the repurposed preview button's handler, which opens the chosen stay's daily rates
    // instead of printing.
    FormKit::bind(f9, &QAction::triggered, this, &TfrmDBS160::bbtPreviewClick);

    // arrivals still to come on light green
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
        // Painting is skipped for a selected row and before any query has run. Otherwise a row is
        // tinted when its arrival is after the task date, that is, still to come.
        if (!paint.selected && cdsQuery.active() && InquiryRow(cdsQuery, row)[u"CHECKIN_DATE"] > TaskDate)
            paint.color = clMoneyGreen;
    };
}

void TfrmDBS160::FormCreate()
{
    TInquiryPage::FormCreate();
    GetCurrentPeriod(medDateFrom, medDateTo);
    lblTerm->setText(QStringLiteral("* 조 회 기 간"));
    // the preview button is the daily rates of the chosen stay here; nothing prints
    bbtPreview->setText(QStringLiteral("일자별 객실요금 조회(F9)"));
    bbtPreview->show();
    // The base's own preview hotkey is disabled, so no key sends this page into printing; F9 from
    // the constructor takes its place.
    popHotkeyPreview->setEnabled(false);
}

void TfrmDBS160::bbtSearchClick()
{
    // The trimmed text is written back, so the editor shows exactly what is searched.
    const QString typed = edtMemberNo->text().trimmed();
    edtMemberNo->setText(typed);
    if (typed.isEmpty())
        return TInquiryPage::bbtSearchClick(); // refused there
    bool digits = true;
    for (const QChar c : typed)
        digits = digits && c.isDigit();
    // Only an all-digit entry is treated as a number and normalized; any other character, even one
    // letter, sends the text to the member search.
    if (digits) {
        edtMemberNo->setText(NormalizeNo10(typed));
    } else {
        // a name: the member search; cancelled, the typed text stays and nothing is searched
        TMemberInfo info;
        if (!SearchMemberInfo(typed, info))
            return;
        edtMemberNo->setText(info.MEMBER_NO);
    }
    // The membership is named by its main member. A number with no BB010MS row falls back to
    // itself, so the search still runs with that number.
    m_mainMemberNo = LookupText(QStringLiteral("SELECT COALESCE(MAIN_MEMBER_NO, MEMBER_NO) FROM BB010MS"
                                               " WHERE MEMBER_NO = :AMEMBER_NO"),
                                {{u"AMEMBER_NO", edtMemberNo->text()}});
    if (m_mainMemberNo.isEmpty())
        m_mainMemberNo = edtMemberNo->text();
    // The old cards are deleted before the new search, otherwise the previous membership's cards
    // would stay under the new ones.
    qDeleteAll(Cards);
    Cards.clear();
    // m_mainMemberNo is set before the base search because BindCriteria binds it there. showCards
    // runs after the search and lays out the holders of that same membership.
    showMember();
    TInquiryPage::bbtSearchClick();
    showCards();
}

void TfrmDBS160::BindCriteria(Query &query)
{
    // No criterion carries :AMAIN_MEMBER_NO, so it is bound here from the value bbtSearchClick
    // resolved; that value is stale until a search has resolved it.
    query.bind(u"AMAIN_MEMBER_NO", m_mainMemberNo);
}

void TfrmDBS160::showMember()
{
    // The particulars and use dates are those of the number shown, not of the main member that the
    // stays are searched by.
    const QString no = edtMemberNo->text();
    ShowMemberUseDates(no, *rgrUseDates);
    {
        LookupQuery q(QStringLiteral(
            "SELECT DELEGATE_NAME, FN_ZA010MS_04(DELEGATE_ID_NO) AS DELEGATE_ID_NO, MEMBER_INFO,"
            " HOME_POST, FN_ZA010MS_04(HOME_ADDRESS1) AS HOME_ADDRESS1,"
            " FN_ZA010MS_04(HOME_ADDRESS2) AS HOME_ADDRESS2"
            " FROM BB010VE WHERE MEMBER_NO = :AMEMBER_NO"));
        q.bind(u"AMEMBER_NO", no).open();
        wlbDelegateName->setText(q.text(u"DELEGATE_NAME"));
        wlbDelegateIdNo->setText(q.text(u"DELEGATE_ID_NO"));
        wlbMemberInfo->setText(q.text(u"MEMBER_INFO"));
        const QString post = q.text(u"HOME_POST");
        // A five-character code "12345" shows as "123-45"; three characters or fewer are shown
        // unchanged.
        wlbPost->setText(post.size() > 3 ? post.left(3) + u'-' + post.mid(3) : post);
        wlbAddress1->setText(q.text(u"HOME_ADDRESS1"));
        wlbAddress2->setText(q.text(u"HOME_ADDRESS2"));
    }
    // a restriction still in force on the membership (its first eight characters)
    wlbMsg->setText(LookupText(
        QStringLiteral("SELECT FN_GET_CODE_NAME('B0016', L.LIMITE_CODE) || '  ' || L.LIMITE_TERM_TO"
                       "        || '  ' || L.CARD_USE_YN"
                       "  FROM BD010MS L WHERE L.MEMBER_NO = :AMEMBER_NO"
                       "   AND L.LIMITE_TERM_TO > TO_CHAR(CURRENT_DATE, 'YYYYMMDD')"
                       " ORDER BY L.LIMITE_TERM_TO DESC LIMIT 1"),
        {{u"AMEMBER_NO", no.left(8)}}));
}

void TfrmDBS160::showCards()
{
    // The holders are read into this list inside their own block, so the query is finished before
    // any card widget is built.
    struct Holder
    {
        QString no, name, id;
        QByteArray photo;
    };
    QList<Holder> holders;
    {
        // The photo table is LEFT JOINed, so a holder without a photo still gets a card with empty
        // photo bytes, and LoadPhoto keeps the words for it.
        LookupQuery q(
            QStringLiteral("SELECT H.MEMBER_NO, H.MEMBER_NAME, SUBSTR(FN_ZA010MS_04(H.ID_NO), 1, 6) AS ID_NO,"
                           "       P.MEMBER_PHOTO"
                           "  FROM BA020MS H LEFT JOIN BX010MS P ON P.MEMBER_NO = H.MEMBER_NO"
                           " WHERE H.MAIN_MEMBER_NO = :AMAIN_MEMBER_NO"
                           " ORDER BY H.MEMBER_NO"));
        q.bind(u"AMAIN_MEMBER_NO", m_mainMemberNo).open();
        for (Query &r = q.query(); !r.eof(); r.next())
            holders.append({r.fieldByName(u"MEMBER_NO").asString(), r.fieldByName(u"MEMBER_NAME").asString(),
                            r.fieldByName(u"ID_NO").asString(), r.fieldByName(u"MEMBER_PHOTO").asBytes()});
    }
    QWidget *box = scbFamily->widget();
    const int cardWidth = 150, cardHeight = 200;
    // The viewport width less three cards and 20 is split into four margins: a width of 490 gives
    // (490 − 450 − 20) / 4 = 5. A viewport narrower than 470 gives a negative margin.
    const int margin = (scbFamily->viewport()->width() - 3 * cardWidth - 20) / 4;
    for (int i = 0; i < holders.size(); ++i) {
        auto *card = new TfrmDBS161(box);
        card->setObjectName(QStringLiteral("frmDBS161%1").arg(i));
        // Three cards per row, with no gap between rows: the fifth holder (i = 4) sits in column
        // 1, row 1, at x = margin + margin + 150 and y = margin + 200.
        card->move(margin + (i % 3) * (margin + cardWidth), margin + (i / 3) * cardHeight);
        card->lblFamilyName->setText(holders[i].name);
        card->lblFamilyNo->setText(cardMemberNo(holders[i].no));
        card->lblIdNo->setText(holders[i].id);
        card->show();
        Cards.append(card);
        QString error;
        if (!card->LoadPhoto(holders[i].photo, error))
            ShowErrorDialog(QStringLiteral("그림 파일이 아니거나, 깨진 파일입니다.\r\r") + error);
    }
    // Rounds up: 4 holders make (4 + 2) / 3 = 2 rows. A negative margin counts as 0 when sizing
    // the box.
    const int rows = (int(holders.size()) + 2) / 3;
    box->resize(scbFamily->viewport()->width(), std::max(0, margin) + rows * cardHeight);
}

void TfrmDBS160::bbtPreviewClick()
{
    FormKit::requireUsable(bbtPreview);
    // Does nothing before a search or when the search found no rows.
    if (!cdsQuery.active() || cdsQuery.isEmpty())
        return;
    const InquiryRow row(cdsQuery, rgrGrid->row());
    // Passes the current row's stay, including the hidden UPJANG_CODE, MANAGE_NO and RSV_NO
    // columns.
    OpenDailyRoomRateInquiry(row[u"CHECKIN_DATE"], row[u"CHECKOUT_DATE"], row[u"UPJANG_CODE"],
                             row[u"MANAGE_NO"], row[u"RSV_NO"]);
}

void TfrmDBS160::bbtReceiptClick()
{
    FormKit::requireUsable(bbtReceipt);
    if (!cdsQuery.active() || cdsQuery.isEmpty())
        return;
    const InquiryRow row(cdsQuery, rgrGrid->row());
    // Like the rate inquiry, this uses the current row's hidden columns to name the stay whose
    // receipt is issued.
    OpenReceiptIssue(row[u"ROOM_NO"], row[u"UPJANG_CODE"], row[u"RSV_NO"], row[u"MANAGE_NO"]);
}

// ---- DBS170 ----

TfrmDBS170::TfrmDBS170(QWidget *parent) : TInquiryPage(parent)
{
    Declare(stayRemarksPage(*this));
    auto *memos = new QWidget(panMain);
    memos->setObjectName(QStringLiteral("panRemarks"));
    auto *across = new QHBoxLayout(memos);
    across->setContentsMargins(0, 0, 0, 0);
    const auto memo = [&](const char *name, const QString &caption) {
        auto *column = new QVBoxLayout;
        column->addWidget(new QLabel(caption, memos));
        auto *m = new QPlainTextEdit(memos);
        m->setObjectName(QString::fromLatin1(name));
        m->setReadOnly(true);
        m->setFixedHeight(60);
        column->addWidget(m);
        across->addLayout(column);
        return m;
    };
    memRsvRemarks = memo("memRsvRemarks", QStringLiteral("예약참고"));
    memRegRemarks = memo("memRegRemarks", QStringLiteral("등록참고"));
    // The remarks panel is placed after the grid, below the rows.
    ShareGridPlace(Qt::Vertical, {}, {memos}, 0);
    rgrGrid->OnRowChange = [this](int row) {
        // Checking the row against recordCount lets -1 or a row past the result clear both memos
        // instead of reading a missing record.
        const bool any = cdsQuery.active() && row >= 0 && row < cdsQuery.recordCount();
        // A walk-in row has no reservation remarks, so its first memo comes out empty.
        memRsvRemarks->setPlainText(any ? InquiryRow(cdsQuery, row)[u"RSV_REMARKS"] : QString());
        memRegRemarks->setPlainText(any ? InquiryRow(cdsQuery, row)[u"REG_REMARKS"] : QString());
    };
    // a room number of ten characters is a linked booking's: light blue
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
        if (!paint.selected && cdsQuery.active() && InquiryRow(cdsQuery, row)[u"ROOM_NO"].size() == 10)
            paint.color = clSkyBlue;
    };
}

void TfrmDBS170::FormCreate()
{
    TInquiryPage::FormCreate();
    GetCurrentPeriod(medDateFrom, medDateTo);
    lblTerm->setText(QStringLiteral("* 입 실 일 자"));
    // members are the membership hotel's business
    edtMemberNo->setEnabled(MembershipHotel);
}

void TfrmDBS170::bbtSearchClick()
{
    bool any = false;
    for (TwEdit *e : {edtRsvNo, edtGuestName, edtMemberNo, edtRoomNo}) {
        e->setText(e->text().trimmed());
        // Only non-empty, enabled editors count, so text left in a disabled member number editor
        // cannot pass the check by itself.
        any = any || (!e->text().isEmpty() && e->isEnabled());
    }
    if (!edtMemberNo->isEnabled())
        edtMemberNo->clear();
    if (!edtMemberNo->text().isEmpty())
        edtMemberNo->setText(NormalizeNo10(edtMemberNo->text()));
    if (!any) {
        // With no criterion the whole period would be listed, so the search is refused and focus
        // goes to the reservation number editor.
        RefuseField(edtRsvNo, QStringLiteral("검색조건을 입력하여 주십시요"));
        return;
    }
    TInquiryPage::bbtSearchClick();
    // Called by hand after the search, so the memos show the new result even when the current
    // row's index has not changed.
    rgrGrid->OnRowChange(rgrGrid->row());
}

void TfrmDBS170::BindCriteria(Query &query)
{
    // With 'Y' the SQL skips the UPJANG_CODE test in both halves and lists every place's stays;
    // with 'N' only :AUPJANG_CODE's stays are listed.
    query.bind(u"AMEMBERSHIP", MembershipHotel ? QStringLiteral("Y") : QStringLiteral("N"));
}
