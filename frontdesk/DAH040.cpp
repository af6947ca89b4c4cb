/*
 * Chooses the related rooms to check in together with one reservation's room. Two left tabs list
 * vacant rooms with no block over the stay and the rooms blocked for the reservation on its
 * check-in date. The right side lists the related rooms taken from CIRoomList and the rooms
 * already checked in. Rows move between the lists cell by cell, using the buttons, the F4 to F7
 * hot keys or a double click. The rooms shown on the right (listedRooms plus addedRooms) are bound
 * as an array so the left queries leave them out. The first window activation runs the search, and
 * OK checks the right list, writes it back into CIRoomList and returns the main room.
 */
#include "DAH040.h"

#include "app/base/AppStyle.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/base/RefuseField.h"
#include "app/forms/GridFields.h"
#include "common/CodeLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DAH040.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// Shown in lblInfo while mainRoomInHouse is "Y". In that state the main-choice column is also
// read-only and tinted.
const QString kMainInHouseText = QStringLiteral("* 해당 예약번호에는 메인객실이 이미 입실된 상태입니다.");

// Shared by the three queries, so every list has the same columns in the same order. EXCLUSIVE_YN
// is blank for the normal code and the bound label for any other code.
const QString kExclusiveColumns = QStringLiteral(
    "B.EXCLUSIVE_CODE,"
    " CASE WHEN B.EXCLUSIVE_CODE = :AEXCLUSIVE_CODE_NORMAL THEN ' ' ELSE CAST(:AEXCLUSIVE_STR AS TEXT) END"
    " AS EXCLUSIVE_YN, B.ROOM_TYPE, B.ROOM_VIEW, B.CLEAN_STAT, B.ROOM_STAT");

// Vacant rooms of the business place that no block of any reservation holds on a night
// of the stay, less the rooms this popup already lists on the right.
const QString kAvailableSql =
    QStringLiteral(
        "SELECT  B.ROOM_NO, %1, CAST(:AGUEST_NAME AS TEXT) AS GUEST_NAME, 'N' AS MAIN_YN, 'T' AS POS"
        " FROM    (SELECT  ROOM_NO"
        "          FROM    DZ020MS"
        "          WHERE   ROOM_NO               LIKE :ADONG"
        "          AND     SUBSTR(ROOM_NO, 3, 1) LIKE :AFLOOR"
        "          AND     UPJANG_CODE           = :AUPJANG_CODE"
        "          AND     ROOM_TYPE             LIKE :AROOM_TYPE"
        "          AND     ROOM_VIEW             LIKE :AROOM_VIEW"
        "          AND     ROOM_STAT             = :AROOM_STAT_VACANT"
        "          AND     ROOM_NO               <> ALL (CAST(:AEXCEPT_ROOMS AS TEXT[]))"
        "          EXCEPT"
        "          SELECT  ROOM_NO"
        "          FROM    DA100MS"
        "          WHERE   TASK_DATE BETWEEN :ACHECKIN_DATE"
        "                  AND TO_CHAR(TO_DATE(:ACHECKOUT_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD')) A"
        "         JOIN DZ020MS B ON B.ROOM_NO = A.ROOM_NO"
        " ORDER BY B.ROOM_NO")
        .arg(kExclusiveColumns);

// Rows come from this reservation's DA100MS blocks on its check-in date with BLOCK_STAT 'A', less
// the rooms already on the right. POS 'A' sends a removed row back to this list.
const QString kAssignedSql =
    QStringLiteral("SELECT  A.ROOM_NO, %1, A.REMARKS AS GUEST_NAME, 'N' AS MAIN_YN, 'A' AS POS"
                   " FROM    DA100MS A"
                   "         JOIN CA010MS C ON C.RSV_NO = A.RSV_NO"
                   "         JOIN DZ020MS B ON B.ROOM_NO = A.ROOM_NO"
                   " WHERE   A.RSV_NO      = :ARSV_NO"
                   " AND     A.TASK_DATE   = C.CHECKIN_DATE"
                   " AND     A.BLOCK_STAT  = 'A'"
                   " AND     A.ROOM_NO     <> ALL (CAST(:AEXCEPT_ROOMS AS TEXT[]))"
                   " ORDER BY A. ROOM_NO")
        .arg(kExclusiveColumns);

// MAIN_YN DESC puts a 'Y' main room before the 'N' rooms. POS is NULL because these rows never
// move.
const QString kCheckedInSql =
    QStringLiteral("SELECT  A.ROOM_NO, %1, A.GUEST_NAME, A.MAIN_YN, CAST(NULL AS TEXT) AS POS"
                   " FROM    DA010MS A"
                   "         JOIN DZ020MS B ON B.ROOM_NO = A.ROOM_NO"
                   " WHERE   A.UPJANG_CODE = :AUPJANG_CODE"
                   " AND     A.RSV_NO      = :ARSV_NO"
                   " ORDER BY A.MAIN_YN DESC, A.ROOM_NO")
        .arg(kExclusiveColumns);

