/*
 * Issues parking permits for the cars of one in-house stay. A search turns a typed or picked room
 * number into the stay held in m_stay. The stay's reservation and manage numbers bind both the car
 * query and the save procedure PR_DAI060_01. The user adds cars and ticks PRINT_YN. On save,
 * SaveChanges sets each recorded change's tick so that each car's permit is counted once; the
 * ticked cars are then printed with the stay's room and dates, and the same room is searched
 * again. m_stay stays empty until a search finds a stay, and cancel clears it.
 */
#include "DAI060.h"

#include "DAP060.h"

#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "common/RoomCriteria.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// The cars of the stay searched; the telephone is stored enciphered, the save sends the
// plain text back as ATEL_NO.
InputPage carsPage(const TfrmDAI060 *screen)
{
    return {
        .name = QStringLiteral("frmDAI060"),
        .caption = QStringLiteral("주차증 발급"),
        .sql = QStringLiteral("SELECT  SEQ_NO,"
                              "        CAR_NO,"
                              "        FN_ZA010MS_04(TEL_NO) AS TEL_NO,"
                              "        PRINT_CNT,"
                              "        'N' AS PRINT_YN"
                              " FROM    DA040MS"
                              " WHERE   UPJANG_CODE = :AUPJANG_CODE"
                              " AND     RSV_NO      = :ARSV_NO"
                              " AND     MANAGE_NO   = CAST(:AMANAGE_NO AS NUMERIC)"
                              " ORDER BY SEQ_NO"),
        .fields =
            {
                InputField::Text("SEQ_NO", "순번", 50).ReadOnly().Display().Center(),
                InputField::Text("CAR_NO", "차량번호", 100).MaxLength(4).Center(),
                InputField::Text("TEL_NO", "전화번호", 160).MaxLength(30),
                InputField::Text("PRINT_CNT", "발급횟수", 80).ReadOnly().Display().Right(),
                InputField::Text("PRINT_YN", "발급여부", 80).YesNoCheck().Center(),
            },
        .procedure = QStringLiteral("PR_DAI060_01"),
        .flags = InputPage::EditWhenEmpty,
        // an in-house room chosen is searched at once
        .criteria = {RoomCriterion(QStringLiteral("* 객실/연회번호"),
                                   [screen](QString &roomNo, QString &) {
                                       // Only the room number goes back to the criterion; the
                                       // picked stay's other details are discarded.
                                       QString rsvNo, manageNo, masterNo, mainYn, checkinDate, checkoutDate;
                                       // Outside search mode the pick does nothing and reports
                                       // false.
                                       return screen->isSearchMode() &&
                                              PickInHouseRoomDetail(rsvNo, manageNo, roomNo, masterNo, mainYn,
                                                                    checkinDate, checkoutDate);
                                   })
                         .SearchOnPick()},
    };
}

} // namespace

TfrmDAI060::TfrmDAI060(QWidget *parent) : TfrmDZI020(carsPage(this), parent)
{
    // The criterion's edit, button and guest label are kept as members so that search, cancel and
    // save can reach them directly.
    const RoomCriteria room = RoomCriteriaOf(Criteria());
    edtRoomNo = room.edit;
    sbtSearchRoomNo = room.button;
    wlbGuestName = room.guest;

    panData->hide();
    rgrGrid->setOptions(TCustomRealGrid::wgoAlwaysShowEditor | TCustomRealGrid::wgoAlwaysShowSelection |
                        TCustomRealGrid::wgoArrowMove | TCustomRealGrid::wgoEditing |
                        TCustomRealGrid::wgoEnterToTab);
    rgrGrid->OnKeyPress = [this](QChar &key) { rgrGridKeyPress(key); };
}

void TfrmDAI060::clearStay()
{
    m_stay = {};
}

