#pragma once

#include "app/forms/DZI020.h"

class QCheckBox;
class QLabel;
class TwCombo;

// "객실상태관리": the housekeeping board of every room of a business place. Housekeeping
// sets each room's clean status and cleaning kind in the grid's cells; a save sends the
// changed rooms to PR_DGI010_01, which also keeps the room status history the cleaning
// summaries count. Prints the maid's log and the housekeeper's room report.
class TfrmDGI010 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDGI010(QWidget *parent = nullptr);
    ~TfrmDGI010() override;

    QPushButton *bbtPrint = nullptr;
    QPushButton *bbtPreview = nullptr;
    QPushButton *bbtRoomPrint = nullptr;
    QPushButton *bbtRoomPreview = nullptr;
    QPushButton *bbtPrint2 = nullptr;
    QAction *popHotkeyPrint = nullptr;
    QAction *popHotkeyPreview = nullptr;

    // The maid's log (DGP010, or DGP011 for business place 1001) and the housekeeper's
    // room report (DGP013); print returns the printed file, preview shows it.
    QString PrintMaidLog(bool preview);
    QString PrintRoomReport(bool preview);

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    bool CheckData() override;
    void SaveChanges() override;
    void rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers) override;

private:
    InputPage page();
    void addPrintButtons();
    QString place() const;
    void fillComplex(TwCombo &complex);
    void cboComplexChange();
    void statComboChange();
    void pickCleanStat();
    // After a save refused for a room another workstation changed: the board read again,
    // the clerk's edits of the other rooms kept.
    void ReloadKeepingEdits();

    TwCombo *cboDong = nullptr;
    TwCombo *cboFloor = nullptr;
    TwCombo *cboRoomType = nullptr;
    TwCombo *cboRoomView = nullptr;
    TwCombo *cboRoomStat = nullptr;
    TwCombo *cboCleanStat = nullptr;
    TwCombo *cboComplex = nullptr; // pairs of the two statuses, which set them
    QLabel *lblRoomStat = nullptr;
    QLabel *lblCleanStat = nullptr;
    QCheckBox *chkNoCleanType = nullptr; // rooms of no cleaning kind
    bool m_syncing = false;
    // the bindings of the last search, which the maid's log prints again
    QHash<QString, QString> m_lastBinds;
    bool m_changedElsewhere = false; // the last save met a room changed since the search
};
