/*
 * Builds the room housekeeping board: page() declares the grid columns, the search criteria and
 * the save procedure around one statement, and the constructor turns the form into a grid edited
 * in place, with print buttons added. A search binds the code heads and the business date, then
 * keeps its filter bindings in m_lastBinds for the maid's log. CheckData checks only the current
 * row; SaveChanges queues one procedure call per changed row and runs them together. A refusal for
 * a room changed at another workstation sets m_changedElsewhere, which bbtSaveClick reads to
 * reload the board while keeping the clerk's other edits. m_syncing stops the complex combo and
 * the two status combos from reacting to each other's programmatic changes.
 */
#include "DGI010.h"

#include "DGP010.h"
#include "DGP013.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/CodeField.h"
#include "app/forms/CriteriaPanel.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "common/PlaceCriteria.h"
#include "platform/ClientDataSet.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QHash>
#include <QKeyEvent>
#include <QToolButton>

#include <memory>

namespace {

// The room part, its current stay (the room's own dates while it is due out, else its
// block of the business date; a guest still in the room on the day he leaves has no block
// of that date, so his registration) and its next assignment within the business place.
const QString kBoardSql = QStringLiteral(
    R"(SELECT A.ROOM_NO, A.ROOM_STAT, FN_GET_CODE_NAME(:AROOM_STAT, A.ROOM_STAT) AS ROOM_STAT_NAME,
       A.CLEAN_STAT, FN_GET_CODE_NAME(:ACLEAN_STAT, A.CLEAN_STAT) AS CLEAN_STAT_NAME,
       CASE WHEN CAST(:ANO_CLEAN_TYPE AS TEXT) = 'Y' THEN '해당없음'
            WHEN A.ROOM_STAT = 'F' AND A.CLEAN_STAT = 'D' THEN '재실청소'
            WHEN A.ROOM_STAT IN ('V', 'P') AND A.CLEAN_STAT = 'D' THEN '퇴실청소'
            ELSE '해당없음' END AS CLEAN_TYPE,
       CASE WHEN A.EXCLUSIVE_CODE = CAST(:AEXCLUSIVE_CODE_NORMAL AS TEXT) THEN ' '
            ELSE CAST(:AEXCLUSIVE_STR AS TEXT) END AS EXCLUSIVE_YN,
       A.ROOM_TYPE AS ROOM_TYPE_NAME, A.ROOM_VIEW AS ROOM_VIEW_NAME,
       TO_CHAR(TO_DATE(S.CI, 'YYYYMMDD'), 'YYYY-MM-DD') AS CHECKIN_DATE,
       TO_DATE(S.CO, 'YYYYMMDD') - TO_DATE(S.CI, 'YYYYMMDD') AS NIGHTS,
       TO_CHAR(TO_DATE(S.CO, 'YYYYMMDD'), 'YYYY-MM-DD') AS CHECKOUT_DATE,
       S.GUEST_NAME,
       TO_CHAR(TO_DATE(K.TASK_DATE, 'YYYYMMDD'), 'YYYY-MM-DD') AS TASK_DATE,
       COALESCE(TO_CHAR(TO_NUMBER(SUBSTR(K.RSV_NO, 3, 8))), K.BLOCK_STAT) AS RSV_NO,
       K.REMARKS AS TEMP_GUEST_NAME, A.CLEAN_STAT AS ORI_CLEAN_STAT
  FROM DZ020MS A
  LEFT JOIN DA100MS B ON B.TASK_DATE = :ATASK_DATE AND B.ROOM_NO = A.ROOM_NO AND B.BLOCK_STAT <> 'A'
  LEFT JOIN LATERAL (SELECT G.CHECKIN_DATE, G.CHECKOUT_DATE, G.GUEST_NAME FROM DA010MS G
                      WHERE G.UPJANG_CODE = A.UPJANG_CODE AND G.ROOM_NO = A.ROOM_NO AND G.OUT_YN = 'N'
                      ORDER BY G.RSV_NO, G.MANAGE_NO LIMIT 1) G ON TRUE
  LEFT JOIN LATERAL (
        SELECT CASE WHEN A.ROOM_STAT = 'E' THEN A.CHECKIN_DATE WHEN B.ROOM_NO IS NULL THEN G.CHECKIN_DATE
                    ELSE B.DATE_FROM END AS CI,
               CASE WHEN A.ROOM_STAT = 'E' THEN A.CHECKOUT_DATE WHEN B.ROOM_NO IS NULL THEN G.CHECKOUT_DATE
                    WHEN B.BLOCK_STAT IN ('O', 'I') THEN B.DATE_TO
                    ELSE TO_CHAR(TO_DATE(B.DATE_TO, 'YYYYMMDD') + 1, 'YYYYMMDD') END AS CO,
               CASE WHEN A.ROOM_STAT = 'E' OR B.ROOM_NO IS NULL THEN G.GUEST_NAME
                    ELSE B.REMARKS END AS GUEST_NAME) S ON TRUE
  LEFT JOIN (SELECT D.ROOM_NO, D.TASK_DATE, D.RSV_NO, D.BLOCK_STAT, D.REMARKS FROM DA100MS D
              WHERE (D.ROOM_NO, D.TASK_DATE) IN
                    (SELECT N.ROOM_NO, MIN(N.TASK_DATE) FROM DA100MS N
                      WHERE N.DATE_FROM >= :ATASK_DATE AND N.BLOCK_STAT <> 'F'
                        AND N.ROOM_NO IN (SELECT ROOM_NO FROM DZ020MS WHERE UPJANG_CODE = :AUPJANG_CODE)
                      GROUP BY N.ROOM_NO)) K ON K.ROOM_NO = A.ROOM_NO
 WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.ROOM_NO > ' '
   AND SUBSTR(A.ROOM_NO, 1, 2) LIKE :ADONG AND SUBSTR(A.ROOM_NO, 3, 1) LIKE :AFLOOR
   AND A.ROOM_TYPE LIKE :AROOM_TYPE_CODE AND A.ROOM_VIEW LIKE :AROOM_VIEW_CODE
   AND A.ROOM_STAT LIKE :AROOM_STAT_CODE AND A.CLEAN_STAT LIKE :ACLEAN_STAT_CODE
 ORDER BY A.ROOM_NO)");

} // namespace

