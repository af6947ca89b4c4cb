#pragma once

#include "app/forms/InquiryPage.h"

class CodeField;
class TwEdit;

// The housekeeping inquiries of a business place (the workstation's when they open), their
// codes given with pickers, each with its printed list: the make-up log (DGP020),
// defective rooms (DGP030), lost and found (DGP040), the amenity standards (DGP050) and
// the room history works (DGP060).
class TfrmDGS020 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDGS020(QWidget *parent = nullptr);

protected:
    // The list's summary also gives the average minutes of a make-up.
    std::unique_ptr<TfrmDZP002> CreateReport() override;
};

// Defective rooms are listed whatever their dates: the list prints no period.
class TfrmDGS030 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDGS030(QWidget *parent = nullptr);
    QString PeriodLine() const override { return {}; }

protected:
    void FormCreate() override;

private:
    CodeField *m_state = nullptr; // the state searched
};

// The found articles are listed first.
class TfrmDGS040 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDGS040(QWidget *parent = nullptr);

protected:
    void FormCreate() override;

private:
    CodeField *m_kind = nullptr; // found or lost, as searched
};

// Standards have no dates: the list prints no period.
class TfrmDGS050 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDGS050(QWidget *parent = nullptr);
    QString PeriodLine() const override { return {}; }

private:
    TwEdit *m_kind = nullptr; // the item kind searched, whose items the item's picker offers
};

// The period starts as the site's inquiry period (C0018) holding the business date. A
// room the place lacks is refused as soon as the field is left, and emptied.
class TfrmDGS060 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDGS060(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
    void bbtSearchClick() override;

private:
    CodeField *m_room = nullptr; // the room searched
};
