/*
 * Declares two period inquiries on the inquiry page family. Each form's constructor hands Declare
 * an InquiryPage built by a function in the anonymous namespace; the page holds the query, its
 * fixed parameters, the criteria, the grid columns, the sorts and the report. The builders take
 * the form by reference and point each criterion at one of its member fields through Into, and the
 * constructor uses edtRoomNo right after Declare. The item-code picker reads the kind field each
 * time it is asked, so its list follows whatever kind is typed at that moment.
 */
#include "DHS030.h"

#include "HkStock.h"

#include "common/CodeLookup.h"
#include "common/PlaceCriteria.h"
#include "platform/WControls.h"

#include <QRegularExpressionValidator>

using namespace col;

namespace {

// The items put into the rooms of a place, rooms joined on place and room.
InquiryPage roomStockPage(TfrmDHS030 &f)
{
    // The members are given in the order InquiryPage declares them, as C++20 designated
    // initializers require. The query uses two kind parameters: :AFIXTURE_GUBUN is fixed by params
    // as the code head FN_GET_CODE_NAME looks the kind name up under, while :AFIXTURE_GUBUN_CODE
    // is the kind filter the criterion binds. Every join is an inner join, so a DH010MS record
    // whose maid, item or room has no row in DZ040MS, DZ050MS or DZ020MS for the same place is
    // left out. Each filter is a LIKE on the parameter its criterion names in BoundAsPrefix.
    return {
        .name = QStringLiteral("frmDHS030"),
        .caption = QStringLiteral("저장품 객실투입현황"),
        .period = Period::MonthStart,
        .periodTitle = QStringLiteral("투입일자"),
        .sql = QStringLiteral(
            "SELECT A.TASK_DATE, A.ROOM_NO, D.ROOM_TYPE, A.FIXTURE_GUBUN,\n"
            "       FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,\n"
            "       C.FIXTURE_CODE, C.FIXTURE_NAME, A.FIXTURE_CNT, B.MAID_NO, B.MAID_NAME\n"
            "  FROM DH010MS A\n"
            "  JOIN DZ040MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MAID_NO = A.MAID_NO\n"
            "  JOIN DZ050MS C ON C.UPJANG_CODE = A.UPJANG_CODE AND C.FIXTURE_GUBUN = A.FIXTURE_GUBUN\n"
            "                AND C.FIXTURE_CODE = A.FIXTURE_CODE\n"
            "  JOIN DZ020MS D ON D.UPJANG_CODE = A.UPJANG_CODE AND D.ROOM_NO = A.ROOM_NO\n"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
            "   AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
            "   AND A.ROOM_NO LIKE :AROOM_NO AND A.FIXTURE_GUBUN LIKE :AFIXTURE_GUBUN_CODE\n"
            "   AND A.FIXTURE_CODE LIKE :AFIXTURE_CODE_CODE AND A.MAID_NO LIKE :AMAID_NO\n"
            "ORDER BY A.ROOM_NO, A.FIXTURE_GUBUN"),
        .params = {{QStringLiteral("AFIXTURE_GUBUN"), QStringLiteral("DG012")}},
        // clang-format off
        .criteria = {Place(false).Into(f.edtUpjang),
                     TextCriterion(QStringLiteral("* 객 실 번 호"), QStringLiteral("edtRoomNo"))
                         .BoundAsPrefix(QStringLiteral("AROOM_NO")).Width(60).MaxLength(5).Tag(11)
                         .PrintedAs(QStringLiteral("객실번호")).Into(f.edtRoomNo),
                     // the kinds the room stock takes
                     CodeCriterion(QStringLiteral("품 목 구 분"), QStringLiteral("edtFixtureGubun"),
                                   CommonCodeSource(QStringLiteral("DG012")))
                         .BoundAsPrefix(QStringLiteral("AFIXTURE_GUBUN_CODE")).Width(80).MaxLength(2)
                         .PrintedAs(QStringLiteral("품목분류")).OnlyUsed().NewLine().Into(f.edtFixtureGubun),
                     CodeCriterion(
                         QStringLiteral("품 목 코 드"), QStringLiteral("edtFixtureCode"),
                         HkStock::FixturesOfKind([&f] { return f.edtFixtureGubun->text().trimmed(); }))
                         .BoundAsPrefix(QStringLiteral("AFIXTURE_CODE_CODE")).Width(80).MaxLength(4)
                         .PrintedAs(QStringLiteral("품목코드")).Into(f.edtFixtureCode),
                     CodeCriterion(QStringLiteral("메   이   드"), QStringLiteral("edtMaid"),
                                   HkStock::MaidsOfPlace())
                         .BoundAsPrefix(QStringLiteral("AMAID_NO")).Width(80).MaxLength(5)
                         .PrintedAs(QStringLiteral("메이드")).Subject(QStringLiteral("메이드번호"))
                         .Into(f.edtMaid)},
        // clang-format on
        // clang-format off
        .columns = {DateCol(QStringLiteral("투입일자"), QStringLiteral("TASK_DATE")).Sorted(),
                    KeyCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 65),
                    CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 60),
                    CenterCol(QStringLiteral("품목구분코드"), QStringLiteral("FIXTURE_GUBUN"), 60)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("품목구분명"), QStringLiteral("FIXTURE_GUBUN_NAME"), 90).Sorted(),
                    CenterCol(QStringLiteral("품목코드"), QStringLiteral("FIXTURE_CODE"), 60)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("품목명"), QStringLiteral("FIXTURE_NAME"), 140).Sorted(),
                    AmountCol(QStringLiteral("투입수량"), QStringLiteral("FIXTURE_CNT"), 70)
                        .Summed(false).PrintedAs(QStringLiteral("수량")),
                    CenterCol(QStringLiteral("메이드번호"), QStringLiteral("MAID_NO"), 70).Hidden().Sorted(),
                    TextCol(QStringLiteral("메이드명"), QStringLiteral("MAID_NAME"), 90)},
        // clang-format on
        .sorts = {QStringLiteral("ROOM_NO"), QStringLiteral("FIXTURE_GUBUN")},
        .conditionSeparator = QStringLiteral(", "),
        .report = {QStringLiteral("DHP030"), QStringLiteral("저장품 객실투입현황")},
        .searchBeforePrint = true,
        .periodCaption = QStringLiteral("* 투 입 일 자")};
}

