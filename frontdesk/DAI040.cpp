/*
 * Assigns rooms to one reservation at a time. A search by exactly one of the event, reservation or
 * member number fills the reservation grid. Entering a row loads three lists: the rooms already
 * blocked for that reservation (rgrDest, POS 'R'), the free rooms matching the filters (rgrSource,
 * POS 'L'), and every room blocked on that check-in day under the same criterion (rgrTotal).
 * m_rooms mirrors rgrDest so the free-room query leaves those rooms out. m_suppressLoad silences
 * reloads while combos are refilled or reset, and m_loadedRow keeps rgrDest from being reread
 * while only the filters change. Save makes one stored-procedure call with status 3 and no room,
 * then one call with status 2 per rgrDest row.
 */
#include "DAI040.h"

#include "DAH010.h"
#include "app/base/FieldKeys.h"
#include "app/base/FieldNames.h"
#include "common/DBP140.h"
#include "TwoLists.h"

#include "app/base/Dispatch.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "app/forms/GridFields.h"
#include "app/forms/PickerButton.h"
#include "common/CodeLookup.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// The rooms of the two lists, and of every room given for the day (`total`).
QList<InputField> assignRoomFields(bool total)
{
    // Both lists share these specs, so a row moved between them keeps its columns in the same
    // places; the total list hides CLEAN_STAT.
    QList<InputField> fields{InputField::Text("ROOM_NO", "객실번호", 60).ReadOnly().Center().FooterCount(),
                             InputField::Text("EXCLUSIVE_YN", "전용", 36).ReadOnly().Center(),
                             InputField::Text("ROOM_TYPE", "유형", 36).ReadOnly().Center(),
                             InputField::Text("ROOM_VIEW", "전망", 36).ReadOnly().Center(),
                             InputField::Text("ROOM_STAT", "상태", 36).ReadOnly().Center(),
                             InputField::Text("CLEAN_STAT", "상태2", 40).ReadOnly().Center().Hidden(total),
                             InputField::Text("GUEST_NAME", "투숙객명", 90).ReadOnly()};
    // POS is what TwoLists::changed reads to tell where a row was loaded, 'R' for assigned and 'L'
    // for free; the total list shows the manager's name instead.
    fields << (total ? InputField::Text("U_EMP_NAME", "담당자", 70).ReadOnly()
                     : InputField::Text("POS", "Position").ReadOnly().Hidden());
    return fields;
}

// Feeds STRING_TO_ARRAY(:AROOM_LIST, ',') in the free-room query, e.g. rooms 0101 and 0102 bind
// "0101,0102".
QString joinedRooms(const QStringList &rooms)
{
    // an empty list still binds one value no room number has
    return rooms.isEmpty() ? QStringLiteral(",") : rooms.join(u',');
}

// The reservations found by the search's criterion; the search gives its SQL.
InputPage assignPage()
{
    // RSV_NO is the shortened number for display; the hidden REAL_RSV_NO holds the full number
    // that every later query binds.
    return {
        .name = QStringLiteral("frmDAI040"),
        .caption = QStringLiteral("Room Assign"),
        .fields =
            {
                InputField::Text("RSV_NO", "예약번호", 70).ReadOnly().Center().FooterCount(),
                InputField::Text("GUEST_NAME", "투숙객명", 90).ReadOnly(),
                InputField::Text("ROOM_TYPE", "객실유형", 55).ReadOnly().Center(),
                InputField::Text("ROOM_VIEW", "객실전망", 55).ReadOnly().Center(),
                InputField::Text("ROOM_CNT", "예약수", 50).ReadOnly().Integer().Right().FooterSum(),
                InputField::Text("BLOCK_CNT", "블럭수", 50).ReadOnly().Integer().Right().FooterSum(),
                InputField::Text("CHECKIN_ROOM_CNT", "입실수", 50).ReadOnly().Integer().Right().FooterSum(),
                InputField::Date("CHECKIN_DATE", "입실일자", 80).ReadOnly(),
                InputField::Text("NIGHTS", "박수", 35).ReadOnly().Right(),
                InputField::Date("CHECKOUT_DATE", "퇴실일자", 80).ReadOnly(),
                InputField::Text("MEMBER_NO", "회원번호", 85).ReadOnly().Center(),
                InputField::Text("MEMBER_NAME", "회원성명", 80).ReadOnly(),
                InputField::Text("ACCEPT_NAME", "예약자명", 80).ReadOnly(),
                InputField::Text("GROUP_YN", "단체여부", 55).ReadOnly().YesNoCheck().Center(),
                InputField::Text("REAL_RSV_NO", "실제 예약번호", 80).ReadOnly().Hidden(),
            },
        .flags = InputPage::Footer,
    };
}

} // namespace

