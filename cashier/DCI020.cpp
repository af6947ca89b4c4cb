/*
 * Registers other charges for one in-house stay. A search by room number lists the stay's posted
 * lines in rgrGrid: DC020MS charges and DC040MS transfers, unioned and ordered by update time. New
 * lines are typed into rgrNewData, and each code is resolved against the menu table loaded in
 * FormCreate. Cell exits, Enter and arrow keys run RecomputeLine, which fills amounts from a
 * fixed-price menu row or has PR_DCI020_02 split a typed price. The three sub-item buttons fill
 * the file-level lists through their popups and keep one summary line per kind. Save writes each
 * line with PR_DCI020_01, then that line's sub-item entries under the sequence number it returned;
 * the popup variant TfrmDCI021 searches once when activated and closes its dialog after a save.
 */
#include "DCI020.h"

#include "DCH020.h"
#include "DCH021.h"
#include "DCH022.h"

#include "app/base/Dispatch.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/ZZD000.h"
#include "app/base/RefuseField.h"
#include "app/forms/DZP040.h"
#include "app/forms/GridFields.h"
#include "common/DZP020.h"
#include "common/DZP021.h"
#include "common/DZP050.h"
#include "common/Numbering.h"
#include "common/RoomCriteria.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

// The sub-item entries the popups fill, shared at file scope rather than per form. ClearWork
// empties all three, deleting a sub-item line empties only its own list, and bbtSaveClick writes
// them after the line whose MENU_CODE matches their kind.
QList<TMiniBar> MiniBarList;
QList<TLaundry> LaundryList;
QList<TBroken> BrokenList;

namespace {

// Appended to a field's title to make the "please enter" refusal, as in "항목코드" + kEnter.
const QString kEnter = QStringLiteral("을(를) 입력하여 주십시요.");

// The three itemised charges: code, popup tab.
const char *const kSubItemCodes[] = {"D1007", "D1008", "D1009"};

// Maps a kind to its list: 0 is MiniBarList, 1 is LaundryList, and any other value is BrokenList.
// The count becomes the summary line's DETAIL_CNT.
int subItemCount(int kind)
{
    return kind == 0 ? int(MiniBarList.size()) : kind == 1 ? int(LaundryList.size()) : int(BrokenList.size());
}

// Uses the same kind mapping as subItemCount, so any kind other than 0 or 1 clears BrokenList.
void clearSubItems(int kind)
{
    if (kind == 0)
        MiniBarList.clear();
    else if (kind == 1)
        LaundryList.clear();
    else
        BrokenList.clear();
}

// Whole won of a cell; an empty or non-numeric text counts as 0 and never throws.
Decimal wholeWon(const QString &text)
{
    return Decimal::parse(text.trimmed()).value_or(Decimal());
}

// The new line's field of the menu key MENU_ITEM1 .. MENU_ITEM5 (i from 0).
QString menuItemField(int i)
{
    // For example, i = 0 gives MENU_ITEM1 and i = 4 gives MENU_ITEM5. The same name serves as the
    // grid field and, prefixed with 'A', as the parameter of PR_DCI020_02.
    return QStringLiteral("MENU_ITEM%1").arg(i + 1);
}

} // namespace

TfrmDCI020::TfrmDCI020(QWidget *parent) : TfrmDZI020(parent)
{
    setObjectName(QStringLiteral("frmDCI020"));
    setWindowTitle(QStringLiteral("기타요금등록"));
    EditAfterEmptySearch = true;

    // The order matters: buildGrids creates rgrNewData, and buildButtons binds
    // rgrNewData->OnDblClick, so the buttons must come after the grids.
    buildRoomCriteria();
    buildGrids();
    buildButtons();

    // SOURCE tells bbtDeleteMaechulClick which procedure undoes a line. The DC040MS half puts the
    // raising place's code and name in the menu columns, with its deferred amount as both price
    // and sale and a count of 1. Binding and opening happen in bbtSearchClick.
    qryQuery.setSql(QStringLiteral(
        // U_DATE orders the lines only
        "SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_NAME, UNIT_AMT, MENU_CNT,"
        "       SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT, REMARKS, UPJANG_TYPE, SOURCE, TRANSFER_HALF FROM ("
        " SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE, A.SEQ_NO, A.MENU_CODE,"
        // a line the system posted (room charge, calls, the minibar with its items) carries no
        // menu items: it takes its menu's name, as the folio names it
        "        COALESCE(B.MENU_NAME, (SELECT MAX(M.MENU_NAME) FROM JB010MS M"
        "                               WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE),"
        "                 A.MENU_CODE) AS MENU_NAME, A.UNIT_AMT, A.MENU_CNT, A.SALE_AMT, A.NET_AMT,"
        "        A.VAT_AMT, A.SVC_AMT, A.REMARKS, C.UPJANG_TYPE, 'DC020MS' AS SOURCE, 'N' AS TRANSFER_HALF, A.U_DATE"
        "   FROM DC020MS A"
        "   LEFT JOIN JB010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_CODE = A.MENU_CODE"
        "        AND B.MENU_ITEM1 = A.MENU_ITEM1 AND B.MENU_ITEM2 = A.MENU_ITEM2 AND B.MENU_ITEM3 = A.MENU_ITEM3"
        "        AND B.MENU_ITEM4 = A.MENU_ITEM4 AND B.MENU_ITEM5 = A.MENU_ITEM5"
        "   LEFT JOIN JA010MS C ON C.UPJANG_CODE = A.UPJANG_CODE"
        "  WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO"
        "    AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC) AND A.ITEM_STAT IN ('N', 'XR')"
        " UNION ALL"
        " SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE, A.SEQ_NO, A.RAISE_UPJANG_CODE, B.UPJANG_NAME,"
        "        A.DEFERED_AMT, 1, A.DEFERED_AMT, 0, 0, 0, A.REMARKS, B.UPJANG_TYPE, 'DC040MS',"
        // the received half of an amount transfer is undone with its sender, never here
        "        CASE WHEN FN_DCH030_IS_HALF('DC040MS', A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE, A.SEQ_NO)"
        "             THEN 'Y' ELSE 'N' END, A.U_DATE"
        "   FROM DC040MS A"
        "   LEFT JOIN JA010MS B ON B.UPJANG_CODE = A.RAISE_UPJANG_CODE"
        "  WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO"
        "    AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC) AND A.ITEM_STAT IN ('N', 'XR')) L"
        " ORDER BY U_DATE, TASK_DATE, SEQ_NO"));
}

// The room or banquet number, picked among the stays in house.
void TfrmDCI020::buildRoomCriteria()
{
    // The picker opens only in search mode. It fills roomNo and discards the other stay details it
    // returns, since bbtSearchClick looks the stay up again from the room number.
    const RoomCriteria room = BuildRoomCriteria(
        this,
        RoomCriterion(QStringLiteral("* 객실/연회번호"),
                      [this](QString &roomNo, QString &) {
                          QString rsvNo, manageNo, masterNo, mainYn, checkinDate, checkoutDate;
                          return isSearchMode() && PickInHouseRoomDetail(rsvNo, manageNo, roomNo, masterNo,
                                                                         mainYn, checkinDate, checkoutDate);
                      }),
        [this] { bbtSearchClick(); });
    edtRoomNo = room.edit;
    sbtSearchRoomNo = room.button;
    wlbGuestName = room.guest;
    PlaceOnSearchPanel(room.panel);
}

