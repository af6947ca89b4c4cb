#pragma once

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;
class TRdviewer40;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TRealGrid;

// The night audit's report-server windows: each shows one report of the report server
// in the viewer, for a date (and, for most, a business place). One table describes
// them; a window is "frm" + its program id.
struct ServerReportWindow
{
    const char *programId;
    const char *caption;
    const char *file;  // the report file on the server
    bool place;        // a business-place field (sent as AUPJANG_CODE)
    bool buttons;      // 조회, 출력 and 종료 shown
    bool fit;          // the viewer fits the page at creation
    bool fitOnSearch;  // ... and after each search
};

class TfrmDESViewer : public QWidget
{
    Q_OBJECT

public:
    TfrmDESViewer(const ServerReportWindow &window, QWidget *parent = nullptr);

    // The strings the window sends: at creation, and on 조회.
    QString CreationParams() const;
    QString SearchParams() const;
    QString ReportUrl() const;

    void BitBtn1Click(); // 조회
    QString BitBtn2Click(); // 출력: the file printed to, when the printer writes one
    void BitBtn3Click(); // 종료
    void Btn_upjangClick();

    TwMaskEdit *medSaleDate = nullptr;
    QLabel *lblUpjang = nullptr;
    TwEdit *Edt_Upjang = nullptr;
    TwLabel *Pnl_upjang = nullptr;
    QToolButton *Btn_upjang = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    TRdviewer40 *Rdviewer401 = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void openReport(const QString &params);
    const ServerReportWindow &m_window;
    bool m_opened = false;
};

// "객실 업장 조회": the room business places (codes "100..."); double-click picks.
class TfrmDEI510 : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDEI510(QWidget *owner = nullptr);
    QString code() const;
    QString name() const;

    TRealGrid *rgrGrid = nullptr;
    QPushButton *bbtClose = nullptr;
};

// The picker; true on OK with the chosen code and name.
bool PickRoomUpjang(QString &code, QString &name);

// The windows' table, and their layouts registered with the report viewer.
const QList<ServerReportWindow> &ServerReportWindows();
void RegisterNightAuditReports();
