/*
 * Prints or previews the closing reports of one business date for the current business place. A
 * date field and a group of report check boxes make up the screen; the two income reports are
 * usable only where the place's closing rules allow them. Run validates the date and requires the
 * day-close flag. It then builds one or more report forms for each checked, enabled box, in the
 * boxes() order, and sends them as one print job. ClosingRulesOf reads the place's rules, which
 * also decide whether the forecasting box expands into three reports. LastReports and
 * LastPrintFile record what the last run produced.
 */
#include "DES040.h"

#include "ClosingReports.h"
#include "DailyRoomsReports.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZI000.h"
#include "app/forms/DateEdit.h"
#include "app/forms/ReportJob.h"
#include "platform/WControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>

#include <memory>

namespace {

Connection *db()
{
    // Gives null when frmZZD000 does not exist; Query receives that pointer as it is.
    return frmZZD000 ? &frmZZD000->dbsDB : nullptr;
}

} // namespace

// Reads the place's rules from the DE006 code head. ITEM1 gives composite and ITEM2 gives income;
// only an exact "Y" sets a flag. When no row exists, the default-constructed rules are returned.
ClosingPlaceRules ClosingRulesOf(const QString &upjang)
{
    Query q(db());
    q.setSql(QStringLiteral("SELECT NVL(ITEM1, 'N'), NVL(ITEM2, 'N') FROM ZX010MS"
                            " WHERE HEAD = 'DE006' AND DETAIL = :AUPJANG_CODE"));
    q.bind(u"AUPJANG_CODE", upjang);
    q.open();
    ClosingPlaceRules rules;
    if (!q.isEmpty()) {
        rules.composite = q.fields(0).asString() == QLatin1String("Y");
        rules.income = q.fields(1).asString() == QLatin1String("Y");
    }
    return rules;
}

TfrmDES040::TfrmDES040(QWidget *parent) : TfrmZZS010(parent)
{
    setObjectName(QStringLiteral("frmDES040"));
    setWindowTitle(QStringLiteral("마감리포트출력"));
    // The date field on the main panel replaces the search panel, so the search panel and its
    // button are hidden.
    panSearch->hide();
    bbtSearch->hide();

    auto *grid = new QGridLayout(panMain);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setVerticalSpacing(10);
    medTaskDate = NewDateEdit(panMain, QStringLiteral("medTaskDate"), 90);
    wlbTaskDate = new QLabel(panMain);
    wlbTaskDate->setObjectName(QStringLiteral("wlbTaskDate"));
    wlbTaskDate->setFrameShape(QFrame::Panel);
    wlbTaskDate->setFrameShadow(QFrame::Sunken);
    wlbTaskDate->setFixedWidth(40);
    wlbTaskDate->setMinimumHeight(21);
    wlbTaskDate->setAlignment(Qt::AlignCenter);
    auto *dateRow = new QHBoxLayout;
    dateRow->setSpacing(2);
    dateRow->addWidget(new QLabel(QStringLiteral("영업일자"), panMain));
    dateRow->addSpacing(8);
    dateRow->addWidget(medTaskDate);
    dateRow->addWidget(wlbTaskDate);
    dateRow->addStretch(1);
    grid->addLayout(dateRow, 0, 0);

    grbReports = new QGroupBox(QStringLiteral(" 리포트 선택 "), panMain);
    grbReports->setObjectName(QStringLiteral("grbReports"));
    auto *boxes = new QGridLayout(grbReports);
    boxes->setContentsMargins(16, 14, 16, 14);
    boxes->setVerticalSpacing(8);
    int row = 0;
    // Each box is named "ckb" + id; Run recovers the id with mid(3), so "ckbDEP410" gives
    // "DEP410". Every box starts checked. The income boxes also get a side label, kept in
    // incomeLabels so FormCreate can enable or disable it.
    auto box = [&](const QString &id, const QString &caption, bool income = false) {
        auto *c = new QCheckBox(caption, grbReports);
        c->setObjectName(QStringLiteral("ckb") + id);
        c->setChecked(true);
        boxes->addWidget(c, row, 0);
        if (income) {
            auto *l = new QLabel(QStringLiteral("(가족/한빛호텔)"), grbReports);
            l->setObjectName(QStringLiteral("wlb") + id);
            boxes->addWidget(l, row, 1);
            incomeLabels << l;
        }
        ++row;
        return c;
    };
    ckbDEP010 = box(QStringLiteral("DEP010"), QStringLiteral("Forecasting 집계"));
    ckbDEP110 = box(QStringLiteral("DEP110"), QStringLiteral("객실판매현황 (객실유형별)"));
    ckbDEP143 = box(QStringLiteral("DEP143"), QStringLiteral("객실판매현황 (고객유형별)"));
    ckbDEP144 = box(QStringLiteral("DEP144"), QStringLiteral("객실판매현황 (판매경로별)"));
    ckbDEP145 = box(QStringLiteral("DEP145"), QStringLiteral("객실판매현황 (국적별)"));
    ckbDEP210 = box(QStringLiteral("DEP210"), QStringLiteral("Room Sales Income Report"), true);
    ckbDEP220 = box(QStringLiteral("DEP220"), QStringLiteral("Room Sales Income Report - Detail "), true);
    ckbDEP310 = box(QStringLiteral("DEP310"), QStringLiteral("Sales Daily Report (Income)"));
    ckbDEP410 = box(QStringLiteral("DEP410"), QStringLiteral("Daily Rooms Report (Rooms Division)"));
    boxes->setColumnStretch(2, 1);
    grid->addWidget(grbReports, 1, 0);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    grbReports->setFixedWidth(420);

    // Lets eventFilter turn Enter in the date field into a print.
    medTaskDate->installEventFilter(this);
    // The weekday label follows every change of the date text.
    connect(medTaskDate, &QLineEdit::textChanged, this,
            [this] { wlbTaskDate->setText(GetDayOfWeekText(medTaskDate->value(), true)); });
    panTask = new TTaskPanel(QStringLiteral("리포트를 출력하고 있습니다.."), this);
}