// The lines posted above, the lines added below.
void TfrmDCI020::buildGrids()
{
    // The static_cast takes panGrid's layout to be a QVBoxLayout. The first title goes in at index
    // 0 above rgrGrid; the second title, rgrNewData and the status label are appended below it.
    panData->hide();
    auto *box = static_cast<QVBoxLayout *>(panGrid->layout());
    auto *posted = new QLabel(QStringLiteral("기     발     생     매     출"), panGrid);
    posted->setAlignment(Qt::AlignCenter);
    box->insertWidget(0, posted);
    auto *added = new QLabel(QStringLiteral("추     가     발     생"), panGrid);
    added->setAlignment(Qt::AlignCenter);
    box->addWidget(added);
    rgrNewData = new TRealGrid(panGrid);
    rgrNewData->setObjectName(QStringLiteral("rgrNewData"));
    box->addWidget(rgrNewData);
    stbStatus = new QLabel(panGrid);
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    box->addWidget(stbStatus);

    // These columns match the posted-lines query's fields by name. Every one is read-only, and the
    // footers show a count of the dates and the sums of the four amounts.
    SetFields({
        InputField::Text("UPJANG_CODE", "영업장코드").Hidden().ReadOnly(),
        InputField::Text("RSV_NO", "예약번호").Hidden().ReadOnly(),
        InputField::Text("MANAGE_NO", "관리번호").Hidden().ReadOnly(),
        InputField::Date("TASK_DATE", "영업일자", 85).ReadOnly().FooterCount(),
        InputField::Text("SEQ_NO", "순번").Hidden().ReadOnly(),
        InputField::Text("MENU_CODE", "항목코드", 70).ReadOnly().Center(),
        InputField::Text("MENU_NAME", "항목명", 150).ReadOnly(),
        InputField::Number("UNIT_AMT", "판매단가", 80).ReadOnly().Format("#,##0").Right(),
        InputField::Number("MENU_CNT", "수량", 45).ReadOnly().Right(),
        InputField::Number("SALE_AMT", "매출금액", 90).ReadOnly().Format("#,##0").Right().FooterSum(),
        InputField::Number("NET_AMT", "공급가액", 90).ReadOnly().Format("#,##0").Right().FooterSum(),
        InputField::Number("VAT_AMT", "부가세", 80).ReadOnly().Format("#,##0").Right().FooterSum(),
        InputField::Number("SVC_AMT", "봉사료", 80).ReadOnly().Format("#,##0").Right().FooterSum(),
        InputField::Text("REMARKS", "참고사항", 200).ReadOnly(),
        InputField::Text("UPJANG_TYPE", "발생 영업장 타입").Hidden().ReadOnly(),
        InputField::Text("SOURCE", "원천").Hidden().ReadOnly(),
        InputField::Text("TRANSFER_HALF", "금액이체").Hidden().ReadOnly(),
    });
    // The posted lines are only for viewing and picking a line to delete, so editing is off and a
    // click selects the whole row.
    rgrGrid->setFooterVisible(true);
    rgrGrid->setOption(TCustomRealGrid::wgoEditing, false);
    rgrGrid->setOption(TCustomRealGrid::wgoRowSelect, true);

    // The menu row of a line: the item code typed (or picked), the menu's code and keys;
    // DETAIL_CNT holds the entries of a sub-item line (-1 on a line added with F4).
    rgrNewData->setColumnSpecs(
        {QStringLiteral("항목코드;field=ITEM_CODE;width=70;maxlen=3;upper;align=center"),
         QStringLiteral("메뉴구분1;field=MENU_ITEM1;hidden"),
         QStringLiteral("메뉴구분2;field=MENU_ITEM2;hidden"),
         QStringLiteral("메뉴구분3;field=MENU_ITEM3;hidden"),
         QStringLiteral("메뉴구분4;field=MENU_ITEM4;hidden"),
         QStringLiteral("메뉴구분5;field=MENU_ITEM5;hidden"),
         QStringLiteral("항목명;field=MENU_NAME;width=150;readonly;display"),
         QStringLiteral("판매단가;field=UNIT_AMT;width=80;maxlen=7;type=num;format=#,##0;align=right"),
         QStringLiteral("수량;field=MENU_CNT;width=45;maxlen=2;type=num;align=right"),
         QStringLiteral(
             "매출금액;field=SALE_AMT;width=90;readonly;display;type=num;format=#,##0;align=right;footer=sum"),
         QStringLiteral(
             "공급가액;field=NET_AMT;width=90;readonly;display;type=num;format=#,##0;align=right;footer=sum"),
         QStringLiteral(
             "부가세;field=VAT_AMT;width=80;readonly;display;type=num;format=#,##0;align=right;footer=sum"),
         QStringLiteral(
             "봉사료;field=SVC_AMT;width=80;readonly;display;type=num;format=#,##0;align=right;footer=sum"),
         QStringLiteral("참고사항;field=REMARKS;width=200;maxlen=100"),
         QStringLiteral("실제메뉴코드;field=MENU_CODE;hidden"),
         QStringLiteral("비활성화;field=DETAIL_CNT;hidden")});
    rgrNewData->setFooterVisible(true);
    // Enter moves on like Tab. newDataKeyDown still sees Enter first, recomputes the line and may
    // redirect the move.
    rgrNewData->setOptions(TCustomRealGrid::wgoAlwaysShowEditor | TCustomRealGrid::wgoAlwaysShowSelection |
                           TCustomRealGrid::wgoArrowMove | TCustomRealGrid::wgoEditing |
                           TCustomRealGrid::wgoEnterToTab);
    rgrNewData->OnKeyDown = [this](int &key, Qt::KeyboardModifiers m) { newDataKeyDown(key, m); };
    rgrNewData->OnKeyPress = [this](QChar &key) { newDataKeyPress(key); };
    rgrNewData->OnCellEnter = [this](int col, int row) { newDataCellEnter(col, row); };
    // Leaving any cell recomputes the line for the field just left. RecomputeLine returns at once
    // while m_removing or m_recomputing is set.
    rgrNewData->OnCellExit = [this](int col, int) { RecomputeLine(newField(col)); };
    // When ValidateNewLine refuses the line left, the row exit raises EAbort. A valid line instead
    // resets m_lastCode, so the next line's code fills afresh even if it is the same code.
    rgrNewData->OnRowExit = [this](int) {
        if (!ValidateNewLine())
            throw EAbort();
        m_lastCode.clear();
    };
}

