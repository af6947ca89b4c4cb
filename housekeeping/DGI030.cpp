/*
 * Manages rooms put out of order: the form hands the base input form a table-driven page (query,
 * panel fields, search criteria, save procedure) and then adds its own edit rules. `page()` fills
 * the form's widget pointers through the fields' `Into` calls, so `Declare` must run before
 * anything touches those widgets. `applyEditRules` locks or unlocks fields from the current row's
 * status and repair state, and it runs after each search, add and row change. `edtExit` copies the
 * start room and the start date into their end fields, checks the typed dates, and aborts with
 * `EAbort` on a bad one. `CheckData` then refuses empty rooms and an end date before the start.
 */
#include "DGI030.h"

#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/CriteriaPanel.h"
#include "app/forms/PanelKit.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "common/PlaceCriteria.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include <tuple>

namespace {

// The repair state that closes a record, the same value the query tests before it shows the repair
// columns. `applyEditRules` compares the row's BROKEN_STATE against it.
const QString kDone = QStringLiteral("3");

// The records of the place's rooms; the repair columns only once the repair is done.
const QString kDefectSql =
    QStringLiteral(R"(SELECT A.TASK_DATE, A.ROOM_NO AS FROM_ROOM, A.ROOM_NO AS TO_ROOM, A.SEQ_NO,
       A.DATE_FROM, FN_DAY_OF_WEEK_TEXT(A.DATE_FROM) AS FROM_YOIL,
       A.DATE_TO, FN_DAY_OF_WEEK_TEXT(A.DATE_TO) AS TO_YOIL,
       A.DEPT_CODE, D.DEPT_NAME,
       A.BROKEN_GUBUN, FN_GET_CODE_NAME('DG001', A.BROKEN_GUBUN) AS BROKEN_GUBUN_NAME,
       A.BROKEN_STATE, FN_GET_CODE_NAME('DG002', A.BROKEN_STATE) AS BROKEN_STATE_NAME,
       TO_CHAR(A.I_DATE, 'YYYY-MM-DD') AS I_DATE, FN_DAY_OF_WEEK_TEXT(TO_CHAR(A.I_DATE, 'YYYYMMDD')) AS I_YOIL,
       FN_GET_EMP_NAME(A.I_EMP_NO) AS I_EMP_NO, A.BROKEN_REMARKS,
       CASE WHEN A.BROKEN_STATE = '3' THEN TO_CHAR(A.U_DATE, 'YYYY-MM-DD') END AS U_DATE,
       CASE WHEN A.BROKEN_STATE = '3' THEN FN_DAY_OF_WEEK_TEXT(TO_CHAR(A.U_DATE, 'YYYYMMDD')) END AS U_YOIL,
       CASE WHEN A.BROKEN_STATE = '3' THEN A.U_EMP_NO END AS U_EMP_NO,
       CASE WHEN A.BROKEN_STATE = '3' THEN A.REPAIE_REMARKS END AS REPAIE_REMARKS
  FROM DG030MS A
  JOIN DZ020MS R ON R.ROOM_NO = A.ROOM_NO AND R.UPJANG_CODE = :AUPJANG_CODE
  LEFT JOIN QA150MS D ON D.DEPT_CODE = A.DEPT_CODE
 WHERE 1 = 1
 ORDER BY A.ROOM_NO, A.DATE_FROM, A.TASK_DATE, A.SEQ_NO)");

// The department field's source: one function looks up a code's name and the other opens the
// picker. Both ignore their bool argument.
CodeSource departments()
{
    return {[](const QString &c, bool) { return GetDeptName(c); },
            [](QString &c, QString &n, bool) { return PickDept(c, n); }};
}

} // namespace

