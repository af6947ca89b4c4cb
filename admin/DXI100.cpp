/*
 * A staff room-request form. The list shows the logged-in employee's CA070MS requests. A panel is
 * built by hand, and each widget's hint is the name of the grid column it matches. Check-in and
 * nights give the read-only check-out date. Exits, row entry and saves refresh a grid of per-day
 * prices from a fixed place's calendar, and their sum is shown as the room rate. Only requests
 * made today load into the panel. Saving checks the required fields, stamps today, the employee
 * and RSV_YN, and calls PR_DXI100_01. A save the server refuses is noticed through bbtCancelClick,
 * and the form then reloads.
 */
#include "DXI100.h"

#include "app/base/CommonFuncs.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/DateEdit.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

// Input that is not a valid yyyyMMdd gives an empty string. QDate::addDays carries a stay across
// month and year ends.
QString staffDate(const QString &in, int nights)
{
    const QDate d = QDate::fromString(in, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d.addDays(nights).toString(QStringLiteral("yyyyMMdd")) : QString();
}

} // namespace

TfrmDXI100::TfrmDXI100(QWidget *parent) : TfrmDZI020(parent)
{
    setObjectName(QStringLiteral("frmDXI100"));
    setWindowTitle(QStringLiteral("직원객실신청"));
    // These are set directly because this form builds its panel by hand rather than through
    // Declare.
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    panData->setFixedWidth(420);
    auto *box = new QVBoxLayout(panData);
    auto *form = new QFormLayout;
    box->addLayout(form);
    auto mask = [this](const char *name, const QString &hint) {
        auto *m = NewDateEdit(panData, QLatin1String(name), 0);
        m->setHint(hint);
        return m;
    };
    auto edit = [this](const char *name, int len, const QString &hint) {
        auto *e = new TwEdit(panData);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(len);
        e->setHint(hint);
        return e;
    };
    auto number = [this](const char *name, const QString &hint) {
        auto *n = new TwNumEdit(panData);
        n->setObjectName(QLatin1String(name));
        n->setAllowFraction(false);
        // Nights and room counts are whole numbers of at most two digits.
        n->setMaxDigits(2);
        n->setHint(hint);
        return n;
    };
    medCheckInDate = mask("medCheckInDate", QStringLiteral("CHECKIN_DATE"));
    form->addRow(QStringLiteral("* 입 실 일 자"), medCheckInDate);
    nedNights = number("nedNights", QStringLiteral("STAY_COUNT"));
    form->addRow(QStringLiteral("*박수"), nedNights);
    medCheckOutDate = mask("medCheckOutDate", QStringLiteral("CHECKOUT_DATE"));
    // The check-out date is only derived, in edtExit, from the check-in date and the nights.
    medCheckOutDate->setReadOnly(true);
    form->addRow(QStringLiteral("퇴 실 일 자"), medCheckOutDate);
    edtGuestName = edit("edtGuestName", 30, QStringLiteral("GUEST_NAME"));
    form->addRow(QStringLiteral("* 투숙객명"), edtGuestName);
    edtHomeTel = edit("edtHomeTel", 20, QStringLiteral("GUEST_MOBILE_NO"));
    form->addRow(QStringLiteral("예약문자 휴대폰"), edtHomeTel);
    cmbRoomType = new TwCombo(panData);
    cmbRoomType->setObjectName(QStringLiteral("cmbRoomType"));
    // Some items carry trailing spaces. bbtAddClick writes the padded text into ROOM_TYPE, while
    // refreshPrices trims it before the query.
    cmbRoomType->setItems({QStringLiteral("S  "), QStringLiteral("G "), QStringLiteral("R "),
                           QStringLiteral("NA"), QStringLiteral("NB"), QStringLiteral("NC"),
                           QStringLiteral("ND"), QStringLiteral("PR"), QStringLiteral("DX"),
                           QStringLiteral("TW")});
    cmbRoomType->setHint(QStringLiteral("ROOM_TYPE"));
    form->addRow(QStringLiteral("*객실TYPE"), cmbRoomType);
    edt_RoomCnt = number("edt_RoomCnt", QStringLiteral("ROOM_CNT"));
    form->addRow(QStringLiteral("*객실수"), edt_RoomCnt);
    cmbGuestType = new TwCombo(panData);
    cmbGuestType->setObjectName(QStringLiteral("cmbGuestType"));
    // The first three characters, "100" or "101", are the guest type that refreshPrices sends. The
    // RSV_GUBUN cell gets the whole text.
    cmbGuestType->setItems({QStringLiteral("100 직원일반"), QStringLiteral("101 직원30%할인")});
    cmbGuestType->setHint(QStringLiteral("RSV_GUBUN"));
    form->addRow(QStringLiteral("*고객유형"), cmbGuestType);
    mmoRemark = edit("mmoRemark", 100, QStringLiteral("REMARKS"));
    form->addRow(QStringLiteral("예약참고사항"), mmoRemark);
    nedTodayRate = new TwNumEdit(panData);
    nedTodayRate->setObjectName(QStringLiteral("nedTodayRate"));
    nedTodayRate->setReadOnly(true);
    form->addRow(QStringLiteral("* 객 실 요 금"), nedTodayRate);
    rgrRoomAmt = new TRealGrid(panData);
    rgrRoomAmt->setObjectName(QStringLiteral("rgrRoomAmt"));
    // The five columns follow the five '|'-separated pieces of each line refreshPrices reads:
    // date, guest type, room type, count and amount.
    rgrRoomAmt->setColumnSpecs({QStringLiteral("사용일자;width=80;align=center;readonly"),
                                QStringLiteral("요금할인구분;width=80;align=center;readonly"),
                                QStringLiteral("객실형;width=50;align=center;readonly"),
                                QStringLiteral("객실수량;width=60;align=right;readonly"),
                                QStringLiteral("객실요금;width=90;type=num;format=0,;align=right;readonly")});
    box->addWidget(rgrRoomAmt, 1);

    SetFields({
        InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Center(),
        InputField::Text("APPLICATION_DATE", "신청일자", 70).ReadOnly().Center(),
        InputField::Text("EMP_NO", "예약자사번", 70).ReadOnly().Center(),
        InputField::Text("EMP_NAME", "예약자명", 70).ReadOnly(),
        InputField::Text("EMP_MOBILE_NO", "예약자HP", 90).ReadOnly(),
        InputField::Text("GUEST_NAME", "투숙객명", 80),
        InputField::Text("GUEST_MOBILE_NO", "예약문자받을HP", 100),
        InputField::Text("CHECKIN_DATE", "입실일자", 70).Center(),
        InputField::Text("CHECKOUT_DATE", "퇴실일자", 70).Center(),
        InputField::Text("STAY_COUNT", "박수", 40).Center().Items({"1", "2", "3"}),
        InputField::Text("ROOM_TYPE", "객실타입", 60).Center(),
        InputField::Text("ROOM_CNT", "객실수", 50).Center(),
        InputField::Text("RSV_GUBUN", "고객유형", 100),
        InputField::Text("RSV_YN", "예약여부", 60).ReadOnly().Center(),
        InputField::Text("REMARKS", "참고사항", 150),
    });
    // Only the logged-in employee's requests are listed, because bbtSearchClick binds EMP_NO to
    // LoginEmpNo.
    qryQuery.setSql(QStringLiteral(
        "SELECT SEQ_NO, APPLICATION_DATE, EMP_NO, EMP_NAME, FN_ZA010MS_04(EMP_MOBILE_NO) AS EMP_MOBILE_NO, GUEST_NAME,"
        "       FN_ZA010MS_04(GUEST_MOBILE_NO) AS GUEST_MOBILE_NO,"
        "       CHECKIN_DATE, CHECKOUT_DATE, STAY_COUNT, ROOM_TYPE, ROOM_CNT, RSV_GUBUN, RSV_YN, REMARKS"
        "  FROM CA070MS WHERE EMP_NO = :EMP_NO ORDER BY SEQ_NO"));
    prcDProc.setProcName(QStringLiteral("PR_DXI100_01"));
}

