#pragma once

#include "app/forms/DZP001.h"

#include <QScopedPointer>

class TwEdit;

namespace Ui {
class TfrmDAH120;
}

// "전용회원조회": the holders of the contracts in force that reserve a room. After OK
// the caller reads MEMBER_NO of the current row of cdsQuery.
class TfrmDAH120 : public TfrmDZP001
{
    Q_OBJECT

public:
    TfrmDAH120(QWidget *owner, const QString &roomNo);
    ~TfrmDAH120() override;

    TwEdit *edtRoomNo = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;

private:
    QScopedPointer<Ui::TfrmDAH120> m_ui;
};
