#pragma once

#include "app/forms/InquiryPage.h"

class CodeField;
class QPushButton;
class QToolButton;
class TwLabel;
class TwMaskEdit;

// The payment and receivable inquiries of the cashier and the night auditor.

// "매출이체현황": the lines moved from this place's stays to other folios.
class TfrmDDS090 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS090(QWidget *parent = nullptr);
};

// "선수금현황": the room deposits taken, by the check-out range of their stays.
class TfrmDDS100 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS100(QWidget *parent = nullptr);

    TwMaskEdit *medCoDateFrom = nullptr;
    TwMaskEdit *medCoDateTo = nullptr;
    TwLabel *wlbCoDateFrom = nullptr;
    TwLabel *wlbCoDateTo = nullptr;
    TwCombo *cboPayCode = nullptr;
};

// The settlements of one pay code: cash, card, locker, group, credit account, voucher.
class TfrmDDS110 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS110(QWidget *parent = nullptr);
};
class TfrmDDS120 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS120(QWidget *parent = nullptr);
    TwCombo *cboCardComp = nullptr;
};
class TfrmDDS130 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS130(QWidget *parent = nullptr);
};
class TfrmDDS131 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS131(QWidget *parent = nullptr);
};
class TfrmDDS140 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS140(QWidget *parent = nullptr);
};
class TfrmDDS150 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS150(QWidget *parent = nullptr);
};

// "객실후불현황": the posts other outlets raised to the rooms.
class TfrmDDS160 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS160(QWidget *parent = nullptr);
    TwCombo *cboUpjang = nullptr;
};

// "재실미수현황": the stays in house on a date with their balance.
class TfrmDDS170 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS170(QWidget *parent = nullptr);
};

// "재실외상현황": the stays in house on a date with deposits, sales and payments by kind.
class TfrmDDS171 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS171(QWidget *parent = nullptr);
};

// "동별 자금수지현황": deposits and settlements per stay, day, building and clerk; F10
// prints the per-clerk summary at once.
class TfrmDDS180 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS180(QWidget *parent = nullptr);
    TwCombo *cboUpjang = nullptr;
    TwCombo *cboDong = nullptr;
    QPushButton *bbtPrint2 = nullptr;
    QAction *popHotkeyPrint2 = nullptr;

    void bbtPrint2Click();

protected:
    std::unique_ptr<TfrmDZP002> CreateReport() override;
};

// "담당자별 자금수지": the deposits and settlements one clerk took on a day, printed on
// the receipt printer.
class TfrmDDS190 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDDS190(QWidget *parent = nullptr);
    QLineEdit *edtEmpNo = nullptr;
    QToolButton *sbtSearchEmpNo = nullptr;
    TwLabel *wlbEmpNo = nullptr;
    CodeField *EmpNo = nullptr;

protected:
    void bbtPrintClick() override;
    std::unique_ptr<TfrmDZP002> CreateReport() override;
};
