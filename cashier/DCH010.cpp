/*
 * Shows one stay's bill for receipt printing in five tabbed grids and prints the receipt that
 * matches the tab in front. The constructor builds the buttons, then the grid columns, then the
 * SQL of five queries, and loads no data. Each window activation, except the one caused by the
 * operator-password popup closing, runs rebuildBill: it reloads room and guest, confirms the
 * operator, rebuilds the stored bill through PR_DCH010_01 in a transaction, then bbtSearchClick
 * binds every query by parameter name and fills the grids. Printing from the detail tab first
 * writes the unticked lines through PR_DCH010_02.
 */
#include "DCH010.h"

#include "Receipts.h"

#include "app/base/AppStyle.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZI000.h"
#include "app/forms/GridFields.h"
#include "app/forms/SaveRunner.h"
#include "common/SearchOnActivation.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/Transaction.h"
#include "platform/WControls.h"
#include "ui_DCH010.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace {

// Shown after a print whose helper reported zero receipts, including when the card or cash tab has
// no current row.
const QString kNothingToPrint = QStringLiteral("출력할 영수증 내역이 없습니다.");

// The failure's own text, or the server's refusal as it was worded.
QString failureText(const std::exception &e)
{
    return SaveErrorText(e);
}

} // namespace

// The manage number comes before the reservation number here; ShowReceiptIssue passes them in this
// order.
TfrmDCH010::TfrmDCH010(QWidget *owner, const QString &manageNo, const QString &rsvNo, const QString &upjang,
                       const QString &roomNo)
    : TfrmZZH010(owner), m_ui(new Ui::TfrmDCH010), m_rsvNo(rsvNo), m_manageNo(manageNo)
{
    setObjectName(QStringLiteral("frmDCH010"));
    setWindowTitle(QStringLiteral("영수증 발행"));
    resize(900, 520);
    m_ui->setupUi(panMain);
    PlaceOnSearchPanel(m_ui->panCriteria);
    bbtSearch->hide();
    popHotkeySearch->setEnabled(false);
    wlbRoomNo = m_ui->wlbRoomNo;
    wlbRsvNo = m_ui->wlbRsvNo;
    edtGuestName = m_ui->edtGuestName;
    PageControl1 = m_ui->PageControl1;
    rgrSummary = m_ui->rgrSummary;
    rgrSummaryItem = m_ui->rgrSummaryItem;
    rgrDetail = m_ui->rgrDetail;
    rgrCard = m_ui->rgrCard;
    rgrCash = m_ui->rgrCash;
    // Tabs are tagged by position: 100, 200, 300 and so on. This runs before buildButtons because
    // the Ctrl+F hot keys look tabs up by Tag and take their captions from the tab texts.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->widget(i)->setProperty("Tag", (i + 1) * 100);

    buildButtons();
    buildGrids();
    bindStatements();

    Q_UNUSED(upjang) // the bill is the workstation's business place's, as every lookup here
    wlbRoomNo->setText(roomNo);
    // The label shows characters 3 to 10 of the reservation number, without leading zeros when
    // they are all digits, then the manage number: a slice 00012345 with manage number 2 shows
    // "12345 - 2"; a slice that is not all digits is shown as it stands.
    const QString serial = rsvNo.mid(2, 8);
    bool numeric = false;
    const qlonglong n = serial.toLongLong(&numeric);
    wlbRsvNo->setText((numeric ? QString::number(n) : serial) + QStringLiteral(" - ") + manageNo);
    // Opens on index 2, the every-line detail tab, the only tab whose ticks can be changed and
    // saved.
    PageControl1->setCurrentIndex(2);
}