// The sub-item, delete, package and transfer buttons with their hot keys.
void TfrmDCI020::buildButtons()
{
    bbtMiniBar = FormKit::createButton(panButtons, QStringLiteral("bbtMiniBar"), QStringLiteral("미니바"));
    bbtLaundry =
        FormKit::createButton(panButtons, QStringLiteral("bbtLaundry"), QStringLiteral("세탁서비스"));
    bbtBroken = FormKit::createButton(panButtons, QStringLiteral("bbtBroken"), QStringLiteral("손망실"));
    bbtDeleteMaechul = FormKit::createButton(panButtons, QStringLiteral("bbtDeleteMaechul"),
                                             QStringLiteral("매출삭제(F10)"));
    bbtPKGFNBUpjang =
        FormKit::createButton(panButtons, QStringLiteral("bbtPKGFNBUpjang"), QStringLiteral("PKG 매출"));
    bbtAutoTrans = FormKit::createButton(panButtons, QStringLiteral("bbtAutoTrans"),
                                         QStringLiteral("매출이체설정(F11)"));
    // i counts positions 0 to 5, so these six buttons sit in this order at the front of the button
    // row, before the ones already there.
    for (int i = 0; QPushButton * b :
                    {bbtMiniBar, bbtLaundry, bbtBroken, bbtPKGFNBUpjang, bbtDeleteMaechul, bbtAutoTrans})
        buttonRow()->insertWidget(i++, b);
    QPushButton *subItems[] = {bbtMiniBar, bbtLaundry, bbtBroken};
    const Qt::Key subItemKeys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3};
    // Each kind's button and its Ctrl+F1, Ctrl+F2 or Ctrl+F3 hotkey share one lambda that runs
    // bbtSubItemClick through RunAction. The index lines up with kSubItemCodes, subItemCount and
    // clearSubItems.
    for (int kind = 0; kind < 3; ++kind) {
        const auto run = [this, kind] { RunAction([this, kind] { bbtSubItemClick(kind); }); };
        connect(subItems[kind], &QPushButton::clicked, this, run);
        QAction *a = FormKit::addHotkey(this, QStringLiteral("popHotkeySubItem"), subItems[kind]->text(),
                                        QKeySequence(Qt::CTRL | subItemKeys[kind]));
        connect(a, &QAction::triggered, this, run);
    }
    FormKit::bind(bbtDeleteMaechul, &QPushButton::clicked, this, &TfrmDCI020::bbtDeleteMaechulClick);
    FormKit::bind(FormKit::addHotkey(this, QStringLiteral("popHotkeyDeleteMaechul"),
                                     QStringLiteral("매출삭제"), QKeySequence(Qt::Key_F10)),
                  &QAction::triggered, this, &TfrmDCI020::bbtDeleteMaechulClick);

    FormKit::bind(bbtPKGFNBUpjang, &QPushButton::clicked, this, &TfrmDCI020::bbtPKGFNBUpjangClick);
    FormKit::bind(FormKit::addHotkey(this, QStringLiteral("popHotkeyPKGFNBUpjang"),
                                     QStringLiteral("PKG 매출"), QKeySequence(Qt::CTRL | Qt::Key_F4)),
                  &QAction::triggered, this, &TfrmDCI020::bbtPKGFNBUpjangClick);
    FormKit::bind(bbtAutoTrans, &QPushButton::clicked, this, &TfrmDCI020::bbtAutoTransClick);
    FormKit::bind(FormKit::addHotkey(this, QStringLiteral("popHotkeyAutoTrans"),
                                     QStringLiteral("매출이체설정"), QKeySequence(Qt::Key_F11)),
                  &QAction::triggered, this, &TfrmDCI020::bbtAutoTransClick);
    // A double-click offers the menu lookup only on the code column; elsewhere it does nothing.
    rgrNewData->OnDblClick = [this] {
        if (newField(rgrNewData->col()) == u"ITEM_CODE")
            pickMenuForLine();
    };
}

QString TfrmDCI020::StatusText() const
{
    return stbStatus->text();
}

void TfrmDCI020::FormCreate()
{
    // The base set-up runs first. ClearWork then empties the lists, which are shared at file scope
    // and may hold entries from an earlier form.
    TfrmDZI020::FormCreate();
    ClearWork();
    LoadMenuTable();
    // With no other-charge menu, search is disabled and m_noMenu also stops
    // TfrmDCI021::SearchOnce.
    if (m_menu.empty()) {
        m_noMenu = true;
        bbtSearch->setEnabled(false);
        ShowErrorDialog(QStringLiteral("발생 가능한 기타매출 메뉴코드가 존재하지 않습니다.\r\r"
                                       "기타매출 메뉴코드를 추가하여 주십시요"));
    }
}

// Loads the place's menus of type D3 that are in use and valid on the business date, ordered by
// code and keys. The table is replaced whole on each call.
void TfrmDCI020::LoadMenuTable()
{
    m_menu.clear();
    const QString taskDate = GetTaskDate(); // a lookup of its own: read before this one is set up
    LookupQuery q(QStringLiteral(
        "SELECT MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_NAME, UNIT_AMT,"
        "       NET_AMT, VAT_AMT, TIP_AMT, SET_MENU1"
        "  FROM JB010MS"
        " WHERE UPJANG_CODE = :AUPJANG_CODE AND TYPE_CODE_1 = :ATYPE_CODE_ETC"
        "   AND :ATASK_DATE BETWEEN DATE_FROM AND DATE_TO AND USE_YN = 'Y'"
        " ORDER BY MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5"));
    q.bind(u"AUPJANG_CODE", CurUpjangCode);
    q.bind(u"ATYPE_CODE_ETC", QStringLiteral("D3"));
    q.bind(u"ATASK_DATE", taskDate);
    q.open();
    for (Query &r = q.query(); !r.eof(); r.next()) {
        MenuRow m;
        m.code = r.fieldByName(u"MENU_CODE").asString();
        for (int i = 0; i < 5; ++i)
            m.item[i] = r.fieldByName(QStringLiteral("MENU_ITEM%1").arg(i + 1)).asString();
        m.name = r.fieldByName(u"MENU_NAME").asString();
        m.unit = r.fieldByName(u"UNIT_AMT").asDecimal();
        m.net = r.fieldByName(u"NET_AMT").asDecimal();
        m.vat = r.fieldByName(u"VAT_AMT").asDecimal();
        m.tip = r.fieldByName(u"TIP_AMT").asDecimal();
        m.setMenu = r.fieldByName(u"SET_MENU1").asString();
        // itemCode is the key typed in the grid: the code's last two characters followed by
        // MENU_ITEM2. For example, code "D1007" with MENU_ITEM2 "1" gives "071", the key
        // bbtSubItemClick builds for the minibar.
        m.itemCode = m.code.right(2) + m.item[1];
        m_menu.push_back(m);
    }
}

// Resets only the new-line side and the sub-item lists; rgrGrid and m_stay are left as they are.
void TfrmDCI020::ClearWork()
{
    rgrNewData->clearRows();
    m_menuIndex = -1;
    m_lastCode.clear();
    MiniBarList.clear();
    LaundryList.clear();
    BrokenList.clear();
    stbStatus->clear();
}

int TfrmDCI020::findMenu(const QString &itemCode) const
{
    // A linear scan where the first row with the key wins, so two menu rows sharing a key always
    // resolve to the earlier one in MENU_CODE order. Returns -1 when none matches.
    for (size_t i = 0; i < m_menu.size(); ++i)
        if (m_menu[i].itemCode == itemCode)
            return int(i);
    return -1;
}

void TfrmDCI020::bbtSearchClick()
{
    FormKit::requireUsable(bbtSearch);
    if (edtRoomNo->text().trimmed().isEmpty()) {
        RefuseField(edtRoomNo, QStringLiteral("객실번호") + kEnter);
        throw EAbort();
    }
    // The stay and guest name are cleared before the lookup, so a refused search leaves no stay
    // behind for the sub-item and transfer buttons.
    m_stay = {};
    wlbGuestName->clear();
    QString roomNo = edtRoomNo->text().trimmed();
    // A four-character room number is padded to five by ZeroPad5 before the lookup and shown back
    // in the edit. Any other length is looked up as typed.
    if (roomNo.size() == 4)
        roomNo = ZeroPad5(roomNo);
    edtRoomNo->setText(roomNo);
    Stay stay;
    stay.roomNo = roomNo;
    // For a room not in house, the room's notice for the business date is appended to the refusal
    // and the edit is cleared for a new entry.
    if (!GetInHouseStayDetail(roomNo, stay.rsvNo, stay.manageNo, stay.guestName, stay.masterNo, stay.mainYn,
                              stay.checkinDate, stay.checkoutDate, stay.taxYn)) {
        QString notice;
        GetRoomNotice(GetTaskDate(), roomNo, notice);
        edtRoomNo->clear();
        RefuseField(edtRoomNo, QStringLiteral("재실중인 객실/단체가 아닙니다.") + notice);
        throw EAbort();
    }
    m_stay = stay;
    wlbGuestName->setText(m_stay.guestName);
    // The stay's keys are bound before the base search, which runs qryQuery to list the posted
    // lines.
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    qryQuery.bind(u"ARSV_NO", m_stay.rsvNo);
    qryQuery.bind(u"AMANAGE_NO", m_stay.manageNo);
    TfrmDZI020::bbtSearchClick();
    // For a membership hotel, the minibar and laundry buttons are disabled again after every
    // search.
    if (MembershipHotel) {
        bbtMiniBar->setEnabled(false);
        bbtLaundry->setEnabled(false);
    }
    // Deleting needs a posted line to act on.
    bbtDeleteMaechul->setEnabled(rgrGrid->rowCount() > 0);
    rgrNewData->setFocus();
}