InputPage TfrmDGI010::page()
{
    const QString place = QStringLiteral("edtUpjang");
    // Makes a fill callback for the room type ("T") or room view ("V") combo; Follows(place, ...)
    // refills it with the rooms of whichever business place is chosen.
    const auto roomsOf = [](const QString &kind) {
        return [kind](TwCombo &c, const QString &upjang) { FillRoomTypeCombo(upjang, kind, c); };
    };
    // Makes a fill callback that lists the common codes of one code head, such as DA003 for room
    // status or DA002 for clean status.
    const auto codes = [](const QString &head) {
        return [head](TwCombo &c) { FillCodeCombo(head, c, true, false); };
    };
    // Every filter bound with BoundAsPrefix feeds one of the LIKE conditions in kBoardSql. The
    // order of the criteria is the order they are laid out, with the check box starting the second
    // line.
    return {
        .name = QStringLiteral("frmDGI010"),
        .caption = QStringLiteral("객실상태관리"),
        .sql = kBoardSql,
        // clang-format off
        .fields = {
            InputField::Text("ROOM_NO", "객실번호", 60).ReadOnly().Center().Group("객실정보"),
            InputField::Text("ROOM_STAT", "객실상태", 55).ReadOnly().Center().Group("객실정보"),
            InputField::Text("ROOM_STAT_NAME", "객실상태명", 70).ReadOnly().Group("객실정보"),
            InputField::Text("CLEAN_STAT", "청소상태", 55).MaxLength(1).Center().Upper().Group("객실정보"),
            InputField::Text("CLEAN_STAT_NAME", "청소상태명", 70).ReadOnly().Group("객실정보"),
            InputField::Text("CLEAN_TYPE", "청소종류", 75)
                .Group("객실정보").Items({"해당없음", "퇴실청소", "재실청소"}),
            InputField::Text("EXCLUSIVE_YN", "전용", 40).ReadOnly().Center().Group("객실정보"),
            InputField::Text("ROOM_TYPE_NAME", "객실유형", 55).ReadOnly().Center().Group("객실정보"),
            InputField::Text("ROOM_VIEW_NAME", "객실전망", 55).ReadOnly().Center().Group("객실정보"),
            InputField::Text("CHECKIN_DATE", "입실일자", 80).ReadOnly().Center().Group("현재 정보"),
            InputField::Text("NIGHTS", "박수", 35).ReadOnly().Right().Group("현재 정보"),
            InputField::Text("CHECKOUT_DATE", "퇴실일자", 80).ReadOnly().Center().Group("현재 정보"),
            InputField::Text("GUEST_NAME", "투숙객명", 90).ReadOnly().Group("현재 정보"),
            InputField::Text("TASK_DATE", "입실예정일자", 85).ReadOnly().Center().Group("Assign 정보"),
            InputField::Text("RSV_NO", "예약번호", 70).ReadOnly().Center().Group("Assign 정보"),
            InputField::Text("TEMP_GUEST_NAME", "투숙객명", 90).ReadOnly().Group("Assign 정보"),
            // the clean status as read, which the save sends back beside the room status
            InputField::Text("ORI_CLEAN_STAT", "ORI_CLEAN_STAT", 30).ReadOnly().Hidden(),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DGI010_01"),
        .place = PlaceCodes(),
        // clang-format off
        .criteria = {
            Buildings(QStringLiteral("동      별"), place)
                .LockedWhenSingle().BoundAsPrefix(QStringLiteral("ADONG")).Width(100).Into(cboDong),
            Combo(QStringLiteral("층      별"), QStringLiteral("cboFloor"))
                .Follows(QStringLiteral("cboDong"),
                         [this](TwCombo &c, const QString &dong) {
                             // Floors come from the place currently chosen in the criteria, not
                             // the place of the last search, together with the building just
                             // picked.
                             FillFloorCombo(PlaceCriterion()->code(), dong, c);
                         })
                .BoundAsPrefix(QStringLiteral("AFLOOR")).Width(70).Into(cboFloor),
            Combo(QStringLiteral("객실유형"), QStringLiteral("cboRoomType"))
                .Follows(place, roomsOf(QStringLiteral("T"))).BoundAsPrefix(QStringLiteral("AROOM_TYPE_CODE"))
                .Width(90).Into(cboRoomType),
            Combo(QStringLiteral("객실전망"), QStringLiteral("cboRoomView"))
                .Follows(place, roomsOf(QStringLiteral("V"))).BoundAsPrefix(QStringLiteral("AROOM_VIEW_CODE"))
                .Width(90).Into(cboRoomView),
            // "none" proposed for every room, at the head of the second line
            CheckCriterion(QStringLiteral("청소종류(해당없음)"), QStringLiteral("CleanType_m"))
                .Bound(QStringLiteral("ANO_CLEAN_TYPE")).NewLine().Into(chkNoCleanType),
            Combo(QStringLiteral("객실상태"), QStringLiteral("cboRoomStat"),
                  codes(QStringLiteral("DA003")))
                .BoundAsPrefix(QStringLiteral("AROOM_STAT_CODE")).Width(100).Into(cboRoomStat)
                .CaptionInto(lblRoomStat),
            Combo(QStringLiteral("청소상태"), QStringLiteral("cboCleanStat"),
                  codes(QStringLiteral("DA002")))
                .BoundAsPrefix(QStringLiteral("ACLEAN_STAT_CODE")).Width(90).Into(cboCleanStat)
                .CaptionInto(lblCleanStat),
            // pairs of the two statuses, which set them
            Combo(QStringLiteral("복     합"), QStringLiteral("cboComplex"),
                  [this](TwCombo &c) { fillComplex(c); })
                .Width(180).Into(cboComplex),
        },
        // clang-format on
    };
}

TfrmDGI010::TfrmDGI010(QWidget *parent) : TfrmDZI020(parent)
{
    // Declare builds the grid and the criteria widgets and fills the members named in Into() and
    // CaptionInto(). It has to run first, because everything below uses cboComplex, the status
    // combos, the grid and the buttons.
    Declare(page());

    // every room is a row: nothing to add or delete, and the cells are edited in place
    panData->hide();
    // The data panel is both hidden and disabled, so it can neither be seen nor reached by focus.
    // Editing happens only in the grid cells.
    panData->setEnabled(false);
    for (QWidget *b : {static_cast<QWidget *>(bbtAdd), static_cast<QWidget *>(bbtDelete)}) {
        b->hide();
        b->setEnabled(false);
    }
    // Disabling the add and delete hotkeys keeps the keyboard from doing what the hidden buttons
    // would do.
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);
    addPrintButtons();

    // wgoSkipReadOnly makes arrow and Enter movement pass over the read-only columns. That leaves
    // the clean status and the clean type as the cells the clerk actually lands on.
    rgrGrid->setOptions(wgoAlwaysShowEditor | wgoAlwaysShowSelection | wgoArrowMove | wgoEnterToTab |
                        TCustomRealGrid::wgoSkipReadOnly | TCustomRealGrid::wgoEditing);
    // a room left dirty stands out
    rgrGrid->OnDrawCell = [this](int col, int row, CellPaint &paint) {
        // Only the CLEAN_STAT cell is painted red, and only when its current cell text is exactly
        // "D". A clean status typed in lower case is not highlighted.
        if (col == Col(u"CLEAN_STAT") && Cell(u"CLEAN_STAT", row) == QLatin1String("D")) {
            paint.color = clRed;
            paint.fontColor = clWhite;
            paint.bold = true;
        }
    };

    // While m_syncing is set, these handlers do nothing. As a result, the combo values set by
    // cboComplexChange, statComboChange and FormCreate never trigger a second round of updates.
    connect(cboComplex, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_syncing)
            RunAction([this] { cboComplexChange(); });
    });
    // Both single-status combos share one handler, which decides whether the complex combo still
    // matches.
    for (TwCombo *stat : {cboRoomStat, cboCleanStat})
        connect(stat, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_syncing)
                RunAction([this] { statComboChange(); });
        });
}

