/*
 * Implements a touch-screen key drawn entirely by hand: a bevelled frame, an optional picture, a
 * number badge and one of several captions. Releasing it emits OnClick, then either types the
 * caption's key into the focused widget or gives the caption's code to the Associate widget
 * followed by Return. Buttons sharing a positive group index under one parent act like radio
 * buttons: one going down broadcasts itself to its siblings through groupMessage, which also
 * carries key messages and a reset of ungrouped buttons.
 */
#include "card/DWPosButton.h"

#include "card/DWGradient.h"

#include <QApplication>
#include <QBitmap>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace {

QColor posColor(int bgr)
{
    return TDWGradient::FromBGR(bgr);
}

// The Qt key of a virtual-key code: Enter, Escape, Back, Delete, digits and letters.
int qtKeyOf(int vk)
{
    switch (vk) {
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    case 8:
        return Qt::Key_Backspace;
    case 46:
        return Qt::Key_Delete;
    case 9:
        return Qt::Key_Tab;
    default:
        break;
    }
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk;
    // Number-pad digits map to the plain digit keys: 0x63 becomes Qt::Key_3. Any other code gives
    // 0, which typeKey ignores.
    if (vk >= 0x60 && vk <= 0x69)
        return Qt::Key_0 + (vk - 0x60);
    return 0;
}

void typeKey(QWidget *target, int qtKey)
{
    if (!target || !qtKey)
        return;
    // Return carries a carriage return, other ASCII keys their own character (letters in upper
    // case, as their Qt codes are), and keys such as Escape no text.
    const QString text = qtKey == Qt::Key_Return ? QStringLiteral("\r")
                         : (qtKey < 0x80)        ? QString(QChar(qtKey))
                                                 : QString();
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

} // namespace

TDWPosButton::TDWPosButton(QWidget *parent) : QWidget(parent)
{
    resize(60, 55);
    // paintEvent covers the whole widget with its own pixmap, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_NoSystemBackground);
}

void TDWPosButton::setCaptionIndex(int index)
{
    if (index >= 0 && index < CaptionCount()) {
        m_caption.Index = index;
        update();
    }
}

void TDWPosButton::setDown(bool down)
{
    // A down button with AllowAllUp off cannot be raised here; only a grouped sibling going down
    // raises it. Going down is broadcast so that sibling is raised.
    if (down == m_down || (m_down && !m_allowAllUp))
        return;
    m_down = down;
    update();
    if (m_down)
        tellGroup();
}

void TDWPosButton::setAllowAllUp(bool on)
{
    if (on == m_allowAllUp)
        return;
    m_allowAllUp = on;
    tellGroup();
}

void TDWPosButton::setGroupIndex(int index)
{
    if (index == m_groupIndex)
        return;
    m_groupIndex = index;
    tellGroup();
}

void TDWPosButton::tellGroup()
{
    if (m_groupIndex > 0 && parentWidget())
        Broadcast(parentWidget(), m_groupIndex, qintptr(this));
}

void TDWPosButton::Broadcast(QWidget *parent, int first, qintptr second)
{
    const auto keys = parent->findChildren<TDWPosButton *>(Qt::FindDirectChildrenOnly);
    for (TDWPosButton *k : keys)
        k->groupMessage(first, second);
}

void TDWPosButton::groupMessage(int first, qintptr second)
{
    // The pair (0, 12345) raises every ungrouped button, even one only shown pressed.
    if (first == 0 && second == 12345) {
        if (m_groupIndex == 0 && (m_down || m_visualDown)) {
            m_down = m_visualDown = false;
            update();
        }
        return;
    }
    // Negative values are key messages whose second part is a virtual-key code matched against the
    // caption's Key: -1 sinks the button, -2 raises it, -3 clicks it as the program.
    if (first < 0) {
        if (second != m_caption.Key || m_caption.Key == 0)
            return;
        if (first == -1)
            m_visualDown = true;
        else if (first == -2)
            m_visualDown = false;
        else if (first == -3)
            Click(true);
        update();
        return;
    }
    // Otherwise second must be the sending TDWPosButton's address, as tellGroup sends; it is
    // dereferenced only once the groups match.
    auto *sender = reinterpret_cast<TDWPosButton *>(second);
    if (sender == this || first != m_groupIndex || m_groupIndex == 0)
        return;
    if (sender->m_down && m_down) {
        m_down = false;
        update();
    }
    // Every button of the group takes the sender's AllowAllUp, whether or not it was down.
    m_allowAllUp = sender->m_allowAllUp;
}

