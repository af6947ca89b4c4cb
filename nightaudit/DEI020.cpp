/*
 * Runs the day close of the night audit's second screen. The form gathers the day's weather code,
 * lowest and highest temperature and key room count, then checks the accounting close and the
 * audit marks of the business date. It then hands these values to RunDayCloseSteps, which calls
 * one stored procedure per step inside the save that RunSave runs. The panel's range comes from
 * DayCloseStepCount, and the `before` and `after` callbacks move its text and bar once per step,
 * so that count and the skipped sauna step must stay in agreement. TaskDate is read again from
 * GetTaskDate at each click, so the checks and the procedures use the same date.
 */
#include "DEI020.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZI000.h"
#include "app/forms/DateEdit.h"
#include "app/forms/SaveRunner.h"
#include "common/CodeLookup.h"
#include "platform/WControls.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// Appended to each refusal of CheckBeforeDayClose, so every message ends with the same sentence
// after a blank line.
const QString kCannotClose = QStringLiteral("\r\r일마감작업을 진행할 수 없습니다.");

// Every query and procedure of the close goes through the main data module's connection; the
// pointer is null while frmZZD000 does not exist.
Connection *dayCloseConnection()
{
    return frmZZD000 ? &frmZZD000->dbsDB : nullptr;
}

} // namespace

// Must equal the number of steps RunDayCloseSteps actually runs for the same code: ten are listed,
// and PR_DEI020_07 is dropped for every code but "1002". So "1002" gives 10, any other code gives
// 9, and the panel uses this number as its range.
int DayCloseStepCount(const QString &upjang)
{
    return upjang == QLatin1String("1002") ? 10 : 9;
}

void RunDayCloseSteps(const TDayCloseInput &input, const WriteAuthor &author,
                      const std::function<void(const QString &)> &before, const std::function<void()> &after)
{
    // the sauna belongs to the family hotel
    const bool sauna = input.upjang == QLatin1String("1002");
    // The list runs top to bottom, with the weather save and the accounting transfer after the
    // aggregations and the completion mark PR_DEI020_11 last. The mark is therefore written only
    // after every earlier step has returned.
    const QList<std::pair<QString, QString>> steps{
        {QStringLiteral("ROOM SALES REPORTS 집계 중.."), QStringLiteral("PR_DEI020_02")},
        {QStringLiteral("Room Sales Income Report 집계 중.."), QStringLiteral("PR_DEI020_03")},
        {QStringLiteral("Room Sales Income Report - Detail 집계 중.."), QStringLiteral("PR_DEI020_04")},
        {QStringLiteral("Sales Daily Report (Income) 집계 중.."), QStringLiteral("PR_DEI020_05")},
        {QStringLiteral("Sales Sauna Report 집계 중.."), QStringLiteral("PR_DEI020_07")},
        {QStringLiteral("DAILY ROOMS REPORT 집계 중.."), QStringLiteral("PR_DEI020_08")},
        {QStringLiteral("KEY ROOMS 저장 중.."), QStringLiteral("PR_DEI020_09")},
        {QStringLiteral("날씨정보 저장 중.."), QStringLiteral("PR_SA010MS_01")},
        {QStringLiteral("영업회계 데이타 전송 중.."), QStringLiteral("PR_DEI020_06")},
        {QStringLiteral("일마감작업 완료 표시 중.."), QStringLiteral("PR_DEI020_11")}};
    for (const auto &[text, name] : steps) {
        // Skipped before `before` is called, so for any other place neither the panel text nor the
        // step count sees this step.
        if (name == QLatin1String("PR_DEI020_07") && !sauna)
            continue;
        if (before)
            before(text);
        // A fresh procedure object is made per step, and parameters are bound by name, so each
        // branch below binds only what that procedure takes.
        StoredProc proc(dayCloseConnection());
        proc.setProcName(name);
        // The weather step is keyed by sale date and binds no business place; the weather and
        // temperatures go as the text the fields held.
        if (name == QLatin1String("PR_SA010MS_01")) {
            proc.bind(u"ASALE_DATE", input.taskDate);
            proc.bind(u"AWEATHER", input.weather);
            proc.bind(u"ALOW_TEMP", input.lowTemp);
            proc.bind(u"AHIGH_TEMP", input.highTemp);
            proc.bind(u"AEDITSTATUS", QStringLiteral("1"));
        } else {
            proc.bind(u"ATASK_DATE", input.taskDate);
            // PR_DEI020_07 receives only the task date.
            if (name != QLatin1String("PR_DEI020_07"))
                proc.bind(u"AUPJANG_CODE", input.upjang);
            // Only the key rooms step takes the key room count, with the same edit status "1" as
            // the weather step.
            if (name == QLatin1String("PR_DEI020_09")) {
                proc.bind(u"AKEY_RMS", input.keyRooms);
                proc.bind(u"AEDITSTATUS", QStringLiteral("1"));
            }
        }
        // If execChecked throws, `after` is not called for this step, the remaining steps do not
        // run, and the exception leaves the loop to the caller.
        proc.execChecked(author);
        if (after)
            after();
    }
}

