#pragma once

#include "app/base/Session.h"
#include "app/forms/DZI020.h"

#include <QSet>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TfrmDZH030;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TwNumEdit;
class TwNumLabel;

// 등록수정: corrects in-house registrations. A search by room (or a group's event number)
// lists every in-house stay of that stay's related-room group; the fields under the grid
// show the current row and are edited there; the save writes the current row's
// registration, its nightly rates, the group data of a main room, its cars and the
// e-mail notice in one transaction, then prints permits and shows the stay again.
class TfrmDAI020 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDAI020(QWidget *parent = nullptr);
    ~TfrmDAI020() override;

    // the grid's columns, in the order of the search statement

    void ClearScreen();
    // The progress caption over the data area, repainted at once; empty hides it.
    void ShowTaskPanel(const QString &text);
    // reload: every night as stored or priced now; keep: the amounts of the nights held so far
    void CalcRoomRate(bool reload);
    bool CheckRoomNo(const QString &roomNo);
    bool CheckCheckOutDate();
    bool CheckMomOver();

    // search criteria
    TwEdit *edtSRoomNo = nullptr;
    QToolButton *sbtSearchSRoomNo = nullptr;
    TwLabel *wlbSGuestName = nullptr;
    // the data pages
    QTabWidget *PageControl1 = nullptr;
    TwEdit *edtMemberNo = nullptr, *edtGuestType = nullptr, *edtRoomNo = nullptr, *edtGuestName = nullptr,
           *edtIDNo = nullptr, *edtSecretYN = nullptr, *edtUserCode = nullptr, *edtCuponCnt = nullptr,
           *edtAcceptNo = nullptr, *edtTax = nullptr, *edtHomeTel = nullptr, *edtMobileTel = nullptr,
           *edtAddress2 = nullptr, *edtVIPCode = nullptr, *edtEmail = nullptr, *edtCarNo = nullptr,
           *edtNation = nullptr, *edtMarketSegment = nullptr, *edtYaeyakWay = nullptr, *edtRateType = nullptr,
           *edtMarketSegmentSe = nullptr;
    TwLabel *wlbMemberName = nullptr, *wlbGuestType = nullptr, *wlbCheckInType = nullptr, *wLabel1 = nullptr,
            *wlbMemberInfo = nullptr, *wlbCIEmpNo = nullptr, *wlbCITime = nullptr, *wlbMainYn = nullptr,
            *wlbRoomType = nullptr, *wlbRoomTypeName = nullptr, *wlbRoomView = nullptr,
            *wlbRoomViewName = nullptr, *wlbCleanStat = nullptr, *wlbCleanStatName = nullptr,
            *wlbExclusiveCode = nullptr, *wlbUserCode = nullptr, *wlbTax = nullptr, *wlbAddress1 = nullptr,
            *wlbVIPCode = nullptr, *wlbTotalCarCnt = nullptr, *wlbTicketCarCnt = nullptr,
            *wlbNation = nullptr, *wlbMarketSegment = nullptr, *wlbYaeyakWay = nullptr,
            *wlbYaeyakWayCode = nullptr, *wlbRateType = nullptr, *wlbMarketSegmentSe = nullptr;
    TwMaskEdit *medCheckInDate = nullptr, *medCheckOutDate = nullptr, *medZipCode = nullptr;
    TwNumEdit *nedNights = nullptr, *nedPersonCnt = nullptr, *nedTodayRate = nullptr, *nedTotalRate = nullptr,
              *nedRemodel = nullptr;
    TwNumLabel *nlbOverCnt = nullptr;
    QPlainTextEdit *mmoRemark = nullptr;
    QToolButton *sbtSearchMemberNo = nullptr, *sbtSearchGuestType = nullptr, *sbtSearchRoomNo = nullptr,
                *sbtSearchUserCode = nullptr, *sbtSearchTax = nullptr, *sbtSearchTodayRate = nullptr,
                *sbtSearchZipCode = nullptr, *sbtSearchVIPCode = nullptr, *sbtSearchCarNo = nullptr,
                *sbtSearchNation = nullptr, *sbtSearchMarketSegment = nullptr, *sbtSearchYaeyakWay = nullptr,
                *sbtSearchRateType = nullptr, *sbtSearchMarketSegmentSe = nullptr;
    QWidget *panEtcInfo = nullptr;
    TfrmDZH030 *frmDZH030 = nullptr;
    QLabel *panTask = nullptr;
    QPushButton *bbtCancelCheckIn = nullptr, *bbtChangeMainRoom = nullptr, *bbtAutoTrans = nullptr,
                *bbtDeposit = nullptr, *bbtCopyCheckIn = nullptr, *bbtMorningCall = nullptr,
                *bbtMemberCard = nullptr, *bbtReceipt = nullptr, *bbt_Key = nullptr, *bbtRemark = nullptr,
                *bbtRelatedRooms = nullptr, *bbtGuestCard = nullptr;

    // the marks of the current row
    QSet<QString> FChangedFields;
    bool FGroupMember = false, FRoomChanged = false, FCheckOutChanged = false;
    bool FRateEdited = false;  // nightly rates edited by hand in the daily-rate popup
    bool FRateChanged = false; // the rebuilt total differs from the stored total
    bool FSearching = false, FSaving = false, FKeyTyped = false;
    QString FPrevRoomNo, FPrevMemberNo, FPrevGuestName, FPrevIDNo;
    QString FTaskDate;                     // the business date of the last search attempt
    QString FRsvNo, FManageNo, FGuestName; // the stay found by the last search
    QString FGroupEmail;
    QString FRemodel; // the remodel figure of the found reservation
    // the PDF files the last save's permits went to (a PDF report printer only)
    QStringList PrintedFiles;

