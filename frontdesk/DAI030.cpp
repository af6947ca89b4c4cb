/*
 * Manages related rooms. A search by room number finds an in-house stay and fills the main grid
 * with every in-house stay of its master group, main room first, each with one day's rate. Below
 * it, two lists hold the candidate rooms of the chosen site and the group's non-main rooms. The
 * hidden POS column records where each row was loaded ('L' candidates, 'R' related), and m_rooms
 * keeps the quoted room numbers that are now related. The save gives an ungrouped stay a new
 * master number, joins each 'L' row now on the related side and detaches each 'R' row now among
 * the candidates, then runs afterCommit. TfrmDAI031 reuses all of this as a modal popup that
 * searches when first shown and closes after a commit.
 */
#include "DAI030.h"

#include "DAH050.h"
#include "TwoLists.h"

#include "app/base/Dispatch.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZP040.h"
#include "app/forms/GridFields.h"
#include "common/CodeLookup.h"
#include "common/DZP020.h"
#include "common/DZP021.h"
#include "common/Numbering.h"
#include "common/RoomCriteria.h"
#include "common/StayLookup.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// Row colour for rows whose UPJANG_CODE differs from CurUpjangCode; paintRow gives it lower
// precedence than kGroupNumber.
const TColor kOtherPlace = 0xABCDEF;
// Row colour for rows whose room number is 10 characters long; it wins over the other-site colour.
const TColor kGroupNumber = 0xF0CAA6;

// Columns shared by both lists. MASTER_NO holds the group key a row had when loaded, and POS the
// side it was loaded on, which the save compares against the side it ends on.
QList<InputField> listFields()
{
    return {InputField::Text("UPJANG_CODE", "영업장코드").Hidden().ReadOnly(),
            InputField::Text("RSV_NO", "예약번호").Hidden().ReadOnly(),
            InputField::Text("MANAGE_NO", "관리번호").Hidden().ReadOnly(),
            InputField::Text("ROOM_NO", "객실번호", 70).ReadOnly().Center().FooterCount(),
            InputField::Text("ROOM_TYPE", " 객실   유형", 50).ReadOnly().Center(),
            InputField::Text("GUEST_NAME", "투숙객명", 90).ReadOnly(),
            InputField::Date("CHECKIN_DATE", "입실일자", 80).ReadOnly(),
            InputField::Text("NIGHTS", "박수", 35).ReadOnly().Right(),
            InputField::Date("CHECKOUT_DATE", "퇴실일자", 80).ReadOnly(),
            InputField::Text("MAIN_ROOM", "G.M/Main", 65).ReadOnly().Center(),
            InputField::Text("MASTER_NO", "실제 마스터 번호").Hidden().ReadOnly(),
            InputField::Text("POS", "POS").Hidden().ReadOnly()};
}

// The main room of a row's group: a dot on the main room's own row.
const char *const kMainRoom = "        (SELECT DECODE(A.ROOM_NO, ROOM_NO, '●', ROOM_NO) FROM DA020MS"
                              " WHERE MASTER_NO = A.MASTER_NO) AS MAIN_ROOM,";

