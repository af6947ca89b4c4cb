/*
 * The splash window: frameless, of fixed size and centred on the primary screen. Its picture and
 * shape come from two images in the program folder, and it shows the title and the version text.
 * MaskBits turns the mask into one bit per pixel, padded to a multiple of 16 columns.
 * BuildMaskRegion then walks those bits row by row into one-row rectangles, and their union
 * becomes the window mask.
 */
#include "ZZC010.h"

#include "ui_ZZC010.h"

#include "app/base/MessageBoxes.h"
#include "app/base/ZZD000.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

TfrmZZC010::TfrmZZC010(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_ui(new Ui::TfrmZZC010)
{
    m_ui->setupUi(this);
    setFixedSize(537, 284);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

    const QString folder = ProgramFolder();
    const QImage picture(folder + QStringLiteral("SPLASH.png"));
    const QImage mask(folder + QStringLiteral("SMASK.png"));
    // Both images or neither: a picture without its mask has no shape either.
    if (!picture.isNull() && !mask.isNull()) {
        m_ui->imgImage->setPixmap(QPixmap::fromImage(picture));
        m_mask = mask;
    }
    // Without both images m_mask stays null, MaskBits returns a null image, and the loop adds
    // nothing, so the region is empty.
    m_region = BuildMaskRegion(m_mask, height());
    // Qt reads an empty mask as "no mask"; a splash without a shape is simply not
    // shown (see isShapeless()).
    if (!m_region.isEmpty())
        setMask(m_region);

    m_ui->lblProjectName->setText(AppTitle);
    m_ui->lblProjectNameShadow->setText(AppTitle);
    m_ui->lblVersion->setText(GetFileVersionText());
}

TfrmZZC010::~TfrmZZC010() = default;

QImage TfrmZZC010::MaskBits(const QImage &mask)
{
    if (mask.isNull())
        return {};
    const QList<QRgb> blackWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    // ThresholdDither maps every pixel to plain black or white. With this colour table, index 0 is
    // black (inside) and 1 is white (outside).
    QImage bits = mask.convertToFormat(QImage::Format_Mono, blackWhite, Qt::ThresholdDither);
    // Example: width 537 gives (537 + 15) / 16 * 16 = 544. The 7 added columns are filled with 1
    // (white), so a run reaching the picture's right edge is closed inside the padding.
    const int width16 = (bits.width() + 15) / 16 * 16;
    if (width16 != bits.width()) {
        QImage wide(width16, bits.height(), QImage::Format_Mono);
        wide.setColorTable(blackWhite);
        wide.fill(1);
        for (int y = 0; y < bits.height(); ++y)
            for (int x = 0; x < bits.width(); ++x)
                wide.setPixel(x, y, bits.pixelIndex(x, y));
        bits = wide;
    }
    return bits;
}

QRegion TfrmZZC010::BuildMaskRegion(const QImage &mask, int windowHeight)
{
    const QImage bits = MaskBits(mask);
    QRegion region;
    // Mask rows below the window's height are ignored.
    const int rows = qMin(bits.height(), windowHeight);
    for (int y = 0; y < rows; ++y) {
        int runStart = -1;
        for (int x = 0; x < bits.width(); ++x) {
            const bool inside = bits.pixelIndex(x, y) == 0;
            if (inside && runStart < 0) {
                runStart = x;
            } else if (!inside && runStart >= 0) {
                region += QRect(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
    }
    return region;
}

QString GetFileVersionText()
{
#ifdef ROOM_VERSION
    const QStringList parts = QStringLiteral(ROOM_VERSION).split(u'.', Qt::SkipEmptyParts);
#else
    const QStringList parts;
#endif
    if (parts.isEmpty())
        return {};
    QStringList four;
    for (int i = 0; i < 4; ++i)
        four << QString::number(parts.value(i).toUShort());
    return four.join(u'.');
}
