/*
 * Drives the check-out settlement screen. A room search loads that stay's whole party of in-house
 * stays into a grid with a check-out tick per row, and the current row feeds both the folio grid
 * below and the embedded payment form. Rows of other business places get their own colour, cannot
 * be ticked, and disable the row buttons, save and payment panel. Tool buttons open popups; where
 * a popup reports a change, refreshOn searches again and keeps the room ticks. Saving checks the
 * ticks, each ticked balance and a fresh read of the balances, then runs the check-out procedure
 * for each ticked own stay, main room last, prints receipts and clears the screen.
 */
#include "DCI010.h"

#include "DCH022.h"

#include "Receipts.h"

#include "DZM000Form.h"
#include "Folio.h"

#include "app/base/AppStyle.h"
#include "app/forms/GridFields.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/RefuseField.h"
#include "common/DZH030.h"
#include "common/DZP020.h"
#include "common/DZP021.h"
#include "common/DZP050.h"
#include "common/PopupWrappers.h"
#include "common/RoomCriteria.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every save of the settlement, its payments and charges included, says so.
const QString kSaved = QStringLiteral("자료를 저장했습니다.");

// The party: every in-house stay sharing the searched stay's master number (a stay
// without one is its own party), in any business place, the main room first. Each
// stay's charges, posts and payments are summed on their own, per stay.
const QString kPartySql = QStringLiteral(
    "SELECT CASE WHEN B.UPJANG_CODE = :AUPJANG_CODE THEN 'Y' ELSE 'N' END AS DO_CHECKOUT,"
    "       B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, B.ROOM_NO, B.GUEST_NAME, B.ROOM_TYPE, B.MAIN_YN,"
    "       B.MEMBER_NO, B.MEMBER_NAME, B.CHECKIN_DATE,"
    "       TO_DATE(B.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(B.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
    "       B.CHECKOUT_DATE, R.ROOM_AMT, R.ETC_AMT + D.DEFERED_AMT AS ETC_AMT, -P.PAY_AMT AS PAY_AMT,"
    "       FN_DCI010_BALANCE(B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO) AS BALANCE,"
    "       C.REMARKS AS RSV_REMARKS, B.REMARKS AS ROOM_REMARKS"
    "  FROM DA010MS A"
    "       JOIN DA010MS B"
    "         ON B.OUT_YN = 'N'"
    "        AND (B.MASTER_NO = A.MASTER_NO"
    "             OR (B.UPJANG_CODE = A.UPJANG_CODE AND B.RSV_NO = A.RSV_NO AND B.MANAGE_NO = A.MANAGE_NO))"
    "       CROSS JOIN LATERAL"
    "       (SELECT COALESCE(SUM(CASE WHEN X.MENU_CODE = :AMENU_CODE_ROOM THEN X.SALE_AMT END), 0) AS ROOM_AMT,"
    "               COALESCE(SUM(CASE WHEN X.MENU_CODE = :AMENU_CODE_ROOM THEN NULL ELSE X.SALE_AMT END), 0)"
    "                 AS ETC_AMT"
    "          FROM DC020MS X"
    "         WHERE X.UPJANG_CODE = B.UPJANG_CODE AND X.RSV_NO = B.RSV_NO AND X.MANAGE_NO = B.MANAGE_NO) R"
    "       CROSS JOIN LATERAL"
    "       (SELECT COALESCE(SUM(X.DEFERED_AMT), 0) AS DEFERED_AMT FROM DC040MS X"
    "         WHERE X.UPJANG_CODE = B.UPJANG_CODE AND X.RSV_NO = B.RSV_NO AND X.MANAGE_NO = B.MANAGE_NO) D"
    "       CROSS JOIN LATERAL"
    "       (SELECT COALESCE(SUM(X.PAY_AMT), 0) AS PAY_AMT FROM DC030MS X"
    "         WHERE X.UPJANG_CODE = B.UPJANG_CODE AND X.RSV_NO = B.RSV_NO AND X.MANAGE_NO = B.MANAGE_NO) P"
    "       LEFT JOIN CA010MS C ON C.RSV_NO = B.RSV_NO"
    " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO"
    "   AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC) AND A.OUT_YN = 'N'"
    " ORDER BY B.MAIN_YN DESC, B.ROOM_NO");

// Painted on rows whose room number is 10 characters long.
constexpr TColor kEventRowColour = 0xF0CAA6;
// Painted on rows of another place; OnDrawRow sets it after kEventRowColour, so it wins on a row
// that qualifies for both.
constexpr TColor kOtherPlaceColour = 0xABCDEF;

// Joins place, reservation and manage number with '|' into one hash key, so equal reservation and
// manage numbers in two places stay apart.
QString stayKey(const QString &upjang, const QString &rsvNo, const QString &manageNo)
{
    return upjang + u'|' + rsvNo + u'|' + manageNo;
}

QPushButton *toolButton(QWidget *parent, QHBoxLayout *row, const char *name, const QString &caption)
{
    // NoFocus keeps the keyboard focus on the grid when a tool button is clicked.
    auto *b = FormKit::createButton(parent, QString::fromLatin1(name), caption);
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
    return b;
}

} // namespace