// The current line must validate before a new one is added. Inside the guard, m_recomputing keeps
// RecomputeLine and the code-cell lookup in newDataCellEnter from firing on the row and column
// moves. DETAIL_CNT -1 marks the line as added here. The guard ends before pickMenuForLine, so the
// lookup does open.
void TfrmDCI020::bbtAddClick()
{
    stbStatus->clear();
    FormKit::requireUsable(bbtAdd);
    if (!ValidateNewLine())
        throw EAbort();
    m_lastCode.clear();
    {
        const QScopedValueRollback<bool> guard(m_recomputing, true);
        const int r = rgrNewData->appendRow(RowStatus::Inserted);
        rgrNewData->setRow(r);
        setNewCell(u"DETAIL_CNT", r, QStringLiteral("-1"));
        rgrNewData->setCol(GridColumn(*rgrNewData, u"ITEM_CODE"));
    }
    rgrNewData->setFocus();
    // the fresh line's code is empty: the items are offered at once, Esc leaves it to typing
    pickMenuForLine();
}

void TfrmDCI020::bbtDeleteClick()
{
    const int r = rgrNewData->row();
    if (r < 0 || r >= rgrNewData->rowCount())
        return;
    if (!AskDialog(QStringLiteral("데이타를 삭제하시겠습니까?")))
        return;
    const QString code = newCell(u"MENU_CODE", r);
    // Only a DETAIL_CNT above zero marks a sub-item line; the -1 of an F4 line and an empty cell
    // both count as ordinary.
    const bool subItem = wholeWon(newCell(u"DETAIL_CNT", r)) > Decimal();
    // While m_removing is set, the cell and row exits that the removal raises neither recompute
    // nor validate the vanishing line.
    m_removing = true;
    rgrNewData->removeRow(r);
    m_removing = false;
    rgrNewData->recalcFooters();
    // The deleted line's code picks the list to empty. For example, "D1008" matches index 1 and
    // clears LaundryList, so a later save writes no laundry entries.
    if (subItem)
        for (int kind = 0; kind < 3; ++kind)
            if (code == QLatin1String(kSubItemCodes[kind]))
                clearSubItems(kind);
}

QString TfrmDCI020::newCell(QStringView field, int row) const
{
    return GridCell(*rgrNewData, field, row);
}

void TfrmDCI020::setNewCell(QStringView field, int row, const QString &text)
{
    SetGridCell(*rgrNewData, field, row, text);
}

QString TfrmDCI020::newField(int col) const
{
    // Gives an empty name for a column outside the grid, such as -1 when there is no current
    // column, so comparisons with field names simply fail.
    return col >= 0 && col < rgrNewData->colCount() ? rgrNewData->column(col).fieldName() : QString();
}

// Clears the menu-derived cells but keeps ITEM_CODE, REMARKS, the MENU_ITEM keys and DETAIL_CNT.
// Dropping m_lastCode means typing the same code again refills the line.
void TfrmDCI020::ClearNewLine(int row)
{
    for (QStringView field : {u"MENU_NAME", u"UNIT_AMT", u"MENU_CNT", u"SALE_AMT", u"NET_AMT", u"VAT_AMT",
                              u"SVC_AMT", u"MENU_CODE"})
        setNewCell(field, row, QString());
    m_lastCode.clear();
}

// The line starts at a count of 1, with amounts copied straight from the menu row and the menu's
// tip used as the service charge.
void TfrmDCI020::fillFromMenu(int row, const MenuRow &m)
{
    setNewCell(u"MENU_CODE", row, m.code);
    for (int i = 0; i < 5; ++i)
        setNewCell(menuItemField(i), row, m.item[i]);
    setNewCell(u"MENU_NAME", row, m.name);
    setNewCell(u"UNIT_AMT", row, m.unit.toString());
    setNewCell(u"MENU_CNT", row, QStringLiteral("1"));
    setLineAmounts(row, m.unit, m.net, m.vat, m.tip);
}

void TfrmDCI020::setLineAmounts(int row, const Decimal &sale, const Decimal &net, const Decimal &vat,
                                const Decimal &svc)
{
    setNewCell(u"SALE_AMT", row, sale.toString());
    setNewCell(u"NET_AMT", row, net.toString());
    setNewCell(u"VAT_AMT", row, vat.toString());
    setNewCell(u"SVC_AMT", row, svc.toString());
}

void TfrmDCI020::RecomputeLine(const QString &field)
{
    const int r = rgrNewData->row();
    // the cursor moves made here (and by F4 onto a fresh line) leave cells again
    if (m_removing || m_recomputing || r < 0 || r >= rgrNewData->rowCount())
        return;
    const QScopedValueRollback<bool> guard(m_recomputing, true);
    if (wholeWon(newCell(u"DETAIL_CNT", r)) > Decimal())
        return; // the sub-item popup's totals stand
    // Codes are compared in upper case, matching the grid column's upper option.
    QString code = newCell(u"ITEM_CODE", r).trimmed().toUpper();
    if (code.isEmpty()) {
        ClearNewLine(r);
        ShowErrorDialog(QStringLiteral("항목코드") + kEnter);
        rgrNewData->setCol(GridColumn(*rgrNewData, u"ITEM_CODE"));
        // a code left empty: the items are offered, the pick fills the line
        if (!offerMenu(r))
            throw EAbort();
        return;
    }
    // Short codes are padded to a three-character key: "7" becomes "071" and "07" becomes "071".
    // Three characters are left as they are. The padded code is written back before the lookup.
    if (code.size() == 1)
        code = u'0' + code + u'1';
    else if (code.size() == 2)
        code += u'1';
    setNewCell(u"ITEM_CODE", r, code);
    // m_menuIndex stays at the found row for later use, or at -1 after a failed lookup.
    m_menuIndex = findMenu(code);
    if (m_menuIndex < 0) {
        ClearNewLine(r);
        ShowErrorDialog(QStringLiteral("메뉴코드가 잘못 입력되었습니다."));
        throw EAbort();
    }
    const MenuRow &m = m_menu[size_t(m_menuIndex)];
    // An item with sub-items is refused here; such lines come only from the sub-item buttons.
    if (m.setMenu == u"Y") {
        ClearNewLine(r);
        ShowErrorDialog(QStringLiteral("하위메뉴가 존재하는 항목은 하단버튼을 통해서 입력하여주십시요"));
        throw EAbort();
    }
    if (field == u"ITEM_CODE") {
        // Leaving the code cell refills the line only when the code changed, so a price or count
        // typed earlier survives re-entering and leaving the code.
        if (code != m_lastCode) {
            fillFromMenu(r, m);
            m_lastCode = code;
        }
    } else if (field == u"UNIT_AMT" || field == u"MENU_CNT") {
        // The count is parsed as whole won, so an empty count multiplies by 0.
        const Decimal count = wholeWon(newCell(u"MENU_CNT", r));
        // A fixed-price menu puts its own price back over any typed one and scales the menu's
        // split. For example, a unit of 5,000 with net 4,545, VAT 455 and tip 0 at count 2 gives
        // sale 10,000, net 9,090, VAT 910 and service 0.
        if (m.unit > Decimal()) {
            setNewCell(u"UNIT_AMT", r, m.unit.toString());
            setLineAmounts(r, m.unit * count, m.net * count, m.vat * count, m.tip * count);
        } else {
            // Without a fixed price, PR_DCI020_02 splits the typed unit price for this menu under
            // the stay's tax flag. Its outputs are then multiplied by the count.
            StoredProc proc(&frmZZD000->dbsDB);
            proc.setProcName(QStringLiteral("PR_DCI020_02"));
            proc.bind(u"AUPJANG_CODE", CurUpjangCode);
            proc.bind(u"AMENU_CODE", newCell(u"MENU_CODE", r));
            for (int i = 0; i < 5; ++i)
                proc.bind(u'A' + menuItemField(i), newCell(menuItemField(i), r));
            proc.bind(u"ATAX_YN", m_stay.taxYn);
            proc.bind(u"ASALE_AMT", wholeWon(newCell(u"UNIT_AMT", r)).toString());
            try {
                stbStatus->setText(QStringLiteral("세금 계산 중.."));
                proc.execProc();
                stbStatus->clear();
                if (!proc.errorMsg().isEmpty())
                    throw EAppError(proc.errorMsg());
            } catch (const std::exception &e) {
                // On an error message or an exception, the status is cleared, save is disabled and
                // EAbort ends the recompute.
                stbStatus->clear();
                bbtSave->setEnabled(false);
                ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r") + QString::fromUtf8(e.what()));
                throw EAbort();
            }
            const auto out = [&](const char *name) {
                return wholeWon(proc.paramByName(QString::fromLatin1(name)).asString());
            };
            setLineAmounts(r, out("ASALE_AMT") * count, out("ANET_AMT") * count, out("AVAT_AMT") * count,
                           out("ASVC_AMT") * count);
        }
    }
    // The footers are summed again after any change to the line's amounts.
    rgrNewData->recalcFooters();
}

