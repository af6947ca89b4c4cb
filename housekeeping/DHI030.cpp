#include "DHI030.h"

#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/GridFields.h"
#include "app/forms/PanelKit.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

} // namespace

TfrmDHI030::TfrmDHI030(QWidget *parent) : TfrmDZI020(parent)
{
    using namespace PanelKit;
    using namespace HkStock;
    setObjectName(QStringLiteral("frmDHI030"));
    setWindowTitle(QStringLiteral("저장품 일괄투입"));
    EditAfterEmptySearch = true;
    SaveNewRowsOnly = true;
    // a failed save keeps the quantities typed
    KeepRowsAfterFailedSave = true;

    auto *criteria = new QWidget(this);
    auto *line = new QHBoxLayout(criteria);
    line->setContentsMargins(0, 0, 0, 0);
    medTaskDate = DateEdit(criteria, QStringLiteral("medTaskDate"));
    wlbTaskDate = WeekdayOf(medTaskDate, QStringLiteral("wlbTaskDate"));
    edtUpjang = Edit(criteria, {}, 4, true, 50);
    edtUpjang->setObjectName(QStringLiteral("edtUpjang"));
    auto *sbtUpjang = PickButton(criteria, QStringLiteral("sbtSearchUpjang"));
    wlbUpjangName = ValueLabel(criteria, {}, 110);
    edtRoomNo = Edit(criteria, {}, 5, true, 60);
    edtRoomNo->setObjectName(QStringLiteral("edtRoomNo"));
    wlbRoomType = ValueLabel(criteria, {}, 40);
    wlbRoomType->setObjectName(QStringLiteral("wlbRoomType"));
    edtMaid = Edit(criteria, {}, 5, true, 50);
    edtMaid->setObjectName(QStringLiteral("edtMaid"));
    auto *sbtMaid = PickButton(criteria, QStringLiteral("sbtSearchMaid"));
    wlbMaid = ValueLabel(criteria, {}, 80);
    AddRow(line, QStringLiteral("* 투 입 일 자"), {medTaskDate, wlbTaskDate});
    AddRow(line, QStringLiteral("* 영업장코드"), {edtUpjang, sbtUpjang, wlbUpjangName});
    AddRow(line, QStringLiteral("* 객 실 번 호"), {edtRoomNo, wlbRoomType});
    AddRow(line, QStringLiteral("* 메   이   드"), {edtMaid, sbtMaid, wlbMaid});
    line->addStretch();
    PlaceOnSearchPanel(criteria);

    m_upjang = new CodeField(edtUpjang, sbtUpjang, wlbUpjangName, placeSource(),
                             {QStringLiteral("영업장코드"), false, true}, this);
    m_maid = new CodeField(edtMaid, sbtMaid, wlbMaid, maidSource([this] { return m_upjang->code(); }),
                           {QStringLiteral("메이드번호")}, this);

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
    static_cast<QHBoxLayout *>(panMain->layout())->insertWidget(0, rgrFixtureGubun);
    rgrFixtureGubun->OnRowChange = [this](int) { kindRowChange(); };

    SetFields({
        InputField::Text("FIXTURE_CODE", "품목코드", 60).ReadOnly().Center().FooterCount(),
        InputField::Text("FIXTURE_NAME", "품목명", 150).ReadOnly(),
        InputField::Number("SALE_AMT", "단가", 80).ReadOnly().Format(",0").FooterSum(),
        InputField::Number("TODAY_CNT", "기 투입수량", 80).ReadOnly().Format(",0").FooterSum(),
        InputField::Number("FIXTURE_CNT", "수량", 70).Format(",0").FooterSum(),
    });
    rgrGrid->setFooterVisible(true);
    // quantities are typed in the cells
    rgrGrid->setOption(wgoRowSelect, false);
    rgrGrid->setOption(wgoEditing, true);
    // what every maid put into the room that day, whichever screen recorded it
    qryQuery.setSql(QStringLiteral(
        "SELECT A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT, COALESCE(SUM(B.FIXTURE_CNT), 0) AS TODAY_CNT,"
        "       0 AS FIXTURE_CNT"
        "  FROM DZ050MS A"
        "  LEFT JOIN DH010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.FIXTURE_GUBUN = A.FIXTURE_GUBUN"
        "                     AND B.FIXTURE_CODE = A.FIXTURE_CODE AND B.TASK_DATE = :ATASK_DATE"
        "                     AND B.ROOM_NO = :AROOM_NO"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.FIXTURE_GUBUN = :AFIXTURE_GUBUN AND A.USE_YN = 'Y'"
        " GROUP BY A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT, A.PRIORITY"
        " ORDER BY A.PRIORITY, A.FIXTURE_CODE"));
    prcDProc.setProcName(QStringLiteral("PR_DHI010_01"));
    bbtAdd->hide();
    bbtDelete->hide();
}

TfrmDHI030::~TfrmDHI030() = default;

void TfrmDHI030::FormCreate()
{
    TfrmDZI020::FormCreate();
    medTaskDate->setValue(TaskDate);
    m_upjang->setCode(CurUpjangCode);
}

QString TfrmDHI030::currentKind() const
{
    const int r = rgrFixtureGubun->row();
    return r >= 0 && r < rgrFixtureGubun->rowCount() ? GridCell(*rgrFixtureGubun, u"DETAIL", r) : QString();
}

