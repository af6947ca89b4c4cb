#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// Colours as the form descriptions give them: TColor values in blue-green-red order
// (12645837 is $C0F5CD: blue C0, green F5, red CD), and the system colours, which the
// descriptions name (clBtnFace, clWindow...) and which follow the desktop's palette.
using TColor = int;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;

// System colours: the high byte set, the low byte the palette entry.
inline constexpr TColor clWindow = TColor(0xFF000005);
inline constexpr TColor clWindowText = TColor(0xFF000008);
inline constexpr TColor clHighlight = TColor(0xFF00000D);
inline constexpr TColor clHighlightText = TColor(0xFF00000E);
inline constexpr TColor clBtnFace = TColor(0xFF00000F);
inline constexpr TColor clBtnText = TColor(0xFF000012);
inline constexpr TColor clInfoText = TColor(0xFF000017);
inline constexpr TColor clInfoBk = TColor(0xFF000018);

inline bool IsSystemColor(TColor c)
{
    return (quint32(c) & 0xFF000000u) == 0xFF000000u;
}

inline QColor ToQColor(TColor c)
{
    if (!IsSystemColor(c))
        return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    const QPalette pal = QApplication::palette();
    switch (c) {
    case clWindow:
        return pal.color(QPalette::Base);
    case clWindowText:
        return pal.color(QPalette::Text);
    case clHighlight:
        return pal.color(QPalette::Highlight);
    case clHighlightText:
        return pal.color(QPalette::HighlightedText);
    case clBtnFace:
        return pal.color(QPalette::Button);
    case clBtnText:
        return pal.color(QPalette::ButtonText);
    case clInfoText:
        return pal.color(QPalette::ToolTipText);
    case clInfoBk:
        return pal.color(QPalette::ToolTipBase);
    default:
        return pal.color(QPalette::Window);
    }
}

inline TColor FromQColor(const QColor &c)
{
    return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}
