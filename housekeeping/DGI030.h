#pragma once

#include "app/forms/DZI020.h"

#include <QScopedPointer>

class CodeField;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class TwEdit;
class TwLabel;
class TwMaskEdit;

namespace Ui {
class TfrmDGI030;
}

// "하자객실관리": rooms out of order, from which day to which day, by which department,
// what defect and how far its repair is. A new defect may name a range of rooms; each
// room gets its record (PR_DGI030_01). A record in state '3' is done and stays as it is.
class TfrmDGI030 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDGI030(QWidget *parent = nullptr);
    ~TfrmDGI030() override;

    TwEdit *edtUpjang = nullptr;
    TwLabel *wlbUpjang = nullptr;
    TwEdit *edtSBrokenGubun = nullptr;
    TwEdit *edtSBrokenState = nullptr;
    TwEdit *edtFromRoom = nullptr;
    TwEdit *edtToRoom = nullptr;
    TwMaskEdit *medBrokenFrom = nullptr;
    TwMaskEdit *medBrokenTo = nullptr;
    TwLabel *wlbBrokenFrom = nullptr;
    TwLabel *wlbBrokenTo = nullptr;
    TwEdit *edtDeptCode = nullptr;
    TwEdit *edtBrokenGubun = nullptr;
    TwEdit *edtBrokenState = nullptr;
    QPlainTextEdit *edtBrokenRemarks = nullptr;
    QPlainTextEdit *edtRepaireRemarks = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
    void SaveChanges() override;
    void rgrGridRowEnter() override;

private:
    void applyEditRules();
    void pickRoom(TwEdit *field, const QString &status);

    QScopedPointer<Ui::TfrmDGI030> m_ui;
    CodeField *m_upjang = nullptr;
    CodeField *m_sGubun = nullptr;
    CodeField *m_sState = nullptr;
    CodeField *m_dept = nullptr;
    CodeField *m_gubun = nullptr;
    CodeField *m_state = nullptr;
};
