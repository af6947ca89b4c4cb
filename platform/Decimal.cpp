/*
 * Decimal holds a value as mantissa / 10^scale. parse builds the mantissa digit by digit. Addition
 * and comparison line the two scales up with pow10. divide and rounded both go through divRound,
 * which applies the rounding mode. Output goes from normalized to toFixed, and then to toGrouped
 * for display, with int128ToString writing the digits.
 */
#include "Decimal.h"

#include <cmath>

namespace {

__int128 pow10(int n)
{
    __int128 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

__int128 divRound(__int128 num, __int128 den, Decimal::Rounding mode)
{
    // Making the divisor positive leaves the sign with num, so q truncates toward zero and r takes
    // num's sign.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 q = num / den;
    __int128 r = num % den;
    if (r == 0 || mode == Decimal::Rounding::Down)
        return q;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    const int sign = num < 0 ? -1 : 1;
    // More than half rounds away from zero. At exactly half, HalfUp also goes away from zero,
    // while HalfEven does so only from an odd q. For 25/10, q=2 and r=5, so HalfEven keeps 2 and
    // HalfUp gives 3. For -25/10, HalfUp gives -3.
    bool up = twice > den;
    if (twice == den)
        up = mode == Decimal::Rounding::HalfUp || (q % 2 != 0);
    return up ? q + sign : q;
}

QString int128ToString(__int128 v)
{
    if (v == 0)
        return QStringLiteral("0");
    const bool neg = v < 0;
    // The negative case is negated as -(v+1)+1, so the most negative value is never negated
    // directly.
    unsigned __int128 u =
        neg ? static_cast<unsigned __int128>(-(v + 1)) + 1 : static_cast<unsigned __int128>(v);
    char buf[48];
    int i = sizeof buf;
    while (u) {
        buf[--i] = char('0' + int(u % 10));
        u /= 10;
    }
    if (neg)
        buf[--i] = '-';
    return QString::fromLatin1(buf + i, int(sizeof buf) - i);
}

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool neg = false;
    qsizetype i = 0;
    if (text[0] == u'-' || text[0] == u'+') {
        neg = text[0] == u'-';
        ++i;
    }
    __int128 m = 0;
    int scale = 0;
    bool dot = false, digits = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit()) {
            // Fraction digits past the 18th are dropped, which truncates the value. For example,
            // "-1,234.560" gives mantissa 1234560 at scale 3.
            if (dot && scale >= 18)
                continue; // beyond our precision: cut
            m = m * 10 + (c.unicode() - u'0');
            digits = true;
            if (dot)
                ++scale;
        } else if (c == u'.' && !dot) {
            dot = true;
        } else if (c == u',' && !dot) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or point has no digits and is refused.
    if (!digits)
        return std::nullopt;
    return Decimal(neg ? -m : m, scale);
}

Decimal Decimal::fromString(QStringView text)
{
    return parse(text).value_or(Decimal());
}

Decimal Decimal::fromDouble(double v)
{
    if (!std::isfinite(v))
        return {};
    return fromString(QString::number(v, 'g', 15));
}

Decimal Decimal::operator+(const Decimal &o) const
{
    // The lower-scale mantissa is raised to the other scale before adding: 1.5 (15,1) + 0.25
    // (25,2) gives 150+25 = 1.75.
    if (m_scale == o.m_scale)
        return Decimal(m_mant + o.m_mant, m_scale);
    if (m_scale > o.m_scale)
        return Decimal(m_mant + o.m_mant * pow10(m_scale - o.m_scale), m_scale);
    return Decimal(m_mant * pow10(o.m_scale - m_scale) + o.m_mant, o.m_scale);
}

Decimal Decimal::operator*(const Decimal &o) const
{
    // The scales add, so 0.5 * 0.25 gives (125,3). A scale above 18 is rounded half up to 18.
    Decimal r(m_mant * o.m_mant, m_scale + o.m_scale);
    if (r.m_scale > 18)
        r = r.rounded(18);
    return r;
}

Decimal Decimal::divide(const Decimal &o, int scale, Rounding mode) const
{
    // Division by zero gives zero rather than failing.
    if (o.m_mant == 0)
        return {};
    // this / o = (m1 / 10^s1) / (m2 / 10^s2); result mantissa at `scale`:
    // m1 * 10^(scale + s2 - s1) / m2
    int shift = scale + o.m_scale - m_scale;
    __int128 num = m_mant, den = o.m_mant;
    // For 1/3 at scale 2, shift is 2, so num=100 and den=3, which gives 33, that is 0.33. A
    // negative shift moves the power of ten to the divisor instead.
    if (shift >= 0)
        num *= pow10(shift);
    else
        den *= pow10(-shift);
    return Decimal(divRound(num, den, mode), scale);
}

Decimal Decimal::rounded(int scale, Rounding mode) const
{
    if (scale >= m_scale)
        return Decimal(m_mant * pow10(scale - m_scale), scale);
    // For 1.235 to scale 2 with HalfEven, 1235/10 gives q=123 and r=5, an exact half from an odd
    // q, so the result is 1.24.
    return Decimal(divRound(m_mant, pow10(m_scale - scale), mode), scale);
}

std::strong_ordering Decimal::operator<=>(const Decimal &o) const
{
    // Both sides are compared at the larger scale, so 1.50 equals 1.5.
    const int s = std::max(m_scale, o.m_scale);
    const __int128 a = m_mant * pow10(s - m_scale);
    const __int128 b = o.m_mant * pow10(s - o.m_scale);
    return a < b   ? std::strong_ordering::less
           : a > b ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

Decimal Decimal::normalized() const
{
    Decimal r = *this;
    // Trailing fraction zeros are dropped: (1500,3) becomes (15,1).
    while (r.m_scale > 0 && r.m_mant % 10 == 0) {
        r.m_mant /= 10;
        --r.m_scale;
    }
    return r;
}

QString Decimal::toFixed(int scale) const
{
    const Decimal r = rounded(scale);
    QString digits = int128ToString(r.m_mant < 0 ? -r.m_mant : r.m_mant);
    if (scale > 0) {
        // Zeros are padded so one digit stands before the point: 0.05 gives "5", then "005", then
        // "0.05". The sign follows the rounded mantissa, so -0.004 at scale 2 prints "0.00".
        if (digits.size() <= scale)
            digits = QString(scale - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - scale, u'.');
    }
    return r.m_mant < 0 ? u'-' + digits : digits;
}

QString Decimal::toString() const
{
    const Decimal n = normalized();
    return n.toFixed(n.m_scale);
}

QString Decimal::toGrouped(int decimals) const
{
    QString s = toFixed(decimals);
    const bool neg = s.startsWith(u'-');
    if (neg)
        s.remove(0, 1);
    qsizetype intEnd = s.indexOf(u'.');
    if (intEnd < 0)
        intEnd = s.size();
    // Commas go in every three digits leftward from the end of the integer part, after the sign is
    // removed: "1234567.5" becomes "1,234,567.5".
    for (qsizetype p = intEnd - 3; p > 0; p -= 3)
        s.insert(p, u',');
    return neg ? u'-' + s : s;
}

qint64 Decimal::toInt64() const
{
    // Integer division truncates toward zero: -1.9 gives -1.
    return qint64(m_mant / pow10(m_scale));
}

double Decimal::toDouble() const
{
    return toString().toDouble();
}
