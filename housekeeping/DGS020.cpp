#include "DGS020.h"

#include "GoodsKit.h"
#include "HkStock.h"

#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/base/RefuseField.h"
#include "app/forms/ZZI000.h"
#include "common/CodeLookup.h"
#include "common/PlaceCriteria.h"
#include "common/StayLookup.h"
#include "platform/QuickReport.h"
#include "platform/WControls.h"

using namespace col;

namespace {

// The business place searched; the lists of its rooms follow it.
const InquiryCriterion kPlace = Place();

// The place a criterion's control stands on.
QString placeOf(const QWidget &w)
{
    // Walks from the control up through its parents to the first criteria panel. A floor combo
    // inside a panel therefore fills with that panel's place.
    for (const QObject *o = &w; o; o = o->parent())
        if (const auto *panel = qobject_cast<const TCriteriaPanel *>(o))
            return panel->place();
    // No criteria panel among the ancestors, e.g. a control not yet placed in one: the
    // workstation's own place.
    return CurUpjangCode;
}

// A common code of `head` given, refused when it has no name, printed by its name.
Criterion commonCode(const QString &caption, const QString &name, const QString &head, int length)
{
    // Every common-code criterion here is 80 wide; `length` caps what can be typed, 1 or 2
    // characters for the heads used below.
    return CodeCriterion(caption, name, CommonCodeSource(head)).Width(80).MaxLength(length);
}

// Items in use of the place searched and of the kind filled in `kind` (the screen's handle).
Criterion::Source itemsOfKind(TwEdit *const &kind)
{
    // The lambda captures `kind` by reference, and that reference is the form's member itself. The
    // kind field is therefore read each time the picker runs, after Into has stored the control,
    // not when the page is built.
    return [&kind](const TCriteriaPanel &p) {
        // The place is also asked of the panel at call time. The kind is passed trimmed, so a
        // blank kind field gives an empty string.
        return GoodsKit::Items([&p] { return p.place(); }, [&kind] { return kind->text().trimmed(); });
    };
}

// A room of the place searched, named by its type; the picker starts on the building and
// floor of what was typed.
CodeSource roomsOf(const TCriteriaPanel &p)
{
    // The first function checks a typed room and names it by its type, in the panel's place. The
    // second opens the room picker.
    return {[&p](const QString &room, bool) { return HkStock::RoomTypeOf(p.place(), room); },
            [&p](QString &room, QString &name, bool) {
                // The typed text is kept apart because `room` is also passed to the picker to
                // receive the chosen room.
                const QString typed = room;
                QString type, view, stat, clean, excl;
                // The typed room is split into building and floor for the picker's starting point.
                // The first two characters are the building and the third the floor, the split the
                // make-up page's criteria use (SUBSTR 1,2 and 3,1). Typed "10305" opens on
                // building "10", floor "3", and empty text gives both empty. The view, status,
                // clean and exclusion outputs are not used.
                if (!PickRoomByStatus(GetTaskDate(), typed.left(2), typed.mid(2, 1), type, view, stat, clean,
                                      excl, room, p.place()))
                    return false;
                // A picked room is named by its type, the same name the check gives. A cancelled
                // pick has already returned false.
                name = type;
                return true;
            }};
}

// The room types of the place searched.
CodeSource roomTypesOf(const TCriteriaPanel &p)
{
    // Room types are common codes of head DA009 in the panel's place; `used` is passed unchanged
    // to both the name lookup and the picker.
    return {[&p](const QString &type, bool used) {
                return GetCodeName(QStringLiteral("DA009"), type, used, p.place());
            },
            [&p](QString &type, QString &name, bool used) {
                // The picker fills both the code and its name through the references it gets.
                return PickCommonCode(QStringLiteral("DA009"), type, name, used, p.place());
            }};
}

// The make-up records of the place in the period; the minutes of a make-up across
// midnight count to the end on the next day, as the log counts them.
const InquiryPage kDGS020{
    .name = QStringLiteral("frmDGS020"),
    .caption = QStringLiteral("객실정비내역조회"),
    .period = Period::MonthStart,
    .periodTitle = QStringLiteral("영업일자"),
    .sql = QStringLiteral(
        "SELECT A.TASK_DATE, A.MAID_NO, M.MAID_NAME, A.ROOM_NO, R.ROOM_TYPE,\n"
        "       FN_GET_CODE_NAME('DA009', R.ROOM_TYPE) AS ROOM_TYPE_NAME, A.START_TIME, A.END_TIME,\n"
        "       MOD(CAST(SUBSTR(A.END_TIME, 1, 2) AS INTEGER) * 60 + CAST(SUBSTR(A.END_TIME, 3, 2) AS INTEGER)\n"
        "           - CAST(SUBSTR(A.START_TIME, 1, 2) AS INTEGER) * 60 - CAST(SUBSTR(A.START_TIME, 3, 2) AS INTEGER)\n"
        "           + 1440, 1440) AS DURATION,\n"
        "       A.ROOM_STAT, FN_GET_CODE_NAME('DA003', A.ROOM_STAT) AS ROOM_STAT_NAME, A.REMARKS\n"
        "  FROM DG020MS A\n"
        "  JOIN DZ040MS M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MAID_NO = A.MAID_NO\n"
        "  JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO\n"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
        "   AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "/*criteria*/"),
    // clang-format off
    .criteria =
        {kPlace,
         Buildings(QStringLiteral("동 별"), QStringLiteral("edtUpjang"))
             .Where(QStringLiteral("   AND SUBSTR(A.ROOM_NO, 1, 2) = :ADONG"), QStringLiteral("ADONG"))
             .LockedWhenSingle().Width(100).PrintedAs(QStringLiteral("동  별")),
         Combo(QStringLiteral("층 별"), QStringLiteral("cboFloor"))
             .Follows(QStringLiteral("cboDong"),
                      [](TwCombo &c, const QString &dong) { FillFloorCombo(placeOf(c), dong, c); })
             .Where(QStringLiteral("   AND SUBSTR(A.ROOM_NO, 3, 1) = :AFLOOR"), QStringLiteral("AFLOOR"))
             .Width(60).PrintedAs(QStringLiteral("층  별")),
         CodeCriterion(QStringLiteral("메이드"), QStringLiteral("edtMaidNo"), HkStock::MaidsOfPlace())
             .Equals(QStringLiteral("A.MAID_NO")).Width(80).MaxLength(4).Subject(QStringLiteral("메이드번호"))
             .NewLine(),
         commonCode(QStringLiteral("객실상태"), QStringLiteral("edtRoomStat"), QStringLiteral("DA003"), 1)
             .Equals(QStringLiteral("A.ROOM_STAT")).Letters()},
    // clang-format on
    // clang-format off
    .columns = {DateCol(QStringLiteral("청소일자"), QStringLiteral("TASK_DATE"), 85).Sorted(),
                CenterCol(QStringLiteral("메이드번호"), QStringLiteral("MAID_NO"), 60)
                    .Hidden().Printed(false).Sorted(),
                TextCol(QStringLiteral("메이드성명"), QStringLiteral("MAID_NAME")).Sorted(),
                KeyCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 65),
                KeyCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55),
                TextCol(QStringLiteral("객실유형명"), QStringLiteral("ROOM_TYPE_NAME")).Printed(false),
                TimeCol(QStringLiteral("시작시간"), QStringLiteral("START_TIME")),
                TimeCol(QStringLiteral("종료시간"), QStringLiteral("END_TIME")),
                AmountCol(QStringLiteral("경과시간"), QStringLiteral("DURATION"), 60).Summed(false),
                HiddenCol(QStringLiteral("객실상태코드"), QStringLiteral("ROOM_STAT")).Aligned(Center),
                KeyCol(QStringLiteral("객실상태"), QStringLiteral("ROOM_STAT_NAME"), 70),
                TextCol(QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 200)},
    // clang-format on
    .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("MAID_NO")},
    .conditionSeparator = QStringLiteral(", "),
    .report = {QStringLiteral("DGP020"), QStringLiteral("객실정비내역현황")},
    .periodCaption = QStringLiteral("* 청 소 일 자")};