TfrmDCI010::TfrmDCI010(QWidget *parent) : TfrmDZI020(parent)
{
    setObjectName(QStringLiteral("frmDCI010"));
    setWindowTitle(QStringLiteral("퇴실정산"));
    // buildKeys and wireButtons use the tool buttons that buildPanels creates, so this order is
    // needed.
    buildRoomCriteria();
    buildGrid();
    buildPanels();
    buildKeys();
    wireButtons();

    // Double-clicks on the registration memo reach eventFilter through this filter.
    mmoRoomRemark->viewport()->installEventFilter(this);
    // The base row-change handler runs first, then rowChanged refreshes the folio and the payment
    // context.
    rgrGrid->OnRowChange = [this](int) {
        rgrGridRowChange();
        rowChanged();
    };

    // The statement and procedure are fixed here; bbtSearchClick binds the search parameters and
    // WriteCheckout binds each stay.
    qryQuery.setSql(kPartySql);
    prcDProc.setProcName(QStringLiteral("PR_DCI010_01"));
}

// The room or banquet number with the guest's name, and the note of a finished check-out.
void TfrmDCI010::buildRoomCriteria()
{
    const RoomCriteria room = BuildRoomCriteria(
        this,
        RoomCriterion(QStringLiteral("* 객실/연회번호"),
                      [this](QString &roomNo, QString &guestName) {
                          // The picker opens only in search mode; its reservation and manage
                          // numbers are dropped because the search looks the room up again.
                          QString rsvNo, manageNo;
                          return isSearchMode() && PickInHouseRoom(rsvNo, manageNo, roomNo, guestName);
                      }),
        [this] { bbtSearchClick(); });
    edtRoomNo = room.edit;
    sbtSearchRoomNo = room.button;
    wlbGuestName = room.guest;
    room.field->PickOnDoubleClick(edtRoomNo);
    // at the row's right edge, past its stretch
    lblDone = new QLabel(QStringLiteral("자료를 저장했습니다."), room.panel);
    lblDone->setObjectName(QStringLiteral("lblDone"));
    lblDone->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    // Retaining the size while hidden keeps the row from reflowing when the saved notice appears.
    QSizePolicy keep = lblDone->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblDone->setSizePolicy(keep);
    lblDone->hide();
    // told until the clerk's next action, as the status bar tells it
    connect(this, &TfrmZZI000::completionEnded, lblDone, &QLabel::hide);
    room.panel->layout()->addWidget(lblDone);
    PlaceOnSearchPanel(room.panel);
}

// The party grid; only the tick column is edited.
void TfrmDCI010::buildGrid()
{
    // The hidden key columns give each row its stay for the folio, the payment context and the
    // check-out; the tick column's footer counts its values.
    SetFields({
        InputField::Text("DO_CHECKOUT", " 퇴실   여부", 44).YesNoCheck().Center().FooterCount(),
        InputField::Text("UPJANG_CODE", "영업장코드").Hidden().ReadOnly(),
        InputField::Text("RSV_NO", "예약번호").Hidden().ReadOnly(),
        InputField::Text("MANAGE_NO", "관리번호").Hidden().ReadOnly(),
        InputField::Text("ROOM_NO", "객실번호", 70).ReadOnly().Center(),
        InputField::Text("GUEST_NAME", "투숙객명", 80).ReadOnly(),
        InputField::Text("ROOM_TYPE", "객실유형", 60).ReadOnly().Center(),
        InputField::Text("MAIN_YN", "메인객실", 55).ReadOnly().YesNoCheck().Center(),
        InputField::Text("MEMBER_NO", "회원번호", 75).ReadOnly().Center(),
        InputField::Text("MEMBER_NAME", "회원성명", 70).ReadOnly(),
        InputField::Date("CHECKIN_DATE", "입실일자", 80).ReadOnly(),
        InputField::Number("NIGHTS", "박수", 40).ReadOnly().Format(",0"),
        InputField::Date("CHECKOUT_DATE", "퇴실일자", 80).ReadOnly(),
        InputField::Number("ROOM_AMT", "객실요금", 85).ReadOnly().Format(",0").FooterSum(),
        InputField::Number("ETC_AMT", "기타요금", 85).ReadOnly().Format(",0").FooterSum(),
        InputField::Number("PAY_AMT", "입금금액", 85).ReadOnly().Format(",0").FooterSum(),
        InputField::Number("BALANCE", "잔액", 85).ReadOnly().Format(",0").FooterSum(),
        InputField::Text("RSV_REMARKS", "예약참고").Hidden().ReadOnly(),
        InputField::Text("ROOM_REMARKS", "등록참고").Hidden().ReadOnly(),
    });
    rgrGrid->setFooterVisible(true);
    rgrGrid->setOptions(wgoAlwaysShowSelection | wgoEditing | wgoArrowMove);
    rgrGrid->OnDrawRow = [this](int r, CellPaint &paint) {
        // Rows outside the grid's range are left unpainted.
        if (r < 0 || r >= rgrGrid->rowCount())
            return;
        if (Cell(u"ROOM_NO", r).size() == 10)
            paint.color = kEventRowColour;
        if (!ownRow(r))
            paint.color = kOtherPlaceColour;
    };
}

