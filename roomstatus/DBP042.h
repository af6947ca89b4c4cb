#pragma once

#include "app/forms/ZZH000.h"
#include "platform/Query.h"

#include <QScopedPointer>

class TRealGrid;

namespace Ui {
class TfrmDBP042;
}

// "객실카드 발급": the in-house rooms of a reservation with the cards issued so far; a
// double click issues the room's cards through the lock system of its building and
// logs the issue in DB040MS.
class TfrmDBP042 : public TfrmZZH000
{
    Q_OBJECT

public:
    explicit TfrmDBP042(QWidget *owner = nullptr);
    ~TfrmDBP042() override;

    QString RsvNo; // the full reservation number, set by the opener
    TRealGrid *rgrGrid = nullptr;
    Query qryQuery, qryTemp;
    StoredProc prcProc1;

protected:
    void FormCreate() override;
    void FormShow();
    void rgrGridDblClick();

private:
    void issueDesktop(int row);
    void recordDesktopIssue(int row);
    void refreshCount(int row);

    QScopedPointer<Ui::TfrmDBP042> m_ui;
    bool m_shown = false;
};

// The opener the check-in and registration screens use (through OpenKeyCardDispatcher).
void ShowKeyCardDispatcher(const QString &rsvNo);
