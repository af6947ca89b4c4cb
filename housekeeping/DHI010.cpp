/*
 * Records the linen and consumables a maid put into rooms, one row per room, day and item. Rows
 * are read for a place and a span of days and written through PR_DHI010_01 from the data panel.
 * The panel's item list follows the kind typed beside it. Both the room check on leaving the room
 * field and the row check look up the room's type for the place and refuse a room without one.
 */
#include "DHI010.h"

#include "GoodsKit.h"
#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/base/RefuseField.h"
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

InputPage TfrmDHI010::page()
{
    using namespace HkStock;
    // Read when called, so every lookup follows the place set at that moment.
    const auto place = [this] { return Upjang->code(); };
    // Maids and items are matched within the place as well. FN_GET_CODE_NAME names the kind from
    // the code family bound as :AFIXTURE_GUBUN at search time. The item list offers the place's
    // items of the kind the panel holds when the list is opened.
    return {
        .name = QStringLiteral("frmDHI010"),
        .caption = QStringLiteral("저장품 객실투입 (린넨/소모품 교체)"),
        // rooms are joined on place and room: a room number names a room of one place only
        .sql = QStringLiteral(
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
            " ORDER BY A.TASK_DATE, A.ROOM_NO, A.FIXTURE_GUBUN, A.FIXTURE_CODE, A.SEQ_NO"),
        // clang-format off
        .fields = {
            InputField::Date("TASK_DATE", "투입일자", 80)
                .ReadOnly().Required().FooterCount().Bind("medTaskDate").At(0, "투 입 일 자"),
            InputField::Text("ROOM_NO", "객실번호", 60)
                .ReadOnly().Required().Center().MaxLength(5).Digits().Bind("edtRoomNo")
                .At(1, "객 실 번 호", 60).Into(edtRoomNo),
            InputField::Text("ROOM_TYPE", "객실유형", 40)
                .ReadOnly().Hidden().Bind("wlbRoomType").At(1, {}, 40).Into(wlbRoomType),
            // every kind is offered; the row check takes only the room stock's (in use)
            InputField::Code("FIXTURE_GUBUN", "품목구분", 55, CommonCodeSource(QStringLiteral("DG012")),
                             "FIXTURE_GUBUN_NAME")
                .ReadOnly().Required().OnlyUsed().Center().MaxLength(2).Digits().Bind("edtFixtureGubun")
                .At(2, "품 목 구 분", 30).Into(m_kind),
            InputField::Text("FIXTURE_GUBUN_NAME", "품목구분명", 80)
                .ReadOnly().Bind("wlbFixtureGubun").At(2, {}, 110),
            InputField::Code("FIXTURE_CODE", "품목코드", 55,
                             fixtureSource(place, [this] { return m_kind->code(); }), "FIXTURE_NAME")
                .ReadOnly().Required().Center().MaxLength(4).Digits().Bind("edtFixtureCode")
                .At(3, "품 목 코 드", 50),
            InputField::Text("FIXTURE_NAME", "품목명", 120).ReadOnly().Bind("wlbFixtureCode").At(3, {}, 110),
            InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
            InputField::Number("FIXTURE_CNT", "수량", 60)
                .Format(",0").MaxLength(7).Bind("nedFixtureCnt").At(4, "* 수         량").Into(Quantity),
            InputField::Code("MAID_NO", "메이드번호", 60, maidSource(place), "MAID_NAME")
                .Hidden().Required().MaxLength(5).Digits().Bind("edtMaid").At(5, "메   이   드", 50),
            InputField::Text("MAID_NAME", "메이드", 80).Bind("wlbMaid").At(5, {}, 110),
            // the quantity and the maid as read, which a change or delete sends back
            InputField::Text("ORI_FIXTURE_CNT", "ORI_FIXTURE_CNT", 40).ReadOnly().Hidden(),
            InputField::Text("ORI_MAID_NO", "ORI_MAID_NO", 40).ReadOnly().Hidden(),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DHI010_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::Footer | InputPage::PlaceDigits,
        .panelWidth = 320,
        .place = placeSource(),
    };
}

TfrmDHI010::TfrmDHI010(QWidget *parent) : TGoodsInput(parent)
{
    Declare(page());
    std::tie(medDateFrom, medDateTo) = PeriodSearched(
        QStringLiteral("* 투 입 일 자"), {.subject = QStringLiteral("투입일자"), .ordered = false});
}

TfrmDHI010::~TfrmDHI010() = default;

void TfrmDHI010::edtExit(QWidget *sender)
{
    // The room is checked only while the panel is editable. An empty number is not looked up here.
    if (sender == edtRoomNo && panData->isEnabled()) {
        const QString room = edtRoomNo->text().trimmed();
        if (!room.isEmpty()) {
            // An empty type means the place has no such room.
            const QString type = HkStock::RoomTypeOf(Upjang->code(), room);
            if (type.isEmpty()) {
                edtRoomNo->clear();
                wlbRoomType->clear();
                // The base handler still runs for the cleared field before the refusal.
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
    // FN_GET_CODE_NAME reads the kind names from code family DG012.
    qryQuery.bind(u"AFIXTURE_GUBUN", QStringLiteral("DG012"));
    Search();
}

bool TfrmDHI010::CheckData()
{
    // With no checked row there is nothing to check.
    const int r = CheckedRow();
    if (r < 0)
        return true;
    // The row's own room number is looked up again, whatever the panel showed. Its type goes to
    // both the label and the row's hidden ROOM_TYPE before the base checks run.
    const QString type = HkStock::RoomTypeOf(Upjang->code(), Cell(u"ROOM_NO", r).trimmed());
    if (type.isEmpty())
        return RefuseField(edtRoomNo, QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
    wlbRoomType->setText(type);
    SetCell(u"ROOM_TYPE", type, r);
    return TGoodsInput::CheckData();
}
