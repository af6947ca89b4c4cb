/*
 * Edits the per-night rates of a stay in a grid, one row per night, and hands them back either to
 * RoomRateList or straight to the database. The first activation reads the business date and fills
 * the grid, from a room-rate query in direct-save mode or from RoomRateList otherwise. The current
 * row then decides whether its cells take input, and in membership hotels the MOM OVER column
 * drives the unit amount. OK refuses an empty grid or nights without a unit amount and recomputes
 * every discount rate from the amounts. It then saves each night through PR_DAI010_02 or writes
 * the rows back to RoomRateList; ShowDailyRoomRates wraps the popup and reads the results after
 * OK.
 */
#include "DAH070.h"

#include "app/base/AppStyle.h"
#include "app/base/CommonFuncs.h"
#include "app/base/DZD000.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/GridFields.h"
#include "app/forms/SaveRunner.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DAH070.h"

#include <QVBoxLayout>

namespace {

// The grid's columns: the fields of a night's rate.
const std::pair<QStringView, QString TRoomRate::*> kRateFields[] = {
    {u"USE_DATE", &TRoomRate::USE_DATE},       {u"YOIL", &TRoomRate::YOIL},
    {u"SEASON_CODE", &TRoomRate::SEASON_CODE}, {u"HOTEL_SEASON_NAME", &TRoomRate::HOTEL_SEASON_NAME},
    {u"MENU_CODE", &TRoomRate::MENU_CODE},     {u"MENU_ITEM1", &TRoomRate::MENU_ITEM1},
    {u"MENU_ITEM2", &TRoomRate::MENU_ITEM2},   {u"MENU_ITEM3", &TRoomRate::MENU_ITEM3},
    {u"MENU_ITEM4", &TRoomRate::MENU_ITEM4},   {u"MENU_ITEM5", &TRoomRate::MENU_ITEM5},
    {u"MOM_OVER", &TRoomRate::MOM_OVER},       {u"STANDARD_AMT", &TRoomRate::STANDARD_AMT},
    {u"HALIN_RATE", &TRoomRate::HALIN_RATE},   {u"UNIT_AMT", &TRoomRate::UNIT_AMT},
    {u"FNB_AMT", &TRoomRate::FNB_AMT},         {u"CONFIRM", &TRoomRate::CONFIRM},
    {u"MOM_OVER_YN", &TRoomRate::MOM_OVER_YN}, {u"MOM_HALIN_RATE", &TRoomRate::MOM_HALIN_RATE},
};

// Blank or whitespace-only text becomes "0", and anything else is returned untouched, spaces
// included: " " gives "0" and "12000" stays "12000". The unit and food-and-beverage amounts pass
// through here both when saving and when writing RoomRateList.
QString zeroWhenEmpty(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

// State kept between the popup's handlers: the constructor's arguments, the mode flags and what
// the first activation and keepRates find out.
struct TfrmDAH070::Impl
{
    QString checkinType, upjangCode, rsvNo, manageNo, guestType, roomType, checkinDate, checkoutDate,
        userCode;
    // Chooses where bbtSearchClick reads the rows and where OK sends them: the database when true,
    // RoomRateList when false.
    bool directSave = false;
    // Set by SetNightAuditEdit before the popup runs; saveRates reads it to pick the password
    // program and the lock test.
    bool nightAudit = false;
    // Empty until FormActivate reads the business date, so before then isPastNight is false for
    // every row and no row matches it. The dates are yyyymmdd texts, so the text comparison in
    // isPastNight orders them by date.
    QString taskDate;
    // Once true it stays true, because keepRates stops comparing rows after the first change it
    // finds.
    bool ratesChanged = false;
    // Lets only the first WindowActivate load the rates.
    bool activated = false;
};

// Builds the criteria panel and the grid, stores the stay's keys for the later query and procedure
// calls, and wires the grid's events; nothing is read from the database until the first
// activation.
TfrmDAH070::TfrmDAH070(QWidget *owner, const QString &flag, const QString &checkinType,
                       const QString &upjangCode, const QString &rsvNo, const QString &manageNo,
                       const QString &guestTypeOri, const QString &guestType, const QString &roomTypeOri,
                       const QString &roomType, const QString &checkinDate, const QString &checkoutDate,
                       const QString &checkoutDate2, const QString &userCode, bool directSave)
    : TfrmDZP000(owner), m_ui(new Ui::TfrmDAH070), d(new Impl)
{
    // The flag, the types as booked or stored and the second check-out date do not
    // change what this popup shows or stores.
    Q_UNUSED(flag);
    Q_UNUSED(guestTypeOri);
    Q_UNUSED(roomTypeOri);
    Q_UNUSED(checkoutDate2);
    setObjectName(QStringLiteral("frmDAH070"));
    setWindowTitle(QStringLiteral("일자별 객실요금"));
    resize(860, 460);
    auto *criteria = new QWidget(panSearch);
    m_ui->setupUi(criteria);
    PlaceOnSearchPanel(criteria);
    wlbRoomType = m_ui->wlbRoomType;
    wlbGuestType = m_ui->wlbGuestType;
    medDateFrom = m_ui->medDateFrom;
    medDateTo = m_ui->medDateTo;
    wlbDateFrom = m_ui->wlbDateFrom;
    wlbDateTo = m_ui->wlbDateTo;

    rgrGrid = new TRealGrid(panMain);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    auto *layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rgrGrid);

    // The rows are the nights of the stay, so adding and deleting are hidden and disabled, their
    // hotkeys included, and the grid's own insert and delete options are turned off below.
    for (QPushButton *b : {bbtAdd, bbtDelete}) {
        b->hide();
        b->setEnabled(false);
    }
    for (QAction *a : {popHotkeyAdd, popHotkeyDelete})
        a->setEnabled(false);

    d->checkinType = checkinType;
    d->upjangCode = upjangCode;
    d->rsvNo = rsvNo;
    d->manageNo = manageNo;
    d->guestType = guestType;
    d->roomType = roomType;
    d->checkinDate = checkinDate;
    d->checkoutDate = checkoutDate;
    d->userCode = userCode;
    d->directSave = directSave;
    wlbRoomType->setText(roomType);
    wlbGuestType->setText(guestType);
    medDateFrom->setValue(checkinDate);
    medDateTo->setValue(checkoutDate);

    rgrGrid->setColumnSpecs({
        QStringLiteral(
            "영업일자;field=USE_DATE;width=85;align=center;readonly;footer=text;format=9999-99-99;0;"),
        QStringLiteral("요일;field=YOIL;width=40;align=center;readonly"),
        QStringLiteral("시즌코드;field=SEASON_CODE;hidden;readonly"),
        QStringLiteral("시즌명;field=HOTEL_SEASON_NAME;width=90;readonly"),
        QStringLiteral("메뉴코드;field=MENU_CODE;hidden;readonly"),
        QStringLiteral("시즌;field=MENU_ITEM1;hidden;readonly"),
        QStringLiteral("고객유형;field=MENU_ITEM2;width=60;align=center;readonly"),
        QStringLiteral("객실유형;field=MENU_ITEM3;width=60;align=center;readonly"),
        QStringLiteral("메뉴속성4;field=MENU_ITEM4;hidden;readonly"),
        QStringLiteral("메뉴속성5;field=MENU_ITEM5;hidden;readonly"),
        QStringLiteral("MOM OVER;field=MOM_OVER;width=70;align=center;upper;maxlen=1"),
        QStringLiteral("기준요금;field=STANDARD_AMT;width=90;type=num;readonly;footer=sum;format=,0"),
        QStringLiteral("할인율;field=HALIN_RATE;hidden;type=num;readonly;format=##0.#"),
        QStringLiteral("할인요금;field=UNIT_AMT;width=90;type=num;footer=sum;format=,0"),
        QStringLiteral("PKG 식음료;field=FNB_AMT;width=90;type=num;footer=sum;format=,0"),
        QStringLiteral("확정여부;field=CONFIRM;width=70;align=center;readonly"),
        QStringLiteral("MOM OVER 가능여부;field=MOM_OVER_YN;hidden;readonly"),
        QStringLiteral("MOM OVER 할인율;field=MOM_HALIN_RATE;hidden;readonly"),
    });
    rgrGrid->setFooterVisible(true);
    // Editing is switched on for the whole grid here; rgrGridRowChange then turns it off whenever
    // the cursor lands on a past night.
    rgrGrid->setOptions(rgrGrid->options() | wgoEditing | wgoAlwaysShowSelection);
    rgrGrid->setOption(wgoInserting, false);
    rgrGrid->setOption(wgoDeleting, false);

    // Past nights are drawn in the highlight colours, marking the rows that take no input.
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
        if (isPastNight(row)) {
            paint.color = clHighlight;
            paint.fontColor = clHighlightText;
        }
    };
    rgrGrid->OnRowChange = [this](int row) { rgrGridRowChange(row); };
    rgrGrid->OnKeyPress = [this](QChar &key) { rgrGridKeyPress(key); };
    rgrGrid->OnValueChanged = [this](int col, int row) { rgrGridValueChanged(col, row); };
    // Each key released outside an open editor posts the row, so the footer sums include the
    // amount just typed.
    rgrGrid->OnKeyUp = [this](int &, Qt::KeyboardModifiers) {
        // While a cell is being typed the footers wait for it to be written.
        if (!rgrGrid->editorVisible()) {
            rgrGrid->post();
            rgrGrid->recalcFooters();
        }
    };
    // A post from any other path, such as leaving a row, refreshes the sums as well.
    rgrGrid->OnAfterPost = [this](int) { rgrGrid->recalcFooters(); };
}