TfrmDES040::~TfrmDES040() = default;

void TfrmDES040::FormCreate()
{
    TfrmZZS010::FormCreate();
    medTaskDate->setValue(AddDays(GetTaskDate(), -1));
    // the income reports are for the places whose printing rules hold them
    const bool income = ClosingRulesOf(CurUpjangCode).income;
    // The income boxes are checked and enabled together. Where income is off, they are unchecked
    // and disabled, and CountCheckedReports and Run skip them.
    for (QCheckBox *c : {ckbDEP210, ckbDEP220}) {
        c->setChecked(income);
        c->setEnabled(income);
    }
    for (QLabel *l : incomeLabels)
        l->setEnabled(income);
    medTaskDate->setFocus();
}

void TfrmDES040::FormResize()
{
    TfrmZZS010::FormResize();
    if (panTask)
        panTask->Centre();
}

bool TfrmDES040::eventFilter(QObject *watched, QEvent *e)
{
    // Enter or Return in the date field prints, never previews. The key is consumed only when
    // RouteFieldKey reports it handled; other keys go to the base filter.
    if (e->type() == QEvent::KeyPress && RouteFieldKey(this, watched, e, [this](QWidget *w, QKeyEvent *k) {
            if (w != medTaskDate || (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter))
                return false;
            bbtPrintClick();
            return true;
        }))
        return true;
    return TfrmZZS010::eventFilter(watched, e);
}

QList<QCheckBox *> TfrmDES040::boxes() const
{
    // This order is the order in which Run builds the reports and puts them into the job.
    return {ckbDEP010, ckbDEP110, ckbDEP143, ckbDEP144, ckbDEP145,
            ckbDEP210, ckbDEP220, ckbDEP310, ckbDEP410};
}

int TfrmDES040::CountCheckedReports() const
{
    int n = 0;
    for (QCheckBox *c : boxes())
        n += c->isChecked() && c->isEnabled() ? 1 : 0;
    return n;
}

void TfrmDES040::ShowTaskMessage(const QString &text)
{
    panTask->ShowTaskMessage(text);
}

void TfrmDES040::bbtPrintClick()
{
    TfrmZZS010::bbtPrintClick();
    Run(false);
}

void TfrmDES040::bbtPreviewClick()
{
    TfrmZZS010::bbtPreviewClick();
    Run(true);
}