// The party grid over the memos, the tool buttons, the folio and the payment panel.
void TfrmDCI010::buildPanels()
{
    QVBoxLayout *left = WorkColumn();
    DataPanelUnderGrid(64);
    auto *memos = new QHBoxLayout(panData);
    memos->setContentsMargins(0, 2, 0, 2);
    // Each memo is read-only, carries its grid column name in the "hint" property and sits under
    // its own caption.
    for (auto [memo, name, title, column] :
         {std::tuple{&mmoRsvRemark, "mmoRsvRemark", "예약참고", "RSV_REMARKS"},
          std::tuple{&mmoRoomRemark, "mmoRoomRemark", "등록참고", "ROOM_REMARKS"}}) {
        auto *box = new QVBoxLayout;
        box->setSpacing(0);
        box->addWidget(new QLabel(QString::fromUtf8(title), panData));
        *memo = new QPlainTextEdit(panData);
        (*memo)->setObjectName(QString::fromLatin1(name));
        (*memo)->setProperty("hint", QString::fromLatin1(column));
        (*memo)->setReadOnly(true);
        box->addWidget(*memo);
        memos->addLayout(box);
    }

    auto *tools = new QFrame(panMain);
    tools->setObjectName(QStringLiteral("panTools"));
    auto *toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(0, 2, 0, 2);
    toolRow->setSpacing(2);
    bbtSelectAll = toolButton(tools, toolRow, "bbtSelectAll", QStringLiteral("전체선택\r(F5)"));
    bbtSelectNone = toolButton(tools, toolRow, "bbtSelectNone", QStringLiteral("전체해제\r(F6)"));
    bbtSelectReverse = toolButton(tools, toolRow, "bbtSelectReverse", QStringLiteral("선택반전\r(F7)"));
    toolRow->addSpacing(8);
    bbtChangeMainRoom = toolButton(tools, toolRow, "bbtChangeMainRoom", QStringLiteral("메인변경"));
    bbtChangeRelativeRoom =
        toolButton(tools, toolRow, "bbtChangeRelativeRoom", QStringLiteral("관련객실변경"));
    bbtDeletePay = toolButton(tools, toolRow, "bbtDeletePay", QStringLiteral("입금삭제"));
    bbtAutoTrans = toolButton(tools, toolRow, "bbtAutoTrans", QStringLiteral("이체설정"));
    bbtEtcMaechul = toolButton(tools, toolRow, "bbtEtcMaechul", QStringLiteral("기타요금"));
    bbtTrans = toolButton(tools, toolRow, "bbtTrans", QStringLiteral("매출이체"));
    bbtPKGFNBUpjang = toolButton(tools, toolRow, "bbtPKGFNBUpjang", QStringLiteral("PKG 매출"));
    bbtReceipt = toolButton(tools, toolRow, "bbtReceipt", QStringLiteral("영수증"));
    toolRow->addStretch(1);
    // The captions' '\r' becomes '\n' so the three tick buttons show two lines.
    for (QPushButton *b : {bbtSelectAll, bbtSelectNone, bbtSelectReverse})
        b->setText(b->text().replace(u'\r', u'\n'));
    left->addWidget(tools);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(2);
    rgrBalance = new TRealGrid(panMain);
    rgrBalance->setObjectName(QStringLiteral("rgrBalance"));
    // BACK_COLOR and FONT_COLOR come with each folio line but stay hidden; m_colours is built over
    // this grid and checked after each fill.
    rgrBalance->setColumnSpecs({
        QStringLiteral("항목명;field=ITEM_NAME;width=170;footer=count"),
        QStringLiteral("발생일시;field=TASK_TIME;width=120;align=center"),
        QStringLiteral("금액;field=AMOUNT;width=90;type=num;format=,0;footer=sum"),
        QStringLiteral("상태;field=ITEM_STAT;width=40;align=center"),
        QStringLiteral("단가;field=UNIT_AMT;hidden;type=num"),
        QStringLiteral("수량;field=MENU_CNT;hidden;type=num"),
        QStringLiteral("참고1;field=REFERENCE;width=110"),
        QStringLiteral("참고2;field=REMARKS;width=130"),
        QStringLiteral("바탕색;field=BACK_COLOR;hidden"),
        QStringLiteral("글자색;field=FONT_COLOR;hidden"),
        QStringLiteral("항목;field=TASK_ITEM;hidden"),
        QStringLiteral("항목구분;field=TASK_GUBUN;hidden"),
        QStringLiteral("담당자;field=EMP_NAME;width=70;align=center"),
        QStringLiteral("발생일자;field=TASK_DATE;width=75;align=center;format=9999-99-99;0;"),
        QStringLiteral("순번;field=SEQ_NO;width=40;align=right"),
    });
    rgrBalance->setFooterVisible(true);
    rgrBalance->setReadOnly(true);
    rgrBalance->setOptions(wgoAlwaysShowSelection | wgoRowSelect);
    rgrBalance->setFocusPolicy(Qt::ClickFocus);
    bottom->addWidget(rgrBalance, 1);
    panIpgum = new QFrame(panMain);
    panIpgum->setObjectName(QStringLiteral("panIpgum"));
    panIpgum->setFrameShape(QFrame::StyledPanel);
    panIpgum->setFixedWidth(530);
    bottom->addWidget(panIpgum);
    left->addLayout(bottom, 1);
    left->setStretchFactor(panGrid, 1);
    // Created after rgrBalance exists, since it holds a reference to it.
    m_colours = std::make_unique<Folio::RowColours>(*rgrBalance);
}