// The status bar, the print and tick buttons and the hot keys of the buttons and tabs.
void TfrmDCH010::buildButtons()
{
    // Panel 0 gets the program id in FormCreate; panel 1 is cleared on each rebuild.
    stbMessage = new TStatusBar(2, this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    stbMessage->setPanelAlignment(0, Qt::AlignHCenter);
    stbMessage->setPanelWidth(0, 120);
    frameLayout()->addWidget(stbMessage);

    bbtPrint = FormKit::createButton(panButtons, QStringLiteral("bbtPrint"), QStringLiteral("출력(F11)"));
    QPushButton *selectAll =
        FormKit::createButton(panButtons, QStringLiteral("bbtSelectAll"), QStringLiteral("전체선택(F5)"));
    QPushButton *selectNone =
        FormKit::createButton(panButtons, QStringLiteral("bbtUnselectAll"), QStringLiteral("전체해제(F6)"));
    QPushButton *invert =
        FormKit::createButton(panButtons, QStringLiteral("bbtInvert"), QStringLiteral("선택반전(F7)"));
    // Inserting at 0 to 3 puts select-all, unselect-all, invert and print ahead of the widgets
    // already in the button row.
    for (int i = 0; QPushButton * b : {selectAll, selectNone, invert, bbtPrint})
        buttonRow()->insertWidget(i++, b);
    // The OK button and its hot key are switched off, so neither button nor key closes the popup
    // with OK.
    bbtOK->hide();
    popHotkeyOK->setEnabled(false);
    const auto hotkey = [this](const char *name, const QString &text, QKeySequence keys) {
        return FormKit::addHotkey(this, QString::fromLatin1(name), text, keys);
    };
    bindHandler(bbtPrint, &QPushButton::clicked, &TfrmDCH010::bbtPrintClick);
    bindHandler(hotkey("popHotkeyPrint", QStringLiteral("출력"), QKeySequence(Qt::Key_F11)),
                &QAction::triggered, &TfrmDCH010::bbtPrintClick);
    const std::pair<QPushButton *, QAction *> ticks[] = {
        {selectAll, hotkey("popHotkeySelectAll", QStringLiteral("전체선택"), QKeySequence(Qt::Key_F5))},
        {selectNone, hotkey("popHotkeyUnselectAll", QStringLiteral("전체해제"), QKeySequence(Qt::Key_F6))},
        {invert, hotkey("popHotkeyInvert", QStringLiteral("선택반전"), QKeySequence(Qt::Key_F7))}};
    // The position in ticks is the mode passed to setTicks: 0 ticks every line, 1 clears every
    // line, 2 inverts them. Each button and its hot key run the same handler.
    for (int mode = 0; mode < 3; ++mode) {
        const auto run = [this, mode] { runHandler([this, mode] { setTicks(mode); }); };
        connect(ticks[mode].first, &QPushButton::clicked, this, run);
        connect(ticks[mode].second, &QAction::triggered, this, run);
    }
    // Ctrl+F1 .. Ctrl+F4 bring the tab of that Tag to the front; the cash tab has no key.
    const Qt::Key tabKeys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4};
    for (int i = 0; i < 4; ++i) {
        QAction *a =
            hotkey("popHotkeyTab", PageControl1->tabText(i).trimmed(), QKeySequence(Qt::CTRL | tabKeys[i]));
        // The tab is found by its Tag when the key is pressed, not by index, so Ctrl+F1 reaches
        // the tab tagged 100 even if the tabs are reordered.
        connect(a, &QAction::triggered, this, [this, i] {
            for (int t = 0; t < PageControl1->count(); ++t)
                if (PageControl1->widget(t)->property("Tag").toInt() == (i + 1) * 100)
                    PageControl1->setCurrentIndex(t);
        });
    }
    hotkey("popHotkeyCash", QStringLiteral("현금영수증 발행"), QKeySequence(Qt::CTRL | Qt::Key_F5));
}

