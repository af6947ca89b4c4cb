#include "StayInquiries.h"

#include "GroupInquiries.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/RefuseField.h"
#include "app/forms/Jumps.h"
#include "app/forms/ZZI000.h"
#include "common/CodeLookup.h"
#include "common/DZP050.h"
#include "common/PlaceCriteria.h"
#include "common/PopupWrappers.h"
#include "platform/Colors.h"
#include "platform/QuickReport.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace col;

namespace {

const QString kYmd = QStringLiteral("9999-99-99");
const QString kAmount = QStringLiteral(",0");
// Whole days between the two YYYYMMDD text columns, as SQL text. A stay in on the 5th and out on
// the 8th gives 3, and a stay in and out on the same day gives 0.
const QString kStayNights =
    QStringLiteral("TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD')");
// the stay's number as shown: reservation without its prefix, "-", management number
const QString kStayNo = QStringLiteral("TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) || '-' || A.MANAGE_NO");
// The three columns that key a stay's rows, with MANAGE_NO cast to text. The in-house guest list
// splices this text as the leading arguments of its FN_DA030MS_01, FN_DA030MS_09 and FN_DA040MS_01
// calls.
const QString kStayKey = QStringLiteral("A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT)");
// remarks on one line
QString oneLine(const QString &column, const QString &joint)
{
    // Builds SQL text, not a value. Carriage returns are dropped first, then each line feed
    // becomes the joint, so a CR LF pair yields a single joint. With " // ", "late\r\nout" reads
    // "late // out".
    return QStringLiteral("REPLACE(REPLACE(%1, CHR(13), ''), CHR(10), '%2')").arg(column, joint);
}

// The first entry shows "[전 체]" with an empty value; Y and N carry themselves. Selecting index 0
// makes a freshly filled combo start on the empty value.
void fillYesNo(TwCombo &c)
{
    c.setEntries({QStringLiteral("[전 체]"), QStringLiteral("Y"), QStringLiteral("N")},
                 {QString(), QStringLiteral("Y"), QStringLiteral("N")});
    c.setCurrentIndex(0);
}

// Has the form that SearchKey word binders take. It rewrites the word in place through
// NormalizeNo10 and returns it. This is the same normalization the arrivals form applies to its
// member number before searching.
QString widenMember(QString &word)
{
    word = NormalizeNo10(word);
    return word;
}

// The stay's reservation number (typed short) and its guest's name (a prefix), as the
// in-house lists take them.
const Criterion kRsvNo = TextCriterion(QStringLiteral("예약번호"), QStringLiteral("edtRsvNo"))
                             .Equals(QStringLiteral("A.RSV_NO"))
                             .BindAs(MakeNo99)
                             .Width(70)
                             .MaxLength(8);
// A prefix match on A.GUEST_NAME of up to 50 characters. Like kRsvNo it is const, so the
// NotPrinted, NewLine and Into calls made on it in each page act on what those calls return, and
// the shared value stays as declared.
const Criterion kGuestName =
    Prefix(QStringLiteral("투숙객명"), QStringLiteral("edtGuestName"), QStringLiteral("A.GUEST_NAME"))
        .Width(90)
        .MaxLength(50);

// ---- DBS010 ----

InquiryPage arrivalsPage(TfrmDBS010 &f)
{
    // Lists reservations whose check-in falls in the period, in status N, R or U, that still have
    // rooms not checked in. REMAIN_CNT is the gap: 5 booked with 2 in gives 3. The event columns
    // are filled only when RSV_GUBUN equals the value bound as ARSV_GUBUN_GROUP, the same test the
    // 단체 criterion turns into Y or N. ASSIGNED_ROOMS joins, sorted and comma-separated, the rooms
    // blocked in state 'A' on the check-in date; the report's room band reads that column.
    return {
        .name = QStringLiteral("frmDBS010"),
        .caption = QStringLiteral("도착예정자현황"),
        .periodTitle = QStringLiteral("입실예정일"),
        .sql =
            QStringLiteral(
                "SELECT A.UPJANG_CODE, TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) AS TEMP_RSV_NO,\n"
                "       FN_DA100MS_01(A.RSV_NO, A.CHECKIN_DATE) AS ROOM_NO, A.ROOM_TYPE, A.ROOM_VIEW,\n"
                "       A.MEMBER_NO, B.MEMBER_NAME, A.GUEST_NAME, A.CHECKIN_DATE, A.NIGHTS, A.CHECKOUT_DATE,\n"
                "       A.ROOM_CNT, A.CHECKIN_ROOM_CNT, A.ROOM_CNT - A.CHECKIN_ROOM_CNT AS REMAIN_CNT,\n"
                "       FN_GET_CODE_NAME(:AVIP_CODE, A.VIP_YN) AS VIP_CODE,\n"
                "       FN_GET_CODE_NAME(:AMEMBER_GROUP_CODE, B.MEMBER_GROUP_CODE) AS MEMBER_GROUP_NAME,\n"
                "       FN_GET_CODE_NAME(:AGUEST_TYPE, A.GUEST_TYPE) AS GUEST_TYPE,\n"
                "       FN_DA030MS_03(A.RSV_NO, A.CHECKIN_DATE) AS ROOM_RATE,\n"
                "       CASE WHEN A.RSV_GUBUN = :ARSV_GUBUN_GROUP THEN A.MEMBER_NO END AS EVENT_NO,\n"
                "       CASE WHEN A.RSV_GUBUN = :ARSV_GUBUN_GROUP THEN B.MEMBER_NAME END AS EVENT_NAME,\n"
                "       FN_ZA010MS_04(A.MOBILE_NO) AS MOBILE_NO, A.ACCEPT_NAME, %1 AS REMARKS, A.RSV_NO, A.NURI_YN,\n"
                "       (SELECT STRING_AGG(D.ROOM_NO, ',' ORDER BY D.ROOM_NO) FROM DA100MS D\n"
                "         WHERE D.RSV_NO = A.RSV_NO AND D.TASK_DATE = A.CHECKIN_DATE AND D.BLOCK_STAT = 'A')\n"
                "         AS ASSIGNED_ROOMS\n"
                "  FROM CA010MS A\n"
                "  LEFT JOIN BB010MS B ON B.MEMBER_NO = A.MEMBER_NO\n"
                " WHERE A.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                "   AND A.STATUS_CODE IN ('N', 'R', 'U')\n"
                "   AND A.CHECKIN_ROOM_CNT < A.ROOM_CNT\n"
                "/*criteria*/\n"
                " ORDER BY GUEST_NAME, TEMP_RSV_NO")
                .arg(oneLine(QStringLiteral("A.REMARKS"), QStringLiteral(" "))),
        .params = {{QStringLiteral("AVIP_CODE"), QStringLiteral("C0010")},
                   {QStringLiteral("AMEMBER_GROUP_CODE"), QStringLiteral("B0001")},
                   {QStringLiteral("AGUEST_TYPE"), QStringLiteral("Z0006")},
                   {QStringLiteral("ARSV_GUBUN_GROUP"), QStringLiteral("03")}},
        // clang-format off
        .criteria = {PlaceCombo(QStringLiteral("영업장"))
                         .Where(QStringLiteral("   AND A.UPJANG_CODE = :ARSV_UPJANG"),
                                QStringLiteral("ARSV_UPJANG"))
                         .PrintedAs(QStringLiteral("호텔구분")).Into(f.cboUpjang),
                     Combo(QStringLiteral("객실유형"), QStringLiteral("cboRoomType"),
                           [](TwCombo &c) { FillRoomTypeCombo(CurUpjangCode, QStringLiteral("T"), c); })
                         .Equals(QStringLiteral("A.ROOM_TYPE")).Width(90).MembershipOnly()
                         .Into(f.cboRoomType),
                     Combo(QStringLiteral("VIP"), QStringLiteral("cboVIPCode"),
                           [](TwCombo &c) { FillCodeCombo(QStringLiteral("C0010"), c, true, true); })
                         .Equals(QStringLiteral("A.VIP_YN")).Width(70).PrintedAs(QStringLiteral("VIP 여부"))
                         .Into(f.cboVIPCode),
                     Combo(QStringLiteral("단체"), QStringLiteral("cboGroupYN"), fillYesNo)
                         .Where(QStringLiteral("   AND CASE WHEN A.RSV_GUBUN = :ARSV_GUBUN_GROUP THEN 'Y' ELSE 'N' END = :AGROUP_YN"),
                                QStringLiteral("AGROUP_YN"))
                         .Width(60).PrintedAs(QStringLiteral("단체여부")).MembershipOnly().Into(f.cboGroupYN),
                     Combo(QStringLiteral("고객유형"), QStringLiteral("cboGuestTypeCode"),
                           [](TwCombo &c) { FillCodeCombo(QStringLiteral("Z0006"), c, true, true); })
                         .Where(QStringLiteral("   AND A.GUEST_TYPE = :AGUEST_TYPE_CODE"),
                                QStringLiteral("AGUEST_TYPE_CODE"))
                         .Width(100).Into(f.cboGuestTypeCode),
                     Combo(QStringLiteral("전용"), QStringLiteral("cboExclusiveCode"),
                           [](TwCombo &c) { FillCodeCombo(QStringLiteral("A0006"), c, true, true); })
                         .Bound(QStringLiteral("AEXCLUSIVE_CODE"))
                         .LineFor([](const QString &code) {
                             // An empty code adds no line, so this criterion then narrows nothing.
                             if (code.isEmpty())
                                 return QString();
                             // "I" keeps the reservations with EXCLUSIVE_CODE '01' and leaves
                             // :AEXCLUSIVE_CODE unused.
                             if (code == QLatin1String("I"))
                                 return QStringLiteral("   AND A.EXCLUSIVE_CODE = '01'");
                             // Any other code keeps '02' reservations whose member's main member
                             // is among the AA010MS members with an application number above '0'
                             // and this exclusive code. Only this branch reads :AEXCLUSIVE_CODE.
                             return QStringLiteral(
                                 "   AND A.EXCLUSIVE_CODE = '02'\n"
                                 "   AND B.MAIN_MEMBER_NO IN (SELECT MEMBER_NO FROM AA010MS\n"
                                 "                             WHERE APPLICATION_NO > '0'\n"
                                 "                               AND EXCLUSIVE_CODE = :AEXCLUSIVE_CODE)");
                         })
                         .Width(90).PrintedAs(QStringLiteral("전용여부")).MembershipOnly()
                         .Into(f.cboExclusiveCode),
                     Combo(QStringLiteral("누리"), QStringLiteral("cboNuriYN"), fillYesNo)
                         .Equals(QStringLiteral("A.NURI_YN")).Width(60).NotPrinted().NewLine(),
                     kGuestName.NotPrinted(), kRsvNo.NotPrinted(),
                     TextCriterion(QStringLiteral("회원번호"), QStringLiteral("edtMemberNo"))
                         .Equals(QStringLiteral("A.MEMBER_NO")).Width(85).MaxLength(10).NotPrinted()
                         .MembershipOnly().Into(f.edtMemberNo)},
        // clang-format on
        // the rooms of a reservation of three rooms whole ("60201,60202,60203"), a longer
        // list from its first room on
        // clang-format off
        .columns =
            {KeyCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 65).PaperWidth(72),
             TextCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 130),
             KeyCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55)
                 .PrintedAs(QStringLiteral("유형")).PaperWidth(35),
             CenterCol(QStringLiteral("객실전망"), QStringLiteral("ROOM_VIEW"), 55)
                 .PrintedAs(QStringLiteral("전망")).PaperWidth(35),
             CenterCol(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 85)
                 .Printed(false).Sorted().MembershipOnly(),
             TextCol(QStringLiteral("회원성명"), QStringLiteral("MEMBER_NAME"))
                 .Printed(false).Sorted().MembershipOnly(),
             TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 90).Sorted(),
             DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).Sorted().PaperWidth(66),
             NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35).PaperWidth(28),
             DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).Sorted().PaperWidth(66),
             AmountCol(QStringLiteral("예약수"), QStringLiteral("ROOM_CNT"), 45).PaperWidth(41),
             AmountCol(QStringLiteral("입실수"), QStringLiteral("CHECKIN_ROOM_CNT"), 45).PaperWidth(41),
             AmountCol(QStringLiteral("잔여수"), QStringLiteral("REMAIN_CNT"), 45).PaperWidth(41),
             CenterCol(QStringLiteral("VIP"), QStringLiteral("VIP_CODE"), 50).PaperWidth(40),
             CenterCol(QStringLiteral("회원유형"), QStringLiteral("MEMBER_GROUP_NAME"), 70).PaperWidth(56),
             CenterCol(QStringLiteral("고객유형"), QStringLiteral("GUEST_TYPE"), 70).PaperWidth(60),
             AmountCol(QStringLiteral("객실료"), QStringLiteral("ROOM_RATE"), 70)
                 .Summed(false).PaperWidth(71),
             CenterCol(QStringLiteral("행사번호"), QStringLiteral("EVENT_NO"), 85)
                 .Printed(false).MembershipOnly(),
             TextCol(QStringLiteral("행사명"), QStringLiteral("EVENT_NAME"), 110)
                 .Printed(false).Sorted().MembershipOnly(),
             CenterCol(QStringLiteral("전화번호"), QStringLiteral("MOBILE_NO"), 100).PaperWidth(85),
             TextCol(QStringLiteral("예약자명"), QStringLiteral("ACCEPT_NAME")).Sorted().PaperWidth(60),
             TextCol(QStringLiteral("비고"), QStringLiteral("REMARKS"), 200).Printed(false),
             CenterCol(QStringLiteral("누리"), QStringLiteral("NURI_YN"), 40).Printed(false)},
        // clang-format on
        .sorts = {QStringLiteral("GUEST_NAME"), QStringLiteral("TEMP_RSV_NO")},
        .conditionSeparator = QStringLiteral(", "),
        .drill = {InquiryDrill::Kind::Custom,
                  [](TInquiryPage &, const InquiryRow &row) { OpenDAI010With(row[u"TEMP_RSV_NO"]); }},
        .report = {QStringLiteral("DBP010"), QStringLiteral("도착예정자 현황")},
        .legends = {InquiryLegend{QStringLiteral("lblLegend"),
                                  QStringLiteral("* 객실전망 S/SB는 청색으로 표시됩니다.")}
                        .Into(f.lblLegend)}};
}

