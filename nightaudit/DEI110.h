#pragma once

#include "common/PaymentMeans.h"

#include "app/forms/DZI020.h"
#include "nightaudit/TaskPanel.h"

class QLabel;
class QProgressBar;
class QToolButton;
class TwEdit;
class TwMaskEdit;

// "입금조정": the settlement payments of one closed business date and business place. F2
// changes the payment means of the selected payment (TfrmDEH110); F4 sends the
// accounting transfer again for every date from the entered one up to the day before the
// place's business date, so the adjusted dates reach accounting as they now stand.
class TfrmDEI110 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDEI110(QWidget *parent = nullptr);

    TwMaskEdit *medTaskDate = nullptr;
    QLabel *wlbYoil = nullptr;
    TwEdit *edtUpjangCode = nullptr;
    QToolButton *sbtSearchUpjangCode = nullptr;
    QLabel *wlbUpjangName = nullptr;
    TwEdit *edtRoomNo = nullptr;
    TwEdit *edtRsvNo = nullptr;
    TwEdit *edtPayCode = nullptr;
    QToolButton *sbtSearchPayCode = nullptr;
    QLabel *wlbPayName = nullptr;
    QPushButton *bbtTransProjectK = nullptr;
    TTaskPanel *panTask = nullptr;
    QProgressBar *pgbTask = nullptr;

    // The close checks of the last search passed: payments of the date may be adjusted.
    bool IsAdjustable() const { return m_adjustable; }

protected:
    void FormCreate() override;
    void FormResize() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    void rgrGridRowEnter() override;
    void rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers) override;
    void edtExit(QWidget *sender) override;

private:
    void bbtTransProjectKClick();
    void sbtSearchUpjangCodeClick();
    void sbtSearchPayCodeClick();
    void rgrGridDblClick();
    void SetActions(bool adjust, bool transfer);
    // Refuses the date with its message (and locks F2 and F4) unless its night audit
    // has ended and accounting has closed no date from it on.
    bool CheckClose();

    bool m_adjustable = false;
    std::vector<TPaymentMeans> m_means; // the payment means, read once
    QString m_upjang;                   // the business place and date of the last search
    QString m_date;
};
