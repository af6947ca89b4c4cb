#include "DES510.h"

#include "app/base/Dispatch.h"
#include "app/base/GridFill.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/WindowMessages.h"
#include "app/base/ZZD000.h"
#include "app/forms/ReportViewer.h"
#include "platform/ClientDataSet.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/QuickReport.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The report files name their place and date; nothing of the window's own is sent.
const QList<ServerReportWindow> kWindows{
    {"DES510", "Room Segment(510)", "Room_Segement(Des510).mrd", true, true, true, true},
    {"DES520", "Room Segment(520)", "Room_Segement(Des520).mrd", true, true, true, false},
    {"DES530", "Sales Daily Report(Income)", "sales_daily_report_income.mrd", true, true, true, false},
    {"DES610", "Room Segment(610)", "Room_Segement(Des610).mrd", true, true, false, false},
    {"DES620", "Room Segment(620)", "Room_Segement(Des620).mrd", true, true, false, false},
    {"DES710", "VIP 현황", "VIP(Des710).mrd", false, true, false, false},
    {"DES810", "Day Travel", "DAY_TRAVEL(Des810).mrd", false, true, false, false},
    {"DES820", "3 Day Travel", "3DAY_TRAVEL(Des820).mrd", false, true, false, false},
    {"DES830", "Daily Rooms Report", "DailyRoomsReport(Des830).mrd", false, false, false, false},
};

} // namespace

const QList<ServerReportWindow> &ServerReportWindows()
{
    return kWindows;
}

