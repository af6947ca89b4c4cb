#pragma once

#include "app/forms/DZI020.h"

#include <QScopedPointer>

class CodeField;
class QPlainTextEdit;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TwNumEdit;

namespace Ui {
class TfrmDGI060;
}

// "Room History": the works done on a room (repairs, refurbishing) by job kind, with
// their period and cost (DG060MS, PR_DGI060_01).
class TfrmDGI060 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDGI060(QWidget *parent = nullptr);
    ~TfrmDGI060() override;

    TwEdit *edtUpjang = nullptr;
    TwMaskEdit *medFromDate = nullptr;
    TwMaskEdit *medToDate = nullptr;
    TwEdit *edtSRoomNo = nullptr;
    TwEdit *edtSTaskGubun = nullptr;
    TwMaskEdit *medTaskDate = nullptr;
    TwEdit *edtRoomNo = nullptr;
    TwLabel *wlbRoomType = nullptr;
    TwEdit *edtTaskGubun = nullptr;
    TwMaskEdit *medTaskFrom = nullptr;
    TwMaskEdit *medTaskTo = nullptr;
    TwNumEdit *nedAmount = nullptr;
    QPlainTextEdit *mmoRemarks = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    void bbtDeleteClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
    void SaveChanges() override;

private:
    // The room's type, or empty (the field and label emptied, the clerk told) for a room
    // not of the business place.
    QString roomType(TwEdit *field, TwLabel *typeLabel);
    void pickRoom(TwEdit *field, TwLabel *typeLabel);

    QScopedPointer<Ui::TfrmDGI060> m_ui;
    CodeField *m_upjang = nullptr;
    CodeField *m_sGubun = nullptr;
    CodeField *m_gubun = nullptr;
};
