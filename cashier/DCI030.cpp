/*
 * Moves whole posted lines from one in-house stay to another. A search checks both room fields and
 * resolves each to a stay with findStay. It lists both stays' records in the upper grid and fills
 * the sending grid (with an unticked TRANS_YN column) and the receiving grid from stayLines. A
 * save makes one procedure call per ticked line inside one RunSave, then lists both rooms again.
 * m_from and m_to are set by the search and read by the save, so a save needs a search first.
 * TfrmDCI031 hides key columns, lists once when its dialog first activates, and accepts the dialog
 * after a committed save.
 */
#include "DCI030.h"

#include "DCH030.h"

#include "app/base/Dispatch.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/GridFields.h"
#include "app/base/RefuseField.h"
#include "app/forms/DZP040.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The lines of one stay that can be moved: its charges and the postings of other outlets.
QString stayLines(bool forSending)
{
    // The sending query gets a constant 'N' AS TRANS_YN column first, so every row arrives
    // unticked. The receiving query has no tick column. The %1 placeholder takes either that
    // prefix or nothing.
    const QString tick = forSending ? QStringLiteral("'N' AS TRANS_YN, ") : QString();
    // Two sources are unioned into one column shape. DC020MS charges show the menu's short name,
    // falling back to the menu code, and use their own UPJANG_CODE as RAISE_UPJANG_CODE. DC040MS
    // postings show the raising outlet's name, with DEFERED_AMT as both unit and sale amount, a
    // count of 1, and zero net, VAT and service. Both parts keep only ITEM_STAT 'N' or 'XR'.
    // MANAGE_NO is bound as text and cast to NUMERIC.
    return QStringLiteral(
               "SELECT %1UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, ROOM_NO, ITEM_NAME, TAX, UNIT_AMT,"
               "       MENU_CNT, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT, RAISE_UPJANG_CODE FROM ("
               " SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE, A.SEQ_NO, S.ROOM_NO,"
               "        COALESCE((SELECT MAX(B.MENU_SHORT_NAME) FROM JB010MS B WHERE B.UPJANG_CODE = A.UPJANG_CODE"
               "                     AND B.MENU_CODE = A.MENU_CODE), A.MENU_CODE) AS ITEM_NAME,"
               "        A.CALC_TAX_YN AS TAX, A.UNIT_AMT, A.MENU_CNT, A.SALE_AMT, A.NET_AMT, A.VAT_AMT, A.SVC_AMT,"
               "        A.UPJANG_CODE AS RAISE_UPJANG_CODE, A.U_DATE"
               "   FROM DC020MS A, DA010MS S"
               "  WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO"
               "    AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC) AND A.ITEM_STAT IN ('N', 'XR')"
               "    AND S.UPJANG_CODE = A.UPJANG_CODE AND S.RSV_NO = A.RSV_NO AND S.MANAGE_NO = A.MANAGE_NO"
               " UNION ALL"
               " SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE, A.SEQ_NO, S.ROOM_NO, J.UPJANG_NAME, ' ',"
               "        A.DEFERED_AMT, 1, A.DEFERED_AMT, 0, 0, 0, A.RAISE_UPJANG_CODE, A.U_DATE"
               "   FROM DC040MS A JOIN DA010MS S ON S.UPJANG_CODE = A.UPJANG_CODE AND S.RSV_NO = A.RSV_NO"
               "        AND S.MANAGE_NO = A.MANAGE_NO"
               "   LEFT JOIN JA010MS J ON J.UPJANG_CODE = A.RAISE_UPJANG_CODE"
               "  WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO"
               "    AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC) AND A.ITEM_STAT IN ('N', 'XR')) L"
               " ORDER BY U_DATE, TASK_DATE, SEQ_NO")
        .arg(tick);
}