// The criteria, lists and commands must all exist before clearScreen, which clears edits and grids
// and resets every combo.
TfrmDAI040::TfrmDAI040(QWidget *parent) : TfrmDZI020(assignPage(), parent)
{
    buildCriteria();
    buildLists();
    buildCommands();
    clearScreen();
}

// The search line: the event, reservation and member numbers with their pickers.
void TfrmDAI040::buildCriteria()
{
    auto *criteria = new QWidget;
    auto *crow = new QHBoxLayout(criteria);
    crow->setContentsMargins(4, 0, 4, 0);
    // Each number edit takes only digits, up to 10; a name label is added only when a pointer for
    // it is passed, and it is named after the field.
    auto numberField = [&](const QString &caption, const QString &field, TwEdit *&edit, QToolButton *&picker,
                           TwLabel **name) {
        crow->addWidget(new QLabel(caption, criteria));
        edit = new TwEdit(criteria);
        edit->setObjectName(QStringLiteral("edt") + field);
        edit->setTag(FieldTag::Digits);
        edit->setMaxLength(10);
        edit->setFixedWidth(90);
        crow->addWidget(edit);
        picker = new QToolButton(criteria);
        picker->setObjectName(FieldNames::pickerOfStem(field));
        picker->setText(QStringLiteral("…"));
        picker->setFocusPolicy(Qt::NoFocus);
        crow->addWidget(picker);
        if (name) {
            *name = new TwLabel(criteria);
            (*name)->setObjectName(QStringLiteral("wlb") + (field == u"EventNo"
                                                                ? QStringLiteral("EventName")
                                                                : QStringLiteral("MemberName")));
            (*name)->setFixedWidth(110);
            crow->addWidget(*name);
        }
    };
    numberField(QStringLiteral("연 회 번 호"), QStringLiteral("EventNo"), edtEventNo, sbtSearchEventNo,
                &wlbEventName);
    numberField(QStringLiteral("예 약 번 호"), QStringLiteral("RsvNo"), edtRsvNo, sbtSearchRsvNo, nullptr);
    numberField(QStringLiteral("회 원 번 호"), QStringLiteral("MemberNo"), edtMemberNo, sbtSearchMemberNo,
                &wlbMemberName);
    auto *note = new QLabel(QStringLiteral("* 입실이 완료된 예약사항은 조회되지 않습니다."), criteria);
    note->setStyleSheet(QStringLiteral("color: red;"));
    crow->addWidget(note);
    crow->addStretch(1);
    PlaceOnSearchPanel(criteria);
    // A failed search leaves code and name as typed and reports false; otherwise both take the
    // found member's values.
    const auto pickMember = [](QString &code, QString &name) {
        TMemberInfo info;
        if (!SearchMemberInfo(code.trimmed(), info))
            return false;
        code = info.MEMBER_NO;
        name = info.MEMBER_NAME;
        return true;
    };
    const auto run = [](const std::function<void()> &f) { RunAction(f); };
    WirePicker({sbtSearchEventNo, edtEventNo, wlbEventName, pickMember}, run);
    WirePicker({sbtSearchMemberNo, edtMemberNo, wlbMemberName, pickMember}, run);
    // The reservation picker fills the edit from the arrivals list and then searches at once.
    connect(sbtSearchRsvNo, &QToolButton::clicked, this, [this] { RunAction([&] { pickReservation(); }); });
}

