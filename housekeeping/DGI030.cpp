#include "DGI030.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DGI030.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

const QString kDone = QStringLiteral("3");

// The records of the place's rooms; the repair columns only once the repair is done.
const char kDefectSql[] = R"(SELECT A.TASK_DATE, A.ROOM_NO AS FROM_ROOM, A.ROOM_NO AS TO_ROOM, A.SEQ_NO,
       A.DATE_FROM, FN_DAY_OF_WEEK_TEXT(A.DATE_FROM) AS FROM_YOIL,
       A.DATE_TO, FN_DAY_OF_WEEK_TEXT(A.DATE_TO) AS TO_YOIL,
       A.DEPT_CODE, D.DEPT_NAME,
       A.BROKEN_GUBUN, FN_GET_CODE_NAME('DG001', A.BROKEN_GUBUN) AS BROKEN_GUBUN_NAME,
       A.BROKEN_STATE, FN_GET_CODE_NAME('DG002', A.BROKEN_STATE) AS BROKEN_STATE_NAME,
       TO_CHAR(A.I_DATE, 'YYYY-MM-DD') AS I_DATE, FN_DAY_OF_WEEK_TEXT(TO_CHAR(A.I_DATE, 'YYYYMMDD')) AS I_YOIL,
       FN_GET_EMP_NAME(A.I_EMP_NO) AS I_EMP_NO, A.BROKEN_REMARKS,
       CASE WHEN A.BROKEN_STATE = CAST(:ABROKEN_STATE_COMPLETE AS TEXT) THEN TO_CHAR(A.U_DATE, 'YYYY-MM-DD') END AS U_DATE,
       CASE WHEN A.BROKEN_STATE = CAST(:ABROKEN_STATE_COMPLETE AS TEXT)
            THEN FN_DAY_OF_WEEK_TEXT(TO_CHAR(A.U_DATE, 'YYYYMMDD')) END AS U_YOIL,
       CASE WHEN A.BROKEN_STATE = CAST(:ABROKEN_STATE_COMPLETE AS TEXT) THEN A.U_EMP_NO END AS U_EMP_NO,
       CASE WHEN A.BROKEN_STATE = CAST(:ABROKEN_STATE_COMPLETE AS TEXT) THEN A.REPAIE_REMARKS END AS REPAIE_REMARKS
  FROM DG030MS A
  JOIN DZ020MS R ON R.ROOM_NO = A.ROOM_NO AND R.UPJANG_CODE = :AUPJANG_CODE
  LEFT JOIN QA150MS D ON D.DEPT_CODE = A.DEPT_CODE
 WHERE 1 = 1)";

} // namespace