// Column specs for both line grids, each spec one semicolon-separated string. The hidden key
// columns carry exactly the values the save binds for each ticked line.
QStringList lineColumns(bool forSending)
{
    QStringList specs;
    // Only the sending grid gets the Y/N check column, placed first, which the clerk ticks.
    if (forSending)
        specs << QStringLiteral("이체;field=TRANS_YN;width=40;check=Y/N;align=center");
    specs << QStringLiteral("영업장코드;field=UPJANG_CODE;hidden;readonly")
          << QStringLiteral("예약번호;field=RSV_NO;hidden;readonly")
          << QStringLiteral("관리번호;field=MANAGE_NO;hidden;readonly")
          << QStringLiteral(
                 "발생일자;field=TASK_DATE;width=85;readonly;align=center;format=9999-99-99;0;;footer=count")
          << QStringLiteral("일련번호;field=SEQ_NO;hidden;readonly")
          << QStringLiteral("객실번호;field=ROOM_NO;width=60;readonly;align=center")
          << QStringLiteral("항목명;field=ITEM_NAME;width=130;readonly")
          << QStringLiteral("TAX;field=TAX;width=35;readonly;align=center")
          << QStringLiteral("판매단가;field=UNIT_AMT;width=75;readonly;type=num;format=#,##0;align=right")
          << QStringLiteral("수량;field=MENU_CNT;width=40;readonly;type=num;align=right")
          << QStringLiteral(
                 "매출금액;field=SALE_AMT;width=85;readonly;type=num;format=#,##0;align=right;footer=sum")
          << QStringLiteral(
                 "공급가액;field=NET_AMT;width=85;readonly;type=num;format=#,##0;align=right;footer=sum")
          << QStringLiteral(
                 "부가세;field=VAT_AMT;width=70;readonly;type=num;format=#,##0;align=right;footer=sum")
          << QStringLiteral(
                 "봉사료;field=SVC_AMT;width=70;readonly;type=num;format=#,##0;align=right;footer=sum")
          << QStringLiteral("발생업장코드;field=RAISE_UPJANG_CODE;hidden;readonly");
    return specs;
}

} // namespace