// All in-house stays of the searched stay's group with the rate of one day.
InputPage relatedRoomsPage()
{
    // Rows come main room first (MAIN_YN DESC), and other methods rely on row 0 being the main
    // room. USE_DATE picks the business date for the bound check-in type. For other stays checking
    // out on the business date it picks the day before. Every other stay uses the business date,
    // so each stay joins exactly one rate row.
    return {
        .name = QStringLiteral("frmDAI030"),
        .caption = QStringLiteral("관련객실관리"),
        .sql = QStringLiteral(
            "SELECT  B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, B.ROOM_NO, B.GUEST_NAME, B.ROOM_TYPE, B.MAIN_YN,"
            "        B.MEMBER_NO, B.MEMBER_NAME, B.CHECKIN_DATE,"
            "        TO_DATE(B.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(B.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
            "        B.CHECKOUT_DATE,"
            "        FN_DC030MS_01(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT)) AS DEPOSIT,"
            "        C.STANDARD_AMT, C.HALIN_RATE, C.UNIT_AMT, B.SECRET_YN"
            " FROM    DA010MS A, DA010MS B, DA030MS C"
            " WHERE   A.UPJANG_CODE = :AUPJANG_CODE"
            " AND     A.RSV_NO      = :ARSV_NO"
            " AND     A.MANAGE_NO   = CAST(:AMANAGE_NO AS NUMERIC)"
            " AND     B.OUT_YN      = 'N'"
            " AND     A.MASTER_NO   = B.MASTER_NO"
            " AND     C.USE_DATE    = DECODE(B.CHECKIN_TYPE, :ACHECKIN_TYPE_IWOL, :ATASK_DATE,"
            "                                DECODE(B.CHECKOUT_DATE, :ATASK_DATE,"
            "                                       TO_CHAR(TO_DATE(:ATASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), :ATASK_DATE))"
            " AND     C.UPJANG_CODE = B.UPJANG_CODE"
            " AND     C.RSV_NO      = B.RSV_NO"
            " AND     C.MANAGE_NO   = B.MANAGE_NO"
            " ORDER BY B.MAIN_YN DESC, B.ROOM_NO"),
        // clang-format off
        .fields = {
            InputField::Text("UPJANG_CODE", "영업장코드", 80).ReadOnly().Hidden(),
            InputField::Text("RSV_NO", "예약번호", 80).ReadOnly().Hidden(),
            InputField::Text("MANAGE_NO", "관리번호", 80).ReadOnly().Hidden(),
            InputField::Text("ROOM_NO", "객실번호", 70).ReadOnly().Center().FooterCount(),
            InputField::Text("GUEST_NAME", "투숙객명", 100).ReadOnly(),
            InputField::Text("ROOM_TYPE", "객실유형", 60).ReadOnly().Center(),
            InputField::Text("MAIN_YN", "메인객실", 60).ReadOnly().YesNoCheck().Center(),
            InputField::Text("MEMBER_NO", "회원번호", 90).ReadOnly().Center(),
            InputField::Text("MEMBER_NAME", "회원성명", 90).ReadOnly(),
            InputField::Date("CHECKIN_DATE", "입실일자", 80).ReadOnly(),
            InputField::Text("NIGHTS", "박수", 35).ReadOnly().Right(),
            InputField::Date("CHECKOUT_DATE", "퇴실일자", 80).ReadOnly(),
            InputField::Text("DEPOSIT", "선수금", 80)
                .ReadOnly().Numeric().Format("#,##0").Right().FooterSum(),
            InputField::Text("STANDARD_AMT", "기준요금", 80)
                .ReadOnly().Numeric().Format("#,##0").Right().FooterSum(),
            InputField::Text("HALIN_RATE", "할인율", 50).ReadOnly().Numeric().Right(),
            InputField::Text("UNIT_AMT", "객실요금", 80)
                .ReadOnly().Numeric().Format("#,##0").Right().FooterSum(),
            InputField::Text("SECRET_YN", "사생활보호", 70).ReadOnly().YesNoCheck().Center(),
        },
        // clang-format on
        .flags = InputPage::Footer,
        .criteria = {RoomCriterion(QStringLiteral("* 객실/연회번호"),
                                   [](QString &roomNo, QString &guestName) {
                                       // The picker also fills a reservation and manage number,
                                       // but only the room number and guest name reach the
                                       // criterion; the search looks the stay up again.
                                       QString rsvNo, manageNo;
                                       return PickInHouseRoom(rsvNo, manageNo, roomNo, guestName);
                                   })},
    };
}

} // namespace