bool TfrmDCI020::ValidateNewLine()
{
    const int r = rgrNewData->row();
    // With no current line, or while a row is being removed, there is nothing to check.
    if (m_removing || r < 0 || r >= rgrNewData->rowCount())
        return true;
    const auto refuse = [&](QStringView field) {
        const int col = GridColumn(*rgrNewData, field);
        // the text first: entering an empty code opens the item lookup
        ShowErrorDialog(rgrNewData->column(col).title() + kEnter);
        rgrNewData->setCol(col);
        return false;
    };
    // The checks run in order: the code, then the price, then the count. The first failure moves
    // the cursor to its column and returns false.
    if (newCell(u"ITEM_CODE", r).trimmed().isEmpty())
        return refuse(u"ITEM_CODE");
    // An empty price becomes 0, so the next test refuses it rather than letting it pass as blank.
    if (newCell(u"UNIT_AMT", r).trimmed().isEmpty())
        setNewCell(u"UNIT_AMT", r, QStringLiteral("0"));
    if (wholeWon(newCell(u"UNIT_AMT", r)) <= Decimal())
        return refuse(u"UNIT_AMT");
    // An empty count defaults to 1 before the positive test.
    if (newCell(u"MENU_CNT", r).trimmed().isEmpty())
        setNewCell(u"MENU_CNT", r, QStringLiteral("1"));
    if (wholeWon(newCell(u"MENU_CNT", r)) <= Decimal())
        return refuse(u"MENU_CNT");
    // The two recomputes bring the amounts in line with the cells: as if the code were entered,
    // then as if the count were. A refusal from either, carried as EAbort, becomes false.
    try {
        RecomputeLine(QStringLiteral("ITEM_CODE"));
        RecomputeLine(QStringLiteral("MENU_CNT"));
    } catch (const EAbort &) {
        return false;
    }
    return true;
}

void TfrmDCI020::newDataCellEnter(int col, int row)
{
    const QString field = newField(col);
    // The status line shows a hint for the price and count cells and is cleared in every other
    // column.
    if (field == u"UNIT_AMT")
        stbStatus->setText(QStringLiteral(" * 판매단가가 설정되어있는 항목은 단가를 변경할 수 없습니다."));
    else if (field == u"MENU_CNT")
        stbStatus->setText(QStringLiteral(" * 판매단가가 '0'인 항목은 수량을 변경할 수 없습니다."));
    else
        stbStatus->clear();
    // The code, price and count columns take alphanumeric input, so the IME is switched on the
    // editor when there is one, otherwise on the grid.
    if (field == u"ITEM_CODE" || field == u"UNIT_AMT" || field == u"MENU_CNT")
        SetImeAlpha(rgrNewData->editorWidget() ? rgrNewData->editorWidget() : rgrNewData);
    // entering the code of a line without one offers the items (moves made here do not)
    if (field == u"ITEM_CODE" && !m_recomputing && !m_removing && !m_placing && row >= 0 &&
        row < rgrNewData->rowCount() && newCell(u"ITEM_CODE", row).trimmed().isEmpty())
        pickMenuForLine();
}

void TfrmDCI020::newDataKeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers)
    if (key == Qt::Key_F1 && newField(rgrNewData->col()) == u"ITEM_CODE") {
        // F1 on the code column is consumed and opens the lookup instead of reaching the grid.
        key = 0;
        pickMenuForLine();
        return;
    }
    // Up and Down recompute too but keep their move. Only Enter on the code is redirected, and
    // only after the recompute succeeded.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down) {
        // The editor is committed first, so RecomputeLine reads the typed text and not the cell's
        // old value.
        rgrNewData->commitEditor();
        const QString field = newField(rgrNewData->col());
        RecomputeLine(field);
        // the code's Enter goes on to the price: the name between is the menu's own
        if (field == u"ITEM_CODE" && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            key = 0;
            toUnitPrice();
        }
    }
}

void TfrmDCI020::toUnitPrice()
{
    rgrNewData->setCol(GridColumn(*rgrNewData, u"UNIT_AMT"));
}

// Digits only in the code, price and count; none in an item with sub-items, none in the
// price of a fixed-price item. The menu row is looked up by the line's own code, so a
// code that is not a number never raises here.
void TfrmDCI020::newDataKeyPress(QChar &key)
{
    const QString field = newField(rgrNewData->col());
    if (field != u"ITEM_CODE" && field != u"UNIT_AMT" && field != u"MENU_CNT")
        return;
    // Keys are filtered to digits; anything FilterDigitKey lets through that is not a digit needs
    // no menu check.
    key = FilterDigitKey(key);
    if (!key.isDigit())
        return;
    const int r = rgrNewData->row();
    // The menu row is found by the line's own code cell, and is -1 when there is no current line.
    const int index = r >= 0 && r < rgrNewData->rowCount() ? findMenu(newCell(u"ITEM_CODE", r)) : -1;
    // Any digit is allowed in the code column, and in the price or count of a line whose code has
    // no menu row.
    if (index < 0 || field == u"ITEM_CODE")
        return;
    const MenuRow &m = m_menu[size_t(index)];
    if (m.setMenu == u"Y" || (field == u"UNIT_AMT" && m.unit > Decimal()))
        key = QChar();
}