// Both line queries run on the same frmZZD000 connection as the rest of the screen.
TfrmDCI030::TfrmDCI030(QWidget *parent)
    : TfrmDZI020(parent), qryFromRoom(&frmZZD000->dbsDB), qryToRoom(&frmZZD000->dbsDB)
{
    setObjectName(QStringLiteral("frmDCI030"));
    setWindowTitle(QStringLiteral("매출이체"));
    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    // Builds one criteria pair: a caption, a digits-only edit of at most 10 characters, and a
    // bordered label that later shows that stay's guest name.
    const auto field = [&](const QString &caption, const char *edit, const char *label, TwEdit *&e,
                           TwLabel *&l) {
        row->addWidget(new QLabel(caption, criteria));
        e = new TwEdit(criteria);
        e->setObjectName(QString::fromLatin1(edit));
        e->setMaxLength(10);
        e->setTag(FieldTag::Digits);
        e->setMinimumWidth(70);
        e->setMaximumWidth(90);
        l = new TwLabel(criteria);
        l->setObjectName(QString::fromLatin1(label));
        l->setMinimumWidth(120);
        l->setBorderStyle(TwLabel::Single);
        row->addWidget(e);
        row->addWidget(l);
    };
    field(QStringLiteral("* 보내는 객실/연회 No."), "edtFromRoom", "wlbFromGuestName", edtFromRoom,
          wlbFromGuestName);
    field(QStringLiteral("* 받는 객실/연회 No."), "edtToRoom", "wlbToGuestName", edtToRoom, wlbToGuestName);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);

    // Lines are only moved here, never added or deleted, so the data panel, the Add and Delete
    // buttons and their hot keys are all taken away.
    panData->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);
    auto *box = static_cast<QVBoxLayout *>(panGrid->layout());
    rgrFromRoom = new TRealGrid(panGrid);
    rgrFromRoom->setObjectName(QStringLiteral("rgrFromRoom"));
    rgrToRoom = new TRealGrid(panGrid);
    rgrToRoom->setObjectName(QStringLiteral("rgrToRoom"));
    box->addWidget(new QLabel(QStringLiteral("보내는 객실 매출"), panGrid));
    box->addWidget(rgrFromRoom, 2);
    box->addWidget(new QLabel(QStringLiteral("받는 객실 매출"), panGrid));
    box->addWidget(rgrToRoom, 2);
    rgrFromRoom->setColumnSpecs(lineColumns(true));
    rgrToRoom->setColumnSpecs(lineColumns(false));
    // Only the receiving grid gets this TASK_DATE display format set on its column directly, after
    // its specs are applied.
    rgrToRoom->column(GridColumn(*rgrToRoom, u"TASK_DATE")).setDisplayFormat(QStringLiteral("9999-99-99;0;"));
    // Neither grid inserts or deletes rows. Only the sending grid is editable, and only so its
    // tick column can be changed.
    for (TRealGrid *g : {rgrFromRoom, rgrToRoom}) {
        g->setFooterVisible(true);
        g->setOption(TCustomRealGrid::wgoInserting, false);
        g->setOption(TCustomRealGrid::wgoDeleting, false);
    }
    rgrFromRoom->setOption(TCustomRealGrid::wgoEditing, true);
    rgrToRoom->setOption(TCustomRealGrid::wgoEditing, false);

    // The upper grid shows the record rows of both stays, at most a couple of rows, so its height
    // is capped at 90.
    SetFields({
        InputField::Text("ROOM_NO", "객실번호", 60).ReadOnly().Center(),
        InputField::Text("GUEST_NAME", "투숙객명", 100).ReadOnly(),
        InputField::Text("ROOM_TYPE", "객실유형", 55).ReadOnly().Center(),
        InputField::Text("MAIN_YN", "메인객실", 55).ReadOnly().YesNoCheck().Center(),
        InputField::Text("MEMBER_NO", "회원번호", 85).ReadOnly(),
        InputField::Text("MEMBER_NAME", "회원성명", 80).ReadOnly(),
        InputField::Date("CHECKIN_DATE", "입실일자", 80).ReadOnly(),
        InputField::Text("NIGHTS", "박수", 35).ReadOnly().Right(),
        InputField::Date("CHECKOUT_DATE", "퇴실일자", 80).ReadOnly(),
        InputField::Number("DEPOSIT", "선수금", 75).ReadOnly().Format("#,##0").Right(),
        InputField::Number("STANDARD_AMT", "기준요금", 75).ReadOnly().Format("#,##0").Right(),
        InputField::Number("HALIN_RATE", "할인율", 50).ReadOnly().Right(),
        InputField::Number("UNIT_AMT", "객실요금", 75).ReadOnly().Format("#,##0").Right(),
        InputField::Text("SECRET_YN", "사생활보호", 60).ReadOnly().YesNoCheck().Center(),
    });
    rgrGrid->setMaximumHeight(90);

    qryFromRoom.setSql(stayLines(true));
    qryToRoom.setSql(stayLines(false));

    // The mode of each entry is the argument setTicks receives: 0 ticks all, 1 clears all, 2
    // inverts.
    const struct
    {
        const char *name, *text;
        Qt::Key key;
        int mode;
    } ticks[] = {{"btnSelectAll", "전체선택(F5)", Qt::Key_F5, 0},
                 {"btnSelectNone", "전체해제(F6)", Qt::Key_F6, 1},
                 {"btnSelectReverse", "선택반전(F7)", Qt::Key_F7, 2}};
    // The amount-transfer button is inserted at index 0 first. The loop below then inserts the
    // three tick buttons at 0, 1 and 2, so the final order is select all, select none, invert,
    // then amount transfer.
    QPushButton *byAmount = FormKit::createButton(panButtons, QStringLiteral("bbtTransByAmt"),
                                                  QStringLiteral("금액매출이체(F10)"));
    buttonRow()->insertWidget(0, byAmount);
    // The button and the F10 hot key share one handler, so both go through RunAction the same way.
    const auto amount = [this] { RunAction([this] { bbtTransByAmtClick(); }); };
    connect(byAmount, &QPushButton::clicked, this, amount);
    connect(FormKit::addHotkey(this, QStringLiteral("popHotkeyTransByAmt"), QStringLiteral("금액매출이체"),
                               QKeySequence(Qt::Key_F10)),
            &QAction::triggered, this, amount);
    for (int i = 0; const auto &t : ticks) {
        QPushButton *b =
            FormKit::createButton(panButtons, QString::fromLatin1(t.name), QString::fromUtf8(t.text));
        buttonRow()->insertWidget(i++, b);
        // The mode is copied into the lambdas by value, because t is only valid for the current
        // pass of the loop.
        const int mode = t.mode;
        const auto run = [this, mode] { RunAction([this, mode] { setTicks(mode); }); };
        connect(b, &QPushButton::clicked, this, run);
        connect(FormKit::addHotkey(this, QString::fromLatin1(t.name), QString::fromUtf8(t.text),
                                   QKeySequence(t.key)),
                &QAction::triggered, this, run);
    }
}