TfrmDAH070::~TfrmDAH070() = default;

// In a membership hotel the MOM OVER column is shown and editable and the package
// food-and-beverage column is hidden and read-only; elsewhere it is the other way round. The
// MembershipHotel tests in the key and value handlers follow the same split.
void TfrmDAH070::FormCreate()
{
    TfrmDZP000::FormCreate();
    rgrGrid->column(GridColumn(*rgrGrid, u"MOM_OVER"))
        .setVisible(MembershipHotel)
        .setReadOnly(!MembershipHotel);
    rgrGrid->column(GridColumn(*rgrGrid, u"FNB_AMT"))
        .setVisible(!MembershipHotel)
        .setReadOnly(MembershipHotel);
}

// The rates are read when the popup first comes up; later activations follow its own
// dialogs and must keep what the clerk typed.
bool TfrmDAH070::event(QEvent *e)
{
    // The base class handles the event first and its result is returned unchanged; the load then
    // runs through runHandler.
    const bool result = TfrmDZP000::event(e);
    if (e->type() == QEvent::WindowActivate && !d->activated) {
        d->activated = true;
        runHandler([this] { FormActivate(); });
    }
    return result;
}

void TfrmDAH070::FormActivate()
{
    // The business date is read before the search, because the search uses it to choose the
    // current row and isPastNight uses it to lock rows.
    d->taskDate = GetTaskDate();
    wlbDateFrom->setText(GetDayOfWeekText(d->checkinDate, true));
    wlbDateTo->setText(GetDayOfWeekText(d->checkoutDate, true));
    bbtSearchClick();
}

