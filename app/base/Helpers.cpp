/*
 * Stateless helpers over yyyymmdd date texts, tenth-rounding of rates, fixed-width number texts,
 * card-reader track texts and record resets. The date checks remove blanks and parse through
 * QDate, while the date arithmetic requires a valid date and throws EAppError otherwise.
 * RoundToTenth rounds exactly in 128-bit integers, and the discount-rate functions pass their
 * decimal results through it.
 */
#include "Helpers.h"

#include "Session.h"
#include "platform/Errors.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace {

// Empty text is not digits, so "" fails every check built on this; only ASCII 0-9 count.
bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::optional<QDate> parseDate8(const QString &text)
{
    if (text.size() != 8 || !allDigits(text))
        return std::nullopt;
    // QDate rejects days that do not exist, so "20240230" gives nullopt rather than a rolled-over
    // date.
    const QDate d(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QString withoutBlanks(const QString &text)
{
    // Only spaces go: "2024 01 05" becomes "20240105", while a tab still fails the digit check.
    QString t = text;
    t.remove(u' ');
    return t;
}

// The date a caller hands in must be one; anything else is the conversion error the
// system has always raised there.
QDate requireDate8(const QString &text)
{
    // This trims only the ends, so "2024 01 05" passes IsValidDate8 but throws here.
    if (auto d = parseDate8(text.trimmed()))
        return *d;
    throw EAppError(QStringLiteral("'%1' is not a valid date").arg(text));
}

QString toDate8(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// Weekday index 0 = Sunday, or -1.
int weekday(const QString &date)
{
    if (!IsValidDate8(date))
        return -1;
    // QDate counts Monday 1 to Sunday 7; % 7 turns Sunday into 0 to index the name tables, and the
    // dereference is sound because IsValidDate8 parsed the same blank-free text.
    return parseDate8(withoutBlanks(date))->dayOfWeek() % 7;
}

// Nearest integer of num / den, ties to the even one.
__int128 divRoundHalfEven(__int128 num, __int128 den)
{
    // Division truncates toward zero, so r carries num's sign; ties go away from zero only when q
    // is odd: 25/10 gives 2, 35/10 gives 4, -35/10 gives -4.
    __int128 q = num / den;
    const __int128 r = num % den;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    const int sign = num < 0 ? -1 : 1;
    if (twice > den || (twice == den && q % 2 != 0))
        q += sign;
    return q;
}

} // namespace

// ---- Dates ----

bool IsValidDate8(const QString &text)
{
    return parseDate8(withoutBlanks(text)).has_value();
}

bool IsValidTime4(const QString &text)
{
    if (text.size() != 4 || !allDigits(text))
        return false;
    return text.left(2).toInt() <= 23 && text.mid(2, 2).toInt() < 60;
}

QString GetDayOfWeekText(const QString &date, bool english)
{
    static const char16_t *const korean[] = {u"일", u"월", u"화", u"수", u"목", u"금", u"토"};
    const int d = weekday(date);
    if (d < 0)
        return {};
    return english ? GetDayOfWeekShort(date) : QString::fromUtf16(korean[d]);
}

QString GetDayOfWeekShort(const QString &date)
{
    static const char *const names[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    const int d = weekday(date);
    return d < 0 ? QString() : QString::fromLatin1(names[d]);
}

QString AddDays(const QString &date, int n)
{
    // A blank date gives an empty result; any other text must be a valid date or requireDate8
    // throws.
    if (date.trimmed().isEmpty())
        return {};
    return toDate8(requireDate8(date).addDays(n));
}

QString AddDaysFloat(const QString &date, const Decimal &n)
{
    // The day count goes through the decimal's text, so any fractional text fails toInt and raises
    // the conversion error.
    const QString count = n.toString();
    bool ok = false;
    const int days = count.toInt(&ok);
    if (!ok)
        throw EAppError(QStringLiteral("'%1' is not a valid integer value").arg(count));
    return AddDays(date, days);
}

QString AddOneMonth(const QString &date)
{
    if (!IsValidDate8(date))
        return {};
    // addMonths clamps to the month's end: 20240131 gives 20240229.
    return toDate8(parseDate8(withoutBlanks(date))->addMonths(1));
}

int DaysBetween(const QString &from, const QString &to)
{
    // Negative when `to` is earlier; either text that is not a date throws.
    return int(requireDate8(from).daysTo(requireDate8(to)));
}

// ---- Rates ----

double RoundToTenth(double x)
{
    // Zero, infinities and NaN come back unchanged, including the sign of zero.
    if (!std::isfinite(x) || x == 0)
        return x;
    // x = m * 2^(e - 53) exactly; the double nearest 0.1 is T * 2^-55.
    constexpr qint64 T = 3602879701896397;
    int e = 0;
    // frexp leaves a fraction in [0.5, 1), so m is an exact integer below 2^53 carrying x's sign.
    const qint64 m = qint64(std::ldexp(std::frexp(x, &e), 53));
    const int s = e - 53 + 55; // x / 0.1 = m * 2^s / T
    if (s > 70)
        return x; // beyond 2^60: no tenths left to round
    if (s < -70)
        return 0.0; // the quotient is far below one half
    __int128 num = m, den = T;
    if (s >= 0)
        num <<= s;
    else
        den <<= -s;
    const __int128 n = divRoundHalfEven(num, den);
    // Scaling by 2^-55 is exact, so the only rounding is converting the exact product n x T to a
    // double.
    return std::ldexp(static_cast<double>(n * T), -55);
}

Decimal CalcDiscountRate(const Decimal &base, const Decimal &amount)
{
    if (base.isZero())
        return {};
    // Example: base 30000, amount 19995 gives a ratio of 66.65, which RoundToTenth takes to 66.7,
    // so the rate is 100 - 66.7.
    const double ratio = (amount * Decimal::fromInt(100)).divide(base, 18).toDouble();
    return Decimal::fromInt(100) - Decimal::fromDouble(RoundToTenth(ratio));
}

QString CalcDiscountRateText(const QString &base, const QString &amount)
{
    return CalcDiscountRate(Decimal::fromString(base), Decimal::fromString(amount)).toString();
}

Decimal ApplyDiscountRate(const Decimal &amount, const Decimal &rate)
{
    // A zero rate returns the amount unrounded; any other rate rounds to a tenth, e.g. rate 10 on
    // 13.72 gives 12.348, then 12.3.
    if (rate.isZero())
        return amount;
    const Decimal x = ((Decimal::fromInt(100) - rate) * amount).divide(Decimal::fromInt(100), 18);
    return Decimal::fromDouble(RoundToTenth(x.toDouble()));
}

// ---- Texts and numbers ----

QString PadLeft(const QString &text, int length, QChar fill)
{
    // Never truncates: a text already `length` long or longer comes back whole; "42" to 5 with "0"
    // gives "00042".
    return text.size() >= length ? text : QString(length - text.size(), fill) + text;
}

QString CopyFromRight(const QString &text, int offset, int count)
{
    // Negative offset or count counts as 0; "ABCDEFG" with offset 2 and count 3 gives end 5, start
    // 2, so "CDE".
    const qsizetype end = qMax<qsizetype>(0, text.size() - qMax(0, offset));
    const qsizetype start = qMax<qsizetype>(0, end - qMax(0, count));
    return text.mid(start, end - start);
}

QString MakeNo99(const QString &text)
{
    // "123" gives "9900000123"; a short form longer than eight characters is kept whole.
    return QStringLiteral("99") + PadLeft(text, 8, u'0');
}

QString NormalizeNo10(const QString &text)
{
    // Empty or non-digit text, and digit texts of other lengths, come back unchanged; "12345"
    // gives "0001234500".
    if (!allDigits(text))
        return text;
    switch (text.size()) {
    case 5:
        return QStringLiteral("000") + text + QStringLiteral("00");
    case 6:
        return QStringLiteral("00") + text + QStringLiteral("00");
    case 8:
        return text + QStringLiteral("00");
    default:
        return text;
    }
}

QString ZeroPad5(const QString &text)
{
    return text.size() == 4 ? u'0' + text : text;
}

// ---- Card-reader tracks ----

QString GetTrackData(const QString &text)
{
    const qsizetype star = text.indexOf(u'*');
    // The "+" is searched only after the star: "%A*1234=5678+9" gives "1234=5678".
    const QString rest = star >= 0 ? text.mid(star + 1) : text;
    const qsizetype plus = rest.indexOf(u'+');
    return plus >= 0 ? rest.left(plus) : rest;
}

QString GetTrackCardNo(const QString &text)
{
    const qsizetype eq = text.indexOf(u'=');
    return (eq >= 0 ? text.left(eq) : text).left(255);
}

QString GetTrackExpiry(const QString &text)
{
    const qsizetype eq = text.indexOf(u'=');
    return eq >= 0 ? text.mid(eq + 1, 4) : QString();
}

bool IsShortTrack(const QString &text, ShortTrackForm form)
{
    const qsizetype eq = text.indexOf(u'=');
    // Without "=", the First form is always short and the Second only under five characters;
    // "1234=56" has two after "=", so it is short.
    if (eq < 0)
        return form == ShortTrackForm::First || text.size() < 5;
    return text.size() - eq - 1 < 5;
}

// ---- Record resets ----

void ClearCardRecord(TCard &card)
{
    // The card number is saved before the reset so that it survives the default-constructed
    // record.
    const QString shownCardNo = card.VAN_CARD_NO;
    card = TCard();
    card.VAN_CARD_NO = shownCardNo;
}

void InitCashRecord(TCash &cash)
{
    cash = TCash();
}
