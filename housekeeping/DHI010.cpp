#include "DHI010.h"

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

TfrmDHI010::TfrmDHI010(QWidget *parent) : TfrmDZI020(parent)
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
    });
    rgrGrid->setFooterVisible(true);
    // rooms are joined on place and room: a room number names a room of one place only
    qryQuery.setSql(QStringLiteral(
        "SELECT A.TASK_DATE, A.ROOM_NO, D.ROOM_TYPE, A.FIXTURE_GUBUN,"
        "       FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,"
        "       C.FIXTURE_CODE, C.FIXTURE_NAME, A.SEQ_NO, A.FIXTURE_CNT, B.MAID_NO, B.MAID_NAME"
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
    TfrmDZI020::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    medDateFrom->setValue(TaskDate.left(6) + QStringLiteral("01"));
    medDateTo->setValue(TaskDate);
}

bool TfrmDHI010::refuse(QWidget *field, const QString &text)
{
    ShowErrorDialog(text);
    if (field->isEnabled())
        field->setFocus();
    return false;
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
                TfrmDZI020::edtExit(sender);
                ShowErrorDialog(QStringLiteral("객실번호가 잘못 입력되었습니다."));
                edtRoomNo->setFocus();
                return;
            }
            wlbRoomType->setText(type);
        }
    }
    TfrmDZI020::edtExit(sender);
}

void TfrmDHI010::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    for (TwMaskEdit *d : {medDateFrom, medDateTo}) {
        if (d->value().trimmed().isEmpty()) {
            refuse(d, QStringLiteral("투입일자을(를) 입력하여 주십시요."));
            throw EAbort();
        }
        if (!IsValidDate8(d->value())) {
            refuse(d, QStringLiteral("투입일자이(가) 잘못 입력되었습니다."));
            throw EAbort();
        }
    }
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ADATE_FROM", medDateFrom->value())
        .bind(u"ADATE_TO", medDateTo->value())
        .bind(u"AFIXTURE_GUBUN", QStringLiteral("DG012"));
    TfrmDZI020::bbtSearchClick();
    rgrGrid->recalcFooters();
}

void TfrmDHI010::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0 || rgrGrid->rowStatus(r) < RowStatus::Inserted)
        return;
    rgrGrid->setCells(InColDate, r, GetTaskDate());
    rgrGridRowChange();
    rgrGrid->recalcFooters();
}

void TfrmDHI010::bbtDeleteClick()
{
    TfrmDZI020::bbtDeleteClick();
    rgrGrid->recalcFooters();
}

void TfrmDHI010::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    rgrGrid->recalcFooters();
}

bool TfrmDHI010::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    const QString date = rgrGrid->cellValue(InColDate, r).trimmed();
    const QString room = rgrGrid->cellValue(InColRoom, r).trimmed();
    const QString maid = rgrGrid->cellValue(InColMaid, r).trimmed();
    const QString kind = rgrGrid->cellValue(InColGubun, r).trimmed();
    const QString code = rgrGrid->cellValue(InColCode, r).trimmed();
    if (date.isEmpty())
        return refuse(medTaskDate, QStringLiteral("투입일자을(를) 입력하여 주십시요."));
    if (!IsValidDate8(date))
        return refuse(medTaskDate, QStringLiteral("투입일자이(가) 잘못 입력되었습니다."));
    if (room.isEmpty())
        return refuse(edtRoomNo, QStringLiteral("객실번호을(를) 입력하여 주십시요."));
    const QString type = HkStock::RoomTypeOf(m_upjang->code(), room);
    if (type.isEmpty())
        return refuse(edtRoomNo, QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
    wlbRoomType->setText(type);
    rgrGrid->setCells(InColRoomType, r, type);
    if (kind.isEmpty())
        return refuse(edtFixtureGubun, QStringLiteral("품목구분을(를) 입력하여 주십시요."));
    // only the kinds the room stock takes (in use)
    if (GetCodeName(QStringLiteral("DG012"), kind, true).isEmpty())
        return refuse(edtFixtureGubun, QStringLiteral("품목구분이(가) 잘못 입력되었습니다."));
    if (code.isEmpty())
        return refuse(edtFixtureCode, QStringLiteral("품목코드을(를) 입력하여 주십시요."));
    Decimal sale, net, vat;
    if (GetFixtureInfo(m_upjang->code(), kind, code, sale, net, vat).isEmpty())
        return refuse(edtFixtureCode, QStringLiteral("품목코드이(가) 잘못 입력되었습니다."));
    if (!(rgrGrid->cellDecimal(InColCnt, r) > Decimal()))
        return refuse(nedFixtureCnt, QStringLiteral("수량이(가) 잘못 입력되었습니다."));
    if (maid.isEmpty())
        return refuse(edtMaid, QStringLiteral("메이드번호을(를) 입력하여 주십시요."));
    if (GetMaidName(m_upjang->code(), maid).isEmpty())
        return refuse(edtMaid, QStringLiteral("메이드번호이(가) 잘못 입력되었습니다."));
    return true;
}

void TfrmDHI010::SaveChanges()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_upjang->code());
    TfrmDZI020::SaveChanges();
}

void TfrmDHI010::bbtSaveClick()
{
    TfrmDZI020::bbtSaveClick();
    ListAgainAfterSave();
    rgrGrid->recalcFooters();
}
