/*
 * Lists the reservations that arrive around the business date so the clerk can pick one. The
 * constructor builds the grid, and FormCreate fills the two filter combos. Any index change on
 * those combos runs bbtSearchClick, which returns early until both combos are ready and the window
 * is active. The search builds its SQL from the search word and the filters, binds the values,
 * runs the base query and then sets the footers. When exactly one row is found, confirmSingleMatch
 * queues a click on OK. OpenArrivals shows the popup modally and, after OK, returns ChosenRsvNo,
 * which reads the current row.
 */
#include "DAH010.h"

#include "app/base/AppStyle.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/forms/GridFields.h"
#include "common/CodeLookup.h"
#include "platform/WControls.h"
#include "ui_DAH010.h"

#include <QPointer>
#include <QPushButton>

namespace {

// Both searches share these columns. RSV_NO is shortened by taking characters 3 to 12 and casting
// them to a number, which drops leading zeros: "0000012345" after the two-character prefix becomes
// "12345". CHECKIN_TYPE is '0' for a check-in later than ATASK_DATE, '1' for one on that date and
// '2' for an earlier one, and OnDrawRow colours rows by it. RSV_PAY_CODE uses only CB010MS rows
// from the last 200 days and keeps the greatest of their detail names.
const QString kArrivalColumns = QStringLiteral(
    "SELECT  CAST(CAST(SUBSTR(C.RSV_NO, 3, 10) AS NUMERIC) AS TEXT) AS RSV_NO,"
    "        FN_DA100MS_01(C.RSV_NO, C.CHECKIN_DATE) AS ROOM_NO,"
    "        C.GUEST_NAME, C.MEMBER_NO, B.MEMBER_NAME, B.MEMBER_GROUP_CODE,"
    "        FN_GET_CODE_NAME(:AMEMBER_GROUP_CODE, B.MEMBER_GROUP_CODE) AS MEMBER_GROUP_NAME,"
    "        C.CHECKIN_DATE, C.NIGHTS, C.CHECKOUT_DATE, C.ROOM_TYPE, C.ROOM_CNT, C.CHECKIN_ROOM_CNT,"
    "        FN_DZH030_02(C.RSV_NO) AS RSV_AMT,"
    "        (SELECT MAX((SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0016' AND DETAIL = CB.PAY_CODE))"
    "           FROM CB010MS CB"
    "          WHERE CB.APP_DATE >= TO_CHAR(CURRENT_DATE - 200, 'YYYYMMDD') AND CB.RSV_NO = C.RSV_NO) AS RSV_PAY_CODE,"
    "        COALESCE((SELECT UNIT_AMT FROM CA011DT WHERE RSV_NO = C.RSV_NO AND USE_DATE = C.CHECKIN_DATE), 0)"
    "          AS ROOM_AMT,"
    "        C.ACCEPT_NAME,"
    "        CASE WHEN C.CHECKIN_DATE > :ATASK_DATE THEN '0' WHEN C.CHECKIN_DATE = :ATASK_DATE THEN '1'"
    "             ELSE '2' END AS CHECKIN_TYPE,"
    "        B.MAIN_MEMBER_NO, C.STATUS_CODE,"
    "        REPLACE(C.REMARKS, chr(13) || chr(10), ' ') AS REMARKS");

// Without a search word: arrivals of the day and the day before with rooms still to
// check in.
const QString kArrivalsOfTheDay =
    QStringLiteral(" FROM    CA010MS C"
                   "         LEFT JOIN BB010MS B ON C.MEMBER_NO = B.MEMBER_NO"
                   "         JOIN ZX010MS Z ON C.STATUS_CODE = Z.DETAIL AND Z.HEAD = :ASTATUS_CODE"
                   " WHERE   C.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO"
                   " AND     C.ROOM_CNT > C.CHECKIN_ROOM_CNT");

// With a search word: the reservations it names decide the rows; the members it names
// only fill the member columns.
const QString kArrivalsByWord =
    QStringLiteral(" FROM    (SELECT * FROM CA010MS"
                   "           WHERE RSV_NO > '0'"
                   "             AND CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO"
                   "             AND (RSV_NO = :ARSV_NO OR MEMBER_NO = :AMEMBER_NO"
                   "                  OR GUEST_NAME LIKE :AGUEST_NAME OR ACCEPT_NAME LIKE :AACCEPT_NAME)) C"
                   "         LEFT JOIN (SELECT * FROM BB010MS"
                   "                     WHERE MAIN_MEMBER_NO = :AMAIN_MEMBER_NO"
                   "                        OR (MEMBER_NAME LIKE :AMEMBER_NAME"
                   "                            AND USE_DATE_TO >= TO_CHAR(CURRENT_DATE, 'YYYYMMDD'))) B"
                   "                ON C.MEMBER_NO = B.MEMBER_NO"
                   "         JOIN ZX010MS Z ON C.STATUS_CODE = Z.DETAIL AND Z.HEAD = :ASTATUS_CODE"
                   " WHERE   C.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO");

// bbtSearchClick requires this of both filter combos, so an index change that fires before a combo
// has a current entry does not query.
bool arrivalComboReady(const TwCombo *combo)
{
    return combo->count() > 0 && combo->currentIndex() >= 0;
}

} // namespace