// The columns of the five lists.
void TfrmDCH010::buildGrids()
{
    // Each spec is "caption;field=NAME;options". The summaries keep PRINT_YN hidden, and their
    // footers show the row count and the amount sum.
    rgrSummary->setColumnSpecs(
        {QStringLiteral("출력;field=PRINT_YN;hidden"),
         QStringLiteral("항목명;field=ITEM_NAME;width=260;readonly;footer=count"),
         QStringLiteral(
             "발생금액;field=AMOUNT;width=120;readonly;type=num;format=#,##0;align=right;footer=sum")});
    rgrSummaryItem->setColumnSpecs(
        {QStringLiteral("출력;field=PRINT_YN;hidden"),
         QStringLiteral("발생일자;field=TASK_DATE;width=90;readonly;align=center;footer=count"),
         QStringLiteral("항목명;field=ITEM_NAME;width=220;readonly"),
         QStringLiteral(
             "발생금액;field=AMOUNT;width=110;readonly;type=num;format=#,##0;align=right;footer=sum"),
         QStringLiteral("참고사항;field=DESCRIPTION;width=260;readonly"),
         QStringLiteral("TASK_YMD;field=TASK_YMD;hidden")});
    rgrDetail->setColumnSpecs(
        {QStringLiteral("출력여부;field=PRINT_YN;width=60;check=Y/N;align=center"),
         QStringLiteral("발생일자;field=TASK_DATE;width=90;readonly;align=center;footer=count"),
         QStringLiteral("항목명;field=REFERENCE;width=200;readonly"),
         QStringLiteral(
             "발생금액;field=AMOUNT;width=110;readonly;type=num;format=#,##0;align=right;footer=sum"),
         QStringLiteral("참고사항;field=DESCRIPTION;width=250;readonly"),
         QStringLiteral("항목상태;field=ITEM_STAT;hidden"),
         QStringLiteral("작업구분;field=TASK_GUBUN;hidden"),
         QStringLiteral("영업장코드;field=UPJANG_CODE;hidden"),
         QStringLiteral("예약번호;field=RSV_NO;hidden"), QStringLiteral("관리번호;field=MANAGE_NO;hidden"),
         QStringLiteral("일련번호;field=SEQ_NO;hidden"), QStringLiteral("일련번호1;field=SEQ_NO1;hidden")});
    rgrCard->setColumnSpecs(
        {QStringLiteral("영업장코드;field=UPJANG_CODE;hidden"),
         QStringLiteral("예약번호;field=RSV_NO;hidden"), QStringLiteral("관리번호;field=MANAGE_NO;hidden"),
         QStringLiteral("영업일자;field=TASK_DATE;width=90;readonly;align=center;footer=count"),
         QStringLiteral("순번;field=SEQ_NO;hidden"),
         QStringLiteral("카드번호;field=CARD_NO;width=150;readonly;align=center"),
         QStringLiteral("발생구분;field=RAISE_NAME;width=90;readonly"),
         QStringLiteral("승인번호;field=AGREE_NO;width=130;readonly;align=center"),
         QStringLiteral("카드사;field=CARD_COMPANY_NAME;width=90;readonly"),
         QStringLiteral("할부기간;field=HALBU_MONTH;width=60;readonly;align=center"),
         QStringLiteral("승인금액;field=SALE_AMT;width=100;readonly;type=num;format=#,##0;align=right")});
    rgrCash->setColumnSpecs(
        {QStringLiteral("영업장코드;field=UPJANG_CODE;hidden"),
         QStringLiteral("예약번호;field=RSV_NO;hidden"), QStringLiteral("관리번호;field=MANAGE_NO;hidden"),
         QStringLiteral("영업일자;field=SALE_DATE;width=90;readonly;align=center;footer=count"),
         QStringLiteral("순번;field=PAY_SEQ;hidden"),
         QStringLiteral("카드번호;field=CARD_NO;width=170;readonly;align=center"),
         QStringLiteral("승인구분;field=AGREE_YN;width=70;readonly;align=center"),
         QStringLiteral("승인번호;field=AGREE_NO;width=130;readonly;align=center"),
         QStringLiteral("승인금액;field=AGREE_AMT;width=100;readonly;type=num;format=#,##0;align=right")});
    // No grid allows rows to be inserted or deleted. Only the detail grid is editable, which is
    // what lets its PRINT_YN column be ticked.
    for (TRealGrid *g : {rgrSummary, rgrSummaryItem, rgrDetail, rgrCard, rgrCash}) {
        g->setFooterVisible(true);
        g->setOption(TCustomRealGrid::wgoInserting, false);
        g->setOption(TCustomRealGrid::wgoDeleting, false);
        g->setOption(TCustomRealGrid::wgoAlwaysShowSelection, true);
    }
    rgrDetail->setOption(TCustomRealGrid::wgoEditing, true);
    // The date columns show eight stored digits through a 4-2-2 mask with dashes.
    for (auto [g, field] : {std::pair{rgrSummaryItem, u"TASK_DATE"},
                            {rgrDetail, u"TASK_DATE"},
                            {rgrCard, u"TASK_DATE"},
                            {rgrCash, u"SALE_DATE"}})
        g->column(GridColumn(*g, field)).setDisplayFormat(QStringLiteral("9999-99-99;0;"));
}

