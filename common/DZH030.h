#pragma once

#include "platform/ClientDataSet.h"
#include "platform/Query.h"

#include <QScopedPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class TRealDBGrid;
class TRealGrid;
class TwLabel;
class TwMaskEdit;
class TwNumLabel;

namespace Ui {
class TfrmDZH030;
}

// The reservation and guest panel the check-in, registration-edit and check-out
// reversal screens embed into their panEtcInfo: the reservation with its deposits and
// remarks, the registration remark, the member's photograph and use dates in a
// membership hotel, and the guest's earlier stays at the hotel building (1001). The
// hosts read wlbRoomType, wlbRoomView and wlbExclusiveCode back.
class TfrmDZH030 : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmDZH030(QWidget *owner);
    ~TfrmDZH030() override;

    // Puts the panel into the host's panel, filling it.
    void embedInto(QWidget *host);
    // What the hosts clear between stays.
    void ClearPanel();

    void SetKeys(const QString &memberNo, const QString &idNo, const QString &guestName);
    // The full reservation number, and the management number of a registration (empty
    // before check-in).
    void ShowRsvInfo(const QString &rsvNo, const QString &manageNo);
    void ShowMemberExtras(const QString &memberNo);
    // The stays of HistoryGuestName at the hotel building.
    void ShowHotelHistory();
    // The history search step: the stay history is not searched from the panel.
    void Clear();

    // The remark popups belong to the front desk, above this library: the front desk
    // installs how to open them (registerFrontdeskScreens). A double-click on either
    // memo opens its popup for the displayed reservation (and the stay).
    struct RemarkEditors
    {
        std::function<void(QWidget *owner, const QString &rsvNo)> reservation;
        std::function<void(QWidget *owner, const QString &rsvNo, const QString &manageNo)> stay;
    };
    static void SetRemarkEditors(RemarkEditors editors);
    // The registration remark popup of a stay, for screens without the panel's memo (the
    // settlement screen); nothing when the front desk did not install it.
    static void EditStayRemark(QWidget *owner, const QString &rsvNo, const QString &manageNo);

    QString memberNo() const { return m_memberNo; }
    QString manageNo() const { return m_manageNo; }

    QTabWidget *PageControl1 = nullptr;
    QWidget *panRsvInfo = nullptr;
    TwLabel *wlbRsvNo = nullptr, *wlbNuri = nullptr, *wlbRoomType = nullptr, *wlbRoomTypeName = nullptr;
    TwLabel *wlbRoomView = nullptr, *wlbRoomViewName = nullptr, *wlbExclusiveCode = nullptr;
    TwLabel *wlbEventNo = nullptr, *wlbEventName = nullptr, *wlbRsvDepositName = nullptr;
    TwLabel *wlbRsvAmtGubun = nullptr, *wlbAcceptName = nullptr, *wlbAcceptTelNo = nullptr;
    TwLabel *wlbIEmp = nullptr, *wlbIDate = nullptr;
    TwNumLabel *nedRsvDeposit = nullptr, *nedUseRsvDeposit = nullptr, *RSVAMT115 = nullptr;
    QLabel *lblRsvInfo = nullptr, *Label9 = nullptr, *lblPicCaption = nullptr, *imgMemberPic = nullptr;
    QPlainTextEdit *mmoRsvRemark = nullptr, *mmoRemark = nullptr;
    TwMaskEdit *medDateFrom = nullptr, *medDateTo = nullptr;
    TwLabel *wlbDateFrom = nullptr, *wlbDateTo = nullptr;
    QRadioButton *rbtGuestName = nullptr, *rbtIDNo = nullptr;
    TRealDBGrid *rgrHistory = nullptr, *rgrFNB = nullptr, *rgrApenHistory = nullptr;
    TRealGrid *rgrUseDate = nullptr;

    TClientDataSet cdsUserHistory, cdsFNB, cdsApenHistory;

protected:
    virtual void FormCreate();
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

    virtual void rgrHistoryRowChange(int row);
    virtual void rgrFNBDblClick();
    virtual void rgrHistoryDblClick();
    virtual void mmoRsvRemarkDblClick();
    virtual void mmoRemarkDblClick();

private:
    void setUpGrids();
    void showPhotoCaption(bool hasPhoto);
    bool dateKeyDown(QWidget *sender, int key);

    QScopedPointer<Ui::TfrmDZH030> m_ui;
    Query qryGetRsvInfo, qryRemarks, qryGetRsvAmt, qryGetNonRsvInfo, qryApenHistory, qryFNB;
    QString m_memberNo, m_idNo, m_guestName, m_taskDate, m_manageNo;
};