// Every defect of the place's rooms, whatever its dates; who mended it and how only once done.
InquiryPage defectsPage(CodeField *&state)
{
    // `state` refers to the form's member, so Into(state) gives the form the state field for its
    // default. No period is asked, and the place applies through the join to the place's rooms.
    // WHERE 1 = 1 leaves the criteria's AND fragments a condition to follow. The mender's date,
    // name and remarks come back NULL unless BROKEN_STATE is '3'.
    return {
        .name = QStringLiteral("frmDGS030"),
        .caption = QStringLiteral("하자객실조회"),
        .period = Period::None,
        .sql = QStringLiteral(
            "SELECT A.ROOM_NO, A.DATE_FROM, A.DATE_TO, A.DEPT_CODE, D.DEPT_NAME,\n"
            "       A.BROKEN_GUBUN, FN_GET_CODE_NAME('DG001', A.BROKEN_GUBUN) AS BROKEN_GUBUN_NAME,\n"
            "       A.BROKEN_STATE, FN_GET_CODE_NAME('DG002', A.BROKEN_STATE) AS BROKEN_STATE_NAME,\n"
            "       TO_CHAR(A.I_DATE, 'YYYYMMDD') AS I_DATE, FN_GET_EMP_NAME(A.I_EMP_NO) AS I_EMP_NAME, A.BROKEN_REMARKS,\n"
            "       CASE WHEN A.BROKEN_STATE = '3' THEN TO_CHAR(A.U_DATE, 'YYYYMMDD') END AS U_DATE,\n"
            "       CASE WHEN A.BROKEN_STATE = '3' THEN FN_GET_EMP_NAME(A.U_EMP_NO) END AS U_EMP_NAME,\n"
            "       CASE WHEN A.BROKEN_STATE = '3' THEN A.REPAIE_REMARKS END AS REPAIE_REMARKS\n"
            "  FROM DG030MS A\n"
            "  JOIN DZ020MS R ON R.ROOM_NO = A.ROOM_NO AND R.UPJANG_CODE = :AUPJANG_CODE\n"
            "  LEFT JOIN QA150MS D ON D.DEPT_CODE = A.DEPT_CODE\n"
            " WHERE 1 = 1\n"
            "/*criteria*/"),
        // clang-format off
        .criteria = {kPlace,
                     commonCode(QStringLiteral("하자종류"), QStringLiteral("edtBrokenGubun"),
                                QStringLiteral("DG001"), 2)
                         .Equals(QStringLiteral("A.BROKEN_GUBUN")).Subject(QStringLiteral("고장종류"))
                         .PrintOrder(1),
                     commonCode(QStringLiteral("처리상태"), QStringLiteral("edtBrokenState"),
                                QStringLiteral("DG002"), 1)
                         .Equals(QStringLiteral("A.BROKEN_STATE")).Into(state)},
        // clang-format on
        .columns = {KeyCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 65),
                    DateCol(QStringLiteral("시작일자"), QStringLiteral("DATE_FROM"), 85).Sorted(),
                    DateCol(QStringLiteral("종료일자"), QStringLiteral("DATE_TO"), 85).Sorted(),
                    HiddenCol(QStringLiteral("부서코드"), QStringLiteral("DEPT_CODE")).Aligned(Center),
                    TextCol(QStringLiteral("의뢰부서"), QStringLiteral("DEPT_NAME")).Sorted(),
                    HiddenCol(QStringLiteral("하자종류코드"), QStringLiteral("BROKEN_GUBUN")).Aligned(Center),
                    KeyCol(QStringLiteral("하자종류"), QStringLiteral("BROKEN_GUBUN_NAME"), 70),
                    HiddenCol(QStringLiteral("처리상태코드"), QStringLiteral("BROKEN_STATE")).Aligned(Center),
                    KeyCol(QStringLiteral("처리상태"), QStringLiteral("BROKEN_STATE_NAME"), 70),
                    DateCol(QStringLiteral("등록일자"), QStringLiteral("I_DATE"), 85).Sorted(),
                    CenterCol(QStringLiteral("등록담당자"), QStringLiteral("I_EMP_NAME"), 70),
                    TextCol(QStringLiteral("하자내용"), QStringLiteral("BROKEN_REMARKS"), 180),
                    DateCol(QStringLiteral("처리일자"), QStringLiteral("U_DATE"), 85),
                    CenterCol(QStringLiteral("처리담당자"), QStringLiteral("U_EMP_NAME"), 70),
                    TextCol(QStringLiteral("처리내용"), QStringLiteral("REPAIE_REMARKS"), 150)},
        .sorts = {QStringLiteral("ROOM_NO"), QStringLiteral("ROOM_NO")},
        .conditionSeparator = QStringLiteral(", "),
        .report = {QStringLiteral("DGP030"), QStringLiteral("하자객실현황")}};
}

