/*
 * Puts several items of one kind into a room at once. After the place, day, room and maid are
 * checked, the left grid lists the in-use item kinds. The main grid lists every in-use item of the
 * selected kind, with what was already put into the room that day. Quantities are typed in the
 * cells. Saving writes only rows with a positive quantity through PR_DHI010_01, the room-input
 * procedure, with the day, room, kind and maid bound once for all rows. m_loadedKind is the kind
 * the items were read for, and m_loadingKinds silences selection changes the code makes itself.
 */
#include "DHI030.h"

#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/CriteriaPanel.h"
#include "app/forms/GridFields.h"
#include "app/forms/PanelKit.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QBoxLayout>

namespace {

// What every maid put into the room that day, whichever screen recorded it, beside the
// items in use of the kind.
InputPage bulkPage(TfrmDHI030 &f)
{
    // TODAY_CNT sums every DH010MS row of the item for the room and day, or is 0 when there is
    // none. FIXTURE_CNT starts at 0 for typing. PRIORITY is grouped only so that it can order the
    // list.
    return {
        .name = QStringLiteral("frmDHI030"),
        .caption = QStringLiteral("저장품 일괄투입"),
        .sql = QStringLiteral(
            "SELECT A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT, COALESCE(SUM(B.FIXTURE_CNT), 0) AS TODAY_CNT,"
            "       0 AS FIXTURE_CNT"
            "  FROM DZ050MS A"
            "  LEFT JOIN DH010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.FIXTURE_GUBUN = A.FIXTURE_GUBUN"
            "                     AND B.FIXTURE_CODE = A.FIXTURE_CODE AND B.TASK_DATE = :ATASK_DATE"
            "                     AND B.ROOM_NO = :AROOM_NO"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.FIXTURE_GUBUN = :AFIXTURE_GUBUN AND A.USE_YN = 'Y'"
            " GROUP BY A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT, A.PRIORITY"
            " ORDER BY A.PRIORITY, A.FIXTURE_CODE"),
        .fields =
            {
                InputField::Text("FIXTURE_CODE", "품목코드", 60).ReadOnly().Center().FooterCount(),
                InputField::Text("FIXTURE_NAME", "품목명", 150).ReadOnly(),
                InputField::Number("SALE_AMT", "단가", 80).ReadOnly().Format(",0").FooterSum(),
                InputField::Number("TODAY_CNT", "기 투입수량", 80).ReadOnly().Format(",0").FooterSum(),
                InputField::Number("FIXTURE_CNT", "수량", 70).Format(",0").FooterSum(),
            },
        .procedure = QStringLiteral("PR_DHI010_01"),
        // a failed save keeps the quantities typed
        .flags = InputPage::EditWhenEmpty | InputPage::NewRowsOnly | InputPage::KeepRowsOnFailure |
                 InputPage::Footer,
        .place = HkStock::placeSource(),
        // clang-format off
        .criteria = {TextCriterion(QStringLiteral("* 객 실 번 호"), QStringLiteral("edtRoomNo"))
                         .Bound(QStringLiteral("AROOM_NO")).MaxLength(5).Width(60).Tag(11).Into(f.edtRoomNo),
                     CodeCriterion(QStringLiteral("* 메   이   드"), QStringLiteral("edtMaid"),
                                   HkStock::MaidsOfPlace())
                         .Required().Subject(QStringLiteral("메이드번호")).MaxLength(5).Width(80)
                         .Into(f.maid)},
        // clang-format on
    };
}

} // namespace