void TfrmDXI100::bbtSearchClick()
{
    qryQuery.bind(u"EMP_NO", LoginEmpNo);
    TfrmDZI020::bbtSearchClick();
    // The base search does not fill the panel or the price grid here, so row entry is run by hand
    // for the current row.
    if (rgrGrid->rowCount() > 0)
        rgrGridRowEnter();
}

// A request of an earlier day is only shown: its panel stays as it was.
void TfrmDXI100::rgrGridRowEnter()
{
    const int r = rgrGrid->row();
    // A row without SEQ_NO is new and always enters. APPLICATION_DATE is compared with
    // GetTodayText as text.
    if (r >= 0 && !Cell(u"SEQ_NO", r).isEmpty() && Cell(u"APPLICATION_DATE", r) != GetTodayText()) {
        ShowErrorDialog(QStringLiteral("데이타 수정은 금일 신청한 것만 할 수 있습니다."));
        return;
    }
    TfrmDZI020::rgrGridRowEnter();
    refreshPrices();
}

void TfrmDXI100::edtExit(QWidget *sender)
{
    // Dates are derived only once the check-in has all eight characters. The check-out is computed
    // before the base exit runs.
    if (medCheckInDate->value().size() == 8) {
        if (sender == medCheckInDate || sender == nedNights)
            medCheckOutDate->setValue(
                staffDate(medCheckInDate->value(), nedNights->value().toString().toInt()));
        TfrmDZI020::edtExit(sender);
        const int r = rgrGrid->row();
        // The read-only check-out never triggers an exit of its own, so its cell is written here
        // after the check-in or the nights change.
        if (r >= 0 && (sender == medCheckInDate || sender == nedNights))
            SetCell(u"CHECKOUT_DATE", medCheckOutDate->value(), r);
        // Every exit while the check-in is complete reprices, so changes of room type, room count
        // or guest type are also shown.
        refreshPrices();
        return;
    }
    if (sender == medCheckInDate)
        medCheckOutDate->setValue({}); // no check-out for a check-in not finished
    TfrmDZI020::edtExit(sender);
}