// The register of the place in the period for one kind; the receiver's telephone and
// address as the operator's right lets him read them.
InquiryPage lostAndFoundPage(CodeField *&kind)
{
    // TASK_SEQ is the business date, a dash, and the sequence padded to four digits, so sequence 7
    // reads as the date then "-0007". The found/lost criterion is Required, so every search names
    // one kind. Into(kind) gives the form that field for its default.
    return {
        .name = QStringLiteral("frmDGS040"),
        .caption = QStringLiteral("습득물/분실물 현황"),
        .period = Period::MonthStart,
        .periodTitle = QStringLiteral("투입일자"),
        .sql = QStringLiteral(
            "SELECT A.TASK_DATE || '-' || LPAD(CAST(A.SEQ_NO AS TEXT), 4, '0') AS TASK_SEQ, A.LF_AREA, A.LF_NAME,\n"
            "       A.LF_ITEM, FN_GET_CODE_NAME('DG004', A.LF_ITEM) AS LF_ITEM_NAME, A.LF_ITEM_DETAIL_NAME,\n"
            "       A.LF_SAVE_AREA, FN_GET_CODE_NAME('DG013', A.LF_SAVE_AREA) AS LF_SAVE_AREA_NAME,\n"
            "       A.LF_STAT, FN_GET_CODE_NAME('DG005', A.LF_STAT) AS LF_STAT_NAME, A.REMARKS, A.RECEIVE_DATE,\n"
            "       A.RECEIVE_NAME, FN_DG040MS_PERSONAL(A.RECEIVE_TEL, 'TEL') AS RECEIVE_TEL, A.ZIP_CODE,\n"
            "       FN_DG040MS_PERSONAL(A.ADDRESS1, 'ADDRESS') AS ADDRESS1,\n"
            "       FN_DG040MS_PERSONAL(A.ADDRESS2, 'ADDRESS') AS ADDRESS2,\n"
            "       A.DELIVERY_COMPANY, FN_GET_CODE_NAME('DG006', A.DELIVERY_COMPANY) AS DELIVERY_COMPANY_NAME,\n"
            "       A.DELIVERY_BILL_NO\n"
            "  FROM DG040MS A\n"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
            "   AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
            "/*criteria*/"),
        // clang-format off
        .criteria =
            {kPlace,
             commonCode(QStringLiteral("* 습득/분실"), QStringLiteral("edtLFGubun"), QStringLiteral("DG003"),
                        1)
                 .Equals(QStringLiteral("A.LF_GUBUN")).Width(60).PrintedAs(QStringLiteral("습득/분실"))
                 .Subject(QStringLiteral("습득/분실구분")).Required().Letters().PrintOrder(1).Into(kind),
             commonCode(QStringLiteral("보관장소"), QStringLiteral("edtSaveArea"), QStringLiteral("DG013"), 2)
                 .Equals(QStringLiteral("A.LF_SAVE_AREA")),
             commonCode(QStringLiteral("품목코드"), QStringLiteral("edtLFItem"), QStringLiteral("DG004"), 2)
                 .Equals(QStringLiteral("A.LF_ITEM")).NewLine().PrintOrder(2),
             commonCode(QStringLiteral("현재상태"), QStringLiteral("edtLFStat"), QStringLiteral("DG005"), 1)
                 .Equals(QStringLiteral("A.LF_STAT")).PrintOrder(3)},
        // clang-format on
        // clang-format off
        .columns =
            {KeyCol(QStringLiteral("접수번호"), QStringLiteral("TASK_SEQ"), 100),
             TextCol(QStringLiteral("객실(장소)"), QStringLiteral("LF_AREA"), 70),
             TextCol(QStringLiteral("성명"), QStringLiteral("LF_NAME"), 60),
             HiddenCol(QStringLiteral("품목코드"), QStringLiteral("LF_ITEM")).Aligned(Center).Sorted(),
             TextCol(QStringLiteral("품목명"), QStringLiteral("LF_ITEM_NAME"), 70),
             TextCol(QStringLiteral("품목상세명"), QStringLiteral("LF_ITEM_DETAIL_NAME"), 130),
             HiddenCol(QStringLiteral("보관장소코드"), QStringLiteral("LF_SAVE_AREA"))
                 .Aligned(Center).Sorted(),
             TextCol(QStringLiteral("보관장소"), QStringLiteral("LF_SAVE_AREA_NAME"), 100),
             HiddenCol(QStringLiteral("현재상태코드"), QStringLiteral("LF_STAT")).Aligned(Center).Sorted(),
             CenterCol(QStringLiteral("현재상태"), QStringLiteral("LF_STAT_NAME"), 60),
             TextCol(QStringLiteral("비고"), QStringLiteral("REMARKS"), 120).Printed(false),
             DateCol(QStringLiteral("인계일자"), QStringLiteral("RECEIVE_DATE"), 85).Sorted(),
             TextCol(QStringLiteral("인수자명"), QStringLiteral("RECEIVE_NAME"), 70).Sorted(),
             TextCol(QStringLiteral("인수자연락처"), QStringLiteral("RECEIVE_TEL"), 105)
                 .PrintedAs(QStringLiteral("연락처")),
             CenterCol(QStringLiteral("우편번호"), QStringLiteral("ZIP_CODE"), 60)
                 .Formatted(QStringLiteral("999-999")).Printed(false),
             TextCol(QStringLiteral("주소1"), QStringLiteral("ADDRESS1"), 150).Printed(false),
             TextCol(QStringLiteral("주소2"), QStringLiteral("ADDRESS2"), 150).Printed(false),
             HiddenCol(QStringLiteral("택배업체코드"), QStringLiteral("DELIVERY_COMPANY")).Aligned(Center),
             TextCol(QStringLiteral("택배업체"), QStringLiteral("DELIVERY_COMPANY_NAME")),
             TextCol(QStringLiteral("발송장번호"), QStringLiteral("DELIVERY_BILL_NO"), 110)},
        // clang-format on
        .sorts = {QStringLiteral("TASK_SEQ"), QStringLiteral("TASK_SEQ")},
        .conditionSeparator = QStringLiteral(", "),
        .report = {QStringLiteral("DGP040"), QStringLiteral("습득물/분실물 현황")},
        .periodCaption = QStringLiteral("* 등 록 일 자")};
}