void TfrmDHI030::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    if (medTaskDate->value().trimmed().isEmpty()) {
        RefuseField(medTaskDate, QStringLiteral("투입일자을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    if (!IsValidDate8(medTaskDate->value())) {
        RefuseField(medTaskDate, QStringLiteral("투입일자이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    edtRoomNo->setText(edtRoomNo->text().trimmed());
    if (edtRoomNo->text().isEmpty()) {
        RefuseField(edtRoomNo, QStringLiteral("객실번호을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    const QString type = HkStock::RoomTypeOf(m_upjang->code(), edtRoomNo->text());
    if (type.isEmpty()) {
        RefuseField(edtRoomNo, QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    wlbRoomType->setText(type);
    edtMaid->setText(edtMaid->text().trimmed());
    m_maid->Exit();
    if (edtMaid->text().isEmpty()) {
        RefuseField(edtMaid, QStringLiteral("메이드번호을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    if (m_maid->name().isEmpty()) {
        RefuseField(edtMaid, QStringLiteral("메이드번호이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    const QString keep = m_loadedKind;
    LookupQuery kinds(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS"
                                " WHERE HEAD = 'DG012' AND DETAIL > ' ' AND ITEM1 = 'Y' AND ITEM3 = 'Y'"
                                " ORDER BY DETAIL"));
    kinds.open();
    m_loadingKinds = true;
    rgrFixtureGubun->loadRows(kinds.query().data(), RowStatus::Unchanged);
    // a search again after a save stays on the kind it saved
    for (int r = 0; r < rgrFixtureGubun->rowCount(); ++r)
        if (GridCell(*rgrFixtureGubun, u"DETAIL", r) == keep)
            rgrFixtureGubun->setRow(r);
    m_loadingKinds = false;
    rgrFixtureGubun->recalcFooters();
    m_loadedKind = currentKind();
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ATASK_DATE", medTaskDate->value())
        .bind(u"AROOM_NO", edtRoomNo->text())
        .bind(u"AFIXTURE_GUBUN", m_loadedKind);
    TfrmDZI020::bbtSearchClick();
    rgrGrid->recalcFooters();
}

void TfrmDHI030::loadItems()
{
    qryQuery.close();
    qryQuery.bind(u"AFIXTURE_GUBUN", m_loadedKind);
    qryQuery.open();
    rgrGrid->loadRows(std::move(qryQuery.data()), RowStatus::Unchanged);
    qryQuery.close();
    ChangeGrid->emptyDataSet();
    ChangesPending = false;
    rgrGrid->recalcFooters();
}

void TfrmDHI030::kindRowChange()
{
    if (m_loadingKinds || currentKind() == m_loadedKind || m_loadedKind.isEmpty())
        return;
    RunAction([this] {
        rgrGrid->post();
        // quantities typed for the kind on screen are not carried over: the clerk says so
        bool typed = false;
        for (int r = 0; r < rgrGrid->rowCount(); ++r)
            typed = typed || CellDecimal(u"FIXTURE_CNT", r) > Decimal();
        if (typed && !AskDialog(QStringLiteral("저장하지 않은 수량이 있습니다.\r\r저장하지 않고 품목구분을 바꾸시겠습니까?"))) {
            m_loadingKinds = true;
            for (int r = 0; r < rgrFixtureGubun->rowCount(); ++r)
                if (GridCell(*rgrFixtureGubun, u"DETAIL", r) == m_loadedKind)
                    rgrFixtureGubun->setRow(r);
            m_loadingKinds = false;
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
    if (Cell(u"FIXTURE_CNT", r).trimmed().isEmpty())
        SetCell(u"FIXTURE_CNT", QStringLiteral("0"), r);
    if (CellDecimal(u"FIXTURE_CNT", r).isNegative())
        return RefuseField(rgrGrid, QStringLiteral("수량은 0보다 큰 값을 입력하여 주십시요."));
    return true;
}

void TfrmDHI030::rgrGridAfterPost(int row)
{
    TfrmDZI020::rgrGridAfterPost(row);
    rgrGrid->recalcFooters();
}

int TfrmDHI030::markRowsToWrite()
{
    int count = 0;
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        const bool write = CellDecimal(u"FIXTURE_CNT", r) > Decimal();
        rgrGrid->setRowStatus(r, write ? RowStatus::Inserted : RowStatus::Unchanged);
        count += write ? 1 : 0;
    }
    return count;
}

void TfrmDHI030::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    if (rgrGrid->editorVisible())
        rgrGrid->commitEditor();
    rgrGrid->post();
    if (!CheckData())
        throw EAbort();
    // nothing to write: said before any password is asked
    if (markRowsToWrite() == 0) {
        ShowErrorDialog(QStringLiteral("변경된 데이타가 존재하지 않습니다."));
        throw EAbort();
    }
    if (SaveGrid())
        ListAgain();
    rgrGrid->recalcFooters();
}

void TfrmDHI030::SaveChanges()
{
    prcDProc.paramByName(u"ATASK_DATE").setValue(medTaskDate->value());
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_upjang->code());
    prcDProc.paramByName(u"AROOM_NO").setValue(edtRoomNo->text());
    prcDProc.paramByName(u"AFIXTURE_GUBUN").setValue(m_loadedKind);
    prcDProc.paramByName(u"ASEQ_NO").setValue(QString());
    prcDProc.paramByName(u"AMAID_NO").setValue(m_maid->code());
    TfrmDZI020::SaveChanges();
}

void TfrmDHI030::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    m_loadingKinds = true;
    rgrFixtureGubun->clearRows();
    m_loadingKinds = false;
    rgrFixtureGubun->recalcFooters();
    rgrGrid->recalcFooters();
}