// A room list as one bound array parameter ('{"60201","60202"}'), never spliced into the
// statement.
QString relTextArray(const QStringList &items)
{
    // Backslashes are doubled before quotes are escaped, so the escapes themselves are not escaped
    // again. For example, a\b becomes "a\\b". An empty list gives {}, so ALL is true and no room
    // is excluded.
    QStringList quoted;
    for (QString item : items) {
        item.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        quoted << u'"' + item + u'"';
    }
    return u'{' + quoted.join(u',') + u'}';
}

// The filter combos must have entries and a current one before any room query binds their values.
bool relComboReady(const TwCombo *combo)
{
    return combo->count() > 0 && combo->currentIndex() >= 0;
}

// The four lists share one layout: a row moves between them cell by cell.
QStringList rowCells(const TRealGrid *grid, int row)
{
    // Because every grid has the same column specs, the cells can be read back by rgrRelative's
    // column indexes whatever grid they came from.
    QStringList cells;
    for (int c = 0; c < grid->colCount(); ++c)
        cells << grid->cellValue(c, row);
    return cells;
}

} // namespace

// Holds the caller's reservation values as the constructor received them, plus the popup's own
// state. The strings hold numbers and dates as text.
struct TfrmDAH040::Impl
{
    QString rsvRoomCnt, checkInRoomCnt, roomNo, rsvNo, mainRoomInHouse, guestName, roomType, roomView,
        exclusiveCode, checkinDate, checkoutDate;
    // rooms of CIRoomList when the popup searched, and rooms moved right here
    QStringList listedRooms, addedRooms;
    // searched becomes true only at the end of a full bbtSearchClick. Until then updateButtons
    // does nothing and the combo handlers do not query.
    bool searched = false;
    // Set on the first window activation, so a later activation never starts the automatic search
    // again.
    bool activated = false;
    // True while code fills or sets the combos, so their index-change handlers do not query
    // halfway through.
    bool filling = false;
    QAction *popHotkeyRemoveAll = nullptr, *popHotkeyRemoveOne = nullptr, *popHotkeyAddOne = nullptr,
            *popHotkeyAddAll = nullptr, *mmuLeftToggle = nullptr, *mmuRightToggle = nullptr;

    // toInt gives 0 for text that is not a number. For example, "5" reserved and "2" checked in
    // leave 3, and the right list then refuses a fourth room.
    int roomsLeft() const { return rsvRoomCnt.toInt() - checkInRoomCnt.toInt(); }
    // Rooms already on the right, which the available and assigned queries leave out.
    QStringList exceptRooms() const { return listedRooms + addedRooms; }
};

TfrmDAH040::TfrmDAH040(QWidget *owner, const QString &rsvRoomCnt, const QString &checkInRoomCnt,
                       const QString &roomNo, const QString &rsvNo, const QString &mainRoomInHouse,
                       const QString &guestName, const QString &roomType, const QString &roomView,
                       const QString &exclusiveCode, const QString &checkinDate, const QString &checkoutDate)
    : TfrmDZP000(owner), m_ui(new Ui::TfrmDAH040),
      d(new Impl{rsvRoomCnt, checkInRoomCnt, roomNo, rsvNo, mainRoomInHouse, guestName, roomType, roomView,
                 exclusiveCode, checkinDate, checkoutDate})
{
    setObjectName(QStringLiteral("frmDAH040"));
    setWindowTitle(QStringLiteral("관련객실추가"));
    resize(1100, 560);
    m_ui->setupUi(panMain);
    PlaceOnSearchPanel(m_ui->panHeader);
    wlbRsvNo = m_ui->wlbRsvNo;
    wlbRoomType = m_ui->wlbRoomType;
    wlbRsvRoomCnt = m_ui->wlbRsvRoomCnt;
    wlbCheckInCnt = m_ui->wlbCheckInCnt;
    cboDong = m_ui->cboDong;
    cboFloor = m_ui->cboFloor;
    cboRoomType = m_ui->cboRoomType;
    cboRoomView = m_ui->cboRoomView;
    PageControl1 = m_ui->PageControl1;
    PageControl2 = m_ui->PageControl2;
    rgrAvailable = m_ui->rgrAvailable;
    rgrAssigned = m_ui->rgrAssigned;
    rgrRelative = m_ui->rgrRelative;
    rgrCheckedInRoom = m_ui->rgrCheckedInRoom;
    sbtRemoveAll = m_ui->sbtRemoveAll;
    sbtRemoveOne = m_ui->sbtRemoveOne;
    sbtAddOne = m_ui->sbtAddOne;
    sbtAddAll = m_ui->sbtAddAll;

    lblInfo = new QLabel(panButtons);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setStyleSheet(QStringLiteral("color: red;"));
    // lblInfo takes the stretch at the left of the button row.
    buttonRow()->insertWidget(0, lblInfo, 1);

    // No adding or deleting of records here; OK is not the default button.
    for (QPushButton *b : {bbtAdd, bbtDelete}) {
        b->hide();
        b->setEnabled(false);
    }
    for (QAction *a : {popHotkeyAdd, popHotkeyDelete}) {
        a->setEnabled(false);
        a->setShortcut({});
    }
    // OK is kept from being the default so that Enter in the grids, such as while typing a guest
    // name, does not close the popup.
    bbtOK->setDefault(false);
    bbtOK->setAutoDefault(false);

    buildGrids();
    wireActions();

    // The same short form DAH010 shows: the first two characters are dropped, then the leading
    // zeros. For example, a number ending in "0000012345" after its two-character prefix shows as
    // 12345.
    QString shortRsvNo = rsvNo.mid(2);
    while (shortRsvNo.startsWith(u'0'))
        shortRsvNo.remove(0, 1);
    wlbRsvNo->setText(shortRsvNo);
    wlbRoomType->setText(roomType);
    wlbRsvRoomCnt->setText(rsvRoomCnt);
    wlbCheckInCnt->setText(checkInRoomCnt);
}

