#include "DHI010.h"

#include "GoodsKit.h"
#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/DZI000.h"
#include "app/forms/PanelKit.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {


} // namespace

TfrmDHI010::TfrmDHI010(QWidget *parent) : TGoodsInput(parent)
{
    using namespace PanelKit;
    using namespace HkStock;
    setObjectName(QStringLiteral("frmDHI010"));
    setWindowTitle(QStringLiteral("저장품 객실투입 (린넨/소모품 교체)"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    auto *criteria = new QWidget(this);
    auto *line = new QHBoxLayout(criteria);
    line->setContentsMargins(0, 0, 0, 0);
    edtUpjang = Edit(criteria, {}, 4, true, 50);
    edtUpjang->setObjectName(QStringLiteral("edtUpjang"));
    sbtSearchUpjang = PickButton(criteria, QStringLiteral("sbtSearchUpjang"));
    wlbUpjangName = ValueLabel(criteria, {}, 120);
    medDateFrom = DateEdit(criteria, QStringLiteral("medDateFrom"));
    wlbDateFrom = WeekdayOf(medDateFrom, QStringLiteral("wlbDateFrom"));
    medDateTo = DateEdit(criteria, QStringLiteral("medDateTo"));
    wlbDateTo = WeekdayOf(medDateTo, QStringLiteral("wlbDateTo"));
    AddRow(line, QStringLiteral("* 영업장코드"), {edtUpjang, sbtSearchUpjang, wlbUpjangName});
    AddRow(line, QStringLiteral("* 투 입 일 자"),
           {medDateFrom, wlbDateFrom, new QLabel(QStringLiteral("~"), criteria), medDateTo, wlbDateTo});
    line->addStretch();
    PlaceOnSearchPanel(criteria);

    panData->setFixedWidth(320);
    auto *grid = new QGridLayout(panData);
    grid->setContentsMargins(6, 6, 6, 6);
    medTaskDate = DateEdit(panData, QStringLiteral("medTaskDate"), "TASK_DATE");
    wlbTaskDate = WeekdayOf(medTaskDate, QStringLiteral("wlbTaskDate"));
    RowDateField = QStringLiteral("TASK_DATE");
    edtRoomNo = Edit(panData, "ROOM_NO", 5, true, 60);
    edtRoomNo->setObjectName(QStringLiteral("edtRoomNo"));
    wlbRoomType = ValueLabel(panData, "ROOM_TYPE", 40);
    wlbRoomType->setObjectName(QStringLiteral("wlbRoomType"));
    edtFixtureGubun = Edit(panData, "FIXTURE_GUBUN", 2, true, 30);
    edtFixtureGubun->setObjectName(QStringLiteral("edtFixtureGubun"));
    auto *sbtGubun = PickButton(panData, QStringLiteral("sbtSearchFixtureGubun"));
    wlbFixtureGubun = ValueLabel(panData, "FIXTURE_GUBUN_NAME", 110);
    edtFixtureCode = Edit(panData, "FIXTURE_CODE", 4, true, 50);
    edtFixtureCode->setObjectName(QStringLiteral("edtFixtureCode"));
    auto *sbtCode = PickButton(panData, QStringLiteral("sbtSearchFixtureCode"));
    wlbFixtureCode = ValueLabel(panData, "FIXTURE_NAME", 110);
    nedFixtureCnt = NumberEdit(panData, "FIXTURE_CNT", 7);
    nedFixtureCnt->setObjectName(QStringLiteral("nedFixtureCnt"));
    edtMaid = Edit(panData, "MAID_NO", 5, true, 50);
    edtMaid->setObjectName(QStringLiteral("edtMaid"));
    auto *sbtMaid = PickButton(panData, QStringLiteral("sbtSearchMaid"));
    wlbMaid = ValueLabel(panData, "MAID_NAME", 110);
    PanelRow(grid, 0, QStringLiteral("* 투 입 일 자"), {medTaskDate, wlbTaskDate});
    PanelRow(grid, 1, QStringLiteral("* 객 실 번 호"), {edtRoomNo, wlbRoomType});
    PanelRow(grid, 2, QStringLiteral("* 품 목 구 분"), {edtFixtureGubun, sbtGubun, wlbFixtureGubun});
    PanelRow(grid, 3, QStringLiteral("* 품 목 코 드"), {edtFixtureCode, sbtCode, wlbFixtureCode});
    PanelRow(grid, 4, QStringLiteral("* 수         량"), {nedFixtureCnt});
    PanelRow(grid, 5, QStringLiteral("* 메   이   드"), {edtMaid, sbtMaid, wlbMaid});
    grid->setRowStretch(6, 1);

    m_upjang = new CodeField(edtUpjang, sbtSearchUpjang, wlbUpjangName, placeSource(),
                             {QStringLiteral("영업장코드"), false, true}, this);
    Upjang = m_upjang;
    // every kind is offered; the row check takes only the room stock's
    m_gubun = new CodeField(edtFixtureGubun, sbtGubun, wlbFixtureGubun, CommonCodeSource(QStringLiteral("DG012")),
                            {QStringLiteral("품목구분"), true}, this);
    m_fixture = new CodeField(edtFixtureCode, sbtCode, wlbFixtureCode,
                              fixtureSource([this] { return m_upjang->code(); }, [this] { return m_gubun->code(); }),
                              {QStringLiteral("품목코드")}, this);
    m_maid = new CodeField(edtMaid, sbtMaid, wlbMaid, maidSource([this] { return m_upjang->code(); }),
                           {QStringLiteral("메이드번호")}, this);

    SetFields({
        InputField::Date("TASK_DATE", "투입일자", 80).ReadOnly().With("footer=count"),
        InputField::Text("ROOM_NO", "객실번호", 60).ReadOnly().With("align=center"),
        InputField::Text("ROOM_TYPE", "객실유형", 40).ReadOnly().Hidden(),
        InputField::Text("FIXTURE_GUBUN", "품목구분", 55).ReadOnly().With("align=center"),
        InputField::Text("FIXTURE_GUBUN_NAME", "품목구분명", 80).ReadOnly(),
        InputField::Text("FIXTURE_CODE", "품목코드", 55).ReadOnly().With("align=center"),
        InputField::Text("FIXTURE_NAME", "품목명", 120).ReadOnly(),
        InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
        InputField::Number("FIXTURE_CNT", "수량", 60).With("format=,0"),
        InputField::Text("MAID_NO", "메이드번호", 60).Hidden(),
        InputField::Text("MAID_NAME", "메이드", 80),
        // the quantity and the maid as read, which a change or delete sends back
        InputField::Text("ORI_FIXTURE_CNT", "ORI_FIXTURE_CNT", 40).ReadOnly().Hidden(),
        InputField::Text("ORI_MAID_NO", "ORI_MAID_NO", 40).ReadOnly().Hidden(),
    });
    rgrGrid->setFooterVisible(true);
    // rooms are joined on place and room: a room number names a room of one place only
    qryQuery.setSql(QStringLiteral(
        "SELECT A.TASK_DATE, A.ROOM_NO, D.ROOM_TYPE, A.FIXTURE_GUBUN,"
        "       FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,"
        "       C.FIXTURE_CODE, C.FIXTURE_NAME, A.SEQ_NO, A.FIXTURE_CNT, B.MAID_NO, B.MAID_NAME,"
        "       A.FIXTURE_CNT AS ORI_FIXTURE_CNT, A.MAID_NO AS ORI_MAID_NO"
        "  FROM DH010MS A"
        "  JOIN DZ040MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MAID_NO = A.MAID_NO"
        "  JOIN DZ050MS C ON C.UPJANG_CODE = A.UPJANG_CODE AND C.FIXTURE_GUBUN = A.FIXTURE_GUBUN"
        "                AND C.FIXTURE_CODE = A.FIXTURE_CODE"
        "  JOIN DZ020MS D ON D.UPJANG_CODE = A.UPJANG_CODE AND D.ROOM_NO = A.ROOM_NO"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO"
        " ORDER BY A.TASK_DATE, A.ROOM_NO, A.FIXTURE_GUBUN, A.FIXTURE_CODE, A.SEQ_NO"));
    prcDProc.setProcName(QStringLiteral("PR_DHI010_01"));
}

TfrmDHI010::~TfrmDHI010() = default;

void TfrmDHI010::FormCreate()
{
    TGoodsInput::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    DefaultPeriod(medDateFrom, medDateTo);
}

void TfrmDHI010::edtExit(QWidget *sender)
{
    if (sender == edtRoomNo && panData->isEnabled()) {
        const QString room = edtRoomNo->text().trimmed();
        if (!room.isEmpty()) {
            const QString type = HkStock::RoomTypeOf(m_upjang->code(), room);
            if (type.isEmpty()) {
                edtRoomNo->clear();
                wlbRoomType->clear();
                TGoodsInput::edtExit(sender);
                RefuseField(edtRoomNo, QStringLiteral("객실번호가 잘못 입력되었습니다."));
                return;
            }
            wlbRoomType->setText(type);
        }
    }
    TGoodsInput::edtExit(sender);
}

void TfrmDHI010::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    PanelKit::CheckDate(medDateFrom, QStringLiteral("투입일자"));
    PanelKit::CheckDate(medDateTo, QStringLiteral("투입일자"));
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ADATE_FROM", medDateFrom->value())
        .bind(u"ADATE_TO", medDateTo->value())
        .bind(u"AFIXTURE_GUBUN", QStringLiteral("DG012"));
    Search();
}

bool TfrmDHI010::CheckData()
{
    using PanelKit::CheckCell;
    const int r = CheckedRow();
    if (r < 0)
        return true;
    const auto cell = [&](QStringView field) { return Cell(field, r).trimmed(); };
    const QString upjang = m_upjang->code();
    const QString kind = cell(u"FIXTURE_GUBUN");
    return CheckCell(medTaskDate, QStringLiteral("투입일자"), cell(u"TASK_DATE"), IsValidDate8)
           && CheckCell(edtRoomNo, QStringLiteral("객실번호"), cell(u"ROOM_NO"),
                        [&](const QString &room) {
                            const QString type = HkStock::RoomTypeOf(upjang, room);
                            if (type.isEmpty())
                                return false;
                            wlbRoomType->setText(type);
                            SetCell(u"ROOM_TYPE", type, r);
                            return true;
                        })
           // only the kinds the room stock takes (in use)
           && CheckCell(edtFixtureGubun, QStringLiteral("품목구분"), kind,
                        [](const QString &c) { return !GetCodeName(QStringLiteral("DG012"), c, true).isEmpty(); })
           && CheckCell(edtFixtureCode, QStringLiteral("품목코드"), cell(u"FIXTURE_CODE"),
                        [&](const QString &c) { return GoodsKit::IsItem(upjang, kind, c); })
           && (CellDecimal(u"FIXTURE_CNT", r) > Decimal()
               || RefuseField(nedFixtureCnt, QStringLiteral("수량이(가) 잘못 입력되었습니다.")))
           && CheckCell(edtMaid, QStringLiteral("메이드번호"), cell(u"MAID_NO"),
                        [&](const QString &c) { return !GetMaidName(upjang, c).isEmpty(); });
}