TfrmDEI020::TfrmDEI020(QWidget *parent) : TfrmZZI000(parent)
{
    setObjectName(QStringLiteral("frmDEI020"));
    setWindowTitle(QStringLiteral("일마감작업"));

    auto *grid = new QGridLayout(panMain);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    // caption makes a label with a minimum width for column 0. sunken makes a framed label whose
    // width is fixed only when width is above zero. numEdit makes an integer-only edit with
    // grouping, limited to the given digit count.
    auto caption = [this](const QString &text) {
        auto *l = new QLabel(text, panMain);
        l->setMinimumWidth(80);
        return l;
    };
    auto sunken = [this](const QString &name, int width) {
        auto *l = new QLabel(panMain);
        l->setObjectName(name);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        if (width > 0)
            l->setFixedWidth(width);
        l->setMinimumHeight(21);
        return l;
    };
    auto numEdit = [this](const QString &name, int digits) {
        auto *n = new TwNumEdit(panMain);
        n->setObjectName(name);
        n->setMaxDigits(digits);
        n->setAllowFraction(false);
        n->setDisplayFormat(QStringLiteral(",0"));
        n->setFixedWidth(90);
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return n;
    };

    int r = 0;
    medTaskDate = NewDateEdit(panMain, QStringLiteral("medTaskDate"), 90);
    // The date is shown, not edited; it always comes from GetTaskDate.
    medTaskDate->setReadOnly(true);
    medTaskDate->setFocusPolicy(Qt::NoFocus);
    wlbYoil = sunken(QStringLiteral("wlbYoil"), 40);
    wlbYoil->setAlignment(Qt::AlignCenter);
    auto *dateRow = new QHBoxLayout;
    dateRow->setSpacing(2);
    dateRow->addWidget(medTaskDate);
    dateRow->addWidget(wlbYoil);
    dateRow->addStretch(1);
    grid->addWidget(caption(QStringLiteral("영업일자")), r, 0);
    grid->addLayout(dateRow, r++, 1);

    edtWeather = new TwEdit(panMain);
    edtWeather->setObjectName(QStringLiteral("edtWeather"));
    edtWeather->setCharCase(TwEdit::UpperCase);
    edtWeather->setMaxLength(8);
    edtWeather->setFixedWidth(60);
    // Only letters and digits are accepted and upper case is forced, so the code sent to the
    // lookup and to PR_SA010MS_01 is at most eight upper-case alphanumerics.
    edtWeather->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), edtWeather));
    edtWeather->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    sbtsearchWeather = new QToolButton(panMain);
    sbtsearchWeather->setObjectName(QStringLiteral("sbtsearchWeather"));
    sbtsearchWeather->setText(QStringLiteral("…"));
    sbtsearchWeather->setFocusPolicy(Qt::NoFocus);
    wlbWeather = sunken(QStringLiteral("wlbWeather"), 150);
    auto *weatherRow = new QHBoxLayout;
    weatherRow->setSpacing(2);
    weatherRow->addWidget(edtWeather);
    weatherRow->addWidget(sbtsearchWeather);
    weatherRow->addWidget(wlbWeather);
    weatherRow->addStretch(1);
    grid->addWidget(caption(QStringLiteral("날씨")), r, 0);
    grid->addLayout(weatherRow, r++, 1);

    // Temperatures take up to three digits; the key rooms take up to five.
    nedLowTemp = numEdit(QStringLiteral("nedLowTemp"), 3);
    grid->addWidget(caption(QStringLiteral("최저 기온")), r, 0);
    grid->addWidget(nedLowTemp, r++, 1, Qt::AlignLeft);
    nedHighTemp = numEdit(QStringLiteral("nedHighTemp"), 3);
    grid->addWidget(caption(QStringLiteral("최고 기온")), r, 0);
    grid->addWidget(nedHighTemp, r++, 1, Qt::AlignLeft);
    nedKeyRms = numEdit(QStringLiteral("nedKeyRms"), 5);
    grid->addWidget(caption(QStringLiteral("KEY RMS")), r, 0);
    grid->addWidget(nedKeyRms, r++, 1, Qt::AlignLeft);
    grid->setRowStretch(r, 1);
    grid->setColumnStretch(2, 1);
    // Tab follows the same order as the Enter chain in edtKeyDown.
    setTabOrder(edtWeather, nedLowTemp);
    setTabOrder(nedLowTemp, nedHighTemp);
    setTabOrder(nedHighTemp, nedKeyRms);

    bbtSave = FormKit::createButton(panButtons, QStringLiteral("bbtSave"), QStringLiteral("일마감작업(F2)"));
    bbtSave->setMinimumWidth(110);
    // Placed just before the close button in the button row; the F2 action and the button both
    // call bbtSaveClick.
    buttonRow()->insertWidget(buttonRow()->indexOf(bbtClose), bbtSave);
    popHotkeySave = FormKit::addHotkey(this, QStringLiteral("popHotkeySave"), QStringLiteral("일마감작업"),
                                       QKeySequence(Qt::Key_F2));
    FormKit::bind(bbtSave, &QPushButton::clicked, this, &TfrmDEI020::bbtSaveClick);
    FormKit::bind(popHotkeySave, &QAction::triggered, this, &TfrmDEI020::bbtSaveClick);
    FormKit::bind(sbtsearchWeather, &QToolButton::clicked, this, &TfrmDEI020::sbtsearchWeatherClick);

    // Created last and parented to the form, so it lies over the fields; FormResize keeps it
    // centred.
    panTask = new TTaskPanel(QStringLiteral("마감작업을 진행하고 있습니다.."), this);
}