void TfrmDGI010::addPrintButtons()
{
    bbtPrint =
        FormKit::createButton(panButtons, QStringLiteral("bbtPrint"), QStringLiteral("정비원일지 출력(F11)"));
    bbtPreview = FormKit::createButton(panButtons, QStringLiteral("bbtPreview"), QStringLiteral("미리보기"));
    bbtRoomPrint =
        FormKit::createButton(panButtons, QStringLiteral("bbtRoomPrint"), QStringLiteral("객실현황보고서"));
    bbtRoomPreview =
        FormKit::createButton(panButtons, QStringLiteral("bbtRoomPreview"), QStringLiteral("미리보기"));
    bbtPrint2 =
        FormKit::createButton(panButtons, QStringLiteral("bbtPrint2"), QStringLiteral("동별 객실상태"));
    // The building status button is created but kept hidden and disabled; nothing below connects
    // it.
    bbtPrint2->hide();
    bbtPrint2->setEnabled(false);
    // Each button is inserted at index 0, so the list is walked in reverse. This leaves the row
    // starting Print, Preview, RoomPrint, RoomPreview, then the hidden Print2, ahead of the
    // buttons already there.
    for (QPushButton *b : {bbtPrint2, bbtRoomPreview, bbtRoomPrint, bbtPreview, bbtPrint})
        buttonRow()->insertWidget(0, b);
    popHotkeyPrint =
        FormKit::addHotkey(this, QStringLiteral("popHotkeyPrint"), QStringLiteral("출력"), Qt::Key_F11);
    popHotkeyPreview = FormKit::addHotkey(this, QStringLiteral("popHotkeyPreview"),
                                          QStringLiteral("미리보기"), QKeySequence(Qt::SHIFT | Qt::Key_F11));
    // These factories capture the preview flag by value, so each connection gets its own action.
    // F11 prints the maid's log and Shift+F11 previews it; the room report has buttons only.
    const auto print = [this](bool preview) { return [this, preview] { PrintMaidLog(preview); }; };
    const auto roomReport = [this](bool preview) { return [this, preview] { PrintRoomReport(preview); }; };
    connect(bbtPrint, &QPushButton::clicked, this, [=] { RunAction(print(false)); });
    connect(popHotkeyPrint, &QAction::triggered, this, [=] { RunAction(print(false)); });
    connect(bbtPreview, &QPushButton::clicked, this, [=] { RunAction(print(true)); });
    connect(popHotkeyPreview, &QAction::triggered, this, [=] { RunAction(print(true)); });
    connect(bbtRoomPrint, &QPushButton::clicked, this, [=] { RunAction(roomReport(false)); });
    connect(bbtRoomPreview, &QPushButton::clicked, this, [=] { RunAction(roomReport(true)); });
}