TfrmDESViewer::TfrmDESViewer(const ServerReportWindow &window, QWidget *parent) : QWidget(parent), m_window(window)
{
    setObjectName(QStringLiteral("frm") + QLatin1String(window.programId));
    setWindowTitle(QString::fromUtf8(window.caption));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(panel);
    row->addWidget(new QLabel(QStringLiteral("영업일자"), panel));
    medSaleDate = new TwMaskEdit(panel);
    medSaleDate->setObjectName(QStringLiteral("medSaleDate"));
    medSaleDate->setEditMask(QStringLiteral("9999-99-99;0;"));
    medSaleDate->setFixedWidth(90);
    row->addWidget(medSaleDate);
    lblUpjang = new QLabel(QStringLiteral("영업장"), panel);
    row->addWidget(lblUpjang);
    Edt_Upjang = new TwEdit(panel);
    Edt_Upjang->setObjectName(QStringLiteral("Edt_Upjang"));
    Edt_Upjang->setMaxLength(4);
    Edt_Upjang->setFixedWidth(50);
    row->addWidget(Edt_Upjang);
    Pnl_upjang = new TwLabel(panel);
    Pnl_upjang->setObjectName(QStringLiteral("Pnl_upjang"));
    Pnl_upjang->setBorderStyle(TwLabel::Single);
    Pnl_upjang->setMinimumWidth(120);
    row->addWidget(Pnl_upjang);
    Btn_upjang = new QToolButton(panel);
    Btn_upjang->setObjectName(QStringLiteral("Btn_upjang"));
    Btn_upjang->setText(QStringLiteral("..."));
    row->addWidget(Btn_upjang);
    row->addStretch(1);
    const auto button = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(QString::fromLatin1(name));
        row->addWidget(b);
        return b;
    };
    BitBtn1 = button("BitBtn1", QStringLiteral("조회"));
    BitBtn2 = button("BitBtn2", QStringLiteral("출력"));
    BitBtn3 = button("BitBtn3", QStringLiteral("종료"));
    layout->addWidget(panel);
    Rdviewer401 = new TRdviewer40(this);
    Rdviewer401->setObjectName(QStringLiteral("Rdviewer401"));
    layout->addWidget(Rdviewer401, 1);

    for (QWidget *w : std::initializer_list<QWidget *>{lblUpjang, Edt_Upjang, Pnl_upjang, Btn_upjang})
        w->setVisible(window.place);
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3})
        b->setVisible(window.buttons);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { RunAction([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { RunAction([this] { BitBtn2Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(Btn_upjang, &QToolButton::clicked, this, [this] { RunAction([this] { Btn_upjangClick(); }); });

    // FormCreate: the night before the business date, the workstation's place. The
    // report itself is asked for when the window is first shown, so a window made and
    // not shown costs the report server nothing.
    medSaleDate->setValue(AddDays(GetTaskDate(), -1));
    Edt_Upjang->setText(CurUpjangCode);
    Pnl_upjang->setText(GetUpjangName(CurUpjangCode, true));
}

void TfrmDESViewer::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_opened)
        return;
    m_opened = true;
    openReport(CreationParams());
    if (m_window.fit)
        Rdviewer401->setAutoAdjust(2);
}

QString TfrmDESViewer::ReportUrl() const
{
    return ReportServerUrl(QString::fromUtf8(m_window.file));
}

// The parameter strings as the report server reads them: two spaces after "/rv" (three
// before the sales date), one before "/reditmode"; at creation a space between the
// place and the date, none on a search.
QString TfrmDESViewer::CreationParams() const
{
    const QString date = medSaleDate->value();
    if (!m_window.place && !m_window.buttons)
        return QStringLiteral("/rv   ASALE_DATE[") + date + QStringLiteral("]ATASK_DATE[") + date +
               QStringLiteral("] /reditmode");
    if (!m_window.place)
        return QStringLiteral("/rv  ATASK_DATE[") + date + QStringLiteral("] /reditmode");
    return QStringLiteral("/rv  AUPJANG_CODE[") + Edt_Upjang->text().trimmed() + QStringLiteral("] ATASK_DATE[") +
           date + QStringLiteral("] /reditmode");
}

QString TfrmDESViewer::SearchParams() const
{
    if (!m_window.place)
        return CreationParams();
    return QStringLiteral("/rv  AUPJANG_CODE[") + Edt_Upjang->text().trimmed() + QStringLiteral("]ATASK_DATE[") +
           medSaleDate->value() + QStringLiteral("] /reditmode");
}

void TfrmDESViewer::openReport(const QString &params)
{
    Rdviewer401->open(ReportUrl(), params);
}

void TfrmDESViewer::BitBtn1Click()
{
    openReport(SearchParams());
    if (m_window.fitOnSearch)
        Rdviewer401->setAutoAdjust(2);
}

QString TfrmDESViewer::BitBtn2Click()
{
    return Rdviewer401->print();
}

void TfrmDESViewer::BitBtn3Click()
{
    // embedded in a tab, the main window frees it; stand-alone it closes
    if (parentWidget() && PostToMainWindow(new CloseTabEvent(this)))
        return;
    close();
}

void TfrmDESViewer::Btn_upjangClick()
{
    QString code, name;
    if (!PickRoomUpjang(code, name))
        return;
    Edt_Upjang->setText(code);
    Pnl_upjang->setText(name);
}

TfrmDEI510::TfrmDEI510(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmDEI510"));
    setWindowTitle(QStringLiteral("객실 업장 조회"));
    resize(320, 300);
    auto *layout = new QVBoxLayout(this);
    rgrGrid = new TRealGrid(this);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    rgrGrid->setColumnSpecs({QStringLiteral("업장코드;field=UPJANG_CODE;width=70;align=center;readonly"),
                             QStringLiteral("업장명;field=UPJANG_NAME;width=180;readonly")});
    layout->addWidget(rgrGrid, 1);
    bbtClose = new QPushButton(QStringLiteral(" 닫 기"), this);
    bbtClose->setObjectName(QStringLiteral("bbtClose"));
    layout->addWidget(bbtClose, 0, Qt::AlignRight);
    connect(bbtClose, &QPushButton::clicked, this, &QDialog::reject);
    rgrGrid->OnDblClick = [this] {
        if (rgrGrid->row() >= 0 && rgrGrid->row() < rgrGrid->rowCount())
            accept();
    };
    try {
        Query q(&frmZZD000->dbsDB);
        q.setSql(QStringLiteral("SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE LIKE '100%'"
                                " ORDER BY UPJANG_CODE"));
        q.open();
        FillGridFromQuery(*rgrGrid, q);
    } catch (const EDatabaseError &) {
        // the list as far as it got
    }
}

QString TfrmDEI510::code() const
{
    const int r = rgrGrid->row();
    return r >= 0 && r < rgrGrid->rowCount() ? rgrGrid->cells(0, r) : QString();
}

QString TfrmDEI510::name() const
{
    const int r = rgrGrid->row();
    return r >= 0 && r < rgrGrid->rowCount() ? rgrGrid->cells(1, r) : QString();
}

bool PickRoomUpjang(QString &code, QString &name)
{
    TfrmDEI510 picker;
    if (RunModal(picker) != QDialog::Accepted || picker.code().isEmpty())
        return false;
    code = picker.code();
    name = picker.name();
    return true;
}
