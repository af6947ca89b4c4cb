/*
 * Declares two inquiry screens as `InquiryPage` descriptions: the nights paid with a free coupon,
 * and the coupons issued with packages. Both share one set of per-building count columns, all
 * driven by `kCounts`. `CountSelect` writes the SQL expressions `DONG_CNTn`, `CountParams` binds
 * their `ACNT_UPJANGn`/`ACNT_DONGn` values, and `CountColumns` adds the grid columns, titled from
 * the building master through `CountTitles`. All three walk `kCounts` in the same order and number
 * each entry by index + 1, so the columns, parameters and titles stay matched. Both queries alias
 * the stay or issue table as A, which the shared place criterion's condition refers to.
 */
#include "DXI400.h"

#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/Session.h"
#include "common/PlaceCriteria.h"
#include "platform/WControls.h"

#include <iterator>

using namespace col;

namespace {

// Turns a UTF-8 source literal, such as the Korean titles below, into a `QString`.
QString Tx(const char *s)
{
    return QString::fromUtf8(s);
}

// The count columns: three buildings of the family hotel and the two hotels (each a place
// of one building), then TOTAL. A room's building is the first two digits of its number.
struct CountColumn
{
    // The place code that a row's place column must equal for the row to count here.
    const char *upjang;
    const char *dong;  // "" : any building of the place
    const char *title; // when the master has no name for it
};
// The order here is the column order on screen and on paper. Entry i becomes `DONG_CNT(i+1)` with
// parameters `ACNT_UPJANG(i+1)` and `ACNT_DONG(i+1)`.
constexpr CountColumn kCounts[] = {{"1002", "11", "11동"},
                                   {"1002", "12", "12동"},
                                   {"1002", "13", "13동"},
                                   {"1003", "", "한빛"},
                                   {"1001", "", "아펜"}};

// The building's name and short name from the master; a hotel's are those of its
// building with rooms.
std::pair<QString, QString> CountTitles(const CountColumn &c)
{
    // With a building code, LIKE on a pattern with no wildcard matches that building only. With
    // '%', the `EXIST_ROOM` test applies, and `LIMIT 1` takes the lowest-coded building with
    // rooms.
    LookupQuery q(QStringLiteral("SELECT DONG_NAME, DONG_SHORT_NAME FROM DZ021MS"
                                 " WHERE UPJANG_CODE = :AUPJANG_CODE AND DONG_GUBUN LIKE :ADONG"
                                 "   AND (:ADONG <> '%' OR EXIST_ROOM = 'Y') ORDER BY DONG_GUBUN LIMIT 1"));
    q.bind(u"AUPJANG_CODE", QString::fromLatin1(c.upjang))
        .bind(u"ADONG", *c.dong ? QString::fromLatin1(c.dong) : QStringLiteral("%"))
        .open();
    // An empty name from the master falls back to the entry's fixed title, and an empty short name
    // then falls back to that name.
    const QString name = q.text(u"DONG_NAME").isEmpty() ? QString::fromUtf8(c.title) : q.text(u"DONG_NAME");
    return {name, q.text(u"DONG_SHORT_NAME").isEmpty() ? name : q.text(u"DONG_SHORT_NAME")};
}

// The select list of the count columns for the row's place and room expressions, and
// their fixed parameters.
QString CountSelect(const QString &place, const QString &room)
{
    QString sql;
    // One 0/1 column per entry. For a row at place 1002 with room "1205", the first two characters
    // are "12", so `DONG_CNT2` is 1 and the others are 0. A null room becomes '', which matches
    // only the '%' pattern of the hotel columns.
    for (int i = 0; i < int(std::size(kCounts)); ++i)
        sql += QStringLiteral(
                   "       CASE WHEN %1 = :ACNT_UPJANG%3 AND COALESCE(SUBSTR(%2, 1, 2), '') LIKE :ACNT_DONG%3"
                   " THEN 1 ELSE 0 END AS DONG_CNT%3,\n")
                   .arg(place, room)
                   .arg(i + 1);
    // Every row is 1 here, so the column's sum is the row count, including rows under no building
    // column.
    return sql + QStringLiteral("       1 AS TOTAL_CNT");
}

QList<std::pair<QString, QString>> CountParams()
{
    QList<std::pair<QString, QString>> params;
    // Binds the same names `CountSelect` wrote. An empty building is bound as '%' so that any room
    // of the place counts.
    for (int i = 0; i < int(std::size(kCounts)); ++i) {
        params.append({QStringLiteral("ACNT_UPJANG%1").arg(i + 1), QString::fromLatin1(kCounts[i].upjang)});
        params.append({QStringLiteral("ACNT_DONG%1").arg(i + 1),
                       *kCounts[i].dong ? QString::fromLatin1(kCounts[i].dong) : QStringLiteral("%")});
    }
    return params;
}

// On paper under the buildings' short names, to fit the landscape page.
QList<InquiryColumn> CountColumns(int printWidth)
{
    QList<InquiryColumn> columns;
    // Runs one master query per entry, so titles are read each time a page description is built.
    for (int i = 0; i < int(std::size(kCounts)); ++i) {
        const auto [name, shortName] = CountTitles(kCounts[i]);
        columns.append(AmountCol(name, QStringLiteral("DONG_CNT%1").arg(i + 1))
                           .PrintedAs(shortName)
                           .PaperWidth(printWidth));
    }
    // TOTAL has a fixed width of 60 on screen and 41 on paper, whatever width the caller gives the
    // building columns.
    columns.append(AmountCol(QStringLiteral("TOTAL"), QStringLiteral("TOTAL_CNT"), 60).PaperWidth(41));
    return columns;
}

// The places with rooms, "[전 체]" first, the workstation's own chosen.
const Criterion kPlaces =
    PlaceCombo(Tx("영 업 장"))
        .Where(QStringLiteral("   AND A.UPJANG_CODE LIKE :AUPJANG"), QStringLiteral("AUPJANG"))
        .BindAs(BindPrefix);

const QString kDate = QStringLiteral("9999-99-99");

// One row per night that a coupon paid for: the rate rows of `DA030MS` with a coupon and
// `MENU_ITEM2` '900', each joined to its stay by place, reservation and management number. The
// period bounds `USE_DATE`, and the hidden place column sits after the counts.
InquiryPage FreeCoupons(TfrmDXI400 &f)
{
    return {
        .name = QStringLiteral("frmDXI400"),
        .caption = Tx("무료쿠폰 사용현황 조회"),
        .period = Period::MonthStart,
        .periodTitle = Tx("영업일자"),
        // the rate row keeps the night (USE_DATE); the stay keeps its room and member
        .sql =
            QStringLiteral(
                "SELECT B.USE_DATE AS TASK_DATE, A.GUEST_NAME, A.RSV_NO, A.CHECKIN_DATE, A.CHECKOUT_DATE,\n"
                "       B.MANAGE_NO, B.MENU_ITEM2, B.MENU_ITEM3, A.MEMBER_NO, A.MEMBER_NAME, A.ROOM_NO,\n"
                "       B.COUPON_NO, A.UPJANG_CODE,\n") +
            CountSelect(QStringLiteral("A.UPJANG_CODE"), QStringLiteral("A.ROOM_NO")) +
            QStringLiteral("\n  FROM DA010MS A\n"
                           "  JOIN DA030MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.RSV_NO = A.RSV_NO\n"
                           "                AND B.MANAGE_NO = A.MANAGE_NO\n"
                           " WHERE B.COUPON_NO IS NOT NULL\n"
                           "   AND B.MENU_ITEM2 = '900'\n"
                           "   AND B.USE_DATE >= :ADATE_FROM AND B.USE_DATE <= :ADATE_TO\n"
                           "/*criteria*/\n"
                           " ORDER BY B.USE_DATE, A.ROOM_NO"),
        .params = CountParams(),
        .criteria = {kPlaces.Into(f.cboUpjang)},
        .columns =
            QList<InquiryColumn>{
                DateCol(Tx("영업일자"), QStringLiteral("TASK_DATE")).Sorted().PaperWidth(66),
                KeyCol(Tx("예약번호"), QStringLiteral("RSV_NO"), 85).PaperWidth(72),
                CenterCol(Tx("관리번호"), QStringLiteral("MANAGE_NO"), 55).PaperWidth(42),
                DateCol(Tx("입실일자"), QStringLiteral("CHECKIN_DATE")).Sorted().PaperWidth(66),
                DateCol(Tx("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).Sorted().PaperWidth(66),
                TextCol(Tx("투숙객명"), QStringLiteral("GUEST_NAME"), 90).Sorted().PaperWidth(70),
                TextCol(Tx("회원명"), QStringLiteral("MEMBER_NAME")).Sorted().PaperWidth(60),
                KeyCol(Tx("회원번호"), QStringLiteral("MEMBER_NO"), 85).PaperWidth(72),
                CenterCol(Tx("고객유형"), QStringLiteral("MENU_ITEM2"), 60).PaperWidth(44),
                CenterCol(Tx("객실타입"), QStringLiteral("MENU_ITEM3"), 60).PaperWidth(44),
                KeyCol(Tx("객실번호"), QStringLiteral("ROOM_NO"), 60).PaperWidth(50),
                KeyCol(Tx("쿠폰번호"), QStringLiteral("COUPON_NO"), 90).PaperWidth(76)} +
            CountColumns(54) + QList<InquiryColumn>{HiddenCol(Tx("영업장"), QStringLiteral("UPJANG_CODE"))},
        .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("ROOM_NO")},
        .report = {QStringLiteral("DXP400"), Tx("무료쿠폰 사용현황")}};
}

// One row per issue in the period. The inner lateral join drops any issue whose coupon has no
// `BA040MS` entry. The left lateral join leaves the room null when the reservation has no matching
// room, and such a row then counts only under the hotel columns and TOTAL.
InquiryPage PackageIssues(TfrmDXI700 &f)
{
    return {.name = QStringLiteral("frmDXI700"),
            .caption = Tx("패키지 분출 현황"),
            .period = Period::MonthStart,
            .periodTitle = Tx("분출일자"),
            // The coupon master keeps no password number: the representative number is the
            // coupon's main entry, looked up by the period's coupons (not the master read whole).
            // The room is the reservation's first registered room.
            .sql = QStringLiteral(
                       "SELECT A.RSV_NO, A.SEQ_NO, A.UPJANG_CODE, A.TASK_DATE, A.GUEST_NAME, A.GUEST_TYPE,\n"
                       "       A.ROOM_CNT, A.NIGHTS, B.MAIN_MEMBER_NO AS PASSWORD_NO,\n"
                       "       FN_GET_EMP_NAME(A.U_EMP_NO) AS U_EMP_NAME, R.ROOM_NO, A.COUPON_NO,\n") +
                   CountSelect(QStringLiteral("A.UPJANG_CODE"), QStringLiteral("R.ROOM_NO")) +
                   QStringLiteral(
                       "\n  FROM DA090MS A\n"
                       "  JOIN LATERAL (SELECT B.MAIN_MEMBER_NO FROM BA040MS B\n"
                       "                 WHERE B.MEMBER_NO = A.COUPON_NO OFFSET 0) B ON TRUE\n"
                       "  LEFT JOIN LATERAL (SELECT MIN(D.ROOM_NO) AS ROOM_NO FROM DA010MS D\n"
                       "                      WHERE D.UPJANG_CODE = A.UPJANG_CODE AND D.RSV_NO = A.RSV_NO\n"
                       "                        AND D.MANAGE_NO > 0 AND D.OUT_YN <> 'C') R ON TRUE\n"
                       " WHERE A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                       "/*criteria*/\n"
                       " ORDER BY A.TASK_DATE, A.RSV_NO, A.SEQ_NO"),
            .params = CountParams(),
            .criteria = {kPlaces.Into(f.cboUpjang)},
            .columns =
                QList<InquiryColumn>{
                    KeyCol(Tx("예약번호"), QStringLiteral("RSV_NO"), 85).PaperWidth(72),
                    CenterCol(Tx("순번"), QStringLiteral("SEQ_NO"), 40).PaperWidth(30),
                    KeyCol(Tx("업장코드"), QStringLiteral("UPJANG_CODE"), 60).PaperWidth(50),
                    DateCol(Tx("분출일자"), QStringLiteral("TASK_DATE")).Sorted().PaperWidth(66),
                    TextCol(Tx("고객명"), QStringLiteral("GUEST_NAME"), 90).Sorted().PaperWidth(70),
                    CenterCol(Tx("고객유형"), QStringLiteral("GUEST_TYPE"), 60).PaperWidth(50),
                    AmountCol(Tx("객실수"), QStringLiteral("ROOM_CNT"), 50).PaperWidth(41),
                    AmountCol(Tx("박수"), QStringLiteral("NIGHTS"), 40).Summed(false).PaperWidth(34),
                    KeyCol(Tx("대표 쿠폰번호"), QStringLiteral("PASSWORD_NO"), 90).PaperWidth(80),
                    KeyCol(Tx("분출자명"), QStringLiteral("U_EMP_NAME"), 70).PaperWidth(60),
                    KeyCol(Tx("객실번호"), QStringLiteral("ROOM_NO"), 60).PaperWidth(50),
                    KeyCol(Tx("쿠폰번호"), QStringLiteral("COUPON_NO"), 90).PaperWidth(76)} +
                CountColumns(58),
            .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("RSV_NO")},
            .report = {QStringLiteral("DXP700"), Tx("패키지 분출 현황")}};
}

} // namespace

// The building columns are titled from the master when a screen opens.
TfrmDXI400::TfrmDXI400(QWidget *parent) : TInquiryPage(parent)
{
    // The description is built here, so the building titles are read from the master while the
    // screen is constructed.
    Declare(FreeCoupons(*this));
}

TfrmDXI700::TfrmDXI700(QWidget *parent) : TInquiryPage(parent)
{
    // Same as above, with the package page's description.
    Declare(PackageIssues(*this));
}