TfrmDGI010::~TfrmDGI010() = default;

QString TfrmDGI010::place() const
{
    // This is the place currently chosen in the criteria. The save and the maid's log bindings use
    // SearchedPlace() instead.
    return PlaceCriterion()->code();
}

void TfrmDGI010::FormCreate()
{
    // m_syncing stays raised through the base creation, which fills the combos, and through
    // resetting cboComplex to its first entry. Without it, those changes would run
    // cboComplexChange and statComboChange before the form is ready.
    m_syncing = true;
    TfrmDZI020::FormCreate();
    cboComplex->setCurrentIndex(0);
    m_syncing = false;
}

void TfrmDGI010::fillComplex(TwCombo &complex)
{
    // The first entry is "[전 체]" with an empty value. cboComplexChange treats that empty value as
    // "clear both status filters".
    QStringList items{QStringLiteral("[전 체]")}, values{QString()};
    // Membership hotels get every pairing from the code table, while other places get three fixed
    // pairs.
    if (MembershipHotel) {
        Query q(&frmZZD000->dbsDB);
        // This cross join of the two code heads gives every room status paired with every clean
        // status. It is ordered by room status descending and then by clean status.
        q.setSql(QStringLiteral(
            "SELECT R.DETAIL AS ROOM_STAT, R.DETAIL_NAME AS ROOM_STAT_NAME,"
            "       C.DETAIL AS CLEAN_STAT, C.DETAIL_NAME AS CLEAN_STAT_NAME"
            "  FROM ZX010MS R, ZX010MS C"
            " WHERE R.HEAD = 'DA003' AND R.DETAIL > ' ' AND C.HEAD = 'DA002' AND C.DETAIL > ' '"
            " ORDER BY R.DETAIL DESC, C.DETAIL"));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            const QString rs = q.fieldByName(u"ROOM_STAT").asString();
            const QString cs = q.fieldByName(u"CLEAN_STAT").asString();
            // The value is the room code followed by the clean code, for example "F" and "D" give
            // "FD". cboComplexChange splits it back into one character each.
            values << rs + cs;
            items << rs + cs + QStringLiteral(" - ") + q.fieldByName(u"ROOM_STAT_NAME").asString() + u' ' +
                         q.fieldByName(u"CLEAN_STAT_NAME").asString();
        }
        // the pairs stand in for the two single filters
        for (QWidget *w :
             std::initializer_list<QWidget *>{lblRoomStat, cboRoomStat, lblCleanStat, cboCleanStat}) {
            w->hide();
            w->setEnabled(false);
        }
        // The widened combo takes the room of the two hidden filters, since their captions and
        // combos are gone.
        complex.setMinimumWidth(2 * cboRoomStat->minimumWidth() + 80);
    } else {
        // These pair values follow the same two-character form: PD, FD and VD, each with clean
        // status D.
        items << QStringLiteral("선입실 미정비") << QStringLiteral("재실 미정비")
              << QStringLiteral("공실 미정비");
        values << QStringLiteral("PD") << QStringLiteral("FD") << QStringLiteral("VD");
    }
    complex.setEntries(items, values);
}