// The lists under the reservations: the free rooms, the rooms given, every room given
// for the day, and the filters over the free rooms.
void TfrmDAI040::buildLists()
{
    // Layout: the filter row spans columns 0 to 2 above the two lists, and the total list takes
    // column 3 across both rows.
    auto *lists = new QFrame(panMain);
    lists->setObjectName(QStringLiteral("panLists"));
    auto *grid = new QGridLayout(lists);
    grid->setContentsMargins(0, 4, 0, 0);
    auto *filters = new QHBoxLayout;
    auto combo = [&](const QString &caption, const QString &name) {
        filters->addWidget(new QLabel(caption, lists));
        auto *c = new TwCombo(lists);
        c->setObjectName(name);
        c->setMinimumWidth(90);
        filters->addWidget(c);
        return c;
    };
    cboDong = combo(QStringLiteral("동      별"), QStringLiteral("cboDong"));
    cboFloor = combo(QStringLiteral("층      별"), QStringLiteral("cboFloor"));
    cboRoomType = combo(QStringLiteral("객실유형"), QStringLiteral("cboRoomType"));
    cboRoomView = combo(QStringLiteral("객실전망"), QStringLiteral("cboRoomView"));
    filters->addStretch(1);
    grid->addLayout(filters, 0, 0, 1, 3);
    const TwoLists::Lists two = TwoLists::build(this, grid, assignRoomFields(false),
                                                {QStringLiteral("popRemoveAll"), QStringLiteral("popRemove"),
                                                 QStringLiteral("popAdd"), QStringLiteral("AddAll")},
                                                [this](bool in, bool all) { move(in, all); });
    rgrSource = two.source;
    // Every free row carries the current guest's name, so the column is hidden there.
    rgrSource->column(GridColumn(*rgrSource, u"GUEST_NAME")).setVisible(false);
    rgrDest = two.target;
    sbtRemoveAll = two.buttons.removeAll;
    sbtRemoveOne = two.buttons.removeOne;
    sbtAddOne = two.buttons.addOne;
    sbtAddAll = two.buttons.addAll;
    rgrTotal = new TRealGrid(lists);
    rgrTotal->setObjectName(QStringLiteral("rgrTotal"));
    rgrTotal->setColumnSpecs(TwoLists::columnSpecs(assignRoomFields(true)));
    rgrTotal->setFooterVisible(true);
    rgrTotal->setReadOnly(true);
    auto *totalBox = new QVBoxLayout;
    totalBox->addWidget(new QLabel(QStringLiteral("기    입    력       객    실"), lists));
    totalBox->addWidget(rgrTotal, 1);
    grid->addLayout(totalBox, 0, 3, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(2, 3);
    grid->setColumnStretch(3, 3);

    FillDongCombo(CurUpjangCode, *cboDong, true, true);
    FillFloorCombo(CurUpjangCode, QString(), *cboFloor);
    FillRoomTypeCombo(CurUpjangCode, QStringLiteral("T"), *cboRoomType);
    FillRoomTypeCombo(CurUpjangCode, QStringLiteral("V"), *cboRoomView);
    // Refilling the floor combo fires its own index signal; suppression keeps that from loading,
    // and the previous flag is restored so a change made while the screen is cleared stays quiet.
    // One load follows.
    connect(cboDong, &QComboBox::currentIndexChanged, this, [this] {
        RunAction([&] {
            const bool was = m_suppressLoad;
            m_suppressLoad = true;
            FillFloorCombo(CurUpjangCode, cboDong->value(), *cboFloor);
            cboFloor->setCurrentIndex(0);
            m_suppressLoad = was;
            loadLists();
        });
    });
    // Any other filter change reloads the free rooms; rgrDest stays because m_loadedRow still
    // matches the row.
    for (TwCombo *c : {cboFloor, cboRoomType, cboRoomView})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { RunAction([&] { loadLists(); }); });
}

// The screen's own commands: print and preview.
void TfrmDAI040::buildCommands()
{
    bbtPrint = FormKit::createButton(panButtons, QStringLiteral("bbtPrint"), QStringLiteral("출력(F11)"));
    bbtPreview = FormKit::createButton(panButtons, QStringLiteral("bbtPreview"), QStringLiteral("미리보기"));
    // Both are inserted at index 0, so print ends up first and preview second.
    buttonRow()->insertWidget(0, bbtPreview);
    buttonRow()->insertWidget(0, bbtPrint);

    // F11 prints and Shift+F11 previews, through the same handler as the buttons.
    QAction *print = FormKit::addHotkey(this, QStringLiteral("popHotkeyPrint"), QStringLiteral("출력"),
                                        QKeySequence(Qt::Key_F11));
    QAction *preview = FormKit::addHotkey(this, QStringLiteral("popHotkeyPreview"),
                                          QStringLiteral("미리보기"), QKeySequence(Qt::SHIFT | Qt::Key_F11));
    connect(print, &QAction::triggered, this, [this] { RunAction([&] { bbtPrintClick(false); }); });
    connect(bbtPrint, &QPushButton::clicked, this, [this] { RunAction([&] { bbtPrintClick(false); }); });
    connect(preview, &QAction::triggered, this, [this] { RunAction([&] { bbtPrintClick(true); }); });
    connect(bbtPreview, &QPushButton::clicked, this, [this] { RunAction([&] { bbtPrintClick(true); }); });
}

void TfrmDAI040::clearScreen()
{
    // Left on so the combo resets below cause no loads; only a search that finds rows clears it
    // again.
    m_suppressLoad = true;
    for (TwEdit *e : {edtEventNo, edtRsvNo, edtMemberNo})
        e->clear();
    wlbEventName->clear();
    wlbMemberName->clear();
    ShowStatusMessage({});
    for (TRealGrid *g : {rgrSource, rgrDest, rgrTotal}) {
        g->clearRows();
        g->recalcFooters();
    }
    m_rooms.clear();
    // -1 forces rgrDest to be reread on the next load.
    m_loadedRow = -1;
    for (TwCombo *c : {cboDong, cboFloor, cboRoomType, cboRoomView}) {
        c->setCurrentIndex(0);
        c->setEnabled(true);
    }
    // With suppression on, this disables all four move buttons.
    updateMoveState();
}

void TfrmDAI040::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    clearScreen();
}