TfrmDGI030::TfrmDGI030(QWidget *parent) : TfrmDZI020(parent), m_ui(new Ui::TfrmDGI030)
{
    setObjectName(QStringLiteral("frmDGI030"));
    setWindowTitle(QStringLiteral("하자객실관리"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;
    KeepRowsAfterFailedSave = true; // a refused range is mended, not typed again
    auto *body = new QWidget(this);
    m_ui->setupUi(body);
    PlaceOnSearchPanel(m_ui->panCriteria);
    panData->setFixedWidth(360);
    auto *box = new QVBoxLayout(panData);
    box->setContentsMargins(4, 4, 4, 4);
    box->addWidget(m_ui->panFields);
    box->addWidget(m_ui->lblFooter);
    m_ui->lblFooter->setWordWrap(true);
    body->hide();
    // a defect is closed by its state, never deleted
    bbtDelete->hide();
    bbtDelete->setEnabled(false);
    popHotkeyDelete->setEnabled(false);

    edtUpjang = m_ui->edtUpjang;
    wlbUpjang = m_ui->wlbUpjang;
    edtSBrokenGubun = m_ui->edtSBrokenGubun;
    edtSBrokenState = m_ui->edtSBrokenState;
    edtFromRoom = m_ui->edtFromRoom;
    edtToRoom = m_ui->edtToRoom;
    medBrokenFrom = m_ui->medBrokenFrom;
    medBrokenTo = m_ui->medBrokenTo;
    wlbBrokenFrom = m_ui->wlbBrokenFrom;
    wlbBrokenTo = m_ui->wlbBrokenTo;
    edtDeptCode = m_ui->edtDeptCode;
    edtBrokenGubun = m_ui->edtBrokenGubun;
    edtBrokenState = m_ui->edtBrokenState;
    edtBrokenRemarks = m_ui->edtBrokenRemarks;
    edtRepaireRemarks = m_ui->edtRepaireRemarks;

    const CodeSource places{[](const QString &c, bool) { return GetUpjangName(c, false); },
                            [](QString &c, QString &n, bool) { return PickUpjang(c, n, false); }};
    const CodeSource depts{[](const QString &c, bool) { return GetDeptName(c); },
                           [](QString &c, QString &n, bool) { return PickDept(c, n); }};
    m_upjang = new CodeField(edtUpjang, m_ui->sbtSearchUpjang, wlbUpjang, places, {QStringLiteral("영업장코드"), false, true}, this);
    m_sGubun = new CodeField(edtSBrokenGubun, m_ui->sbtSearchSBrokenGubun, m_ui->wlbSBrokenGubun,
                             CommonCodeSource(QStringLiteral("DG001")), {QStringLiteral("고장종류")}, this);
    m_sState = new CodeField(edtSBrokenState, m_ui->sbtSearchSBrokenState, m_ui->wlbSBrokenState,
                             CommonCodeSource(QStringLiteral("DG002")), {QStringLiteral("처리상태")}, this);
    m_dept = new CodeField(edtDeptCode, m_ui->sbtSearchDeptCode, m_ui->wlbDeptName, depts,
                           {QStringLiteral("의뢰부서"), false, true}, this);
    m_gubun = new CodeField(edtBrokenGubun, m_ui->sbtSearchBrokenGubun, m_ui->wlbBrokenGubun,
                            CommonCodeSource(QStringLiteral("DG001")), {QStringLiteral("고장종류"), false, true}, this);
    m_state = new CodeField(edtBrokenState, m_ui->sbtSearchBrokenState, m_ui->wlbBrokenState,
                            CommonCodeSource(QStringLiteral("DG002")), {QStringLiteral("처리상태"), false, true}, this);
    connect(m_ui->sbtSearchFromRoom, &QToolButton::clicked, this,
            [this] { RunAction([this] { pickRoom(edtFromRoom, QStringLiteral("V")); }); });
    connect(m_ui->sbtSearchToRoom, &QToolButton::clicked, this,
            [this] { RunAction([this] { pickRoom(edtToRoom, QString()); }); });

    SetFields({
        InputField::Date("TASK_DATE", "등록일자", 80),
        InputField::Text("FROM_ROOM", "객실번호", 60).ReadOnly().Center().Group("객실번호"),
        InputField::Text("TO_ROOM", "종료객실번호", 60).ReadOnly().Hidden().Center().Group("객실번호"),
        InputField::Text("SEQ_NO", "순번", 35).Hidden().Right(),
        InputField::Date("DATE_FROM", "시작일자", 80).Group("고장기간"),
        InputField::Text("FROM_YOIL", "시작요일", 56).Center().Group("고장기간"),
        InputField::Date("DATE_TO", "종료일자", 80).Group("고장기간"),
        InputField::Text("TO_YOIL", "종료요일", 56).Center().Group("고장기간"),
        InputField::Text("DEPT_CODE", "의뢰부서코드", 50).Hidden().Group("의뢰부서"),
        InputField::Text("DEPT_NAME", "의뢰부서", 80).Group("의뢰부서"),
        InputField::Text("BROKEN_GUBUN", "하자코드", 40).Hidden().Group("고장유형"),
        InputField::Text("BROKEN_GUBUN_NAME", "하자종류", 70).Group("고장유형"),
        InputField::Text("BROKEN_STATE", "처리상태코드", 40).Hidden().Group("처리상태"),
        InputField::Text("BROKEN_STATE_NAME", "처리상태", 70).Group("처리상태"),
        InputField::Text("I_DATE", "등록일자", 80).Center().Group("일자"),
        InputField::Text("I_YOIL", "등록요일", 56).Center().Group("일자"),
        InputField::Text("I_EMP_NO", "등록담당자", 70).Group("담당자"),
        InputField::Text("BROKEN_REMARKS", "하자내용", 150).Group("내용"),
        InputField::Text("U_DATE", "처리일자", 80).Center().Group("일자"),
        InputField::Text("U_YOIL", "처리요일", 56).Center().Group("일자"),
        InputField::Text("U_EMP_NO", "처리담당자", 70).Group("담당자"),
        InputField::Text("REPAIE_REMARKS", "처리내용", 150).Group("내용"),
    });
    prcDProc.setProcName(QStringLiteral("PR_DGI030_01"));
}

TfrmDGI030::~TfrmDGI030() = default;

void TfrmDGI030::FormCreate()
{
    TfrmDZI020::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    m_sState->setCode(QStringLiteral("1"));
}

void TfrmDGI030::pickRoom(TwEdit *field, const QString &status)
{
    FormKit::requireUsable(field == edtFromRoom ? m_ui->sbtSearchFromRoom : m_ui->sbtSearchToRoom);
    const QString typed = field->text().trimmed();
    QString type, view, stat = status, clean, excl, room;
    if (!PickRoomByStatus(TaskDate, typed.left(2), typed.mid(2, 1), type, view, stat, clean, excl, room,
                          m_upjang->code()))
        return;
    field->setText(room);
    field->setFocus();
    edtExit(field);
}

void TfrmDGI030::edtExit(QWidget *sender)
{
    if (sender == edtFromRoom && edtToRoom->text().trimmed().isEmpty() && edtToRoom->isEnabled())
        edtToRoom->setText(edtFromRoom->text());
    // only a start the clerk can type moves the end: the focus leaving the fixed start of a
    // saved record (disabled by the edit rules) must not shorten its period
    if (sender == medBrokenFrom && medBrokenFrom->isEnabled() && medBrokenTo->isEnabled())
        medBrokenTo->setValue(medBrokenFrom->value());
    TfrmDZI020::edtExit(sender);
    if (sender == edtFromRoom)
        TfrmDZI020::edtExit(edtToRoom);
    if (sender == medBrokenFrom || sender == medBrokenTo) {
        auto *date = static_cast<TwMaskEdit *>(sender);
        wlbBrokenFrom->setText(GetDayOfWeekText(medBrokenFrom->value(), true));
        wlbBrokenTo->setText(GetDayOfWeekText(medBrokenTo->value(), true));
        if (sender == medBrokenFrom)
            TfrmDZI020::edtExit(medBrokenTo);
        // an empty date is the save's to refuse ("…을(를) 입력하여 주십시요."): the panel
        // of a new row is empty for a moment while F4 sets it up
        const QString typed = date->value().trimmed();
        if (date->isEnabled() && rgrGrid->rowCount() > 0 && !typed.isEmpty() && !IsValidDate8(typed)) {
            ShowErrorDialog(sender == medBrokenFrom ? QStringLiteral("시작일자가 잘못 입력되었습니다.")
                                                    : QStringLiteral("종료일자가 잘못 입력되었습니다."));
            date->clear();
            date->setFocus();
            throw EAbort();
        }
    }
}

void TfrmDGI030::bbtSearchClick()
{
    m_upjang->Check();
    m_sGubun->Exit();
    m_sState->Exit();
    m_sGubun->Check();
    m_sState->Check();
    QString sql = QString::fromUtf8(kDefectSql);
    if (!m_sGubun->code().isEmpty())
        sql += QStringLiteral(" AND A.BROKEN_GUBUN = :ABROKEN_GUBUN");
    if (!m_sState->code().isEmpty())
        sql += QStringLiteral(" AND A.BROKEN_STATE = :ABROKEN_STATE");
    sql += QStringLiteral(" ORDER BY A.ROOM_NO, A.DATE_FROM, A.TASK_DATE, A.SEQ_NO");
    qryQuery.setSql(sql);
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code()).bind(u"ABROKEN_STATE_COMPLETE", kDone);
    if (!m_sGubun->code().isEmpty())
        qryQuery.bind(u"ABROKEN_GUBUN", m_sGubun->code());
    if (!m_sState->code().isEmpty())
        qryQuery.bind(u"ABROKEN_STATE", m_sState->code());
    TfrmDZI020::bbtSearchClick();
    applyEditRules();
}

void TfrmDGI030::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    const QString day = TaskDate;
    const QString yoil = GetDayOfWeekText(day, true);
    SetCell(u"TASK_DATE", day, r);
    SetCell(u"DATE_FROM", day, r);
    SetCell(u"FROM_YOIL", yoil, r);
    SetCell(u"DATE_TO", day, r);
    SetCell(u"TO_YOIL", yoil, r);
    SetCell(u"BROKEN_GUBUN", m_sGubun->code(), r);
    SetCell(u"BROKEN_GUBUN_NAME", m_sGubun->name(), r);
    SetCell(u"BROKEN_STATE", QStringLiteral("1"), r);
    SetCell(u"BROKEN_STATE_NAME", GetCodeName(QStringLiteral("DG002"), QStringLiteral("1")), r);
    rgrGridRowChange();
    applyEditRules();
    edtFromRoom->setFocus();
}