// The four room lists: the rooms free and assigned, the related rooms and those checked in.
void TfrmDAH040::buildGrids()
{
    // Every grid gets identical columns, which lets rowCells and removeRoom address a row of one
    // grid by another grid's column indexes.
    for (TRealGrid *grid : {rgrAvailable, rgrAssigned, rgrRelative, rgrCheckedInRoom}) {
        grid->setColumnSpecs({
            QStringLiteral("객실번호;field=ROOM_NO;width=62;align=center;readonly"),
            QStringLiteral("전용코드;field=EXCLUSIVE_CODE;hidden;readonly"),
            QStringLiteral("전용여부;field=EXCLUSIVE_YN;width=52;align=center;readonly"),
            QStringLiteral("객실유형;field=ROOM_TYPE;width=52;align=center;readonly"),
            QStringLiteral("객실전망;field=ROOM_VIEW;width=52;align=center;readonly"),
            QStringLiteral("청소상태;field=CLEAN_STAT;width=52;align=center;readonly"),
            QStringLiteral("객실상태;field=ROOM_STAT;width=52;align=center;readonly"),
            QStringLiteral("투숙객명;field=GUEST_NAME;width=85;readonly"),
            QStringLiteral("메인선택;field=MAIN_YN;width=56;align=center;check=Y/N;readonly"),
            QStringLiteral("POS;field=POS;hidden;readonly"),
        });
        grid->setIndicator(false);
    }
    // The left lists are read-only and allow multi-select for the add-all move. The main choice is
    // hidden there because removeRoom resets it to "N".
    for (TRealGrid *grid : {rgrAvailable, rgrAssigned}) {
        grid->setReadOnly(true);
        grid->setOptions(grid->options() | wgoRowSelect | wgoMultiSelect | wgoAlwaysShowSelection);
        grid->column(GridColumn(*grid, u"MAIN_YN")).setVisible(false);
    }
    rgrAvailable->column(GridColumn(*rgrAvailable, u"GUEST_NAME")).setVisible(false);
    rgrCheckedInRoom->setReadOnly(true);
    rgrCheckedInRoom->setOption(wgoRowSelect, true);
    rgrCheckedInRoom->column(GridColumn(*rgrCheckedInRoom, u"MAIN_YN")).setTitle(QStringLiteral("메인객실"));
    // On the right only the guest name (up to 30 characters) and the main choice can be edited.
    // Rows are added or removed only by the moves.
    rgrRelative->setOptions(rgrRelative->options() | wgoEditing | wgoMultiSelect | wgoAlwaysShowSelection);
    rgrRelative->setOption(wgoInserting, false);
    rgrRelative->setOption(wgoDeleting, false);
    rgrRelative->column(GridColumn(*rgrRelative, u"GUEST_NAME")).setReadOnly(false).setDataWidth(30);
    rgrRelative->column(GridColumn(*rgrRelative, u"MAIN_YN")).setReadOnly(false);
}