void TfrmDGI010::cboComplexChange()
{
    // m_syncing keeps the status combos' handler from resetting the complex combo while this
    // method sets them.
    m_syncing = true;
    const QString v = cboComplex->value();
    if (v.isEmpty()) {
        cboRoomStat->setCurrentIndex(0);
        cboCleanStat->setCurrentIndex(0);
    } else {
        // Only one character per status is used. For "VD", the room status is set to "V" and the
        // clean status to "D".
        cboRoomStat->setValue(v.left(1));
        cboCleanStat->setValue(v.mid(1, 1));
    }
    m_syncing = false;
}

void TfrmDGI010::statComboChange()
{
    // Setting either single filter back to its first entry means no pair describes the filters any
    // more, so the complex combo returns to "[전 체]". If both filters are set to specific values,
    // the complex combo is left as it is.
    if (cboRoomStat->currentIndex() == 0 || cboCleanStat->currentIndex() == 0) {
        m_syncing = true;
        cboComplex->setCurrentIndex(0);
        m_syncing = false;
    }
}

void TfrmDGI010::bbtSearchClick()
{
    // These supply the code heads for the FN_GET_CODE_NAME calls and the exclusivity label. A room
    // whose exclusivity code is "01" shows a blank in the EXCLUSIVE_YN column. The business date
    // selects the current stay and the next assignment.
    qryQuery.bind(u"AEXCLUSIVE_CODE_NORMAL", QStringLiteral("01"))
        .bind(u"AEXCLUSIVE_STR", QStringLiteral("전용"))
        .bind(u"AROOM_STAT", QStringLiteral("DA003"))
        .bind(u"ACLEAN_STAT", QStringLiteral("DA002"))
        .bind(u"ATASK_DATE", GetTaskDate());
    TfrmDZI020::bbtSearchClick();
    // what the maid's log prints again
    m_lastBinds = {{QStringLiteral("AUPJANG_CODE"), SearchedPlace()}};
    // Each filter value gets a trailing '%' for the LIKE conditions. Building "01" becomes "01%",
    // and an empty combo value becomes "%", which matches every room.
    for (const auto &[param, combo] : {std::pair{"ADONG", cboDong},
                                       {"AFLOOR", cboFloor},
                                       {"AROOM_TYPE_CODE", cboRoomType},
                                       {"AROOM_VIEW_CODE", cboRoomView},
                                       {"AROOM_STAT_CODE", cboRoomStat},
                                       {"ACLEAN_STAT_CODE", cboCleanStat}})
        m_lastBinds.insert(QString::fromLatin1(param), combo->value() + u'%');
}

