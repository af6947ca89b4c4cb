#pragma once

#include "app/forms/DZI020.h"
#include "nightaudit/TaskPanel.h"

#include <functional>

class Connection;
struct WriteAuthor;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class TwMaskEdit;

// One stay of the posting list.
struct TRoomChargeStay
{
    QString upjang, rsvNo, manageNo, roomNo;
};

// The posting of F2 inside the caller's transaction: the room charges of the business
// date for the stays of the list in one call (PR_DEI010_02, which checks every stay in
// order before it writes the lines in one statement), then the posting recorded
// (PR_DEI010_11 '1'). A stay's refusal throws naming its room; progress(n) once the n
// stays are posted.
void PostRoomCharges(Connection &connection, const QList<TRoomChargeStay> &stays, const QString &upjang,
                     const QString &taskDate, const QString &dong, const WriteAuthor &author,
                     const std::function<void(qsizetype)> &progress = {});

// "객실료발생": the first screen of the night audit. F10 runs the day's consistency checks
// and records that the audit has started (every writing screen of the business place is
// refused from then on); F2 posts the room charge of every in-house registration in one
// transaction and records the posting; F4 opens the daily rates of the selected stay.
class TfrmDEI010 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDEI010(QWidget *parent = nullptr);

    TwMaskEdit *medTaskDate = nullptr;
    QLabel *wlbYoil = nullptr;
    QLabel *wlbSeason = nullptr;
    QPushButton *bbtOK = nullptr;
    QAction *popHotNAStart = nullptr;
    TRealGrid *rgrBalace = nullptr;
    QPlainTextEdit *memRsvRemarks = nullptr;
    QPlainTextEdit *memRemarks = nullptr;
    TTaskPanel *panTask = nullptr;
    QProgressBar *pgbTask = nullptr;

    // The start mark of the business date is recorded (DE010MS.NA_START).
    bool IsCloseStarted();

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    void rgrGridRowEnter() override;
    bool edtKeyDown(QWidget *sender, QKeyEvent *e) override;
    void FormResize() override;

private:
    void bbtOKClick();
    void SetButtonStates();
    // The accounting close and the flags of the steps after the start; false after its
    // message.
    bool CheckCloseFlags();
    bool CheckBeforeStartMark();
    // The rooms of the holds and the defects ending tonight that the auditor agreed to
    // end with the start mark, as the checks listed them; empty: none.
    QString m_holdsToRelease;
    QString m_defectsToClose;
    // Shows the progress panel with the text; an empty text hides it.
    void ShowTaskMessage(const QString &text);
};
