#pragma once

#include "app/forms/InquiryPage.h"

class QPushButton;
class QRadioButton;
class TwEdit;

// Who is coming and who is here: the expected arrivals, the past stays, the stays of a
// period (all, or the VIPs) and the guests in house. Each row opens the front-desk
// program that handles it.

// "도착예정자현황": reservations with rooms still to arrive in the period. A row opens
// the check-in; F2 prints a temporary parking permit for it, and the row's reservation
// can be changed or cancelled from here. Printed as DBP010 with its assigned rooms.
class TfrmDBS010 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS010(QWidget *parent = nullptr);
    QString ConditionLine() const override;

    TwEdit *edtMemberNo = nullptr;
    TwCombo *cboUpjang = nullptr;
    TwCombo *cboRoomType = nullptr;
    TwCombo *cboVIPCode = nullptr;
    TwCombo *cboGroupYN = nullptr;
    TwCombo *cboGuestTypeCode = nullptr;
    TwCombo *cboExclusiveCode = nullptr;
    QLabel *lblLegend = nullptr;
    QPushButton *bbtParking = nullptr;
    QPushButton *bbtChangeRsv = nullptr;
    QPushButton *bbtRoomTypeCount = nullptr;
    // The file the last permit was printed to.
    QString LastPermitFile;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void edtExit(QWidget *sender) override;
    std::unique_ptr<TfrmDZP002> CreateReport() override;

private:
    void bbtParkingClick();
    void bbtChangeRsvClick();
    void bbtRoomTypeCountClick();
};

// "과거투숙사항조회": checked-out stays found by one key, their last night in the period.
class TfrmDBS020 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS020(QWidget *parent = nullptr);

    TwCombo *cboSearchKey = nullptr;
    TwEdit *edtSearchWord = nullptr; // the key's word

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
};

// "투숙현황": the stays with a night in the period, narrowed by one of nine filters whose
// caption titles the printed list (DBP060). TfrmDBS061 is its VIP variant.
class TfrmDBS060 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS060(QWidget *parent = nullptr);
    QString PeriodLine() const override;
    QString ConditionLine() const override;

    QList<QRadioButton *> rdgFilters; // the filters, in their order

protected:
    TfrmDBS060(bool vip, QWidget *parent);
    void FormCreate() override;
    void bbtSearchClick() override;
    void medDateFromChange(TwMaskEdit *sender) override;
    std::unique_ptr<TfrmDZP002> CreateReport() override;

private:
    void enableSameDayFilters();
    QString filterCaption() const;
    int filterIndex() const; // the checked filter's
};

class TfrmDBS061 : public TfrmDBS060
{
    Q_OBJECT
public:
    explicit TfrmDBS061(QWidget *parent = nullptr);
};

// "재실고객조회": the guests in house, their rate of the business date, cars and phone.
class TfrmDBS150 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS150(QWidget *parent = nullptr);
    QString PeriodLine() const override { return {}; }
    QString ConditionLine() const override;

    // the words searched
    TwEdit *edtRsvNo = nullptr;
    TwEdit *edtGuestName = nullptr;
    TwEdit *edtMemberName = nullptr;
    TwEdit *edtEventName = nullptr;
    TwEdit *edtCarNo = nullptr;

protected:
    void FormCreate() override;
};

// "재실객실조회2": the rooms in house with the stay's codes by name, its rates, deposit
// and balance; the chosen row fills the detail panel under the list. No list printed.
class TfrmDBS151 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS151(QWidget *parent = nullptr);
    QWidget *panDetail = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;

private:
    // every detail control whose hint is a field's index takes that field of the row
    void showDetail(int row);
};