// The criterion widgets are taken from the base page before the lists are built. The site combo is
// filled and set to the current site, and a later change reloads the candidates through
// loadSource.
TfrmDAI030::TfrmDAI030(QWidget *parent) : TfrmDZI020(relatedRoomsPage(), parent)
{
    const RoomCriteria room = RoomCriteriaOf(Criteria());
    edtRoomNo = room.edit;
    sbtSearchRoomNo = room.button;
    wlbGuestName = room.guest;

    buildLists();
    buildCommands();
    FillUpjangCombo(*cboUpjang, true, false);
    cboUpjang->setValue(CurUpjangCode);
    // loadSource returns early until a stay is loaded, so changing the site before a search does
    // nothing.
    connect(cboUpjang, &QComboBox::currentIndexChanged, this, [this] { RunAction([&] { loadSource(); }); });
    updateMoveState();
}

// The two lists under the stays: the rooms not related and the related ones.
void TfrmDAI030::buildLists()
{
    auto *lists = new QFrame(panMain);
    lists->setObjectName(QStringLiteral("panLists"));
    auto *grid = new QGridLayout(lists);
    grid->setContentsMargins(0, 4, 0, 0);
    auto *sourceHead = new QHBoxLayout;
    sourceHead->addWidget(new QLabel(QStringLiteral("관련객실이 아닌 객실"), lists));
    cboUpjang = new TwCombo(lists);
    cboUpjang->setObjectName(QStringLiteral("cboUpjang"));
    sourceHead->addWidget(cboUpjang);
    sourceHead->addStretch(1);
    grid->addLayout(sourceHead, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("관련객실"), lists), 0, 2);
    // TwoLists::build wires the four buttons and popup entries to move(in, all); in is true for
    // candidate-to-related moves, and all moves every row instead of the current one.
    const TwoLists::Lists two =
        TwoLists::build(this, grid, listFields(),
                        {QStringLiteral("popRemoveAll"), QStringLiteral("popRemoveOne"),
                         QStringLiteral("popAddOne"), QStringLiteral("popAddAll")},
                        [this](bool in, bool all) { move(in, all); });
    rgrSource = two.source;
    rgrDest = two.target;
    sbtRemoveAll = two.buttons.removeAll;
    sbtRemoveOne = two.buttons.removeOne;
    sbtAddOne = two.buttons.addOne;
    sbtAddAll = two.buttons.addAll;
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    // All three grids use one colouring rule, each with its own column indexes, because the lists'
    // columns differ from the main grid's.
    rgrGrid->OnDrawRow = [this](int row, CellPaint &p) {
        paintRow(rgrGrid, row, Col(u"ROOM_NO"), Col(u"UPJANG_CODE"), p);
    };
    rgrSource->OnDrawRow = [this](int row, CellPaint &p) {
        paintRow(rgrSource, row, GridColumn(*rgrSource, u"ROOM_NO"), GridColumn(*rgrSource, u"UPJANG_CODE"),
                 p);
    };
    rgrDest->OnDrawRow = [this](int row, CellPaint &p) {
        paintRow(rgrDest, row, GridColumn(*rgrDest, u"ROOM_NO"), GridColumn(*rgrDest, u"UPJANG_CODE"), p);
    };
}

