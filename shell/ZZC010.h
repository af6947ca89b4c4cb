#pragma once

#include <QImage>
#include <QRegion>
#include <QScopedPointer>
#include <QWidget>

namespace Ui {
class TfrmZZC010;
}

// The splash shown while the long-lived objects are created. Its picture and shape come
// from two images in the program folder: SPLASH.png (the picture) and SMASK.png (a
// black-and-white mask of the same size; black is inside the window). Without them the
// splash has no picture and an empty shape, so nothing of it is seen.
class TfrmZZC010 : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmZZC010(QWidget *parent = nullptr);
    ~TfrmZZC010() override;

    // The window shape from a one-bit mask: per row, each run of inside (0) pixels that
    // an outside (1) pixel ends becomes a one-row rectangle. Rows from `windowHeight` on
    // count as outside; a run still open at the right edge is dropped.
    static QRegion BuildMaskRegion(const QImage &mask, int windowHeight);
    // The mask as the region code reads it: one bit per pixel (0 black, 1 white), its
    // width widened to a multiple of 16 with the bitmap's white fill.
    static QImage MaskBits(const QImage &mask);

    const QRegion &maskRegion() const { return m_region; }
    // No mask images: the window has no visible part and is not shown.
    bool isShapeless() const { return m_region.isEmpty(); }

private:
    QScopedPointer<Ui::TfrmZZC010> m_ui;
    QImage m_mask;
    QRegion m_region;
};

// The program's version as "a.b.c.d", or empty when the build carries none.
QString GetFileVersionText();
