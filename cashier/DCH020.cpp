/*
 * Shows the sub-items behind one itemised charge of a room (minibar, laundry or damage and loss)
 * on the single tab the caller enables, and lists that tab's items on window activation instead of
 * through the search button. Each typed count recalculates its row's four totals (unit amount
 * times count) and the grid footers. OK saves every row with a count above zero into the module's
 * list for that kind, replacing what was there. On the next opening the search copies those
 * earlier counts back onto matching rows. ShowSubItems returns the footer totals to the caller.
 */
#include "DCH020.h"

#include "DCI020.h"

#include "app/base/AppStyle.h"
#include "app/base/CommonFuncs.h"
#include "app/forms/DZI000.h"
#include "app/forms/GridFields.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shading for alternate rows: in minibar and damage, for every second block of ten rows; in
// laundry, for odd service kinds.
constexpr TColor kTenRowsColor = 0x80FFFF; // yellow

// The unit amounts of a row and their totals, each total its amount times the count.
const QStringView kItemAmounts[] = {u"SALE_AMT", u"NET_AMT", u"VAT_AMT", u"SVC_AMT"};
// Index-paired with kItemAmounts: total i is amount i times the count, in the order sale, net,
// VAT, service, which is also the order Totals fills TSubItemTotals.
const QStringView kItemTotals[] = {u"SALE_TOTAL", u"NET_TOTAL", u"VAT_TOTAL", u"SVC_TOTAL"};
const QStringView kItemCount = u"MENU_CNT";

// The columns every tab ends with: the unit amounts, the count, the totals.
QStringList itemAmountColumns(const QString &netTitle, const QString &vatTitle)
{
    // Each spec is a title followed by semicolon-separated settings. Net and VAT stay hidden but
    // keep values and footer sums, so Totals can read them. MENU_CNT is the only column here
    // without readonly, so the count is what the operator types.
    return {QStringLiteral("단가;field=SALE_AMT;width=80;readonly;type=num;format=#,##0;align=right"),
            netTitle + QStringLiteral(";field=NET_AMT;hidden;readonly;type=num"),
            vatTitle + QStringLiteral(";field=VAT_AMT;hidden;readonly;type=num"),
            QStringLiteral("봉사료;field=SVC_AMT;hidden;readonly;type=num"),
            QStringLiteral("수량;field=MENU_CNT;width=50;maxlen=3;type=num;align=right;footer=sum"),
            QStringLiteral(
                "판매금액;field=SALE_TOTAL;width=90;readonly;type=num;format=#,##0;align=right;footer=sum"),
            QStringLiteral("공급가합계;field=NET_TOTAL;hidden;readonly;type=num;footer=sum"),
            QStringLiteral("부가세합계;field=VAT_TOTAL;hidden;readonly;type=num;footer=sum"),
            QStringLiteral("봉사료합계;field=SVC_TOTAL;hidden;readonly;type=num;footer=sum")};
}

QStringList itemColumns(const QString &netTitle, const QString &vatTitle)
{
    // Minibar and damage rows are keyed by FIXTURE_CODE, the field bbtSearchClick matches earlier
    // counts on.
    return QStringList{QStringLiteral("하위항목;field=FIXTURE_CODE;width=70;readonly;align=center"),
                       QStringLiteral("항목명;field=FIXTURE_NAME;width=160;readonly")} +
           itemAmountColumns(netTitle, vatTitle);
}

// A count as typed; anything not a whole number counts as none.
Decimal count(const QString &text)
{
    // Surrounding blanks are ignored, so " 3 " gives 3. Text that does not parse gives zero, which
    // recalcRow turns into zero totals and bbtOKClick leaves out of the saved list.
    return Decimal::parse(text.trimmed()).value_or(Decimal());
}

} // namespace

// The tab must be 0, 1 or 2. The minibar query is the base's qryQuery, and the other two queries
// are members on the same database.
TfrmDCH020::TfrmDCH020(QWidget *owner, const QString &roomNo, const QString &guestName, int tab)
    : TfrmZZH010(owner), qryBroken(&frmZZD000->dbsDB), qryLaundry(&frmZZD000->dbsDB), m_tab(tab)
{
    setObjectName(QStringLiteral("frmDCH020"));
    setWindowTitle(QStringLiteral("하위항목 입력"));
    resize(720, 480);
    buildRoomLine(roomNo, guestName);
    // Listing happens on activation (see event), so the base's search button and its hotkey are
    // taken away.
    bbtSearch->hide();
    popHotkeySearch->setEnabled(false);
    buildTabs();
    buildGrids();
    buildStatus();
    setQueries();
}