// Only the event and member edits have a name label; the label is cleared first so a stale name
// never stays after the number changes or is emptied.
void TfrmDAI040::edtExit(QWidget *sender)
{
    TfrmDZI020::edtExit(sender);
    TwLabel *name = sender == edtEventNo ? wlbEventName : sender == edtMemberNo ? wlbMemberName : nullptr;
    if (!name)
        return;
    auto *edit = static_cast<TwEdit *>(sender);
    name->clear();
    if (edit->text().trimmed().isEmpty())
        return;
    TMemberInfo info;
    if (GetMemberInfo(NormalizeNo10(edit->text().trimmed()), info))
        name->setText(info.MEMBER_NAME);
}

// On a cancelled pick focus returns to the edit, but a number already typed there is still
// searched.
void TfrmDAI040::pickReservation()
{
    QString rsvNo;
    if (OpenArrivals(this, TaskDate, false, edtRsvNo->text().trimmed(), rsvNo, true))
        edtRsvNo->setText(rsvNo);
    else
        edtRsvNo->setFocus(Qt::OtherFocusReason);
    if (!edtRsvNo->text().trimmed().isEmpty())
        bbtSearchClick();
}

// inner=true shapes the clause for a subquery (loadLists' total list and the report) and binds the
// group code as ARSV_GUBUN_GROUP; the outer form uses AGROUP_CODE, which bbtSearchClick binds
// itself. The pad only indents. A member search outer gives " AND MEMBER_NO = :AMEMBER_NO  AND
// COALESCE(RSV_GUBUN, ' ') <> :AGROUP_CODE".
QString TfrmDAI040::criterionSql(bool inner) const
{
    const QString pad = inner ? QStringLiteral("        ") : QString();
    switch (m_criterion) {
    case Criterion::Event:
        return pad + QStringLiteral(" AND     MEMBER_NO = :AMEMBER_NO ") + pad +
               (inner ? QStringLiteral(" AND     RSV_GUBUN = :ARSV_GUBUN_GROUP")
                      : QStringLiteral(" AND     RSV_GUBUN = :AGROUP_CODE"));
    case Criterion::Member:
        return pad + QStringLiteral(" AND     MEMBER_NO = :AMEMBER_NO ") + pad +
               // a member's reservation without a kind is no group's
               (inner ? QStringLiteral(" AND     COALESCE(RSV_GUBUN, ' ') <> :ARSV_GUBUN_GROUP")
                      : QStringLiteral(" AND     COALESCE(RSV_GUBUN, ' ') <> :AGROUP_CODE"));
    case Criterion::Reservation:
        return pad + QStringLiteral(" AND     RSV_NO  = :ARSV_NO");
    case Criterion::None:
        break;
    }
    return {};
}

// A reservation criterion binds only the reservation number under the given name; otherwise the
// member number, and the group code 03 only when the statement names it.
void TfrmDAI040::bindCriterion(Query &q, const QString &rsvParam) const
{
    if (m_criterion == Criterion::Reservation) {
        q.bind(rsvParam, m_criterionValue);
        return;
    }
    q.bind(u"AMEMBER_NO", m_criterionValue);
    // the inner statements name the group code on their own
    if (q.findParam(u"ARSV_GUBUN_GROUP"))
        q.bind(u"ARSV_GUBUN_GROUP", QStringLiteral("03"));
}