void TDWPosButton::Click(bool programmatic)
{
    if (!isEnabled())
        return;
    // A click on a button that stays down only repeats OnClick: no beep, no key and no code.
    if (m_down && !m_allowAllUp) {
        emit OnClick();
        return;
    }
    if (!programmatic)
        emit BeepRequest(Beep);
    emit OnClick();
    const QStringList &codes = m_caption.Code;
    // The key is typed only for a user's click on a button without codes, unless DontKeyPress is
    // set; otherwise a non-blank code of the current caption goes to Associate, as a QLineEdit's
    // text or else its window title, followed by a Return.
    if (codes.isEmpty() && m_caption.Key > 0 && !programmatic && !DontKeyPress) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window();
        typeKey(target, qtKeyOf(m_caption.Key));
    } else if (Associate && m_caption.Index < codes.size() &&
               !codes.at(m_caption.Index).trimmed().isEmpty()) {
        if (auto *edit = qobject_cast<QLineEdit *>(Associate))
            edit->setText(codes.at(m_caption.Index));
        else
            Associate->setWindowTitle(codes.at(m_caption.Index));
        typeKey(Associate, Qt::Key_Return);
    }
}

void TDWPosButton::mousePressEvent(QMouseEvent *e)
{
    if (!isEnabled() || e->button() != Qt::LeftButton)
        return;
    m_visualDown = true;
    update();
}

void TDWPosButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (!isEnabled() || e->button() != Qt::LeftButton)
        return;
    m_visualDown = false;
    if (m_groupIndex > 0) {
        // In a group the release toggles the button when AllowAllUp is on, else sets it down; this
        // happens even when the pointer has left the button, while the click below needs the
        // release inside it.
        if (m_allowAllUp)
            m_down = !m_down;
        else
            m_down = true;
        if (m_down)
            tellGroup();
    }
    update();
    if (rect().contains(e->position().toPoint()))
        Click(false);
}

void TDWPosButton::mouseDoubleClickEvent(QMouseEvent *e)
{
    // A double click arrives in place of the second press, so it is treated as one to sink the
    // button again.
    if (!m_down)
        mousePressEvent(e);
}

void TDWPosButton::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(e);
}

