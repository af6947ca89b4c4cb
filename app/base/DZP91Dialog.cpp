#include "DZP91Dialog.h"

#include "AppStyle.h"
#include "MessageBoxes.h"

#include "ui_DZP91Dialog.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

constexpr int ButtonPanelHeight = 40;

QFont houseFont(int pixels, bool bold)
{
    EnsureHouseFonts();
    QFont f(QStringLiteral("굴림"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// 40 x 40 pictures on a transparent ground: a blue disc with "i" or "?", a red one
// with a cross.
QPixmap picture(TMessageDialog::Kind kind)
{
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap pm(QSize(40, 40) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const bool error = kind == TMessageDialog::Kind::Error;
    p.setPen(QPen(QColor(255, 255, 255), 1.5));
    p.setBrush(error ? QColor(0xD0, 0x1E, 0x1E) : QColor(0x1E, 0x5A, 0xC8));
    p.drawEllipse(QRectF(2, 2, 36, 36));
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::white);
    switch (kind) {
    case TMessageDialog::Kind::Error:
        p.drawLine(QPointF(13, 13), QPointF(27, 27));
        p.drawLine(QPointF(27, 13), QPointF(13, 27));
        break;
    case TMessageDialog::Kind::Information:
        p.drawLine(QPointF(20, 18), QPointF(20, 30));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(20, 11.5), 2.8, 2.8);
        break;
    case TMessageDialog::Kind::Question: {
        QPainterPath hook;
        hook.moveTo(14.5, 15.5);
        hook.cubicTo(14.5, 8.5, 26, 8.5, 26, 15);
        hook.cubicTo(26, 19.5, 20, 20, 20, 25);
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(20, 30.5), 2.8, 2.8);
        break;
    }
    }
    return pm;
}

} // namespace

TMessageDialog::TMessageDialog(Kind kind, const QString &text)
    : QDialog(nullptr), m_ui(new Ui::TMessageDialog), m_message(text)
{
    m_ui->setupUi(this);
    setWindowTitle(AppTitle);
    setFont(houseFont(12, false));
    m_ui->lblText->setFont(houseFont(13, true));

    QPalette red = m_ui->Panel1->palette();
    red.setColor(QPalette::Window, Qt::red);
    m_ui->Panel1->setPalette(red);
    QPalette yellow = m_ui->lblText->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    m_ui->lblText->setPalette(yellow);

    m_ui->Image1->setPixmap(picture(kind));
    m_strip = new QWidget(m_ui->panButtons);
    m_strip->setObjectName(QStringLiteral("panButtonsRight"));

    // The test seam and DialogText read the message as the screens gave it.
    setProperty("messageText", text);
    m_ui->lblText->setText(DisplayText(text));
    m_ui->lblText->adjustSize();
    const QSize label = m_ui->lblText->size();
    setFixedSize(qMax(DesignSize.width(), label.width() + 100),
                 qMax(DesignSize.height(), label.height() + 110));
    layoutChildren();
}

TMessageDialog::~TMessageDialog() = default;

void TMessageDialog::placeButtons()
{
    m_strip->adjustSize();
    layoutChildren();
}

void TMessageDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutChildren();
}

// The anchors of the form: the picture keeps its place, the red panel follows all four
// sides, the buttons the bottom right. The size rule counts the caption bar in the
// height, which Qt's size does not, so the text sits in the middle of its panel rather
// than at its top.
void TMessageDialog::layoutChildren()
{
    const int w = width(), h = height();
    const int mainHeight = h - ButtonPanelHeight;
    m_ui->panMain->setGeometry(0, 0, w, mainHeight);
    m_ui->Panel1->setGeometry(60, 10, w - 70, mainHeight - 19);
    m_ui->lblText->move(8, qMax(10, (m_ui->Panel1->height() - m_ui->lblText->height()) / 2));
    m_ui->panButtons->setGeometry(0, mainHeight, w, ButtonPanelHeight);
    m_ui->bvlButtons->setGeometry(0, 0, w, 2);
    const QSize strip = m_strip->size();
    m_strip->move(w - strip.width() - 6, (ButtonPanelHeight - strip.height()) / 2 + 1);
}

void TMessageDialog::showEvent(QShowEvent *event)
{
    // Created without an owner, the dialog still sits in the middle of the main window.
    QWidget *main = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && qobject_cast<QMainWindow *>(w)) {
            main = w;
            break;
        }
    if (main)
        move(main->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
    // The default button starts with the focus, so Enter presses it.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->isDefault()) {
            b->setFocus(Qt::ActiveWindowFocusReason);
            break;
        }
}