// ---- DBS020 ----

QString dateWord(QString &word)
{
    // Removes every dash in place and returns the word. A date typed or shown as "YYYY-MM-DD"
    // therefore binds as the eight digits the date columns hold.
    word.remove(u'-');
    return word;
}

// Lists checked-out stays of the current place, one row each, joined to the rate row of their last
// night. That night is the day before check-out, or the check-out day itself for a stay of no
// night. The USE_DATE test ties the listing to where the last night falls. With a period of the
// 1st to the 10th, a stay in on the 9th and out on the 12th has its last night on the 11th and is
// not listed.
InquiryPage pastStaysPage(TfrmDBS020 &f)
{
    // One key is chosen and its single AND line is bound to :AWORD. The reservation key widens the
    // word with MakeNo99, the member key with NormalizeNo10, and both date keys strip dashes. The
    // others bind the word as typed, as an exact match.
    return {
        .name = QStringLiteral("frmDBS020"),
        .caption = QStringLiteral("과거투숙사항조회"),
        .sql =
            QStringLiteral(
                "SELECT %1 AS TEMP_RSV_NO, A.ROOM_NO, A.GUEST_NAME, SUBSTR(FN_ZA010MS_04(A.ID_NO), 1, 6) AS BIRTH_DATE,\n"
                "       A.ROOM_TYPE, A.CHECKIN_DATE, %2 AS NIGHTS, A.CHECKOUT_DATE, A.MEMBER_NO, A.MEMBER_NAME, A.TAX_YN,\n"
                "       R.HALIN_RATE, R.UNIT_AMT, A.PERSON_CNT + A.OVER_PERSON AS PERSON_CNT, A.SECRET_YN,\n"
                "       FN_GET_EMP_NAME(A.U_EMP_NO) AS OUT_EMP_NAME, %3 AS REMARKS, A.OUT_YN, A.RSV_NO, A.MANAGE_NO\n"
                "  FROM DA010MS A\n"
                "  JOIN DA030MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.RSV_NO = A.RSV_NO AND R.MANAGE_NO = A.MANAGE_NO\n"
                "               AND R.USE_DATE = CASE WHEN A.CHECKIN_DATE = A.CHECKOUT_DATE THEN A.CHECKOUT_DATE\n"
                "                                     ELSE TO_CHAR(TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD') END\n"
                " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
                "   AND A.OUT_YN = 'Y'\n"
                // the last night lies in the period, so the check-out on its day or the next
                "   AND A.CHECKOUT_DATE BETWEEN :ADATE_FROM\n"
                "                           AND TO_CHAR(TO_DATE(:ADATE_TO, 'YYYYMMDD') + 1, 'YYYYMMDD')\n"
                "   AND R.USE_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                "/*criteria*/\n"
                " ORDER BY CHECKIN_DATE, ROOM_NO")
                .arg(kStayNo, kStayNights, oneLine(QStringLiteral("A.REMARKS"), QStringLiteral(" "))),
        // clang-format off
        .criteria =
            {SearchKey(
                 QStringLiteral("검색조건"), QStringLiteral("cboSearchKey"),
                 {{QStringLiteral("예약번호"), QStringLiteral("   AND A.RSV_NO = :AWORD"),
                   [](QString &w) { return MakeNo99(w); }},
                  {QStringLiteral("객실번호"), QStringLiteral("   AND A.ROOM_NO = :AWORD"), {}},
                  {QStringLiteral("투숙객명"), QStringLiteral("   AND A.GUEST_NAME = :AWORD"), {}},
                  {QStringLiteral("회원번호"), QStringLiteral("   AND A.MEMBER_NO = :AWORD"), widenMember},
                  {QStringLiteral("회원성명"), QStringLiteral("   AND A.MEMBER_NAME = :AWORD"), {}},
                  {QStringLiteral("입실일자"), QStringLiteral("   AND A.CHECKIN_DATE = :AWORD"), dateWord},
                  {QStringLiteral("퇴실일자"), QStringLiteral("   AND A.CHECKOUT_DATE = :AWORD"), dateWord}})
                 .Width(100).MaxLength(50).Into(f.cboSearchKey).Into(f.edtSearchWord)},
        // clang-format on
        .columns = {CenterCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 75),
                    CenterCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60),
                    TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 90),
                    CenterCol(QStringLiteral("생년월일"), QStringLiteral("BIRTH_DATE"), 60).Printed(false),
                    CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55),
                    DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")),
                    NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35),
                    DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")),
                    CenterCol(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 85).Printed(false),
                    TextCol(QStringLiteral("회원성명"), QStringLiteral("MEMBER_NAME")).Printed(false),
                    CenterCol(QStringLiteral("TAX"), QStringLiteral("TAX_YN"), 35),
                    NumberCol(QStringLiteral("할인율"), QStringLiteral("HALIN_RATE"), 50),
                    AmountCol(QStringLiteral("객실요금"), QStringLiteral("UNIT_AMT"), 75).Summed(false),
                    NumberCol(QStringLiteral("투숙인원"), QStringLiteral("PERSON_CNT"), 55),
                    CenterCol(QStringLiteral("사생활보호"), QStringLiteral("SECRET_YN"), 65),
                    CenterCol(QStringLiteral("퇴실담당자"), QStringLiteral("OUT_EMP_NAME"), 70),
                    TextCol(QStringLiteral("비고"), QStringLiteral("REMARKS"), 200).Printed(false)},
        .sortText = QStringLiteral("입실일자, 객실번호"),
        .conditionSeparator = QStringLiteral(", "),
        .drill = {InquiryDrill::Kind::ByOutYn},
        .report = {QStringLiteral("DBP020"), QStringLiteral("과거투숙사항조회")},
        .legends = {{QStringLiteral("lblLegend"), QStringLiteral("* 재실중인 객실은 조회되지 않습니다.")}}};
}