protected:
    void FormCreate() override;
    void FormClose() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    bool CloseQuery() override;
    bool CheckData() override;
    void rgrGridRowEnter() override;
    void rgrGridRowExit() override;
    void rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers) override;
    void edtEnter(QWidget *sender) override;
    void edtExit(QWidget *sender) override;
    bool edtKeyPress(QWidget *sender, QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void bindStatements();
    void buildStayGrid();
    void buildSearch();
    void buildData();
    void buildButtons();
    void bindPickers();
    void rowChange();
    void lockPackageGuestType();
    void refreshPanel();
    void markChanged(QWidget *control, const QString &title = {});
    bool validRow() const;
    QString cell(int col) const;
    void setEditable(QWidget *control, bool editable);
    void showCode(const QString &head, TwEdit *edit, QLabel *label, bool onlyUsed = false);
    void applyGuestTypeDefaults();
    void guestTypeExit();
    void memberExit();
    void fillFromMember(const TMemberInfo &m);
    bool roomExit();
    void formatIdNo();
    void formatTelNo(TwEdit *edit);
    void pickCode(TwEdit *edit, QLabel *label, const QString &head, bool onlyUsed);
    bool openDailyRates(bool fromCheck);
    void lockRateFields();
    bool nightAuditRefused();
    void showRemodel();
    void searchAgain(const QString &roomNo);
    void afterSave(bool committed);
    void turnPage(bool reservationPanel);

    void sbtSearchTodayRateClick();
    void bbtCancelCheckInClick();
    void bbtCopyCheckInClick();
    void bbtChangeMainRoomClick();
    void bbtAutoTransClick();
    void bbtDepositClick();
    void bbtMorningCallClick();
    void bbtMemberCardClick();
    void bbtReceiptClick();
    void bbt_KeyClick();
    void bbtRemarkClick();
    void bbtRelatedRoomsClick();
    void bbtGuestCardClick();

    Query qryTemp, qryRemodel;
    StoredProc prcSetRoomAmt, prcChangeMainInfo, prcCarInfo, prcEmail;
    QString m_roomReason, m_dateReason, m_rateReason;
};
