#include "DCH020.h"

#include "DCI020.h"

#include "app/base/AppStyle.h"
#include "app/base/CommonFuncs.h"
#include "app/forms/DZI000.h"
#include "app/base/GridFill.h"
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

constexpr TColor kTenRowsColor = 0x80FFFF; // yellow

QStringList itemColumns(const QString &netTitle, const QString &vatTitle)
{
    return {QStringLiteral("하위항목;width=70;readonly;align=center"),
            QStringLiteral("항목명;width=160;readonly"),
            QStringLiteral("단가;width=80;readonly;type=num;format=#,##0;align=right"),
            netTitle + QStringLiteral(";hidden;readonly;type=num"),
            vatTitle + QStringLiteral(";hidden;readonly;type=num"),
            QStringLiteral("봉사료;hidden;readonly;type=num"),
            QStringLiteral("수량;width=50;maxlen=3;type=num;align=right;footer=sum"),
            QStringLiteral("판매금액;width=90;readonly;type=num;format=#,##0;align=right;footer=sum"),
            QStringLiteral("공급가합계;hidden;readonly;type=num;footer=sum"),
            QStringLiteral("부가세합계;hidden;readonly;type=num;footer=sum"),
            QStringLiteral("봉사료합계;hidden;readonly;type=num;footer=sum")};
}

// A count as typed; anything not a whole number counts as none.
Decimal count(const QString &text)
{
    return Decimal::parse(text.trimmed()).value_or(Decimal());
}

} // namespace

