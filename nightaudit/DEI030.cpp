/*
 * Moves the business date forward as the night audit's last screen. The form shows the current
 * business date and the day after it, checks the accounting close and the day's audit marks, then
 * runs five stored procedures in a fixed order inside the save that RunSave runs. Both dates are
 * set once in FormCreate and kept in m_currentDate and m_nextDate, which the checks and every step
 * use. The progress panel's range is the length of kDateChangeSteps, and it advances once per
 * finished procedure.
 */
#include "DEI030.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DateEdit.h"
#include "app/forms/SaveRunner.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/WControls.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Appended to each refusal of CheckBeforeDateChange.
const QString kCannotChange = QStringLiteral("\r\r영업일자 변경을 진행할 수 없습니다.");

// The five steps of the change, in their order, with the text the panel shows.
struct DateChangeStep
{
    const char16_t *text;
    const char16_t *proc;
};
// This list is also the panel's range, so adding or removing an entry changes both. PR_DEI020_01
// runs here with the current date as ATASK_DATE, like the completion mark.
const DateChangeStep kDateChangeSteps[] = {
    {u"임시데이타 삭제 및 객실상태변경 중..", u"PR_DEI030_01"},
    {u"운영 객실수 집계 중..", u"PR_DEI020_01"},
    {u"마감작업 중 발생한 전화료 매출발생 중..", u"PR_DEI030_02"},
    {u"작업일자 변경 중..", u"PR_DEI030_03"},
    {u"마감작업 완료 표시 중..", u"PR_DEI030_11"},
};

TwMaskEdit *dateField(QWidget *parent, const QString &name)
{
    // Read-only, so the dates can only be the ones FormCreate sets.
    TwMaskEdit *m = NewDateEdit(parent, name, 100);
    m->setReadOnly(true);
    return m;
}

QLabel *weekdayLabel(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFixedWidth(44);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

TfrmDEI030::TfrmDEI030(QWidget *parent) : TfrmZZI000(parent)
{
    setObjectName(QStringLiteral("frmDEI030"));
    setWindowTitle(QStringLiteral("영업일자 변경"));

    auto *grid = new QGridLayout(panMain);
    grid->setContentsMargins(40, 40, 40, 40);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);
    medCurrentDate = dateField(panMain, QStringLiteral("medCurrentDate"));
    medNextDate = dateField(panMain, QStringLiteral("medNextDate"));
    wlbCurrentYoil = weekdayLabel(panMain, QStringLiteral("wlbCurrentYoil"));
    wlbNextYoil = weekdayLabel(panMain, QStringLiteral("wlbNextYoil"));
    grid->addWidget(new QLabel(QStringLiteral("현재 영업일자"), panMain), 0, 0);
    grid->addWidget(medCurrentDate, 0, 1);
    grid->addWidget(wlbCurrentYoil, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("수정 영업일자"), panMain), 1, 0);
    grid->addWidget(medNextDate, 1, 1);
    grid->addWidget(wlbNextYoil, 1, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(2, 1);

    bbtSave = FormKit::createButton(panButtons, QStringLiteral("bbtSave"), QStringLiteral("저장(F2)"));
    buttonRow()->insertWidget(buttonRow()->indexOf(bbtClose), bbtSave);
    // Tab moves from save to close.
    setTabOrder(bbtSave, bbtClose);
    mmuSave =
        FormKit::addHotkey(this, QStringLiteral("mmuSave"), QStringLiteral("저장"), QKeySequence(Qt::Key_F2));
    FormKit::bind(bbtSave, &QPushButton::clicked, this, &TfrmDEI030::bbtSaveClick);
    FormKit::bind(mmuSave, &QAction::triggered, this, &TfrmDEI030::bbtSaveClick);
    // Both date fields are filtered so that Enter in either one starts the change.
    medCurrentDate->installEventFilter(this);
    medNextDate->installEventFilter(this);

    panTask = new TTaskPanel(QStringLiteral("마감작업을 진행하고 있습니다.."), this);
    // Kept as a shortcut to the panel's own bar.
    pgbTask = panTask->pgbTask;
}

void TfrmDEI030::FormCreate()
{
    TfrmZZI000::FormCreate();
    m_currentDate = GetTaskDate();
    // The next date is always the day after the current one; there is no way to pick another.
    m_nextDate = AddDays(m_currentDate, 1);
    medCurrentDate->setValue(m_currentDate);
    medNextDate->setValue(m_nextDate);
    wlbCurrentYoil->setText(GetDayOfWeekText(m_currentDate, true));
    wlbNextYoil->setText(GetDayOfWeekText(m_nextDate, true));
    // Enter in the date the business moves to changes it: the clerk starts there
    medNextDate->setFocus(Qt::OtherFocusReason);
}

void TfrmDEI030::FormResize()
{
    TfrmZZI000::FormResize();
    panTask->Centre();
}

