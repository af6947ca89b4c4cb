#pragma once

#include "app/forms/DZP001.h"

#include <QScopedPointer>

class QLabel;
class TwCombo;

namespace Ui {
class TfrmDAH030;
}

// "객실상태현황": the rooms of a business place with their state and next block,
// filtered by building, floor, type, view, statuses and exclusive kind; the clerk
// picks one. After OK the caller reads the current row of cdsQuery.
class TfrmDAH030 : public TfrmDZP001
{
    Q_OBJECT

public:
    // The seven presets select their filters when found; `upjang` empty: the current
    // business place.
    TfrmDAH030(QWidget *owner, const QString &taskDate, const QString &dong, const QString &floor,
               const QString &roomType, const QString &roomView, const QString &roomStat,
               const QString &cleanStat, const QString &upjang);
    ~TfrmDAH030() override;

    TwCombo *cboDong = nullptr;
    TwCombo *cboFloor = nullptr;
    TwCombo *cboRoomType = nullptr;
    TwCombo *cboRoomView = nullptr;
    TwCombo *cboRoomStat = nullptr;
    TwCombo *cboCleanStat = nullptr;
    TwCombo *cboExclusive = nullptr;
    QLabel *Label7 = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    virtual void cboDongValueChange();

private:
    QString upjang() const;
    void setUpGrid();
    void rgrGridDrawCell(int col, int row, CellPaint &paint) const;

    QScopedPointer<Ui::TfrmDAH030> m_ui;
    QString m_taskDate, m_dong, m_floor, m_roomType, m_roomView, m_roomStat, m_cleanStat, m_upjang;
    bool m_filling = false;
};
