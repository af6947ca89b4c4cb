#pragma once

#include "app/forms/DZI020.h"

#include <QScopedPointer>

class TwCombo;
class TwEdit;
class TwLabel;
class TwMaskEdit;

namespace Ui {
class TfrmDFI010;
}

// "모닝콜입력": the wake-up calls queued for the telephone link on a date, with their
// sending state; new and changed calls are queued through PR_DFI010_01 and the link
// server is poked. A hidden forced send (Ctrl+F5) queues a raw line for the exchange.
class TfrmDFI010 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDFI010(QWidget *parent = nullptr);
    ~TfrmDFI010() override;

    TwMaskEdit *medTaskDate = nullptr;
    TwLabel *wlbYoil = nullptr;
    TwCombo *cboTransYN = nullptr;
    TwCombo *cboSort = nullptr;
    TwEdit *edtRoomNo = nullptr;
    TwMaskEdit *medTaskTime = nullptr;
    QPushButton *bbtEtcMaechul = nullptr;
    QAction *popHotkeyEtcMaechul = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
    void SaveChanges() override;
    void bbtEtcMaechulClick();

private:
    // Pokes link server 2; tells the clerk when it does not answer (the rows stay queued).
    static void NotifyLinkServer();

    QScopedPointer<Ui::TfrmDFI010> m_ui;
};
