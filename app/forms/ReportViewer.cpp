/*
 * Keeps the registry of report layouts by file name, and the viewer widget that shows them. open
 * checks a report-server address, takes the file after the fixed path, builds the report from the
 * parsed parameters with that file's layout, and switches its stack between the print preview and
 * a message label. Preview repaints and the print button both work from the report the last
 * successful open built.
 */
#include "ReportViewer.h"

#include "ZZP010.h"

#include "app/base/Dispatch.h"
#include "app/base/Settings.h"
#include "platform/Errors.h"
#include "platform/QuickReport.h"

#include <QAction>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kReportPath = QStringLiteral("/REPORT/객실관리/");

QMap<QString, ReportLayout> &layouts()
{
    // Created on first call; registering a file name again replaces its layout.
    static QMap<QString, ReportLayout> registered;
    return registered;
}

} // namespace

void RegisterServerReport(const QString &fileName, ReportLayout layout)
{
    layouts().insert(fileName, std::move(layout));
}

const QMap<QString, ReportLayout> &ServerReportLayouts()
{
    return layouts();
}

QString ReportServerUrl(const QString &fileName)
{
    const QString host =
        ReadIniString(QStringLiteral("REPORT"), QStringLiteral("HOST"), QStringLiteral("localhost"));
    return QStringLiteral("http://") + host + QStringLiteral(":8080") + kReportPath + fileName;
}

QMap<QString, QString> ParseReportParams(const QString &params)
{
    QMap<QString, QString> values;
    // "/rp [a] [b]" passes its values by position: they are "1", "2", ...
    static const QRegularExpression pair(QStringLiteral("([A-Za-z_][A-Za-z0-9_]*)?\\[([^\\]]*)\\]"));
    int position = 0;
    for (auto it = pair.globalMatch(params); it.hasNext();) {
        const auto m = it.next();
        values.insert(m.captured(1).isEmpty() ? QString::number(++position) : m.captured(1), m.captured(2));
    }
    return values;
}

TRdviewer40::TRdviewer40(QWidget *parent)
    : QWidget(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("Rdviewer401"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tbrViewer"));
    QAction *printAction = bar->addAction(QStringLiteral("인쇄"));
    printAction->setObjectName(QStringLiteral("actPrint"));
    QAction *fit = bar->addAction(QStringLiteral("페이지 맞춤"));
    QAction *zoomIn = bar->addAction(QStringLiteral("확대"));
    QAction *zoomOut = bar->addAction(QStringLiteral("축소"));
    layout->addWidget(bar);
    m_stack = new QStackedWidget(this);
    m_preview = new QPrintPreviewWidget(m_printer.get(), m_stack);
    m_preview->setObjectName(QStringLiteral("preViewer"));
    m_message = new QLabel(m_stack);
    m_message->setObjectName(QStringLiteral("lblViewerMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_stack->addWidget(m_preview);
    m_stack->addWidget(m_message);
    layout->addWidget(m_stack, 1);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &TRdviewer40::render);
    connect(printAction, &QAction::triggered, this, [this] {
        emit printButtonClicked();
        // The signal goes out before printing; the file print returns is not used here.
        RunAction([this] { print(); });
    });
    connect(fit, &QAction::triggered, m_preview, &QPrintPreviewWidget::fitInView);
    connect(zoomIn, &QAction::triggered, m_preview, [this] { m_preview->zoomIn(); });
    connect(zoomOut, &QAction::triggered, m_preview, [this] { m_preview->zoomOut(); });
}

TRdviewer40::~TRdviewer40() = default;

bool TRdviewer40::open(const QString &url, const QString &params)
{
    // The last report is dropped first, so a failed open leaves report() null and render and print
    // do nothing.
    m_report.reset();
    m_url = url;
    m_paramString = params;
    m_params = ParseReportParams(params);
    const QUrl address(url);
    const QString path = address.path();
    // Only a path under kReportPath yields a file name; any other path leaves it empty, which the
    // check below refuses.
    m_file = path.startsWith(kReportPath) ? path.mid(kReportPath.size()) : QString();
    const ReportLayout layout = layouts().value(m_file);
    QString failure;
    // Failures are told in order: a bad address, an unregistered file, then the layout's own
    // EAppError text; a layout that returns null without throwing leaves the message empty.
    if (address.scheme() != u"http" || address.port() != 8080 || m_file.isEmpty())
        failure = QStringLiteral("보고서 주소가 올바르지 않습니다.\n") + url;
    else if (!layout)
        failure = QStringLiteral("보고서를 찾을 수 없습니다.\n") + m_file;
    else {
        try {
            m_report = layout(m_params);
        } catch (const EAppError &e) {
            failure = e.message();
        }
    }
    if (!m_report) {
        m_message->setText(failure);
        m_stack->setCurrentWidget(m_message);
        return false;
    }
    m_report->setupPrinter(*m_printer);
    m_stack->setCurrentWidget(m_preview);
    m_preview->updatePreview();
    // Mode 2 refits the page on every open.
    if (m_autoAdjust == 2)
        m_preview->fitInView();
    return true;
}

QString TRdviewer40::message() const
{
    return m_stack->currentWidget() == m_message ? m_message->text() : QString();
}

void TRdviewer40::render(QPrinter *printer)
{
    if (!m_report)
        return;
    // The printer passed in gets the report's page setup again before the report draws on it.
    RunAction([&] {
        m_report->setupPrinter(*printer);
        m_report->print(*printer);
    });
}

QString TRdviewer40::print()
{
    if (!m_report)
        return {};
    return PrintOnReportPrinter(*m_report);
}

void TRdviewer40::setAutoAdjust(int mode)
{
    m_autoAdjust = mode;
    // Any other mode switches the preview to custom zoom.
    if (mode == 2)
        m_preview->fitInView();
    else
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
}