void TfrmDGI030::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    applyEditRules();
}

void TfrmDGI030::applyEditRules()
{
    const int r = rgrGrid->row();
    if (r < 0 || r >= rgrGrid->rowCount()) {
        ShowStatusMessage({});
        return;
    }
    const bool isNew = rgrGrid->rowStatus(r) >= RowStatus::Inserted;
    const bool done = !isNew && Cell(u"BROKEN_STATE", r) == kDone;
    const auto set = [](QWidget *w, bool on) {
        if (auto *line = qobject_cast<QLineEdit *>(w))
            line->setReadOnly(!on);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setReadOnly(!on);
        w->setEnabled(on);
    };
    for (QWidget *w : {static_cast<QWidget *>(edtFromRoom), static_cast<QWidget *>(edtToRoom),
                       static_cast<QWidget *>(m_ui->sbtSearchFromRoom), static_cast<QWidget *>(m_ui->sbtSearchToRoom),
                       static_cast<QWidget *>(medBrokenFrom)})
        set(w, isNew);
    for (QWidget *w : {static_cast<QWidget *>(edtBrokenState), static_cast<QWidget *>(m_ui->sbtSearchBrokenState),
                       static_cast<QWidget *>(edtRepaireRemarks)})
        set(w, !isNew && !done);
    for (QWidget *w : {static_cast<QWidget *>(medBrokenTo), static_cast<QWidget *>(edtDeptCode),
                       static_cast<QWidget *>(m_ui->sbtSearchDeptCode), static_cast<QWidget *>(edtBrokenGubun),
                       static_cast<QWidget *>(m_ui->sbtSearchBrokenGubun), static_cast<QWidget *>(edtBrokenRemarks)})
        set(w, !done);
    ShowStatusMessage(done ? QStringLiteral("처리완료된 항목은 데이타를 변경할 수 없습니다.") : QString());
}