void TfrmDAI060::bbtSearchClick()
{
    if (!bbtSearch->isVisible() || !bbtSearch->isEnabled())
        return;
    if (edtRoomNo->text().trimmed().isEmpty()) {
        RefuseField(edtRoomNo, QStringLiteral("객실번호를 입력하여 주십시요"));
        throw EAbort();
    }
    // The old stay and guest name are dropped first, so a failed lookup leaves nothing from an
    // earlier search.
    clearStay();
    wlbGuestName->setText({});
    QString roomNo = edtRoomNo->text().trimmed();
    // A four-character number goes through ZeroPad5, and the result is written back into the edit.
    // The lookup and the search after a save therefore use the same form.
    if (roomNo.size() == 4)
        roomNo = ZeroPad5(roomNo);
    edtRoomNo->setText(roomNo);
    Stay stay;
    stay.roomNo = roomNo;
    if (!GetInHouseStayDetail(roomNo, stay.rsvNo, stay.manageNo, stay.guestName, stay.masterNo, stay.mainYn,
                              stay.checkinDate, stay.checkoutDate, stay.taxYn)) {
        // When the room has no in-house stay, its notice for the task date is added to the message
        // and the edit is emptied for a new entry.
        QString notice;
        GetRoomNotice(GetTaskDate(), roomNo, notice);
        edtRoomNo->clear();
        edtRoomNo->setFocus(Qt::OtherFocusReason);
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다.") + notice);
        throw EAbort();
    }
    m_stay = stay;
    wlbGuestName->setText(m_stay.guestName);
    // The query is bound only after a stay was found.
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    qryQuery.bind(u"ARSV_NO", m_stay.rsvNo);
    qryQuery.bind(u"AMANAGE_NO", m_stay.manageNo);
    TfrmDZI020::bbtSearchClick();
}

void TfrmDAI060::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    edtRoomNo->clear();
    wlbGuestName->setText({});
    clearStay();
}

void TfrmDAI060::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    SetCell(u"PRINT_CNT", QStringLiteral("0"), r);
    // The tick starts set only when no stay is loaded, that is, when the reservation number is
    // empty.
    SetCell(u"PRINT_YN", m_stay.rsvNo.isEmpty() ? QStringLiteral("Y") : QStringLiteral("N"), r);
    rgrGrid->setCol(Col(u"CAR_NO"));
}

bool TfrmDAI060::CheckData()
{
    if (!TfrmDZI020::CheckData())
        return false;
    const int r = rgrGrid->row();
    if (r < 0)
        return true;
    // Car number and telephone are both required, in that order, and the first empty one takes the
    // cursor.
    for (int c : {Col(u"CAR_NO"), Col(u"TEL_NO")}) {
        if (!rgrGrid->cellValue(c, r).trimmed().isEmpty())
            continue;
        rgrGrid->setCol(c);
        ShowErrorDialog(rgrGrid->column(c).title() + QStringLiteral("을(를) 입력하여 주십시요."));
        return false;
    }
    return true;
}

// A car is written once per recorded change, but its permit is counted once: only the
// last change of a car sends the tick, and only when the car is still ticked.
void TfrmDAI060::SaveChanges()
{
    const int seqField = Col(u"SEQ_NO"),
              printField = Col(u"PRINT_YN"); // the snapshot's fields are the columns
    // tickedNow reads the current tick of the loaded row with that SEQ_NO. A car no longer in the
    // grid counts as unticked.
    auto tickedNow = [this](const QString &seqNo) {
        for (int r = 0; r < rgrGrid->rowCount(); ++r)
            if (rgrGrid->rowStatus(r) != RowStatus::Inserted && Cell(u"SEQ_NO", r) == seqNo)
                return Cell(u"PRINT_YN", r) == u"Y";
        return false;
    };
    for (int s = 0; s < ChangeGrid->recordCount(); ++s) {
        const RowStatus status = ChangeGrid->rowStatus(s);
        if (status == RowStatus::Inserted)
            continue; // taken from its row at this save
        // Example: changes recorded as seq 3 modified, seq 3 modified again, then seq 5 deleted.
        // They get N, then the grid tick of seq 3, then N. The first is followed by a later change
        // to the same car, and a deletion is never Modified.
        bool last = status == RowStatus::Modified;
        for (int later = s + 1; later < ChangeGrid->recordCount() && last; ++later)
            last = ChangeGrid->rowStatus(later) == RowStatus::Inserted ||
                   ChangeGrid->value(later, seqField) != ChangeGrid->value(s, seqField);
        const bool ticked = last && tickedNow(ChangeGrid->value(s, seqField));
        ChangeGrid->setValue(s, printField, ticked ? QStringLiteral("Y") : QStringLiteral("N"));
    }
    TfrmDZI020::SaveChanges();
}