void TDWPosButton::paintEvent(QPaintEvent *)
{
    const int W = width(), H = height();
    // Everything is painted into this pixmap and copied to the widget in one draw at the end.
    QPixmap off(size());
    off.fill(palette().color(QPalette::Window));
    QPainter p(&off);
    const bool down = m_down || m_visualDown;
    const Colors &c = m_colors;
    const QColor face = posColor(down ? c.FaceDown : c.Face);
    const QColor border = posColor(down ? c.BorderDown : c.Border);
    const QColor light = posColor(down ? c.HighlightDown : c.Highlight);
    const QColor shade = posColor(down ? c.ShadowDown : c.Shadow);
    // 1. frame
    p.fillRect(QRect(QPoint(3, 3), QPoint(W - 6, H - 6)), face);
    p.setPen(border);
    p.drawRect(0, 0, W - 1, H - 1);
    // Two-pixel highlight on the top and left, then two-pixel shadow on the bottom and right, the
    // shadow painted over the highlight where they meet.
    p.fillRect(1, 1, W - 2, 2, light);
    p.fillRect(1, 1, 2, H - 2, light);
    p.fillRect(1, H - 3, W - 2, 2, shade);
    p.fillRect(W - 3, 1, 2, H - 2, shade);
    // 2. picture
    const QString picName = isEnabled() ? m_image.EnableImage : m_image.DisableImage;
    int picOffset = 0;
    const bool hasCaption = !m_caption.Caption.value(m_caption.Index).trimmed().isEmpty();
    if (!picName.isEmpty() && QFileInfo(picName).isFile()) {
        QPixmap pic(picName);
        if (!pic.isNull()) {
            const QImage img = pic.toImage();
            // The colour of the picture's top-left pixel becomes transparent.
            pic.setMask(QBitmap::fromImage(img.createMaskFromColor(img.pixel(0, 0))));
            int x = LayoutTop ? (W - pic.width()) / 2 : 5;
            int y = (H - pic.height()) / 2 - (LayoutTop && hasCaption ? 7 : 0);
            if (x < 0 || x > W)
                x = 0;
            if (y < 0 || y > H)
                y = 0;
            if (down) {
                x += 2;
                y += 2;
            }
            p.drawPixmap(x, y, pic);
            // Tells the caption where the picture ends: its height when above, its width plus the
            // 5-pixel margin when beside.
            picOffset = LayoutTop ? pic.height() : pic.width() + 5;
        }
    }
    const QPalette pal = palette();
    auto textColors = [&](int color, int shadow) {
        // A disabled button ignores the configured colours and uses the palette's disabled text
        // colour, with Light as the shadow.
        return isEnabled() ? std::pair{posColor(color), posColor(shadow)}
                           : std::pair{pal.color(QPalette::Disabled, QPalette::WindowText),
                                       pal.color(QPalette::Light)};
    };
    // 3. number badge
    if (m_number.Number > 0) {
        p.setFont(m_number.Font);
        const int x = m_number.Left + (down ? 2 : 0), y = m_number.Top + (down ? 2 : 0);
        const auto [fg, bg] = textColors(m_number.Color, m_number.ColorShadow);
        const QString text = QString::number(m_number.Number);
        const QRect box(x, y, W, H);
        if (m_number.Shadow) {
            p.setPen(bg);
            p.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, text);
        }
        p.setPen(fg);
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    }
    // 4. caption
    if (hasCaption) {
        const QString text = m_caption.Caption.at(m_caption.Index);
        p.setFont(m_caption.Font);
        QPoint origin(3, 3);
        // The caption starts right of a side picture, 18 pixels above the bottom under a top
        // picture, below the number badge, or at the corner.
        if (picOffset && !LayoutTop)
            origin = QPoint(picOffset + 3, 3);
        else if (picOffset && LayoutTop)
            origin = QPoint(3, H - 18);
        else if (m_number.Number > 0)
            origin = QPoint(3, 13);
        QRect box = p.boundingRect(QRect(origin, QSize(W - origin.x() - 3, H)),
                                   Qt::TextWordWrap | Qt::AlignHCenter, text);
        box.moveTo(origin);
        // The measured text is centred by the space left past its right and bottom edges: with W =
        // 60 and text spanning x 3 to 32, it moves by 14 to span 17 to 46.
        box.translate((W - box.right()) / 2 + (down ? 2 : 0), (H - box.bottom()) / 2 + (down ? 2 : 0));
        if (picOffset && LayoutTop)
            box.moveTop(H - 18 + (down ? 2 : 0));
        const auto [fg, bg] = textColors(m_caption.Color, m_caption.ColorShadow);
        const int flags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignVCenter;
        // The shadow stays in place and the face text is drawn one pixel up and left of it.
        if (m_caption.Shadow) {
            p.setPen(bg);
            p.drawText(box, flags, text);
            p.setPen(fg);
            p.drawText(box.translated(-1, -1), flags, text);
        } else {
            p.setPen(fg);
            p.drawText(box, flags, text);
        }
    }
    p.end();
    QPainter(this).drawPixmap(0, 0, off);
}