// The move buttons, their hot keys, the toggles and the filters.
void TfrmDAH040::wireActions()
{
    // Wraps a member handler in runHandler, so double clicks get the same handling as the buttons
    // and hot keys.
    const auto handler = [this](void (TfrmDAH040::*h)()) {
        return [this, h] { runHandler([&] { (this->*h)(); }); };
    };
    rgrAvailable->OnDblClick = handler(&TfrmDAH040::sbtAddOneClick);
    rgrAssigned->OnDblClick = handler(&TfrmDAH040::sbtAddOneClick);
    rgrRelative->OnDblClick = handler(&TfrmDAH040::sbtRemoveOneClick);
    rgrRelative->OnClick = [this] { rgrRelativeClick(); };
    // Space toggles a check cell without a click, so the single-main rule is applied here as well.
    rgrRelative->OnKeyUp = [this](int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space)
            rgrRelativeClick();
    };

    bindHandler(sbtRemoveAll, &QToolButton::clicked, &TfrmDAH040::sbtRemoveAllClick);
    bindHandler(sbtRemoveOne, &QToolButton::clicked, &TfrmDAH040::sbtRemoveOneClick);
    bindHandler(sbtAddOne, &QToolButton::clicked, &TfrmDAH040::sbtAddOneClick);
    bindHandler(sbtAddAll, &QToolButton::clicked, &TfrmDAH040::sbtAddAllClick);
    d->popHotkeyRemoveAll = FormKit::addHotkey(this, QStringLiteral("popHotkeyRemoveAll"),
                                               QStringLiteral("전체삭제"), QKeySequence(Qt::Key_F4));
    d->popHotkeyRemoveOne = FormKit::addHotkey(this, QStringLiteral("popHotkeyRemoveOne"),
                                               QStringLiteral("삭제"), QKeySequence(Qt::Key_F5));
    d->popHotkeyAddOne = FormKit::addHotkey(this, QStringLiteral("popHotkeyAddOne"), QStringLiteral("추가"),
                                            QKeySequence(Qt::Key_F6));
    d->popHotkeyAddAll = FormKit::addHotkey(this, QStringLiteral("popHotkeyAddAll"),
                                            QStringLiteral("전체추가"), QKeySequence(Qt::Key_F7));
    d->mmuLeftToggle = FormKit::addHotkey(this, QStringLiteral("mmuLeftToggle"), QStringLiteral("좌측 토글"),
                                          QKeySequence(Qt::Key_F8));
    d->mmuRightToggle = FormKit::addHotkey(this, QStringLiteral("mmuRightToggle"),
                                           QStringLiteral("우측 토글"), QKeySequence(Qt::Key_F9));
    bindHandler(d->popHotkeyRemoveAll, &QAction::triggered, &TfrmDAH040::sbtRemoveAllClick);
    bindHandler(d->popHotkeyRemoveOne, &QAction::triggered, &TfrmDAH040::sbtRemoveOneClick);
    bindHandler(d->popHotkeyAddOne, &QAction::triggered, &TfrmDAH040::sbtAddOneClick);
    bindHandler(d->popHotkeyAddAll, &QAction::triggered, &TfrmDAH040::sbtAddAllClick);
    bindHandler(d->mmuLeftToggle, &QAction::triggered, &TfrmDAH040::mmuLeftToggleClick);
    bindHandler(d->mmuRightToggle, &QAction::triggered, &TfrmDAH040::mmuRightToggleClick);
    // Switching the left tab changes the grid that canAdd counts.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { updateButtons(); });

    // A dong change refills the floor combo before querying, so the floor filter always belongs to
    // the chosen dong.
    connect(cboDong, &QComboBox::currentIndexChanged, this, [this] {
        if (!d->filling && d->searched)
            runHandler([this] { cboDongChange(); });
    });
    for (TwCombo *combo : {cboFloor, cboRoomType, cboRoomView})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (!d->filling && d->searched)
                runHandler([this] { queryAvailable(); });
        });
}

TfrmDAH040::~TfrmDAH040() = default;

// The filling flag covers every combo fill, including the floors of the first dong.
void TfrmDAH040::FormCreate()
{
    TfrmDZP000::FormCreate();
    d->filling = true;
    FillDongCombo(CurUpjangCode, *cboDong, true, true);
    FillFloorCombo(CurUpjangCode, cboDong->value(), *cboFloor);
    FillRoomTypeCombo(CurUpjangCode, QStringLiteral("T"), *cboRoomType);
    FillRoomTypeCombo(CurUpjangCode, QStringLiteral("V"), *cboRoomView);
    d->filling = false;
}

// The list is built when the popup first comes up; later activations follow its own
// dialogs and must keep what the clerk moved.
bool TfrmDAH040::event(QEvent *e)
{
    // The base handles the event first. The search is queued through runHandler only for the first
    // activation.
    const bool result = TfrmDZP000::event(e);
    if (e->type() == QEvent::WindowActivate && !d->searched && !d->activated) {
        // The flag is set before the search, so a reactivation after any dialog the search opens
        // (the re-search question, or the type and view questions of addCheck) does not run it
        // again.
        d->activated = true;
        runHandler([this] { bbtSearchClick(); });
    }
    return result;
}

TRealGrid *TfrmDAH040::activeLeftGrid() const
{
    // Tab 1 is the assigned list. Any other tab uses the available list.
    return PageControl1->currentIndex() == 1 ? rgrAssigned : rgrAvailable;
}

