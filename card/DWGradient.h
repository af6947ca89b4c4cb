#pragma once

#include <QWidget>

// A backdrop painted as colour bands from one colour to another (the signature dialogs'
// title and background). Colours are given as the platform's $BBGGRR numbers.
class TDWGradient : public QWidget
{
    Q_OBJECT
public:
    explicit TDWGradient(QWidget *parent = nullptr);

    bool Vertical() const { return m_vertical; }
    void setVertical(bool v)
    {
        m_vertical = v;
        update();
    }
    int ColorFrom() const { return m_from; }
    void setColorFrom(int c)
    {
        m_from = c;
        update();
    }
    int ColorTo() const { return m_to; }
    void setColorTo(int c)
    {
        m_to = c;
        update();
    }
    int Step() const { return m_step; }
    void setStep(int s)
    {
        m_step = qMax(1, s);
        update();
    }
    int SkipStart() const { return m_skipStart; }
    void setSkipStart(int s)
    {
        m_skipStart = qMax(0, s);
        update();
    }
    int SkipEnd() const { return m_skipEnd; }
    void setSkipEnd(int s)
    {
        m_skipEnd = qMax(0, s);
        update();
    }
    bool Border() const { return m_border; }
    void setBorder(bool b)
    {
        m_border = b;
        update();
    }
    void setBorderColors(int up, int down, int left, int right)
    {
        m_borderUp = up;
        m_borderDown = down;
        m_borderLeft = left;
        m_borderRight = right;
        update();
    }

    // The platform's $BBGGRR colour number as a colour.
    static QColor FromBGR(int bgr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool m_vertical = true;
    int m_from = 0xFF0000;
    int m_to = 0;
    int m_step = 50;
    int m_skipStart = 0, m_skipEnd = 0;
    bool m_border = false;
    int m_borderUp = 0xFFFFFF, m_borderDown = 0x808080, m_borderLeft = 0xFFFFFF, m_borderRight = 0x808080;
};
