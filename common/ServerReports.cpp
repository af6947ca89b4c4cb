/*
 * Implements the report-server windows, the room business-place picker, and list reports built
 * from layouts. TfrmDESViewer lays out a date (or date range) and an optional place with the 조회,
 * 출력 and 종료 buttons. It fills in defaults from the task date and sends a parameter string to the
 * viewer on first show and on each 조회. TfrmDEI510 and PickRoomUpjang serve as the place field's
 * picker. RegisterServerReportLayouts registers one builder per layout. The builder (buildList)
 * checks and binds the dates, then the place, runs the layout's statement on frmZZD000's database
 * and assembles title, column-header, detail and summary bands over the rows.
 */
#include "ServerReports.h"

#include "app/base/Dispatch.h"
#include "app/base/GridFill.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/WindowMessages.h"
#include "app/base/ZZD000.h"
#include "app/forms/CodeField.h"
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

// m_window is a reference, so the ServerReportWindow passed in must outlive the viewer.
TfrmDESViewer::TfrmDESViewer(const ServerReportWindow &window, QWidget *parent)
    : QWidget(parent), m_window(window)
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
    // Only range windows get the second date edit; medSaleDate2 stays null otherwise, and later
    // code tests it to tell the kinds apart.
    if (window.params == ServerReportParams::DateRange) {
        row->addWidget(new QLabel(QStringLiteral("~"), panel));
        medSaleDate2 = new TwMaskEdit(panel);
        medSaleDate2->setObjectName(QStringLiteral("medSaleDate2"));
        medSaleDate2->setEditMask(QStringLiteral("9999-99-99;0;"));
        medSaleDate2->setFixedWidth(90);
        row->addWidget(medSaleDate2);
    }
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

    // Whether the place controls and the buttons show comes from the window table alone.
    for (QWidget *w : std::initializer_list<QWidget *>{lblUpjang, Edt_Upjang, Pnl_upjang, Btn_upjang})
        w->setVisible(window.place);
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3})
        b->setVisible(window.buttons);
    // 조회 and 출력 run through RunAction; 종료 is called directly.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { RunAction([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { RunAction([this] { BitBtn2Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    // the place as every code field: its name shown when the code is left, the picker on
    // the button (and F1), an unknown code refused on 조회
    Btn_upjang->setObjectName(QStringLiteral("Btn_upjang"));
    // A name is looked up only for codes beginning "100"; any other code gets an empty name. The
    // place is required only when the window sends it (PlaceDate).
    m_place = new CodeField(
        Edt_Upjang, Btn_upjang, Pnl_upjang,
        CodeSource{[](const QString &code, bool) {
                       return code.startsWith(QLatin1String("100")) ? GetUpjangName(code, true) : QString();
                   },
                   [](QString &code, QString &name, bool) { return PickRoomUpjang(code, name); }},
        CodeField::Options{.caption = QStringLiteral("영업장"),
                           .required = window.params == ServerReportParams::PlaceDate},
        this);

    // FormCreate: the night before the business date, the workstation's place. The
    // report itself is asked for when the window is first shown, so a window made and
    // not shown costs the report server nothing.
    // A range ends the night before too: it covers the business month when it must stay
    // inside one, else the ten nights before.
    const QString night = AddDays(GetTaskDate(), -1);
    if (!medSaleDate2) {
        medSaleDate->setValue(night);
    } else if (window.oneMonth) {
        // The task date is read as yyyyMMdd. The range runs from day 01 of its month to that
        // month's daysInMonth, so a 30-day month gives the 1st to the 30th.
        const QDate business = QDate::fromString(GetTaskDate(), QStringLiteral("yyyyMMdd"));
        medSaleDate->setValue(business.toString(QStringLiteral("yyyyMM")) + QStringLiteral("01"));
        medSaleDate2->setValue(QDate(business.year(), business.month(), business.daysInMonth())
                                   .toString(QStringLiteral("yyyyMMdd")));
    } else {
        // From ten days before the task date to the night before, which is ten nights inclusive.
        medSaleDate->setValue(AddDays(GetTaskDate(), -10));
        medSaleDate2->setValue(night);
    }
    // The place starts at the workstation's current place, which also looks up its name.
    m_place->setCode(CurUpjangCode);
}