// The screen's own commands: the transfer setting and the change of the main room.
void TfrmDAI030::buildCommands()
{
    // Both buttons are inserted at index 0, so bbtAutoTrans, inserted last, ends up first, ahead
    // of bbtChangeMainRoom.
    bbtAutoTrans =
        FormKit::createButton(panButtons, QStringLiteral("bbtAutoTrans"), QStringLiteral("매출이체설정(F9)"));
    bbtChangeMainRoom = FormKit::createButton(panButtons, QStringLiteral("bbtChangeMainRoom"),
                                              QStringLiteral("메인객실변경(F10)"));
    buttonRow()->insertWidget(0, bbtChangeMainRoom);
    buttonRow()->insertWidget(0, bbtAutoTrans);

    QAction *autoTrans = FormKit::addHotkey(this, QStringLiteral("popAutoTrans"),
                                            QStringLiteral("매출이체설정"), QKeySequence(Qt::Key_F9));
    QAction *mainRoom = FormKit::addHotkey(this, QStringLiteral("popChangeMainRoom"),
                                           QStringLiteral("메인객실변경"), QKeySequence(Qt::Key_F10));
    // The hotkey and the button call the same handler, and each handler starts with requireUsable
    // on its button.
    FormKit::bind(autoTrans, &QAction::triggered, this, &TfrmDAI030::bbtAutoTransClick);
    FormKit::bind(bbtAutoTrans, &QPushButton::clicked, this, &TfrmDAI030::bbtAutoTransClick);
    FormKit::bind(mainRoom, &QAction::triggered, this, &TfrmDAI030::bbtChangeMainRoomClick);
    FormKit::bind(bbtChangeMainRoom, &QPushButton::clicked, this, &TfrmDAI030::bbtChangeMainRoomClick);
}

// Rows outside the grid are ignored; a 10-character room number takes the group colour even when
// the row belongs to another site.
void TfrmDAI030::paintRow(TRealGrid *grid, int row, int roomCol, int upjangCol, CellPaint &paint) const
{
    if (row < 0 || row >= grid->rowCount())
        return;
    if (grid->cellValue(roomCol, row).size() == 10)
        paint.color = kGroupNumber;
    else if (grid->cellValue(upjangCol, row) != CurUpjangCode)
        paint.color = kOtherPlace;
}

// The keys are cleared first, so a failed lookup leaves no earlier stay behind for loadSource or
// the save.
void TfrmDAI030::bbtSearchClick()
{
    m_rsvNo.clear();
    m_manageNo.clear();
    m_guestName.clear();
    m_masterNo.clear();
    QString roomNo = edtRoomNo->text().trimmed();
    // A four-character entry goes through ZeroPad5 and is written back, so the later row match and
    // the reload after a save use the same text.
    if (roomNo.size() == 4) {
        roomNo = ZeroPad5(roomNo);
        edtRoomNo->setText(roomNo);
    }
    QString mainYn, checkin, checkout, taxYn;
    // On failure, the room notice is added to the message, the keys and the edit are cleared, and
    // EAbort ends the search without a further message.
    if (!GetInHouseStayDetail(roomNo, m_rsvNo, m_manageNo, m_guestName, m_masterNo, mainYn, checkin, checkout,
                              taxYn)) {
        QString notice;
        GetRoomNotice(GetTaskDate(), roomNo, notice);
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다.") + notice);
        m_rsvNo.clear();
        m_manageNo.clear();
        m_masterNo.clear();
        edtRoomNo->clear();
        edtRoomNo->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    // a stay outside any group stands under its own key
    if (m_masterNo.isEmpty())
        m_masterNo = m_rsvNo + u'-' + m_manageNo;
    wlbGuestName->setText(m_guestName);
    // The check-in type is bound here as the string "2"; the statement compares it with each
    // stay's CHECKIN_TYPE.
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode)
        .bind(u"ARSV_NO", m_rsvNo)
        .bind(u"AMANAGE_NO", m_manageNo)
        .bind(u"ATASK_DATE", TaskDate)
        .bind(u"ACHECKIN_TYPE_IWOL", QStringLiteral("2"));
    // The base search runs qryQuery into rgrGrid; the lists below are filled only after it.
    TfrmDZI020::bbtSearchClick();

    // The flag keeps the combo's change signal from loading candidates while the lists still hold
    // the previous search's rows.
    m_suppressLoad = true;
    cboUpjang->setValue(CurUpjangCode);
    m_suppressLoad = false;
    // Selects the searched room's row; if no row matches, the selection stays as the base search
    // left it.
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (Cell(u"ROOM_NO", r) == roomNo) {
            RunAction([&] { rgrGrid->setRow(r); });
            break;
        }
    // m_rooms is empty at this point, so this load leaves out candidates by master number only.
    clearLists();
    loadSource();
    // Unequal keys mean the stay already belongs to a group. The group's non-main rooms then go to
    // the related list as 'R', and their room numbers join m_rooms before the candidates are
    // loaded again.
    if (m_rsvNo + u'-' + m_manageNo != m_masterNo) {
        Query &q = frmZZD000->qryQuery;
        q.close();
        q.setSql(
            QStringLiteral(
                "SELECT  A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.ROOM_NO, A.ROOM_TYPE, A.GUEST_NAME,"
                "        A.CHECKIN_DATE,"
                "        TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
                "        A.CHECKOUT_DATE,") +
            QString::fromUtf8(kMainRoom) +
            QStringLiteral("        A.MASTER_NO, 'R' AS POS"
                           " FROM    DA010MS A"
                           " WHERE   A.MASTER_NO   = :AMASTER_NO"
                           " AND     A.MAIN_YN     = 'N'"
                           " AND     A.OUT_YN      = 'N'"
                           " ORDER BY A.ROOM_NO"));
        q.bind(u"AMASTER_NO", m_masterNo);
        FillGridByField(*rgrDest, q);
        for (int r = 0; r < rgrDest->rowCount(); ++r)
            m_rooms << u'\'' + GridCell(*rgrDest, u"ROOM_NO", r) + u'\'';
        // the candidates leave out the group's rooms
        loadSource();
    }
    updateMoveState();
    rgrGridRowEnter();
}