// Exactly one criterion must be filled: none aborts quietly with focus on the reservation number,
// more than one is refused at the event number.
void TfrmDAI040::bbtSearchClick()
{
    const QString event = edtEventNo->text().trimmed(), rsv = edtRsvNo->text().trimmed(),
                  member = edtMemberNo->text().trimmed();
    const int filled = int(!event.isEmpty()) + int(!rsv.isEmpty()) + int(!member.isEmpty());
    if (filled == 0) {
        edtRsvNo->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    if (filled > 1) {
        RefuseField(edtEventNo, QStringLiteral("하나의 검색조건만 입력하십시요."));
        throw EAbort();
    }
    if (!event.isEmpty()) {
        m_criterion = Criterion::Event;
        m_criterionValue = event;
    } else if (!member.isEmpty()) {
        m_criterion = Criterion::Member;
        // Member numbers pass through NormalizeNo10 and reservation numbers through MakeNo99
        // before binding.
        m_criterionValue = NormalizeNo10(member);
    } else {
        m_criterion = Criterion::Reservation;
        m_criterionValue = MakeNo99(rsv);
    }
    qryQuery.close();
    // Only reservations with status R or U are listed; BLOCK_CNT counts A-status blocks on the
    // check-in day, and GROUP_YN is Y when RSV_GUBUN is 03.
    qryQuery.setSql(
        QStringLiteral("SELECT  TO_CHAR(TO_NUMBER(SUBSTR(RSV_NO, 3, 8))) AS RSV_NO,"
                       "        GUEST_NAME, ROOM_TYPE, ROOM_VIEW, ROOM_CNT,"
                       "        (SELECT COUNT(*) FROM DA100MS"
                       "         WHERE RSV_NO = C.RSV_NO AND TASK_DATE = C.CHECKIN_DATE AND BLOCK_STAT = 'A')"
                       "        AS BLOCK_CNT,"
                       "        CHECKIN_ROOM_CNT, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, MEMBER_NO,"
                       "        FN_BB010MS_01(MEMBER_NO) AS MEMBER_NAME,"
                       "        ACCEPT_NAME,"
                       "        DECODE(RSV_GUBUN, :AGROUP_CODE, 'Y', 'N') AS GROUP_YN,"
                       "        RSV_NO AS REAL_RSV_NO"
                       " FROM    CA010MS C"
                       " WHERE   UPJANG_CODE = :AUPJANG_CODE"
                       " AND     STATUS_CODE IN  ('R', 'U')") +
        criterionSql(false) + QStringLiteral(" ORDER BY RSV_NO"));
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode).bind(u"AGROUP_CODE", QStringLiteral("03"));
    bindCriterion(qryQuery, QStringLiteral("ARSV_NO"));
    m_loadedRow = -1;
    // The base search runs qryQuery and fills rgrGrid.
    TfrmDZI020::bbtSearchClick();
    if (rgrGrid->rowCount() == 0)
        return;
    // Loads stay suppressed after an empty result, so the lists and move buttons stay idle.
    m_suppressLoad = false;
    // Room type (and view, with RviewForecastingUse) now follows each reservation row, so the
    // clerk cannot change it.
    cboRoomType->setEnabled(false);
    if (RviewForecastingUse)
        cboRoomView->setEnabled(false);
    // Called directly so the first row's lists load even if no row-enter event follows the search.
    rgrGridRowEnter();
    ShowStatusMessage({});
    if (cboDong->count() <= 2)
        cboDong->setEnabled(false);
}

// Leaving a reservation drops the moves made for it, after asking.
void TfrmDAI040::rgrGridRowExit()
{
    // Throwing EAbort keeps the current row and its unsaved moves.
    if (changed() && !AskDialog(QStringLiteral("변경된 자료가 있습니다.\r\r작업을 취소하시겠습니까?")))
        throw EAbort();
    TfrmDZI020::rgrGridRowExit();
}

void TfrmDAI040::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    const int r = rgrGrid->row();
    if (m_suppressLoad || r < 0 || r >= rgrGrid->rowCount())
        return;
    m_suppressLoad = true;
    // The filters are set under suppression so each combo signal does not reload; a view of XX
    // leaves the view filter as it was.
    cboRoomType->setValue(Cell(u"ROOM_TYPE", r));
    if (Cell(u"ROOM_VIEW", r) != u"XX")
        cboRoomView->setValue(Cell(u"ROOM_VIEW", r));
    m_suppressLoad = false;
    // the assigned list is the current reservation's, read afresh
    m_loadedRow = -1;
    loadLists();
}