void TfrmDAH040::bbtSearchClick()
{
    // Until every combo is ready, or while another window is active, nothing is cleared or
    // queried.
    for (const TwCombo *combo : {cboDong, cboFloor, cboRoomType, cboRoomView})
        if (!relComboReady(combo))
            return;
    if (!isActiveWindow())
        return;
    // Searching again drops everything on the right, so the clerk must confirm while rooms are
    // listed there.
    if (rgrRelative->rowCount() > 0 &&
        !AskDialog(QStringLiteral("추가된 객실이 존재합니다. 재조회 하시겠습니까.?")))
        return;
    cboDong->setEnabled(cboDong->count() != 2);

    d->filling = true;
    // A five-character room number presets the filters to its own dong and floor. For example,
    // "60201" selects dong "60" and floor "2", the same character the available query matches with
    // SUBSTR(ROOM_NO, 3, 1).
    const bool roomOfFive = d->roomNo.size() == 5;
    cboDong->setCurrentIndex(0);
    if (roomOfFive)
        cboDong->setValue(d->roomNo.left(2));
    FillFloorCombo(CurUpjangCode, cboDong->value(), *cboFloor);
    cboFloor->setCurrentIndex(0);
    if (roomOfFive)
        cboFloor->setValue(d->roomNo.mid(2, 1));
    if (!d->roomType.isEmpty())
        cboRoomType->setValue(d->roomType);
    // View "XX" means no view filter (index 0). The same value also skips the view check in
    // addCheck.
    if (d->roomView == u"XX")
        cboRoomView->setCurrentIndex(0);
    else if (!d->roomView.isEmpty())
        cboRoomView->setValue(d->roomView);
    d->filling = false;

    const bool mainInHouse = d->mainRoomInHouse == u"Y";
    lblInfo->setText(mainInHouse ? kMainInHouseText : QString());
    TRealGridColumn &mainCol = rgrRelative->column(GridColumn(*rgrRelative, u"MAIN_YN"));
    mainCol.setReadOnly(mainInHouse);
    mainCol.setColor(mainInHouse ? TColor(0xFFCCCC) : clWindow);

    rgrRelative->clearRows();
    d->listedRooms.clear();
    d->addedRooms.clear();
    // The right list starts from CIRoomList. Its rooms go into listedRooms, so the queries that
    // follow leave them out of the left lists.
    for (const TCIRoomInfo &room : std::as_const(CIRoomList)) {
        const int r = rgrRelative->appendRow(RowStatus::Unchanged);
        const auto set = [&](QStringView field, const QString &text) {
            SetGridCell(*rgrRelative, field, r, text);
        };
        set(u"ROOM_NO", room.ROOM_NO);
        set(u"EXCLUSIVE_CODE", room.EXCLUSIVE_CODE);
        set(u"EXCLUSIVE_YN", room.EXCLUSIVE_CODE == u"02" ? QStringLiteral("전용") : QString());
        set(u"ROOM_TYPE", room.ROOM_TYPE);
        set(u"ROOM_VIEW", room.ROOM_VIEW);
        set(u"CLEAN_STAT", room.CLEAN_STAT);
        set(u"ROOM_STAT", room.ROOM_STAT);
        set(u"GUEST_NAME", room.GUEST_NAME);
        set(u"MAIN_YN", room.MAIN_YN);
        set(u"POS", room.POS);
        d->listedRooms << room.ROOM_NO;
    }

    // The left queries run after listedRooms is rebuilt and addedRooms is cleared, so only the
    // rooms now on the right are excluded.
    queryAvailable();
    queryAssigned();
    queryCheckedIn();
    // Only the first search gets past this step: later ones (F3) stop here.
    TfrmDZP000::bbtSearchClick();
    cboDong->setEnabled(cboDong->count() != 2);

    // The reservation's own room is looked for in the assigned list first, then in the available
    // list. The first match is moved right through addRoom, which marks it as the main room. A
    // refused add check leaves it on the left.
    for (TRealGrid *grid : {rgrAssigned, rgrAvailable}) {
        int found = -1;
        for (int r = 0; r < grid->rowCount() && found < 0; ++r)
            if (GridCell(*grid, u"ROOM_NO", r) == d->roomNo)
                found = r;
        if (found < 0)
            continue;
        PageControl1->setCurrentIndex(grid == rgrAssigned ? 1 : 0);
        grid->setRow(found);
        addRoom(grid, found);
        break;
    }
    // The assigned tab is shown whenever it has rows, whatever tab the move above selected.
    PageControl1->setCurrentIndex(rgrAssigned->rowCount() > 0 ? 1 : 0);
    PageControl2->setCurrentIndex(0);
    d->searched = true;
    updateButtons();
}