// The room and its guest, shown only: the caller's.
void TfrmDCH020::buildRoomLine(const QString &roomNo, const QString &guestName)
{
    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(QStringLiteral("객실번호"), criteria));
    wlbRoomNo = new TwLabel(criteria);
    wlbRoomNo->setObjectName(QStringLiteral("wlbRoomNo"));
    wlbRoomNo->setMinimumWidth(70);
    wlbRoomNo->setText(roomNo);
    wlbGuestName = new TwLabel(criteria);
    wlbGuestName->setObjectName(QStringLiteral("wlbGuestName"));
    wlbGuestName->setMinimumWidth(140);
    wlbGuestName->setText(guestName);
    row->addWidget(wlbRoomNo);
    row->addWidget(wlbGuestName);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);
}

// One tab per kind of item, each with its grid; only the caller's tab is open.
void TfrmDCH020::buildTabs()
{
    // The tab control fills panMain with no margins.
    auto *box = new QVBoxLayout(panMain);
    box->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(panMain);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    box->addWidget(PageControl1);
    // Each entry points at the member to fill, so the loop both builds the grid and assigns
    // rgrMiniBar, rgrLaundry or rgrBroken. Tab order follows this table and must match the kinds
    // 0, 1 and 2 that activeGrid and bbtSearchClick use.
    const struct
    {
        const char *title, *grid;
        TRealGrid **target;
    } tabs[] = {{"    미니바    ", "rgrMiniBar", &rgrMiniBar},
                {"    세탁서비스    ", "rgrLaundry", &rgrLaundry},
                {"    손망실    ", "rgrBroken", &rgrBroken}};
    for (const auto &t : tabs) {
        auto *page = new QWidget;
        auto *l = new QVBoxLayout(page);
        *t.target = new TRealGrid(page);
        (*t.target)->setObjectName(QString::fromLatin1(t.grid));
        l->addWidget(*t.target);
        PageControl1->addTab(page, QString::fromUtf8(t.title));
    }
    PageControl1->setCurrentIndex(m_tab);
    // the tab is the caller's choice
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabEnabled(i, i == m_tab);
}

// The grids' columns, the totals kept up to date as counts are typed, the row colours.
void TfrmDCH020::buildGrids()
{
    // Minibar and damage differ only in the hidden net and VAT titles.
    rgrMiniBar->setColumnSpecs(itemColumns(QStringLiteral("공급가액"), QStringLiteral("부가세액")));
    rgrBroken->setColumnSpecs(itemColumns(QStringLiteral("공급가"), QStringLiteral("부가세")));
    rgrLaundry->setColumnSpecs(
        QStringList{QStringLiteral("세탁종류;field=LAUN_SVC_GUBUN;width=60;readonly;align=center"),
                    QStringLiteral("세탁종류명;field=LAUN_SVC_GUBUN_NAME;width=100;readonly"),
                    QStringLiteral("고객구분;field=CUSTOMER_GUBUN;hidden;readonly"),
                    QStringLiteral("고객구분명;field=CUSTOMER_GUBUN_NAME;hidden;readonly"),
                    QStringLiteral("품목구분;field=LAUN_SVC_MENU;width=60;readonly;align=center"),
                    QStringLiteral("품목구분명;field=LAUN_SVC_MENU_NAME;width=120;readonly")} +
        itemAmountColumns(QStringLiteral("공급가"), QStringLiteral("부가세")));
    // The same editing setup and recalculation hooks go on all three grids, though only the active
    // one can be reached.
    for (TRealGrid *g : {rgrMiniBar, rgrLaundry, rgrBroken}) {
        g->setFooterVisible(true);
        g->setOptions(TCustomRealGrid::wgoAlwaysShowEditor | TCustomRealGrid::wgoAlwaysShowSelection |
                      TCustomRealGrid::wgoArrowMove | TCustomRealGrid::wgoEditing);
        // The editor is committed first so that the count just typed is in the cell when recalcRow
        // reads it, and the totals follow every keystroke.
        g->OnKeyUp = [this, g](int &, Qt::KeyboardModifiers) {
            g->commitEditor();
            recalcRow(g->row());
        };
        g->OnValueChanged = [this](int, int row) { recalcRow(row); };
        g->OnRowExit = [this](int row) { recalcRow(row); };
    }
    // every ten rows change colour; laundry by the service kind, which may not be a number
    for (TRealGrid *g : {rgrMiniBar, rgrBroken})
        g->OnDrawRow = [](int row, CellPaint &paint) {
            // For example, row 15 gives 15/10 = 1, which is odd and shaded, while row 25 gives 2
            // and is not; rows 0–9 are never shaded.
            if ((row / 10) % 2 == 1)
                paint.color = kTenRowsColor;
        };
    // A service kind that does not parse leaves ok false, so that row keeps its normal colour.
    rgrLaundry->OnDrawRow = [this](int row, CellPaint &paint) {
        bool ok = false;
        const int kind = GridCell(*rgrLaundry, u"LAUN_SVC_GUBUN", row).trimmed().toInt(&ok);
        if (ok && kind % 2 == 1)
            paint.color = kTenRowsColor;
    };
}

