/*
 * Sets which hotel menus and business places route their charges to the in-house stay of one room,
 * with a room-or-all mode for business places. The constructor puts the criteria on the search
 * panel, shows the room, builds both grids and starts in room mode. The two mode buttons and F8
 * switch the mode. Each window activation may trigger a search, which resolves the room to a stay
 * and fills both grids from DA050MS. Saving a row goes through callProc to PR_DZP020_01 with the
 * stay keys and the mode.
 */
#include "DZP020.h"

#include "app/base/Lookup.h"
#include "StayLookup.h"

#include "app/base/AppStyle.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DZP020.h"

#include <QAction>
#include <QToolButton>

TfrmDZP020::TfrmDZP020(QWidget *owner, const QString &roomNo, const QString &empNo)
    : TChargeRoutingPopup(owner, empNo), m_ui(new Ui::TfrmDZP020)
{
    setObjectName(QStringLiteral("frmDZP020"));
    setWindowTitle(QStringLiteral("Group Master/메인객실 매출이체설정"));
    resize(640, 520);
    m_ui->setupUi(panMain);
    PlaceOnSearchPanel(m_ui->panCriteria);
    wlbRoomNo = m_ui->wlbRoomNo;
    wlbGuestName = m_ui->wlbGuestName;
    sbtRoom = m_ui->sbtRoom;
    sbtAll = m_ui->sbtAll;
    wlbRoomNo->setText(roomNo);
    setUpGrids(m_ui->rgrHotel, m_ui->rgrUpjang, true);
    sbtRoom->setChecked(true);
    showMode();

    bindHandler(sbtRoom, &QToolButton::clicked, &TfrmDZP020::sbtModeClick);
    bindHandler(sbtAll, &QToolButton::clicked, &TfrmDZP020::sbtModeClick);
    QAction *toggle = FormKit::addHotkey(this, QStringLiteral("popHotkeyMode"), QStringLiteral("반전"),
                                         QKeySequence(Qt::Key_F8));
    connect(toggle, &QAction::triggered, this, [this] {
        runHandler([this] {
            FormKit::requireUsable(sbtAll);
            (sbtRoom->isChecked() ? sbtAll : sbtRoom)->setChecked(true);
            // setChecked called from code does not emit clicked, so sbtModeClick is called by hand
            // to restyle the buttons.
            sbtModeClick();
        });
    });
}

TfrmDZP020::~TfrmDZP020() = default;

bool TfrmDZP020::event(QEvent *e)
{
    const bool result = TChargeRoutingPopup::event(e);
    if (e->type() == QEvent::WindowActivate)
        m_activation.activated([this] { return runHandler([this] { bbtSearchClick(); }); });
    return result;
}

void TfrmDZP020::bbtSearchClick()
{
    TChargeRoutingPopup::bbtSearchClick();
    // keys of an earlier search must not survive a failed one: OK would write to them
    m_upjang.clear();
    m_rsvNo.clear();
    m_manageNo.clear();
    // Both grids are emptied before the lookup, so a room that is not in house leaves them empty
    // rather than showing the previous stay.
    rgrHotel->clearRows();
    rgrUpjang->clearRows();
    QString guestName;
    // The lookup fills the three keys and the guest name through its reference arguments. On
    // failure the error dialog is shown and EAbort ends the search with the keys still empty.
    if (!FindInHouseStayAnyUpjang(wlbRoomNo->text(), m_upjang, m_rsvNo, m_manageNo, guestName)) {
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다."));
        throw EAbort();
    }
    wlbGuestName->setText(guestName);
    const Binds keys{{QStringLiteral("AUPJANG_CODE"), m_upjang},
                     {QStringLiteral("ARSV_NO"), m_rsvNo},
                     {QStringLiteral("AMANAGE_NO"), m_manageNo},
                     {QStringLiteral("ATYPE_CODE_ETC"), QStringLiteral("D3")},
                     {QStringLiteral("ATASK_DATE"), GetTaskDate()}};
    fill(*rgrHotel, hotelSql(QStringLiteral("DA050MS"), {}, true), keys);
    fill(*rgrUpjang, upjangSql(QStringLiteral("DA050MS"), {}, true), keys);
    rgrHotel->setFocus(Qt::OtherFocusReason);
    ShowMsg(QStringLiteral("관련객실에서 선택된 항목이 매출발생 시 자동매출이체됩니다."));
}

void TfrmDZP020::sbtModeClick()
{
    showMode();
}

// The pressed mode stands out; the other fades.
void TfrmDZP020::showMode()
{
    for (QToolButton *b : {sbtRoom, sbtAll}) {
        // The checked button is drawn bold, 12 point and red; the other is plain, 9 point and
        // grey.
        const bool down = b->isChecked();
        QFont f = b->font();
        f.setBold(down);
        f.setPointSize(down ? 12 : 9);
        b->setFont(f);
        b->setStyleSheet(down ? QStringLiteral("color: #ff0000;") : QStringLiteral("color: #808080;"));
    }
}

void TfrmDZP020::callProc(const QString &menuCode, bool upjangRow, const QString &editStatus)
{
    QString mode;
    // Only status "2" carries a mode; any other status sends an empty one. A business-place row in
    // room mode gives "R"; a hotel row, or any row in all mode, gives "A".
    if (editStatus == u"2")
        mode = upjangRow && sbtRoom->isChecked() ? QStringLiteral("R") : QStringLiteral("A");
    execRouting(QStringLiteral("PR_DZP020_01"),
                {{QStringLiteral("AUPJANG_CODE"), m_upjang},
                 {QStringLiteral("ARSV_NO"), m_rsvNo},
                 {QStringLiteral("AMANAGE_NO"), m_manageNo},
                 {QStringLiteral("ATRANS_MODE"), mode},
                 {QStringLiteral("AMENU_CODE"), menuCode}},
                editStatus);
}

bool OpenMasterTransferSetup(const QString &roomNo, const QString &empNo)
{
    TfrmDZP020 popup(nullptr, roomNo, empNo);
    return RunModal(popup) == QDialog::Accepted;
}
