#pragma once

#include "app/base/Session.h"
#include "app/forms/DZI010.h"

#include <QScopedPointer>
#include <QStringList>
#include <QTimer>

class CodeField;
class QLabel;
class QPushButton;
class TwEdit;
class TwLabel;
class QToolButton;
class TfrmDZH030;
namespace Ui {
class TfrmDAI010;
}

// 입실등록: turns a reservation found through the arrivals popup, or a guest without
// one (walk-in), into in-house registrations. The stay fields are bound by Hint to the
// reservation read; the save writes the screen's room and the rooms added with it in
// one transaction, then prints permits, opens the group's routing and the key cards.
class TfrmDAI010 : public TfrmDZI010
{
    Q_OBJECT

public:
    explicit TfrmDAI010(QWidget *parent = nullptr);
    ~TfrmDAI010() override;

    // The blinking notice: a text shows and blinks for 25 seconds; empty clears it. A
    // notice of work done (`blink` false) stands still until the screen is cleared or
    // searched: nothing on the screen moves once the work has ended.
    void ShowInfo(const QString &text, bool blink = true);
    // The progress caption, repainted at once; empty hides it.
    void ShowTask(const QString &text);
    void ClearScreen();
    void LoadMemberInfo();
    void PrepareWalkIn();
    void LoadForecast();
    void LoadCheckedIn();
    void ShowMemberLimit();
    void showRateTotals();
    void CalcRoomRate(bool recalculate);
    void LoadRatePerType();
    bool CheckRoomNo(const QString &roomNo);
    bool CheckCheckOutDate();
    bool CheckInput();
    bool CheckMomOver(const QString &stayKind, const QString &acceptNo, const QString &roomType,
                      const QString &roomView, const QString &exclusiveCode, const QString &checkinDate,
                      const QString &nights, const QString &roomCount, const QString &userCode,
                      const QString &guestType);

    Ui::TfrmDAI010 &ui() const { return *m_ui; }
    TfrmDZH030 *frmDZH030 = nullptr;
    QLabel *lblCheckInInfo = nullptr;
    QLabel *panTask = nullptr;
    QPushButton *bbtMorningCall = nullptr, *bbtChangeRsv = nullptr, *bbtChangeRsvRemark = nullptr,
                *bbt_CouponNo = nullptr, *bbt_PackageNo = nullptr, *bbt_Key = nullptr, *GuestCard = nullptr,
                *bbt_MobilePackageNo = nullptr, *BitBtn1 = nullptr;
    QAction *popChangeTab = nullptr, *popGroupRoom = nullptr, *popReCheckIn = nullptr, *N1 = nullptr,
            *N2 = nullptr;
    QTimer Timer;
    QStringList RatePerTypeKeys, RatePerTypeAmounts;
    TRsvInfo RsvInfo;         // the reservation being registered
    TRsvInfo RsvInfoSnapshot; // RsvInfo as the load or walk-in left it
    // the master and management numbers of the last save
    QString FMasterNo, FManageNo;
    int blinkCount() const { return FBlinkCount; }

protected:
    void FormCreate() override;
    void FormClose() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void edtEnter(QWidget *sender) override;
    void edtExit(QWidget *sender) override;
    bool edtKeyPress(QWidget *sender, QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

    virtual void sbtSearchRsvNoClick(QObject *sender);
    virtual void popChangeTabClick();
    virtual void bbtReCheckInClick();
    virtual void TimerTimer();
    virtual void sbtSearchTodayRateClick();
    virtual void bbtMorningCallClick();
    virtual void bbtChangeRsvClick();
    virtual void bbtChangeRsvRemarkClick();
    virtual void sbtRelativeRoomClick();
    virtual void bbt_CouponNoClick();
    virtual void bbt_MobilePackageNoClick();
    virtual void bbt_KeyClick();
    virtual void BitBtn1Click();
    virtual void bbt_PackageNoClick();
    virtual void GuestCardClick();

private:
    void buildSearch();
    void buildButtons();
    void bindPickers();
    void applyGates();
    bool lockedReservation() const;
    void lockStay(const QString &notice);
    void setEditable(QWidget *control, bool editable);
    void showCodeName(const QString &head, QWidget *edit, QLabel *label, bool onlyUsed = false);
    void guestTypeExit();
    void memberExit();
    void fillFromMember(const TMemberInfo &m, bool fromPicker);
    void roomExit();
    void formatIdNo();
    void formatTelNo(QWidget *edit);
    void refreshPanel(bool memberExtras);
    void applyGuestTypeDefaults();
    void openDailyRates(bool checkChanged, bool &ok);
    void lockRates();
    void afterCommit();
    void askRateChange();
    void notMembershipLook();
    QString fullRsvNo() const;
    QString checkinType() const;
    void runExit(QWidget *control);
    void pickCode(QWidget *edit, QLabel *label, const QString &head, bool onlyUsed);

    QScopedPointer<Ui::TfrmDAI010> m_ui;
    TwEdit *edtRsvNo = nullptr;
    QToolButton *sbtSearchRsvNo = nullptr;
    CodeField *rsvNo = nullptr; // the reservation searched, with its picker
    QPushButton *bbtReCheckIn = nullptr;
    TwLabel *wlbmsg = nullptr;
    Query qryCheckedIn, qryForcasting, qryTemp, qryQuery1, qryRatePerType;
    StoredProc prcMobilePkgNumInsert;
    bool FRsvPicked = false, FSaving = false, FGroupMember = false, FRoomChanged = false,
         FCheckOutChanged = false, FRateChanged = false, FKeyTyped = false;
    bool m_walkInConfirmed = false; // the walk-in's password was given as it began
    int FBlinkCount = 0;
    QString FPrevRoomNo, FPrevRoomType, FPrevMemberNo, FPrevGuestName, FPrevIDNo, FPrevGuestType;
    QString m_savedOperator;
    QString m_roomReason, m_dateReason, m_rateReason;
    bool m_gateEnded = false;
};