bool TfrmDAH070::isPastNight(int row) const
{
    // The bounds test lets callers pass any row, such as -1 when there is no current row; an
    // out-of-range row counts as not past.
    return row >= 0 && row < rgrGrid->rowCount() && GridCell(*rgrGrid, u"USE_DATE", row) < d->taskDate;
}

void TfrmDAH070::bbtSearchClick()
{
    TfrmDZP000::bbtSearchClick();
    // Direct-save mode reads the stay's stored rates through the room-rate query and fills the
    // grid from its fields by name.
    if (d->directSave) {
        Query &q = frmDZD000->GetRoomRateQuery(QStringLiteral("Y"), d->checkinType, d->upjangCode, d->rsvNo,
                                               d->manageNo, d->guestType, d->roomType, d->userCode,
                                               d->checkinDate, d->checkoutDate);
        FillGridByField(*rgrGrid, q);
    } else {
        // List mode copies each RoomRateList entry into a row marked Unchanged, one cell per
        // kRateFields entry, and recalculates the footers by hand.
        rgrGrid->clearRows();
        for (const TRoomRate &rate : std::as_const(RoomRateList)) {
            const int r = rgrGrid->appendRow(RowStatus::Unchanged);
            for (const auto &[field, member] : kRateFields)
                SetGridCell(*rgrGrid, field, r, rate.*member);
        }
        rgrGrid->recalcFooters();
    }
    // With no nights there is no row to select and no count to show; OK refuses this case later.
    if (rgrGrid->rowCount() == 0)
        return;
    // The date column's footer shows the number of nights, for example "3" for a three-night stay.
    rgrGrid->setFooterText(GridColumn(*rgrGrid, u"USE_DATE"), QString::number(rgrGrid->rowCount()));
    // The cursor goes to the night dated the business date (the last such row if several match),
    // or else to the last night. With three nights and the business date on the second, row 1 is
    // chosen; with a business date outside the stay, row 2.
    int current = rgrGrid->rowCount() - 1;
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (GridCell(*rgrGrid, u"USE_DATE", r) == d->taskDate)
            current = r;
    rgrGrid->setRow(current);
    // Called directly, so the editing option and the MOM OVER message match the chosen row.
    rgrGridRowChange(current);
    rgrGrid->setFocus(Qt::OtherFocusReason);
}