void TfrmDAI060::bbtSaveClick()
{
    if (!bbtSave->isVisible() || !bbtSave->isEnabled())
        return;
    // Clearing first means a failed save leaves no file list from an earlier save.
    PrintedFiles.clear();
    prcDProc.bind(u"AUPJANG_CODE", CurUpjangCode);
    prcDProc.bind(u"ARSV_NO", m_stay.rsvNo);
    prcDProc.bind(u"AMANAGE_NO", m_stay.manageNo);
    prcDProc.bind(u"ATEL_NO2", QString());
    if (!SaveGrid())
        return; // nothing was stored, so nothing is printed: the ticks stay for another try
    // the cars the committed save counted a permit for, in grid order
    QList<QPair<QString, QString>> cars;
    // The ticks are read before the reset below empties the grid, and they include cars added in
    // this save.
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (Cell(u"PRINT_YN", r) == u"Y")
            cars.append({Cell(u"CAR_NO", r), Cell(u"TEL_NO", r)});
    const QString roomNo = m_stay.roomNo;
    // The base reset is called directly, not this screen's cancel. m_stay is restored after it so
    // the permits get the stay's room and dates.
    const Stay stay = m_stay;
    TfrmDZI020::bbtCancelClick();
    m_stay = stay;
    printPermits(cars);
    // The stay is then cleared and the room written back, so the search looks the stay up again
    // and reloads the cars as stored.
    clearStay();
    edtRoomNo->setText(roomNo);
    bbtSearchClick();
    if (QWidget *back =
            NextTabStop(QApplication::focusWidget() ? QApplication::focusWidget() : rgrGrid, false))
        back->setFocus(Qt::BacktabFocusReason);
}

void TfrmDAI060::printPermits(const QList<QPair<QString, QString>> &cars)
{
    // With nothing ticked, no sheet is printed and PrintedFiles stays empty.
    if (cars.isEmpty())
        return;
    QList<TCarInfo> list;
    for (const auto &[carNo, telNo] : cars) {
        TCarInfo c;
        c.CAR_NO = carNo;
        c.TEL_NO = telNo;
        c.PRINT_YN = QStringLiteral("Y");
        list << c;
    }
    // The operator's name is used when it is set, otherwise the login user's name.
    const QString empName = OperatorName.isEmpty() ? LoginUserName : OperatorName;
    PrintedFiles = PrintParkingPermits(m_stay.roomNo, m_stay.checkinDate, m_stay.checkoutDate, empName, list,
                                       PermitSheet::Screen);
}

void TfrmDAI060::rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    TfrmDZI020::rgrGridKeyDown(key, modifiers);
    const int col = rgrGrid->col();
    // Both text columns apply SetImeAlpha to the open editor, or to the grid when no editor is
    // open.
    if (col == Col(u"CAR_NO") || col == Col(u"TEL_NO"))
        SetImeAlpha(rgrGrid->editorWidget() ? rgrGrid->editorWidget() : rgrGrid);
}

void TfrmDAI060::rgrGridKeyPress(QChar &key)
{
    const int col = rgrGrid->col();
    // Car keys pass through FilterDigitKey. Telephone keys pass through it with "-" as the extra
    // argument.
    if (col == Col(u"CAR_NO"))
        key = FilterDigitKey(key);
    else if (col == Col(u"TEL_NO"))
        key = FilterDigitKey(key, u"-");
}
