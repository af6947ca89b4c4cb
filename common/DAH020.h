#pragma once

#include "app/forms/DZP001.h"

#include <QScopedPointer>

class QGroupBox;
class QLabel;
class TwCombo;
class TwEdit;

namespace Ui {
class TfrmDAH020;
}

// "회원조회": members by number or name, with the current member's addresses,
// photograph and use-date counts so the clerk can identify the guest. After OK the
// caller reads the current row of cdsQuery and the home row of rgrAddress.
class TfrmDAH020 : public TfrmDZP001
{
    Q_OBJECT

public:
    TfrmDAH020(QWidget *owner, const QString &searchText);
    ~TfrmDAH020() override;

    TwEdit *edtMemberNo = nullptr;
    TwCombo *cboMemberGroupCode = nullptr;
    TwCombo *cboOrder = nullptr;
    TRealGrid *rgrAddress = nullptr;
    TRealGrid *rgrUseDate = nullptr;
    QGroupBox *panPic = nullptr;
    QLabel *imgMemberPic = nullptr;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void bbtSearchClick() override;
    virtual void dtsGridDataChange();
    virtual void rgrGridRowChange();

private:
    QScopedPointer<Ui::TfrmDAH020> m_ui;
    QWidget *m_parts = nullptr;
    int m_shownRow = -2;
};