// Nights before the business date are posted already: they take no input.
void TfrmDAH070::rgrGridRowChange(int row)
{
    rgrGrid->setOption(wgoEditing, !isPastNight(row));
    if (!MembershipHotel)
        return;
    // Only an editable night whose MOM_OVER_YN is "N" gets the message and has MOM_OVER forced to
    // "N"; every other row clears the message.
    if (!isPastNight(row) && GridCell(*rgrGrid, u"MOM_OVER_YN", row) == u"N") {
        ShowMsg(QStringLiteral("해당 일자에는 MOM OVER를 적용할 수 없습니다."));
        SetGridCell(*rgrGrid, u"MOM_OVER", row, QStringLiteral("N"));
    } else {
        ShowMsg({});
    }
}

void TfrmDAH070::rgrGridKeyPress(QChar &key)
{
    // A past night swallows every key, so nothing can be typed into its cells.
    const int row = rgrGrid->row();
    if (isPastNight(row)) {
        key = QChar();
        return;
    }
    // Outside membership hotels, and outside the MOM OVER column, keys pass as typed.
    if (!MembershipHotel || rgrGrid->col() != GridColumn(*rgrGrid, u"MOM_OVER"))
        return;
    const bool enter = key == u'\r';
    // On a night where MOM OVER is not allowed, only Enter gets through, so the cell keeps the "N"
    // that rgrGridRowChange set.
    if (GridCell(*rgrGrid, u"MOM_OVER_YN", row) == u"N") {
        if (!enter)
            key = QChar();
        return;
    }
    // Otherwise the cell takes only Y or N, with lower case raised, so 'y' becomes 'Y'. Enter and
    // backspace pass, and every other key is dropped.
    const QChar upper = key.toUpper();
    if (upper == u'Y' || upper == u'N')
        key = upper;
    else if (!enter && key != u'\b')
        key = QChar();
}