bool TfrmDCI030::HasTickedLine() const
{
    // True as soon as any row of the sending grid has TRANS_YN equal to Y.
    for (int r = 0; r < rgrFromRoom->rowCount(); ++r)
        if (GridCell(*rgrFromRoom, u"TRANS_YN", r) == u"Y")
            return true;
    return false;
}

void TfrmDCI030::setTicks(int mode)
{
    // Posting first commits a checkbox edit still open in the grid, so it is not lost when the
    // loop overwrites it.
    rgrFromRoom->post();
    for (int r = 0; r < rgrFromRoom->rowCount(); ++r) {
        // In mode 2 a row becomes Y exactly when it was not Y before, so an N row turns Y and a Y
        // row turns N.
        const bool on = mode == 0 ? true : mode == 1 ? false : GridCell(*rgrFromRoom, u"TRANS_YN", r) != u"Y";
        SetGridCell(*rgrFromRoom, u"TRANS_YN", r, on ? QStringLiteral("Y") : QStringLiteral("N"));
    }
}

TfrmDCI030::Stay TfrmDCI030::findStay(TwEdit *field)
{
    // A four-character entry goes through ZeroPad5. The result is written back, so the field shows
    // the number that was actually looked up.
    QString roomNo = field->text().trimmed();
    if (roomNo.size() == 4)
        roomNo = ZeroPad5(roomNo);
    field->setText(roomNo);
    Stay stay;
    // When the room has no in-house stay, the field is cleared, the room notice for the business
    // date is appended to the refusal, and EAbort stops the action.
    if (!FindInHouseStay(roomNo, stay.rsvNo, stay.manageNo, stay.guestName)) {
        QString notice;
        GetRoomNotice(GetTaskDate(), roomNo, notice);
        field->clear();
        RefuseField(field, QStringLiteral("재실중인 객실/단체가 아닙니다.") + notice);
        throw EAbort();
    }
    return stay;
}

