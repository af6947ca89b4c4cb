#pragma once

#include "app/forms/DZI020.h"

#include <QScopedPointer>

class CodeField;
class QToolButton;
class TwCombo;
class TwEdit;
class TwLabel;

namespace Ui {
class TfrmDXI020;
}

// "객실정보관리": the room master of the workstation's business place (room number, type,
// view, exclusive code). Rooms whose type or view has no common code are listed too, with
// an empty name, so they can be corrected. A save writes the changed rooms and then the
// place's room summary, in one transaction.
class TfrmDXI020 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI020(QWidget *parent = nullptr);
    ~TfrmDXI020() override;

    TwLabel *wlbUpjang = nullptr;
    TwLabel *wlbUpjangName = nullptr;
    QToolButton *sbtSearchUpjang = nullptr;
    TwCombo *cboDong = nullptr;
    TwCombo *cboFloor = nullptr;
    TwCombo *cboRoomType = nullptr;
    TwEdit *edtRoomNo = nullptr;
    TwEdit *edtRoomType = nullptr;
    TwLabel *wlbRoomType = nullptr;
    TwEdit *edtRoomView = nullptr;
    TwLabel *wlbRoomView = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
    void SaveChanges() override;

private:
    void lockCombos();

    QScopedPointer<Ui::TfrmDXI020> m_ui;
    CodeField *m_type = nullptr;
    CodeField *m_view = nullptr;
};