void TfrmDEI020::FormCreate()
{
    TfrmZZI000::FormCreate();
    // Kept for the query below and for CheckBeforeDayClose; bbtSaveClick reads it again before
    // each close.
    TaskDate = GetTaskDate();
    medTaskDate->setValue(TaskDate);
    wlbYoil->setText(GetDayOfWeekText(TaskDate, true));
    // the weather entered by an earlier close of the day; the key rooms are counted anew
    Query q(dayCloseConnection());
    // The SA010MS row of the date holds what an earlier run saved; with no row the fields keep
    // their empty state. The name column uses the same E0029 group as the lookups.
    q.setSql(QStringLiteral("SELECT WEATHER, FN_GET_CODE_NAME('E0029', WEATHER), LOW_TEMP, HIGH_TEMP"
                            " FROM SA010MS WHERE SALE_DATE = :ATASK_DATE"));
    q.bind(u"ATASK_DATE", TaskDate);
    q.open();
    if (!q.isEmpty()) {
        edtWeather->setText(q.fields(0).asString());
        wlbWeather->setText(q.fields(1).asString());
        nedLowTemp->setValueText(q.fields(2).asString());
        nedHighTemp->setValueText(q.fields(3).asString());
    }
    q.close();
    edtWeather->setFocus();
}