void TfrmDESViewer::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The report is requested once per window; later shows keep what the viewer holds.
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
    // PlaceDate breaks out of the switch and uses the string after it, the only one that carries
    // the place.
    switch (m_window.params) {
    case ServerReportParams::SaleAndTaskDate:
        return QStringLiteral("/rv   ASALE_DATE[") + date + QStringLiteral("]ATASK_DATE[") + date +
               QStringLiteral("] /reditmode");
    case ServerReportParams::TaskDate:
        return QStringLiteral("/rv  ATASK_DATE[") + date + QStringLiteral("] /reditmode");
    case ServerReportParams::PlainDate:
        return QStringLiteral("/rp  [") + date + u']';
    case ServerReportParams::DateRange:
        return QStringLiteral("/rv  ATASK_DATE[") + date + QStringLiteral("] ATASK_DATE2[") +
               medSaleDate2->value() + QStringLiteral("] /reditmode");
    case ServerReportParams::PlaceDate:
        break;
    }
    return QStringLiteral("/rv  AUPJANG_CODE[") + Edt_Upjang->text().trimmed() +
           QStringLiteral("] ATASK_DATE[") + date + QStringLiteral("] /reditmode");
}

QString TfrmDESViewer::SearchParams() const
{
    // Only PlaceDate differs on a search: no space between "]" and "ATASK_DATE".
    if (m_window.params != ServerReportParams::PlaceDate)
        return CreationParams();
    return QStringLiteral("/rv  AUPJANG_CODE[") + Edt_Upjang->text().trimmed() +
           QStringLiteral("]ATASK_DATE[") + medSaleDate->value() + QStringLiteral("] /reditmode");
}

void TfrmDESViewer::openReport(const QString &params)
{
    Rdviewer401->open(ReportUrl(), params);
}

void TfrmDESViewer::BitBtn1Click()
{
    if (m_window.place) {
        // The code is refreshed as on leaving the edit and then checked, which is where 조회 refuses
        // an unknown or missing code before anything is sent.
        m_place->Exit();
        m_place->Check();
    }
    // Only the yyyyMM prefixes are compared: two days of the same month pass, and any two months
    // stop the search with a message and leave the viewer as it was.
    if (m_window.oneMonth && medSaleDate->value().left(6) != medSaleDate2->value().left(6)) {
        ShowInfo(QStringLiteral("자료 조회는 1개월만 가능 합니다."));
        return;
    }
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
    m_place->Pick();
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
    // A double-click outside the rows does nothing; only one on a row accepts.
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
    // Without a current row inside the grid the code and name are empty.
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
    // An accepted dialog with an empty code counts as no choice; on false the caller's code and
    // name are untouched.
    if (RunModal(picker) != QDialog::Accepted || picker.code().isEmpty())
        return false;
    code = picker.code();
    name = picker.name();
    return true;
}

ReportColumn ServerReportText(const char *title, const char *field, double width)
{
    ReportColumn c;
    // The title is read as UTF-8 and the field name as Latin-1.
    c.title = QString::fromUtf8(title);
    c.field = QString::fromLatin1(field);
    c.width = width;
    return c;
}

ReportColumn ServerReportNumber(const char *title, const char *field, double width, bool summed)
{
    ReportColumn c = ServerReportText(title, field, width);
    // Right alignment is what buildList takes as a number column, giving it right-aligned header
    // and value.
    c.align = Qt::AlignRight;
    c.format = QStringLiteral(",0");
    c.summed = summed;
    return c;
}

