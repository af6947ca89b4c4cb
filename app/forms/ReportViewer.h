#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QStackedWidget;
class TQuickRep;

// The report-server viewer. Screens point it at a report address
// ("http://<report host>:8080/REPORT/객실관리/<file>.mrd") and a parameter string
// ("/rv NAME[value] ... /reditmode") and it shows the report, which the user may print
// from the viewer's own tool bar. The reports are laid out here, by our report layer:
// each report file the suite asks for has a layout registered under its file name,
// which receives the parameters by name. The host is the installation's setting
// ([REPORT] HOST of the workstation settings).
class TRdviewer40 : public QWidget
{
    Q_OBJECT

public:
    explicit TRdviewer40(QWidget *parent = nullptr);
    ~TRdviewer40() override;

    // Builds the report of the address with the parameters and shows it. False when the
    // address is not one of the report server's or no layout is registered for the
    // file; the viewer then says so in its own area.
    bool open(const QString &url, const QString &params);
    // Prints the report shown on the workstation's report printer; the PDF file when that
    // printer is the PDF printer.
    QString print();
    // 2 fits the page into the viewer; any other value shows it at its size.
    void setAutoAdjust(int mode);
    int autoAdjust() const { return m_autoAdjust; }

    // What the last open asked for, as parsed.
    QString reportFile() const { return m_file; }
    QMap<QString, QString> parameters() const { return m_params; }
    QString url() const { return m_url; }
    QString parameterString() const { return m_paramString; }
    QString message() const;
    TQuickRep *report() const { return m_report.get(); }

signals:
    // The tool bar's print button; printing itself is the viewer's.
    void printButtonClicked();

private:
    void render(QPrinter *printer);

    QStackedWidget *m_stack = nullptr;
    QPrintPreviewWidget *m_preview = nullptr;
    QLabel *m_message = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<TQuickRep> m_report;
    QString m_url, m_paramString, m_file;
    QMap<QString, QString> m_params;
    int m_autoAdjust = 0;
};

// A report's layout: builds the report for the parameters (a refusal is an exception
// carrying the text the viewer shows).
using ReportLayout = std::function<std::unique_ptr<TQuickRep>(const QMap<QString, QString> &params)>;
void RegisterServerReport(const QString &fileName, ReportLayout layout);
// The layouts registered, by file name.
const QMap<QString, ReportLayout> &ServerReportLayouts();

// "http://" + host + ":8080/REPORT/객실관리/" + fileName.
QString ReportServerUrl(const QString &fileName);
// The NAME[value] pairs of a parameter string; spaces around them do not matter.
QMap<QString, QString> ParseReportParams(const QString &params);