// The base's buttons as check-out uses them and the hot keys of the tool buttons.
void TfrmDCI010::buildKeys()
{
    // no rows are added or deleted here: F9 steps the payment means instead
    bbtAdd->hide();
    bbtAdd->setEnabled(false);
    bbtDelete->hide();
    bbtDelete->setEnabled(false);
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);
    // The delete hotkey's shortcut is removed as well as disabled.
    popHotkeyDelete->setShortcut(QKeySequence());
    bbtSave->setText(QStringLiteral("퇴실(F2)"));

    // Each tool button gets a window action named "pop" plus its name after the three-letter
    // prefix, e.g. bbtSelectAll gives popSelectAll. Triggering the action clicks the button, so a
    // hotkey passes the same checks as the mouse.
    const std::pair<QPushButton *, QKeySequence> keys[] = {
        {bbtSelectAll, QKeySequence(Qt::Key_F5)},
        {bbtSelectNone, QKeySequence(Qt::Key_F6)},
        {bbtSelectReverse, QKeySequence(Qt::Key_F7)},
        {bbtChangeMainRoom, QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {bbtChangeRelativeRoom, QKeySequence(Qt::CTRL | Qt::Key_F2)},
        {bbtDeletePay, QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {bbtAutoTrans, QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {bbtEtcMaechul, QKeySequence(Qt::CTRL | Qt::Key_F5)},
        {bbtTrans, QKeySequence(Qt::CTRL | Qt::Key_F6)},
        {bbtPKGFNBUpjang, QKeySequence(Qt::CTRL | Qt::Key_F7)},
        {bbtReceipt, QKeySequence(Qt::CTRL | Qt::Key_F8)},
    };
    for (const auto &[button, key] : keys) {
        QAction *hotkey = FormKit::addHotkey(this, QStringLiteral("pop") + button->objectName().mid(3),
                                             button->text(), key);
        connect(hotkey, &QAction::triggered, button, &QPushButton::click);
    }
    popPayNext = FormKit::addHotkey(this, QStringLiteral("popPayNext"), QStringLiteral("입금수단변경"),
                                    QKeySequence(Qt::Key_F9));
    popPayPrior = FormKit::addHotkey(this, QStringLiteral("popPayPrior"), QStringLiteral("입금수단역변경"),
                                     QKeySequence(Qt::SHIFT | Qt::Key_F9));
    // F9 and Shift+F9 step the payment means forward and back; stepPayment refuses outside a row
    // that can be paid.
    connect(popPayNext, &QAction::triggered, this, [this] { RunAction([this] { stepPayment(true); }); });
    connect(popPayPrior, &QAction::triggered, this, [this] { RunAction([this] { stepPayment(false); }); });
}

// What the tool buttons do: the ticks, then the popups that refresh the party after them.
void TfrmDCI010::wireButtons()
{
    // The tick buttons change DO_CHECKOUT only on own-place rows; e.g. reverse turns Y to N and
    // any other value to Y.
    auto select = [this](QPushButton *button, std::function<QString(const QString &)> tick) {
        connect(button, &QPushButton::clicked, this, [this, button, tick] {
            RunAction([&] {
                FormKit::requireUsable(button);
                setOwnTicks(tick);
            });
        });
    };
    select(bbtSelectAll, [](const QString &) { return QStringLiteral("Y"); });
    select(bbtSelectNone, [](const QString &) { return QStringLiteral("N"); });
    select(bbtSelectReverse,
           [](const QString &v) { return v == u"Y" ? QStringLiteral("N") : QStringLiteral("Y"); });

    // Row 0 is the main room whenever the party has one, since the party statement orders MAIN_YN
    // descending.
    const int top = 0;
    popupButton(bbtChangeMainRoom, [this, top] {
        QString newMain;
        // The party is read again on the room the popup names as the new main room.
        if (OpenChangeMainRoom(Cell(u"ROOM_NO", top), newMain))
            refreshOn(newMain);
    });
    popupButton(bbtChangeRelativeRoom, [this] {
        if (OpenRelatedRooms(edtRoomNo->text()))
            refreshOn(edtRoomNo->text());
    });
    popupButton(bbtDeletePay, [this] {
        const QString room = Cell(u"ROOM_NO", rgrGrid->row());
        // The party is read again on the room whose deposit was deleted.
        if (OpenDepositDelete(room, {}, {}, {}, {}))
            refreshOn(room);
    });
    popupButton(bbtAutoTrans, [this, top] {
        const int r = rgrGrid->row();
        const QString mainRoom = Cell(u"ROOM_NO", top);
        // A non-main row opens the room-to-main transfer setup and the main row the master setup;
        // neither reads the party again.
        if (Cell(u"MAIN_YN", r) != u"Y")
            OpenRoomTransferSetup(Cell(u"ROOM_NO", r), mainRoom, {});
        else
            OpenMasterTransferSetup(mainRoom, {});
    });
    popupButton(bbtEtcMaechul, [this] {
        // Other charges and charge transfers change balances, so the party is read again on the
        // searched room and the save is announced.
        if (OpenOtherCharges(Cell(u"ROOM_NO", rgrGrid->row()))) {
            refreshOn(edtRoomNo->text());
            ShowDoneMessage(kSaved);
        }
    });
    popupButton(bbtTrans, [this, top] {
        if (OpenChargeTransfer(Cell(u"ROOM_NO", rgrGrid->row()), Cell(u"ROOM_NO", top))) {
            refreshOn(edtRoomNo->text());
            ShowDoneMessage(kSaved);
        }
    });
    popupButton(
        bbtReceipt,
        [this] {
            const int r = rgrGrid->row();
            OpenReceiptIssue(Cell(u"ROOM_NO", r), Cell(u"UPJANG_CODE", r), Cell(u"RSV_NO", r),
                             Cell(u"MANAGE_NO", r));
        },
        false);
    popupButton(bbtPKGFNBUpjang, [this] {
        QString roomShown;
        // The sale may go to a room other than the one searched; the party is read again on the
        // room the popup returns.
        if (ShowPackageSale(edtRoomNo->text(), roomShown))
            refreshOn(roomShown);
    });
}

TfrmDCI010::~TfrmDCI010() = default;

void TfrmDCI010::FormCreate()
{
    TfrmDZI020::FormCreate();
    // The payment form is created here rather than in the constructor and is embedded into
    // panIpgum; until then frmDZM000 is null, which is why other methods test it.
    frmDZM000 = new TfrmDZM000(this, TfrmDZM000::Mode::Settlement, programId());
    frmDZM000->embedInto(panIpgum);
    // A saved payment reruns the search through RunAction, so a refusal there is handled like any
    // other action.
    connect(frmDZM000, &TfrmDZM000::paymentSaved, this, [this] { RunAction([this] { paymentSaved(); }); });
    // the receipt's popup has closed: its completion is told here
    connect(frmDZM000, &TfrmDZM000::cashReceiptSaved, this, [this] { ShowDoneMessage(kSaved); });
}

// After each payment the party is read again and the room paid for is the current one.
void TfrmDCI010::paymentSaved()
{
    // The current row's room is kept before cancel clears the grid, falling back to the search
    // edit when no row is current. No ticks are remembered here, so the search starts from the
    // statement's default ticks.
    const int r = rgrGrid->row();
    const QString room = r >= 0 && r < rgrGrid->rowCount() ? Cell(u"ROOM_NO", r) : edtRoomNo->text();
    bbtCancelClick();
    edtRoomNo->setText(room);
    bbtSearchClick();
    ShowDoneMessage(kSaved);
}

void TfrmDCI010::showEvent(QShowEvent *e)
{
    TfrmDZI020::showEvent(e);
    // A jump parameter is taken once and cleared, so later shows do not repeat the search.
    if (JumpDCI010Param.isEmpty())
        return;
    const QString param = JumpDCI010Param;
    JumpDCI010Param.clear();
    // Queued so the search runs after the show completes. Cancel and search run in separate
    // RunAction calls, so a refused cancel does not stop the search.
    QMetaObject::invokeMethod(
        this,
        [this, param] {
            RunAction([&] {
                if (bbtCancel->isEnabled())
                    bbtCancelClick();
            });
            edtRoomNo->setText(param);
            RunAction([this] { bbtSearchClick(); });
        },
        Qt::QueuedConnection);
}

bool TfrmDCI010::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        // Edits the remark of row 0's stay, whichever row is current; the event is consumed so the
        // read-only memo does not handle it.
        if (watched == mmoRoomRemark->viewport() && rgrGrid->rowCount() > 0) {
            TfrmDZH030::EditStayRemark(this, Cell(u"RSV_NO", 0), Cell(u"MANAGE_NO", 0));
            return true;
        }
    }
    return TfrmDZI020::eventFilter(watched, e);
}