// Returns while loading is suppressed, with no site chosen, with no stay searched, or while the
// search button is enabled (no search result on screen).
void TfrmDAI030::loadSource()
{
    if (m_suppressLoad || cboUpjang->value().isEmpty() || m_rsvNo.isEmpty() || bbtSearch->isEnabled())
        return;
    Query &q = frmZZD000->qryQuery;
    q.close();
    // the group's rooms go as bound values, never as text in the statement
    QStringList plain;
    for (const QString &quoted : m_rooms)
        plain << quoted.mid(1, quoted.size() - 2);
    // Candidates are in-house, non-main stays of the chosen site, checked in within the last 100
    // days, under another master number, and not already in the related list. A stay without a
    // master number shows its own rsv-manage key, which the save passes as its old master.
    q.setSql(
        QStringLiteral(
            "SELECT  A.UPJANG_CODE,"
            "        A.RSV_NO,"
            "        A.MANAGE_NO,"
            "        A.ROOM_NO,"
            "        A.ROOM_TYPE,"
            "        A.GUEST_NAME,"
            "        A.CHECKIN_DATE,"
            "        TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
            "        A.CHECKOUT_DATE,") +
        QString::fromUtf8(kMainRoom) +
        QStringLiteral("        COALESCE(A.MASTER_NO, A.RSV_NO || '-' || A.MANAGE_NO) AS MASTER_NO,"
                       "        'L' AS POS"
                       " FROM    DA010MS A"
                       " WHERE   A.UPJANG_CODE  = :AUPJANG_CODE"
                       " AND     A.CHECKIN_DATE >= TO_CHAR(CURRENT_DATE - 100, 'YYYYMMDD')"
                       " AND     COALESCE(A.MASTER_NO, '') <> :AMASTER_NO"
                       " AND     A.MAIN_YN     = 'N'"
                       " AND     A.OUT_YN      = 'N'"
                       " AND     NOT (A.ROOM_NO = ANY (STRING_TO_ARRAY(:AROOM_LIST, ',')))"
                       " ORDER BY A.ROOM_NO"));
    // An empty list is bound as a lone comma; it splits into empty items that match no room, so no
    // candidate is left out.
    q.bind(u"AUPJANG_CODE", cboUpjang->value())
        .bind(u"AMASTER_NO", m_masterNo)
        .bind(u"AROOM_LIST", plain.isEmpty() ? QStringLiteral(",") : plain.join(u','));
    FillGridByField(*rgrSource, q);
    updateMoveState();
}