TfrmDHI030::TfrmDHI030(QWidget *parent) : TfrmDZI020(parent)
{
    Declare(bulkPage(*this));
    // the room's type beside its number, the day after the maid
    wlbRoomType = PanelKit::ValueLabel(SearchLine(), {}, 40);
    wlbRoomType->setObjectName(QStringLiteral("wlbRoomType"));
    AddToSearchLine({}, {wlbRoomType}, edtRoomNo);
    m_day = SearchPeriod::Day(SearchLine(), QStringLiteral("medTaskDate"));
    medTaskDate = m_day.from;
    AddToSearchLine(QStringLiteral("* 투 입 일 자"), {m_day.from, m_day.fromDay});

    // The read-only kinds grid stands first in the work row. Moving its row asks to switch kinds.
    rgrFixtureGubun = new TRealGrid(panMain);
    rgrFixtureGubun->setObjectName(QStringLiteral("rgrFixtureGubun"));
    rgrFixtureGubun->setOptions(wgoAlwaysShowSelection | wgoRowSelect);
    rgrFixtureGubun->setReadOnly(true);
    rgrFixtureGubun->setColumnSpecs({
        QStringLiteral("품목구분;field=DETAIL;width=60;readonly;align=center;footer=count"),
        QStringLiteral("품목구분명;field=DETAIL_NAME;width=110;readonly"),
    });
    rgrFixtureGubun->setFooterVisible(true);
    rgrFixtureGubun->setFixedWidth(200);
    WorkRow()->insertWidget(0, rgrFixtureGubun);
    rgrFixtureGubun->OnRowChange = [this](int) { kindRowChange(); };

    // quantities are typed in the cells
    rgrGrid->setOption(wgoRowSelect, false);
    rgrGrid->setOption(wgoEditing, true);
    bbtAdd->hide();
    bbtDelete->hide();
}

TfrmDHI030::~TfrmDHI030() = default;

void TfrmDHI030::FormCreate()
{
    TfrmDZI020::FormCreate();
    // The day starts at the session's task date.
    medTaskDate->setValue(TaskDate);
}

QString TfrmDHI030::currentKind() const
{
    // Empty when no valid row is selected.
    const int r = rgrFixtureGubun->row();
    return r >= 0 && r < rgrFixtureGubun->rowCount() ? GridCell(*rgrFixtureGubun, u"DETAIL", r) : QString();
}

QString TfrmDHI030::room() const
{
    return edtRoomNo->text().trimmed();
}