// ---- DBS060 / DBS061 ----

const QStringList kFilterCaptions{
    QStringLiteral("전체"),   QStringLiteral("Comp"),       QStringLiteral("House Use"),
    QStringLiteral("VIP"),    QStringLiteral("당일투숙자"), QStringLiteral("Stay-Over"),
    QStringLiteral("이월자"), QStringLiteral("Walk-In"),    QStringLiteral("대체")};
// Parallel to kFilterCaptions by index, with the empty first value meaning all. The forms reach
// the buttons by position: 4 and 5 (TODAY, STAY) are enabled only for a one-day period, and 8
// (ALT) is shown only in a membership hotel. Reordering either list moves those rules onto other
// buttons.
const QStringList kFilterValues{QString(),
                                QStringLiteral("COMP"),
                                QStringLiteral("HOUSE"),
                                QStringLiteral("VIP"),
                                QStringLiteral("TODAY"),
                                QStringLiteral("STAY"),
                                QStringLiteral("CARRY"),
                                QStringLiteral("WALK"),
                                QStringLiteral("ALT")};

// Maps a filter value to the AND line the radio criterion adds. TODAY and STAY compare check-in
// with the period's start alone, so they only make sense when start and end are the same day; the
// forms enforce that.
QString filterLine(const QString &filter)
{
    // Built once on first call and shared by every later lookup.
    static const QHash<QString, QString> lines{
        {QStringLiteral("COMP"), QStringLiteral("   AND A.GUEST_TYPE = '900'")},
        {QStringLiteral("HOUSE"), QStringLiteral("   AND A.GUEST_TYPE = '910'")},
        {QStringLiteral("VIP"), QStringLiteral("   AND A.VIP_YN = 'Y'")},
        {QStringLiteral("TODAY"), QStringLiteral("   AND A.CHECKIN_DATE = :ADATE_FROM")},
        {QStringLiteral("STAY"), QStringLiteral("   AND A.CHECKIN_DATE < :ADATE_FROM")},
        {QStringLiteral("CARRY"), QStringLiteral("   AND A.CHECKIN_TYPE = '2'")},
        {QStringLiteral("WALK"), QStringLiteral("   AND A.CHECKIN_TYPE = '3'")},
        // an exclusive room taken by someone outside the room's owners
        {QStringLiteral("ALT"),
         QStringLiteral("   AND EXISTS (SELECT 1 FROM DZ020MS X WHERE X.UPJANG_CODE = A.UPJANG_CODE\n"
                        "                  AND X.ROOM_NO = A.ROOM_NO AND X.EXCLUSIVE_CODE <> '01')\n"
                        "   AND COALESCE(A.MEMBER_NO, '9900000001') NOT IN\n"
                        "       (SELECT M.MEMBER_NO FROM BB010MS M\n"
                        "         WHERE M.MAIN_MEMBER_NO IN (SELECT O.MAIN_MEMBER_NO FROM AA010MS C\n"
                        "                                      JOIN BB010MS O ON O.MEMBER_NO = C.MEMBER_NO\n"
                        "                                     WHERE C.EXCLUSIVE_ROOM_NO = A.ROOM_NO))")}};
    // The empty value of "전체", or any value not in the map, yields an empty string, so no line is
    // added.
    return lines.value(filter);
}

// The extra text is spliced inside the inner query after the period test and before the criteria
// marker, so it narrows the stays before they are sorted. It must start with the AND indent and
// end with a newline, as the VIP line does. In the night test, a stay in on the 5th and out on the
// 8th is kept for a period from the 7th (8 > 7), but dropped for one from the 8th. A stay in and
// out on the 7th is kept through the equality branch. Each lateral join is limited to one row, so
// a stay stays one row.
QString stayPeriodSql(const QString &extra)
{
    // The period's stays sorted on their own, with what the list shows of them, and their
    // rates, codes and main rooms looked up by key as the sorted stays come: a month of a
    // large house (tens of thousands of stays) shows its first page once the stays are
    // sorted, not after every stay has been joined.
    return QStringLiteral(
               "SELECT %1 AS TEMP_RSV_NO, A.ROOM_NO, A.MEMBER_NO, A.GUEST_NAME, A.ROOM_TYPE,\n"
               "       TO_CHAR(A.I_DATE, 'YYYY-MM-DD HH24:MI') AS ARRIVAL_TIME, A.CHECKIN_DATE, %2 AS NIGHTS,\n"
               "       A.CHECKOUT_DATE, GT.DETAIL_NAME AS GUEST_TYPE_NAME, SG.DETAIL_NAME AS SEGMENT_NAME, A.TAX_YN,\n"
               "       R.UNIT_AMT AS ROOM_RATE, COALESCE(R.FNB_AMT, 0) AS FNB_AMT,\n"
               "       CASE WHEN A.MAIN_YN = 'Y' THEN '●' ELSE G.ROOM_NO END AS MAIN_ROOM,\n"
               "       E.EMP_NAME, A.SECRET_YN, %3 AS REMARKS,\n"
               "       (SELECT MAX(C.CAR_NO) FROM DA040MS C WHERE C.UPJANG_CODE = A.UPJANG_CODE AND C.RSV_NO = A.RSV_NO\n"
               "           AND C.MANAGE_NO = A.MANAGE_NO) AS CAR_NO,\n"
               "       A.OUT_YN, A.RSV_NO, A.MANAGE_NO\n"
               "  FROM (SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.ROOM_NO, A.MEMBER_NO, A.GUEST_NAME, A.ROOM_TYPE,\n"
               "               A.I_DATE, A.CHECKIN_DATE, A.CHECKOUT_DATE, A.GUEST_TYPE, A.MARKET_SEGMENT_SE, A.TAX_YN,\n"
               "               A.MAIN_YN, A.MASTER_NO, A.I_EMP_NO, A.SECRET_YN, A.REMARKS, A.OUT_YN\n"
               "          FROM DA010MS A\n"
               "         WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
               "           AND A.MANAGE_NO > 0\n"
               "           AND A.OUT_YN IN ('Y', 'N')\n"
               // a night in the period: from check-in to the night before check-out, the
               // day itself for a stay of no night (written as ranges the planner can
               // estimate from the dates' statistics)
               "           AND A.CHECKIN_DATE <= :ADATE_TO\n"
               "           AND (A.CHECKOUT_DATE > :ADATE_FROM\n"
               "                OR (A.CHECKOUT_DATE = :ADATE_FROM AND A.CHECKIN_DATE = :ADATE_FROM))\n"
               "%4"
               "/*criteria*/\n"
               "         ORDER BY A.GUEST_NAME, A.ROOM_NO) A\n"
               // the first night's rate by its key: the period's stays read their own rows,
               // not every night the place has rated
               "  LEFT JOIN LATERAL (SELECT R.UNIT_AMT, R.FNB_AMT FROM DA030MS R\n"
               "                      WHERE R.UPJANG_CODE = A.UPJANG_CODE AND R.RSV_NO = A.RSV_NO\n"
               "                        AND R.MANAGE_NO = A.MANAGE_NO AND R.USE_DATE = A.CHECKIN_DATE LIMIT 1) R ON TRUE\n"
               "  LEFT JOIN LATERAL (SELECT GT.DETAIL_NAME FROM ZX010MS GT\n"
               "                      WHERE GT.HEAD = 'Z0006' AND GT.DETAIL = A.GUEST_TYPE LIMIT 1) GT ON TRUE\n"
               "  LEFT JOIN LATERAL (SELECT SG.DETAIL_NAME FROM ZX010MS SG\n"
               "                      WHERE SG.HEAD = 'Z0030' AND SG.DETAIL = A.MARKET_SEGMENT_SE LIMIT 1) SG ON TRUE\n"
               "  LEFT JOIN LATERAL (SELECT E.EMP_NAME FROM ZA010MS E WHERE E.EMP_NO = A.I_EMP_NO LIMIT 1) E ON TRUE\n"
               "  LEFT JOIN LATERAL (SELECT G.ROOM_NO FROM DA020MS G WHERE G.MASTER_NO = A.MASTER_NO LIMIT 1) G ON TRUE\n"
               " ORDER BY GUEST_NAME, ROOM_NO")
        .arg(kStayNo, kStayNights, oneLine(QStringLiteral("A.REMARKS"), QStringLiteral(" // ")), extra);
}