// Builds the page description handed to `Declare`. The fields' `At` row numbers fall under the two
// headings, rows 1 to 8 under the one at 0 and rows 10 to 12 under the one at 9.
InputPage TfrmDGI030::page()
{
    // Passed as lambdas rather than values, so each call reads the place searched and the work day
    // current at that moment, not those at page build time.
    const auto place = [this] { return SearchedPlace(); };
    const auto day = [this] { return TaskDate; };
    // The same two code sources serve both the panel's code fields and the search criteria, so
    // both offer the same DG001 and DG002 codes.
    const CodeSource kinds = CommonCodeSource(QStringLiteral("DG001")),
                     states = CommonCodeSource(QStringLiteral("DG002"));
    // FROM_ROOM and TO_ROOM both read A.ROOM_NO in the query, so a loaded row shows its single
    // room in both fields.
    return {
        .name = QStringLiteral("frmDGI030"),
        .caption = QStringLiteral("하자객실관리"),
        .sql = kDefectSql,
        // clang-format off
        .fields = {
            InputField::Date("TASK_DATE", "등록일자", 80),
            // a new defect may name a range of rooms; a saved record is one room
            InputField::Code("FROM_ROOM", "객실번호", 60,
                             HkStock::roomSource(place, day, QStringLiteral("V")))
                .ReadOnly().Center().Group("객실번호").Subject("시작 객실번호").MaxLength(5).Digits()
                .Suffix("~").Bind("edtFromRoom").At(1, "* 객 실 번 호", 55).Into(edtFromRoom)
                .Into(m_fromRoom),
            InputField::Code("TO_ROOM", "종료객실번호", 60, HkStock::roomSource(place, day))
                .ReadOnly().Hidden().Center().Group("객실번호").Subject("종료 객실번호").MaxLength(5).Digits()
                .Bind("edtToRoom").At(1, {}, 55).Into(edtToRoom).Into(m_toRoom),
            InputField::Text("SEQ_NO", "순번", 35).Hidden().Right(),
            InputField::Date("DATE_FROM", "시작일자", 80)
                .Required().Subject("고장시작일자").Group("고장기간").Suffix("~").Bind("medBrokenFrom")
                .At(2, "* 고 장 기 간").Into(medBrokenFrom),
            InputField::Text("FROM_YOIL", "시작요일", 56).Center().Group("고장기간").Bind("wlbBrokenFrom"),
            InputField::Date("DATE_TO", "종료일자", 80)
                .Required().Subject("고장종료일자").Group("고장기간").Bind("medBrokenTo").At(2)
                .Into(medBrokenTo),
            InputField::Text("TO_YOIL", "종료요일", 56).Center().Group("고장기간").Bind("wlbBrokenTo"),
            InputField::Code("DEPT_CODE", "의뢰부서코드", 50, departments(), "DEPT_NAME")
                .Hidden().Required().Subject("의뢰부서").Group("의뢰부서").MaxLength(4).Digits()
                .Bind("edtDeptCode").At(3, "* 의 뢰 부 서", 50).Into(edtDeptCode),
            InputField::Text("DEPT_NAME", "의뢰부서", 80)
                .Group("의뢰부서").Bind("wlbDeptName").At(3, {}, 120),
            InputField::Code("BROKEN_GUBUN", "하자코드", 40, kinds, "BROKEN_GUBUN_NAME")
                .Hidden().Required().Subject("고장종류").Group("고장유형").MaxLength(2).Digits()
                .Bind("edtBrokenGubun").At(4, "* 하 자 종 류", 40).Into(edtBrokenGubun),
            InputField::Text("BROKEN_GUBUN_NAME", "하자종류", 70)
                .Group("고장유형").Bind("wlbBrokenGubun").At(4, {}, 120),
            InputField::Code("BROKEN_STATE", "처리상태코드", 40, states, "BROKEN_STATE_NAME")
                .Hidden().Required().Subject("처리상태").Group("처리상태").MaxLength(1).Digits()
                .Bind("edtBrokenState").At(5, "* 처 리 상 태", 40).Into(edtBrokenState),
            InputField::Text("BROKEN_STATE_NAME", "처리상태", 70)
                .Group("처리상태").Bind("wlbBrokenState").At(5, {}, 120),
            InputField::Text("I_DATE", "등록일자", 80)
                .Center().Group("일자").Bind("wlbIDate").At(6, "등 록 일 자", 85),
            InputField::Text("I_YOIL", "등록요일", 56).Center().Group("일자").Bind("wlbIYoil").At(6, {}, 30),
            InputField::Text("I_EMP_NO", "등록담당자", 70)
                .Group("담당자").Bind("wlbIEmp").At(7, "등록담당자", 120),
            InputField::Memo("BROKEN_REMARKS", "하자내용", 150)
                .Group("내용").Height(70).Bind("edtBrokenRemarks").At(8, "하 자 내 용")
                .Into(memBrokenRemarks),
            InputField::Text("U_DATE", "처리일자", 80)
                .Center().Group("일자").Bind("wlbUDate").At(10, "처 리 일 자", 85),
            InputField::Text("U_YOIL", "처리요일", 56).Center().Group("일자").Bind("wlbUYoil").At(10, {}, 30),
            InputField::Text("U_EMP_NO", "처리담당자", 70)
                .Group("담당자").Bind("wlbUEmp").At(11, "처리담당자", 120),
            InputField::Memo("REPAIE_REMARKS", "처리내용", 150)
                .Group("내용").Height(50).Bind("edtRepaireRemarks").At(12, "처 리 내 용")
                .Into(memRepaireRemarks),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DGI030_01"),
        // a refused range is mended, not typed again
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::KeepRowsOnFailure |
                 InputPage::ListAfterSave,
        .panelWidth = 360,
        .headings = {{0, QStringLiteral("접 수 정 보")}, {9, QStringLiteral("처 리 정 보")}},
        // the note on the forecast under the rows
        .below =
            [this](PanelRows &rows) {
                // A note placed across the panel under the input rows; word wrap keeps the long
                // sentence within the 360-pixel panel.
                auto *note = new QLabel(
                    QStringLiteral("* '시작일자'와 '종료일자'를 포함하여 예약 Forecasting에 반영됩니다."),
                    rows.panel());
                note->setObjectName(QStringLiteral("lblFooter"));
                note->setWordWrap(true);
                rows.AddAcross(note);
            },
        .place = PlaceCodes(),
        // clang-format off
        .criteria = {CodeCriterion(QStringLiteral("고 장 종 류"), QStringLiteral("edtSBrokenGubun"), kinds)
                         .Equals(QStringLiteral("A.BROKEN_GUBUN")).MaxLength(1).Width(80).Into(m_searchKind),
                     CodeCriterion(QStringLiteral("처 리 상 태"), QStringLiteral("edtSBrokenState"), states)
                         .Equals(QStringLiteral("A.BROKEN_STATE")).MaxLength(1).Width(80)
                         .Into(m_searchState)},
        // clang-format on
    };
}

TfrmDGI030::TfrmDGI030(QWidget *parent) : TfrmDZI020(parent)
{
    // The fields' `Into` calls fill `edtFromRoom`, `m_fromRoom` and the rest here, and the lines
    // below use them.
    Declare(page());
    // a defect is closed by its state, never deleted
    bbtDelete->hide();
    // Hiding the button is not enough: disabling it and the delete hotkey also shuts the keyboard
    // route.
    bbtDelete->setEnabled(false);
    popHotkeyDelete->setEnabled(false);
    // A room chosen in a picker goes through the same `edtExit` as a typed one, so the end room
    // gets filled and checked the same way.
    m_fromRoom->OnPick = [this] { edtExit(edtFromRoom); };
    m_toRoom->OnPick = [this] { edtExit(edtToRoom); };
}

TfrmDGI030::~TfrmDGI030() = default;

void TfrmDGI030::FormCreate()
{
    TfrmDZI020::FormCreate();
    // After the base setup, the state criterion starts on "1", the same state `bbtAddClick` gives
    // a new defect.
    m_searchState->setCode(QStringLiteral("1"));
}

// The copying runs before the base exit handling, so the base already sees the copied value.
void TfrmDGI030::edtExit(QWidget *sender)
{
    auto *fromRoom = edtFromRoom;
    auto *toRoom = edtToRoom;
    auto *fromDate = medBrokenFrom;
    auto *toDate = medBrokenTo;
    // The end room is filled only while it is empty: once the clerk has typed one, changing the
    // start room no longer moves it.
    if (sender == fromRoom && toRoom->text().trimmed().isEmpty() && toRoom->isEnabled())
        toRoom->setText(fromRoom->text());
    // only a start the clerk can type moves the end: the focus leaving the fixed start of a
    // saved record (disabled by the edit rules) must not shorten its period
    if (sender == fromDate && fromDate->isEnabled() && toDate->isEnabled())
        toDate->setValue(fromDate->value());
    TfrmDZI020::edtExit(sender);
    // The partner field also goes through the base exit handling, because its text was set in code
    // rather than typed. For example, typing room 0301 as the start with no end makes the end 0301
    // and checks it as if the clerk had left it.
    if (sender == fromRoom)
        TfrmDZI020::edtExit(toRoom);
    if (sender == fromDate)
        TfrmDZI020::edtExit(toDate);
    if (sender == fromDate || sender == toDate) {
        auto *date = static_cast<TwMaskEdit *>(sender);
        // an empty date is the save's to refuse ("…을(를) 입력하여 주십시요."): the panel
        // of a new row is empty for a moment while F4 sets it up
        const QString typed = date->value().trimmed();
        // With no rows there is nothing to check. A date fails when `IsValidDate8` refuses the
        // eight-character value, and the check reads the trimmed value.
        if (date->isEnabled() && rgrGrid->rowCount() > 0 && !typed.isEmpty() && !IsValidDate8(typed)) {
            ShowErrorDialog(sender == fromDate ? QStringLiteral("시작일자가 잘못 입력되었습니다.")
                                               : QStringLiteral("종료일자가 잘못 입력되었습니다."));
            // The bad date is cleared and focused before `EAbort`, which stops whatever action
            // left the field.
            date->clear();
            date->setFocus();
            throw EAbort();
        }
    }
}

void TfrmDGI030::bbtSearchClick()
{
    // A fresh list leaves the cursor on some row (or none), so the field locks are worked out
    // again.
    TfrmDZI020::bbtSearchClick();
    applyEditRules();
}

void TfrmDGI030::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    // A negative row means the base added no row, and then nothing is filled in.
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    const QString day = TaskDate;
    const QString yoil = GetDayOfWeekText(day, true);
    // The new defect takes the defect kind in the search criteria, even an empty one, and starts
    // in state "1" with that state's name looked up.
    const CodeField *kind = m_searchKind;
    for (const auto &[field, value] :
         {std::pair{u"TASK_DATE", day},
          {u"DATE_FROM", day},
          {u"FROM_YOIL", yoil},
          {u"DATE_TO", day},
          {u"TO_YOIL", yoil},
          {u"BROKEN_GUBUN", kind->code()},
          {u"BROKEN_GUBUN_NAME", kind->name()},
          {u"BROKEN_STATE", QStringLiteral("1")},
          {u"BROKEN_STATE_NAME", GetCodeName(QStringLiteral("DG002"), QStringLiteral("1"))}})
        SetCell(field, value, r);
    // Called after the cells are set, so the row change handling sees the filled row. The edit
    // rules then unlock the fields of a new row, and the focus moves to the start room.
    rgrGridRowChange();
    applyEditRules();
    edtFromRoom->setFocus();
}