void TfrmDAH070::rgrGridValueChanged(int col, int row)
{
    // Only a change of MOM OVER in a membership hotel recomputes the amount; edits of other cells
    // stay as typed.
    if (!MembershipHotel || col != GridColumn(*rgrGrid, u"MOM_OVER"))
        return;
    // "Y" applies MOM_HALIN_RATE to the standard amount, and any other value puts the standard
    // amount back, replacing whatever unit amount was typed before.
    const Decimal standard = GridDecimal(*rgrGrid, u"STANDARD_AMT", row);
    const Decimal unit = GridCell(*rgrGrid, u"MOM_OVER", row) == u"Y"
                             ? ApplyDiscountRate(standard, GridDecimal(*rgrGrid, u"MOM_HALIN_RATE", row))
                             : standard;
    SetGridCell(*rgrGrid, u"UNIT_AMT", row, unit.toString());
    rgrGrid->recalcFooters();
}

void TfrmDAH070::bbtOKClick()
{
    // The base OK handling runs first; each refusal below throws EAbort, which ends the OK before
    // either save path is reached.
    TfrmDZP000::bbtOKClick();
    if (rgrGrid->rowCount() == 0) {
        ShowErrorDialog(QStringLiteral("일자별 객실요금이 설정되지 않았습니다."));
        throw EAbort();
    }
    // Posting first writes a cell still being edited, so the checks below see what was typed.
    rgrGrid->post();
    // a night shown without a rate had no price: it is given one here, nought included,
    // never taken as nought unseen
    QStringList unpriced;
    // Every night whose unit amount is blank or spaces is collected, so one refusal lists them
    // all.
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (GridCell(*rgrGrid, u"UNIT_AMT", r).trimmed().isEmpty())
            unpriced << GridCell(*rgrGrid, u"USE_DATE", r);
    if (!unpriced.isEmpty()) {
        ShowErrorDialog(UnpricedNightsRefusal(unpriced));
        throw EAbort();
    }
    // Every discount rate is recomputed from the standard and unit amounts, so the rate sent or
    // kept matches the amounts, whatever was edited.
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        SetGridCell(
            *rgrGrid, u"HALIN_RATE", r,
            CalcDiscountRate(GridDecimal(*rgrGrid, u"STANDARD_AMT", r), GridDecimal(*rgrGrid, u"UNIT_AMT", r))
                .toString());
    rgrGrid->recalcFooters();
    if (d->directSave)
        saveRates();
    else
        keepRates();
}

