#pragma once

#include "app/forms/DZI020.h"

class QLabel;

// "Room Inventory": the holds that take rooms of the business place out of sale for a
// period. New holds are added in the grid; a saved hold keeps its room and start date,
// its end date and reason can change and it can be released (never deleted).
class TfrmDAI050 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDAI050(QWidget *parent = nullptr);

    QLabel *lblNote = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtAddClick() override;
    bool CheckData() override;
    void rgrGridRowEnter() override;
    void rgrGridRowExit() override;
    void rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers) override;

private:
    // A new row's room: filled, of this business place; its type follows. Saved rows pass.
    bool CheckRoom();
    bool isNewRow(int row) const;
    void PickRoom();
    void rgrGridCellExit(int col, int row);
    void rgrGridKeyPress(QChar &key);
    void rgrGridDblClick();
};
