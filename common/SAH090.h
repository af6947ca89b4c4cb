#pragma once

#include "app/forms/ZZH010.h"

#include <QScopedPointer>

class QLabel;
class TRealGrid;
class TwEdit;

namespace Ui {
class TfrmSAH090;
}

// "기본 Help": a lookup over a statement the caller hands in. The statement's first row
// holds the column titles and the rows after it the data; columns 1 and 2 are the code
// and the name. ":param" takes the caller's fixed value, ":aParam" the search text
// between "%" signs.
class TfrmSAH090 : public TfrmZZH010
{
    Q_OBJECT

public:
    TfrmSAH090(QWidget *owner, const QString &caption, const QString &sql, const QString &paramValue);
    ~TfrmSAH090() override;

    QLabel *lbl_Help_Form = nullptr;
    TwEdit *edtR_Help_Form = nullptr;
    TRealGrid *grdR_Help = nullptr;
    QPushButton *bbtCancel = nullptr;
    QAction *N1 = nullptr;

    QString code() const { return m_code; }
    QString name() const { return m_name; }

protected:
    void bbtSearchClick() override;
    void bbtOKClick() override;
    virtual void bbtCancelClick();
    void showEvent(QShowEvent *e) override;

private:
    QScopedPointer<Ui::TfrmSAH090> m_ui;
    QString m_sql;
    QString m_paramValue;
    QString m_code, m_name;
    int m_longest = 19;
    bool m_shown = false;
};

// Runs TfrmSAH090. On OK the code takes the chosen row's first column; the name always
// takes its second column, which is empty unless the popup was confirmed.
void OpenHelpPopup(const QString &caption, const QString &sql, QString &code, QString &name,
                   const QString &paramValue);

// The label shows the field "name" of the statement's first row, ":param" bound to the
// value. Runs on the shared qryQuery and leaves it open: its next user closes it.
void LookupNameToLabel(QLabel *label, const QString &sql, const QString &paramValue);
