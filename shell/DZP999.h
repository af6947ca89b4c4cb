#pragma once

#include "app/forms/ZZH000.h"

#include <QScopedPointer>

class QLabel;

namespace Ui {
class TfrmDZP999;
}

// "객실관리 환경설정": the workstation settings dialog. Shows each setting with its
// state (confirmed in blue, unconfirmed in red); OK (F10) writes the file when a business
// place and a building are chosen, Close (F12) leaves it as it was.
class TfrmDZP999 : public TfrmZZH000
{
    Q_OBJECT

public:
    explicit TfrmDZP999(QWidget *parent = nullptr);
    ~TfrmDZP999() override;

protected:
    void FormCreate() override;
    void bbtOKClick() override;

private:
    void cboUpjangChange();

    QScopedPointer<Ui::TfrmDZP999> m_ui;
    bool m_filling = false;
};

// Loads the settings and, when they are not valid, shows the settings dialog. False when
// the user cancelled it: the program then ends.
bool CheckWorkstationSettings();