// One definition serves both forms: id names the page, and caption and extra set the title and the
// VIP narrowing. The radio binds its value as AFILTER and adds filterLine's text for it. The car
// criterion keeps stays with any car whose number starts with the typed text of up to four
// characters.
InquiryPage stayPeriodPage(TfrmDBS060 &f, const QString &id, const QString &caption, const QString &extra)
{
    // Both forms print as DBP060. The drill goes by OUT_YN, since this list holds stays that are
    // still in and stays already out.
    return {
        .name = QStringLiteral("frm") + id,
        .caption = caption,
        .sql = stayPeriodSql(extra),
        // clang-format off
        .criteria =
            {Radio(QString(), QStringLiteral("rdgFilter"), kFilterCaptions, kFilterValues)
                 .Bound(QStringLiteral("AFILTER")).LineFor(filterLine).NotPrinted().ButtonsInto(f.rdgFilters),
             kRsvNo.NotPrinted().NewLine(), kGuestName.NotPrinted(),
             TextCriterion(QStringLiteral("차량번호"), QStringLiteral("edtCarNo"))
                 .Where(QStringLiteral(
                            "   AND EXISTS (SELECT 1 FROM DA040MS C WHERE C.UPJANG_CODE = A.UPJANG_CODE\n"
                            "                  AND C.RSV_NO = A.RSV_NO AND C.MANAGE_NO = A.MANAGE_NO\n"
                            "                  AND C.CAR_NO LIKE :ACAR_NO)"),
                        QStringLiteral("ACAR_NO"))
                 .BindAs(BindPrefix).Width(50).MaxLength(4).NotPrinted()},
        // clang-format on
        // clang-format off
        .columns =
            {CenterCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 75)
                 .PrintedAs(QStringLiteral("Rev.No")).PaperWidth(72),
             KeyCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60)
                 .PrintedAs(QStringLiteral("Room.No")).PaperWidth(50),
             CenterCol(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 85)
                 .MembershipOnly().PrintedAs(QStringLiteral("Member.No")).PaperWidth(65),
             TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 90)
                 .Sorted().PrintedAs(QStringLiteral("GuestName")).PaperWidth(80),
             KeyCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55)
                 .PrintedAs(QStringLiteral("RoomType")).PaperWidth(55),
             CenterCol(QStringLiteral("도착시간"), QStringLiteral("ARRIVAL_TIME"), 110)
                 .PrintedAs(QStringLiteral("C/In Date")).PaperWidth(90),
             NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35)
                 .PrintedAs(QStringLiteral("Night")).PaperWidth(32),
             DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"))
                 .Sorted().PrintedAs(QStringLiteral("C/out Date")).PaperWidth(66),
             CenterCol(QStringLiteral("고객유형"), QStringLiteral("GUEST_TYPE_NAME"), 70)
                 .PrintedAs(QStringLiteral("Guest Type")).PaperWidth(60),
             CenterCol(QStringLiteral("시장구분"), QStringLiteral("SEGMENT_NAME"), 70).Printed(false),
             CenterCol(QStringLiteral("TAX"), QStringLiteral("TAX_YN"), 35).PaperWidth(30),
             AmountCol(QStringLiteral("객실료"), QStringLiteral("ROOM_RATE"), 70)
                 .Summed(false).PrintedAs(QStringLiteral("Room Rate")).PaperWidth(71),
             AmountCol(QStringLiteral("식음료"), QStringLiteral("FNB_AMT"), 60).Printed(false).Summed(false),
             CenterCol(QStringLiteral("주객실"), QStringLiteral("MAIN_ROOM"), 55)
                 .PrintedAs(QStringLiteral("Main Room")).PaperWidth(62),
             CenterCol(QStringLiteral("입실담당자"), QStringLiteral("EMP_NAME"), 70)
                 .PrintedAs(QStringLiteral("In Charge")).PaperWidth(56),
             CenterCol(QStringLiteral("사생활"), QStringLiteral("SECRET_YN"), 45)
                 .PrintedAs(QStringLiteral("Secret")).PaperWidth(40),
             CenterCol(QStringLiteral("차량번호"), QStringLiteral("CAR_NO")).Printed(false),
             TextCol(QStringLiteral("비고"), QStringLiteral("REMARKS"), 200).Printed(false)},
        // clang-format on
        .sorts = {QStringLiteral("GUEST_NAME"), QStringLiteral("ROOM_NO")},
        .drill = {InquiryDrill::Kind::ByOutYn},
        .report = {QStringLiteral("DBP060"), QStringLiteral("투숙현황")}};
}

// ---- DBS150 ----

InquiryPage inHouseGuestsPage(TfrmDBS150 &f)
{
    // Lists stays still in the house (OUT_YN 'N') with no period. The rate, the food-and-beverage
    // amount and the car number come from functions given the stay key; the first two are also
    // given :ATASK_DATE. The exclusive criterion counts a stay without a member row as 'I'. The
    // drill opens DAI020 on the room number, not on the stay.
    return {
        .name = QStringLiteral("frmDBS150"),
        .caption = QStringLiteral("재실고객조회"),
        .period = Period::None,
        .sql =
            QStringLiteral(
                "SELECT %1 AS TEMP_RSV_NO, A.ROOM_NO, A.GUEST_NAME, A.ROOM_TYPE, A.CHECKIN_DATE, %2 AS NIGHTS,\n"
                "       A.CHECKOUT_DATE, A.MEMBER_NO, B.MEMBER_NAME, A.SECRET_YN,\n"
                "       FN_DA030MS_01(%3, :ATASK_DATE) AS ROOM_RATE, FN_DA030MS_09(%3, :ATASK_DATE) AS FNB_AMT,\n"
                "       FN_DA040MS_01(%3) AS CAR_NO, FN_ZA010MS_04(A.MOBILE_TEL) AS MOBILE_NO,\n"
                "       FN_GET_EMP_NAME(A.I_EMP_NO) AS EMP_NAME, FN_BB010MS_01(A.EVENT_NO) AS EVENT_NAME, %4 AS REMARKS,\n"
                "       A.OUT_YN, A.RSV_NO, A.MANAGE_NO\n"
                "  FROM DA010MS A\n"
                "  LEFT JOIN BB010MS B ON B.MEMBER_NO = A.MEMBER_NO\n"
                " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
                "   AND A.OUT_YN = 'N'\n"
                "/*criteria*/\n"
                " ORDER BY ROOM_NO, GUEST_NAME")
                .arg(kStayNo, kStayNights, kStayKey,
                     oneLine(QStringLiteral("A.REMARKS"), QStringLiteral(" "))),
        // clang-format off
        .criteria =
            {Combo(QStringLiteral("전용구분"), QStringLiteral("cboExclusiveCode"),
                   [](TwCombo &c) { FillCodeCombo(QStringLiteral("A0006"), c, true, true); })
                 .Where(QStringLiteral("   AND COALESCE(B.EXCLUSIVE_CODE, 'I') = :AEXCLUSIVE_CODE"),
                        QStringLiteral("AEXCLUSIVE_CODE"))
                 .Width(90).NotPrinted().MembershipOnly(),
             kRsvNo.Into(f.edtRsvNo), kGuestName.Into(f.edtGuestName),
             Prefix(QStringLiteral("회원성명"), QStringLiteral("edtMemberName"),
                    QStringLiteral("B.MEMBER_NAME"))
                 .Width(90).MaxLength(50).Into(f.edtMemberName),
             TextCriterion(QStringLiteral("연 회 명"), QStringLiteral("edtEventName"))
                 .Where(QStringLiteral("   AND FN_BB010MS_01(A.EVENT_NO) LIKE :AEVENT_NAME"),
                        QStringLiteral("AEVENT_NAME"))
                 .BindAs(BindPrefix).Width(100).MaxLength(50).Into(f.edtEventName),
             TextCriterion(QStringLiteral("차량번호"), QStringLiteral("edtCarNo"))
                 .Where(QStringLiteral(
                            "   AND EXISTS (SELECT 1 FROM DA040MS C WHERE C.UPJANG_CODE = A.UPJANG_CODE\n"
                            "                  AND C.RSV_NO = A.RSV_NO AND C.MANAGE_NO = A.MANAGE_NO\n"
                            "                  AND C.CAR_NO LIKE :ACAR_NO)"),
                        QStringLiteral("ACAR_NO"))
                 .BindAs(BindPrefix).Width(70).MaxLength(20).Into(f.edtCarNo)},
        // clang-format on
        // clang-format off
        .columns =
            {CenterCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 75).PaperWidth(72),
             KeyCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60).PaperWidth(48),
             TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 90).Sorted().PaperWidth(75),
             KeyCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55).PaperWidth(48),
             DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).Sorted().PaperWidth(66),
             NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35).PaperWidth(28),
             DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).Sorted().PaperWidth(66),
             CenterCol(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 85)
                 .MembershipOnly().PaperWidth(68),
             TextCol(QStringLiteral("회원성명"), QStringLiteral("MEMBER_NAME"))
                 .MembershipOnly().PaperWidth(60),
             CenterCol(QStringLiteral("사생활보호"), QStringLiteral("SECRET_YN"), 65).PaperWidth(55),
             AmountCol(QStringLiteral("객실요금"), QStringLiteral("ROOM_RATE"), 75)
                 .Summed(false).PaperWidth(71),
             AmountCol(QStringLiteral("식음료"), QStringLiteral("FNB_AMT"), 60).Printed(false).Summed(false),
             CenterCol(QStringLiteral("차량번호"), QStringLiteral("CAR_NO"), 90).PaperWidth(75),
             CenterCol(QStringLiteral("휴대폰"), QStringLiteral("MOBILE_NO"), 100).Printed(false),
             CenterCol(QStringLiteral("입실담당자"), QStringLiteral("EMP_NAME"), 70).PaperWidth(60),
             TextCol(QStringLiteral("연회명"), QStringLiteral("EVENT_NAME"), 110).Printed(false),
             TextCol(QStringLiteral("비고"), QStringLiteral("REMARKS"), 200).Printed(false)},
        // clang-format on
        .sorts = {QStringLiteral("ROOM_NO"), QStringLiteral("GUEST_NAME")},
        .drill = {InquiryDrill::Kind::Custom,
                  [](TInquiryPage &, const InquiryRow &row) { OpenDAI020With(row[u"ROOM_NO"]); }},
        .report = {QStringLiteral("DBP150"), QStringLiteral("재실고객조회")}};
}