// The statements of the five lists.
void TfrmDCH010::bindStatements()
{
    // All five queries run on the main database connection that the transactions below also use.
    for (Query *q : {&qrySummary, &qrySummaryItem, &qryDetail, &qryCard, &qryCash})
        q->setConnection(&frmZZD000->dbsDB);
    qrySummary.setSql(ReceiptSql::Summary());
    qrySummaryItem.setSql(ReceiptSql::SummaryItem());
    // Lines with TASK_GUBUN '3' are listed negative, so the footer sum nets them out: a 50,000
    // line plus a 20,000 gubun-3 line sums to 30,000.
    qryDetail.setSql(QStringLiteral(
        "SELECT L.PRINT_YN, L.TASK_DATE, L.REFERENCE,"
        "       CASE L.TASK_GUBUN WHEN '3' THEN -L.AMOUNT ELSE L.AMOUNT END AS AMOUNT, L.DESCRIPTION,"
        "       L.ITEM_STAT, L.TASK_GUBUN, L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.SEQ_NO, L.SEQ_NO1"
        "  FROM DC010MS L"
        " WHERE L.UPJANG_CODE = :AUPJANG_CODE AND L.RSV_NO = :ARSV_NO AND L.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"
        "   AND L.TASK_GUBUN IN ('1', '2', '3')"
        " ORDER BY L.TASK_GUBUN, L.TASK_DATE, L.SEQ_NO, L.SEQ_NO1"));
    // Card payments come from IA030MS rows on POS '01' whose sale date and pay sequence match the
    // stay's DC030MS task date and SEQ_NO1. An approval number with an original shows that
    // original in parentheses, as 123(456). RAISE_NAME is the name of RAISE_GUBUN under the code
    // group bound to :ARAISE_GUBUN.
    qryCard.setSql(QStringLiteral(
        "SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE, A.SEQ_NO,"
        "       B.TRACK_TWO AS CARD_NO,"
        "       FN_GET_CODE_NAME(:ARAISE_GUBUN, A.RAISE_GUBUN) AS RAISE_NAME,"
        "       B.AGREE_NO || CASE WHEN COALESCE(B.ORG_AGREE_NO, '') <> '' THEN '(' || B.ORG_AGREE_NO || ')'"
        "                          ELSE '' END AS AGREE_NO,"
        "       B.CARD_COMPANY_NAME, B.HALBU_MONTH, B.SALE_AMT"
        "  FROM DC030MS A, IA030MS B"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"
        "   AND B.UPJANG_CODE = A.UPJANG_CODE AND B.SALE_DATE = A.TASK_DATE AND B.POS_NO = '01'"
        "   AND B.PAY_SEQ = A.SEQ_NO1"
        " ORDER BY A.TASK_DATE, A.SEQ_NO"));
    // The three stay keys are echoed back as text columns so that printing can read them from the
    // row. The bill number is bound from the room label, and only sale dates on which the stay has
    // DC030MS rows are included.
    qryCash.setSql(QStringLiteral(
        "SELECT CAST(:AUPJANG_CODE AS TEXT) AS UPJANG_CODE, CAST(:ARSV_NO AS TEXT) AS RSV_NO,"
        "       CAST(:AMANAGE_NO AS TEXT) AS MANAGE_NO, C.SALE_DATE,"
        "       C.PAY_SEQ, FN_DZM000_CASH_ID(C.SALE_DATE, C.UPJANG_CODE, C.POS_NO, C.BILL_NO, C.PAY_SEQ) AS CARD_NO, C.AGREE_YN, C.AGREE_NO,"
        "       C.AGREE_AMT"
        "  FROM IA035MS C"
        " WHERE C.UPJANG_CODE = :AUPJANG_CODE AND C.POS_NO = '01' AND C.BILL_NO = :ABILL_NO"
        "   AND C.SALE_DATE IN (SELECT P.TASK_DATE FROM DC030MS P WHERE P.UPJANG_CODE = :AUPJANG_CODE"
        "                          AND P.RSV_NO = :ARSV_NO AND P.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC))"
        " ORDER BY C.SALE_DATE, C.PAY_SEQ"));
}

TfrmDCH010::~TfrmDCH010() = default;

void TfrmDCH010::FormCreate()
{
    TfrmZZH010::FormCreate();
    ApplyFormStyle(this);
    stbMessage->setPanelText(0, programId());
}

bool TfrmDCH010::event(QEvent *e)
{
    // The base class handles the event first; a rebuild is then requested only on activation while
    // no password popup is up.
    const bool result = TfrmZZH010::event(e);
    if (e->type() == QEvent::WindowActivate && !m_confirming)
        m_activation.activated([this] { return runHandler([this] { rebuildBill(); }); });
    return result;
}

