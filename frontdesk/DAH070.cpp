#include "DAH070.h"

#include "app/base/Modal.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DAH070.h"

struct TfrmDAH070::Impl
{
    QString checkinType, upjangCode, rsvNo, manageNo, guestType, roomType, checkinDate, checkoutDate,
        userCode;
    bool directSave = false;
    Decimal dayRate, totalRate;
    bool ratesChanged = false;
};

TfrmDAH070::TfrmDAH070(QWidget *owner, const QString &flag, const QString &checkinType,
                       const QString &upjangCode, const QString &rsvNo, const QString &manageNo,
                       const QString &guestTypeOri, const QString &guestType, const QString &roomTypeOri,
                       const QString &roomType, const QString &checkinDate, const QString &checkoutDate,
                       const QString &checkoutDate2, const QString &userCode, bool directSave)
    : TfrmDZP000(owner), m_ui(new Ui::TfrmDAH070), d(new Impl)
{
    Q_UNUSED(flag);
    Q_UNUSED(guestTypeOri);
    Q_UNUSED(roomTypeOri);
    Q_UNUSED(checkoutDate2);
    setObjectName(QStringLiteral("frmDAH070"));
    setWindowTitle(QStringLiteral("일자별 객실요금"));
    QWidget *criteria = new QWidget;
    m_ui->setupUi(criteria);
    PlaceOnSearchPanel(criteria);
    d->checkinType = checkinType;
    d->upjangCode = upjangCode;
    d->rsvNo = rsvNo;
    d->manageNo = manageNo;
    d->guestType = guestType;
    d->roomType = roomType;
    d->checkinDate = checkinDate;
    d->checkoutDate = checkoutDate;
    d->userCode = userCode;
    d->directSave = directSave;
}

TfrmDAH070::~TfrmDAH070() = default;

void TfrmDAH070::GetRoomRate(Decimal &dayRate, Decimal &totalRate, bool &ratesChanged) const
{
    dayRate = d->dayRate;
    totalRate = d->totalRate;
    ratesChanged = d->ratesChanged;
}

void TfrmDAH070::FormCreate()
{
    TfrmDZP000::FormCreate();
}

void TfrmDAH070::bbtSearchClick()
{
    TfrmDZP000::bbtSearchClick();
}

void TfrmDAH070::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
}

bool TfrmDAH070::event(QEvent *e)
{
    return TfrmDZP000::event(e);
}

bool OpenDailyRoomRates(const QString &flag, const QString &checkinType, const QString &upjangCode,
                        const QString &rsvNo, const QString &manageNo, const QString &guestTypeOri,
                        const QString &guestType, const QString &roomTypeOri, const QString &roomType,
                        const QString &checkinDate, const QString &checkoutDate, const QString &checkoutDate2,
                        const QString &userCode, Decimal &dayRate, Decimal &totalRate, bool &ratesChanged,
                        bool directSave)
{
    TfrmDAH070 popup(nullptr, flag, checkinType, upjangCode, rsvNo, manageNo, guestTypeOri, guestType,
                     roomTypeOri, roomType, checkinDate, checkoutDate, checkoutDate2, userCode, directSave);
    if (RunModal(popup) != QDialog::Accepted)
        return false;
    popup.GetRoomRate(dayRate, totalRate, ratesChanged);
    return true;
}