// The printed lists that carry the remarks on a second line under each row.
void addRemarksLine(TfrmDZP002 &report, double left)
{
    // A sub-detail band 16 high under each detail record, holding the caption and the record's
    // remarks.
    auto *band = new TQRBand(report.qrpReport, QStringLiteral("qrbRemarks"), TQRBand::Type::SubDetail, 16);
    // The band prints only when REMARKS is non-blank after trimming, so rows without remarks take
    // no extra line. The lambda holds the report by reference and reads a REMARKS field, so the
    // band belongs only on reports of pages whose query returns that field.
    band->PrintIf = [&report](int record) {
        return !InquiryRow(report.cdsQuery, record)[u"REMARKS"].trimmed().isEmpty();
    };
    auto *title = new TQRLabel(band, QStringLiteral("qrlRemarksTitle"), QStringLiteral("비고 :"));
    title->setFont(ReportFont(QStringLiteral("굴림"), 8));
    // The caption takes the first 40 units from left; the remarks text starts right after it.
    title->setGeometry(left, 1, 40, 14);
    auto *text = new TQRDBText(band, QStringLiteral("qrdRemarks"), QStringLiteral("REMARKS"));
    text->setFont(ReportFont(QStringLiteral("굴림"), 8));
    text->setAutoSize(false);
    // Spans the rest of the page width. With left 20, the text starts at 60 and is the content
    // width less 60 wide; auto-size is off so long remarks stay in that box.
    text->setGeometry(left + 40, 1, report.qrpReport->contentRect().width() - left - 40, 14);
}

// ---- DBS151 ----

// The code names of a stay, its figures of the business date and its balance (the one the
// check-out reads: charges, the deferred part of the outlets' posts, less every payment).
const InquiryPage kDBS151{
    .name = QStringLiteral("frmDBS151"),
    .caption = QStringLiteral("재실객실조회2"),
    .period = Period::None,
    .sql =
        QStringLiteral(
            "SELECT A.ROOM_NO, %1 AS TEMP_RSV_NO, A.GUEST_NAME, N1.DETAIL_NAME AS ROOM_TYPE_NAME,\n"
            "       N2.DETAIL_NAME AS ROOM_VIEW_NAME, N3.DETAIL_NAME AS CLEAN_STAT_NAME,\n"
            "       A.CHECKIN_DATE, %2 AS NIGHTS, A.CHECKOUT_DATE, N4.DETAIL_NAME AS CHECKIN_TYPE_NAME,\n"
            "       N5.DETAIL_NAME AS GUEST_TYPE_NAME, N6.DETAIL_NAME AS USER_CODE_NAME,\n"
            "       A.MEMBER_NO, COALESCE(B.MEMBER_NAME, A.MEMBER_NAME) AS MEMBER_NAME,\n"
            "       N7.DETAIL_NAME AS TAX_NAME, N8.DETAIL_NAME AS VIP_NAME, N9.DETAIL_NAME AS NATION_NAME,\n"
            "       N10.DETAIL_NAME AS SEGMENT_NAME, N11.DETAIL_NAME AS RATE_TYPE_NAME,\n"
            "       N12.DETAIL_NAME AS RSV_METHOD_NAME,\n"
            "       P.DEPOSIT_AMT, R.STANDARD_AMT, R.HALIN_RATE, R.ROOM_RATE, R.TOTAL_RATE, V.CAR_NO, V.CAR_CNT,\n"
            "       A.PERSON_CNT, %3 AS RSV_REMARKS, FN_GET_EMP_NAME(A.I_EMP_NO) AS EMP_NAME,\n"
            "       TO_CHAR(A.I_DATE, 'YYYY-MM-DD HH24:MI') AS CHECKIN_TIME, Z.EXCLUSIVE_CODE,\n"
            "       FN_DCI010_BALANCE(A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO) AS BALANCE_AMT,\n"
            "       A.OUT_YN, A.RSV_NO, A.MANAGE_NO\n"
            "  FROM DA010MS A\n"
            "  JOIN DZ020MS Z ON Z.UPJANG_CODE = A.UPJANG_CODE AND Z.ROOM_NO = A.ROOM_NO\n"
            "  LEFT JOIN BB010MS B ON B.MEMBER_NO = A.MEMBER_NO\n"
            "  LEFT JOIN CA010MS C ON C.RSV_NO = A.RSV_NO\n"
            // the code names, one join each (a function call a row costs seconds in a full house)
            "  LEFT JOIN ZX010MS N1 ON N1.HEAD = 'DA009' AND N1.DETAIL = A.ROOM_TYPE\n"
            "  LEFT JOIN ZX010MS N2 ON N2.HEAD = 'DA004' AND N2.DETAIL = A.ROOM_VIEW\n"
            "  LEFT JOIN ZX010MS N3 ON N3.HEAD = 'DA002' AND N3.DETAIL = Z.CLEAN_STAT\n"
            "  LEFT JOIN ZX010MS N4 ON N4.HEAD = 'DA001' AND N4.DETAIL = A.CHECKIN_TYPE\n"
            "  LEFT JOIN ZX010MS N5 ON N5.HEAD = 'Z0006' AND N5.DETAIL = A.GUEST_TYPE\n"
            "  LEFT JOIN ZX010MS N6 ON N6.HEAD = 'C0019' AND N6.DETAIL = A.USER_CODE\n"
            "  LEFT JOIN ZX010MS N7 ON N7.HEAD = 'C0011' AND N7.DETAIL = A.TAX_YN\n"
            "  LEFT JOIN ZX010MS N8 ON N8.HEAD = 'C0010' AND N8.DETAIL = A.VIP_YN\n"
            "  LEFT JOIN ZX010MS N9 ON N9.HEAD = 'Z0001' AND N9.DETAIL = A.NATION_CODE\n"
            "  LEFT JOIN ZX010MS N10 ON N10.HEAD = 'DA007' AND N10.DETAIL = A.MARKET_SEGMENT\n"
            "  LEFT JOIN ZX010MS N11 ON N11.HEAD = 'DA008' AND N11.DETAIL = A.RATE_TYPE\n"
            "  LEFT JOIN ZX010MS N12 ON N12.HEAD = 'C0006' AND N12.DETAIL = A.RSV_GUBUN\n"
            // the stay's nights, charges, deposits and payments, and cars
            "  CROSS JOIN LATERAL (SELECT MAX(CASE WHEN D.USE_DATE = :ATASK_DATE THEN D.STANDARD_AMT END) AS STANDARD_AMT,\n"
            "                             MAX(CASE WHEN D.USE_DATE = :ATASK_DATE THEN D.HALIN_RATE END) AS HALIN_RATE,\n"
            "                             MAX(CASE WHEN D.USE_DATE = :ATASK_DATE THEN D.UNIT_AMT END) AS ROOM_RATE,\n"
            "                             COALESCE(SUM(D.UNIT_AMT), 0) AS TOTAL_RATE\n"
            "                        FROM DA030MS D WHERE D.UPJANG_CODE = A.UPJANG_CODE AND D.RSV_NO = A.RSV_NO\n"
            "                         AND D.MANAGE_NO = A.MANAGE_NO) R\n"
            "  CROSS JOIN LATERAL (SELECT COALESCE(SUM(X.PAY_AMT), 0) AS DEPOSIT_AMT\n"
            "                        FROM DC030MS X WHERE X.UPJANG_CODE = A.UPJANG_CODE AND X.RSV_NO = A.RSV_NO\n"
            "                         AND X.MANAGE_NO = A.MANAGE_NO AND X.DEPOSIT_YN = 'Y') P\n"
            "  CROSS JOIN LATERAL (SELECT STRING_AGG(X.CAR_NO, ', ' ORDER BY X.SEQ_NO) AS CAR_NO, COUNT(*) AS CAR_CNT\n"
            "                        FROM DA040MS X WHERE X.UPJANG_CODE = A.UPJANG_CODE AND X.RSV_NO = A.RSV_NO\n"
            "                         AND X.MANAGE_NO = A.MANAGE_NO) V\n"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
            "   AND A.OUT_YN = 'N'\n"
            "/*criteria*/\n"
            " ORDER BY ROOM_NO, TEMP_RSV_NO")
            .arg(kStayNo, kStayNights, oneLine(QStringLiteral("C.REMARKS"), QStringLiteral(" "))),
    // clang-format off
    .criteria =
        {Combo(QStringLiteral("동 별"), QStringLiteral("cboDong"),
               [](TwCombo &c) {
                   // Filled first with the "all" entry. A count of two then means a single
                   // building, and the combo is refilled without that entry.
                   FillDongCombo(CurUpjangCode, c, true, true);
                   // one building: it is the only choice, never "all"
                   if (c.count() == 2)
                       FillDongCombo(CurUpjangCode, c, false, true);
                   // Whichever fill ran, the first entry is selected: "all" for several buildings,
                   // the lone building otherwise. The floor combo follows this one, taking the
                   // first two characters of the room number as the building and the third as the
                   // floor. For "60201" those are "60" and "2".
                   c.setCurrentIndex(0);
               })
             .Where(QStringLiteral("   AND SUBSTR(A.ROOM_NO, 1, 2) = :ADONG"), QStringLiteral("ADONG"))
             .Width(100),
         Combo(QStringLiteral("층 별"), QStringLiteral("cboFloor"))
             .Where(QStringLiteral("   AND SUBSTR(A.ROOM_NO, 3, 1) = :AFLOOR"), QStringLiteral("AFLOOR"))
             .Follows(QStringLiteral("cboDong"),
                      [](TwCombo &c, const QString &dong) { FillFloorCombo(CurUpjangCode, dong, c); })
             .Width(60),
         kRsvNo, kGuestName,
         Prefix(QStringLiteral("회원번호"), QStringLiteral("edtMemberNo"), QStringLiteral("A.MEMBER_NO"))
             .Width(85).MaxLength(10),
         TextCriterion(QStringLiteral("객실번호"), QStringLiteral("edtRoomNo"))
             .Equals(QStringLiteral("A.ROOM_NO")).Width(60).MaxLength(5)},
    // clang-format on
    .columns =
        {CenterCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60).Printed(false).Sorted(),
         CenterCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 75).Printed(false).Sorted(),
         TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 90).Printed(false).Sorted(),
         CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE_NAME"), 70),
         CenterCol(QStringLiteral("객실전망"), QStringLiteral("ROOM_VIEW_NAME"), 70),
         CenterCol(QStringLiteral("청소상태"), QStringLiteral("CLEAN_STAT_NAME"), 60),
         DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).Printed(false).Sorted(),
         NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35),
         DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).Printed(false).Sorted(),
         CenterCol(QStringLiteral("입실구분"), QStringLiteral("CHECKIN_TYPE_NAME"), 70),
         CenterCol(QStringLiteral("고객유형"), QStringLiteral("GUEST_TYPE_NAME")),
         CenterCol(QStringLiteral("본인여부"), QStringLiteral("USER_CODE_NAME"), 60),
         CenterCol(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 85),
         TextCol(QStringLiteral("회원성명"), QStringLiteral("MEMBER_NAME")),
         CenterCol(QStringLiteral("TAX"), QStringLiteral("TAX_NAME"), 45),
         CenterCol(QStringLiteral("VIP"), QStringLiteral("VIP_NAME"), 45),
         CenterCol(QStringLiteral("국적"), QStringLiteral("NATION_NAME"), 60),
         CenterCol(QStringLiteral("시장구분"), QStringLiteral("SEGMENT_NAME"), 70),
         CenterCol(QStringLiteral("요금구분"), QStringLiteral("RATE_TYPE_NAME"), 70),
         CenterCol(QStringLiteral("예약방법"), QStringLiteral("RSV_METHOD_NAME"), 70),
         AmountCol(QStringLiteral("예치금"), QStringLiteral("DEPOSIT_AMT"), 75).Summed(false),
         AmountCol(QStringLiteral("기준요금"), QStringLiteral("STANDARD_AMT"), 75).Summed(false),
         NumberCol(QStringLiteral("할인율"), QStringLiteral("HALIN_RATE"), 45),
         AmountCol(QStringLiteral("객실요금"), QStringLiteral("ROOM_RATE"), 75).Summed(false),
         AmountCol(QStringLiteral("총요금"), QStringLiteral("TOTAL_RATE")).Summed(false),
         CenterCol(QStringLiteral("차량번호"), QStringLiteral("CAR_NO"), 90),
         NumberCol(QStringLiteral("차량수"), QStringLiteral("CAR_CNT"), 45),
         NumberCol(QStringLiteral("인원"), QStringLiteral("PERSON_CNT"), 40),
         TextCol(QStringLiteral("예약참고"), QStringLiteral("RSV_REMARKS"), 200),
         CenterCol(QStringLiteral("입실담당자"), QStringLiteral("EMP_NAME"), 70),
         CenterCol(QStringLiteral("입실시간"), QStringLiteral("CHECKIN_TIME"), 110),
         CenterCol(QStringLiteral("전용구분"), QStringLiteral("EXCLUSIVE_CODE"), 55),
         AmountCol(QStringLiteral("잔액"), QStringLiteral("BALANCE_AMT"), 85).Summed(false),
         HiddenCol(QStringLiteral("OUT_YN"), QStringLiteral("OUT_YN")),
         HiddenCol(QStringLiteral("RSV_NO"), QStringLiteral("RSV_NO")),
         HiddenCol(QStringLiteral("MANAGE_NO"), QStringLiteral("MANAGE_NO"))},
    .sorts = {QStringLiteral("ROOM_NO"), QStringLiteral("TEMP_RSV_NO")},
    .drill = {InquiryDrill::Kind::Custom,
              [](TInquiryPage &, const InquiryRow &row) { OpenDAI020With(row[u"ROOM_NO"]); }}};