bool TfrmDCI010::ownRow(int row) const
{
    // A row is own when its place code equals the session's current place.
    return Cell(u"UPJANG_CODE", row) == CurUpjangCode;
}

bool TfrmDCI010::ticked(int row) const
{
    return Cell(u"DO_CHECKOUT", row) == u"Y";
}

void TfrmDCI010::setOwnTicks(const std::function<QString(const QString &)> &tick)
{
    // A pending cell edit is posted first so the tick function sees committed values; the footers
    // are recalculated so the tick count follows.
    rgrGrid->post();
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (ownRow(r))
            SetCell(u"DO_CHECKOUT", tick(Cell(u"DO_CHECKOUT", r)), r);
    rgrGrid->recalcFooters();
    rgrGrid->update();
}

// ---- search ----

void TfrmDCI010::bbtSearchClick()
{
    FormKit::requireUsable(bbtSearch);
    lblDone->hide();
    // A card check held from the previous stay is cleared before the new search.
    if (frmDZM000)
        frmDZM000->ClearPreCardCheck();
    const QString roomNo = ZeroPad5(edtRoomNo->text().trimmed());
    edtRoomNo->setText(roomNo);
    QString rsvNo, manageNo, guestName;
    // On failure the refusal carries GetRoomNotice's text for the room, and the room edit is
    // cleared.
    if (!FindInHouseStay(roomNo, rsvNo, manageNo, guestName)) {
        QString notice;
        GetRoomNotice(GetTaskDate(), roomNo, notice);
        edtRoomNo->clear();
        RefuseField(edtRoomNo, QStringLiteral("재실중인 객실/단체가 아닙니다.") + notice);
        throw EAbort();
    }
    wlbGuestName->setText(guestName);
    // Kept for the fresh balance read in ValidateCheckout, which must use the same party key as
    // this search.
    m_rsvNo = rsvNo;
    m_manageNo = manageNo;
    // The room menu code splits each stay's charges into ROOM_AMT and ETC_AMT in the statement.
    qryQuery.bind(u"AMENU_CODE_ROOM", QStringLiteral("D1001"));
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    qryQuery.bind(u"ARSV_NO", rsvNo);
    qryQuery.bind(u"AMANAGE_NO", manageNo);
    TfrmDZI020::bbtSearchClick();

    // When a tick list was remembered, rooms outside it are unticked; an empty list leaves the
    // statement's default, Y for own-place rows and N for others. The first row holding the
    // searched room becomes current.
    int current = -1;
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        if (!m_tickedRooms.isEmpty() && !m_tickedRooms.contains(Cell(u"ROOM_NO", r)))
            SetCell(u"DO_CHECKOUT", QStringLiteral("N"), r);
        if (current < 0 && Cell(u"ROOM_NO", r) == roomNo)
            current = r;
    }
    // The remembered list applies to this one search only and is cleared here.
    RememberTicks(true);
    rgrGrid->recalcFooters();
    // If that row is already current no row change fires, so the enter and change handlers are
    // called directly to refresh the folio and payment context.
    if (current >= 0) {
        if (rgrGrid->row() != current)
            rgrGrid->setRow(current);
        else {
            rgrGridRowEnter();
            rgrGridRowChange();
            rowChanged();
        }
    }
    updateMainRoomButtons();
}