// The Excel button and the status bar.
void TfrmDCH020::buildStatus()
{
    // The Excel button is put first in the button row.
    bbtExcel = FormKit::createButton(panButtons, QStringLiteral("bbtExcel"), QStringLiteral("Excel"));
    buttonRow()->insertWidget(0, bbtExcel);
    FormKit::bind(bbtExcel, &QPushButton::clicked, this, &TfrmDCH020::bbtExcelClick);

    // Panel 0 is the program id, set in FormCreate.
    stbMessage = new TStatusBar(2, this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    stbMessage->setPanelWidth(0, 120);
    frameLayout()->addWidget(stbMessage);
}

// The items of each kind in use at the business place.
void TfrmDCH020::setQueries()
{
    // Each query returns zero count and total columns so that the grid has cells for them. The
    // parameters are bound in bbtSearchClick at every listing.
    qryQuery.setSql(QStringLiteral(
        "SELECT FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT, 0 AS MENU_CNT, 0 AS SALE_TOTAL,"
        "       0 AS NET_TOTAL, 0 AS VAT_TOTAL, 0 AS SVC_TOTAL"
        "  FROM DZ050MS WHERE UPJANG_CODE = :AUPJANG_CODE AND FIXTURE_GUBUN = :AFIXTURE_GUBUN_MINIBAR"
        "   AND USE_YN = 'Y'"
        " ORDER BY PRIORITY, FIXTURE_CODE"));
    // Damage items are listed by code in descending order, while minibar uses PRIORITY first.
    qryBroken.setSql(QStringLiteral(
        "SELECT FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT, 0 AS MENU_CNT, 0 AS SALE_TOTAL,"
        "       0 AS NET_TOTAL, 0 AS VAT_TOTAL, 0 AS SVC_TOTAL"
        "  FROM DZ050MS WHERE UPJANG_CODE = :AUPJANG_CODE AND FIXTURE_GUBUN = :AFIXTURE_GUBUN_BROKEN"
        "   AND USE_YN = 'Y'"
        " ORDER BY FIXTURE_CODE DESC"));
    // Each item's three codes are resolved to names through ZX010MS under the head bound for each.
    // Requiring DETAIL > ' ' keeps blank detail rows from joining.
    qryLaundry.setSql(QStringLiteral(
        "SELECT P.LAUN_SVC_GUBUN, G.DETAIL_NAME AS LAUN_SVC_GUBUN_NAME, P.CUSTOMER_GUBUN,"
        "       C.DETAIL_NAME AS CUSTOMER_GUBUN_NAME, P.LAUN_SVC_MENU, M.DETAIL_NAME AS LAUN_SVC_MENU_NAME,"
        "       P.SALE_AMT, P.NET_AMT, P.VAT_AMT, P.SVC_AMT, 0 AS MENU_CNT, 0 AS SALE_TOTAL, 0 AS NET_TOTAL,"
        "       0 AS VAT_TOTAL, 0 AS SVC_TOTAL"
        "  FROM DZ060MS P"
        "  JOIN ZX010MS G ON G.HEAD = :ALAUN_SVC_GUBUN AND G.DETAIL = P.LAUN_SVC_GUBUN AND G.DETAIL > ' '"
        "  JOIN ZX010MS C ON C.HEAD = :ACUSTOMER_GUBUN AND C.DETAIL = P.CUSTOMER_GUBUN AND C.DETAIL > ' '"
        "  JOIN ZX010MS M ON M.HEAD = :ALAUN_SVC_MENU AND M.DETAIL = P.LAUN_SVC_MENU AND M.DETAIL > ' '"
        " WHERE P.UPJANG_CODE = :AUPJANG_CODE AND P.USE_YN = 'Y'"
        " ORDER BY P.LAUN_SVC_GUBUN, P.CUSTOMER_GUBUN, P.LAUN_SVC_MENU"));
}

void TfrmDCH020::FormCreate()
{
    TfrmZZH010::FormCreate();
    ApplyFormStyle(this);
    // Runs after the base's FormCreate, so the status bar, built in the constructor, already
    // exists.
    stbMessage->setPanelText(0, programId());
}

bool TfrmDCH020::event(QEvent *e)
{
    // The base handles the event first, and the listing only follows an activation. m_activation
    // receives the search to run and decides whether it runs this time.
    const bool result = TfrmZZH010::event(e);
    if (e->type() == QEvent::WindowActivate)
        m_activation.activated([this] { return runHandler([this] { bbtSearchClick(); }); });
    return result;
}

TRealGrid *TfrmDCH020::activeGrid() const
{
    // Any tab other than 0 or 1 selects the damage grid.
    return m_tab == 0 ? rgrMiniBar : m_tab == 1 ? rgrLaundry : rgrBroken;
}

void TfrmDCH020::recalcRow(int row)
{
    TRealGrid *g = activeGrid();
    // Guards against the −1 or out-of-range rows the grid callbacks can pass.
    if (row < 0 || row >= g->rowCount())
        return;
    // For example, SALE_AMT 3000 with a count of 2 writes SALE_TOTAL 6000, and the net, VAT and
    // service totals likewise. The footers are then summed again.
    const Decimal n = count(GridCell(*g, kItemCount, row));
    for (int i = 0; i < 4; ++i)
        SetGridCell(*g, kItemTotals[i], row, (GridDecimal(*g, kItemAmounts[i], row) * n).toString());
    g->recalcFooters();
}

// The rows of the tab, with the counts of its list as taken before.
void TfrmDCH020::bbtSearchClick()
{
    // listed on activation: the search button is hidden, so the base's step is not taken
    TRealGrid *g = activeGrid();
    // The connection is set again before each listing, and the bound values depend on the tab.
    // Minibar and damage filter one FIXTURE_GUBUN each, and laundry binds the three code heads of
    // its joins.
    Query &q = m_tab == 0 ? qryQuery : m_tab == 1 ? qryLaundry : qryBroken;
    q.setConnection(&frmZZD000->dbsDB);
    q.bind(u"AUPJANG_CODE", CurUpjangCode);
    if (m_tab == 0)
        q.bind(u"AFIXTURE_GUBUN_MINIBAR", QStringLiteral("16"));
    else if (m_tab == 2)
        q.bind(u"AFIXTURE_GUBUN_BROKEN", QStringLiteral("17"));
    else {
        q.bind(u"ALAUN_SVC_GUBUN", QStringLiteral("DZ002"));
        q.bind(u"ACUSTOMER_GUBUN", QStringLiteral("DZ003"));
        q.bind(u"ALAUN_SVC_MENU", QStringLiteral("DZ004"));
    }
    // Refills the grid, so every count and total is back to zero before the earlier counts are
    // restored.
    FillGridByField(*g, q);
    for (int r = 0; r < g->rowCount(); ++r) {
        QString taken;
        if (m_tab == 1) {
            // Laundry rows match on all three codes. When several entries match, the last one wins
            // because the loop keeps overwriting taken.
            for (const TLaundry &e : std::as_const(LaundryList))
                if (e.LAUN_SVC_GUBUN == GridCell(*g, u"LAUN_SVC_GUBUN", r) &&
                    e.CUSTOMER_GUBUN == GridCell(*g, u"CUSTOMER_GUBUN", r) &&
                    e.LAUN_SVC_MENU == GridCell(*g, u"LAUN_SVC_MENU", r))
                    taken = e.MENU_CNT;
        } else {
            // The damage list is copied into a list of TMiniBar so that one loop serves both
            // kinds, matching on FIXTURE_CODE.
            const QList<TMiniBar> list =
                m_tab == 0 ? MiniBarList : QList<TMiniBar>(BrokenList.begin(), BrokenList.end());
            for (const TMiniBar &e : list)
                if (e.FIXTURE_CODE == GridCell(*g, u"FIXTURE_CODE", r))
                    taken = e.MENU_CNT;
        }
        // Rows without an earlier count keep the zero the query returned.
        if (!taken.isEmpty()) {
            SetGridCell(*g, kItemCount, r, taken);
            recalcRow(r);
        }
    }
    g->recalcFooters();
    // With rows present, the cursor starts on the count of the first row, ready for typing.
    if (g->rowCount() > 0)
        g->setCell(GridColumn(*g, kItemCount), 0);
    g->setFocus();
}

TSubItemTotals TfrmDCH020::Totals() const
{
    TRealGrid *g = activeGrid();
    // Footer sums of the four total columns, taken from the active grid only.
    const auto total = [g](int i) { return g->footerValue(GridColumn(*g, kItemTotals[i])); };
    return {total(0), total(1), total(2), total(3)};
}

void TfrmDCH020::bbtOKClick()
{
    TfrmZZH010::bbtOKClick();
    TRealGrid *g = activeGrid();
    // Commits the editor and posts, so a count still being typed counts, and every row is
    // recalculated before the check.
    g->commitEditor();
    g->post();
    for (int r = 0; r < g->rowCount(); ++r)
        recalcRow(r);
    // Only the sale total is checked. Counts on items whose unit amount is zero still give zero
    // here and are refused.
    if (g->footerValue(GridColumn(*g, kItemTotals[0])) == Decimal()) {
        RefuseField(g, QStringLiteral("수량을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    const auto text = [g](QStringView field, int r) { return GridCell(*g, field, r); };
    const auto amount = [g](QStringView field, int r) { return GridDecimal(*g, field, r).toString(); };
    // The tab's list is rebuilt from scratch, so a row whose count was set back to zero drops out
    // of it.
    if (m_tab == 1) {
        LaundryList.clear();
        for (int r = 0; r < g->rowCount(); ++r)
            if (count(text(kItemCount, r)) > Decimal())
                LaundryList.append({text(u"LAUN_SVC_GUBUN", r), text(u"CUSTOMER_GUBUN", r),
                                    text(u"LAUN_SVC_MENU", r), amount(u"SALE_AMT", r), amount(kItemCount, r),
                                    amount(kItemTotals[0], r), amount(kItemTotals[1], r),
                                    amount(kItemTotals[2], r), amount(kItemTotals[3], r)});
    } else {
        QList<TMiniBar> list;
        for (int r = 0; r < g->rowCount(); ++r)
            if (count(text(kItemCount, r)) > Decimal())
                list.append({text(u"FIXTURE_CODE", r), amount(u"SALE_AMT", r), amount(kItemCount, r),
                             amount(kItemTotals[0], r), amount(kItemTotals[1], r), amount(kItemTotals[2], r),
                             amount(kItemTotals[3], r)});
        // Damage entries are made from the same TMiniBar rows and wrapped as TBroken.
        if (m_tab == 0) {
            MiniBarList = list;
        } else {
            BrokenList.clear();
            for (const TMiniBar &e : list)
                BrokenList.append(TBroken{e});
        }
    }
}

bool ShowSubItems(int kind, const QString &roomNo, const QString &guestName, TSubItemTotals &totals)
{
    // The popup has no owner and lives only for this call.
    TfrmDCH020 popup(nullptr, roomNo, guestName, kind);
    // On anything but OK, totals is left as the caller passed it.
    if (RunModal(popup) != QDialog::Accepted)
        return false;
    totals = popup.Totals();
    return true;
}

// The active tab's grid as a spreadsheet, titled with the popup's caption.
void TfrmDCH020::bbtExcelClick()
{
    FormKit::requireUsable(bbtExcel);
    QString file;
    {
        // The wait cursor lasts only for the export, so it is gone before any dialog appears.
        WaitCursor wait;
        file = SaveGridToXls(*activeGrid()->model(), windowTitle(), true, windowTitle(), this);
    }
    // A result starting with '^' carries an error message after the caret. An empty result means
    // no file was saved, and nothing is asked.
    if (file.startsWith(u'^')) {
        ShowErrorDialog(file.mid(1));
        return;
    }
    if (!file.isEmpty() && AskYesNo(QStringLiteral("저장한 Excel 파일을 불러올까요?")))
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