// The popup's writes lock the stay as a payment does: a confirmed operator's, the password
// asked once on a session without one (declined: the action ends, nothing written). The
// popup's own activation when the password popup closes is no activation to rebuild on.
void TfrmDCH010::confirmOperator()
{
    // m_confirming is true only while the password question runs. The rollback resets it even when
    // EAbort is thrown, so later activations rebuild again.
    const QScopedValueRollback confirming(m_confirming, true);
    if (!ConfirmSessionOperator())
        throw EAbort();
}

// The stay's guest, then the bill rebuilt from its stored rows and listed.
void TfrmDCH010::rebuildBill()
{
    QString roomNo, guestName;
    // An unknown stay shows an error and aborts before anything is written or listed.
    if (!GetStayRoomAndGuest(m_rsvNo, m_manageNo, roomNo, guestName)) {
        ShowErrorDialog(QStringLiteral("존재하지 않는 객실입니다."));
        throw EAbort();
    }
    wlbRoomNo->setText(roomNo);
    edtGuestName->setText(guestName);
    stbMessage->setPanelText(1, QString());
    confirmOperator(); // declined: the lists stay as they were
    QString error;
    {
        WaitCursor wait;
        try {
            RequireConnection();
            // commit is reached only when execChecked returned without throwing.
            Transaction tx(frmZZD000->dbsDB, this);
            StoredProc &proc = frmZZD000->prcProc;
            proc.setProcName(QStringLiteral("PR_DCH010_01"));
            proc.clearParams();
            proc.bind(u"AUPJANG_CODE", CurUpjangCode);
            proc.bind(u"ARSV_NO", m_rsvNo);
            proc.bind(u"AMANAGE_NO", m_manageNo);
            proc.execChecked(OperatorAuthor());
            tx.commit();
        } catch (const std::exception &e) {
            error = failureText(e);
        }
    }
    // error is set only in the catch, so a failed rebuild aborts and the grids keep their earlier
    // rows.
    if (!error.isNull()) {
        ShowErrorDialog(QStringLiteral("영수증 초기화에 실패하였습니다.\r\r") + error);
        throw EAbort();
    }
    bbtSearchClick();
}

void TfrmDCH010::bbtSearchClick()
{
    // listed on activation: the search button is hidden, so the base's step is not taken
    RequireConnection();
    // Binding goes by the names each statement declares, so a query receives only its own
    // parameters: qryCash gets ABILL_NO from the room label, qryCard gets ARAISE_GUBUN, and a name
    // not listed stays unbound.
    for (Query *q : {&qrySummary, &qrySummaryItem, &qryDetail, &qryCard, &qryCash}) {
        for (const QString &name : q->paramNames()) {
            if (name == u"AUPJANG_CODE")
                q->bind(name, CurUpjangCode);
            else if (name == u"ARSV_NO")
                q->bind(name, m_rsvNo);
            else if (name == u"AMANAGE_NO")
                q->bind(name, m_manageNo);
            else if (name == u"ATYPE_CODE_ETC")
                q->bind(name, QStringLiteral("D3"));
            else if (name == u"APAY_CODE")
                q->bind(name, QStringLiteral("Z0016"));
            else if (name == u"ARAISE_GUBUN")
                q->bind(name, QStringLiteral("DC003"));
            else if (name == u"ABILL_NO")
                q->bind(name, wlbRoomNo->text());
        }
    }
    FillGridByField(*rgrSummary, qrySummary);
    FillGridByField(*rgrSummaryItem, qrySummaryItem);
    FillGridByField(*rgrDetail, qryDetail);
    FillGridByField(*rgrCard, qryCard);
    FillGridByField(*rgrCash, qryCash);
}

void TfrmDCH010::setTicks(int mode)
{
    // Ticks change only on the detail tab; on any other tab the buttons and keys do nothing.
    TRealGrid *grid = PageControl1->currentIndex() == 2 ? rgrDetail : nullptr;
    if (!grid) // the summaries print every line; their ticks are hidden
        return;
    // post() writes a tick still being edited into the grid before the loop reads the cells.
    grid->post();
    for (int r = 0; r < grid->rowCount(); ++r) {
        // Inverting turns "Y" into "N" and every other value, an empty cell included, into "Y".
        const bool on = mode == 0 ? true : mode == 1 ? false : GridCell(*grid, u"PRINT_YN", r) != u"Y";
        SetGridCell(*grid, u"PRINT_YN", r, on ? QStringLiteral("Y") : QStringLiteral("N"));
    }
}