// Lists the amenity standards of the place per room type, with no period. The type, item kind and
// item criteria all match by prefix, so a partial code lists every code that starts with it.
// `kind` is both the target of the kind criterion's Into and the field the item picker reads
// through itemsOfKind.
InquiryPage standardsPage(TwEdit *&kind)
{
    return {
        .name = QStringLiteral("frmDGS050"),
        .caption = QStringLiteral("객실비치품조회"),
        .period = Period::None,
        .sql = QStringLiteral(
            "SELECT A.ROOM_TYPE, A.FIXTURE_GUBUN, FN_GET_CODE_NAME('DG012', A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,\n"
            "       A.FIXTURE_CODE, B.FIXTURE_NAME, B.SALE_AMT, A.FIXTURE_CNT, A.FIXTURE_AMT\n"
            "  FROM DG050MS A\n"
            "  JOIN DZ050MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.FIXTURE_GUBUN = A.FIXTURE_GUBUN\n"
            "                AND B.FIXTURE_CODE = A.FIXTURE_CODE\n"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
            "/*criteria*/"),
        // clang-format off
        .criteria = {kPlace,
                     CodeCriterion(QStringLiteral("객실유형"), QStringLiteral("edtRoomType"), roomTypesOf)
                         .StartsWith(QStringLiteral("A.ROOM_TYPE")).Width(80).MaxLength(5).Letters()
                         .PrintsCode(),
                     commonCode(QStringLiteral("품목구분"), QStringLiteral("edtFixtureGubun"),
                                QStringLiteral("DG012"), 2)
                         .StartsWith(QStringLiteral("A.FIXTURE_GUBUN")).NewLine().Into(kind),
                     CodeCriterion(QStringLiteral("품목코드"), QStringLiteral("edtFixtureCode"),
                                   itemsOfKind(kind))
                         .StartsWith(QStringLiteral("A.FIXTURE_CODE")).Width(100).MaxLength(4)
                         // the list's own wording
                         .PrintedAs(QStringLiteral("픔목코드"))},
        // clang-format on
        // clang-format off
        .columns =
            {KeyCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 60),
             HiddenCol(QStringLiteral("품목구분"), QStringLiteral("FIXTURE_GUBUN")).Aligned(Center).Sorted(),
             TextCol(QStringLiteral("품목구분명"), QStringLiteral("FIXTURE_GUBUN_NAME"), 90),
             HiddenCol(QStringLiteral("품목코드"), QStringLiteral("FIXTURE_CODE")).Aligned(Center).Sorted(),
             TextCol(QStringLiteral("품목명"), QStringLiteral("FIXTURE_NAME"), 140).Sorted(),
             AmountCol(QStringLiteral("단가"), QStringLiteral("SALE_AMT"))
                 .Summed(false).PrintedAs(QStringLiteral("단    가")),
             AmountCol(QStringLiteral("수량"), QStringLiteral("FIXTURE_CNT"), 60)
                 .PrintedAs(QStringLiteral("수    량")),
             AmountCol(QStringLiteral("금액"), QStringLiteral("FIXTURE_AMT"), 90)
                 .PrintedAs(QStringLiteral("금    액"))},
        // clang-format on
        .sorts = {QStringLiteral("ROOM_TYPE"), QStringLiteral("FIXTURE_GUBUN")},
        .conditionSeparator = QStringLiteral(", "),
        .report = {QStringLiteral("DGP050"), QStringLiteral("객실비치품 기준현황")}};
}