void TfrmDCI030::bbtSearchClick()
{
    FormKit::requireUsable(bbtSearch);
    // Both fields are trimmed in place before any check, so a field of only blanks counts as
    // empty.
    edtFromRoom->setText(edtFromRoom->text().trimmed());
    edtToRoom->setText(edtToRoom->text().trimmed());
    const auto refuse = [](TwEdit *field, const QString &text) {
        RefuseField(field, text);
        throw EAbort();
    };
    if (edtFromRoom->text().isEmpty())
        refuse(edtFromRoom, QStringLiteral("보내는 객실번호을(를) 입력하여 주십시요."));
    if (edtToRoom->text().isEmpty())
        refuse(edtToRoom, QStringLiteral("받는 객실번호을(를) 입력하여 주십시요."));
    // Both sides go through ZeroPad5 before the comparison, so two spellings of the same room are
    // refused as identical.
    if (ZeroPad5(edtFromRoom->text()) == ZeroPad5(edtToRoom->text()))
        refuse(edtFromRoom, QStringLiteral("보낼 객실과 받을 객실이 같습니다."));
    m_from = findStay(edtFromRoom);
    m_to = findStay(edtToRoom);
    wlbFromGuestName->setText(m_from.guestName);
    wlbToGuestName->setText(m_to.guestName);
    // The room numbers are compared as strings so the sending room's row comes first in the upper
    // grid. For example, from 1205 to 1201 gives "1205" > "1201", so the order is descending and
    // 1205 is listed first.
    const QString order = edtFromRoom->text() > edtToRoom->text() ? QStringLiteral("ORDER BY A.ROOM_NO DESC")
                                                                  : QStringLiteral("ORDER BY A.ROOM_NO");
    // The rate row joined is the stay's last night. For a same-day stay that is the check-in date,
    // for a checkout on the business date it is the day before, and otherwise it is the business
    // date itself.
    qryQuery.setSql(
        QStringLiteral(
            "SELECT A.ROOM_NO, A.GUEST_NAME, A.ROOM_TYPE, A.MAIN_YN, A.MEMBER_NO,"
            "       (SELECT M.MEMBER_NAME FROM BB010MS M WHERE M.MEMBER_NO = A.MEMBER_NO) AS MEMBER_NAME,"
            "       A.CHECKIN_DATE, TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
            "       A.CHECKOUT_DATE, FN_DC030MS_01(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT)) AS DEPOSIT,"
            "       C.STANDARD_AMT, C.HALIN_RATE, C.UNIT_AMT, A.SECRET_YN"
            "  FROM DA010MS A"
            "  LEFT JOIN DA030MS C ON C.UPJANG_CODE = A.UPJANG_CODE AND C.RSV_NO = A.RSV_NO AND C.MANAGE_NO = A.MANAGE_NO"
            "       AND C.USE_DATE = CASE WHEN A.CHECKIN_DATE = A.CHECKOUT_DATE THEN A.CHECKIN_DATE"
            "                             WHEN A.CHECKOUT_DATE = :ATASK_DATE"
            "                             THEN TO_CHAR(TO_DATE(:ATASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD')"
            "                             ELSE :ATASK_DATE END"
            " WHERE (A.UPJANG_CODE = :AFROM_UPJANG AND A.RSV_NO = :AFROM_RSV AND A.MANAGE_NO = CAST(:AFROM_MANAGE AS NUMERIC))"
            "    OR (A.UPJANG_CODE = :ATO_UPJANG AND A.RSV_NO = :ATO_RSV AND A.MANAGE_NO = CAST(:ATO_MANAGE AS NUMERIC))"
            " ") +
        order);
    qryQuery.bind(u"ATASK_DATE", GetTaskDate());
    qryQuery.bind(u"AFROM_UPJANG", CurUpjangCode);
    qryQuery.bind(u"AFROM_RSV", m_from.rsvNo);
    qryQuery.bind(u"AFROM_MANAGE", m_from.manageNo);
    qryQuery.bind(u"ATO_UPJANG", CurUpjangCode);
    qryQuery.bind(u"ATO_RSV", m_to.rsvNo);
    qryQuery.bind(u"ATO_MANAGE", m_to.manageNo);
    TfrmDZI020::bbtSearchClick();
    // If the base search leaves the screen in search mode, the line grids are not filled.
    if (isSearchMode())
        return;
    // Both queries take the same three binds, each from its own stay, which is the pairing the
    // loop expresses.
    for (auto [q, stay] : {std::pair{&qryFromRoom, &m_from}, std::pair{&qryToRoom, &m_to}}) {
        q->bind(u"AUPJANG_CODE", CurUpjangCode);
        q->bind(u"ARSV_NO", stay->rsvNo);
        q->bind(u"AMANAGE_NO", stay->manageNo);
    }
    FillGridByField(*rgrFromRoom, qryFromRoom);
    FillGridByField(*rgrToRoom, qryToRoom);
    // The record grid is disabled while lines are listed; bbtCancelClick enables it again.
    rgrGrid->setEnabled(false);
    rgrFromRoom->setFocus();
}

