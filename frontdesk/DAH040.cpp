#include "DAH040.h"

#include "app/base/Modal.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DAH040.h"

struct TfrmDAH040::Impl
{
    QString rsvRoomCnt, checkInRoomCnt, roomNo, rsvNo, mainRoomInHouse, guestName, roomType, roomView,
        exclusiveCode, checkinDate, checkoutDate;
};

TfrmDAH040::TfrmDAH040(QWidget *owner, const QString &rsvRoomCnt, const QString &checkInRoomCnt,
                       const QString &roomNo, const QString &rsvNo, const QString &mainRoomInHouse,
                       const QString &guestName, const QString &roomType, const QString &roomView,
                       const QString &exclusiveCode, const QString &checkinDate, const QString &checkoutDate)
    : TfrmDZP000(owner), m_ui(new Ui::TfrmDAH040),
      d(new Impl{rsvRoomCnt, checkInRoomCnt, roomNo, rsvNo, mainRoomInHouse, guestName, roomType, roomView,
                 exclusiveCode, checkinDate, checkoutDate})
{
    setObjectName(QStringLiteral("frmDAH040"));
    setWindowTitle(QStringLiteral("관련객실추가"));
    m_ui->setupUi(panMain);
}

TfrmDAH040::~TfrmDAH040() = default;

void TfrmDAH040::FormCreate()
{
    TfrmDZP000::FormCreate();
}

void TfrmDAH040::bbtSearchClick()
{
    TfrmDZP000::bbtSearchClick();
}

void TfrmDAH040::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
}

bool TfrmDAH040::event(QEvent *e)
{
    return TfrmDZP000::event(e);
}

bool OpenAddRelatedRoom(const QString &rsvRoomCnt, const QString &checkInRoomCnt, const QString &roomNo,
                        const QString &rsvNo, const QString &mainRoomInHouse, const QString &guestName,
                        const QString &roomType, const QString &roomView, const QString &exclusiveCode,
                        const QString &checkinDate, const QString &checkoutDate, QString &mainRoomNo,
                        QString &mainGuestName)
{
    TfrmDAH040 popup(nullptr, rsvRoomCnt, checkInRoomCnt, roomNo, rsvNo, mainRoomInHouse, guestName, roomType,
                     roomView, exclusiveCode, checkinDate, checkoutDate);
    if (RunModal(popup) != QDialog::Accepted) {
        mainRoomNo.clear();
        return false;
    }
    mainRoomNo = popup.GetMainRoomNo();
    mainGuestName = popup.GetMainGuestName();
    return true;
}