void TfrmDAI040::loadLists()
{
    const int r = rgrGrid->row();
    if (m_suppressLoad || r < 0 || r >= rgrGrid->rowCount())
        return;
    // A combo with no selection would bind a bare '%' filter only by chance, so nothing loads
    // until all four have one.
    for (TwCombo *c : {cboDong, cboFloor, cboRoomType, cboRoomView})
        if (c->currentIndex() < 0)
            return;
    const QString rsvNo = Cell(u"REAL_RSV_NO", r);
    const QString guest = Cell(u"GUEST_NAME", r);
    const QString checkin = Cell(u"CHECKIN_DATE", r);
    const QString checkout = Cell(u"CHECKOUT_DATE", r);
    const QString exclusiveYn = QStringLiteral(
        "        DECODE(B.EXCLUSIVE_CODE, :AEXCLUSIVE_CODE_NORMAL, ' ', :AEXCLUSIVE_STR) AS EXCLUSIVE_YN,");
    Query &q = frmZZD000->qryQuery;

    // rgrDest and m_rooms are read only when the row changes; reading them on every filter change
    // would throw away moves not yet saved.
    if (m_loadedRow != r) {
        q.close();
        q.setSql(QStringLiteral("SELECT  A.ROOM_NO,") + exclusiveYn +
                 QStringLiteral("        B.ROOM_TYPE, B.ROOM_VIEW, B.ROOM_STAT, B.CLEAN_STAT,"
                                "        A.REMARKS AS GUEST_NAME, 'R' AS POS"
                                " FROM    DA100MS A, DZ020MS B, CA010MS C"
                                " WHERE   A.RSV_NO      = :ARSV_NO"
                                " AND     C.RSV_NO      = A.RSV_NO"
                                " AND     A.TASK_DATE   = C.CHECKIN_DATE"
                                " AND     A.BLOCK_STAT  = 'A'"
                                " AND     B.UPJANG_CODE = C.UPJANG_CODE"
                                " AND     B.ROOM_NO     = A.ROOM_NO"
                                " ORDER BY A.ROOM_NO"));
        q.bind(u"ARSV_NO", rsvNo)
            .bind(u"AEXCLUSIVE_CODE_NORMAL", QStringLiteral("01"))
            .bind(u"AEXCLUSIVE_STR", QStringLiteral("전용"));
        // The assigned rooms come from A-status blocks on the check-in day, with the block's
        // remarks shown as guest name.
        FillGridByField(*rgrDest, q);
        m_rooms.clear();
        for (int i = 0; i < rgrDest->rowCount(); ++i)
            m_rooms << GridCell(*rgrDest, u"ROOM_NO", i);
        m_loadedRow = r;
    }

    q.close();
    // Each filter binds its value plus '%', so an empty value matches all. Rooms in m_rooms are
    // left out, and so is any room with a DA100MS row from the check-in day through the day before
    // checkout; for a two-night stay that is the check-in day and the next one.
    q.setSql(
        QStringLiteral("SELECT  A.ROOM_NO,") + exclusiveYn +
        QStringLiteral("        B.ROOM_TYPE, B.ROOM_VIEW, B.ROOM_STAT, B.CLEAN_STAT,"
                       "        CAST(:AGUEST_NAME AS TEXT) AS GUEST_NAME,"
                       "        'L' AS POS"
                       " FROM    ("
                       "        SELECT  ROOM_NO"
                       "        FROM    DZ020MS"
                       "        WHERE   UPJANG_CODE           LIKE :AUPJANG_CODE"
                       "        AND     SUBSTR(ROOM_NO, 1, 2) LIKE :ADONG"
                       "        AND     SUBSTR(ROOM_NO, 3, 1) LIKE :AFLOOR"
                       "        AND     ROOM_TYPE             LIKE :AROOM_TYPE_CODE"
                       "        AND     ROOM_VIEW             LIKE :AROOM_VIEW_CODE"
                       "        AND     NOT (ROOM_NO = ANY (STRING_TO_ARRAY(:AROOM_LIST, ',')))"
                       "        EXCEPT"
                       "        SELECT  ROOM_NO"
                       "        FROM    DA100MS"
                       "        WHERE   ROOM_NO > ' '"
                       "        AND     TASK_DATE BETWEEN :ACHECKIN_DATE"
                       "                AND TO_CHAR(TO_DATE(:ACHECKOUT_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD')"
                       " ) A, DZ020MS B"
                       " WHERE   A.ROOM_NO     = B.ROOM_NO"
                       " AND     B.UPJANG_CODE = :AUPJANG_CODE"
                       " ORDER BY A.ROOM_NO"));
    q.bind(u"ADONG", cboDong->value() + u'%')
        .bind(u"AFLOOR", cboFloor->value() + u'%')
        .bind(u"AROOM_TYPE_CODE", cboRoomType->value() + u'%')
        .bind(u"AROOM_VIEW_CODE", cboRoomView->value() + u'%')
        .bind(u"AEXCLUSIVE_CODE_NORMAL", QStringLiteral("01"))
        .bind(u"AEXCLUSIVE_STR", QStringLiteral("전용"))
        .bind(u"AUPJANG_CODE", CurUpjangCode)
        .bind(u"AGUEST_NAME", guest)
        .bind(u"ACHECKIN_DATE", checkin)
        .bind(u"ACHECKOUT_DATE", checkout)
        .bind(u"AROOM_LIST", joinedRooms(m_rooms));
    FillGridByField(*rgrSource, q);

    q.close();
    // Lists the blocks of every reservation in this upjang with the same check-in date and the
    // same criterion; the room filters do not apply here.
    q.setSql(QStringLiteral("SELECT  A.ROOM_NO,") + exclusiveYn +
             QStringLiteral("        B.ROOM_TYPE, B.ROOM_VIEW, B.ROOM_STAT, B.CLEAN_STAT,"
                            "        A.REMARKS AS GUEST_NAME,"
                            "        FN_GET_EMP_NAME(A.U_EMP_NO) AS U_EMP_NAME"
                            " FROM    DA100MS A, DZ020MS B, CA010MS C"
                            " WHERE   A.ROOM_NO     > ' '"
                            " AND     A.BLOCK_STAT  = 'A'"
                            " AND     A.TASK_DATE   = C.CHECKIN_DATE"
                            " AND     A.RSV_NO      = C.RSV_NO"
                            " AND     B.UPJANG_CODE = C.UPJANG_CODE"
                            " AND     B.ROOM_NO     = A.ROOM_NO"
                            " AND     C.RSV_NO IN ("
                            "        SELECT  RSV_NO FROM CA010MS"
                            "        WHERE   UPJANG_CODE  = :AUPJANG_CODE"
                            "        AND     CHECKIN_DATE = :ACHECKIN_DATE") +
             criterionSql(true) + QStringLiteral(") ORDER BY A.ROOM_NO"));
    q.bind(u"AUPJANG_CODE", CurUpjangCode)
        .bind(u"ACHECKIN_DATE", checkin)
        .bind(u"AEXCLUSIVE_CODE_NORMAL", QStringLiteral("01"))
        .bind(u"AEXCLUSIVE_STR", QStringLiteral("전용"));
    bindCriterion(q, QStringLiteral("ARSV_NO"));
    FillGridByField(*rgrTotal, q);
    for (TRealGrid *g : {rgrSource, rgrDest, rgrTotal})
        g->recalcFooters();
    updateMoveState();
}