void TfrmDCI020::bbtSubItemClick(int kind)
{
    const QPushButton *buttons[] = {bbtMiniBar, bbtLaundry, bbtBroken};
    FormKit::requireUsable(buttons[kind]);
    // A sub-item popup needs a found stay and the form out of search mode.
    if (isSearchMode() || m_stay.rsvNo.isEmpty())
        throw EAbort();
    // The current line must validate before the popup opens.
    if (!ValidateNewLine())
        throw EAbort();
    const QString code = QLatin1String(kSubItemCodes[kind]);
    int line = -1;
    for (int r = 0; r < rgrNewData->rowCount() && line < 0; ++r)
        if (newCell(u"MENU_CODE", r) == code)
            line = r;
    // Each kind keeps one line. An existing line with the kind's menu code becomes current, so the
    // popup's totals overwrite it.
    if (line >= 0)
        rgrNewData->setRow(line);
    TSubItemTotals totals;
    // A cancelled popup changes nothing in the grid.
    if (!ShowSubItems(kind, m_stay.roomNo, m_stay.guestName, totals))
        return;
    if (line < 0) {
        // m_placing keeps newDataCellEnter from offering the lookup on the empty code of the
        // appended row.
        const QScopedValueRollback<bool> placing(m_placing, true);
        line = rgrNewData->appendRow(RowStatus::Inserted);
        rgrNewData->setRow(line);
    }
    m_menuIndex = findMenu(code.right(2) + u'1'); // after the move, which validates the line left
    // The key is the code's last two characters plus '1'; for example, "D1009" gives "091".
    setNewCell(u"ITEM_CODE", line, code.right(2) + u'1');
    if (m_menuIndex >= 0) {
        const MenuRow &m = m_menu[size_t(m_menuIndex)];
        for (int i = 0; i < 5; ++i)
            setNewCell(menuItemField(i), line, m.item[i]);
        setNewCell(u"MENU_NAME", line, m.name);
    } else {
        // No other-charge row: the line is the place's own row of the code (the one the
        // system posts), named and keyed as it is entered, as the posted line will be
        const QString taskDate = GetTaskDate();
        LookupQuery q(QStringLiteral(
            "SELECT MENU_NAME, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5 FROM JB010MS"
            " WHERE UPJANG_CODE = :AUPJANG_CODE AND MENU_CODE = :AMENU_CODE AND USE_YN = 'Y'"
            "   AND :ATASK_DATE BETWEEN DATE_FROM AND DATE_TO"
            " ORDER BY MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5 LIMIT 1"));
        q.bind(u"AUPJANG_CODE", CurUpjangCode).bind(u"AMENU_CODE", code).bind(u"ATASK_DATE", taskDate).open();
        for (int i = 0; i < 5; ++i)
            setNewCell(menuItemField(i), line, q.text(menuItemField(i)));
        setNewCell(u"MENU_NAME", line, q.text(u"MENU_NAME"));
    }
    // The popup's sale total becomes the unit price at a count of 1, and its split becomes the
    // amounts. DETAIL_CNT takes the list's entry count, which makes RecomputeLine and
    // pickMenuForLine leave the line alone.
    setNewCell(u"UNIT_AMT", line, totals.sale.toString());
    setNewCell(u"MENU_CNT", line, QStringLiteral("1"));
    setLineAmounts(line, totals.sale, totals.net, totals.vat, totals.svc);
    setNewCell(u"REMARKS", line, QString());
    setNewCell(u"MENU_CODE", line, code);
    setNewCell(u"DETAIL_CNT", line, QString::number(subItemCount(kind)));
    rgrNewData->recalcFooters();
}

void TfrmDCI020::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    // m_saved is reset first, so TfrmDCI021::bbtSaveClick sees only the result of this attempt.
    m_saved = false;
    SaveOptions steps;
    steps.owner = this;
    steps.nightAuditDate = GetTaskDate();
    // Runs before any write: the current line must validate and at least one new line must exist.
    steps.checks = [this] {
        if (!ValidateNewLine())
            return false;
        if (rgrNewData->rowCount() == 0) {
            ShowErrorDialog(QStringLiteral("입력된 데이타가 없습니다."));
            return false;
        }
        return true;
    };
    steps.confirm = SaveOptions::Confirm::OperatorPassword;
    steps.passwordProgram = SaveProgramId();
    // Every line of this save is written under the business date read once here.
    const QString taskDate = steps.nightAuditDate;
    const bool saved = RunSave(steps, [&](const WriteAuthor &author) {
        StoredProc &proc = frmZZD000->prcProc;
        // Lines are written in grid order inside the one RunSave call. A throw from any procedure
        // leaves RunSave to report the save as failed.
        for (int i = 0; i < rgrNewData->rowCount(); ++i) {
            const auto cell = [&](QStringView field) { return newCell(field, i); };
            // The amounts go as whole won from the cells. ACALC_TAX_YN N leaves the computed split
            // as it is, and AEDITSTATUS 2 is the insert passed to PR_DCI020_01.
            const QList<std::pair<const char *, QString>> values{
                {"AUPJANG_CODE", CurUpjangCode},
                {"ARSV_NO", m_stay.rsvNo},
                {"AMANAGE_NO", m_stay.manageNo},
                {"ATASK_DATE", taskDate},
                {"AMENU_CODE", cell(u"MENU_CODE")},
                {"AMENU_ITEM1", cell(u"MENU_ITEM1")},
                {"AMENU_ITEM2", cell(u"MENU_ITEM2")},
                {"AMENU_ITEM3", cell(u"MENU_ITEM3")},
                {"AMENU_ITEM4", cell(u"MENU_ITEM4")},
                {"AMENU_ITEM5", cell(u"MENU_ITEM5")},
                {"AUNIT_AMT", wholeWon(cell(u"UNIT_AMT")).toString()},
                {"AMENU_CNT", wholeWon(cell(u"MENU_CNT")).toString()},
                {"ACALC_TAX_YN", QStringLiteral("N")},
                {"AHALIN_RATE", QStringLiteral("0")},
                {"ASALE_AMT", wholeWon(cell(u"SALE_AMT")).toString()},
                {"ANET_AMT", wholeWon(cell(u"NET_AMT")).toString()},
                {"AVAT_AMT", wholeWon(cell(u"VAT_AMT")).toString()},
                {"ASVC_AMT", wholeWon(cell(u"SVC_AMT")).toString()},
                {"AAUTO_RAISE_YN", QStringLiteral("N")},
                {"ADONG_GUBUN", CurDongCode},
                {"AREMARKS", cell(u"REMARKS")},
                {"AEDITSTATUS", QStringLiteral("2")}};
            proc.setProcName(QStringLiteral("PR_DCI020_01"));
            // The parameters are cleared for each line, so no value bound for the previous line or
            // its entries carries over.
            proc.clearParams();
            for (const auto &[name, value] : values)
                proc.bind(QString::fromLatin1(name), value);
            proc.execChecked(author);
            // the line's number, drawn by the server under a lock on the stay's day
            const QString seqNo = proc.paramByName(u"ASEQ_NO").asString();
            // Without a sequence number, the sub-item entries would have no line to hang on, so
            // the write aborts with EAppError.
            if (seqNo.isEmpty())
                throw EAppError(QStringLiteral("일련번호 인출 실패"));
            const QString code = cell(u"MENU_CODE");
            const auto detailKeys = [&] {
                proc.clearParams();
                proc.bind(u"AUPJANG_CODE", CurUpjangCode);
                proc.bind(u"ARSV_NO", m_stay.rsvNo);
                proc.bind(u"AMANAGE_NO", m_stay.manageNo);
                proc.bind(u"ATASK_DATE", taskDate);
                proc.bind(u"ASEQ_NO", seqNo);
            };
            const auto amounts = [&](const auto &e) {
                proc.bind(u"AUNIT_AMT", e.UNIT_AMT);
                proc.bind(u"AMENU_CNT", e.MENU_CNT);
                proc.bind(u"ASALE_AMT", e.SALE_AMT);
                proc.bind(u"ANET_AMT", e.NET_AMT);
                proc.bind(u"AVAT_AMT", e.VAT_AMT);
                proc.bind(u"ASVC_AMT", e.SVC_AMT);
                proc.execChecked(author);
            };
            // The minibar and broken-item entries both go through PR_DCI020_11, told apart by
            // fixture type 16 or 17. Laundry entries go through PR_DCI020_12 with their service,
            // customer and menu keys.
            if (code == u"D1007" || code == u"D1009") {
                const QList<TMiniBar> list =
                    code == u"D1007" ? MiniBarList : QList<TMiniBar>(BrokenList.begin(), BrokenList.end());
                for (const TMiniBar &e : list) {
                    // The procedure name and keys are set again for each entry, because amounts()
                    // executes and the next entry starts fresh.
                    proc.setProcName(QStringLiteral("PR_DCI020_11"));
                    detailKeys();
                    proc.bind(u"AFIXTURE_GUBUN",
                              code == u"D1007" ? QStringLiteral("16") : QStringLiteral("17"));
                    proc.bind(u"AFIXTURE_CODE", e.FIXTURE_CODE);
                    amounts(e);
                }
            } else if (code == u"D1008") {
                for (const TLaundry &e : std::as_const(LaundryList)) {
                    proc.setProcName(QStringLiteral("PR_DCI020_12"));
                    detailKeys();
                    proc.bind(u"ALAUN_SVC_GUBUN", e.LAUN_SVC_GUBUN);
                    proc.bind(u"ACUSTOMER_GUBUN", e.CUSTOMER_GUBUN);
                    proc.bind(u"ALAUN_SVC_MENU", e.LAUN_SVC_MENU);
                    amounts(e);
                }
            }
        }
    });
    m_saved = saved;
    // The popup variant closes its dialog instead of listing the room again.
    if (saved && !m_popupVariant)
        researchSameRoom();
}

