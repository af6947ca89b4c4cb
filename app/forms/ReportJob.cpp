/*
 * Prints several report forms as one job by collecting each form's QuickReport pages and running
 * them through one shared print step, either inside a preview dialog or on the printer the
 * settings select.
 */
#include "ReportJob.h"

#include "TaskPanel.h"
#include "ZZP010.h"

#include "app/base/Dispatch.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopeGuard>

QString PrintReportsAsOneJob(const QList<TfrmZZP010 *> &reports, bool preview, QWidget *screen)
{
    // An empty list returns empty before the first form is used.
    if (reports.isEmpty())
        return {};
    QList<TQuickRep *> pages;
    for (TfrmZZP010 *r : reports)
        pages << r->qrpReport;

    TTaskPanel *panel = screen ? new TTaskPanel(QStringLiteral("출력 준비중.."), screen) : nullptr;
    // The panel is deleted on every exit, including a throwing print.
    const auto dropPanel = qScopeGuard([panel] { delete panel; });
    const auto print = [&](QPrinter &printer) {
        if (panel) {
            panel->SetRange(int(reports.size()));
            panel->ShowTaskMessage(QStringLiteral("%1 외 %2건 출력중..")
                                       .arg(reports.first()->qrlTitle->caption())
                                       .arg(reports.size() - 1));
        }
        // The callback gets the count of forms done and advances the panel one step each time.
        TQuickRep::printJob(pages, printer, [&](int done) {
            if (panel) {
                panel->Step();
                panel->ShowTaskMessage(QStringLiteral("%1 / %2 출력중..").arg(done).arg(reports.size()));
            }
        });
        if (panel)
            panel->ShowTaskMessage({});
    };

    if (preview) {
        QPrinter printer(QPrinter::HighResolution);
        // The first form's page setup governs the whole job.
        pages.first()->setupPrinter(printer);
        QPrintPreviewDialog dialog(&printer);
        dialog.setObjectName(QStringLiteral("frmPreview"));
        dialog.setWindowTitle(reports.first()->qrlTitle->caption());
        dialog.resize(1000, 760);
        // Each repaint resets the preview's printer from the first form and reruns the whole job,
        // panel included.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *target) {
            RunAction([&] {
                pages.first()->setupPrinter(*target);
                print(*target);
            });
        });
        RunModal(dialog);
        return {};
    }
    const int index = SelectPrinter(LaserPrinterName);
    QPrinter printer(QPrinter::HighResolution);
    // The file SetupPrinter reports is what this function returns.
    const QString file = SetupPrinter(printer, index);
    pages.first()->setupPrinter(printer);
    print(printer);
    return file;
}