void TfrmDHI030::checkRoom()
{
    // The trimmed number is written back, so the query and the save use the same text.
    edtRoomNo->setText(room());
    if (room().isEmpty()) {
        RefuseField(edtRoomNo, QStringLiteral("객실번호을(를) 입력하여 주십시요."));
        // EAbort stops the search before anything is read.
        throw EAbort();
    }
    // The room is looked up in the criteria's place; no type means no such room.
    const QString type = HkStock::RoomTypeOf(PlaceCriterion()->code(), room());
    if (type.isEmpty()) {
        RefuseField(edtRoomNo, QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    wlbRoomType->setText(type);
}

void TfrmDHI030::showKind(const QString &kind)
{
    // The flag keeps kindRowChange from reacting to the selection made here. When no row matches,
    // the selection is left unchanged.
    m_loadingKinds = true;
    for (int r = 0; r < rgrFixtureGubun->rowCount(); ++r)
        if (GridCell(*rgrFixtureGubun, u"DETAIL", r) == kind)
            rgrFixtureGubun->setRow(r);
    m_loadingKinds = false;
}

void TfrmDHI030::loadKinds()
{
    // The kind from before the reload, empty on the first search.
    const QString keep = m_loadedKind;
    // DG012 kinds flagged 'Y' in ITEM1 and ITEM3, with blank details left out.
    LookupQuery kinds(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS"
                                     " WHERE HEAD = 'DG012' AND DETAIL > ' ' AND ITEM1 = 'Y' AND ITEM3 = 'Y'"
                                     " ORDER BY DETAIL"));
    kinds.open();
    m_loadingKinds = true;
    rgrFixtureGubun->loadRows(kinds.query().data(), RowStatus::Unchanged);
    m_loadingKinds = false;
    // a search again after a save stays on the kind it saved
    showKind(keep);
    rgrFixtureGubun->recalcFooters();
    // The row selected afterwards becomes the loaded kind, so a kind no longer listed gives way to
    // the grid's current row.
    m_loadedKind = currentKind();
}

void TfrmDHI030::bbtSearchClick()
{
    // the place and the maid, the day, the room: each refused before anything is read
    CheckPlace();
    m_day.Check({.subject = QStringLiteral("투입일자")});
    checkRoom();
    loadKinds();
    // Items are read for the checked day and the kind just loaded.
    qryQuery.bind(u"ATASK_DATE", medTaskDate->value()).bind(u"AFIXTURE_GUBUN", m_loadedKind);
    TfrmDZI020::bbtSearchClick();
    rgrGrid->recalcFooters();
}

void TfrmDHI030::loadItems()
{
    // Only the kind is rebound before the items are read again.
    qryQuery.close();
    qryQuery.bind(u"AFIXTURE_GUBUN", m_loadedKind);
    qryQuery.open();
    rgrGrid->loadRows(std::move(qryQuery.data()), RowStatus::Unchanged);
    qryQuery.close();
    // Emptying the change set and clearing the pending flag drops the quantities typed for the
    // previous kind.
    ChangeGrid->emptyDataSet();
    ChangesPending = false;
    rgrGrid->recalcFooters();
}

void TfrmDHI030::kindRowChange()
{
    // Ignored while the code moves the selection itself, when the kind is the same, and before a
    // search has loaded any kind.
    if (m_loadingKinds || currentKind() == m_loadedKind || m_loadedKind.isEmpty())
        return;
    RunAction([this] {
        // Posting first makes a cell still being edited count.
        rgrGrid->post();
        // quantities typed for the kind on screen are not carried over: the clerk says so
        bool typed = false;
        for (int r = 0; r < rgrGrid->rowCount(); ++r)
            typed = typed || CellDecimal(u"FIXTURE_CNT", r) > Decimal();
        if (typed && !AskDialog(QStringLiteral(
                         "저장하지 않은 수량이 있습니다.\r\r저장하지 않고 품목구분을 바꾸시겠습니까?"))) {
            // On refusal the selection returns to the loaded kind, and the guard in showKind keeps
            // this handler from firing again.
            showKind(m_loadedKind);
            return;
        }
        m_loadedKind = currentKind();
        loadItems();
    });
}

bool TfrmDHI030::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    // A blank quantity becomes 0, and saving then skips the row.
    if (Cell(u"FIXTURE_CNT", r).trimmed().isEmpty())
        SetCell(u"FIXTURE_CNT", QStringLiteral("0"), r);
    // Zero passes; only a negative count is refused.
    if (CellDecimal(u"FIXTURE_CNT", r).isNegative())
        return RefuseField(rgrGrid, QStringLiteral("수량은 0보다 큰 값을 입력하여 주십시요."));
    return true;
}

void TfrmDHI030::rgrGridAfterPost(int row)
{
    TfrmDZI020::rgrGridAfterPost(row);
    rgrGrid->recalcFooters();
}

void TfrmDHI030::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    // A cell still open is committed and posted before the checks see it.
    if (rgrGrid->editorVisible())
        rgrGrid->commitEditor();
    rgrGrid->post();
    if (!CheckData())
        throw EAbort();
    // the rows with a quantity are written; nothing to write is said before any password
    PanelKit::MarkRowsToWrite(rgrGrid, [this](int r) { return CellDecimal(u"FIXTURE_CNT", r) > Decimal(); });
    // After a successful save the list is read again, and loadKinds keeps the saved kind selected.
    if (SaveGrid())
        ListAgain();
    rgrGrid->recalcFooters();
}

void TfrmDHI030::SaveChanges()
{
    // These parameters are the same for every row written. ASEQ_NO is bound empty.
    prcDProc.bind(u"ATASK_DATE", medTaskDate->value());
    prcDProc.bind(u"AROOM_NO", room());
    prcDProc.bind(u"AFIXTURE_GUBUN", m_loadedKind);
    prcDProc.bind(u"ASEQ_NO", QString());
    prcDProc.bind(u"AMAID_NO", maid->code());
    TfrmDZI020::SaveChanges();
}

void TfrmDHI030::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    // The kinds grid is cleared under the guard so that no kind change fires.
    m_loadingKinds = true;
    rgrFixtureGubun->clearRows();
    m_loadingKinds = false;
    rgrFixtureGubun->recalcFooters();
    rgrGrid->recalcFooters();
}