// After a write: the same stay listed again with empty new lines, the focus one back.
void TfrmDCI020::researchSameRoom()
{
    const QString roomNo = m_stay.roomNo;
    // ChangesPending is cleared so the base cancel sees no pending edits. The base cancel is
    // called directly, which skips this class's confirmation about new lines.
    ChangesPending = false;
    TfrmDZI020::bbtCancelClick();
    ClearWork();
    edtRoomNo->setText(roomNo);
    // The same room is searched again, which lists the lines just written and leaves the new grid
    // empty.
    bbtSearchClick();
    // The focus moves one tab stop back from the widget that has it, or from rgrNewData when
    // nothing does.
    if (QWidget *back =
            NextTabStop(QApplication::focusWidget() ? QApplication::focusWidget() : rgrNewData, false))
        back->setFocus(Qt::BacktabFocusReason);
}

void TfrmDCI020::bbtDeleteMaechulClick()
{
    FormKit::requireUsable(bbtDeleteMaechul);
    const QString taskDate = GetTaskDate();
    // Deleting is refused while the night audit runs on the business date.
    if (IsNightAuditRunning(CurUpjangCode, taskDate)) {
        ShowErrorDialog(QStringLiteral("현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요"));
        throw EAbort();
    }
    const int r = rgrGrid->row();
    if (r < 0 || r >= rgrGrid->rowCount())
        throw EAbort();
    const auto cell = [&](QStringView field) { return Cell(field, r); };
    // The grid shows the date with dashes; removing them gives the compact form GetTaskDate
    // returns, so only lines of the current business date can be deleted.
    const QString lineDate = cell(u"TASK_DATE").remove(u'-');
    if (lineDate != taskDate) {
        RefuseField(rgrNewData, QStringLiteral("이전일자에 발생한 매출은 삭제할 수 없습니다."));
        throw EAbort();
    }
    // The received half of an amount transfer is refused; it is undone along with its sender.
    if (cell(u"TRANSFER_HALF") == u"Y") {
        RefuseField(rgrNewData, QStringLiteral("금액매출이체된 항목은 삭제할 수 없습니다."));
        throw EAbort();
    }
    // The question rebuilds the dashed date from the compact one: four characters, then two, then
    // two.
    if (!AskDialog(QStringLiteral("'%1'에 발생한 '%2' 항목을 삭제하시겠습니까.?")
                       .arg(lineDate.left(4) + u'-' + lineDate.mid(4, 2) + u'-' + lineDate.mid(6, 2),
                            cell(u"MENU_NAME"))))
        throw EAbort();
    QString reason;
    // A reason is required, but only the PR_DCI020_01 path binds it, as the remarks.
    if (!InputWorkReason(QStringLiteral("매출삭제사유 입력"), reason))
        throw EAbort();
    SaveOptions steps;
    steps.owner = this;
    steps.confirm = SaveOptions::Confirm::OperatorPassword;
    steps.passwordProgram = SaveProgramId();
    // One line is deleted per call, inside RunSave and behind the operator password.
    const bool saved = RunSave(steps, [&](const WriteAuthor &author) {
        StoredProc &proc = frmZZD000->prcProc;
        proc.clearParams();
        // the procedure of the table the line came from
        if (cell(u"SOURCE") == u"DC040MS") {
            // A DC040MS line is undone by PR_DCI022_01, with the raising place taken from the
            // menu-code column and the sale amount as listed.
            proc.setProcName(QStringLiteral("PR_DCH022_01"));
            proc.clearParams();
            proc.bind(u"AFNB_UPJANG_CODE", cell(u"MENU_CODE"));
            proc.bind(u"ASALE_AMT", cell(u"SALE_AMT"));
        } else {
            // A DC020MS line is undone by the same procedure that inserted it, with the dong code
            // and the reason.
            proc.setProcName(QStringLiteral("PR_DCI020_01"));
            proc.clearParams();
            proc.bind(u"ADONG_GUBUN", CurDongCode);
            proc.bind(u"AREMARKS", reason);
        }
        // The keys come from the posted line itself, and the sequence number names the line to
        // remove. AEDITSTATUS 3 selects deletion.
        proc.bind(u"AUPJANG_CODE", cell(u"UPJANG_CODE"));
        proc.bind(u"ARSV_NO", cell(u"RSV_NO"));
        proc.bind(u"AMANAGE_NO", cell(u"MANAGE_NO"));
        proc.bind(u"ATASK_DATE", cell(u"TASK_DATE").remove(u'-'));
        proc.bind(u"ASEQ_NO", cell(u"SEQ_NO"));
        proc.bind(u"AEDITSTATUS", QStringLiteral("3"));
        proc.execChecked(author);
    });
    if (saved)
        researchSameRoom();
}

void TfrmDCI020::pickMenuForLine()
{
    const int r = rgrNewData->row();
    // There is no lookup in search mode, without a current line, or on a sub-item line, whose
    // DETAIL_CNT is above zero.
    if (isSearchMode() || r < 0 || r >= rgrNewData->rowCount() ||
        wholeWon(newCell(u"DETAIL_CNT", r)) > Decimal())
        return;
    offerMenu(r);
}

