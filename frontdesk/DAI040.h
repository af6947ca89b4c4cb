#pragma once

#include "app/forms/DZI020.h"

class QLabel;
class QToolButton;
class TwCombo;
class TwEdit;
class TwLabel;

// "Room Assign": finds reservations by event, reservation or member number and blocks
// rooms for the current one. The assigned list always belongs to the reservation row
// that is current: it is read again whenever the row changes.
class TfrmDAI040 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDAI040(QWidget *parent = nullptr);

    TwEdit *edtEventNo = nullptr, *edtRsvNo = nullptr, *edtMemberNo = nullptr;
    QToolButton *sbtSearchEventNo = nullptr, *sbtSearchRsvNo = nullptr, *sbtSearchMemberNo = nullptr;
    TwLabel *wlbEventName = nullptr, *wlbMemberName = nullptr;
    TwCombo *cboDong = nullptr, *cboFloor = nullptr, *cboRoomType = nullptr, *cboRoomView = nullptr;
    TRealGrid *rgrSource = nullptr, *rgrDest = nullptr, *rgrTotal = nullptr;
    QToolButton *sbtRemoveAll = nullptr, *sbtRemoveOne = nullptr, *sbtAddOne = nullptr, *sbtAddAll = nullptr;
    QPushButton *bbtPrint = nullptr, *bbtPreview = nullptr;

    // The printed assignment list of the last search: a PDF file's path when printed.
    QString printList(bool preview);

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void edtExit(QWidget *sender) override;
    void rgrGridRowEnter() override;
    void rgrGridRowExit() override;

private:
    void buildCriteria();
    void buildLists();
    void buildCommands();
    enum class Criterion { None, Event, Reservation, Member };
    void clearScreen();
    void loadLists();
    void updateMoveState();
    bool changed() const;
    void move(bool in, bool all);
    bool CheckAddRoom(int sourceRow);
    void bindCriterion(Query &q, const QString &rsvParam) const;
    QString criterionSql(bool inner) const;
    void bbtPrintClick(bool preview);
    void pickReservation();

    Criterion m_criterion = Criterion::None;
    QString m_criterionValue;
    QStringList m_rooms; // the assigned list's rooms
    bool m_suppressLoad = true;
    int m_loadedRow = -1; // the reservation row whose blocks the assigned list shows
};