// Direct save: every night through PR_DAI010_02 in one transaction, after the night-audit
// lock test and the password of an operator with the program's right.
void TfrmDAH070::saveRates()
{
    SaveOptions steps;
    steps.owner = this;
    // The two branches differ in the password program and the lock test. The audit's edit asks the
    // server function after the password. The ordinary edit passes the business date for RunSave's
    // night-audit test.
    if (d->nightAudit) {
        // the audit's own edit: the operator must hold the posting program, and the
        // server decides from the audit's state and his rights whether the lock lets it by
        steps.passwordProgram = QStringLiteral("DEI010");
        steps.checksAfterConfirm = [this] {
            Query lock(&frmZZD000->dbsDB);
            lock.setSql(QStringLiteral(
                "SELECT FN_DE010MS_RATE_CHECK(:AUPJANG_CODE, :ARSV_NO, :AMANAGE_NO, :AU_EMP_NO)"));
            lock.bind(u"AUPJANG_CODE", d->upjangCode)
                .bind(u"ARSV_NO", d->rsvNo)
                .bind(u"AMANAGE_NO", d->manageNo)
                .bind(u"AU_EMP_NO", OperatorEmpNo);
            lock.open();
            // The function's single value is a refusal text: an empty text lets the save go on,
            // and any other text is shown and fails the check.
            const QString refusal = lock.fields(0).asString();
            lock.close();
            if (refusal.isEmpty())
                return true;
            ShowErrorDialog(refusal);
            return false;
        };
    } else {
        steps.nightAuditDate = GetTaskDate();
        steps.passwordProgram = programId();
    }
    // Both modes ask for the operator's password and test the rights, and on a failure RunSave is
    // told to end the action.
    steps.confirm = SaveOptions::Confirm::OperatorPassword;
    steps.checkRights = true;
    steps.afterFailure = SaveOptions::AfterFailure::EndAction;
    steps.showStatus = [this](const QString &text) { ShowMsg(text); };
    // The callback makes one PR_DAI010_02 call per row, each with the author that RunSave passes
    // in.
    RunSave(steps, [this](const WriteAuthor &author) {
        StoredProc &proc = frmZZD000->prcProc;
        for (int r = 0; r < rgrGrid->rowCount(); ++r) {
            const auto cell = [&](QStringView field) { return GridCell(*rgrGrid, field, r); };
            // The name and parameters are set again for each row, so every call on the shared
            // procedure object starts from an empty parameter list.
            proc.setProcName(QStringLiteral("PR_DAI010_02"));
            proc.clearParams();
            // ACHECKIN_TYPE is the constant "0" and the change reason is always empty. MOM OVER
            // goes from the MOM_OVER cell under the name AMOM_OVER_YN, and blank amounts go as
            // "0".
            const std::pair<const char *, QString> values[] = {
                {"ATASK_DATE", cell(u"USE_DATE")},
                {"AUPJANG_CODE", d->upjangCode},
                {"ARSV_NO", d->rsvNo},
                {"AMANAGE_NO", d->manageNo},
                {"ACHECKIN_TYPE", QStringLiteral("0")},
                {"AMENU_CODE", cell(u"MENU_CODE")},
                {"AMENU_ITEM1", cell(u"MENU_ITEM1")},
                {"AMENU_ITEM2", cell(u"MENU_ITEM2")},
                {"AMENU_ITEM3", cell(u"MENU_ITEM3")},
                {"AMENU_ITEM4", cell(u"MENU_ITEM4")},
                {"AMENU_ITEM5", cell(u"MENU_ITEM5")},
                {"AMOM_OVER_YN", cell(u"MOM_OVER")},
                {"ASTANDARD_AMT", cell(u"STANDARD_AMT")},
                {"AHALIN_RATE", cell(u"HALIN_RATE")},
                {"AUNIT_AMT", zeroWhenEmpty(cell(u"UNIT_AMT"))},
                {"AFNB_AMT", zeroWhenEmpty(cell(u"FNB_AMT"))},
                {"ACHANGE_RATE_REASON", QString()},
            };
            for (const auto &[name, value] : values)
                proc.bind(QString::fromLatin1(name), value);
            proc.execChecked(author);
        }
    });
}

// List mode: the rows go back to RoomRateList. A rate counts as changed when an amount
// differs in value from what the list held (the discount rate follows the amounts and
// is left out, so an untouched list stays unchanged whatever rounding gave its rate).
void TfrmDAH070::keepRates()
{
    // A negative unit amount on any night refuses the whole list before any row is copied, leaving
    // RoomRateList as it was.
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        if (GridDecimal(*rgrGrid, u"UNIT_AMT", r).isNegative()) {
            ShowErrorDialog(QStringLiteral("금액이 잘못 입력되었습니다."));
            throw EAbort();
        }
    }
    QList<TRoomRate> rates;
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        TRoomRate rate;
        // A TRoomRate member with no kRateFields entry keeps its default in the new list.
        for (const auto &[field, member] : kRateFields)
            rate.*member = GridCell(*rgrGrid, field, r);
        // Blank amounts are stored as "0", and the comparison below uses these stored values.
        rate.UNIT_AMT = zeroWhenEmpty(rate.UNIT_AMT);
        rate.FNB_AMT = zeroWhenEmpty(rate.FNB_AMT);
        // A row past the old list's end counts as changed, and so does an old blank unit amount.
        // An old FNB_AMT of "0" against a new blank one, stored as "0", is no change.
        if (!d->ratesChanged) {
            if (r >= RoomRateList.size())
                d->ratesChanged = true;
            else {
                const TRoomRate &before = RoomRateList.at(r);
                // a night that had no rate and has one now was rated by the clerk
                d->ratesChanged =
                    before.UNIT_AMT.trimmed().isEmpty() ||
                    Decimal::fromString(rate.UNIT_AMT) != Decimal::fromString(before.UNIT_AMT) ||
                    Decimal::fromString(rate.FNB_AMT) != Decimal::fromString(before.FNB_AMT);
            }
        }
        rates << rate;
    }
    // The list is replaced whole, in grid order.
    RoomRateList = rates;
}

