#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

// A large touch-screen key: colour frame, optional number badge, caption lines (one in
// use, by Index) and a picture. Pressed, it asks its window for a beep, runs OnClick,
// and types its key or fills its associated input with its code and presses Enter.
// Keys of one parent with the same GroupIndex above 0 latch exclusively. Colours are
// the platform's $BBGGRR numbers.
class TDWPosButton : public QWidget
{
    Q_OBJECT
public:
    struct Colors
    {
        int Face = 0x00D8FF, Border = 0x000F6F, Highlight = 0xFFFFFF, Shadow = 0x00A8F0;
        int FaceDown = 0x00D8FF, BorderDown = 0x000F6F, HighlightDown = 0x00A8F0, ShadowDown = 0xFFFFFF;
    };
    struct NumberBadge
    {
        int Number = 0, Left = 7, Top = 5;
        QFont Font{QStringLiteral("굴림체"), 8};
        int Color = 0x008000, ColorShadow = 0xFFFFFF;
        bool Shadow = true;
    };
    struct Captions
    {
        QStringList Caption;
        int Key = 0; // virtual-key code typed when there are no codes
        QStringList Code;
        QFont Font{QStringLiteral("굴림체"), 9};
        int Color = 0x000000, ColorShadow = 0xFFFFFF;
        bool Shadow = true;
        int Index = 0;
    };
    struct Picture
    {
        QString EnableImage, DisableImage; // bitmap files
    };

    explicit TDWPosButton(QWidget *parent = nullptr);

    Colors &Color() { return m_colors; }
    NumberBadge &Number() { return m_number; }
    Captions &Caption() { return m_caption; }
    Picture &Image() { return m_image; }
    // Call after changing a sub-object's properties.
    void Changed() { update(); }

    void setCaptionText(const QString &lines)
    {
        m_caption.Caption = lines.split(u'\n');
        update();
    }
    // Only 0 … Count − 1 are taken.
    void setCaptionIndex(int index);
    int CaptionCount() const { return int(m_caption.Caption.size()); }

    QWidget *Associate = nullptr;
    int Beep = 4;
    bool DontKeyPress = false;
    bool LayoutTop = true;

    bool Down() const { return m_down; }
    void setDown(bool down);
    bool AllowAllUp() const { return m_allowAllUp; }
    void setAllowAllUp(bool on);
    int GroupIndex() const { return m_groupIndex; }
    void setGroupIndex(int index);

    // A click as the user's (beep, typed key) or, programmatic, without them.
    void Click(bool programmatic = false);

    // The group message to every key under `parent`: first parameter the group index (or
    // -1 press, -2 release, -3 click a key by its Key; 0 with 12345 releases every key
    // without a group), second the sending key or a Key value.
    static void Broadcast(QWidget *parent, int first, qintptr second);

signals:
    void OnClick();
    // The beep request for the window that sounds it (the number of the beep).
    void BeepRequest(int beep);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void changeEvent(QEvent *) override;

private:
    void groupMessage(int first, qintptr second);
    void tellGroup();

    Colors m_colors;
    NumberBadge m_number;
    Captions m_caption;
    Picture m_image;
    bool m_down = false;
    bool m_visualDown = false;
    bool m_allowAllUp = false;
    int m_groupIndex = 0;
};