// The detail panel: caption and field, six to a line; the remarks on a line of their own.
const QList<std::pair<const char *, const char *>> kDBS151Detail{{"객실번호", "ROOM_NO"},
                                                                 {"예약번호", "TEMP_RSV_NO"},
                                                                 {"투숙객명", "GUEST_NAME"},
                                                                 {"객실유형", "ROOM_TYPE_NAME"},
                                                                 {"객실전망", "ROOM_VIEW_NAME"},
                                                                 {"청소상태", "CLEAN_STAT_NAME"},
                                                                 {"입실일자", "CHECKIN_DATE"},
                                                                 {"퇴실일자", "CHECKOUT_DATE"},
                                                                 {"박    수", "NIGHTS"},
                                                                 {"입실구분", "CHECKIN_TYPE_NAME"},
                                                                 {"고객유형", "GUEST_TYPE_NAME"},
                                                                 {"본인여부", "USER_CODE_NAME"},
                                                                 {"회원번호", "MEMBER_NO"},
                                                                 {"회원성명", "MEMBER_NAME"},
                                                                 {"TAX", "TAX_NAME"},
                                                                 {"VIP", "VIP_NAME"},
                                                                 {"국    적", "NATION_NAME"},
                                                                 {"시장구분", "SEGMENT_NAME"},
                                                                 {"요금구분", "RATE_TYPE_NAME"},
                                                                 {"예약방법", "RSV_METHOD_NAME"},
                                                                 {"예 치 금", "DEPOSIT_AMT"},
                                                                 {"기준요금", "STANDARD_AMT"},
                                                                 {"할 인 율", "HALIN_RATE"},
                                                                 {"객실요금", "ROOM_RATE"},
                                                                 {"총 요 금", "TOTAL_RATE"},
                                                                 {"잔    액", "BALANCE_AMT"},
                                                                 {"차량번호", "CAR_NO"},
                                                                 {"차 량 수", "CAR_CNT"},
                                                                 {"인    원", "PERSON_CNT"},
                                                                 {"입실담당", "EMP_NAME"},
                                                                 {"입실시간", "CHECKIN_TIME"},
                                                                 {"전용구분", "EXCLUSIVE_CODE"},
                                                                 {"예약참고", "RSV_REMARKS"}};

} // namespace

// ---- DBS010 ----

TfrmDBS010::TfrmDBS010(QWidget *parent) : TInquiryPage(parent)
{
    // Declare builds the page and points cboUpjang, cboRoomType, cboVIPCode, cboGroupYN,
    // cboGuestTypeCode, cboExclusiveCode, edtMemberNo and lblLegend at their widgets. Everything
    // below that uses them must come after this line.
    Declare(arrivalsPage(*this));
    StackCriteriaUnderPeriod();

    // Three buttons beyond the base page's; bbtParking also gets the F2 hotkey below.
    bbtParking =
        FormKit::createButton(panButtons, QStringLiteral("bbtParking"), QStringLiteral("주차증발급 (F2)"));
    bbtChangeRsv = FormKit::createButton(panButtons, QStringLiteral("bbtChangeRsv"),
                                         QStringLiteral("예약변경 / 예약취소"));
    bbtChangeRsv->setToolTip(QStringLiteral("Ctrl + F2"));
    bbtRoomTypeCount = FormKit::createButton(panButtons, QStringLiteral("bbtRoomTypeCount"),
                                             QStringLiteral("객실별 예정수"));
    // Each widget is inserted at position 0, so the last one inserted ends up first. The row reads
    // parking, change/cancel, count by room type, then the base buttons.
    buttonRow()->insertWidget(0, bbtRoomTypeCount);
    buttonRow()->insertWidget(0, bbtChangeRsv);
    buttonRow()->insertWidget(0, bbtParking);
    // F2 and the button call the same slot, so the permit flow is one code path.
    auto *f2 = FormKit::addHotkey(this, QStringLiteral("popHotkeyParking"), QStringLiteral("주차증발급"),
                                  QKeySequence(Qt::Key_F2));
    FormKit::bind(bbtParking, &QPushButton::clicked, this, &TfrmDBS010::bbtParkingClick);
    FormKit::bind(f2, &QAction::triggered, this, &TfrmDBS010::bbtParkingClick);
    FormKit::bind(bbtChangeRsv, &QPushButton::clicked, this, &TfrmDBS010::bbtChangeRsvClick);
    FormKit::bind(bbtRoomTypeCount, &QPushButton::clicked, this, &TfrmDBS010::bbtRoomTypeCountClick);

    // outside a membership hotel the sea views stand out in blue
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
        // Skipped in a membership hotel, on the selected row, whose own colors stand, and before
        // any query has run.
        if (MembershipHotel || paint.selected || !cdsQuery.active())
            return;
        // The raw view code is compared, not its display name.
        const QString view = InquiryRow(cdsQuery, row)[u"ROOM_VIEW"];
        if (view == QLatin1String("S") || view == QLatin1String("SB"))
            paint.fontColor = clBlue;
    };
    // choosing an exclusive code clears the guest type
    connect(cboExclusiveCode, &QComboBox::activated, this, [this] { cboGuestTypeCode->setCurrentIndex(0); });
}