void TfrmDCI010::updateMainRoomButtons()
{
    const int rows = rgrGrid->rowCount();
    if (rows == 0)
        return;
    // With a 10-character room number in row 0 the main-room change is off; every other button of
    // the pair needs more than one row.
    if (Cell(u"ROOM_NO", 0).size() == 10) {
        bbtChangeMainRoom->setEnabled(false);
        bbtChangeRelativeRoom->setEnabled(rows > 1);
    } else {
        bbtChangeMainRoom->setEnabled(rows > 1);
        bbtChangeRelativeRoom->setEnabled(rows > 1);
    }
}

void TfrmDCI010::setRowButtonsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{bbtDeletePay, bbtAutoTrans, bbtEtcMaechul, bbtTrans,
                                                       bbtPKGFNBUpjang, bbtReceipt, bbtSave, panIpgum})
        w->setEnabled(enabled);
}

void TfrmDCI010::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    const int r = rgrGrid->row();
    if (r < 0 || r >= rgrGrid->rowCount())
        return;
    const bool own = ownRow(r);
    // The tick column is editable only on own rows; the row buttons, save and payment panel follow
    // the same rule.
    rgrGrid->column(Col(u"DO_CHECKOUT")).setReadOnly(!own);
    setRowButtonsEnabled(own);
    // an amount typed for one room is never posted to another
    if (frmDZM000 && frmDZM000->PageControl1->currentWidget())
        ClearPanel(frmDZM000->PageControl1->currentWidget());
}

void TfrmDCI010::rowChanged()
{
    const int r = rgrGrid->row();
    if (r < 0 || r >= rgrGrid->rowCount())
        return;
    ShowFolioLines();
    // The payment form posts to the current row's stay, which may differ from the searched one.
    if (frmDZM000)
        frmDZM000->SetPaymentContext({.upjang = Cell(u"UPJANG_CODE", r),
                                      .rsvNo = Cell(u"RSV_NO", r),
                                      .manageNo = Cell(u"MANAGE_NO", r),
                                      .roomNo = Cell(u"ROOM_NO", r),
                                      .memberNo = Cell(u"MEMBER_NO", r),
                                      .memberName = Cell(u"MEMBER_NAME", r)});
    updateMainRoomButtons();
}