void TfrmDCH010::SavePrintFlags()
{
    // Posting first makes sure the last tick clicked is among the values saved.
    rgrDetail->post();
    // A declined password throws EAbort here, before any connection or write.
    confirmOperator();
    QString error;
    try {
        WaitCursor wait;
        RequireConnection();
        Transaction tx(frmZZD000->dbsDB, this);
        StoredProc &proc = frmZZD000->prcProc;
        // Only lines ticked "N" are sent, each with its own keys; lines ticked "Y" are not written
        // by this loop.
        for (int r = 0; r < rgrDetail->rowCount(); ++r) {
            if (GridCell(*rgrDetail, u"PRINT_YN", r) != u"N")
                continue;
            const auto cell = [&](QStringView field) { return GridCell(*rgrDetail, field, r); };
            // The name and parameters are set again for every row because every call shares one
            // StoredProc.
            proc.setProcName(QStringLiteral("PR_DCH010_02"));
            proc.clearParams();
            proc.bind(u"ATASK_GUBUN", cell(u"TASK_GUBUN"));
            proc.bind(u"AUPJANG_CODE", cell(u"UPJANG_CODE"));
            proc.bind(u"ARSV_NO", cell(u"RSV_NO"));
            proc.bind(u"AMANAGE_NO", cell(u"MANAGE_NO"));
            proc.bind(u"ATASK_DATE", cell(u"TASK_DATE"));
            proc.bind(u"ASEQ_NO", cell(u"SEQ_NO"));
            proc.bind(u"ASEQ_NO1", cell(u"SEQ_NO1"));
            proc.execChecked(OperatorAuthor());
        }
        // A single commit covers every row, so a failure on any row means commit is never reached.
        tx.commit();
    } catch (const std::exception &e) {
        error = failureText(e);
    }
    // The failure is shown but not rethrown, so bbtPrintClick still goes on to print.
    if (!error.isNull())
        ShowErrorDialog(QStringLiteral("프린트할 영수증 항목 설정시 에러발생\r\r") + error);
}

void TfrmDCH010::bbtPrintClick()
{
    int printed = 0;
    const int tab = PageControl1->currentIndex();
    const QString guest = edtGuestName->text();
    switch (tab) {
    case 0:
    case 1:
        // Tabs 0 and 1 print receipt types 1 and 2; the detail tab prints type 3.
        printed = PrintFolioReceipt(false, false, CurUpjangCode, m_rsvNo, m_manageNo, tab + 1, guest);
        break;
    case 2:
        SavePrintFlags();
        printed = PrintFolioReceipt(false, false, CurUpjangCode, m_rsvNo, m_manageNo, 3, guest);
        break;
    case 3: {
        // With no current row, printed stays 0 and the nothing-to-print message appears.
        const int r = rgrCard->row();
        if (r >= 0 && r < rgrCard->rowCount())
            printed = PrintCardReceipt(GridCell(*rgrCard, u"UPJANG_CODE", r),
                                       GridCell(*rgrCard, u"RSV_NO", r), GridCell(*rgrCard, u"MANAGE_NO", r),
                                       GridCell(*rgrCard, u"TASK_DATE", r), GridCell(*rgrCard, u"SEQ_NO", r));
        break;
    }
    case 4: {
        const int r = rgrCash->row();
        if (r >= 0 && r < rgrCash->rowCount())
            printed =
                PrintCashReceipt(GridCell(*rgrCash, u"UPJANG_CODE", r), GridCell(*rgrCash, u"RSV_NO", r),
                                 GridCell(*rgrCash, u"MANAGE_NO", r), GridCell(*rgrCash, u"SALE_DATE", r),
                                 wlbRoomNo->text(), GridCell(*rgrCash, u"PAY_SEQ", r));
        break;
    }
    default:
        break;
    }
    if (printed == 0)
        ShowInfoDialog(kNothingToPrint);
}

bool ShowReceiptIssue(const QString &roomNo, const QString &upjang, const QString &rsvNo,
                      const QString &manageNo)
{
    TfrmDCH010 popup(nullptr, manageNo, rsvNo, upjang, roomNo);
    // True only when the modal result is Accepted.
    return RunModal(popup) == QDialog::Accepted;
}
