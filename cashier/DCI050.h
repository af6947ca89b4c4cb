#pragma once

#include "app/forms/DZI010.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class TfrmDZH030;
class TRealGrid;
class TwCombo;
class TwEdit;
class TwLabel;
class TwMaskEdit;

namespace Folio {
class RowColours;
}

// "퇴실환원": a stay that left on the business date is taken back in house. The clerk
// finds it (through the departed-guest lookup DCH050, or a jump with its reservation and
// management numbers), sees its registration, folio and reservation panel, gives a
// reason and the operator password; PR_DCI050_01 reverses the check-out, and the
// telephone-link servers are told.
class TfrmDCI050 : public TfrmDZI010
{
    Q_OBJECT

public:
    explicit TfrmDCI050(QWidget *parent = nullptr);
    ~TfrmDCI050() override;

    // the search panel
    TwCombo *cboSearchKey = nullptr;
    TwEdit *edtSRoomNo = nullptr;
    TwMaskEdit *medTaskDate = nullptr;
    TwLabel *wlbGuestName = nullptr;
    // the work area
    QLabel *lblNote = nullptr;
    QLabel *lblDone = nullptr;
    QTabWidget *pgcRecord = nullptr;
    TwEdit *edtSecretYN = nullptr;
    QPlainTextEdit *mmoRemark11 = nullptr;
    TRealGrid *rgrBalance = nullptr;
    QWidget *panEtcInfo = nullptr;
    TfrmDZH030 *frmDZH030 = nullptr;
    QPushButton *bbtReceipt = nullptr;
    QAction *popHotkeyReceipt = nullptr;
    QAction *popChangeTab1 = nullptr;
    QAction *popChangeTab2 = nullptr;
    QTimer *Timer = nullptr;

    // The stay being shown.
    QString StayRsvNo() const { return m_rsvNo; }
    QString StayManageNo() const { return m_manageNo; }

protected:
    void FormCreate() override;
    void FormClose() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildSearchCriteria();
    void buildWorkArea();
    void wireActions();
    void buildRecord();
    // The word or the date of the search key chosen; false after its refusal.
    bool searchKeyGiven();
    void ClearStay();
    void focusWord();
    void ShowDoneNotice();
    void TimerTimer();
    void bbtReceiptClick();
    void popChangeTab1Click();
    void popChangeTab2Click();
    void mmoRemark11DblClick();
    void cboSearchKeyChange();
    void edtSecretYNChange();
    bool dateKey() const;
    QString recordValue(const QString &hint) const;

    QString m_rsvNo, m_manageNo;
    QString m_reason; // typed for this stay, kept until it is reversed or left
    int m_ticks = 0;
    std::unique_ptr<Folio::RowColours> m_colours;
};
