/*
 * Lists the works registered on rooms of a place in a period, optionally for one room and one job
 * kind, with a side panel for the current work, saved through PR_DGI060_01. roomHistoryPage builds
 * the page against the form itself, so its lookups read the form's place and TaskDate and its Into
 * targets fill the form's fields when the constructor declares it. FormCreate then sets the search
 * period. New works are seeded with the business date and the searched room and job, a typed room
 * is checked against the place, and a period ending before its start is refused.
 */
#include "DGI060.h"

#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CriteriaPanel.h"
#include "common/CodeLookup.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

namespace {

// The works of the place registered in the period, of a room and a job kind when given.
InputPage roomHistoryPage(TfrmDGI060 &f)
{
    // Both lambdas hold the form by reference and read the place and TaskDate each time the room
    // lookup runs.
    const auto place = [&f] { return f.SearchedPlace(); };
    const auto today = [&f] { return f.TaskDate; };
    // The SQL filters only by place and dates; the room criterion compares A.ROOM_NO, and the job
    // criterion adds its own AND clause with AJOB_GUBUN_CODE.
    return {
        .name = QStringLiteral("frmDGI060"),
        .caption = QStringLiteral("Room History"),
        .sql = QStringLiteral(
            "SELECT A.TASK_DATE, FN_DAY_OF_WEEK_TEXT(A.TASK_DATE) AS TASK_YOIL, A.ROOM_NO, R.ROOM_TYPE, A.SEQ_NO,"
            "       A.JOB_GUBUN, FN_GET_CODE_NAME('DG007', A.JOB_GUBUN) AS JOB_GUBUN_NAME,"
            "       A.TASK_FROM, FN_DAY_OF_WEEK_TEXT(A.TASK_FROM) AS FROM_YOIL,"
            "       A.TASK_TO, FN_DAY_OF_WEEK_TEXT(A.TASK_TO) AS TO_YOIL, A.JOB_AMT, A.JOB_REMARKS"
            "  FROM DG060MS A"
            "  JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
            " ORDER BY A.TASK_DATE, A.ROOM_NO, A.SEQ_NO"),
        // clang-format off
        .fields = {
            InputField::Date("TASK_DATE", "등록일자", 80)
                .ReadOnly().Required().FooterCount().Bind("medTaskDate").At(0, "등 록 일 자")
                .Into(f.medTaskDate),
            InputField::Text("TASK_YOIL", "등록요일", 40).ReadOnly().Hidden(),
            InputField::Code("ROOM_NO", "객실번호", 60, HkStock::roomSource(place, today), "ROOM_TYPE")
                .ReadOnly().Required().Subject("객실번호").Center().MaxLength(5).Digits().Bind("edtRoomNo")
                .At(1, "객 실 번 호", 55).Into(f.edtRoomNo),
            InputField::Text("ROOM_TYPE", "객실유형", 50)
                .ReadOnly().Center().Bind("wlbRoomType").At(1, {}, 40).Into(f.wlbRoomType),
            InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
            InputField::Code("JOB_GUBUN", "작업구분", 40, CommonCodeSource(QStringLiteral("DG007")),
                             "JOB_GUBUN_NAME")
                .Hidden().Required().MaxLength(2).Digits().Bind("edtTaskGubun").At(2, "작 업 구 분", 40)
                .Into(f.edtTaskGubun),
            InputField::Text("JOB_GUBUN_NAME", "작업명", 90).Bind("wlbTaskGubun").At(2, {}, 100),
            InputField::Date("TASK_FROM", "시작일자", 80)
                .Required().Subject("시작 작업기간").Bind("medTaskFrom").At(3, "작 업 기 간")
                .Into(f.medTaskFrom),
            InputField::Text("FROM_YOIL", "시작요일", 40).Hidden(),
            InputField::Date("TASK_TO", "종료일자", 80)
                .Required().Subject("종료 작업기간").Bind("medTaskTo").At(4).Into(f.medTaskTo),
            InputField::Text("TO_YOIL", "종료요일", 40).Hidden(),
            InputField::Number("JOB_AMT", "공사금액", 90)
                .Format("#,##0").Bind("nedAmount").At(5, "* 공 사 금 액", 110).Into(f.nedAmount),
            InputField::Memo("JOB_REMARKS", "참고사항", 200)
                .Bind("mmoRemarks").At(6, "참 고 사 항").Height(70),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DGI060_01"),
        .flags =
            InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::ListAfterSave | InputPage::Footer,
        .panelWidth = 300,
        .place = HkStock::placeSource(),
        // clang-format off
        .criteria = {
            Dates(QStringLiteral("* 등 록 일 자"), QStringLiteral("medDate"), QStringLiteral("ADATE"))
                .Required().Unordered().Subject(QStringLiteral("등록일자")).Into(f.medFromDate, f.medToDate),
            CodeCriterion(QStringLiteral("객 실 번 호"), QStringLiteral("edtSRoomNo"),
                          HkStock::RoomsOfPlace())
                .Equals(QStringLiteral("A.ROOM_NO")).NameLabel(QStringLiteral("wlbSRoomType")).MaxLength(5)
                .Width(30).Into(f.searchedRoom),
            CodeCriterion(QStringLiteral("작 업 구 분"), QStringLiteral("edtSTaskGubun"),
                          CommonCodeSource(QStringLiteral("DG007")))
                .Where(QStringLiteral("   AND A.JOB_GUBUN = :AJOB_GUBUN_CODE"),
                       QStringLiteral("AJOB_GUBUN_CODE"))
                .MaxLength(2).Width(70).Into(f.searchedJob),
        },
        // clang-format on
    };
}

} // namespace

TfrmDGI060::TfrmDGI060(QWidget *parent) : TfrmDZI020(parent)
{
    Declare(roomHistoryPage(*this));
}

TfrmDGI060::~TfrmDGI060() = default;

void TfrmDGI060::FormCreate()
{
    TfrmDZI020::FormCreate();
    // The current period is filled first; its end is then replaced by TaskDate, so the search runs
    // up to the business date.
    GetCurrentPeriod(medFromDate, medToDate);
    medToDate->setValue(TaskDate);
}

void TfrmDGI060::edtExit(QWidget *sender)
{
    const QString room = edtRoomNo->text().trimmed();
    // Only a typed room in an editable panel is checked; an empty room goes straight to the base.
    if (sender == edtRoomNo && !edtRoomNo->isReadOnly() && !room.isEmpty()) {
        // a room of no place's list is emptied, with its message
        const QString type = HkStock::RoomTypeOf(SearchedPlace(), room);
        wlbRoomType->setText(type);
        // An empty type means the room is not found at the searched place: the room is cleared and
        // passed to the base before the dialog, so the row keeps an empty room rather than the
        // wrong one, and the return stops a second base call.
        if (type.isEmpty()) {
            edtRoomNo->clear();
            TfrmDZI020::edtExit(sender);
            ShowErrorDialog(QStringLiteral("객실번호가 잘못 입력되었습니다."));
            return;
        }
    }
    TfrmDZI020::edtExit(sender);
}

void TfrmDGI060::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    // the business date of this moment: the screen may have stayed open over a date change
    const QString day = GetTaskDate();
    // One weekday text serves all three dates, since the registration date and both ends of the
    // period start as the same day, with an amount of 0.
    const QString yoil = GetDayOfWeekText(day, true);
    for (auto [field, value] : {std::pair{u"TASK_DATE", day},
                                {u"TASK_YOIL", yoil},
                                {u"TASK_FROM", day},
                                {u"FROM_YOIL", yoil},
                                {u"TASK_TO", day},
                                {u"TO_YOIL", yoil},
                                {u"JOB_AMT", QStringLiteral("0")}})
        SetCell(field, value, r);
    // the room and the job searched, when given
    const CodeField *room = searchedRoom;
    if (!room->code().isEmpty()) {
        // The criterion's name is what fills ROOM_TYPE.
        SetCell(u"ROOM_NO", room->code(), r);
        SetCell(u"ROOM_TYPE", room->name(), r);
    }
    const CodeField *job = searchedJob;
    if (!job->code().isEmpty()) {
        SetCell(u"JOB_GUBUN", job->code(), r);
        SetCell(u"JOB_GUBUN_NAME", job->name(), r);
    }
    // The panel is refreshed from the seeded row and the footer count includes it.
    rgrGridRowChange();
    rgrGrid->recalcFooters();
}

bool TfrmDGI060::CheckData()
{
    const int r = rgrGrid->row();
    // With no current row nothing is checked and the save goes on.
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    // The dates are compared as trimmed text, which follows date order only when both are in the
    // same year-first fixed-width form; an empty end with a start given sorts first and is
    // refused.
    if (Cell(u"TASK_TO", r).trimmed() < Cell(u"TASK_FROM", r).trimmed())
        return RefuseField(medTaskTo, QStringLiteral("종료 작업기간이 시작 작업기간보다 이전의 일자입니다."));
    return true;
}