// The generated criteria widget goes onto the base's search panel. Its three controls are exposed
// as public members, so OpenArrivals can preset the search word before the popup is shown.
TfrmDAH010::TfrmDAH010(QWidget *owner, const QString &taskDate, bool searchAll, bool assignableOnly)
    : TfrmDZP001(owner), m_ui(new Ui::TfrmDAH010), m_taskDate(taskDate), m_searchAll(searchAll),
      m_assignableOnly(assignableOnly)
{
    setObjectName(QStringLiteral("frmDAH010"));
    setWindowTitle(QStringLiteral("입실예정자"));
    resize(1000, 520);
    auto *criteria = new QWidget(panSearch);
    m_ui->setupUi(criteria);
    PlaceOnSearchPanel(criteria);
    edtSearchWord = m_ui->edtSearchWord;
    cboMemberGroupCode = m_ui->cboMemberGroupCode;
    cboRoomType = m_ui->cboRoomType;

    // The RSV_NO footer is plain text that bbtSearchClick fills with the row count. The two
    // room-count columns show sums in the footer.
    rgrGrid->setColumnSpecs({
        QStringLiteral("예약번호;field=RSV_NO;width=70;align=center;footer=text"),
        QStringLiteral("객실번호;field=ROOM_NO;width=130"),
        QStringLiteral("투숙객명;field=GUEST_NAME;width=90"),
        QStringLiteral("회원번호;field=MEMBER_NO;width=85;align=center"),
        QStringLiteral("회원성명;field=MEMBER_NAME;width=80"),
        QStringLiteral("회원구분코드;field=MEMBER_GROUP_CODE;hidden"),
        QStringLiteral("회원구분;field=MEMBER_GROUP_NAME;width=70"),
        QStringLiteral("입실일자;field=CHECKIN_DATE;width=80;align=center;format=9999-99-99;0;"),
        QStringLiteral("박수;field=NIGHTS;width=40;type=num;format=,0"),
        QStringLiteral("퇴실일자;field=CHECKOUT_DATE;width=80;align=center;format=9999-99-99;0;"),
        QStringLiteral("객실유형;field=ROOM_TYPE;width=60;align=center"),
        QStringLiteral("예약객실;field=ROOM_CNT;width=60;type=num;footer=sum"),
        QStringLiteral("입실객실;field=CHECKIN_ROOM_CNT;width=60;type=num;footer=sum"),
        QStringLiteral("예약금;field=RSV_AMT;width=80;type=num;format=,0"),
        QStringLiteral("예약결재구분;field=RSV_PAY_CODE;width=90"),
        QStringLiteral("객실요금;field=ROOM_AMT;width=80;type=num;format=,0"),
        QStringLiteral("예약자명;field=ACCEPT_NAME;width=80"),
        QStringLiteral("입실유형;field=CHECKIN_TYPE;hidden"),
        QStringLiteral("대표번호;field=MAIN_MEMBER_NO;hidden"),
        QStringLiteral("예약상태;field=STATUS_CODE;width=60;align=center"),
        QStringLiteral("예약참고사항;field=REMARKS;width=220"),
    });
    rgrGrid->setFooterVisible(true);
    // Arrivals later than the task date white, on it grey, earlier yellow.
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
        // The field is looked up on every paint, and the row is checked against the record count.
        // This covers painting while the dataset is closed or has fewer rows than the grid.
        const int field = cdsQuery.fieldIndex(u"CHECKIN_TYPE");
        if (field < 0 || row >= cdsQuery.recordCount())
            return;
        const QString type = cdsQuery.value(row, field);
        paint.color = type == u"0" ? clWhite : type == u"1" ? clBtnFace : clYellow;
    };

    // A change of either filter searches again. runHandler wraps the call, so the guards at the
    // top of bbtSearchClick decide whether anything runs.
    for (TwCombo *combo : {cboMemberGroupCode, cboRoomType})
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this] { runHandler([this] { bbtSearchClick(); }); });
}