TfrmDCH020::TfrmDCH020(QWidget *owner, const QString &roomNo, const QString &guestName, int tab)
    : TfrmZZH010(owner), qryBroken(&frmZZD000->dbsDB), qryLaundry(&frmZZD000->dbsDB), m_tab(tab)
{
    setObjectName(QStringLiteral("frmDCH020"));
    setWindowTitle(QStringLiteral("하위항목 입력"));
    resize(720, 480);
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
    bbtSearch->hide();
    popHotkeySearch->setEnabled(false);

    auto *box = new QVBoxLayout(panMain);
    box->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(panMain);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    box->addWidget(PageControl1);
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

    rgrMiniBar->setColumnSpecs(itemColumns(QStringLiteral("공급가액"), QStringLiteral("부가세액")));
    rgrBroken->setColumnSpecs(itemColumns(QStringLiteral("공급가"), QStringLiteral("부가세")));
    rgrLaundry->setColumnSpecs(
        {QStringLiteral("세탁종류;width=60;readonly;align=center"), QStringLiteral("세탁종류명;width=100;readonly"),
         QStringLiteral("고객구분;hidden;readonly"), QStringLiteral("고객구분명;hidden;readonly"),
         QStringLiteral("품목구분;width=60;readonly;align=center"), QStringLiteral("품목구분명;width=120;readonly"),
         QStringLiteral("단가;width=80;readonly;type=num;format=#,##0;align=right"),
         QStringLiteral("공급가;hidden;readonly;type=num"), QStringLiteral("부가세;hidden;readonly;type=num"),
         QStringLiteral("봉사료;hidden;readonly;type=num"),
         QStringLiteral("수량;width=50;maxlen=3;type=num;align=right;footer=sum"),
         QStringLiteral("판매금액;width=90;readonly;type=num;format=#,##0;align=right;footer=sum"),
         QStringLiteral("공급가합계;hidden;readonly;type=num;footer=sum"),
         QStringLiteral("부가세합계;hidden;readonly;type=num;footer=sum"),
         QStringLiteral("봉사료합계;hidden;readonly;type=num;footer=sum")});
    for (TRealGrid *g : {rgrMiniBar, rgrLaundry, rgrBroken}) {
        g->setFooterVisible(true);
        g->setOptions(TCustomRealGrid::wgoAlwaysShowEditor | TCustomRealGrid::wgoAlwaysShowSelection
                      | TCustomRealGrid::wgoArrowMove | TCustomRealGrid::wgoEditing);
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
            if ((row / 10) % 2 == 1)
                paint.color = kTenRowsColor;
        };
    rgrLaundry->OnDrawRow = [this](int row, CellPaint &paint) {
        bool ok = false;
        const int kind = rgrLaundry->cellValue(0, row).trimmed().toInt(&ok);
        if (ok && kind % 2 == 1)
            paint.color = kTenRowsColor;
    };

    bbtExcel = FormKit::createButton(panButtons, QStringLiteral("bbtExcel"), QStringLiteral("Excel"));
    buttonRow()->insertWidget(0, bbtExcel);
    FormKit::bind(bbtExcel, &QPushButton::clicked, this, &TfrmDCH020::bbtExcelClick);

    stbMessage = new TStatusBar(2, this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    stbMessage->setPanelWidth(0, 120);
    frameLayout()->addWidget(stbMessage);

    qryQuery.setSql(QStringLiteral(
        "SELECT FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT, 0 AS MENU_CNT, 0 AS SALE_TOTAL,"
        "       0 AS NET_TOTAL, 0 AS VAT_TOTAL, 0 AS SVC_TOTAL"
        "  FROM DZ050MS WHERE UPJANG_CODE = :AUPJANG_CODE AND FIXTURE_GUBUN = :AFIXTURE_GUBUN_MINIBAR"
        "   AND USE_YN = 'Y'"
        " ORDER BY PRIORITY, FIXTURE_CODE"));
    qryBroken.setSql(QStringLiteral(
        "SELECT FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT, 0 AS MENU_CNT, 0 AS SALE_TOTAL,"
        "       0 AS NET_TOTAL, 0 AS VAT_TOTAL, 0 AS SVC_TOTAL"
        "  FROM DZ050MS WHERE UPJANG_CODE = :AUPJANG_CODE AND FIXTURE_GUBUN = :AFIXTURE_GUBUN_BROKEN"
        "   AND USE_YN = 'Y'"
        " ORDER BY FIXTURE_CODE DESC"));
    qryLaundry.setSql(QStringLiteral(
        "SELECT P.LAUN_SVC_GUBUN, G.DETAIL_NAME, P.CUSTOMER_GUBUN, C.DETAIL_NAME, P.LAUN_SVC_MENU, M.DETAIL_NAME,"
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
    stbMessage->setPanelText(0, programId());
}

bool TfrmDCH020::event(QEvent *e)
{
    const bool result = TfrmZZH010::event(e);
    if (e->type() == QEvent::WindowActivate)
        m_activation.activated([this] { return runHandler([this] { bbtSearchClick(); }); });
    return result;
}

TRealGrid *TfrmDCH020::activeGrid() const
{
    return m_tab == 0 ? rgrMiniBar : m_tab == 1 ? rgrLaundry : rgrBroken;
}

int TfrmDCH020::qtyCol() const
{
    return m_tab == 1 ? 10 : 6;
}

int TfrmDCH020::unitCol() const
{
    return m_tab == 1 ? 6 : 2;
}

int TfrmDCH020::totalCol() const
{
    return m_tab == 1 ? 11 : 7;
}

void TfrmDCH020::recalcRow(int row)
{
    TRealGrid *g = activeGrid();
    if (row < 0 || row >= g->rowCount())
        return;
    const Decimal n = count(g->cellValue(qtyCol(), row));
    for (int i = 0; i < 4; ++i)
        g->setCells(totalCol() + i, row, (g->cellDecimal(unitCol() + i, row) * n).toString());
    g->recalcFooters();
}

// The rows of the tab, with the counts of its list as taken before.
void TfrmDCH020::bbtSearchClick()
{
    // listed on activation: the search button is hidden, so the base's step is not taken
    TRealGrid *g = activeGrid();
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
    FillGridFromQuery(*g, q);
    for (int r = 0; r < g->rowCount(); ++r) {
        QString taken;
        if (m_tab == 1) {
            for (const TLaundry &e : std::as_const(LaundryList))
                if (e.LAUN_SVC_GUBUN == g->cellValue(0, r) && e.CUSTOMER_GUBUN == g->cellValue(2, r)
                    && e.LAUN_SVC_MENU == g->cellValue(4, r))
                    taken = e.MENU_CNT;
        } else {
            const QList<TMiniBar> list =
                m_tab == 0 ? MiniBarList : QList<TMiniBar>(BrokenList.begin(), BrokenList.end());
            for (const TMiniBar &e : list)
                if (e.FIXTURE_CODE == g->cellValue(0, r))
                    taken = e.MENU_CNT;
        }
        if (!taken.isEmpty()) {
            g->setCells(qtyCol(), r, taken);
            recalcRow(r);
        }
    }
    g->recalcFooters();
    if (g->rowCount() > 0)
        g->setCell(qtyCol(), 0);
    g->setFocus();
}

TSubItemTotals TfrmDCH020::Totals() const
{
    TRealGrid *g = activeGrid();
    return {g->footerValue(totalCol()), g->footerValue(totalCol() + 1), g->footerValue(totalCol() + 2),
            g->footerValue(totalCol() + 3)};
}

void TfrmDCH020::bbtOKClick()
{
    TfrmZZH010::bbtOKClick();
    TRealGrid *g = activeGrid();
    g->commitEditor();
    g->post();
    for (int r = 0; r < g->rowCount(); ++r)
        recalcRow(r);
    if (g->footerValue(totalCol()) == Decimal()) {
        RefuseField(g, QStringLiteral("수량을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    const auto cell = [g](int col, int r) { return g->cellDecimal(col, r).toString(); };
    if (m_tab == 1) {
        LaundryList.clear();
        for (int r = 0; r < g->rowCount(); ++r)
            if (count(g->cellValue(10, r)) > Decimal())
                LaundryList.append({g->cellValue(0, r), g->cellValue(2, r), g->cellValue(4, r), cell(6, r),
                                    cell(10, r), cell(11, r), cell(12, r), cell(13, r), cell(14, r)});
    } else {
        QList<TMiniBar> list;
        for (int r = 0; r < g->rowCount(); ++r)
            if (count(g->cellValue(6, r)) > Decimal())
                list.append({g->cellValue(0, r), cell(2, r), cell(6, r), cell(7, r), cell(8, r), cell(9, r),
                             cell(10, r)});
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
    TfrmDCH020 popup(nullptr, roomNo, guestName, kind);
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
        WaitCursor wait;
        file = SaveGridToXls(*activeGrid()->model(), windowTitle(), true, windowTitle(), this);
    }
    if (file.startsWith(u'^')) {
        ShowErrorDialog(file.mid(1));
        return;
    }
    if (!file.isEmpty() && AskYesNo(QStringLiteral("저장한 Excel 파일을 불러올까요?")))
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
