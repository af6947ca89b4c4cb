#pragma once

#include "app/forms/DZP001.h"

#include <QScopedPointer>

class TwCombo;
class TwEdit;

namespace Ui {
class TfrmDAH010;
}

// "입실예정자": reservations around the business date to pick one for check-in or room
// assignment. The caller may preset edtSearchWord; after OK it reads the chosen short
// reservation number from cdsQuery's RSV_NO (ChosenRsvNo). Writes nothing.
class TfrmDAH010 : public TfrmDZP001
{
    Q_OBJECT

public:
    // taskDate: yyyymmdd, empty for the business date; searchAll: every status and every
    // business place (the check-in screen's own search command).
    // assignableOnly: reservations a room can still be given to (room assignment): no
    // no-shows.
    TfrmDAH010(QWidget *owner, const QString &taskDate, bool searchAll, bool assignableOnly = false);
    ~TfrmDAH010() override;

    // The current row's RSV_NO (short form); empty when nothing is listed.
    QString ChosenRsvNo() const;

    TwEdit *edtSearchWord = nullptr;
    TwCombo *cboMemberGroupCode = nullptr;
    TwCombo *cboRoomType = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;

private:
    void confirmSingleMatch();

    QScopedPointer<Ui::TfrmDAH010> m_ui;
    QString m_taskDate;
    bool m_searchAll = false;
    bool m_assignableOnly = false;
};

// Shows TfrmDAH010 with the search word preset; true on OK with the chosen short
// reservation number.
bool OpenArrivals(QWidget *owner, const QString &taskDate, bool searchAll, const QString &searchWord,
                  QString &rsvNo, bool assignableOnly = false);