// The family hotel's nightly staff price of each day of the stay; a day without a price
// shows none and adds nothing.
void TfrmDXI100::refreshPrices()
{
    // Both are cleared first, so every early return leaves an empty grid and a zero rate.
    rgrRoomAmt->clearRows();
    nedTodayRate->setValue(Decimal());
    const QString in = medCheckInDate->value();
    const QString out = medCheckOutDate->value();
    if (in.size() != 8 || out.size() != 8)
        return;
    const QString guestType = cmbGuestType->currentText().left(3);
    const QString roomType = cmbRoomType->currentText().trimmed();
    // A negative room count is sent as 0.
    const QString cnt = QString::number(qMax(0, edt_RoomCnt->value().toString().toInt()));
    // One string comes back: one line per day joined by ';', each line holding five '|'-separated
    // pieces. Days run from check-in inclusive to check-out exclusive, so two nights give two
    // lines. The LEFT JOIN keeps a day with no price and leaves its amount empty. The place comes
    // from common code DX100/01.
    const QString rows = LookupText(
        QStringLiteral(
            "SELECT string_agg(C.USE_DATE || '|' || :GUEST_TYPE || '|' || :ROOM_TYPE || '|' || :ROOM_CNT || '|' ||"
            "       COALESCE(CAST(J.UNIT_AMT * CAST(:ROOM_CNT AS NUMERIC) AS TEXT), ''), ';' ORDER BY C.USE_DATE)"
            "  FROM CX011MS C"
            "  LEFT JOIN JB010MS J ON J.UPJANG_CODE = C.UPJANG_CODE AND J.MENU_CODE = 'D1001'"
            "       AND J.MENU_ITEM1 = C.HOTEL_SEASON_CODE AND J.MENU_ITEM2 = :GUEST_TYPE"
            "       AND J.MENU_ITEM3 = :ROOM_TYPE AND J.MENU_ITEM4 = '1' AND J.MENU_ITEM5 = '1'"
            " WHERE C.USE_DATE >= :IN_DATE AND C.USE_DATE < :OUT_DATE"
            "   AND C.UPJANG_CODE = (SELECT ITEM1 FROM ZX010MS WHERE HEAD = 'DX100' AND DETAIL = '01')"),
        {{u"GUEST_TYPE", guestType},
         {u"ROOM_TYPE", roomType},
         {u"ROOM_CNT", cnt},
         {u"IN_DATE", in},
         {u"OUT_DATE", out}});
    Decimal sum;
    for (const QString &line : rows.split(u';', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'|');
        rgrRoomAmt->appendRow(RowStatus::Unchanged, cells);
        // For example, a nightly price of 50000 with two rooms gives 100000 per day, so two nights
        // sum to 200000.
        sum = sum + Decimal::fromString(cells.value(4));
    }
    nedTodayRate->setValue(sum);
}

// Nights, room count, room type and guest type are left as they are. Callers reset them when
// needed.
void TfrmDXI100::clearWork(bool withCheckIn)
{
    if (withCheckIn)
        medCheckInDate->setValue({});
    medCheckOutDate->setValue({});
    edtGuestName->clear();
    edtHomeTel->clear();
    mmoRemark->clear();
    nedTodayRate->setValue(Decimal());
    rgrRoomAmt->clearRows();
}

