#include "DHI010.h"

#include "GoodsKit.h"
#include "HkMaster.h"
#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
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

enum InRoomCol { InColDate, InColRoom, InColRoomType, InColGubun, InColGubunName, InColCode, InColCodeName, InColSeq, InColCnt, InColMaid, InColMaidName };

} // namespace

TfrmDHI010::TfrmDHI010(QWidget *parent) : TGoodsInput(parent)
{
    using namespace HkMaster;
    using namespace HkStock;
    setObjectName(QStringLiteral("frmDHI010"));
    setWindowTitle(QStringLiteral("저장품 객실투입 (린넨/소모품 교체)"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    auto *criteria = new QWidget(this);
    auto *line = new QHBoxLayout(criteria);
    line->setContentsMargins(0, 0, 0, 0);
    edtUpjang = edit(criteria, -1, 4, true, 50);
    edtUpjang->setObjectName(QStringLiteral("edtUpjang"));
    sbtSearchUpjang = pickButton(criteria, QStringLiteral("sbtSearchUpjang"));
    wlbUpjangName = valueLabel(criteria, -1, 120);
    medDateFrom = dateEdit(criteria, QStringLiteral("medDateFrom"));
    wlbDateFrom = weekdayOf(medDateFrom, QStringLiteral("wlbDateFrom"));
    medDateTo = dateEdit(criteria, QStringLiteral("medDateTo"));
    wlbDateTo = weekdayOf(medDateTo, QStringLiteral("wlbDateTo"));
    addRow(line, QStringLiteral("* 영업장코드"), {edtUpjang, sbtSearchUpjang, wlbUpjangName});
    addRow(line, QStringLiteral("* 투 입 일 자"),
           {medDateFrom, wlbDateFrom, new QLabel(QStringLiteral("~"), criteria), medDateTo, wlbDateTo});
    line->addStretch();
    PlaceOnSearchPanel(criteria);

    panData->setFixedWidth(320);
    auto *grid = new QGridLayout(panData);
    grid->setContentsMargins(6, 6, 6, 6);
    medTaskDate = dateEdit(panData, QStringLiteral("medTaskDate"), InColDate);
    wlbTaskDate = weekdayOf(medTaskDate, QStringLiteral("wlbTaskDate"));
    RowDateCol = InColDate;
    edtRoomNo = edit(panData, InColRoom, 5, true, 60);
    edtRoomNo->setObjectName(QStringLiteral("edtRoomNo"));
    wlbRoomType = valueLabel(panData, InColRoomType, 40);
    wlbRoomType->setObjectName(QStringLiteral("wlbRoomType"));
    edtFixtureGubun = edit(panData, InColGubun, 2, true, 30);
    edtFixtureGubun->setObjectName(QStringLiteral("edtFixtureGubun"));
    auto *sbtGubun = pickButton(panData, QStringLiteral("sbtSearchFixtureGubun"));
    wlbFixtureGubun = valueLabel(panData, InColGubunName, 110);
    edtFixtureCode = edit(panData, InColCode, 4, true, 50);
    edtFixtureCode->setObjectName(QStringLiteral("edtFixtureCode"));
    auto *sbtCode = pickButton(panData, QStringLiteral("sbtSearchFixtureCode"));
    wlbFixtureCode = valueLabel(panData, InColCodeName, 110);
    nedFixtureCnt = numberEdit(panData, InColCnt, 7);
    nedFixtureCnt->setObjectName(QStringLiteral("nedFixtureCnt"));
    edtMaid = edit(panData, InColMaid, 5, true, 50);
    edtMaid->setObjectName(QStringLiteral("edtMaid"));
    auto *sbtMaid = pickButton(panData, QStringLiteral("sbtSearchMaid"));
    wlbMaid = valueLabel(panData, InColMaidName, 110);
    caption(grid, 0, QStringLiteral("* 투 입 일 자"));
    codeRow(grid, 0, medTaskDate, wlbTaskDate, nullptr);
    caption(grid, 1, QStringLiteral("* 객 실 번 호"));
    codeRow(grid, 1, edtRoomNo, wlbRoomType, nullptr);
    caption(grid, 2, QStringLiteral("* 품 목 구 분"));
    codeRow(grid, 2, edtFixtureGubun, sbtGubun, wlbFixtureGubun);
    caption(grid, 3, QStringLiteral("* 품 목 코 드"));
    codeRow(grid, 3, edtFixtureCode, sbtCode, wlbFixtureCode);
    caption(grid, 4, QStringLiteral("* 수         량"));
    codeRow(grid, 4, nedFixtureCnt, nullptr, nullptr);
    caption(grid, 5, QStringLiteral("* 메   이   드"));
    codeRow(grid, 5, edtMaid, sbtMaid, wlbMaid);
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

    rgrGrid->setColumnSpecs({
        QStringLiteral("투입일자;field=TASK_DATE;width=80;readonly;align=center;format=9999-99-99;0;;footer=count"),
        QStringLiteral("객실번호;field=ROOM_NO;width=60;readonly;align=center"),
        QStringLiteral("객실유형;field=ROOM_TYPE;width=40;readonly;hidden"),
        QStringLiteral("품목구분;field=FIXTURE_GUBUN;width=55;readonly;align=center"),
        QStringLiteral("품목구분명;field=FIXTURE_GUBUN_NAME;width=80;readonly"),
        QStringLiteral("품목코드;field=FIXTURE_CODE;width=55;readonly;align=center"),
        QStringLiteral("품목명;field=FIXTURE_NAME;width=120;readonly"),
        QStringLiteral("순번;field=SEQ_NO;width=40;readonly;hidden"),
        QStringLiteral("수량;field=FIXTURE_CNT;width=60;align=right;type=num;format=,0"),
        QStringLiteral("메이드번호;field=MAID_NO;width=60;hidden"),
        QStringLiteral("메이드;field=MAID_NAME;width=80"),
        // the quantity as read, which a change or delete sends back
        QStringLiteral("ORI_FIXTURE_CNT;field=ORI_FIXTURE_CNT;width=40;readonly;hidden"),
    });
    rgrGrid->setFooterVisible(true);
    // rooms are joined on place and room: a room number names a room of one place only
    qryQuery.setSql(QStringLiteral(
        "SELECT A.TASK_DATE, A.ROOM_NO, D.ROOM_TYPE, A.FIXTURE_GUBUN,"
        "       FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,"
        "       C.FIXTURE_CODE, C.FIXTURE_NAME, A.SEQ_NO, A.FIXTURE_CNT, B.MAID_NO, B.MAID_NAME,"
        "       A.FIXTURE_CNT AS ORI_FIXTURE_CNT"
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
                ShowErrorDialog(QStringLiteral("객실번호가 잘못 입력되었습니다."));
                edtRoomNo->setFocus();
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
    GoodsKit::CheckDate(medDateFrom, QStringLiteral("투입일자"));
    GoodsKit::CheckDate(medDateTo, QStringLiteral("투입일자"));
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ADATE_FROM", medDateFrom->value())
        .bind(u"ADATE_TO", medDateTo->value())
        .bind(u"AFIXTURE_GUBUN", QStringLiteral("DG012"));
    Search();
}

bool TfrmDHI010::CheckData()
{
    using GoodsKit::CheckCell;
    const int r = CheckedRow();
    if (r < 0)
        return true;
    const auto cell = [&](int c) { return rgrGrid->cellValue(c, r).trimmed(); };
    const QString upjang = m_upjang->code();
    const QString kind = cell(InColGubun);
    return CheckCell(medTaskDate, QStringLiteral("투입일자"), cell(InColDate), IsValidDate8)
           && CheckCell(edtRoomNo, QStringLiteral("객실번호"), cell(InColRoom),
                        [&](const QString &room) {
                            const QString type = HkStock::RoomTypeOf(upjang, room);
                            if (type.isEmpty())
                                return false;
                            wlbRoomType->setText(type);
                            rgrGrid->setCells(InColRoomType, r, type);
                            return true;
                        })
           // only the kinds the room stock takes (in use)
           && CheckCell(edtFixtureGubun, QStringLiteral("품목구분"), kind,
                        [](const QString &c) { return !GetCodeName(QStringLiteral("DG012"), c, true).isEmpty(); })
           && CheckCell(edtFixtureCode, QStringLiteral("품목코드"), cell(InColCode),
                        [&](const QString &c) { return GoodsKit::IsItem(upjang, kind, c); })
           && (rgrGrid->cellDecimal(InColCnt, r) > Decimal()
               || GoodsKit::Refuse(nedFixtureCnt, QStringLiteral("수량이(가) 잘못 입력되었습니다.")))
           && CheckCell(edtMaid, QStringLiteral("메이드번호"), cell(InColMaid),
                        [&](const QString &c) { return !GetMaidName(upjang, c).isEmpty(); });
}