// Lists the room works of the place in the period. The room criterion matches one room exactly and
// is checked and picked through roomsOf. Into(room) gives the form the field so it can refuse a
// bad room on change and before a search.
InquiryPage roomHistoryPage(CodeField *&room)
{
    return {
        .name = QStringLiteral("frmDGS060"),
        .caption = QStringLiteral("Room History 조회"),
        .period = Period::MonthStart,
        .periodTitle = QStringLiteral("투입일자"),
        .sql = QStringLiteral(
            "SELECT A.TASK_DATE, A.ROOM_NO, R.ROOM_TYPE, A.JOB_GUBUN, FN_GET_CODE_NAME('DG007', A.JOB_GUBUN) AS JOB_GUBUN_NAME,\n"
            "       A.TASK_FROM, A.TASK_TO, A.JOB_AMT, A.JOB_REMARKS\n"
            "  FROM DG060MS A\n"
            "  JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO\n"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
            "   AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
            "/*criteria*/"),
        // clang-format off
            .criteria = {kPlace,
                         CodeCriterion(QStringLiteral("객실번호"), QStringLiteral("edtRoomNo"), roomsOf)
                             .Equals(QStringLiteral("A.ROOM_NO")).Width(40).MaxLength(5).PrintsCode()
                             .Into(room),
                         commonCode(QStringLiteral("작업구분"), QStringLiteral("edtJobGubun"),
                                    QStringLiteral("DG007"), 2)
                             .Equals(QStringLiteral("A.JOB_GUBUN"))},
        // clang-format on
        .columns = {DateCol(QStringLiteral("작업일자"), QStringLiteral("TASK_DATE"), 85).Sorted(),
                    KeyCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 65),
                    KeyCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 60),
                    HiddenCol(QStringLiteral("작업구분"), QStringLiteral("JOB_GUBUN")).Aligned(Center),
                    TextCol(QStringLiteral("작업명"), QStringLiteral("JOB_GUBUN_NAME"), 90).Sorted(),
                    DateCol(QStringLiteral("시작일자"), QStringLiteral("TASK_FROM"), 85),
                    DateCol(QStringLiteral("종료일자"), QStringLiteral("TASK_TO"), 85),
                    AmountCol(QStringLiteral("공사금액"), QStringLiteral("JOB_AMT"), 100),
                    TextCol(QStringLiteral("참고사항"), QStringLiteral("JOB_REMARKS"), 200)},
        .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("TASK_DATE")},
        .conditionSeparator = QStringLiteral(", "),
        .report = {QStringLiteral("DGP060"), QStringLiteral("Room History 현황")},
        .periodCaption = QStringLiteral("* 등 록 일 자")};
}

} // namespace