// Reached only after a search, by way of the dong combo's handler.
void TfrmDAH040::cboDongChange()
{
    d->filling = true;
    FillFloorCombo(CurUpjangCode, cboDong->value(), *cboFloor);
    d->filling = false;
    queryAvailable();
}

void TfrmDAH040::queryAvailable()
{
    for (const TwCombo *combo : {cboDong, cboFloor, cboRoomType, cboRoomView})
        if (!relComboReady(combo))
            return;
    // The three lists share qryQuery, and each query sets its own SQL and binds before filling its
    // grid.
    Query &q = qryQuery;
    q.setSql(kAvailableSql);
    q.bind(u"AEXCLUSIVE_CODE_NORMAL", QStringLiteral("01"));
    q.bind(u"AEXCLUSIVE_STR", QStringLiteral("전용"));
    q.bind(u"AGUEST_NAME", d->guestName);
    // Each filter is bound as a prefix pattern, so an empty value from an "all" entry matches
    // every room.
    q.bind(u"ADONG", cboDong->value() + u'%');
    q.bind(u"AFLOOR", cboFloor->value() + u'%');
    q.bind(u"AUPJANG_CODE", CurUpjangCode);
    q.bind(u"AROOM_TYPE", cboRoomType->value() + u'%');
    q.bind(u"AROOM_VIEW", cboRoomView->value() + u'%');
    q.bind(u"AROOM_STAT_VACANT", QStringLiteral("V"));
    q.bind(u"AEXCEPT_ROOMS", relTextArray(d->exceptRooms()));
    q.bind(u"ACHECKIN_DATE", d->checkinDate);
    q.bind(u"ACHECKOUT_DATE", d->checkoutDate);
    FillGridByField(*rgrAvailable, q);
    updateButtons();
}

void TfrmDAH040::queryAssigned()
{
    Query &q = qryQuery;
    q.setSql(kAssignedSql);
    q.bind(u"AEXCLUSIVE_CODE_NORMAL", QStringLiteral("01"));
    q.bind(u"AEXCLUSIVE_STR", QStringLiteral("전용"));
    q.bind(u"ARSV_NO", d->rsvNo);
    q.bind(u"AEXCEPT_ROOMS", relTextArray(d->exceptRooms()));
    FillGridByField(*rgrAssigned, q);
}

void TfrmDAH040::queryCheckedIn()
{
    Query &q = qryQuery;
    q.setSql(kCheckedInSql);
    q.bind(u"AEXCLUSIVE_CODE_NORMAL", QStringLiteral("01"));
    q.bind(u"AEXCLUSIVE_STR", QStringLiteral("전용"));
    q.bind(u"AUPJANG_CODE", CurUpjangCode);
    q.bind(u"ARSV_NO", d->rsvNo);
    FillGridByField(*rgrCheckedInRoom, q);
}