void TfrmDEI020::FormResize()
{
    TfrmZZI000::FormResize();
    // Skips centring while panTask is still null.
    if (panTask)
        panTask->Centre();
}

void TfrmDEI020::ShowTaskMessage(const QString &text)
{
    panTask->ShowTaskMessage(text);
}

void TfrmDEI020::edtExit(QWidget *sender)
{
    TfrmZZI000::edtExit(sender);
    // Only the weather field gets extra handling on leaving.
    if (sender != edtWeather)
        return;
    edtWeather->setText(edtWeather->text().trimmed());
    // An empty code clears the name; otherwise whatever GetCodeName returns is shown, and
    // CheckBeforeDayClose refuses an empty name.
    wlbWeather->setText(
        edtWeather->text().isEmpty() ? QString() : GetCodeName(QStringLiteral("E0029"), edtWeather->text()));
}

bool TfrmDEI020::eventFilter(QObject *watched, QEvent *e)
{
    // Key presses that RouteFieldKey passes to edtKeyDown, and that edtKeyDown handles, are
    // consumed here; everything else goes to the base filter.
    if (e->type() == QEvent::KeyPress &&
        RouteFieldKey(this, watched, e, [this](QWidget *w, QKeyEvent *k) { return edtKeyDown(w, k); }))
        return true;
    return TfrmZZI000::eventFilter(watched, e);
}

bool TfrmDEI020::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    // F1 on the weather field opens the same code picker as the button.
    if (sender == edtWeather && e->key() == Qt::Key_F1) {
        sbtsearchWeatherClick();
        return true;
    }
    // Only Return and Enter move on; any other key returns false, so the base handling keeps it.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    // weather, lowest, highest temperature, key rooms, then the close
    if (sender == edtWeather)
        nedLowTemp->setFocus();
    else if (sender == nedLowTemp)
        nedHighTemp->setFocus();
    else if (sender == nedHighTemp)
        nedKeyRms->setFocus();
    else if (sender == nedKeyRms)
        bbtSaveClick();
    else
        return false;
    // Reached only for the four chained fields; other senders returned false above.
    return true;
}

void TfrmDEI020::sbtsearchWeatherClick()
{
    // The current code and name are passed in as the picker's starting values and are overwritten
    // only when it returns true, so a cancelled pick leaves the field as it was.
    QString code = edtWeather->text().trimmed();
    QString name = wlbWeather->text();
    if (PickCommonCode(QStringLiteral("E0029"), code, name)) {
        edtWeather->setText(code);
        wlbWeather->setText(name);
    }
    edtWeather->setFocus();
}