// The lookup of the items for line `r`; the one picked fills the line from its menu row,
// as Enter on its code would (the lookup offers no item with sub-items).
bool TfrmDCI020::offerMenu(int r)
{
    TPickedMenu picked;
    // Returns false when the clerk cancels the lookup; the line is left as it was.
    if (!PickOtherChargeMenu(CurUpjangCode, GetTaskDate(), picked))
        return false;
    setNewCell(u"ITEM_CODE", r, picked.code);
    m_menuIndex = findMenu(picked.code);
    // A pick that is not in the loaded table, or that has sub-items, clears the line and returns
    // false. RecomputeLine turns that false into EAbort.
    if (m_menuIndex < 0 || m_menu[size_t(m_menuIndex)].setMenu == u"Y") {
        ClearNewLine(r);
        ShowErrorDialog(QStringLiteral("메뉴코드가 잘못 입력되었습니다."));
        return false;
    }
    fillFromMenu(r, m_menu[size_t(m_menuIndex)]);
    // m_lastCode is set to the pick, so leaving the code cell afterwards does not refill the line
    // and wipe a typed price.
    m_lastCode = picked.code;
    rgrNewData->recalcFooters();
    // what the clerk types next is the price, not another code
    toUnitPrice();
    return true;
}

// The package sale of this room; the room the popup ended on is listed again.
void TfrmDCI020::bbtPKGFNBUpjangClick()
{
    FormKit::requireUsable(bbtPKGFNBUpjang);
    // The package sale is refused while the night audit runs on the business date.
    if (IsNightAuditRunning(CurUpjangCode, GetTaskDate())) {
        ShowErrorDialog(QStringLiteral("현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요"));
        throw EAbort();
    }
    QString roomShown;
    // Nothing changes when the popup is cancelled. Otherwise roomShown is the room it ended on,
    // which may differ from the one searched.
    if (!ShowPackageSale(edtRoomNo->text().trimmed(), roomShown))
        return;
    // The form is reset and searched again for roomShown, as researchSameRoom does for the current
    // room.
    ChangesPending = false;
    TfrmDZI020::bbtCancelClick();
    ClearWork();
    edtRoomNo->setText(roomShown);
    bbtSearchClick();
    if (QWidget *back =
            NextTabStop(QApplication::focusWidget() ? QApplication::focusWidget() : rgrNewData, false))
        back->setFocus(Qt::BacktabFocusReason);
}

// The stay's automatic charge routing: the group's when it is the main room, else the
// routing of this room to the main room.
void TfrmDCI020::bbtAutoTransClick()
{
    FormKit::requireUsable(bbtAutoTrans);
    if (IsNightAuditRunning(CurUpjangCode, GetTaskDate())) {
        ShowErrorDialog(QStringLiteral("현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요"));
        throw EAbort();
    }
    if (m_stay.rsvNo.isEmpty())
        throw EAbort();
    QString upjang, rsvNo, manageNo, mainRoom, guest;
    // GetMasterStay supplies the main room of the stay's master number. A failure is reported, and
    // the dialog for this stay's kind still opens.
    if (!GetMasterStay(m_stay.masterNo, upjang, rsvNo, manageNo, mainRoom, guest))
        ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r메인객실 인출에 실패하였습니다."));
    // A main room opens the group's setup. Any other room opens the routing from this room to the
    // main room.
    if (m_stay.mainYn == u"Y")
        OpenMasterTransferSetup(m_stay.roomNo, {});
    else
        OpenRoomTransferSetup(m_stay.roomNo, mainRoom, {});
}

void TfrmDCI020::bbtCancelClick()
{
    // The confirmation appears only when new lines exist and no save is running; saying no aborts
    // the cancel.
    if (rgrNewData->rowCount() > 0 && !Saving &&
        !AskDialog(QStringLiteral("변경된 자료가 있습니다.\r\r작업을 취소하시겠습니까?")))
        throw EAbort();
    TfrmDZI020::bbtCancelClick();
    ClearWork();
    edtRoomNo->clear();
    wlbGuestName->clear();
    // The stay is dropped last, so the sub-item and transfer buttons refuse until a new search.
    m_stay = {};
}

bool TfrmDCI020::CloseQuery()
{
    // Closing asks only when unsaved new lines exist, then defers to the base check.
    if (rgrNewData->rowCount() > 0 &&
        !AskDialog(QStringLiteral("변경된 자료가 있습니다.\r\r종료하시겠습니까?")))
        return false;
    return TfrmDZI020::CloseQuery();
}

// ---- the popup variant ----

namespace {

QDialog *popupOf(QWidget *w)
{
    // Walks up the parents to the nearest QDialog. Returns nullptr when the form is not inside
    // one, and the accept and reject calls then do nothing.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *d = qobject_cast<QDialog *>(p))
            return d;
    return nullptr;
}

} // namespace

TfrmDCI021::TfrmDCI021(QWidget *parent, const QString &roomNo) : TfrmDCI020(parent)
{
    setObjectName(QStringLiteral("frmDCI021"));
    setWindowTitle(QStringLiteral("기타요금등록(PopUp)"));
    // m_popupVariant stops bbtSaveClick from listing the room again after a save.
    m_popupVariant = true;
    // The menu keys, the real menu code and DETAIL_CNT stay in the grid for save and recompute but
    // are hidden from view.
    for (QStringView field : {u"MENU_ITEM1", u"MENU_ITEM2", u"MENU_ITEM3", u"MENU_ITEM4", u"MENU_ITEM5",
                              u"MENU_CODE", u"DETAIL_CNT"})
        rgrNewData->column(GridColumn(*rgrNewData, field)).setVisible(false);
    // The room is preset so SearchOnce can search it when the dialog is first activated.
    edtRoomNo->setText(roomNo);
}

void TfrmDCI021::FormCreate()
{
    TfrmDCI020::FormCreate();
    // the password and the rights are those of the screen
    stbMessage->setPanelText(0, QStringLiteral("DCI020"));
}

void TfrmDCI021::SearchOnce()
{
    // The search runs at most once. It is skipped without a room number, or when FormCreate found
    // no menu.
    if (m_searched || edtRoomNo->text().trimmed().isEmpty() || m_noMenu)
        return;
    // m_searched is set before the search, so a refused search is not repeated on later
    // activations.
    m_searched = true;
    RunAction([this] { bbtSearchClick(); });
}

void TfrmDCI021::bbtSearchClick()
{
    // Cancel is disabled both before and after the base search, so it stays off whatever the
    // search sets.
    bbtCancel->setEnabled(false);
    TfrmDCI020::bbtSearchClick();
    bbtCancel->setEnabled(false);
}

void TfrmDCI021::bbtSaveClick()
{
    // The dialog is accepted only when the save succeeded, which is what ShowOtherCharges reports
    // back.
    TfrmDCI020::bbtSaveClick();
    if (m_saved)
        if (QDialog *d = popupOf(this))
            d->accept();
}

void TfrmDCI021::bbtCloseClick()
{
    FormKit::requireUsable(bbtClose);
    // A refused close query aborts. Otherwise the dialog is rejected, so the caller sees no save.
    if (!CloseQuery())
        throw EAbort();
    if (QDialog *d = popupOf(this))
        d->reject();
}

TfrmDCI021Popup::TfrmDCI021Popup(const QString &roomNo)
{
    setObjectName(QStringLiteral("frmDCI021Popup"));
    setWindowTitle(QStringLiteral("기타요금등록(PopUp)"));
    resize(1000, 620);
    // The screen fills the dialog with no margins.
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    screen = new TfrmDCI021(this, roomNo);
    box->addWidget(screen);
}

bool TfrmDCI021Popup::event(QEvent *e)
{
    // The base handling runs first. Each activation then calls SearchOnce, which acts only the
    // first time.
    const bool result = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        screen->SearchOnce();
    return result;
}

bool ShowOtherCharges(const QString &roomNo)
{
    // a clerk without the screen's right learns it before she types a charge
    if (!CheckLoginProgramRight(QStringLiteral("DCI020")))
        return false;
    // The popup runs modally. The call returns true only when it ends accepted, which this code
    // does only after a successful save.
    TfrmDCI021Popup popup(roomNo);
    return RunModal(popup) == QDialog::Accepted;
}
