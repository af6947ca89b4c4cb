#pragma once

#include "app/forms/InquiryPage.h"

#include "platform/ClientDataSet.h"

class QAction;
class QPushButton;
class TRealDBGrid;

// "Current Room Status": the daily forecast of sellable rooms per room type with a total
// row per date; F5 recounts the forecast. Printed as DBP030.
class TfrmDBS030 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDBS030(QWidget *parent = nullptr);

    TwCombo *cboRoomType = nullptr;
    TwCombo *cboRoomView = nullptr;
    TwCombo *cboExclusiveCode = nullptr;
    QLabel *lblRoomView = nullptr;
    QPushButton *bbtRecount = nullptr;
    QAction *popHotkeyRecount = nullptr;
    // The corporate customers' allotments left per date (site data, common code DB030),
    // shown beside the forecast where the business place has such customers.
    TRealDBGrid *rgrAllotment = nullptr;
    Query qryAllotment;
    TClientDataSet cdsAllotment;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    std::unique_ptr<TfrmDZP002> CreateReport() override;
    void bbtRecountClick();

private:
    void searchAllotments();
};

// "일자별 Forecasting 2": the rooms left to sell per room type over fourteen days from a
// start date, one column per day, each titled with its date. Printed as DBP031.
class TfrmDBS031 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDBS031(QWidget *parent = nullptr);
    // "조회기간 : " the start date "~" its thirteenth day after.
    QString PeriodLine() const override;

    static constexpr int Days = 14;

    TwCombo *cboRoomType = nullptr;
    TwCombo *cboRoomView = nullptr;
    TwCombo *cboExclusiveCode = nullptr;

    // "MM/DD [요일]" of the start date plus `day` days.
    static QString DayTitle(const QString &start, int day);

protected:
    void BindCriteria(Query &query) override;
    std::unique_ptr<TfrmDZP002> CreateReport() override;
};

// "객실상태별 정비현황": the rooms of the business place per room type by status group,
// each split into clean and dirty; searches when shown.
class TfrmDBS032 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDBS032(QWidget *parent = nullptr);

    TwCombo *cboExclusiveCode = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool m_searched = false;
};