// Takes the fixed page description as it is; this page needs no field handles.
TfrmDGS020::TfrmDGS020(QWidget *parent) : TInquiryPage(kDGS020, parent) {}

// DURATION comes from the SQL, which reads START_TIME and END_TIME as HHMM and takes MOD(end
// minutes - start minutes + 1440, 1440). For 2330 to 0015 that is 15 - 1410 + 1440 = 45 minutes.
// The column is not summed; an average is added under it instead.
std::unique_ptr<TfrmDZP002> TfrmDGS020::CreateReport()
{
    auto report = TInquiryPage::CreateReport();
    // The base has built the report first, so the DURATION heading exists and gives the column's
    // place on the page.
    const TQRLabel *head = report->Heading(u"DURATION");
    // The expression is created with the summary band as its parent and is named after the field
    // it averages.
    auto *avg =
        new TQRExpr(report->qrbSummary, QStringLiteral("qreAvgDURATION"), QStringLiteral("AVG(DURATION)"));
    // It takes the record count's font so the summary line reads alike. Auto-size is off so the
    // width set below holds and the right alignment lands at the column's right edge.
    avg->setFont(report->qrlRecordCnt->font());
    avg->setAutoSize(false);
    const QRectF at = head->geometry();
    // Set 2 in from each side of the heading, 6 from the band's top, and as tall as the
    // record-count label.
    avg->setGeometry(at.left() + 2, 6, at.width() - 4, report->qrlRecordCnt->geometry().height());
    avg->setAlignment(Qt::AlignRight);
    return report;
}
// Declares the page from defectsPage so m_state is the target of the state criterion's Into.
TfrmDGS030::TfrmDGS030(QWidget *parent) : TInquiryPage(parent)
{
    Declare(defectsPage(m_state));
}
// Runs the base set-up first, then puts the default state code into the field m_state refers to.
void TfrmDGS030::FormCreate()
{
    TInquiryPage::FormCreate();
    // the defects still open come first
    m_state->setCode(QStringLiteral("1"));
}