void TfrmDES040::Run(bool preview)
{
    const QString date = medTaskDate->value();
    if (!IsValidDate8(date)) {
        RefuseField(medTaskDate, QStringLiteral("영업일자이(가) 잘못 입력되었습니다."));
        return;
    }
    // the reports read what the day close aggregated: a date not closed has nothing yet
    Query q(db());
    // MAX with NVL yields 'N' when no row exists, so a date without a day-close row is refused
    // like an unclosed one.
    q.setSql(QStringLiteral("SELECT NVL(MAX(NA_2_SW), 'N') FROM DE010MS WHERE TASK_DATE = :ATASK_DATE"
                            " AND UPJANG_CODE = :AUPJANG_CODE"));
    q.bind(u"ATASK_DATE", date);
    q.bind(u"AUPJANG_CODE", CurUpjangCode);
    q.open();
    const bool closed = q.fields(0).asString() == QLatin1String("Y");
    q.close();
    if (!closed) {
        RefuseField(medTaskDate,
                    QStringLiteral("일마감작업이 완료되지 않았습니다.\r\r마감리포트를 출력할 수 없습니다."));
        return;
    }
    if (CountCheckedReports() == 0) {
        ShowErrorDialog(QStringLiteral("출력할 리포트를 선택하여 주십시요."));
        return;
    }

    for (QWidget *w : {static_cast<QWidget *>(bbtPrint), static_cast<QWidget *>(bbtPreview),
                       static_cast<QWidget *>(bbtClose)})
        w->setEnabled(false);
    std::vector<std::unique_ptr<TfrmZZP010>> forms;
    // The guard re-enables the three buttons and clears the caption on every exit from here on,
    // including an exception thrown while a report opens.
    const auto restore = qScopeGuard([this] {
        ShowTaskMessage({});
        for (QWidget *w : {static_cast<QWidget *>(bbtPrint), static_cast<QWidget *>(bbtPreview),
                           static_cast<QWidget *>(bbtClose)})
            w->setEnabled(true);
    });
    WaitCursor wait;
    // Progress is shown only when printing, one step per box. A DEP410 box that yields several
    // forms still counts as one step.
    if (!preview)
        panTask->SetRange(CountCheckedReports());
    const ClosingPlaceRules rules = ClosingRulesOf(CurUpjangCode);
    auto add = [&](const ClosingReportDef &def) {
        auto form = std::make_unique<TClosingReport>(def);
        form->Open(date, CurUpjangCode);
        forms.push_back(std::move(form));
    };
    // Cleared before building, so LastReports lists only this run's forms.
    LastReports.clear();
    for (QCheckBox *c : boxes()) {
        if (!c->isChecked() || !c->isEnabled())
            continue;
        if (!preview) {
            panTask->Step();
            ShowTaskMessage(c->text());
        }
        const QString id = c->objectName().mid(3);
        // Composite places get three forecasting forms: DEP021 with "02%", DEP022 with "01%" and
        // DEP023 with "%", each with its own caption.
        if (id == QLatin1String("DEP010") && rules.composite) {
            add(ForecastingDef(QStringLiteral("DEP021"), QStringLiteral("02%"),
                               QStringLiteral("(FULL ROOM)")));
            add(ForecastingDef(QStringLiteral("DEP022"), QStringLiteral("01%"),
                               QStringLiteral("(EXCEPTED FULL ROOM)")));
            add(ForecastingDef(QStringLiteral("DEP023"), QStringLiteral("%"), QStringLiteral("(TOTAL)")));
        } else if (id == QLatin1String("DEP010")) {
            // Other places get a single DEP010 form with "%" and no caption.
            add(ForecastingDef(id, QStringLiteral("%"), {}));
        } else if (id == QLatin1String("DEP210")) {
            add(IncomeDef());
        } else if (id == QLatin1String("DEP220")) {
            add(IncomeDetailDef());
        } else if (id == QLatin1String("DEP310")) {
            add(DailyIncomeDef());
        } else if (id == QLatin1String("DEP410")) {
            // the rooms division of every room outlet, then this month's segments per outlet,
            // next month's consolidated and next month's per outlet, their market-segment
            // grids read together once
            const QStringList outlets = RoomOutlets();
            // The market-segment grids are built once and passed to every rooms form. With N
            // outlets this box yields 1 + N + 1 + N forms; two outlets give 6.
            TSegmentGrids grids(date, outlets);
            auto rooms = [&](const QString &report, const QString &outlet, const QString &message) {
                if (!preview && !message.isEmpty())
                    ShowTaskMessage(message);
                auto form = std::make_unique<TDailyRoomsReport>(report, date, outlet);
                form->hlbTaskDate->setCaption(SalesDateCaption(date));
                form->Open(&grids);
                forms.push_back(std::move(form));
            };
            rooms(QStringLiteral("DEP410"), {}, {});
            for (const QString &o : outlets)
                rooms(QStringLiteral("DEP411"), o, QStringLiteral("DAILY ROOMS REPORT - Ⅱ (%1)").arg(o));
            rooms(QStringLiteral("DEP412"), {}, QStringLiteral("DAILY ROOMS REPORT - Ⅲ (CONSOLIDATE)"));
            for (const QString &o : outlets)
                rooms(QStringLiteral("DEP413"), o, QStringLiteral("DAILY ROOMS REPORT - Ⅲ (%1)").arg(o));
        } else {
            // The remaining boxes (DEP110, DEP143, DEP144, DEP145) get the sales summary for their
            // own id.
            add(SalesSummaryDef(id));
        }
    }
    // The vector owns the forms; the job holds plain pointers to them, and the forms are destroyed
    // when Run returns, after the job call.
    QList<TfrmZZP010 *> job;
    for (auto &f : forms) {
        job << f.get();
        LastReports << f->programId();
    }
    ShowTaskMessage({});
    // The form is passed as the owner only when printing; a preview passes null.
    LastPrintFile = PrintReportsAsOneJob(job, preview, preview ? nullptr : this);
}