void TfrmDXI100::bbtAddClick()
{
    // The defaults are set on the widgets and also written into the new row, so the panel and the
    // row agree.
    TfrmDZI020::bbtAddClick();
    clearWork(false);
    nedNights->setValue(1);
    edt_RoomCnt->setValue(1);
    cmbRoomType->setCurrentIndex(1);
    cmbGuestType->setCurrentIndex(0);
    const int r = rgrGrid->row();
    if (r >= 0) {
        SetCell(u"STAY_COUNT", QStringLiteral("1"), r);
        SetCell(u"ROOM_CNT", QStringLiteral("1"), r);
        SetCell(u"ROOM_TYPE", cmbRoomType->currentText(), r);
        SetCell(u"RSV_GUBUN", cmbGuestType->currentText(), r);
    }
    // Check-in is set to today. The check-out is derived only when this field or the nights field
    // is left.
    medCheckInDate->setValue(GetTodayText());
    medCheckInDate->setFocus(Qt::OtherFocusReason);
}

void TfrmDXI100::bbtCancelClick()
{
    // the base cancels the work after a save the server refused: the save reads the list again
    if (Saving)
        m_refused = true;
    TfrmDZI020::bbtCancelClick();
    clearWork(false);
}

void TfrmDXI100::bbtSaveClick()
{
    // The focused field's exit runs first, so its value reaches the row and the check-out before
    // the checks.
    if (QWidget *w = focusWidget())
        edtExit(w);
    if (edtHomeTel->text().trimmed().isEmpty())
        return void(RefuseField(edtHomeTel, QStringLiteral("예약문자 받을 휴대폰 번호를 입력하십시오..")));
    if (medCheckInDate->value().trimmed().isEmpty())
        return void(RefuseField(medCheckInDate, QStringLiteral("입실일자를 입력 하십시오.")));
    // The focus goes to the check-in because the check-out is read-only and derived from it.
    if (medCheckOutDate->value().trimmed().isEmpty())
        return void(RefuseField(medCheckInDate, QStringLiteral("퇴실일자를 입력 하십시오.")));
    if (nedNights->value() <= Decimal())
        return void(RefuseField(nedNights, QStringLiteral("박수를 입력 하십시오.")));
    if (cmbRoomType->currentText().trimmed().isEmpty())
        return void(RefuseField(cmbRoomType, QStringLiteral("객실타입을 입력 하십시오.")));
    if (edt_RoomCnt->value() <= Decimal())
        return void(RefuseField(edt_RoomCnt, QStringLiteral("객실수를 입력 하십시오.")));
    if (cmbGuestType->currentText().trimmed().isEmpty())
        return void(RefuseField(cmbGuestType, QStringLiteral("고객유형을 입력 하십시오.")));
    const int r = rgrGrid->row();
    if (r >= 0) {
        // the requester and the flag are the logged-in employee's and "N" (the server keeps its own)
        SetCell(u"APPLICATION_DATE", GetTodayText(), r);
        SetCell(u"EMP_NO", LoginEmpNo, r);
        SetCell(u"EMP_NAME", LoginUserName, r);
        SetCell(u"RSV_YN", QStringLiteral("N"), r);
    }
    prcDProc.bind(u"AI_EMP_NO", LoginEmpNo);
    prcDProc.bind(u"AI_IP", ClientIP);
    // The flag is cleared just before SaveGrid, so only a cancel made during this save can set it.
    m_refused = false;
    const bool saved = SaveGrid();
    if (m_refused) {
        // nothing was stored: the list and the panel show what the server holds, not
        // the change it refused
        m_refused = false;
        // The panel goes back to the same defaults as a new request, then the list is read again.
        clearWork(true);
        nedNights->setValue(1);
        edt_RoomCnt->setValue(1);
        cmbRoomType->setCurrentIndex(1);
        cmbGuestType->setCurrentIndex(0);
        bbtSearchClick();
        return;
    }
    if (!saved)
        return;
    ShowInfoDialog(QStringLiteral("정상적으로 저장 되었습니다."));
    // The base cancel is called rather than this class's, so the refused flag is not touched.
    // clearWork(true) then empties the check-in too.
    TfrmDZI020::bbtCancelClick();
    clearWork(true);
    bbtSearchClick();
}