void TfrmDGI010::bbtCancelClick()
{
    // Only a full cancel unchecks "none". ReloadKeepingEdits calls the base cancel directly so the
    // check box keeps its state.
    TfrmDZI020::bbtCancelClick();
    chkNoCleanType->setChecked(false);
}

void TfrmDGI010::rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    // F1 on a row opens the clean-status picker. Zeroing the key keeps the base handler from
    // acting on it as well.
    if (key == Qt::Key_F1 && rgrGrid->row() >= 0) {
        key = 0;
        pickCleanStat();
        return;
    }
    TfrmDZI020::rgrGridKeyDown(key, modifiers);
}

void TfrmDGI010::pickCleanStat()
{
    const int r = rgrGrid->row();
    // The picker opens on the cell's current code. If the picker is cancelled, the row is left
    // untouched and is not marked.
    QString code = Cell(u"CLEAN_STAT", r), name;
    if (!PickCommonCode(QStringLiteral("DA002"), code, name))
        return;
    // Any open cell editor is committed before the picked code and name are written into the row.
    rgrGrid->commitEditor();
    SetCell(u"CLEAN_STAT", code, r);
    SetCell(u"CLEAN_STAT_NAME", name, r);
    // Marking the row Modified puts it among the rows SaveChanges sends. ChangesPending records
    // that the board has unsaved work.
    RecordRowChange(RowStatus::Modified, r);
    ChangesPending = true;
}