void TfrmDBS010::FormCreate()
{
    // The base set-up runs first, so this visibility is the last word on the legend.
    TInquiryPage::FormCreate();
    // the sea views are told apart outside a membership hotel only
    lblLegend->setVisible(!MembershipHotel);
}

// Extends the base handling of leaving a field.
void TfrmDBS010::edtExit(QWidget *sender)
{
    TInquiryPage::edtExit(sender);
    // A start date left non-empty is copied into the end date, so a one-day period is the default
    // after each start edit. An end date typed first is overwritten here.
    if (sender == medDateFrom && !medDateFrom->value().isEmpty())
        medDateTo->setValue(medDateFrom->value());
}

// The shown member number is rewritten before the base search builds its criteria, so the bound
// value and the edit's text agree.
void TfrmDBS010::bbtSearchClick()
{
    // the member number as the house writes it, shown as searched
    if (const QString typed = edtMemberNo->text().trimmed(); !typed.isEmpty())
        edtMemberNo->setText(NormalizeNo10(typed));
    TInquiryPage::bbtSearchClick();
}

// Built from each combo's current text rather than its value, so the header shows what the user
// saw.
QString TfrmDBS010::ConditionLine() const
{
    QStringList parts{QStringLiteral("호텔구분 : ") + cboUpjang->currentText(),
                      QStringLiteral("객실유형 : ") + cboRoomType->currentText(),
                      QStringLiteral("VIP 여부 : ") + cboVIPCode->currentText(),
                      QStringLiteral("단체여부 : ") + cboGroupYN->currentText(),
                      QStringLiteral("고객유형 : ") + cboGuestTypeCode->currentText()};
    // the exclusive code exists only in a membership hotel
    if (MembershipHotel)
        parts << QStringLiteral("전용여부 : ") + cboExclusiveCode->currentText();
    // Joined with ", ", the page's condition separator, so this line reads like the other lists'
    // condition lines.
    return QStringLiteral("조회조건 : ") + parts.join(QStringLiteral(", "));
}

std::unique_ptr<TfrmDZP002> TfrmDBS010::CreateReport()
{
    // The base report comes first; the remarks band and the room band are added to it.
    auto report = TInquiryPage::CreateReport();
    TfrmDZP002 *form = report.get();
    // Remarks are aligned 20 units from the left edge, as in the stay list's report.
    addRemarksLine(*form, 20);
    // the rooms assigned on the arrival date, 25 to a line
    auto *band = new TQRBand(form->qrpReport, QStringLiteral("qrbRooms"), TQRBand::Type::SubDetail, 0);
    // Takes 25 items to a line, each 36 wide, so the list is 900 wide starting at 60.
    auto *rooms = new TQRList(band, QStringLiteral("qrlRooms"), 25, 36);
    rooms->setGeometry(60, 0, 25 * 36, 0);
    rooms->setFontPoints(7);
    // Splits ASSIGNED_ROOMS on commas, skipping empty pieces, and puts a comma back on each item
    // but the last. "60201,60202" becomes "60201," and "60202". A reservation with no rooms
    // assigned gives no items.
    rooms->OnItems = [form](int record) {
        QStringList items =
            InquiryRow(form->cdsQuery, record)[u"ASSIGNED_ROOMS"].split(u',', Qt::SkipEmptyParts);
        for (int i = 0; i + 1 < items.size(); ++i)
            items[i] += u',';
        return items;
    };
    // The band is as tall as the lines its items need; at 25 to a line, 30 rooms take two lines.
    band->OnHeight = [rooms](int record) { return rooms->lineCount(record) * rooms->lineHeight(); };
    return report;
}

// Needs a query with rows and uses the grid's current row.
void TfrmDBS010::bbtParkingClick()
{
    if (!cdsQuery.active() || cdsQuery.recordCount() == 0)
        return;
    const InquiryRow row(cdsQuery, rgrGrid->row());
    QString carNo, telNo;
    // Each prompt can be declined. A false return from either stops the flow before anything is
    // printed.
    if (!InputWorkReason(QStringLiteral("차량번호를 입력하여 주십시요. [1/2]"), carNo))
        return;
    if (!InputWorkReason(QStringLiteral("전화번호를 입력하여 주십시요. [2/2]"), telNo))
        return;
    const QString rsvText = row[u"TEMP_RSV_NO"];
    // The reservation number shown in the grid is used both in the question and on the permit.
    if (!AskDialog(QStringLiteral("예약번호 '") + rsvText +
                   QStringLiteral("'번에 대하여 임시주차증을 발급하시겠습니까?")))
        return;
    // The row's check-in and check-out dates, the typed phone and car numbers and the login user's
    // name go onto the permit. The file it returns is kept in LastPermitFile.
    LastPermitFile = PrintTemporaryParkingPermit(rsvText, row[u"CHECKIN_DATE"], row[u"CHECKOUT_DATE"], telNo,
                                                 carNo, LoginUserName);
}

// Needs a query with rows.
void TfrmDBS010::bbtChangeRsvClick()
{
    if (!cdsQuery.active() || cdsQuery.recordCount() == 0)
        return;
    const InquiryRow row(cdsQuery, rgrGrid->row());
    // The row's place can differ from the session's, since the arrivals list searches across
    // places.
    const QString upjang = row[u"UPJANG_CODE"];
    // For another place the user must confirm before going on; the same place goes straight
    // through.
    if (upjang != CurUpjangCode &&
        !AskDialog(QStringLiteral("현재 설정된 영업장은 '") + CurUpjangName +
                   QStringLiteral("'으로 예약변경/취소하려는 영업장 '") + GetUpjangName(upjang, true) +
                   QStringLiteral("'와(과) 일치하지 않습니다.") + QStringLiteral("\r\r") +
                   QStringLiteral("계속하시겠습니까?")))
        return;
    // The list is searched again only when OpenReservationChangeCancel returns true, so counts and
    // statuses reflect the change.
    if (OpenReservationChangeCancel(upjang, row[u"RSV_NO"]))
        bbtSearchClick();
}

// Chooses the place for the counts. The combo's value is the starting point; the selected row's
// place replaces it when rows exist; an empty result falls back to the session place.
void TfrmDBS010::bbtRoomTypeCountClick()
{
    QString upjang = cboUpjang->value();
    if (cdsQuery.active() && cdsQuery.recordCount() > 0)
        upjang = InquiryRow(cdsQuery, rgrGrid->row())[u"UPJANG_CODE"];
    // Passes the screen's period as shown in the date edits, with 1 as the last argument.
    OpenArrivalsByRoomType(upjang.isEmpty() ? CurUpjangCode : upjang, medDateFrom->value(),
                           medDateTo->value(), 1);
}

// ---- DBS020 ----

TfrmDBS020::TfrmDBS020(QWidget *parent) : TInquiryPage(parent)
{
    // Declare points cboSearchKey and edtSearchWord at their widgets before the period layout is
    // applied.
    Declare(pastStaysPage(*this));
    StackCriteriaUnderPeriod();
}

void TfrmDBS020::FormCreate()
{
    TInquiryPage::FormCreate();
    // After the base set-up, the date edits are set to the current period.
    GetCurrentPeriod(medDateFrom, medDateTo);
}

// Checks the word before the base search binds it.
void TfrmDBS020::bbtSearchClick()
{
    TwCombo *key = cboSearchKey;
    TwEdit *word = edtSearchWord;
    // Both date keys, 입실일자 and 퇴실일자, end in "일자"; no other key does.
    const bool dateKey = key->currentText().endsWith(u"일자");
    if (dateKey) {
        // Dashes are removed before validation, so "YYYY-MM-DD" and "YYYYMMDD" are both accepted.
        const QString date = QString(word->text().trimmed()).remove(u'-');
        // An empty word also fails here, so a date key always needs a date.
        if (!IsValidDate8(date)) {
            RefuseField(word, QStringLiteral("검색일자이(가) 잘못 입력되었습니다."));
            return;
        }
        // The edit is rewritten in FormatDate8's form for display. dateWord strips the dashes
        // again when the word is bound.
        word->setText(FormatDate8(date));
    } else if (word->text().trimmed().isEmpty()) {
        RefuseField(word, QStringLiteral("검색단어을(를) 입력하여 주십시요."));
        return;
    }
    TInquiryPage::bbtSearchClick();
}

// ---- DBS060 / DBS061 ----

TfrmDBS060::TfrmDBS060(QWidget *parent) : TfrmDBS060(false, parent) {}

// The flag selects the page: the VIP variant adds the VIP_YN line inside the inner query, and the
// plain one adds nothing. DBS060's own constructor passes false.
TfrmDBS060::TfrmDBS060(bool vip, QWidget *parent) : TInquiryPage(parent)
{
    Declare(vip ? stayPeriodPage(*this, QStringLiteral("DBS061"), QStringLiteral("VIP관리"),
                                 QStringLiteral("   AND A.VIP_YN IN ('Y')\n"))
                : stayPeriodPage(*this, QStringLiteral("DBS060"), QStringLiteral("투숙현황"), QString()));
    // Runs after Declare, which has filled rdgFilters with the radio buttons.
    StackCriteriaUnderPeriod();
}

