#pragma once

#include <QString>
#include <Qt>

// One column of an inquiry: the grid's, the footer's, the printed list's and the export's.
// A declaration names it with a builder for its kind and changes the rest with modifiers:
//
//     DateCol("입실일자", "CHECKIN_DATE").Sorted(),
//     AmountCol("객실료", "ROOM_AMT", 90).PaperWidth(70),
//     HiddenCol("예약번호", "RSV_NO"),

namespace col {
inline constexpr Qt::Alignment Left = Qt::AlignLeft;
inline constexpr Qt::Alignment Center = Qt::AlignHCenter;
inline constexpr Qt::Alignment Right = Qt::AlignRight;

enum Flag : unsigned {
    Print = 0x01,          // on the printed list
    Sum = 0x02,            // summed in the grid's footer and the list's summary
    Hidden = 0x04,         // not on the grid (printed when Print says so)
    Sort = 0x08,           // offered in the sort combos
    MembershipOnly = 0x10, // only in a membership hotel
    NoPrint = 0x00,
};
} // namespace col

struct InquiryColumn
{
    QString title;
    QString field;
    int width = 80;
    Qt::Alignment align = col::Left;
    QString format; // grid display format: ",0", "9999-99-99", "99:99:99"
    unsigned flags = col::Print;
    QString printTitle; // the printed list's title when it differs
    int printWidth = 0; // the printed list's width (0: the grid's)
    QString group;      // title over a run of columns (two-level header)

    InquiryColumn Sorted(bool on = true) const { return flagged(col::Sort, on); }
    InquiryColumn Summed(bool on = true) const { return flagged(col::Sum, on); }
    InquiryColumn Printed(bool on = true) const { return flagged(col::Print, on); }
    InquiryColumn Hidden(bool on = true) const { return flagged(col::Hidden, on); }
    InquiryColumn MembershipOnly(bool on = true) const { return flagged(col::MembershipOnly, on); }
    InquiryColumn Aligned(Qt::Alignment a) const { return with(&InquiryColumn::align, a); }
    InquiryColumn Formatted(const QString &f) const { return with(&InquiryColumn::format, f); }
    InquiryColumn PrintedAs(const QString &t) const { return with(&InquiryColumn::printTitle, t); }
    InquiryColumn PaperWidth(int w) const { return with(&InquiryColumn::printWidth, w); }
    InquiryColumn InGroup(const QString &g) const { return with(&InquiryColumn::group, g); }

private:
    InquiryColumn flagged(unsigned flag, bool on) const
    {
        InquiryColumn c = *this;
        c.flags = on ? c.flags | flag : c.flags & ~flag;
        return c;
    }
    template <class T, class V> InquiryColumn with(T InquiryColumn::*member, const V &value) const
    {
        InquiryColumn c = *this;
        c.*member = value;
        return c;
    }
};

// Text, left-aligned.
inline InquiryColumn TextCol(const QString &title, const QString &field, int width = 80)
{
    return {.title = title, .field = field, .width = width};
}

// Codes, numbers of rooms and short names, centred.
inline InquiryColumn CenterCol(const QString &title, const QString &field, int width = 80)
{
    return {.title = title, .field = field, .width = width, .align = col::Center};
}

// A centred column the list can be sorted by (room, reservation, guest's key).
inline InquiryColumn KeyCol(const QString &title, const QString &field, int width = 80)
{
    return {.title = title,
            .field = field,
            .width = width,
            .align = col::Center,
            .flags = col::Print | col::Sort};
}

// A count shown as it comes, right-aligned.
inline InquiryColumn NumberCol(const QString &title, const QString &field, int width = 80)
{
    return {.title = title, .field = field, .width = width, .align = col::Right};
}

// An amount: grouped thousands, right-aligned, summed.
inline InquiryColumn AmountCol(const QString &title, const QString &field, int width = 80)
{
    return {.title = title,
            .field = field,
            .width = width,
            .align = col::Right,
            .format = QStringLiteral(",0"),
            .flags = col::Print | col::Sum};
}

// A date of eight digits shown "yyyy-mm-dd", centred.
inline InquiryColumn DateCol(const QString &title, const QString &field, int width = 80)
{
    return {.title = title,
            .field = field,
            .width = width,
            .align = col::Center,
            .format = QStringLiteral("9999-99-99")};
}

// A time of four digits shown "hh:mm", centred.
inline InquiryColumn TimeCol(const QString &title, const QString &field, int width = 60)
{
    return {.title = title,
            .field = field,
            .width = width,
            .align = col::Center,
            .format = QStringLiteral("99:99")};
}

// A time of six digits shown "hh:mm:ss", centred.
inline InquiryColumn ClockCol(const QString &title, const QString &field, int width = 70)
{
    return {.title = title,
            .field = field,
            .width = width,
            .align = col::Center,
            .format = QStringLiteral("99:99:99")};
}

// A field the screen reads but the grid does not show (a key, a code behind its name).
inline InquiryColumn HiddenCol(const QString &title, const QString &field)
{
    return {.title = title, .field = field, .width = 0, .flags = col::Hidden};
}
