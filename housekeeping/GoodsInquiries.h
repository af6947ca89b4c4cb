#pragma once

#include "app/forms/InquiryPage.h"

class CodeField;
class TwEdit;

// The uniform and laundry inquiries, declarations on the inquiry family: the business
// place searched, its buildings where the list has them, and code filters (edit, picker,
// name) bound as prefixes; a filled code without a name is refused as a missing one.

// "유니폼 수불현황", printed as DIP030. Its issue dates are checked as the issue screen
// checks them, and its list words the employee "사원번호: ".
class TfrmDIS030 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDIS030(QWidget *parent = nullptr);
    QString ConditionLine() const override;

protected:
    void bbtSearchClick() override;

private:
    CodeField *m_place = nullptr; // the place searched
};

// "유니폼 폐기현황", printed as DIP040.
class TfrmDIS040 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDIS040(QWidget *parent = nullptr);
};

// "세탁물현황(린넨/유니폼)", printed as DJP020.
class TfrmDJS020 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDJS020(QWidget *parent = nullptr);

private:
    TwEdit *m_kind = nullptr; // the item kind searched, whose items the item's picker offers
};

// "세탁물 수불현황(린넨/유니폼)": the balance per building and item, printed as DJP030.
class TfrmDJS030 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDJS030(QWidget *parent = nullptr);

protected:
    // The list sums the requests' amount as well, which the grid's footer leaves out.
    std::unique_ptr<TfrmDZP002> CreateReport() override;

private:
    TwEdit *m_kind = nullptr; // the item kind searched, whose items the item's picker offers
};