bool TfrmDAH040::addCheck(TRealGrid *left, int row)
{
    // The count limit applies to both left lists. RefuseField reports it against the right grid.
    if (rgrRelative->rowCount() >= d->roomsLeft()) {
        return RefuseField(rgrRelative, QStringLiteral("이미 예약된 객실수만큼 선택되었습니다."));
    }
    // Rooms blocked for this reservation skip the type and view checks.
    if (left == rgrAssigned)
        return true;
    // A different type needs the clerk's consent. Declining returns focus to the available list.
    if (GridCell(*left, u"ROOM_TYPE", row) != d->roomType) {
        if (AskDialog(QStringLiteral("예약된 객실유형과 일치하지 않습니다\r\r계속 진행하시겠습니까?")))
            return true;
        rgrAvailable->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (d->roomView != u"XX" && GridCell(*left, u"ROOM_VIEW", row) != d->roomView)
        return AskDialog(QStringLiteral("예약된 객실전망과 일치하지 않습니다\r\r계속 진행하시겠습니까?"));
    return true;
}

// Moves one row of a left list to the right one after the add check; true when it moved.
bool TfrmDAH040::addRoom(TRealGrid *left, int row)
{
    // The room takes the main choice when it is the reservation's own room, and every other row is
    // reset to "N" first. The right list is sorted by room number after each move.
    if (!addCheck(left, row))
        return false;
    PageControl2->setCurrentIndex(0);
    QStringList cells = rowCells(left, row);
    const QString room = cells[GridColumn(*rgrRelative, u"ROOM_NO")];
    if (room == d->roomNo) {
        for (int r = 0; r < rgrRelative->rowCount(); ++r)
            SetGridCell(*rgrRelative, u"MAIN_YN", r, QStringLiteral("N"));
        cells[GridColumn(*rgrRelative, u"MAIN_YN")] = QStringLiteral("Y");
    }
    rgrRelative->appendRow(RowStatus::Unchanged, cells);
    d->addedRooms << room;
    left->removeRow(row);
    rgrRelative->sortRows(GridColumn(*rgrRelative, u"ROOM_NO"), true);
    return true;
}

// Moves one row of the right list back to the list it came from.
void TfrmDAH040::removeRoom(int row)
{
    // POS tells where the row came from: "T" goes back to the available list. Anything else,
    // including rows loaded from CIRoomList with another POS, goes to the assigned list.
    QStringList cells = rowCells(rgrRelative, row);
    const QString room = cells[GridColumn(*rgrRelative, u"ROOM_NO")];
    TRealGrid *target = cells[GridColumn(*rgrRelative, u"POS")] == u"T" ? rgrAvailable : rgrAssigned;
    PageControl1->setCurrentIndex(target == rgrAssigned ? 1 : 0);
    cells[GridColumn(*rgrRelative, u"MAIN_YN")] = QStringLiteral("N");
    target->appendRow(RowStatus::Unchanged, cells);
    target->sortRows(GridColumn(*target, u"ROOM_NO"), true);
    // The room leaves both tracking lists, so the next left query can show it again.
    d->addedRooms.removeAll(room);
    d->listedRooms.removeAll(room);
    rgrRelative->removeRow(row);
}

void TfrmDAH040::sbtAddOneClick()
{
    FormKit::requireUsable(sbtAddOne);
    PageControl2->setCurrentIndex(0);
    TRealGrid *left = activeLeftGrid();
    // Only a valid current row moves. Without one, only the buttons are updated.
    const int row = left->row();
    if (row >= 0 && row < left->rowCount())
        addRoom(left, row);
    updateButtons();
}

void TfrmDAH040::sbtAddAllClick()
{
    FormKit::requireUsable(sbtAddAll);
    PageControl2->setCurrentIndex(0);
    TRealGrid *left = activeLeftGrid();
    // Rows are handled from the highest index down, so removing one row does not shift the indexes
    // still to come.
    QList<int> rows = left->selectedRows();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : std::as_const(rows)) {
        if (row >= left->rowCount())
            continue;
        QStringList cells = rowCells(left, row);
        // The cells are read before the check. The first refused row stops the loop, and the rows
        // already moved stay on the right. Unlike addRoom, these rows are not given the main
        // choice.
        if (!addCheck(left, row))
            break;
        rgrRelative->appendRow(RowStatus::Unchanged, cells);
        d->addedRooms << cells[GridColumn(*rgrRelative, u"ROOM_NO")];
        left->removeRow(row);
    }
    rgrRelative->sortRows(GridColumn(*rgrRelative, u"ROOM_NO"), true);
    updateButtons();
}

void TfrmDAH040::sbtRemoveOneClick()
{
    FormKit::requireUsable(sbtRemoveOne);
    const int row = rgrRelative->row();
    if (row >= 0 && row < rgrRelative->rowCount())
        removeRoom(row);
    updateButtons();
}

void TfrmDAH040::sbtRemoveAllClick()
{
    FormKit::requireUsable(sbtRemoveAll);
    QList<int> rows = rgrRelative->selectedRows();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // Descending order keeps the remaining indexes valid while rows are removed.
    for (int row : std::as_const(rows))
        if (row < rgrRelative->rowCount())
            removeRoom(row);
    updateButtons();
}

void TfrmDAH040::mmuLeftToggleClick()
{
    // Flips between tabs 0 and 1 and focuses the grid now shown.
    PageControl1->setCurrentIndex(1 - PageControl1->currentIndex());
    activeLeftGrid()->setFocus(Qt::OtherFocusReason);
    updateButtons();
}

void TfrmDAH040::mmuRightToggleClick()
{
    PageControl2->setCurrentIndex(1 - PageControl2->currentIndex());
    (PageControl2->currentIndex() == 0 ? rgrRelative : rgrCheckedInRoom)->setFocus(Qt::OtherFocusReason);
    updateButtons();
}

void TfrmDAH040::updateButtons()
{
    if (!d->searched)
        return;
    // Adding is allowed while fewer rooms are on the right than roomsLeft and the current left
    // list has rows. Removing needs at least one row on the right.
    const bool canAdd = rgrRelative->rowCount() < d->roomsLeft() && activeLeftGrid()->rowCount() > 0;
    const bool canRemove = rgrRelative->rowCount() > 0;
    sbtAddOne->setEnabled(canAdd);
    sbtAddAll->setEnabled(canAdd);
    sbtRemoveOne->setEnabled(canRemove);
    sbtRemoveAll->setEnabled(canRemove);
}

// At most one main room: a click in the main-choice column clears it on every other row.
void TfrmDAH040::rgrRelativeClick()
{
    // Acts only on the main-choice column, and only while it is editable.
    if (rgrRelative->col() != GridColumn(*rgrRelative, u"MAIN_YN") ||
        rgrRelative->column(GridColumn(*rgrRelative, u"MAIN_YN")).readOnly())
        return;
    // The current row's own value is left to the grid's check toggle.
    const int current = rgrRelative->row();
    for (int r = 0; r < rgrRelative->rowCount(); ++r)
        if (r != current && GridCell(*rgrRelative, u"MAIN_YN", r) != u"N")
            SetGridCell(*rgrRelative, u"MAIN_YN", r, QStringLiteral("N"));
}