bool TfrmDEI030::eventFilter(QObject *watched, QEvent *e)
{
    // Return or Enter in either date field runs the save through RunAction and is consumed.
    if ((watched == medCurrentDate || watched == medNextDate) && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunAction([this] { bbtSaveClick(); });
            return true;
        }
    }
    return TfrmZZI000::eventFilter(watched, e);
}

void TfrmDEI030::ShowTaskMessage(const QString &text)
{
    panTask->ShowTaskMessage(text);
}

bool TfrmDEI030::CheckBeforeDateChange()
{
    Query q(&frmZZD000->dbsDB);
    q.setSql(QStringLiteral("SELECT NVL(B.CLOSE_YN, 'N') AS CLOSE_YN"
                            " FROM ZX020MS A LEFT JOIN KE010MS B ON B.SALE_DATE = A.CALN_DATE"
                            " WHERE A.CALN_DATE = :ATASK_DATE"));
    q.bind(u"ATASK_DATE", m_currentDate);
    q.open();
    // With no calendar row the value stays empty, which is not 'Y', so the check goes on to the
    // audit marks.
    const QString closed = q.isEmpty() ? QString() : q.fields(0).asString();
    q.close();
    if (closed == QLatin1String("Y")) {
        ShowErrorDialog(QStringLiteral("영업회계 마감이 완료되었습니다.") + kCannotChange);
        return false;
    }

    q.setSql(QStringLiteral("SELECT NVL(B.NA_START, 'N') AS NA_START, NVL(B.NA_1_SW, 'N') AS NA_1_SW,"
                            "       NVL(B.NA_2_SW, 'N') AS NA_2_SW, NVL(B.NA_END, 'N') AS NA_END"
                            " FROM ZX020MS A LEFT JOIN DE010MS B"
                            "   ON B.TASK_DATE = A.CALN_DATE AND B.UPJANG_CODE = :AUPJANG_CODE"
                            " WHERE A.CALN_DATE = :ATASK_DATE"));
    q.bind(u"AUPJANG_CODE", CurUpjangCode);
    q.bind(u"ATASK_DATE", m_currentDate);
    q.open();
    // Without a row every flag is false, so a date outside the calendar stops at the start check.
    const bool found = !q.isEmpty();
    const auto flag = [&](const char16_t *name) {
        return found && q.fieldByName(name).asString() == QLatin1String("Y");
    };
    const bool started = flag(u"NA_START"), posted = flag(u"NA_1_SW"), closedDay = flag(u"NA_2_SW");
    q.close();
    // NA_END is not looked at: once the date has moved, the screen opens on the new date
    if (!started) {
        ShowErrorDialog(QStringLiteral("마감작업 시작표시가 확정되지 않았습니다.") + kCannotChange);
        return false;
    }
    if (!posted) {
        ShowErrorDialog(QStringLiteral("객실료 발생작업이 완료되지 않았습니다.") + kCannotChange);
        return false;
    }
    if (!closedDay) {
        ShowErrorDialog(QStringLiteral("일마감작업이 완료되지 않았습니다.") + kCannotChange);
        return false;
    }
    return true;
}

void TfrmDEI030::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    SaveOptions options;
    options.owner = this;
    options.passwordProgram = programId();
    options.checks = [this] { return CheckBeforeDateChange(); };
    options.onFailure = [this] { ShowTaskMessage({}); };
    // Set before RunSave, so it is set even when the checks refuse; each Step below advances it by
    // one, five in all.
    panTask->SetRange(int(std::size(kDateChangeSteps)));
    const bool saved = RunSave(options, [this](const WriteAuthor &author) {
        for (const DateChangeStep &step : kDateChangeSteps) {
            // Every step binds the business place. PR_DEI030_01 also gets both dates, PR_DEI030_02
            // the current date and PR_DEI030_03 the next date; the other two get the current date
            // as ATASK_DATE.
            const QString name = QString::fromUtf16(step.proc);
            ShowTaskMessage(QString::fromUtf16(step.text));
            StoredProc proc(&frmZZD000->dbsDB);
            proc.setProcName(name);
            proc.bind(u"AUPJANG_CODE", CurUpjangCode);
            if (name == QLatin1String("PR_DEI030_01")) {
                proc.bind(u"ACURRENT_DATE", m_currentDate);
                proc.bind(u"ANEXT_DATE", m_nextDate);
            } else if (name == QLatin1String("PR_DEI030_02")) {
                proc.bind(u"ACURRENT_DATE", m_currentDate);
            } else if (name == QLatin1String("PR_DEI030_03")) {
                proc.bind(u"ANEXT_DATE", m_nextDate);
            } else {
                proc.bind(u"ATASK_DATE", m_currentDate);
            }
            // If execChecked throws, Step is skipped and the later procedures do not run.
            proc.execChecked(author);
            panTask->Step();
        }
    });
    // Hidden on success and failure alike.
    ShowTaskMessage({});
    if (!saved)
        return;
    ShowInfoDialog(QStringLiteral("마감작업이 완료되었습니다."));
    bbtCloseClick(); // the screen's own close: in a tab, the tab goes with it
}
