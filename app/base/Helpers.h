#pragma once

#include "platform/Decimal.h"

#include <QString>

struct TCard;
struct TCash;

// Small operations shared by the room-management screens: dates as eight-character
// yyyymmdd texts, rates, numbers and texts, card-reader tracks and record resets.
// None keeps state. A conversion the system cannot make raises EAppError with the
// conversion error's text.

// ---- Dates ----

// Eight digits after removing blanks, year 1..9999, a real day of that month.
bool IsValidDate8(const QString &text);
// Four digits hhnn, hour at most 23, minute below 60; any other text is not a time.
bool IsValidTime4(const QString &text);
// "SUN".."SAT" (english) or "일".."토"; empty when not IsValidDate8.
QString GetDayOfWeekText(const QString &date, bool english);
QString GetDayOfWeekShort(const QString &date);
// date + n days as yyyymmdd (n may be negative); an empty date gives an empty text.
QString AddDays(const QString &date, int n);
// AddDays with a day count that must be whole: 2.5 is a conversion error.
QString AddDaysFloat(const QString &date, const Decimal &n);
// One calendar month later, the day clamped to the month's end; empty when not valid.
QString AddOneMonth(const QString &date);
// to - from in days.
int DaysBetween(const QString &from, const QString &to);

// ---- Rates ----

// The system's rounding to a tenth: the quotient by 0.1 *as a binary double*,
// rounded to the nearest integer (ties to even), times 0.1 stored as a double.
// It is not a decimal rule: 66.65 gives 66.7 and 12.35 gives 12.3. Computed
// exactly, so no intermediate rounding of the quotient decides a tie.
double RoundToTenth(double x);
// 100 - R(amount / base x 100); 0 when base is 0.
Decimal CalcDiscountRate(const Decimal &base, const Decimal &amount);
// The same on decimal texts; "0" when the base is zero.
QString CalcDiscountRateText(const QString &base, const QString &amount);
// R((100 - rate) x amount / 100); amount itself when rate is 0.
Decimal ApplyDiscountRate(const Decimal &amount, const Decimal &rate);

// ---- Texts and numbers ----

QString PadLeft(const QString &text, int length, QChar fill);
// `count` characters ending `offset` characters before the end.
QString CopyFromRight(const QString &text, int offset, int count);
// The full reservation number: "99" + the short form left-filled with "0" to eight.
QString MakeNo99(const QString &text);
// A digits-only member number of 5, 6 or 8 digits widened to ten characters.
QString NormalizeNo10(const QString &text);
// A room number of four characters gets its leading "0".
QString ZeroPad5(const QString &text);

// ---- Card-reader tracks ----

// After the first "*" (from the start without one) up to the first "+" after it.
QString GetTrackData(const QString &text);
// Before the first "=" (the whole text without one), at most 255 characters.
QString GetTrackCardNo(const QString &text);
// The four characters after the first "="; empty without one.
QString GetTrackExpiry(const QString &text);
// A short text was keyed, a long one read from a card.
// First form: no "=", or fewer than five characters after the first "=".
// Second form: fewer than five characters after the first "=" (the whole text
// counted when there is none).
enum class ShortTrackForm { First, Second };
bool IsShortTrack(const QString &text, ShortTrackForm form = ShortTrackForm::First);

// ---- Record resets ----

// Every text of the card record empty except the card number as the approval
// returned it (VAN_CARD_NO), which stays; not keyed.
void ClearCardRecord(TCard &card);
// An approval for an individual, every text empty.
void InitCashRecord(TCash &cash);