bool TfrmDAI040::changed() const
{
    return TwoLists::changed(rgrSource, rgrDest, GridColumn(*rgrSource, u"POS"));
}

void TfrmDAI040::updateMoveState()
{
    const int r = rgrGrid->row();
    const bool current = !m_suppressLoad && r >= 0 && r < rgrGrid->rowCount();
    // Rooms still to place are ROOM_CNT minus CHECKIN_ROOM_CNT, e.g. 5 booked with 2 checked in
    // gives 3; adding stays enabled while rgrDest holds fewer than 3 and rgrSource is not empty.
    const int left = current ? int(Cell(u"ROOM_CNT", r).toInt() - Cell(u"CHECKIN_ROOM_CNT", r).toInt()) : 0;
    const bool canAdd = current && rgrSource->rowCount() > 0 && rgrDest->rowCount() < left;
    sbtAddOne->setEnabled(canAdd);
    sbtAddAll->setEnabled(canAdd);
    sbtRemoveOne->setEnabled(current && rgrDest->rowCount() > 0);
    sbtRemoveAll->setEnabled(current && rgrDest->rowCount() > 0);
}

// Called once per row moved in; it assumes rgrGrid's current row is valid, which updateMoveState's
// checks make sure of before the add buttons work.
bool TfrmDAI040::CheckAddRoom(int sourceRow)
{
    const int r = rgrGrid->row();
    auto refuse = [this](const QString &text) { return RefuseField(rgrSource, text); };
    const int left = Cell(u"ROOM_CNT", r).toInt() - Cell(u"CHECKIN_ROOM_CNT", r).toInt();
    // Each check refuses the room with its message and stops there.
    if (rgrDest->rowCount() >= left)
        return refuse(QStringLiteral("이미 예약된 객실수만큼 선택되었습니다."));
    if (GridCell(*rgrSource, u"ROOM_TYPE", sourceRow) != Cell(u"ROOM_TYPE", r))
        return refuse(QStringLiteral("예약된 객실유형과 일치하지 않습니다"));
    if (Cell(u"ROOM_VIEW", r) != u"XX" &&
        GridCell(*rgrSource, u"ROOM_VIEW", sourceRow) != Cell(u"ROOM_VIEW", r))
        return refuse(QStringLiteral("예약된 객실전망과 일치하지 않습니다"));
    // the check-in's rule: another member in a member's exclusive room takes a manager
    const QString roomNo = GridCell(*rgrSource, u"ROOM_NO", sourceRow);
    // Here it only warns and still accepts the room; bbtSaveClick refuses it for non-admins.
    if (MembershipHotel &&
        GridCell(*rgrSource, u"EXCLUSIVE_YN", sourceRow).trimmed() == QStringLiteral("전용") &&
        !CheckExclusiveRoomMember(roomNo, Cell(u"MEMBER_NO", r)))
        ShowStatusMessage(QStringLiteral("전용객실 타회원입실은 관리자만 가능합니다."));
    return true;
}

void TfrmDAI040::move(bool in, bool all)
{
    // The check runs only for rows moving in; the callback keeps m_rooms in step with rgrDest, so
    // the next free-room load leaves moved-in rooms out. Both grids share column specs, so
    // rgrSource's ROOM_NO index fits either.
    TwoLists::moveRows(
        in ? rgrSource : rgrDest, in ? rgrDest : rgrSource, all, GridColumn(*rgrSource, u"ROOM_NO"),
        [&](int row) { return !in || CheckAddRoom(row); },
        [&](const QStringList &cells) {
            if (in)
                m_rooms << cells.value(GridColumn(*rgrSource, u"ROOM_NO"));
            else
                m_rooms.removeAll(cells.value(GridColumn(*rgrSource, u"ROOM_NO")));
        });
    updateMoveState();
}