bool TfrmDGI010::CheckData()
{
    const int r = rgrGrid->row();
    // Only the current row is checked. An empty grid, or no current row, passes.
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    // The code is trimmed and upper-cased before the lookup, so " d" is checked as "D".
    const QString clean = Cell(u"CLEAN_STAT", r).trimmed().toUpper();
    const auto refuse = [&](const QString &text) {
        ShowErrorDialog(text);
        rgrGrid->setCol(Col(u"CLEAN_STAT"));
        rgrGrid->setFocus();
        return false;
    };
    if (clean.isEmpty())
        return refuse(QStringLiteral("청소상태코드을(를) 입력하여 주십시요."));
    // A code that is not in the combo gives -1. Index 0 is the combo's leading entry, the one
    // cboComplexChange uses to clear the filter. Both results are refused.
    const int i = int(cboCleanStat->values().indexOf(clean));
    if (i <= 0)
        return refuse(QStringLiteral("청소상태코드이(가) 잘못 입력되었습니다."));
    // The name is re-read from the code table, so a code typed into the cell gets its own name.
    SetCell(u"CLEAN_STAT_NAME", GetCodeName(QStringLiteral("DA002"), clean), r);
    return true;
}

void TfrmDGI010::SaveChanges()
{
    // a morning's board changes hundreds of rooms: the calls go together, in order, and
    // the first refusal rolls the whole save back
    prcDProc.bind(u"AUPJANG_CODE", SearchedPlace());
    // each room goes with its status as the board showed it: the server refuses a room
    // another workstation changed since
    const QList<QPair<int, QString>> fields{
        {ChangeGrid->fieldIndex(QStringLiteral("ROOM_NO")), QStringLiteral("AROOM_NO")},
        {ChangeGrid->fieldIndex(QStringLiteral("CLEAN_STAT")), QStringLiteral("ACLEAN_STAT")},
        {ChangeGrid->fieldIndex(QStringLiteral("CLEAN_TYPE")), QStringLiteral("ACLEAN_TYPE")},
        {ChangeGrid->fieldIndex(QStringLiteral("ROOM_STAT")), QStringLiteral("AORI_ROOM_STAT")},
        {ChangeGrid->fieldIndex(QStringLiteral("ORI_CLEAN_STAT")), QStringLiteral("AORI_CLEAN_STAT")}};
    // Rows still Unchanged are skipped. A search followed by a save with no edits queues nothing.
    for (int r = 0; r < ChangeGrid->recordCount(); ++r) {
        if (ChangeGrid->rowStatus(r) == RowStatus::Unchanged)
            continue;
        // The five parameters are re-bound for each row before it is queued. ROOM_STAT and
        // ORI_CLEAN_STAT travel as the statuses that were read, which the server compares.
        for (const auto &[c, name] : fields)
            prcDProc.bind(name, ChangeGrid->value(r, c));
        prcDProc.queueChecked(SaveAuthor());
    }
    try {
        prcDProc.execQueued();
    } catch (const EProcRefusal &e) {
        // Only a refusal whose message begins with the other-workstation text sets the flag.
        // Rethrowing lets the base save treat the save as failed, and bbtSaveClick then reads the
        // flag.
        m_changedElsewhere = e.message().startsWith(QStringLiteral("다른 단말기에서 먼저 변경되었습니다."));
        throw;
    }
}