TfrmDAH010::~TfrmDAH010() = default;

// After a search the cursor is on the first row, so without a row chosen this returns the first
// reservation listed.
QString TfrmDAH010::ChosenRsvNo() const
{
    if (!cdsQuery.active() || cdsQuery.isEmpty())
        return {};
    return cdsQuery.fieldByName(u"RSV_NO").asString();
}

// The base's FormCreate runs before the combos are filled.
void TfrmDAH010::FormCreate()
{
    TfrmDZP001::FormCreate();
    FillCodeCombo(QStringLiteral("B0001"), *cboMemberGroupCode, true, true);
    FillRoomTypeCombo(CurUpjangCode, QStringLiteral("T"), *cboRoomType);
}

void TfrmDAH010::bbtSearchClick()
{
    // Filling the combos at creation must not search.
    if (!arrivalComboReady(cboMemberGroupCode) || !arrivalComboReady(cboRoomType) || !isActiveWindow())
        return;
    // The trimmed word is written back, so the box shows exactly what was searched.
    const QString word = edtSearchWord->text().trimmed();
    edtSearchWord->setText(word);
    const QString taskDate = m_taskDate.isEmpty() ? GetTaskDate() : m_taskDate;

    // An empty word picks the arrivals-of-the-day query, and any other word picks the query by
    // word. The status and business-place conditions below apply to both, unless searchAll is set.
    QString sql = kArrivalColumns + (word.isEmpty() ? kArrivalsOfTheDay : kArrivalsByWord);
    // the room assignment finds reserved and changed reservations only: it offers no other
    if (!m_searchAll)
        sql += (m_assignableOnly ? QStringLiteral(" AND     C.STATUS_CODE  IN ('R', 'U')")
                                 : QStringLiteral(" AND     C.STATUS_CODE  IN ('N', 'R', 'U')")) +
               QStringLiteral(" AND     C.UPJANG_CODE       = :AUPJANG_CODE");
    // Index 0 of each combo is treated as "no filter", so only a positive index adds a condition
    // and its binds. A reservation with no joined member takes the bound default group code, so it
    // matches only when that code is the one chosen.
    const bool byGroup = cboMemberGroupCode->currentIndex() > 0;
    const bool byType = cboRoomType->currentIndex() > 0;
    if (byGroup)
        sql += QStringLiteral(" AND     NVL(B.MEMBER_GROUP_CODE, :ADEFAULT_MEMBER_GROUP_CODE)"
                              " = :ASEARCH_MEMBER_GROUP_CODE");
    if (byType)
        sql += QStringLiteral(" AND     C.ROOM_TYPE         = :AROOM_TYPE");
    sql += QStringLiteral(" ORDER BY CHECKIN_DATE DESC, GUEST_NAME, RSV_NO");

    cdsQuery.close();
    qryQuery.setSql(sql);
    // With no word the range is the day before the task date through the task date itself. With a
    // word it is 100 days on each side. The same word is bound into six parameters: normalized as
    // a reservation number and as a member number, as a prefix pattern for the guest, acceptor and
    // member names, and with "00" put in front of it for the main member number.
    if (word.isEmpty()) {
        qryQuery.bind(u"ADATE_FROM", AddDays(taskDate, -1));
        qryQuery.bind(u"ADATE_TO", taskDate);
    } else {
        qryQuery.bind(u"ADATE_FROM", AddDays(taskDate, -100));
        qryQuery.bind(u"ADATE_TO", AddDays(taskDate, 100));
        qryQuery.bind(u"ARSV_NO", MakeNo99(word));
        qryQuery.bind(u"AMEMBER_NO", NormalizeNo10(word));
        qryQuery.bind(u"AGUEST_NAME", word + u'%');
        qryQuery.bind(u"AACCEPT_NAME", word + u'%');
        qryQuery.bind(u"AMAIN_MEMBER_NO", QStringLiteral("00") + word);
        qryQuery.bind(u"AMEMBER_NAME", word + u'%');
    }
    // The business place is bound only when its condition was appended above, matching the SQL
    // built for this search.
    if (!m_searchAll)
        qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    qryQuery.bind(u"ATASK_DATE", taskDate);
    qryQuery.bind(u"ASTATUS_CODE", QStringLiteral("C0001"));
    qryQuery.bind(u"AMEMBER_GROUP_CODE", QStringLiteral("B0001"));
    if (byGroup) {
        qryQuery.bind(u"ADEFAULT_MEMBER_GROUP_CODE", QStringLiteral("99"));
        qryQuery.bind(u"ASEARCH_MEMBER_GROUP_CODE", cboMemberGroupCode->value());
    }
    if (byType)
        qryQuery.bind(u"AROOM_TYPE", cboRoomType->value());

    // The base's search runs the statement built and bound above.
    TfrmDZP001::bbtSearchClick();

    // Footers are recalculated after the query. Footer 0 gets the row count, and the cursor moves
    // to the first row, the one ChosenRsvNo reads when the clerk does not move it.
    rgrGrid->recalcFooters();
    if (!cdsQuery.isEmpty()) {
        rgrGrid->setFooterText(0, QString::number(cdsQuery.recordCount()));
        cdsQuery.first();
    }
    // The three member columns are shown or hidden on every search, according to MembershipHotel.
    for (QStringView field : {u"MEMBER_NO", u"MEMBER_NAME", u"MEMBER_GROUP_NAME"})
        rgrGrid->column(GridColumn(*rgrGrid, field)).setVisible(MembershipHotel);

    if (cdsQuery.recordCount() == 1)
        confirmSingleMatch();
}