// Declares the page from lostAndFoundPage so m_kind is the target of the required found/lost
// criterion.
TfrmDGS040::TfrmDGS040(QWidget *parent) : TInquiryPage(parent)
{
    Declare(lostAndFoundPage(m_kind));
}

// The default kind goes in after the base set-up, like the defects page's state.
void TfrmDGS040::FormCreate()
{
    TInquiryPage::FormCreate();
    // Code "F" is the default. Because the criterion is Required, the screen opens with the one
    // value a search needs already filled.
    m_kind->setCode(QStringLiteral("F"));
}
TfrmDGS050::TfrmDGS050(QWidget *parent) : TInquiryPage(parent)
{
    // m_kind is shared by the kind criterion (Into) and the item picker (itemsOfKind), which is
    // how the item picker follows the kind typed.
    Declare(standardsPage(m_kind));
}
TfrmDGS060::TfrmDGS060(QWidget *parent) : TInquiryPage(parent)
{
    // Declares the page from roomHistoryPage so m_room is the room field the form checks.
    Declare(roomHistoryPage(m_room));
}

void TfrmDGS060::FormCreate()
{
    // The base set-up builds the period fields and the criteria before they are used below.
    TInquiryPage::FormCreate();
    // Overwrites the month-start period the page asks for with the site's current period.
    GetCurrentPeriod(medDateFrom, medDateTo);
    CodeField *room = m_room;
    // The handler captures the field pointer, not the form. It does nothing for an empty code or
    // for a code whose name was found.
    room->OnChange = [room] {
        if (room->code().isEmpty() || !room->name().isEmpty())
            return;
        // A code with no name is a room the place lacks. The field is emptied before the refusal
        // so the bad code cannot reach a search.
        room->clear();
        RefuseField(room->edit(), QStringLiteral("객실번호가 잘못 입력되었습니다."));
    };
}

void TfrmDGS060::bbtSearchClick()
{
    // The button must be usable before anything else runs.
    FormKit::requireUsable(bbtSearch);
    // a room typed and not yet left: refused on leaving, then by the search
    CodeField *room = m_room;
    const QString typed = room->code();
    // Exit makes the field run its leaving checks, which can empty a bad room. Comparing with the
    // text kept beforehand tells a room that was refused from one never typed.
    room->Exit();
    // Typed but now empty means refused. EAbort ends the click without starting the search.
    if (!typed.isEmpty() && room->code().isEmpty()) {
        RefuseField(room->edit(), QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    // Only an accepted room, or no room, reaches the base search.
    TInquiryPage::bbtSearchClick();
}
