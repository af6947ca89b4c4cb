#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

// Exact decimal number for money and rates: a 128-bit mantissa and a decimal scale
// (digits after the point, 0..18). Arithmetic is exact except division, which rounds
// to the scale the caller asks for.
class Decimal
{
public:
    enum class Rounding { HalfUp, HalfEven, Down };

    constexpr Decimal() = default;
    static Decimal fromInt(qint64 v) { return Decimal(v, 0); }
    static Decimal fromMantissa(__int128 mantissa, int scale) { return Decimal(mantissa, scale); }
    // Parses "-1234.5600", "1,234", " 12 ", "1e3" is refused. Empty text gives nullopt.
    static std::optional<Decimal> parse(QStringView text);
    // Like parse, but text that is not a number gives zero.
    static Decimal fromString(QStringView text);
    // Nearest decimal with at most 15 significant digits (what the double was printed as).
    static Decimal fromDouble(double v);

    __int128 mantissa() const { return m_mant; }
    int scale() const { return m_scale; }
    bool isZero() const { return m_mant == 0; }
    bool isNegative() const { return m_mant < 0; }

    Decimal operator-() const { return Decimal(-m_mant, m_scale); }
    Decimal operator+(const Decimal &o) const;
    Decimal operator-(const Decimal &o) const { return *this + (-o); }
    Decimal operator*(const Decimal &o) const;
    Decimal &operator+=(const Decimal &o) { return *this = *this + o; }
    Decimal &operator-=(const Decimal &o) { return *this = *this - o; }
    // Quotient rounded to `scale` digits.
    Decimal divide(const Decimal &o, int scale, Rounding r = Rounding::HalfUp) const;
    Decimal rounded(int scale, Rounding r = Rounding::HalfUp) const;
    Decimal abs() const { return m_mant < 0 ? -*this : *this; }

    std::strong_ordering operator<=>(const Decimal &o) const;
    bool operator==(const Decimal &o) const { return (*this <=> o) == 0; }

    // Plain text: "-1234.5" (trailing zeros of the fraction dropped, no grouping).
    QString toString() const;
    // Text with exactly `scale` fraction digits.
    QString toFixed(int scale) const;
    // Grouped the way ",0" / "#,##0" display formats show it: "1,234,567" (rounded half up).
    QString toGrouped(int decimals = 0) const;
    qint64 toInt64() const; // truncates toward zero
    double toDouble() const;

private:
    constexpr Decimal(__int128 m, int s) : m_mant(m), m_scale(s) {}
    Decimal normalized() const;

    __int128 m_mant = 0;
    int m_scale = 0;
};
