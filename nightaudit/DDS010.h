#pragma once

#include "app/forms/InquiryPage.h"

class QLabel;
class QPushButton;
class TCustomRealGrid;

// The departure and room-charge inquiries of the front desk and the night auditor.

// "퇴실예정자현황": the stays due out in a period with their balance and charges;
// a row opens the settlement of its room.
class TfrmDDS010 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDDS010(QWidget *parent = nullptr);

    TwCombo *cboDong = nullptr;
    QPushButton *bbtTypePerRooms = nullptr;
};

// "퇴실자현황": the departures of a period with their sales and payments by kind; a row
// opens the check-out reversal.
class TfrmDDS020 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDDS020(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TfrmDZP002> CreateReport() override;
};

// "시간대별 퇴실현황": check-outs per day by hour band, Sundays in red.
class TfrmDDS030 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDDS030(QWidget *parent = nullptr);

    TwCombo *cboDong = nullptr;
    TwCombo *cboRoomType = nullptr;

protected:
    TfrmDDS030(const InquiryPage &page, QWidget *parent);
};

// Check-ins per day by hour band, in the layout of the check-outs.
class TfrmDDS031 : public TfrmDDS030
{
    Q_OBJECT

public:
    explicit TfrmDDS031(QWidget *parent = nullptr);
};

// "COMP, H/U 사용현황": complimentary and house-use registrations; not printed.
class TfrmDDS032 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDDS032(QWidget *parent = nullptr);

    TwCombo *cboUpjang = nullptr;
    TwCombo *cboComp = nullptr;
};

// "매출현황": a stay's own charges of a period by charge kind.
class TfrmDDS040 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDDS040(QWidget *parent = nullptr);

    // The menus the telephone and minibar columns count (the day close's lines of them),
    // printed as the list's condition.
    QString ConditionLine() const override;
    QLabel *lblMenus = nullptr;

private:
    QString menusCounted() const;
};

// "객실료매출현황": the room charges per stay and business date.
class TfrmDDS050 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDDS050(QWidget *parent = nullptr);
};

// "기타요금 발생현황": every own charge line other than the room charge.
class TfrmDDS060 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDDS060(QWidget *parent = nullptr);

    TwCombo *cboMenuCode = nullptr;
};

// "기타요금 동별 발생현황": the other charges of a period per building.
class TfrmDDS061 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDDS061(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
};

// "하위항목 매출현황": the charge lines of the menus with item details, the items of the
// current line beside them (minibar and damage items, laundry services).
class TfrmDDS070 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDDS070(QWidget *parent = nullptr);

    TwCombo *cboMenuCode = nullptr;
    TCustomRealGrid *rgrDetail = nullptr;
    TClientDataSet cdsDetail;

protected:
    void bbtSearchClick() override;
    std::unique_ptr<TfrmDZP002> CreateReport() override;

private:
    void rgrGridRowChange();
    // The item statement of a charge line of `menu`; its binds are the line's key.
    static QString detailSql(const QString &menu);
    Query m_detail;
};