void TfrmDAH040::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
    // post commits a pending cell edit, so the checks below read the text that was typed.
    rgrRelative->post();
    // Returns the first row marked "Y", or -1 when none is.
    const auto mainRow = [this] {
        for (int r = 0; r < rgrRelative->rowCount(); ++r)
            if (GridCell(*rgrRelative, u"MAIN_YN", r) == u"Y")
                return r;
        return -1;
    };
    // The guest-name and main-room checks apply only while mainRoomInHouse is "N". The first row
    // with a blank name is focused and aborts OK.
    if (d->mainRoomInHouse == u"N") {
        for (int r = 0; r < rgrRelative->rowCount(); ++r) {
            if (GridCell(*rgrRelative, u"GUEST_NAME", r).trimmed().isEmpty()) {
                PageControl2->setCurrentIndex(0);
                rgrRelative->setFocus(Qt::OtherFocusReason);
                rgrRelative->setCell(GridColumn(*rgrRelative, u"GUEST_NAME"), r);
                ShowErrorDialog(QStringLiteral("투숙객명을 입력하여 주십시요"));
                throw EAbort();
            }
        }
        // With rows on the right and a room number that is not ten characters long, a main room
        // must be chosen. Its number and guest are kept for GetMainRoomNo and GetMainGuestName.
        if (d->roomNo.size() != 10 && rgrRelative->rowCount() > 0) {
            const int r = mainRow();
            if (r < 0) {
                ShowErrorDialog(QStringLiteral("메인객실을 선택하여 주십시요"));
                throw EAbort();
            }
            m_mainRoomNo = GridCell(*rgrRelative, u"ROOM_NO", r);
            m_mainGuestName = GridCell(*rgrRelative, u"GUEST_NAME", r);
        }
    }
    // The main room is registered by the check-in screen itself, not through the list.
    if (const int r = mainRow(); r >= 0)
        removeRoom(r);

    // A wake-up time belongs to its room: it follows the room, wherever the room now sits
    // in the list, and leaves with it.
    QList<TCIRoomInfo> rooms;
    // The remaining rows are rebuilt in list order, with every field but CALL_TIME read from the
    // grid.
    for (int r = 0; r < rgrRelative->rowCount(); ++r) {
        TCIRoomInfo room;
        room.ROOM_NO = GridCell(*rgrRelative, u"ROOM_NO", r);
        room.EXCLUSIVE_CODE = GridCell(*rgrRelative, u"EXCLUSIVE_CODE", r);
        room.ROOM_TYPE = GridCell(*rgrRelative, u"ROOM_TYPE", r);
        room.ROOM_VIEW = GridCell(*rgrRelative, u"ROOM_VIEW", r);
        room.CLEAN_STAT = GridCell(*rgrRelative, u"CLEAN_STAT", r);
        room.ROOM_STAT = GridCell(*rgrRelative, u"ROOM_STAT", r);
        room.GUEST_NAME = GridCell(*rgrRelative, u"GUEST_NAME", r);
        room.MAIN_YN = GridCell(*rgrRelative, u"MAIN_YN", r);
        room.POS = GridCell(*rgrRelative, u"POS", r);
        for (const TCIRoomInfo &before : std::as_const(CIRoomList))
            if (before.ROOM_NO == room.ROOM_NO)
                room.CALL_TIME = before.CALL_TIME;
        rooms << room;
    }
    // CIRoomList is replaced only on a successful OK. A cancel or a thrown EAbort leaves it
    // unchanged.
    CIRoomList = rooms;
}

bool OpenAddRelatedRoom(const QString &rsvRoomCnt, const QString &checkInRoomCnt, const QString &roomNo,
                        const QString &rsvNo, const QString &mainRoomInHouse, const QString &guestName,
                        const QString &roomType, const QString &roomView, const QString &exclusiveCode,
                        const QString &checkinDate, const QString &checkoutDate, QString &mainRoomNo,
                        QString &mainGuestName)
{
    // The popup has no owner and lives on the stack for one modal run.
    TfrmDAH040 popup(nullptr, rsvRoomCnt, checkInRoomCnt, roomNo, rsvNo, mainRoomInHouse, guestName, roomType,
                     roomView, exclusiveCode, checkinDate, checkoutDate);
    // A cancel clears mainRoomNo but leaves mainGuestName untouched.
    if (RunModal(popup) != QDialog::Accepted) {
        mainRoomNo.clear();
        return false;
    }
    mainRoomNo = popup.GetMainRoomNo();
    mainGuestName = popup.GetMainGuestName();
    return true;
}
