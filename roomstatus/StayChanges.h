#pragma once

#include "app/forms/InquiryPage.h"

class TwEdit;

// What changed on the stays and who stayed how: the room, rate and check-out-date
// changes, the long stays, the foreign guests, the stays without tax, the rates of the
// next eight nights of the house and the no-shows. Each prints its own list; all but the
// no-shows open the stay's front-desk program from a row.

// "객실변경현황": room changes made in the period (DB010MH). Printed as DBP070.
class TfrmDBS070 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS070(QWidget *parent = nullptr);
};

// "객실료변경현황": nightly-rate changes made in the period (DB020MH). Printed as DBP080.
class TfrmDBS080 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS080(QWidget *parent = nullptr);
};

// "퇴실일자변경현황": check-out date changes whose new date lies in the period (DB030MH).
// Printed as DBP090.
class TfrmDBS090 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS090(QWidget *parent = nullptr);
};

// "장기투숙자현황": Korean guests staying at least the given nights with a night in the
// period. Printed as DBP100.
class TfrmDBS100 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS100(QWidget *parent = nullptr);
    TwEdit *edtNights = nullptr;

protected:
    void bbtSearchClick() override;
};

// "외국인 투숙현황": guests of another nationality with a night in the period. DBP110.
class TfrmDBS110 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS110(QWidget *parent = nullptr);
};

// "No-Tax 현황": stays without tax with a night in the period. DBP120.
class TfrmDBS120 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS120(QWidget *parent = nullptr);
};

// "일자별 객실료 조회": the in-house stays with their rates of the eight nights from the
// business date; a rate priced on another guest or room type than the stay's is marked
// yellow. Printed as DBP190.
class TfrmDBS190 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS190(QWidget *parent = nullptr);

protected:
    void bbtSearchClick() override;
    std::unique_ptr<TfrmDZP002> CreateReport() override;

private:
    // "MM/DD" of the business date and the seven days after it
    QStringList dayTitles() const;
};

// "NO-SHOW현황": the no-shows recorded in the period, by default the day before the
// business date. Printed as DBP220.
class TfrmDBS220 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS220(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
};