void TfrmDAI040::bbtSaveClick()
{
    SaveOptions steps;
    steps.owner = this;
    steps.nightAuditDate = TaskDate;
    // A save with no moves is refused before anything is asked.
    steps.checks = [this] {
        if (changed())
            return true;
        return RefuseField(rgrSource, QStringLiteral("변경된 내용이 없습니다."));
    };
    steps.passwordProgram = QStringLiteral("DAI040");
    const int r = rgrGrid->row();
    // Read before RunSave, and used by the checks and the write below.
    const QString rsvNo = r >= 0 ? Cell(u"REAL_RSV_NO", r) : QString();
    const QString memberNo = r >= 0 ? Cell(u"MEMBER_NO", r) : QString();
    // the check-in's rule: only a manager puts another member into a member's exclusive room
    steps.checksAfterConfirm = [&] {
        if (!MembershipHotel || OperatorIsAdmin)
            return true;
        // Only rows moved in from the free list (POS 'L') are checked; rows loaded as assigned
        // pass.
        for (int i = 0; i < rgrDest->rowCount(); ++i)
            if (GridCell(*rgrDest, u"POS", i) == u"L" &&
                GridCell(*rgrDest, u"EXCLUSIVE_YN", i).trimmed() == QStringLiteral("전용") &&
                !CheckExclusiveRoomMember(GridCell(*rgrDest, u"ROOM_NO", i), memberNo)) {
                ShowErrorDialog(QStringLiteral("지정객실 회원이 아닌 경우 관리자만 입실처리가 가능합니다."));
                return false;
            }
        return true;
    };
    // On failure the screen and its moves stay, so the clerk can retry.
    steps.afterFailure = SaveOptions::AfterFailure::KeepScreen;
    steps.showStatus = [this](const QString &text) { ShowSaveStatus(text); };
    const bool saved = RunSave(steps, [&](const WriteAuthor &author) {
        StoredProc &proc = frmZZD000->prcProc;
        auto call = [&](const QString &room, const QString &remarks, const QString &status) {
            proc.setProcName(QStringLiteral("PR_DAI040_01"));
            proc.clearParams();
            proc.bind(u"AROOM_NO", room);
            proc.bind(u"ARSV_NO", rsvNo);
            proc.bind(u"AREMARKS", remarks);
            proc.bind(u"AEDITSTATUS", status);
            proc.execChecked(author);
        };
        // One call with status 3 and no room, then one status-2 call for each rgrDest row, loaded
        // or moved in, each with that row's guest name as remarks.
        call({}, {}, QStringLiteral("3"));
        for (int i = 0; i < rgrDest->rowCount(); ++i)
            call(GridCell(*rgrDest, u"ROOM_NO", i), GridCell(*rgrDest, u"GUEST_NAME", i),
                 QStringLiteral("2"));
    });
    if (!saved)
        return;
    // nothing pending is left to ask about while the screen clears
    m_rooms.clear();
    rgrSource->clearRows();
    rgrDest->clearRows();
    // Same order as bbtCancelClick: the base cancel, then clearScreen.
    TfrmDZI020::bbtCancelClick();
    clearScreen();
    // the screen empties as a cancel does: the clerk is told it was a save
    ShowDoneMessage(QStringLiteral("자료를 저장했습니다."));
}

// The report's condition line follows the search's criterion; default covers the reservation
// criterion and a screen never searched.
QString TfrmDAI040::printList(bool preview)
{
    TfrmDBP140 report;
    QString condition;
    switch (m_criterion) {
    case Criterion::Event:
        condition =
            QStringLiteral("연회번호 ") + edtEventNo->text().trimmed() + u'[' + wlbEventName->text() + u']';
        break;
    case Criterion::Member:
        condition =
            QStringLiteral("회원번호 ") + edtMemberNo->text().trimmed() + u'[' + wlbMemberName->text() + u']';
        break;
    default:
        condition = QStringLiteral("예약번호 ") + edtRsvNo->text().trimmed();
        break;
    }
    report.qrlCondition->setCaption(QStringLiteral("조회조건 : ") + condition);
    report.qrlSearchDuration->setCaption({});
    report.qrlSearchSort->setCaption({});
    // The report takes the inner criterion clause, so bindCriterion also binds group code 03 when
    // the report's SQL names ARSV_GUBUN_GROUP.
    report.qryQuery.setSql(TfrmDBP140::Sql(criterionSql(true)));
    report.qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    bindCriterion(report.qryQuery, QStringLiteral("ARSV_NO"));
    report.cdsQuery.open();
    // A preview returns an empty string; printing returns what Print gives.
    if (preview) {
        report.Preview();
        return {};
    }
    return report.Print();
}

void TfrmDAI040::bbtPrintClick(bool preview)
{
    // Hotkeys and buttons both come through here, so these button checks apply to either path.
    FormKit::requireUsable(bbtPrint);
    FormKit::requireUsable(bbtPreview);
    printList(preview);
}
