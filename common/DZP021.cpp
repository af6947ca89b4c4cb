/*
 * Sets which menus and business places of one in-house room route their charges to the in-house
 * stay of a receiving room. Each window activation in search mode either focuses an empty
 * receiving-room edit or may start a search. The search resolves both rooms to stays and fills
 * both grids from DA050DT, limited to rows for the receiving stay. When the two room texts match,
 * the hotel grid is hidden and only business places are set. The added Cancel button and F8 return
 * to search mode, and callProc saves a row through PR_DZP021_01 with both stays' keys.
 */
#include "DZP021.h"

#include "app/base/Lookup.h"
#include "StayLookup.h"

#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DZP021.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

TfrmDZP021::TfrmDZP021(QWidget *owner, const QString &fromRoom, const QString &toRoom, const QString &empNo)
    : TChargeRoutingPopup(owner, empNo), m_ui(new Ui::TfrmDZP021)
{
    setObjectName(QStringLiteral("frmDZP021"));
    setWindowTitle(QStringLiteral("일반객실 매출이체설정"));
    resize(640, 520);
    m_ui->setupUi(panMain);
    PlaceOnSearchPanel(m_ui->panCriteria);
    wlbFromRoom = m_ui->wlbFromRoom;
    edtToRoom = m_ui->edtToRoom;
    wlbFromRoom->setText(fromRoom);
    edtToRoom->setText(toRoom);
    setUpGrids(m_ui->rgrHotel, m_ui->rgrUpjang, false);

    // Cancel is inserted just before OK in the button row.
    bbtCancel = FormKit::createButton(panButtons, QStringLiteral("bbtCancel"), QStringLiteral("취소(F8)"));
    buttonRow()->insertWidget(buttonRow()->indexOf(bbtOK), bbtCancel);
    popHotkeyCancel = FormKit::addHotkey(this, QStringLiteral("popHotkeyCancel"), QStringLiteral("취소"),
                                         QKeySequence(Qt::Key_F8));
    bindHandler(bbtCancel, &QPushButton::clicked, &TfrmDZP021::bbtCancelClick);
    bindHandler(popHotkeyCancel, &QAction::triggered, &TfrmDZP021::bbtCancelClick);
}

TfrmDZP021::~TfrmDZP021() = default;

bool TfrmDZP021::event(QEvent *e)
{
    const bool result = TChargeRoutingPopup::event(e);
    if (e->type() == QEvent::WindowActivate && isSearchMode()) {
        if (edtToRoom->text().trimmed().isEmpty())
            edtToRoom->setFocus(Qt::OtherFocusReason);
        else
            m_activation.activated([this] { return runHandler([this] { bbtSearchClick(); }); });
    }
    return result;
}

bool TfrmDZP021::sameRoom() const
{
    // An exact text comparison: no trimming or padding is applied here.
    return wlbFromRoom->text() == edtToRoom->text();
}

bool TfrmDZP021::hotelSelectable() const
{
    // Hotel menus cannot be selected when the room routes to itself.
    return !sameRoom();
}

void TfrmDZP021::bbtSearchClick()
{
    TChargeRoutingPopup::bbtSearchClick();
    // keys of an earlier search must not survive a failed one: OK would write to them
    for (QString *key : {&m_upjang, &m_rsvNo, &m_manageNo, &m_toUpjang, &m_toRsvNo, &m_toManageNo})
        key->clear();
    rgrHotel->clearRows();
    rgrUpjang->clearRows();
    QString guestName;
    const auto notInHouse = [] {
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다."));
        throw EAbort();
    };
    if (!FindInHouseStayAnyUpjang(wlbFromRoom->text(), m_upjang, m_rsvNo, m_manageNo, guestName))
        notInHouse();
    // A four-character receiving room is passed through ZeroPad5 and written back to the edit
    // before the lookup, so the edit shows the number that was searched.
    if (edtToRoom->text().size() == 4)
        edtToRoom->setText(ZeroPad5(edtToRoom->text()));
    // The second lookup overwrites guestName; only the receiving room's stay keys are kept from
    // it.
    if (!FindInHouseStayAnyUpjang(edtToRoom->text(), m_toUpjang, m_toRsvNo, m_toManageNo, guestName))
        notInHouse();

    // Appended to both grid queries, this limits the rows to the receiving stay. The management
    // number is cast to NUMERIC on the server.
    const QString toJoin =
        QStringLiteral(" AND B.TO_UPJANG_CODE = :ATO_UPJANG_CODE AND B.TO_RSV_NO = :ATO_RSV_NO"
                       " AND B.TO_MANAGE_NO = CAST(:ATO_MANAGE_NO AS NUMERIC)");
    const Binds keys{{QStringLiteral("AUPJANG_CODE"), m_upjang},
                     {QStringLiteral("ARSV_NO"), m_rsvNo},
                     {QStringLiteral("AMANAGE_NO"), m_manageNo},
                     {QStringLiteral("ATO_UPJANG_CODE"), m_toUpjang},
                     {QStringLiteral("ATO_RSV_NO"), m_toRsvNo},
                     {QStringLiteral("ATO_MANAGE_NO"), m_toManageNo},
                     {QStringLiteral("ATYPE_CODE_ETC"), QStringLiteral("D3")},
                     {QStringLiteral("ATASK_DATE"), GetTaskDate()}};
    fill(*rgrHotel, hotelSql(QStringLiteral("DA050DT"), toJoin, false), keys);
    fill(*rgrUpjang, upjangSql(QStringLiteral("DA050DT"), toJoin, false), keys);
    // The edit is read after padding, so a four-character entry is compared in its padded form.
    if (!sameRoom()) {
        rgrHotel->show();
        rgrHotel->setFocus(Qt::OtherFocusReason);
        ShowMsg(QStringLiteral("선택된 항목이 매출발생 시 메인객실(또는 G.M.)로 자동매출이체됩니다."));
    } else {
        rgrHotel->hide();
        rgrUpjang->setFocus(Qt::OtherFocusReason);
        ShowMsg(QStringLiteral("선택된 영업장에서 발생한 매출에 대한 Room Charge 가능여부를 설정합니다."));
    }
}

void TfrmDZP021::bbtCancelClick()
{
    FormKit::requireUsable(bbtCancel);
    // Cancel clears the message and both grids and leaves the stay keys as they are. It then goes
    // back to search mode with the receiving room focused.
    ShowMsg({});
    rgrHotel->clearRows();
    rgrUpjang->clearRows();
    SetSearchMode(true);
    edtToRoom->setFocus(Qt::OtherFocusReason);
}

void TfrmDZP021::callProc(const QString &menuCode, bool, const QString &editStatus)
{
    // The business-place flag is not used: rows of both grids go to the same procedure, which gets
    // no transfer mode.
    execRouting(QStringLiteral("PR_DZP021_01"),
                {{QStringLiteral("AUPJANG_CODE"), m_upjang},
                 {QStringLiteral("ARSV_NO"), m_rsvNo},
                 {QStringLiteral("AMANAGE_NO"), m_manageNo},
                 {QStringLiteral("AMENU_CODE"), menuCode},
                 {QStringLiteral("ATO_UPJANG_CODE"), m_toUpjang},
                 {QStringLiteral("ATO_RSV_NO"), m_toRsvNo},
                 {QStringLiteral("ATO_MANAGE_NO"), m_toManageNo}},
                editStatus);
}

bool OpenRoomTransferSetup(const QString &fromRoom, const QString &toRoom, const QString &empNo)
{
    TfrmDZP021 popup(nullptr, fromRoom, toRoom, empNo);
    return RunModal(popup) == QDialog::Accepted;
}