bool TfrmDEI020::CheckBeforeDayClose()
{
    // The checks stop at the first refusal, in this order: weather code present, weather code
    // known, accounting not closed, audit started, charges posted, hotel close not done, and only
    // then the rerun question.
    edtWeather->setText(edtWeather->text().trimmed());
    if (edtWeather->text().isEmpty()) {
        // RefuseField's result is returned directly, so it decides the check.
        return RefuseField(edtWeather, QStringLiteral("날씨코드을(를) 입력하여 주십시요."));
    }
    wlbWeather->setText(GetCodeName(QStringLiteral("E0029"), edtWeather->text()));
    if (wlbWeather->text().isEmpty()) {
        return RefuseField(edtWeather, QStringLiteral("날씨코드이(가) 잘못 입력되었습니다."));
    }

    Query q(dayCloseConnection());
    // The calendar table drives the join. A date with no KE010MS row reads as 'N', and a date
    // missing from the calendar gives no row; both count as not closed.
    q.setSql(QStringLiteral(
        "SELECT NVL(B.CLOSE_YN, 'N') FROM ZX020MS A LEFT JOIN KE010MS B ON B.SALE_DATE = A.CALN_DATE"
        " WHERE A.CALN_DATE = :ATASK_DATE"));
    q.bind(u"ATASK_DATE", TaskDate);
    q.open();
    const bool accountingClosed = !q.isEmpty() && q.fields(0).asString() == QLatin1String("Y");
    q.close();
    if (accountingClosed) {
        ShowErrorDialog(QStringLiteral("영업회계 마감이 완료되었습니다.") + kCannotClose);
        return false;
    }

    q.setSql(QStringLiteral(
        "SELECT NVL(B.NA_START, 'N'), NVL(B.NA_1_SW, 'N'), NVL(B.NA_2_SW, 'N'), NVL(B.NA_END, 'N')"
        " FROM ZX020MS A LEFT JOIN DE010MS B ON B.TASK_DATE = A.CALN_DATE"
        "  AND B.UPJANG_CODE = :AUPJANG_CODE"
        " WHERE A.CALN_DATE = :ATASK_DATE"));
    q.bind(u"AUPJANG_CODE", CurUpjangCode);
    q.bind(u"ATASK_DATE", TaskDate);
    q.open();
    // a date outside the calendar reads as a day without any mark
    auto flag = [&q](int i) { return q.isEmpty() ? QStringLiteral("N") : q.fields(i).asString(); };
    const QString start = flag(0), posted = flag(1), closed = flag(2), ended = flag(3);
    q.close();
    // Worked case: start 'Y', posted 'Y', closed 'Y', ended 'N' passes every refusal and reaches
    // the rerun question. Ended 'Y' refuses whatever the other flags hold.
    if (start != QLatin1String("Y")) {
        ShowErrorDialog(QStringLiteral("마감작업 시작표시가 확정되지 않았습니다.") + kCannotClose);
        return false;
    }
    if (posted != QLatin1String("Y")) {
        ShowErrorDialog(QStringLiteral("객실료 발생작업이 완료되지 않았습니다..") + kCannotClose);
        return false;
    }
    if (ended == QLatin1String("Y")) {
        ShowErrorDialog(QStringLiteral("호텔마감이 완료되었습니다.") + kCannotClose);
        return false;
    }
    // A finished close of the same date runs again only if the clerk agrees; declining returns
    // false with no further message.
    if (closed == QLatin1String("Y") &&
        !AskDialog(QStringLiteral("일마감작업이 완료되었습니다\r\r일마감작업을 다시 진행하시겠습니까?.")))
        return false;
    return true;
}

void TfrmDEI020::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    // Refreshed before the checks, so the date checked and the date sent to the procedures are the
    // business date at the time of the click.
    TaskDate = GetTaskDate();
    medTaskDate->setValue(TaskDate);
    // The options give RunSave the checks, this program's id for the password, and a hook that
    // hides the panel on failure.
    SaveOptions options;
    options.owner = this;
    options.checks = [this] { return CheckBeforeDayClose(); };
    options.passwordProgram = programId();
    options.onFailure = [this] { ShowTaskMessage({}); };
    // The lambda receives the write author and runs inside RunSave. The input is built from the
    // fields at this moment, with temperatures and key rooms as their value text.
    const bool saved = RunSave(options, [this](const WriteAuthor &author) {
        ShowStatusMessage(QString());
        // The range is set per business place so that one Step per executed procedure fills it
        // exactly.
        panTask->SetRange(DayCloseStepCount(CurUpjangCode));
        WaitCursor wait;
        RunDayCloseSteps(
            {CurUpjangCode, TaskDate, edtWeather->text(), nedLowTemp->valueText(), nedHighTemp->valueText(),
             nedKeyRms->valueText()},
            author, [this](const QString &text) { ShowTaskMessage(text); }, [this] { panTask->Step(); });
    });
    // Hidden whether the close succeeded or not.
    ShowTaskMessage({});
    if (!saved)
        return;
    ShowInfoDialog(QStringLiteral("일마감작업이 완료되었습니다."));
    // The close button's way: embedded in a tab, the main window frees the tab with it.
    bbtCloseClick();
}