void TfrmDGI030::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    applyEditRules();
}

// Sets which fields may be edited. On a new row the rooms, the start date and the intake fields
// are open, but the state and the repair notes are not. On a saved open row the rooms and the
// start date are locked, and the state and the repair notes open. On a done row everything is
// locked.
void TfrmDGI030::applyEditRules()
{
    const int r = rgrGrid->row();
    // With no current row the message is cleared and the widgets stay as they were.
    if (r < 0 || r >= rgrGrid->rowCount()) {
        ShowStatusMessage({});
        return;
    }
    // Any status at or after `Inserted` in `RowStatus` order counts as new. A new row is never
    // done, even if its state cell holds "3".
    const bool isNew = rgrGrid->rowStatus(r) >= RowStatus::Inserted;
    const bool done = !isNew && Cell(u"BROKEN_STATE", r) == kDone;
    // a field and its picker
    const auto set = [this](std::initializer_list<QWidget *> fields, bool on) {
        // Line edits and memos are made read-only as well as disabled, and a code field's picker
        // button follows its field.
        for (QWidget *w : fields) {
            if (auto *line = qobject_cast<QLineEdit *>(w))
                line->setReadOnly(!on);
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                memo->setReadOnly(!on);
            w->setEnabled(on);
            if (const CodeField *code = CodeOf(w))
                code->button()->setEnabled(on);
        }
    };
    set({edtFromRoom, edtToRoom, medBrokenFrom}, isNew);
    set({edtBrokenState, memRepaireRemarks}, !isNew && !done);
    set({medBrokenTo, edtDeptCode, edtBrokenGubun, memBrokenRemarks}, !done);
    ShowStatusMessage(done ? QStringLiteral("처리완료된 항목은 데이타를 변경할 수 없습니다.") : QString());
}

bool TfrmDGI030::CheckData()
{
    // When no valid current row exists, there is nothing to refuse.
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    // the field table refused a room the place lacks; an empty one is refused here
    for (const auto &[field, edit, text] :
         {std::tuple{u"FROM_ROOM", edtFromRoom, QStringLiteral("시작 객실번호이(가) 잘못 입력되었습니다.")},
          {u"TO_ROOM", edtToRoom, QStringLiteral("종료 객실번호이(가) 잘못 입력되었습니다.")}})
        if (Cell(field, r).trimmed().isEmpty())
            return RefuseField(edit, text);
    // The dates are compared as strings. That matches the date order only because both are
    // eight-digit values of the same length.
    if (Cell(u"DATE_TO", r).trimmed() < Cell(u"DATE_FROM", r).trimmed())
        return RefuseField(medBrokenTo, QStringLiteral("고장종료일자가 시작일자보다 이전의 일자입니다."));
    return true;
}

void TfrmDGI030::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    // Only the defect kind criterion is emptied after the base cancel; the state criterion keeps
    // its code.
    m_searchKind->clear();
}