void TfrmDCI010::ShowFolioLines()
{
    const int r = rgrGrid->row();
    // A separate query on the same connection, so qryQuery's party rows are left as they are.
    Query qryBalance(qryQuery.connection());
    qryBalance.setSql(Folio::Sql(QStringLiteral(
        "ITEM_NAME, TASK_TIME, AMOUNT, ITEM_STAT, UNIT_AMT, MENU_CNT, REFERENCE, REMARKS, BACK_COLOR, FONT_COLOR,"
        " TASK_ITEM, TASK_GUBUN, EMP_NAME, TASK_DATE, SEQ_NO")));
    Folio::BindStay(qryBalance, Cell(u"UPJANG_CODE", r), Cell(u"RSV_NO", r), Cell(u"MANAGE_NO", r));
    FillGridByField(*rgrBalance, qryBalance);
    m_colours->CheckColours();
    if (rgrGrid->isVisible() && rgrGrid->isEnabled())
        rgrGrid->setFocus(Qt::OtherFocusReason);
}

void TfrmDCI010::RememberTicks(bool forget)
{
    // Called with the default argument it records the ticked rooms by room number; with true it
    // only clears.
    m_tickedRooms.clear();
    if (forget)
        return;
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (ticked(r))
            m_tickedRooms << Cell(u"ROOM_NO", r);
}

void TfrmDCI010::refreshOn(const QString &roomNo)
{
    // Ticks are remembered before cancel clears the grid and are reapplied by the search below.
    RememberTicks();
    bbtCancelClick();
    edtRoomNo->setText(roomNo);
    bbtSearchClick();
}

void TfrmDCI010::popupButton(QPushButton *button, const std::function<void()> &open, bool nightAudit)
{
    connect(button, &QPushButton::clicked, this, [this, button, open, nightAudit] {
        RunAction([&] {
            FormKit::requireUsable(button);
            // With no current row the button does nothing, silently.
            if (rgrGrid->row() < 0 || rgrGrid->rowCount() == 0)
                return;
            if (nightAudit)
                CheckNightAudit();
            open();
        });
    });
}

void TfrmDCI010::stepPayment(bool forward)
{
    // Refused when saving or the payment panel is disabled, before FormCreate, or in search mode.
    if (!bbtSave->isEnabled() || !panIpgum->isEnabled() || !frmDZM000 || isSearchMode())
        throw EAbort();
    frmDZM000->StepPaymentMeans(forward);
}

// ---- check-out ----

bool TfrmDCI010::ValidateCheckout()
{
    const int current = rgrGrid->row();
    // An empty grid or no current row passes, and SaveCheckout then finds no stays.
    if (rgrGrid->rowCount() == 0 || current < 0)
        return true;
    bool any = false;
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        any = any || ticked(r);
    if (!any) {
        return RefuseField(rgrGrid, QStringLiteral("퇴실할 객실을 선택하여 주십시요."));
    }
    const QString taskDate = TaskDate;
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        if (!ticked(r))
            continue;
        if (!ownRow(r)) {
            return RefuseField(rgrGrid, QStringLiteral("타 영업장의 객실은 퇴실처리할 수 없습니다."));
        }
        // A ticked row with a non-zero balance is refused, and the F9 action steps the payment
        // means so the clerk can pay the rest.
        if (GridDecimal(*rgrGrid, u"BALANCE", r) != Decimal()) {
            ShowErrorDialog(Cell(u"ROOM_NO", r) + QStringLiteral("호의 밸런스가 '0'이 아닙니다."));
            popPayNext->trigger();
            return false;
        }
        // When a ticked row's check-out date differs from the task date, one reason is asked, with
        // a default text, and kept in m_reason for every stay of this save; ClearWork empties it.
        if (taskDate != Cell(u"CHECKOUT_DATE", r) && m_reason.isEmpty()) {
            QString reason;
            if (!InputWorkReason(QStringLiteral("조기퇴실 사유입력"), reason, QStringLiteral("고객요청"))) {
                rgrGrid->setFocus(Qt::OtherFocusReason);
                return false;
            }
            m_reason = reason;
        }
    }
    // The balances again as the database holds them now, each matched to its row by the
    // stay's key: another workstation may have posted to a room since the search.
    Query fresh(qryQuery.connection());
    fresh.setSql(kPartySql);
    fresh.bind(u"AMENU_CODE_ROOM", QStringLiteral("D1001"));
    fresh.bind(u"AUPJANG_CODE", CurUpjangCode);
    fresh.bind(u"ARSV_NO", m_rsvNo);
    fresh.bind(u"AMANAGE_NO", m_manageNo);
    fresh.open();
    // Fresh balances from the same party statement, keyed by stayKey so rows match even if the
    // order has changed.
    QHash<QString, QString> balances;
    const DataSet &data = fresh.data();
    const int upjang = data.fieldIndex(u"UPJANG_CODE"), rsvNo = data.fieldIndex(u"RSV_NO"),
              manageNo = data.fieldIndex(u"MANAGE_NO"), balance = data.fieldIndex(u"BALANCE");
    for (int i = 0; i < data.recordCount(); ++i)
        balances.insert(stayKey(data.value(i, upjang), data.value(i, rsvNo), data.value(i, manageNo)),
                        data.value(i, balance));
    fresh.close();
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        if (!ticked(r))
            continue;
        const QString key = stayKey(Cell(u"UPJANG_CODE", r), Cell(u"RSV_NO", r), Cell(u"MANAGE_NO", r));
        // Both sides go through Decimal's text form before comparing; e.g. 0 shown while 5,000 was
        // posted meanwhile stops the save and shows both figures.
        const QString shown = GridDecimal(*rgrGrid, u"BALANCE", r).toString();
        // A ticked stay missing from the fresh read is no longer in house and stops the save.
        if (!balances.contains(key)) {
            ShowErrorDialog(Cell(u"ROOM_NO", r) + QStringLiteral("호는 재실중인 객실/단체가 아닙니다."));
            return false;
        }
        const QString actual = Decimal::fromString(balances.value(key)).toString();
        if (actual != shown) {
            ShowErrorDialog(Cell(u"ROOM_NO", r) + QStringLiteral("호의 밸런스가 변경되었습니다.") +
                            QStringLiteral("\r\r") + QStringLiteral("조회 밸런스 : ") + shown +
                            QStringLiteral("\r") + QStringLiteral("실제 밸런스 : ") + actual);
            return false;
        }
    }
    return true;
}

