#pragma once

#include "app/forms/DZP000.h"

#include <QScopedPointer>

class CodeField;
class TwEdit;

namespace Ui {
class TfrmDGH020;
}

// "객실정비내역 복사": one make-up record copied to up to three colleagues who worked the
// room with its maid (PR_DGH020_01); closes with OK after the save.
class TfrmDGH020 : public TfrmDZP000
{
    Q_OBJECT

public:
    TfrmDGH020(QWidget *owner, const QString &taskDate, const QString &upjang, const QString &maidNo,
               const QString &roomNo, const QString &seqNo);
    ~TfrmDGH020() override;

    TwEdit *edtRemarks = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtOKClick() override;
    bool event(QEvent *e) override;

private:
    QScopedPointer<Ui::TfrmDGH020> m_ui;
    QString m_taskDate, m_upjang, m_maidNo, m_roomNo, m_seqNo;
    CodeField *m_maids[3] = {};
    bool m_loaded = false;
};

// Minutes from start to end (hhmm), an end before the start crossing midnight; 0 while
// either time is incomplete. The make-up list's statement counts the same way.
int ElapsedMinutes(const QString &from, const QString &to);

// Shows the copy popup for one record; true when it closed with OK (after a save).
bool OpenMaintenanceCopy(const QString &taskDate, const QString &upjang, const QString &maidNo,
                         const QString &roomNo, const QString &seqNo);