void TfrmDCI030::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    // Cleared first, so a refused or failed save never lets the popup close.
    m_saved = false;
    rgrFromRoom->post();
    // With nothing ticked the save stops silently, before any password is asked.
    if (!HasTickedLine())
        throw EAbort();
    SaveOptions steps;
    steps.owner = this;
    steps.nightAuditDate = GetTaskDate();
    steps.confirm = SaveOptions::Confirm::OperatorPassword;
    // The password check uses DCI030, and the popup variant saves under the same program id.
    steps.passwordProgram = QStringLiteral("DCI030");
    const QString taskDate = steps.nightAuditDate;
    // Every ticked line is written by its own procedure call, all inside this single RunSave.
    // Unticked rows are skipped. The destination is always the current business place and the
    // receiving stay found by the last search.
    m_saved = RunSave(steps, [&](const WriteAuthor &author) {
        StoredProc &proc = frmZZD000->prcProc;
        for (int r = 0; r < rgrFromRoom->rowCount(); ++r) {
            if (GridCell(*rgrFromRoom, u"TRANS_YN", r) != u"Y")
                continue;
            const auto cell = [&](QStringView field) { return GridCell(*rgrFromRoom, field, r); };
            // Lines from DC020MS always carry the current outlet, because the query filters on
            // CurUpjangCode, so they go to PR_DCI030_01. Only DC040MS postings raised by another
            // outlet go to PR_DCI030_02, which also receives that outlet's code.
            const bool otherOutlet = cell(u"RAISE_UPJANG_CODE") != CurUpjangCode;
            proc.setProcName(otherOutlet ? QStringLiteral("PR_DCI030_02") : QStringLiteral("PR_DCI030_01"));
            proc.clearParams();
            proc.bind(u"ATASK_DATE", taskDate);
            proc.bind(u"AFROM_UPJANG", cell(u"UPJANG_CODE"));
            proc.bind(u"AFROM_RSV", cell(u"RSV_NO"));
            proc.bind(u"AFROM_MANAGE", cell(u"MANAGE_NO"));
            proc.bind(u"AFROM_TASK_DATE", cell(u"TASK_DATE"));
            proc.bind(u"AFROM_SEQ", cell(u"SEQ_NO"));
            proc.bind(u"ATO_UPJANG", CurUpjangCode);
            proc.bind(u"ATO_RSV", m_to.rsvNo);
            proc.bind(u"ATO_MANAGE", m_to.manageNo);
            if (otherOutlet)
                proc.bind(u"ARAISE_UPJANG_CODE", cell(u"RAISE_UPJANG_CODE"));
            // No transfer reason is asked for on this screen; an empty string is bound.
            proc.bind(u"ATRANS_REASON", QString());
            proc.execChecked(author);
        }
    });
    if (!m_saved)
        return;
    // The popup variant stops here, and its own bbtSaveClick accepts the dialog.
    if (m_popupVariant)
        return;
    // The room texts are read before the cancel clears them, then restored, so the following
    // search lists both rooms again with the moved lines now on the receiving side.
    const QString from = edtFromRoom->text(), to = edtToRoom->text();
    TfrmDZI020::bbtCancelClick();
    rgrFromRoom->clearRows();
    rgrToRoom->clearRows();
    edtFromRoom->setText(from);
    edtToRoom->setText(to);
    bbtSearchClick();
    // After listing again, focus moves one tab stop backwards from the current focus widget, or
    // from the sending grid when nothing has focus.
    if (QWidget *back =
            NextTabStop(QApplication::focusWidget() ? QApplication::focusWidget() : rgrFromRoom, false))
        back->setFocus(Qt::BacktabFocusReason);
}