void TfrmDAH070::GetRoomRate(Decimal &dayRate, Decimal &totalRate, bool &ratesChanged) const
{
    // dayRate is set only when a night carries the business date, and the last such row wins;
    // otherwise the caller's value stays.
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (GridCell(*rgrGrid, u"USE_DATE", r) == d->taskDate)
            dayRate = GridDecimal(*rgrGrid, u"UNIT_AMT", r);
    // The total adds every night's unit amount, past nights included.
    Decimal total;
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        total += GridDecimal(*rgrGrid, u"UNIT_AMT", r);
    totalRate = total;
    ratesChanged = d->ratesChanged;
}

// Must be called before the popup runs, because saveRates reads the flag during OK.
void TfrmDAH070::SetNightAuditEdit(bool on)
{
    d->nightAudit = on;
}

QString UnpricedNightsRefusal(const QStringList &dates)
{
    // No dates give an empty text, which is how callers learn there is nothing to refuse.
    if (dates.isEmpty())
        return {};
    // Each yyyymmdd date is formatted by FormatDate8, and the dates are joined with ", " after a
    // blank line under the heading.
    QStringList shown;
    for (const QString &date : dates)
        shown << FormatDate8(date);
    return QStringLiteral("일자별 객실요금이 설정되지 않았습니다.\r\r") + QStringLiteral("요금일자 : ") +
           shown.join(QStringLiteral(", "));
}

QString UnpricedNightsRefusal(const QList<TRoomRate> &rates, const QString &roomType,
                              const QString &guestType)
{
    // A night counts as unpriced when its unit amount is blank or spaces, and the dates keep the
    // list's order.
    QStringList dates;
    for (const TRoomRate &r : rates)
        if (r.UNIT_AMT.trimmed().isEmpty())
            dates << r.USE_DATE;
    if (dates.isEmpty())
        return {};
    // The room type and the guest type follow on their own lines, so one message names the dates
    // and what they were priced for.
    return UnpricedNightsRefusal(dates) + QStringLiteral("\r") + QStringLiteral("객실유형 : ") + roomType +
           QStringLiteral("\r") + QStringLiteral("고객유형 : ") + guestType;
}

bool ShowDailyRoomRates(const QString &flag, const QString &checkinType, const QString &upjangCode,
                        const QString &rsvNo, const QString &manageNo, const QString &guestTypeOri,
                        const QString &guestType, const QString &roomTypeOri, const QString &roomType,
                        const QString &checkinDate, const QString &checkoutDate, const QString &checkoutDate2,
                        const QString &userCode, Decimal &dayRate, Decimal &totalRate, bool &ratesChanged,
                        bool directSave, bool nightAudit)
{
    // The popup has no owner and lives only for this call; nightAudit is set before RunModal so
    // that OK's save sees it.
    TfrmDAH070 popup(nullptr, flag, checkinType, upjangCode, rsvNo, manageNo, guestTypeOri, guestType,
                     roomTypeOri, roomType, checkinDate, checkoutDate, checkoutDate2, userCode, directSave);
    popup.SetNightAuditEdit(nightAudit);
    // On cancel the outputs are not touched.
    if (RunModal(popup) != QDialog::Accepted)
        return false;
    // The results are read from the grid after the dialog has closed, while the popup object still
    // exists.
    popup.GetRoomRate(dayRate, totalRate, ratesChanged);
    return true;
}
