#pragma once

#include "app/forms/InquiryPage.h"
#include "platform/Query.h"

class TRealGrid;
class TwEdit;
class TwLabel;

// Groups and their rooms: one event's stays across the places of the event, the rooms
// assigned to a group's, a member's or one reservation, a fortnight of assignments room
// by room, and the group arrivals of two weeks in Korean and in English.

// "단체현황": the reservations and walk-ins of one event in the period, the
// workstation's place first. Printed as DBP130.
class TfrmDBS130 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS130(QWidget *parent = nullptr);
    QString ConditionLine() const override;

    TwEdit *edtEventNo = nullptr;
    TwLabel *wlbEventName = nullptr;

protected:
    void FormCreate() override;
};

// "Room Assign 현황": the reservations of one event, member or reservation (with a
// Total row), the room types assigned to the chosen one (or to all on Total) and its
// rooms. Printed as DBP140.
class TfrmDBS140 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS140(QWidget *parent = nullptr);
    QString PeriodLine() const override { return {}; }
    QString ConditionLine() const override;

    TwEdit *edtEventNo = nullptr;
    TwEdit *edtMemberNo = nullptr;
    TwEdit *edtRsvNo = nullptr;
    TwLabel *wlbEventName = nullptr;
    TwLabel *wlbMemberName = nullptr;
    TRealGrid *rgrRoomType = nullptr;
    TRealGrid *rgrRooms = nullptr;
    Query qryRoomType, qryRooms;

protected:
    void bbtSearchClick() override;
    void bbtPrintClick() override;

private:
    // the reservations a row of the first list stands for: its own, or all on Total
    QString reservationsOf(int row) const;
    void showRoomTypes();
    void showRooms();
};

// "일자별 Assign": fourteen days from the start date, a row per room, each day's
// assignment (reservation, or the block kind) with its remarks, on yellow.
class TfrmDBS141 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS141(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
};

// "1 Week Group Status": the group arrivals of the period per date, event and place,
// rooms, guests, average rate and revenue in thousands net of service and tax; every
// other date shaded. TfrmDBS241 is the English variant. Printed as DBP240 / DBP241.
class TfrmDBS240 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS240(QWidget *parent = nullptr);
    QString PeriodLine() const override { return {}; }
    QString ConditionLine() const override { return {}; }
    QString SortLine() const override { return {}; }

protected:
    TfrmDBS240(const InquiryPage &page, QWidget *parent);
    void FormCreate() override;
    void edtExit(QWidget *sender) override;
    std::unique_ptr<TfrmDZP002> CreateReport() override;
};

class TfrmDBS241 : public TfrmDBS240
{
    Q_OBJECT
public:
    explicit TfrmDBS241(QWidget *parent = nullptr);
};

// Members by number (`widened` to ten digits before the look-up), found by a name
// with the member search.
CodeSource MemberCodes(bool widened);

// The stays of one owner in the period (:ADATE_FROM, :ADATE_TO): his reservations with
// their registrations (`reservationsOf` a condition on CA010MS), then his walk-ins
// (`walkInsOf` on DA010MS); binds :ASTAY_HEAD, :ARSV_HEAD and :AWALK_IN.
QString GroupStaysSql(const QString &reservationsOf, const QString &walkInsOf, const QString &order);

// A row's program by the state of its stay: in house the registration edit, departed the
// check-out reversal, not yet arrived ("XX", or anything else) the check-in.
void OpenStayByState(const InquiryRow &row);