void TfrmDCI030::bbtTransByAmtClick()
{
    // Refused while the night audit of the business date is running. Otherwise the amount transfer
    // opens with whatever the four room and name fields show at that moment.
    if (IsNightAuditRunning(CurUpjangCode, GetTaskDate())) {
        ShowErrorDialog(QStringLiteral("현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요"));
        throw EAbort();
    }
    ShowAmountTransfer(edtFromRoom->text(), wlbFromGuestName->text(), edtToRoom->text(),
                       wlbToGuestName->text());
}

void TfrmDCI030::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    // Re-enables the record grid that bbtSearchClick disabled, and forgets both stays so the next
    // save cannot use them.
    rgrGrid->setEnabled(true);
    edtFromRoom->clear();
    edtToRoom->clear();
    wlbFromGuestName->clear();
    wlbToGuestName->clear();
    m_from = {};
    m_to = {};
    rgrFromRoom->clearRows();
    rgrToRoom->clearRows();
}

// ---- the popup variant ----

TfrmDCI031::TfrmDCI031(QWidget *parent, const QString &fromRoom, const QString &toRoom) : TfrmDCI030(parent)
{
    setObjectName(QStringLiteral("frmDCI031"));
    // Makes the inherited save return before listing again, so this class can close the dialog
    // instead.
    m_popupVariant = true;
    for (QStringView field : {u"UPJANG_CODE", u"RSV_NO", u"MANAGE_NO", u"SEQ_NO", u"RAISE_UPJANG_CODE"})
        rgrFromRoom->column(GridColumn(*rgrFromRoom, field)).setVisible(false);
    rgrGrid->setFooterVisible(false);
    edtFromRoom->setText(fromRoom);
    // When both rooms are the same, the receiving field is left empty. SearchOnce then puts the
    // cursor there rather than listing.
    if (fromRoom != toRoom)
        edtToRoom->setText(toRoom);
}

void TfrmDCI031::FormCreate()
{
    TfrmDCI030::FormCreate();
    // The status panel shows DCI030, the main screen's id, not frmDCI031.
    stbMessage->setPanelText(0, QStringLiteral("DCI030"));
}

void TfrmDCI031::SearchOnce()
{
    if (m_searched)
        return;
    // Set before the search runs, so a refused or failed first search is not repeated on every
    // later window activation.
    m_searched = true;
    if (edtFromRoom->text().trimmed().isEmpty() || edtToRoom->text().trimmed().isEmpty()) {
        edtToRoom->setFocus();
        return;
    }
    // Lists only when both rooms were given.
    RunAction([this] { bbtSearchClick(); });
}

void TfrmDCI031::bbtSaveClick()
{
    TfrmDCI030::bbtSaveClick();
    // The dialog is accepted only after a committed save. A refused or failed save keeps the popup
    // open with the clerk's ticks.
    if (m_saved)
        if (auto *d = qobject_cast<QDialog *>(parentWidget()))
            d->accept();
}

void TfrmDCI031::bbtCloseClick()
{
    FormKit::requireUsable(bbtClose);
    if (auto *d = qobject_cast<QDialog *>(parentWidget()))
        d->reject();
}

TfrmDCI031Popup::TfrmDCI031Popup(const QString &fromRoom, const QString &toRoom)
{
    setObjectName(QStringLiteral("frmDCI031Popup"));
    setWindowTitle(QStringLiteral("매출이체(PopUp)"));
    // The screen fills the dialog with no margin.
    resize(1000, 640);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    screen = new TfrmDCI031(this, fromRoom, toRoom);
    box->addWidget(screen);
}

bool TfrmDCI031Popup::event(QEvent *e)
{
    // The base handler runs first. Every activation then calls SearchOnce, whose flag makes only
    // the first one list.
    const bool result = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        screen->SearchOnce();
    return result;
}

bool ShowChargeTransfer(const QString &fromRoom, const QString &toRoom)
{
    // a clerk without the screen's right learns it before she ticks a line
    if (!CheckLoginProgramRight(QStringLiteral("DCI030")))
        return false;
    // The popup lives on the stack, and the function returns true only when a save was committed.
    TfrmDCI031Popup popup(fromRoom, toRoom);
    return RunModal(popup) == QDialog::Accepted;
}