namespace {

QString dateShown(const QString &date8)
{
    // Eight characters are split 4-2-2 with hyphens; any other length is shown unchanged.
    return date8.size() == 8 ? date8.left(4) + u'-' + date8.mid(4, 2) + u'-' + date8.mid(6, 2) : date8;
}

TQRLabel *reportLabel(TQRBand *band, const QString &name, double left, double top, const QString &text,
                      double points = 10, bool bold = false)
{
    auto *l = new TQRLabel(band, name, text);
    l->setFont(ReportFont(QStringLiteral("Gulim"), points, bold));
    // Width 0 with height points*1.9: 10 points give 19, and the 16-point heading 30.4.
    l->setGeometry(left, top, 0, points * 1.9);
    return l;
}

std::unique_ptr<TQuickRep> buildList(const ServerReportLayout &def, const QMap<QString, QString> &params)
{
    std::vector<QString> binds;
    // A layout's date names are taken in order and a null name is skipped, so dates holds one or
    // two binds.
    for (const char *name : {def.date, def.date2}) {
        if (!name)
            continue;
        const QString date = params.value(QString::fromLatin1(name)).trimmed();
        // Each date must parse as yyyyMMdd, or the report is refused before the statement runs.
        if (!QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid())
            throw EAppError(QStringLiteral("영업일자이(가) 잘못 입력되었습니다."));
        binds.push_back(date);
    }
    // the heading shows the dates; the place follows them among the binds
    const size_t dates = binds.size();
    const QString place = params.value(QStringLiteral("AUPJANG_CODE")).trimmed();
    DataSet rows;
    if (def.place)
        binds.push_back(place);
    frmZZD000->dbsDB.exec(QString::fromUtf8(def.sql), binds, &rows);
    auto data = std::make_unique<TClientDataSet>();
    data->loadFrom(std::move(rows));

    auto report = std::make_unique<TQuickRep>(nullptr, QStringLiteral("qrpServerReport"));
    report->setReportTitle(QString::fromUtf8(def.title));
    report->setOrientation(def.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    report->setMargins(12, 12, 12, 12);
    report->setFont(ReportFont(QStringLiteral("Gulim"), 10));
    report->setPrintIfEmpty(true);

    auto *title = new TQRBand(report.get(), QStringLiteral("qrbTitle"), TQRBand::Type::Title, 80);
    auto *heading =
        reportLabel(title, QStringLiteral("qrlTitle"), 0, 4, QString::fromUtf8(def.title), 16, true);
    heading->setAlignToBand(true);
    heading->setAlignment(Qt::AlignHCenter);
    // With one date the line shows it alone; with two it shows "first ~ second".
    QString line = QStringLiteral("영업일자 : ") + dateShown(binds.front());
    if (dates > 1)
        line += QStringLiteral(" ~ ") + dateShown(binds[dates - 1]);
    if (def.place)
        line = QStringLiteral("영업장 : ") + place + u' ' + GetUpjangName(place, true) +
               QStringLiteral("    ") + line;
    reportLabel(title, QStringLiteral("qrlCondition"), 0, 48, line);
    if (def.dayClose) {
        // blank figures of an outlet that has not closed are not an empty night
        const QString open = UnclosedOutletsLine(binds.front(), binds[dates - 1]);
        if (!open.isEmpty()) {
            reportLabel(title, QStringLiteral("qrlNotClosed"), 0, 70, open);
            // The title band grows from 80 to 96 to hold the extra line placed at 70.
            title->setHeight(96);
        }
    }

    auto *header =
        new TQRBand(report.get(), QStringLiteral("qrbColumnHeader"), TQRBand::Type::ColumnHeader, 26);
    auto *detail = new TQRBand(report.get(), QStringLiteral("qrbDetail"), TQRBand::Type::Detail, 22);
    auto *summary = new TQRBand(report.get(), QStringLiteral("qrbSummary"), TQRBand::Type::Summary, 30);
    auto *rule = new TQRShape(header, QStringLiteral("qrsHeader"), TQRShape::Shape::HorzLine);
    // LayOutColumns supplies each column's left and width, the indices to sum and the overall
    // right edge used for both rules.
    const ReportColumnLayout layout = LayOutColumns(def.columns);
    for (int i = 0; i < def.columns.size(); ++i) {
        const ReportColumn &c = def.columns[i];
        const double left = layout.lefts[i], width = layout.widths[i];
        const bool number = c.align.testFlag(Qt::AlignRight);
        auto *t = reportLabel(header, QStringLiteral("qrl") + c.field, left, 4, c.title, 10, true);
        auto *v = new TQRDBText(detail, QStringLiteral("qrd") + c.field, c.field, c.format);
        v->setAutoSize(false);
        // Values and number titles are kept 6 narrower than their slot, leaving a gap before the
        // next column.
        v->setGeometry(left, 2, width - 6, 19);
        if (number) {
            t->setAutoSize(false);
            t->setGeometry(left, 4, width - 6, 19);
            t->setAlignment(Qt::AlignRight);
            v->setAlignment(Qt::AlignRight);
        }
    }
    // One SUM expression is added per summed column, placed under that column.
    for (const int i : layout.sums) {
        const QString &field = def.columns[i].field;
        auto *sum =
            new TQRExpr(summary, QStringLiteral("qre") + field, QStringLiteral("SUM(") + field + u')');
        sum->setAutoSize(false);
        sum->setGeometry(layout.lefts[i], 6, layout.widths[i] - 6, 19);
        sum->setAlignment(Qt::AlignRight);
    }
    rule->setGeometry(0, 24, layout.right, 1);
    reportLabel(summary, QStringLiteral("qrlSumTitle"), 0, 6, QStringLiteral("합 계 :"), 10, true);
    auto *close = new TQRShape(summary, QStringLiteral("qrsSummary"), TQRShape::Shape::HorzLine);
    close->setGeometry(0, 2, layout.right, 1);

    // The dataset leaves the unique_ptr and is parented to the report, so it lives exactly as long
    // as the report.
    TClientDataSet *owned = data.release();
    owned->setParent(report.get());
    report->setDataSet(owned);
    return report;
}

} // namespace

QString UnclosedOutletsLine(const QString &from, const QString &to)
{
    Query q(&frmZZD000->dbsDB);
    // Each place of type '10' is paired with every day from the first date to the last. A day
    // counts when no DE010MS row for that place and date has NA_2_SW = 'Y', and places with such
    // days are grouped with their count.
    q.setSql(QStringLiteral(
        "SELECT J.UPJANG_NAME, COUNT(*) AS DAYS FROM JA010MS J"
        " CROSS JOIN generate_series(TO_DATE(:AFROM_DATE, 'YYYYMMDD'), TO_DATE(:ATO_DATE, 'YYYYMMDD'),"
        "                            INTERVAL '1 day') D"
        " WHERE J.UPJANG_TYPE = '10'"
        "   AND NOT EXISTS (SELECT 1 FROM DE010MS E WHERE E.UPJANG_CODE = J.UPJANG_CODE"
        "                      AND E.TASK_DATE = TO_CHAR(D, 'YYYYMMDD') AND E.NA_2_SW = 'Y')"
        " GROUP BY J.UPJANG_CODE, J.UPJANG_NAME ORDER BY J.UPJANG_CODE"));
    q.bind(u"AFROM_DATE", from);
    q.bind(u"ATO_DATE", to);
    q.open();
    QStringList open;
    // On a single day only names are listed; over a range each gets its count, as in "A(3일),
    // B(1일)".
    for (; !q.eof(); q.next())
        open << (from == to ? q.fields(0).asString()
                            : q.fields(0).asString() + QStringLiteral("(%1일)").arg(q.fields(1).asString()));
    q.close();
    return open.isEmpty() ? QString()
                          : QStringLiteral("* 일마감 미완료 영업장 : ") + open.join(QStringLiteral(", "));
}

void RegisterServerReportLayouts(const QList<ServerReportLayout> &layouts)
{
    // The lambda keeps a reference into layouts, so the list must outlive every report built from
    // it.
    for (const ServerReportLayout &def : layouts)
        RegisterServerReport(QString::fromUtf8(def.file),
                             [&def](const QMap<QString, QString> &params) { return buildList(def, params); });
}