bool TfrmDGI030::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    const QString place = m_upjang->code();
    QString type, view, stat, clean, excl;
    if (!GetRoomInfo(Cell(u"FROM_ROOM", r).trimmed(), type, view, stat, clean, excl, place))
        return RefuseField(edtFromRoom, QStringLiteral("시작 객실번호이(가) 잘못 입력되었습니다."));
    if (!GetRoomInfo(Cell(u"TO_ROOM", r).trimmed(), type, view, stat, clean, excl, place))
        return RefuseField(edtToRoom, QStringLiteral("종료 객실번호이(가) 잘못 입력되었습니다."));
    const QString from = Cell(u"DATE_FROM", r).trimmed();
    const QString to = Cell(u"DATE_TO", r).trimmed();
    if (from.isEmpty())
        return RefuseField(medBrokenFrom, QStringLiteral("고장시작일자을(를) 입력하여 주십시요."));
    if (!IsValidDate8(from))
        return RefuseField(medBrokenFrom, QStringLiteral("고장시작일자이(가) 잘못 입력되었습니다."));
    if (to.isEmpty())
        return RefuseField(medBrokenTo, QStringLiteral("고장종료일자을(를) 입력하여 주십시요."));
    if (!IsValidDate8(to))
        return RefuseField(medBrokenTo, QStringLiteral("고장종료일자이(가) 잘못 입력되었습니다."));
    if (to < from)
        return RefuseField(medBrokenTo, QStringLiteral("고장종료일자가 시작일자보다 이전의 일자입니다."));
    try {
        m_dept->Exit();
        m_dept->Check();
        m_gubun->Exit();
        m_gubun->Check();
        m_state->Exit();
        m_state->Check();
    } catch (const EAbort &) {
        return false;
    }
    return true;
}

void TfrmDGI030::SaveChanges()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_upjang->code());
    TfrmDZI020::SaveChanges();
}

void TfrmDGI030::bbtSaveClick()
{
        // a refused save keeps what the clerk typed, to mend and save again
    if (SaveGrid())
        ListAgain();
}

void TfrmDGI030::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    m_sGubun->clear();
}
