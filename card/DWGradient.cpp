/*
 * Paints the widget as colour bands blending from one $BBGGRR colour to another, down or across,
 * with an optional two-pixel bevel. The setters only store a value and call update(); paintEvent
 * clamps the counts, paints each skipped end in its solid colour and spreads the remaining bands
 * over the rest.
 */
#include "card/DWGradient.h"

#include <QPainter>

#include <cmath>

namespace {

int roundEven(double v)
{
    return int(std::nearbyint(v)); // halves to even
}

} // namespace

TDWGradient::TDWGradient(QWidget *parent) : QWidget(parent)
{
    resize(150, 50);
}

// The low byte is red, the next green and the third blue: 0x0000FF gives pure red and 0xFF0000
// pure blue.
QColor TDWGradient::FromBGR(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void TDWGradient::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int step = qMax(1, m_step);
    int skipStart = qBound(0, m_skipStart, step - 1);
    int skipEnd = qBound(0, m_skipEnd, step - 1);
    // Keeps the two skipped ends within the step count so at least one band remains: step 10 with
    // skips 9 and 9 becomes 9 and 0.
    if (skipStart + skipEnd > step)
        skipEnd = step - skipStart - 1;
    const int length = m_vertical ? height() : width();
    const int across = m_vertical ? width() : height();
    auto fill = [&](int from, int len, const QColor &c) {
        if (len <= 0)
            return;
        from &= 0xFFFF;
        if (m_vertical)
            p.fillRect(0, from, across, len, c);
        else
            p.fillRect(from, 0, len, across, c);
    };
    const double unit = double(length) / step;
    const int head = roundEven(unit * skipStart);
    const int tail = roundEven(unit * skipEnd);
    const QColor from = FromBGR(m_from), to = FromBGR(m_to);
    if (skipStart >= 1)
        fill(0, head, from);
    if (skipEnd >= 1)
        fill(length - tail, tail, to);
    const int n = step - skipStart - skipEnd;
    if (n < 2) {
        // No step between colours and no band width: the stretch between the ends is solid.
        fill(head, length - head - tail, n == 1 ? from : to);
    } else {
        const double w = (length - unit * (skipStart + skipEnd)) / (n - 1);
        for (int k = 0; k < n; ++k) {
            // Each channel moves linearly from the start colour at band 0 to the end colour at
            // band n - 1: with n = 3 and red going from 255 to 0, band 1 gets 255 + round(-127.5)
            // = 127.
            auto mix = [&](int a, int b) { return a + roundEven(double(k) * (b - a) / (n - 1)); };
            const QColor c(mix(from.red(), to.red()), mix(from.green(), to.green()),
                           mix(from.blue(), to.blue()));
            fill(roundEven(k * w) + head, roundEven(w) + 1, c);
        }
    }
    // The top and left lines are drawn first, so the right and bottom colours win at the shared
    // corners.
    if (m_border) {
        const int W = width(), H = height();
        p.setPen(FromBGR(m_borderUp));
        p.drawLine(0, 0, W - 1, 0);
        p.drawLine(1, 1, W - 2, 1);
        p.setPen(FromBGR(m_borderLeft));
        p.drawLine(0, 0, 0, H - 1);
        p.drawLine(1, 1, 1, H - 2);
        p.setPen(FromBGR(m_borderRight));
        p.drawLine(W - 1, 0, W - 1, H - 1);
        p.drawLine(W - 2, 1, W - 2, H - 2);
        p.setPen(FromBGR(m_borderDown));
        p.drawLine(0, H - 1, W - 1, H - 1);
        p.drawLine(1, H - 2, W - 2, H - 2);
    }
}
