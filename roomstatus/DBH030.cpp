/*
 * Builds the recount window, which shows the task date read-only, lets an administrator set the
 * recount range and, on OK, runs the recount through RunSave after the operator password and an
 * admin check. RecountForecast does the writes: it cuts the range into StepDays-long steps and
 * runs three stored procedures per step on one shared procedure object, reporting progress through
 * a callback. The form passes showTask as that callback, which fills the progress panel and lets
 * the window paint between procedures. The panel is hidden again when OK's handling ends, whether
 * it returned or threw.
 */
#include "DBH030.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DateEdit.h"
#include "app/forms/SaveRunner.h"
#include "platform/WControls.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDBH030::TfrmDBH030(QWidget *owner) : TfrmDZP000(owner)
{
    setObjectName(QStringLiteral("frmDBH030"));
    setWindowTitle(QStringLiteral("Room Current Status 재집계"));
    resize(460, 250);
    // Search panel, Add and Delete are hidden and their hotkeys disabled, leaving OK as the
    // window's action.
    panSearch->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);

    auto *grid = new QGridLayout(panMain);
    grid->addWidget(new QLabel(QStringLiteral("* 영 업 일 자"), panMain), 0, 0);
    medTaskDate = NewDateEdit(panMain, QStringLiteral("medTaskDate"), 90);
    medTaskDate->setReadOnly(true);
    medTaskDate->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(medTaskDate, 0, 1);
    wlbTaskDate = NewWeekdayLabel(panMain, QStringLiteral("wlbTaskDate"), 40);
    grid->addWidget(wlbTaskDate, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("* 재집계기간"), panMain), 1, 0);
    // The range widgets go on row 1 from column 1 in the order Widgets() gives them; column 6
    // takes the spare width.
    m_range = SearchPeriod::Range(panMain, QStringLiteral("medDate"));
    medDateFrom = m_range.from;
    wlbDateFrom = m_range.fromDay;
    medDateTo = m_range.to;
    wlbDateTo = m_range.toDay;
    int column = 1;
    for (QWidget *w : m_range.Widgets())
        grid->addWidget(w, 1, column++);
    grid->setColumnStretch(6, 1);

    // The progress panel spans all seven grid columns and starts hidden; showTask shows it only
    // for a non-empty step text.
    panTask = new QFrame(panMain);
    panTask->setObjectName(QStringLiteral("panTask"));
    panTask->setFrameShape(QFrame::Box);
    auto *task = new QVBoxLayout(panTask);
    lblTask = new QLabel(QStringLiteral("재집계중입니다..\n2~3분이 소요됩니다."), panTask);
    lblTask->setObjectName(QStringLiteral("lblTask"));
    lblTask->setAlignment(Qt::AlignCenter);
    task->addWidget(lblTask);
    lblStep = new QLabel(panTask);
    lblStep->setObjectName(QStringLiteral("lblStep"));
    lblStep->setAlignment(Qt::AlignCenter);
    task->addWidget(lblStep);
    pgbTask = new QProgressBar(panTask);
    pgbTask->setObjectName(QStringLiteral("pgbTask"));
    task->addWidget(pgbTask);
    grid->addWidget(panTask, 2, 0, 1, 7);
    grid->setRowStretch(3, 1);
    panTask->hide();

    FollowWeekday(medTaskDate, wlbTaskDate);
}

void TfrmDBH030::FormCreate()
{
    TfrmDZP000::FormCreate();
    const QString taskDate = GetTaskDate();
    medTaskDate->setValue(taskDate);
    // The default range runs from ten days before to ninety days after the task date: 101 days,
    // which RecountForecast does in 15 steps of 7.
    medDateFrom->setValue(AddDays(taskDate, -10));
    medDateTo->setValue(AddDays(taskDate, 90));
}