// Built the same way as roomStockPage, but over DH020MS, and it selects a building, a processing
// kind and the employee who entered each record instead of a room and a maid. Two code heads are
// fixed in params, :ALOSS_GUBUN and :AFIXTURE_GUBUN, and each is kept apart from the *_CODE
// parameter its criterion filters by. Its item-code picker uses the same lambda as the room page:
// it captures the form by reference and trims the kind field's text each time it runs, so the form
// must still exist whenever the picker is opened.
InquiryPage lossesPage(TfrmDHS040 &f)
{
    // The inner joins to DZ021MS and DZ050MS drop any record whose building or item has no row for
    // the place. Unlike the room page, the place criterion is built with Place() rather than
    // Place(false), and every code criterion carries UnknownAsMissing. Rows come back by date and
    // then building, which is the order .sorts repeats. The employee name is looked up for each
    // row by FN_GET_EMP_NAME from INSERT_EMP_NO.
    return {
        .name = QStringLiteral("frmDHS040"),
        .caption = QStringLiteral("저장품 파손/분실/폐기 현황"),
        .period = Period::MonthStart,
        .periodTitle = QStringLiteral("처리일자"),
        .sql = QStringLiteral(
            "SELECT A.TASK_DATE, A.DONG_GUBUN, B.DONG_NAME, A.LOSS_GUBUN,\n"
            "       FN_GET_CODE_NAME(CAST(:ALOSS_GUBUN AS TEXT), A.LOSS_GUBUN) AS LOSS_GUBUN_NAME, A.FIXTURE_GUBUN,\n"
            "       FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,\n"
            "       A.FIXTURE_CODE, C.FIXTURE_NAME, A.FIXTURE_CNT, A.INSERT_EMP_NO,\n"
            "       FN_GET_EMP_NAME(A.INSERT_EMP_NO) AS INSERT_EMP_NAME, A.REMARKS\n"
            "  FROM DH020MS A\n"
            "  JOIN DZ021MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.DONG_GUBUN = A.DONG_GUBUN\n"
            "  JOIN DZ050MS C ON C.UPJANG_CODE = A.UPJANG_CODE AND C.FIXTURE_GUBUN = A.FIXTURE_GUBUN\n"
            "                AND C.FIXTURE_CODE = A.FIXTURE_CODE\n"
            " WHERE A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO AND A.UPJANG_CODE = :AUPJANG_CODE\n"
            "   AND A.DONG_GUBUN LIKE :ADONG_GUBUN AND A.LOSS_GUBUN LIKE :ALOSS_GUBUN_CODE\n"
            "   AND A.FIXTURE_GUBUN LIKE :AFIXTURE_GUBUN_CODE AND A.FIXTURE_CODE LIKE :AFIXTURE_CODE_CODE\n"
            "ORDER BY A.TASK_DATE, A.DONG_GUBUN"),
        .params = {{QStringLiteral("ALOSS_GUBUN"), QStringLiteral("DG008")},
                   {QStringLiteral("AFIXTURE_GUBUN"), QStringLiteral("DG012")}},
        // an unknown filter code is asked for again, as the screen always said
        // clang-format off
        .criteria = {Place().Into(f.edtUpjang),
                     Buildings(QStringLiteral("동         별"), QStringLiteral("edtUpjang"))
                         .BoundAsPrefix(QStringLiteral("ADONG_GUBUN")).PrintedAs(QStringLiteral("동별"))
                         .Into(f.cboDong),
                     CodeCriterion(QStringLiteral("처 리 구 분"), QStringLiteral("edtLossGubun"),
                                   CommonCodeSource(QStringLiteral("DG008")))
                         .BoundAsPrefix(QStringLiteral("ALOSS_GUBUN_CODE")).Width(80).MaxLength(2)
                         .PrintedAs(QStringLiteral("처리구분")).UnknownAsMissing().NewLine()
                         .Into(f.edtLossGubun),
                     CodeCriterion(QStringLiteral("품 목 구 분"), QStringLiteral("edtFixtureGubun"),
                                   CommonCodeSource(QStringLiteral("DG012")))
                         .BoundAsPrefix(QStringLiteral("AFIXTURE_GUBUN_CODE")).Width(80).MaxLength(2)
                         .PrintedAs(QStringLiteral("품목구분")).UnknownAsMissing().Into(f.edtFixtureGubun),
                     // an item code is four characters
                     CodeCriterion(
                         QStringLiteral("품 목 코 드"), QStringLiteral("edtFixtureCode"),
                         HkStock::FixturesOfKind([&f] { return f.edtFixtureGubun->text().trimmed(); }))
                         .BoundAsPrefix(QStringLiteral("AFIXTURE_CODE_CODE")).Width(80).MaxLength(4)
                         .PrintedAs(QStringLiteral("품목코드")).UnknownAsMissing().Into(f.edtFixtureCode)},
        // clang-format on
        // clang-format off
        .columns = {DateCol(QStringLiteral("처리일자"), QStringLiteral("TASK_DATE")).Sorted(),
                    CenterCol(QStringLiteral("동코드"), QStringLiteral("DONG_GUBUN"), 50)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("동명"), QStringLiteral("DONG_NAME"), 90),
                    CenterCol(QStringLiteral("처리구분"), QStringLiteral("LOSS_GUBUN"), 50)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("처리구분명"), QStringLiteral("LOSS_GUBUN_NAME"), 70),
                    CenterCol(QStringLiteral("품목구분"), QStringLiteral("FIXTURE_GUBUN"), 50)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("품목구분명"), QStringLiteral("FIXTURE_GUBUN_NAME")),
                    CenterCol(QStringLiteral("품목코드"), QStringLiteral("FIXTURE_CODE"), 50)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("품목명"), QStringLiteral("FIXTURE_NAME"), 120),
                    AmountCol(QStringLiteral("수량"), QStringLiteral("FIXTURE_CNT"), 55).Summed(false),
                    CenterCol(QStringLiteral("담당자사번"), QStringLiteral("INSERT_EMP_NO"), 70)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("담당자명"), QStringLiteral("INSERT_EMP_NAME"), 70),
                    TextCol(QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 200).PaperWidth(230)},
        // clang-format on
        .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("DONG_GUBUN")},
        .conditionSeparator = QStringLiteral(", "),
        .report = {QStringLiteral("DHP040"), QStringLiteral("저장품 파손/분실/폐기 현황")},
        .searchBeforePrint = true,
        .periodCaption = QStringLiteral("* 처 리 일 자")};
}

} // namespace

// Of the two forms, only this one adds anything after its declaration: it limits the room
// criterion to digits.
TfrmDHS030::TfrmDHS030(QWidget *parent) : TInquiryPage(parent)
{
    // Declare has to come first, because edtRoomNo is nullptr until the declaration fills it and
    // the next lines use it. The validator is parented to the field, so Qt deletes it together
    // with the field. "[0-9]*" also matches empty text, so the room can still be left blank, and
    // MaxLength(5) caps it at five digits, e.g. "1203".
    Declare(roomStockPage(*this));
    // room numbers are digits
    edtRoomNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtRoomNo));
}

// Everything the loss inquiry needs is in lossesPage; nothing is added after Declare.
TfrmDHS040::TfrmDHS040(QWidget *parent) : TInquiryPage(parent)
{
    Declare(lossesPage(*this));
}
