#pragma once

#include "app/forms/DZP000.h"

class QPlainTextEdit;
class TwEdit;

// The remark popups of a reservation and of a stay: the remark is searched by the
// reservation number (the short form; "99" and zeros are added), edited in the memo and
// stored by the descendant's procedure after the operator's password. mmoBack keeps the
// text as loaded, so OK and Close know whether it changed.
class TRemarkPopup : public TfrmDZP000
{
    Q_OBJECT

public:
    TwEdit *edtRsvNo = nullptr;
    TwEdit *edtManageNo = nullptr; // the stay popup only
    QPlainTextEdit *mmoBack = nullptr;

protected:
    explicit TRemarkPopup(QWidget *owner);
    // The descendant's controls, once its form is set up; criteria goes to the search panel.
    void setUpRemarks(QWidget *criteria, TwEdit *rsvNo, TwEdit *manageNo, QPlainTextEdit *memo,
                      QPlainTextEdit *back);
    // The search field takes the short form; callers holding the stored number (the
    // settlement screens) pass it whole.
    void setRsvNo(const QString &rsvNo);
    // The full reservation number of the search field.
    QString rsvNo() const;
    // Calls the descendant's procedure inside the save's transaction.
    virtual void saveRemarks(const QString &remarks) = 0;

    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtOKClick() override;
    void bbtCloseClick() override;
    bool event(QEvent *e) override;

private:
    bool changed() const;

    QPlainTextEdit *m_memo = nullptr;
    bool m_activated = false;
};