// m_rooms is cleared together with the rows, so the room list never names rooms that are no longer
// shown.
void TfrmDAI030::clearLists()
{
    rgrSource->clearRows();
    rgrDest->clearRows();
    rgrSource->recalcFooters();
    rgrDest->recalcFooters();
    m_rooms.clear();
}

// Pending moves, read from the POS column by TwoLists::changed. They gate the save and disable the
// main-room change.
bool TfrmDAI030::moved() const
{
    return TwoLists::changed(rgrSource, rgrDest, GridColumn(*rgrSource, u"POS"));
}

// The move buttons need a loaded stay and rows on the side they take from. The main-room change
// also needs the full screen rather than the popup, no pending moves, more than one stay, and a
// main row whose room number is not 10 characters long.
void TfrmDAI030::updateMoveState()
{
    const bool loaded = !m_rsvNo.isEmpty() && !bbtSearch->isEnabled();
    sbtAddOne->setEnabled(loaded && rgrSource->rowCount() > 0);
    sbtAddAll->setEnabled(loaded && rgrSource->rowCount() > 0);
    sbtRemoveOne->setEnabled(loaded && rgrDest->rowCount() > 0);
    sbtRemoveAll->setEnabled(loaded && rgrDest->rowCount() > 0);
    bbtChangeMainRoom->setEnabled(loaded && !m_popup && !moved() && rgrGrid->rowCount() > 1 &&
                                  Cell(u"ROOM_NO", 0).size() != 10);
}

void TfrmDAI030::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    updateMoveState();
}

// Each moved row's quoted room number enters m_rooms when it goes to the related list and leaves
// m_rooms when it goes back, so a later candidate reload keeps leaving it out.
void TfrmDAI030::move(bool in, bool all)
{
    TwoLists::moveRows(in ? rgrSource : rgrDest, in ? rgrDest : rgrSource, all,
                       GridColumn(*rgrSource, u"ROOM_NO"), {}, [&](const QStringList &cells) {
                           const QString quoted =
                               u'\'' + cells.value(GridColumn(*rgrSource, u"ROOM_NO")) + u'\'';
                           if (in)
                               m_rooms << quoted;
                           else
                               m_rooms.removeAll(quoted);
                       });
    updateMoveState();
}