void TfrmDCI010::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    // The night audit is tested before the base handler and the save.
    CheckNightAudit();
    TfrmZZI010::bbtSaveClick();
    bool attempted = false;
    SaveOptions steps;
    steps.nightAuditDate = TaskDate;
    // The grid is posted inside the checks so a tick still being edited counts.
    steps.checks = [this] {
        rgrGrid->post();
        return ValidateCheckout();
    };
    steps.passwordProgram = programId();
    // SaveChanges sets the local flag through this pointer only when the save reaches the write;
    // the pointer is cleared before the flag leaves scope.
    m_attempted = &attempted;
    const bool saved = SaveRecordedChanges(std::move(steps));
    m_attempted = nullptr;
    // Nothing reached the write, so the screen stays as it is for correction.
    if (!attempted)
        return;
    if (saved) {
        // the receipt after a check-out: the detailed receipt, which says nothing then
        for (int r = 0; r < rgrGrid->rowCount(); ++r)
            if (ticked(r))
                PrintFolioReceipt(false, true, Cell(u"UPJANG_CODE", r), Cell(u"RSV_NO", r),
                                  Cell(u"MANAGE_NO", r), 3, QString());
    }
    // After any attempt, saved or failed, the screen is cleared.
    bbtCancelClick();
    if (saved) {
        ShowDoneMessage(kSaved);
        lblDone->show(); // until the clerk's next action
    }
}

void TfrmDCI010::SaveChanges()
{
    if (m_attempted)
        *m_attempted = true;
    SaveCheckout();
}

void TfrmDCI010::SaveCheckout()
{
    QList<TCheckoutStay> stays;
    auto stayOf = [this](int r) {
        return TCheckoutStay{Cell(u"UPJANG_CODE", r), Cell(u"RSV_NO", r), Cell(u"MANAGE_NO", r)};
    };
    // Ticked own non-main rows come first; the main room is taken only from row 0 and last, so it
    // is checked out after its party.
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (ticked(r) && Cell(u"MAIN_YN", r) == u"N" && ownRow(r))
            stays << stayOf(r);
    if (rgrGrid->rowCount() > 0 && ticked(0) && Cell(u"MAIN_YN", 0) == u"Y" && ownRow(0))
        stays << stayOf(0);
    WriteCheckout(prcDProc, stays, TaskDate, m_reason, SaveAuthor());
}

void WriteCheckout(StoredProc &proc, const QList<TCheckoutStay> &stays, const QString &taskDate,
                   const QString &reason, const WriteAuthor &author)
{
    // The same procedure is bound and run once per stay in list order, each with the same task
    // date, reason and author.
    for (const TCheckoutStay &stay : stays) {
        proc.bind(u"ATASK_DATE", taskDate);
        proc.bind(u"AUPJANG_CODE", stay.upjang);
        proc.bind(u"ARSV_NO", stay.rsvNo);
        proc.bind(u"AMANAGE_NO", stay.manageNo);
        proc.bind(u"AREMARKS", reason);
        proc.execChecked(author);
    }
}

void TfrmDCI010::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    ClearWork();
}

void TfrmDCI010::ClearWork()
{
    // m_tickedRooms is left alone, so the ticks refreshOn remembered survive this cancel.
    edtRoomNo->clear();
    wlbGuestName->clear();
    m_rsvNo.clear();
    m_manageNo.clear();
    m_reason.clear();
    rgrBalance->clearRows();
    rgrBalance->recalcFooters();
    if (frmDZM000) {
        frmDZM000->ResetForm();
        frmDZM000->ClearPreCardCheck();
    }
}