// Shares the DBS060 class and forms, differing only by the page the flag selects.
TfrmDBS061::TfrmDBS061(QWidget *parent) : TfrmDBS060(true, parent) {}

void TfrmDBS060::FormCreate()
{
    // The base set-up runs before the buttons and columns are adjusted.
    TInquiryPage::FormCreate();
    // the exclusive-room filter only where rooms are owned; the tax column elsewhere
    rdgFilters.value(8)->setVisible(MembershipHotel);
    // The column is found by field name, so moving it in the page's columns does not break this.
    rgrGrid->column(ColumnOf(u"TAX_YN")).setVisible(!MembershipHotel);
    // Applied once for the initial dates; later start-date changes reapply it.
    enableSameDayFilters();
}

void TfrmDBS060::enableSameDayFilters()
{
    // Compares the edits' values, so a one-day period means equal start and end text.
    const bool oneDay = medDateFrom->value() == medDateTo->value();
    // Indices 4 and 5 are the TODAY and STAY buttons. Both compare check-in with the start date
    // only.
    for (const int filter : {4, 5})
        rdgFilters.value(filter)->setEnabled(oneDay);
}

// Extends the base start-date handling.
void TfrmDBS060::medDateFromChange(TwMaskEdit *sender)
{
    TInquiryPage::medDateFromChange(sender);
    // Runs after the base handler, so the enabling follows the dates the base leaves.
    enableSameDayFilters();
}

// Index of the first checked button. It is 0, meaning "전체", when none is checked.
int TfrmDBS060::filterIndex() const
{
    for (int i = 0; i < rdgFilters.size(); ++i)
        if (rdgFilters[i]->isChecked())
            return i;
    return 0;
}

// The caption at the checked index, used in both the error text and the report title.
QString TfrmDBS060::filterCaption() const
{
    return kFilterCaptions.value(filterIndex());
}

void TfrmDBS060::bbtSearchClick()
{
    // Guards even when a disabled button stays checked after the dates change.
    const QString filter = kFilterValues.value(filterIndex());
    // TODAY or STAY over a period longer than a day is refused with a message naming the filter;
    // the base search is not run.
    if (medDateFrom->value() != medDateTo->value() &&
        (filter == QLatin1String("TODAY") || filter == QLatin1String("STAY"))) {
        ShowErrorDialog(QStringLiteral("조회 시작일자와 종료일자가 다른 경우 '") + filterCaption() +
                        QStringLiteral("'는 조회할 수 없습니다."));
        return;
    }
    TInquiryPage::bbtSearchClick();
}

// The printed period names the start date with its weekday, and not the end date.
QString TfrmDBS060::PeriodLine() const
{
    return QStringLiteral("조회기간 : ") + DateWithDay(medDateFrom->value());
}

// Only the filter's caption is printed; the typed words are not part of the line.
QString TfrmDBS060::ConditionLine() const
{
    return QStringLiteral("조회조건 : ") + filterCaption();
}

std::unique_ptr<TfrmDZP002> TfrmDBS060::CreateReport()
{
    auto report = TInquiryPage::CreateReport();
    // The base title is replaced so the printed list names its filter, such as "In/House Guest -
    // VIP".
    report->qrlTitle->setCaption(QStringLiteral("In/House Guest - ") + filterCaption());
    // Remarks start 20 units from the left, under the row they belong to.
    addRemarksLine(*report, 20);
    return report;
}

// ---- DBS150 ----

TfrmDBS150::TfrmDBS150(QWidget *parent) : TInquiryPage(parent)
{
    // Declare points edtRsvNo, edtGuestName, edtMemberName, edtEventName and edtCarNo at their
    // widgets; ConditionLine reads them.
    Declare(inHouseGuestsPage(*this));
    // a room number of ten characters is a linked booking's: sky blue
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
        // Skipped on the selected row and before any query has run. Only the room number's length
        // decides the color.
        if (!paint.selected && cdsQuery.active() && InquiryRow(cdsQuery, row)[u"ROOM_NO"].size() == 10)
            paint.color = clSkyBlue;
    };
}

void TfrmDBS150::FormCreate()
{
    // The column is found by field name after the base set-up has built the grid.
    TInquiryPage::FormCreate();
    // the rate is the hotel's business; a membership hotel shows the members instead
    rgrGrid->column(ColumnOf(u"ROOM_RATE")).setVisible(!MembershipHotel);
}

// Only one criterion is printed, even when several are filled.
QString TfrmDBS150::ConditionLine() const
{
    // the first word given, in the criteria's order
    const std::pair<const TwEdit *, QString> words[]{{edtRsvNo, QStringLiteral("예약번호 : ")},
                                                     {edtGuestName, QStringLiteral("투숙객명 : ")},
                                                     {edtMemberName, QStringLiteral("회원성명 : ")},
                                                     {edtEventName, QStringLiteral("연 회 명 : ")},
                                                     {edtCarNo, QStringLiteral("차량번호 : ")}};
    // Walks the edits in the criteria's order and returns on the first non-blank one. With a guest
    // name and a car number both typed, only the guest name is printed.
    for (const auto &[edit, caption] : words)
        if (const QString v = edit->text().trimmed(); !v.isEmpty())
            return QStringLiteral("조회조건 : ") + caption + v;
    // With nothing typed, the line carries just its label.
    return QStringLiteral("조회조건 : ");
}

// ---- DBS151 ----

TfrmDBS151::TfrmDBS151(QWidget *parent) : TInquiryPage(kDBS151, parent)
{
    // The page comes from kDBS151 through the base constructor, so the grid and criteria exist
    // before this panel is built.
    panDetail = new QGroupBox(QStringLiteral("상세내역"), panMain);
    panDetail->setObjectName(QStringLiteral("panDetail"));
    auto *grid = new QGridLayout(panDetail);
    // A caption and its edit take two grid columns, so six pairs fill twelve columns a line.
    const int perLine = 6;
    // Entry i goes to row i/6, its caption at column (i%6)*2 and its edit one column right. Entry
    // 7 (퇴실일자) lands in row 1, columns 2 and 3. The last edit is given a span of eleven columns;
    // the others take one.
    for (int i = 0; i < kDBS151Detail.size(); ++i) {
        const auto &[caption, field] = kDBS151Detail[i];
        auto *label = new QLabel(QString::fromUtf8(caption), panDetail);
        auto *edit = new TwEdit(panDetail);
        edit->setObjectName(QStringLiteral("edt") + QString::fromLatin1(field));
        // Read-only: the panel shows the selected row and edits nothing.
        edit->setReadOnly(true);
        // the field it shows; its hint takes that field's index in each result
        edit->setProperty("field", QString::fromLatin1(field));
        const bool last = i + 1 == kDBS151Detail.size();
        grid->addWidget(label, i / perLine, (i % perLine) * 2);
        grid->addWidget(edit, i / perLine, (i % perLine) * 2 + 1, 1, last ? perLine * 2 - 1 : 1);
    }
    // Places the detail panel with the grid, split vertically.
    ShareGridPlace(Qt::Vertical, {}, {panDetail}, 0);
    // Every change of grid row refreshes the panel from that row.
    rgrGrid->OnRowChange = [this](int row) { showDetail(row); };
}

void TfrmDBS151::FormCreate()
{
    // The base set-up runs first so its Excel button and hotkey exist to be turned off.
    TInquiryPage::FormCreate();
    // Export is withdrawn from this page on both paths, the button and its hotkey.
    bbtExcel->hide();
    popHotkeyExcel->setEnabled(false);
}

void TfrmDBS151::bbtSearchClick()
{
    // The base search runs first; the field indexes below are read from the result it produces.
    TInquiryPage::bbtSearchClick();
    // each control's hint takes the index of its field in this result
    for (auto *edit : panDetail->findChildren<TwEdit *>())
        edit->setHint(QString::number(cdsQuery.fieldIndex(edit->property("field").toString())));
    // With no rows, -1 makes showDetail clear every edit.
    showDetail(cdsQuery.recordCount() > 0 ? rgrGrid->row() : -1);
}

void TfrmDBS151::showDetail(int row)
{
    // Any row outside the query's range, or an inactive query, counts as no data.
    const bool any = cdsQuery.active() && row >= 0 && row < cdsQuery.recordCount();
    for (auto *edit : panDetail->findChildren<TwEdit *>()) {
        bool ok = false;
        const int field = edit->hint().toInt(&ok);
        // An edit is cleared when there is no data, when its hint is not a number, or when its
        // index is negative.
        if (!any || !ok || field < 0) {
            edit->clear();
            continue;
        }
        const QString value = cdsQuery.value(row, field);
        // The field's name is looked up from the result so the page's column for it can be found.
        const QString name = cdsQuery.fields().at(size_t(field)).name;
        // The matching column gives the grid's format and alignment, so the panel shows a value as
        // its grid cell would.
        const auto c = std::find_if(Page().columns.begin(), Page().columns.end(),
                                    [&name](const InquiryColumn &c) { return c.field == name; });
        // A field with no column gets no format and left alignment.
        const QString format = c == Page().columns.end() ? QString() : c->format;
        edit->setAlignment(c != Page().columns.end() && c->align == Right ? Qt::AlignRight : Qt::AlignLeft);
        // Formatted only when both the format and the value are non-empty, so blank values stay
        // blank instead of taking a formatted zero.
        edit->setText(format.isEmpty() || value.isEmpty() ? value
                                                          : FormatGridText(value, format, FieldType::String));
    }
}