void TfrmDAI030::bbtSaveClick()
{
    SaveOptions steps;
    steps.owner = this;
    steps.nightAuditDate = TaskDate;
    // nothing moved: nothing to say either
    steps.checks = [this] { return moved(); };
    steps.passwordProgram = QStringLiteral("DAI030");
    // After a failure the lists keep their moves, so the user can save again.
    steps.afterFailure = SaveOptions::AfterFailure::KeepScreen;
    const QString roomNo = edtRoomNo->text().trimmed();
    const bool saved = RunSave(steps, [&](const WriteAuthor &author) {
        StoredProc &proc = frmZZD000->prcProc;
        auto call = [&](const QString &name, const QList<std::pair<QString, QString>> &values) {
            proc.setProcName(name);
            proc.clearParams();
            for (const auto &[n, v] : values)
                proc.bind(n, v);
            proc.execChecked(author);
        };
        // An ungrouped stay first gets a new master number. PR_DAI030_01 registers the searched
        // stay under that number before any other stay joins it.
        const bool grouped = m_rsvNo + u'-' + m_manageNo != m_masterNo;
        const QString master = grouped ? m_masterNo : GetNewMasterNo();
        // Thrown inside the save callback, so nothing is committed when no number comes back.
        if (master.isEmpty())
            throw EProcRefusal(QStringLiteral("Master 번호 인출 시 에러 발생 - 2"));
        if (!grouped)
            call(QStringLiteral("PR_DAI030_01"), {{QStringLiteral("AMASTER_NO"), master},
                                                  {QStringLiteral("AUPJANG_CODE"), CurUpjangCode},
                                                  {QStringLiteral("ARSV_NO"), m_rsvNo},
                                                  {QStringLiteral("AMANAGE_NO"), m_manageNo},
                                                  {QStringLiteral("AROOM_NO"), roomNo}});
        // 'L' rows on the related side are the rooms moved in; each joins the new master with its
        // old master number and the main stay's keys.
        for (int r = 0; r < rgrDest->rowCount(); ++r)
            if (GridCell(*rgrDest, u"POS", r) == u"L")
                call(QStringLiteral("PR_DAI030_02"),
                     {{QStringLiteral("ANEW_MASTER_NO"), master},
                      {QStringLiteral("AOLD_MASTER_NO"), GridCell(*rgrDest, u"MASTER_NO", r)},
                      {QStringLiteral("AUPJANG_CODE"), GridCell(*rgrDest, u"UPJANG_CODE", r)},
                      {QStringLiteral("ARSV_NO"), GridCell(*rgrDest, u"RSV_NO", r)},
                      {QStringLiteral("AMANAGE_NO"), GridCell(*rgrDest, u"MANAGE_NO", r)},
                      {QStringLiteral("AMAIN_UPJANG_CODE"), CurUpjangCode},
                      {QStringLiteral("AMAIN_RSV_NO"), m_rsvNo},
                      {QStringLiteral("AMAIN_MANAGE_NO"), m_manageNo},
                      {QStringLiteral("ATASK_DATE"), TaskDate},
                      {QStringLiteral("ATRANS_YN"), QStringLiteral("N")}});
        // 'R' rows back among the candidates are the rooms moved out; each is detached from the
        // master number it was loaded with.
        for (int r = 0; r < rgrSource->rowCount(); ++r)
            if (GridCell(*rgrSource, u"POS", r) == u"R")
                call(QStringLiteral("PR_DAI030_03"),
                     {{QStringLiteral("AUPJANG_CODE"), GridCell(*rgrSource, u"UPJANG_CODE", r)},
                      {QStringLiteral("ARSV_NO"), GridCell(*rgrSource, u"RSV_NO", r)},
                      {QStringLiteral("AMANAGE_NO"), GridCell(*rgrSource, u"MANAGE_NO", r)},
                      {QStringLiteral("AMASTER_NO"), GridCell(*rgrSource, u"MASTER_NO", r)},
                      {QStringLiteral("AMAIN_UPJANG_CODE"), CurUpjangCode},
                      {QStringLiteral("AMAIN_RSV_NO"), m_rsvNo},
                      {QStringLiteral("AMAIN_MANAGE_NO"), m_manageNo},
                      {QStringLiteral("ATASK_DATE"), TaskDate},
                      {QStringLiteral("ATRANS_YN"), QStringLiteral("N")}});
    });
    if (!saved)
        return;
    // Records the commit for committed(), then hands over to afterCommit, which the popup
    // overrides.
    m_committed = true;
    afterCommit();
}

void TfrmDAI030::afterCommit()
{
    // The room number is taken before bbtCancelClick clears the edit, so the screen can search the
    // same stay again.
    const QString roomNo = edtRoomNo->text().trimmed();
    bbtCancelClick();
    edtRoomNo->setText(roomNo);
    bbtSearchClick();
}

void TfrmDAI030::bbtCancelClick()
{
    // Loading is suppressed through the base cancel and the combo reset, so neither starts a
    // candidate load while the keys are empty.
    m_suppressLoad = true;
    clearLists();
    edtRoomNo->clear();
    wlbGuestName->clear();
    m_rsvNo.clear();
    m_manageNo.clear();
    m_masterNo.clear();
    TfrmDZI020::bbtCancelClick();
    cboUpjang->setValue(CurUpjangCode);
    m_suppressLoad = false;
    updateMoveState();
}

void TfrmDAI030::FormClose()
{
    m_rooms.clear();
    TfrmDZI020::FormClose();
}