void TfrmDBH030::showEvent(QShowEvent *e)
{
    TfrmDZP000::showEvent(e);
    // nothing to search for: the range is open for editing at once
    if (!m_activated) {
        // m_activated limits this to the first show, so a later re-show keeps the mode and focus
        // the clerk left.
        m_activated = true;
        SetSearchMode(false);
        medDateFrom->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmDBH030::showTask(const QString &step, int done, int total)
{
    lblStep->setText(step);
    // Range 0..total with value done: for the default 15 steps the bar goes from 0 to 45.
    pgbTask->setRange(0, total);
    pgbTask->setValue(done);
    panTask->setVisible(!step.isEmpty());
    repaint();
    // paint the progress; the clerk's keys and clicks wait for the end
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmDBH030::recount()
{
    RecountForecast(CurUpjangCode, medDateFrom->value(), medDateTo->value(), OperatorAuthor(),
                    [this](const QString &step, int done, int total) { showTask(step, done, total); });
}

void RecountForecast(const QString &upjang, const QString &from, const QString &to, const WriteAuthor &author,
                     const std::function<void(const QString &, int, int)> &progress)
{
    // Inclusive day count, split into ceil(days / StepDays) steps, at least one. Example: 20 days
    // gives (20 + 6) / 7 = 3 steps covering days 0-6, 7-13 and 14-19, and a progress total of 9. A
    // count of zero or less still yields one step from `from` to `to`.
    const int days = DaysBetween(from, to) + 1;
    const int steps = std::max(1, (days + TfrmDBH030::StepDays - 1) / TfrmDBH030::StepDays);
    // One procedure object serves every call, so its parameters are cleared before each set of
    // binds.
    StoredProc &proc = frmZZD000->prcProc;
    int done = 0;
    for (int s = 0; s < steps; ++s) {
        const QString stepFrom = AddDays(from, s * TfrmDBH030::StepDays);
        // The last step ends at `to` rather than after a full StepDays, so a range that is not a
        // multiple of seven is not overrun.
        const QString stepTo = s + 1 == steps ? to : AddDays(stepFrom, TfrmDBH030::StepDays - 1);
        const QString period = FormatDate8(stepFrom) + QStringLiteral(" ~ ") + FormatDate8(stepTo);
        // Reported before the step's first procedure with the count done so far, then once after
        // each procedure, so `done` reaches steps * 3 only when the last one returns.
        if (progress)
            progress(period, done, steps * 3);
        // This procedure takes its range as AFROM_DATE/ATO_DATE; the two that follow take
        // ADATE_FROM/ADATE_TO.
        proc.setProcName(QStringLiteral("PR_CXI021_02"));
        proc.clearParams();
        proc.bind(u"AUPJANG_CODE", upjang);
        proc.bind(u"AFROM_DATE", stepFrom);
        proc.bind(u"ATO_DATE", stepTo);
        proc.execChecked(author);
        if (progress)
            progress(period, ++done, steps * 3);
        for (const QString name : {QStringLiteral("PR_DBH030_01"), QStringLiteral("PR_DBH030_02")}) {
            proc.setProcName(name);
            proc.clearParams();
            proc.bind(u"AUPJANG_CODE", upjang);
            proc.bind(u"ADATE_FROM", stepFrom);
            proc.bind(u"ADATE_TO", stepTo);
            proc.execChecked(author);
            if (progress)
                progress(period, ++done, steps * 3);
        }
    }
}

void TfrmDBH030::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
    // RunSave runs the checks, the password confirmation and the admin test; recount() is its
    // write step and runs only when they all pass.
    SaveOptions steps;
    steps.owner = this;
    steps.nightAuditDate = GetTaskDate();
    // the range is checked as every period is, named by its caption
    steps.checks = [this] {
        m_range.Check({.subject = QStringLiteral("재집계기간")});
        return true;
    };
    steps.confirm = SaveOptions::Confirm::OperatorPassword;
    steps.passwordProgram = programId();
    // Program rights are not checked; the admin flag, tested after the password, decides instead.
    steps.checkRights = false;
    steps.checksAfterConfirm = [] {
        if (OperatorIsAdmin)
            return true;
        ShowErrorDialog(u'\'' + OperatorName + QStringLiteral("'님은 관리자가 아닙니다."));
        return false;
    };
    steps.afterFailure = SaveOptions::AfterFailure::EndAction;
    steps.showStatus = [this](const QString &text) { ShowMsg(text); };
    // HideTask's destructor hides the progress panel when this method leaves, both after RunSave
    // returns and when RunSave or the EAbort below throws.
    struct HideTask
    {
        TfrmDBH030 *form;
        ~HideTask() { form->showTask({}, 0, 1); }
    } hide{this};
    // A false result from RunSave reaches the caller as EAbort.
    if (!RunSave(steps, [this](const WriteAuthor &) { recount(); }))
        throw EAbort();
}

bool ShowRoomStatusRecount()
{
    TfrmDBH030 popup;
    // True only when the modal run ends Accepted.
    return RunModal(popup) == QDialog::Accepted;
}