// A search that finds exactly one reservation picks it: once the search has finished
// and the list is shown, the popup confirms it as the clerk's OK would.
void TfrmDAH010::confirmSingleMatch()
{
    // The click is queued, so it runs only after the search handler and its caller have returned.
    // The QPointer turns the click into a no-op if the popup has been destroyed in the meantime.
    QMetaObject::invokeMethod(
        this,
        [popup = QPointer<TfrmDAH010>(this)] {
            // The conditions are checked again when the queued call runs, because the popup may
            // have been hidden or searched again with a different result since the click was
            // queued.
            if (popup && popup->isVisible() && popup->cdsQuery.active() && popup->cdsQuery.recordCount() == 1)
                popup->bbtOK->click();
        },
        Qt::QueuedConnection);
}

// The popup lives on the stack and is destroyed when this returns. rsvNo is written only on OK.
bool OpenArrivals(QWidget *owner, const QString &taskDate, bool searchAll, const QString &searchWord,
                  QString &rsvNo, bool assignableOnly)
{
    TfrmDAH010 popup(owner, taskDate, searchAll, assignableOnly);
    // The word is preset before RunModal, so the first search, which runs once the popup is the
    // active window, already uses it.
    popup.edtSearchWord->setText(searchWord);
    if (RunModal(popup) != QDialog::Accepted)
        return false;
    rsvNo = popup.ChosenRsvNo();
    return true;
}