// A night audit lock is checked before the current row is read.
void TfrmDAI030::bbtAutoTransClick()
{
    FormKit::requireUsable(bbtAutoTrans);
    CheckNightAuditLock(CurUpjangCode, TaskDate);
    const int r = rgrGrid->row();
    if (r < 0 || r >= rgrGrid->rowCount())
        return;
    // The main row opens the master's transfer setup; any other row opens the room's setup
    // together with row 0's room, which the query ordering makes the main room.
    if (Cell(u"MAIN_YN", r) == u"Y")
        OpenMasterTransferSetup(Cell(u"ROOM_NO", r), {});
    else
        OpenRoomTransferSetup(Cell(u"ROOM_NO", r), Cell(u"ROOM_NO", 0), {});
}

void TfrmDAI030::bbtChangeMainRoomClick()
{
    FormKit::requireUsable(bbtChangeMainRoom);
    CheckNightAuditLock(CurUpjangCode, TaskDate);
    QString newMain;
    // Row 0 holds the current main room. A cancelled dialog or an empty choice leaves the screen
    // unchanged; otherwise the screen is cleared and searched again from the new main room.
    if (!ShowChangeMainRoom(Cell(u"ROOM_NO", 0), newMain) || newMain.isEmpty())
        return;
    bbtCancelClick();
    edtRoomNo->setText(newMain);
    bbtSearchClick();
}

// ---- the popup ----

TfrmDAI031::TfrmDAI031(QWidget *owner, const QString &roomNo) : TfrmDAI030(owner)
{
    setObjectName(QStringLiteral("frmDAI031"));
    setWindowTitle(QStringLiteral("관련객실 관리(PopUp)"));
    m_popup = true;
    // The popup hides the key columns of all three grids, which the full screen shows only where
    // their fields are not hidden.
    for (QStringView field : {u"UPJANG_CODE", u"RSV_NO", u"MANAGE_NO"})
        rgrGrid->column(Col(field)).setVisible(false);
    for (TRealGrid *g : {rgrSource, rgrDest})
        for (QStringView field : {u"UPJANG_CODE", u"RSV_NO", u"MANAGE_NO", u"MASTER_NO", u"POS"})
            g->column(GridColumn(*g, field)).setVisible(false);
    // Cancel, transfer setup and main-room change are hidden and disabled as well, so their
    // hotkeys stop at requireUsable.
    for (QPushButton *b : {bbtCancel, bbtAutoTrans, bbtChangeMainRoom}) {
        b->hide();
        b->setEnabled(false);
    }
    // Only the edit is filled here; the search runs from showEvent once the popup is visible.
    edtRoomNo->setText(roomNo);
}

void TfrmDAI031::FormCreate()
{
    TfrmDAI030::FormCreate();
    // the rights asked are the screen's
    stbMessage->setPanelText(0, QStringLiteral("DAI030"));
}

// The room is searched once the popup is up (its window, not this embedded screen,
// takes the activation).
void TfrmDAI031::showEvent(QShowEvent *e)
{
    // m_activated lets only the first show search; the queued call runs after the show event has
    // been handled.
    TfrmDAI030::showEvent(e);
    if (m_activated)
        return;
    m_activated = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // With no room number given, the popup opens empty and waits for a search.
            if (!edtRoomNo->text().trimmed().isEmpty())
                RunAction([this] { bbtSearchClick(); });
        },
        Qt::QueuedConnection);
}

// closes only once the moves are stored; a refused or failed save leaves it open
void TfrmDAI031::afterCommit()
{
    // Closes the popup instead of searching again; ShowRelatedRooms then reports the commit.
    bbtCloseClick();
}

// Runs the popup modally on the stack and returns committed() after it closes, so the caller can
// tell whether any moves were stored.
bool ShowRelatedRooms(const QString &roomNo)
{
    TfrmDAI031 popup(nullptr, roomNo);
    popup.ShowModal();
    return popup.committed();
}