void TfrmDGI010::ReloadKeepingEdits()
{
    // the clerk's last edit of each room, with the room as it was shown then
    struct Edit
    {
        QString roomStat, cleanRead, clean, cleanName, type;
    };
    // Rows are keyed by room number, so a room that appears twice keeps the values of its later
    // changed row.
    QHash<QString, Edit> edits;
    const auto field = [this](const char *name) { return ChangeGrid->fieldIndex(QString::fromLatin1(name)); };
    const int fRoom = field("ROOM_NO"), fStat = field("ROOM_STAT"), fRead = field("ORI_CLEAN_STAT"),
              fClean = field("CLEAN_STAT"), fName = field("CLEAN_STAT_NAME"), fType = field("CLEAN_TYPE");
    for (int r = 0; r < ChangeGrid->recordCount(); ++r)
        if (ChangeGrid->rowStatus(r) != RowStatus::Unchanged)
            edits.insert(ChangeGrid->value(r, fRoom),
                         {ChangeGrid->value(r, fStat), ChangeGrid->value(r, fRead),
                          ChangeGrid->value(r, fClean), ChangeGrid->value(r, fName),
                          ChangeGrid->value(r, fType)});
    // the board as it stands now (the clean-type choice kept)
    TfrmDZI020::bbtCancelClick();
    // This override rebinds the code heads and the business date, and refreshes m_lastBinds.
    bbtSearchClick();
    // rooms nobody else touched keep what the clerk typed; a changed room shows its new
    // state and its own proposal
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        // An edit is restored only if the room's status and clean status as read now match what
        // the board showed when it was made. For example, a room read as F/D and set to C by the
        // clerk keeps C. If another workstation has meanwhile made it F/C, the freshly read D no
        // longer matches, so the room shows the new state.
        const auto it = edits.constFind(Cell(u"ROOM_NO", r));
        if (it == edits.cend() || Cell(u"ROOM_STAT", r) != it->roomStat ||
            Cell(u"CLEAN_STAT", r) != it->cleanRead)
            continue;
        SetCell(u"CLEAN_STAT", it->clean, r);
        SetCell(u"CLEAN_STAT_NAME", it->cleanName, r);
        SetCell(u"CLEAN_TYPE", it->type, r);
        // Restored rows are marked Modified so the next save sends them again. Their
        // ORI_CLEAN_STAT is now the fresh read, so the server compares against the current state.
        RecordRowChange(RowStatus::Modified, r);
    }
}

void TfrmDGI010::bbtSaveClick()
{
    // Committing an open editor first makes the cell being typed count as a change.
    if (rgrGrid->editorWidget())
        rgrGrid->commitEditor();
    // The flag is cleared before saving, so a refusal from an earlier save cannot trigger a
    // reload.
    m_changedElsewhere = false;
    const bool saved = SaveGrid();
    if (m_changedElsewhere) {
        m_changedElsewhere = false;
        // After a reload, the board is not listed again, because that would replace the restored
        // edits.
        ReloadKeepingEdits();
        return;
    }
    // the board again, with the kinds its new statuses propose
    if (saved)
        ListAgain();
}

QString TfrmDGI010::PrintMaidLog(bool preview)
{
    // The condition line is built from the criteria as they stand at print time.
    const QString condition =
        QStringLiteral("동    별 : ") + cboDong->currentText() + QStringLiteral(", 층    별 : ") +
        cboFloor->currentText() + QStringLiteral("층, 객실유형 : ") + cboRoomType->currentText() +
        QStringLiteral(", 객실전망 : ") + cboRoomView->currentText() + QStringLiteral(", 객실상태 : ") +
        cboRoomStat->currentText() + QStringLiteral(", 청소상태 : ") + cboCleanStat->currentText();
    const QString place = this->place();
    // the main hotel keeps its own sheet, with the day's check-in and check-out times
    std::unique_ptr<TfrmDZP002> report;
    // Place "1001" loads its own sheet from the place and the current building and floor codes.
    // Every other place loads from the bindings of the last search, and the search duration
    // caption is blanked.
    if (place == QLatin1String("1001")) {
        auto sheet = std::make_unique<TfrmDGP011>();
        sheet->Load(place, cboDong->value(), cboFloor->value());
        report = std::move(sheet);
    } else {
        auto sheet = std::make_unique<TfrmDGP010>();
        sheet->Load(m_lastBinds);
        report = std::move(sheet);
        report->qrlSearchDuration->setCaption({});
    }
    report->qrlCondition->setCaption(condition);
    report->qrlSearchSort->setCaption({});
    // A preview returns an empty string; only a print returns what the report's Print gives.
    if (preview) {
        report->Preview();
        return {};
    }
    return report->Print();
}

QString TfrmDGI010::PrintRoomReport(bool preview)
{
    // CheckPlace runs before the report is built. The report is then loaded from the place and
    // building currently chosen, not from the last search.
    CheckPlace();
    TfrmDGP013 report;
    report.qrlCondition->setCaption(QStringLiteral("조회조건 : 영업장 : ") + PlaceCriterion()->name() +
                                    QStringLiteral(", ") + cboDong->currentText());
    report.Load(place(), cboDong->value());
    if (preview) {
        report.Preview();
        return {};
    }
    return report.Print();
}
