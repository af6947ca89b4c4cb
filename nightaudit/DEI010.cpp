/*
 * Sets the close-start mark for a business date and then posts the room charges of every in-house
 * stay. FormCreate reads the date, its weekday and season, and enables either the start mark or
 * the search from the NA_START flag. bbtOKClick runs CheckBeforeStartMark and, inside RunSave,
 * optionally ends holds and defects (PR_DEI010_12) and then writes the mark (PR_DEI010_11 with
 * '2'). bbtSaveClick rechecks the close flags, collects the listed stays and hands them to
 * PostRoomCharges, which posts them in one PR_DEI010_02 call and writes PR_DEI010_11 with '1'.
 * TaskDate, m_holdsToRelease and m_defectsToClose are set by the checks and read by the saves that
 * follow them.
 */
#include "DEI010.h"

#include "app/base/CommonFuncs.h"
#include "app/base/FieldKeys.h"
#include "app/forms/GridFields.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DateEdit.h"
#include "app/forms/SaveRunner.h"
#include "common/PopupWrappers.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Stays still in house (OUT_YN 'N') with a positive manage number, in room order. TEMP_RSV_NO
// turns characters 3 to 10 of the reservation number into a number and joins the manage number, so
// "00012345" with manage number 2 shows as "12345-2". NIGHTS is checkout minus check-in in days.
// :AHEAD is bound to 'Z0006' by bbtSearchClick, and the rate functions are evaluated for
// :ATASK_DATE.
const char *const kPostingSql =
    "SELECT  A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO,"
    "        TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) || '-' || A.MANAGE_NO AS TEMP_RSV_NO,"
    "        A.ROOM_NO, A.ROOM_TYPE, A.GUEST_NAME, A.CHECKIN_DATE,"
    "        TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
    "        A.CHECKOUT_DATE, A.GUEST_TYPE, FN_GET_CODE_NAME(:AHEAD, A.GUEST_TYPE) AS GUEST_TYPE_NAME,"
    "        A.PERSON_CNT, A.OVER_PERSON, A.TAX_YN, A.MAIN_YN,"
    "        FN_DA030MS_06(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT), :ATASK_DATE, '2') AS HALIN_RATE,"
    "        FN_DA030MS_06(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT), :ATASK_DATE, '1') AS UNIT_AMT,"
    "        B.REMARKS AS RSV_REMARKS, A.REMARKS, A.CHECKIN_TYPE, A.USER_CODE,"
    "        FN_DA030MS_09(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT), :ATASK_DATE) AS FNB_AMT"
    " FROM   DA010MS A LEFT JOIN CA010MS B ON B.RSV_NO = A.RSV_NO"
    " WHERE  A.UPJANG_CODE = :AUPJANG_CODE"
    " AND    A.OUT_YN      = 'N'"
    " AND    A.MANAGE_NO   > 0"
    " ORDER BY A.ROOM_NO";

// Departures of the day whose folio does not balance, as the start mark's own check finds
// them (FN_DEI010_UNBALANCED), with what the balance grid shows of each.
const char *const kBalanceSql =
    "SELECT  A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO,"
    "        TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) || '-' || A.MANAGE_NO AS TEMP_MANAGE_NO,"
    "        A.ROOM_NO, A.GUEST_NAME, A.ROOM_TYPE, A.CHECKIN_DATE,"
    "        TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
    "        A.CHECKOUT_DATE, U.CHARGE, U.IPGUM, U.BALANCE"
    " FROM   FN_DEI010_UNBALANCED(:AUPJANG_CODE, :ATASK_DATE) U"
    " JOIN   DA010MS A ON A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = U.RSV_NO AND A.MANAGE_NO = U.MANAGE_NO"
    " ORDER BY A.ROOM_NO";

// Ends every refusal text in CheckCloseFlags and CheckBeforeStartMark, after two carriage returns.
const QString kCannotPost = QStringLiteral("\r\r객실료를 발생할 수 없습니다.");

// Null while frmZZD000 is not set; every query and procedure of this file opens on this
// connection.
Connection *sharedConnection()
{
    return frmZZD000 ? &frmZZD000->dbsDB : nullptr;
}

// The first column of the first row of a statement, as text ("" without rows).
QString readValue(const QString &sql, const QList<std::pair<QString, QString>> &binds)
{
    Query q(sharedConnection());
    q.setSql(sql);
    // the statement takes the values it names
    for (const auto &[name, value] : binds)
        if (q.paramNames().contains(name))
            q.bind(name, value);
    q.open();
    // With no row the value is an empty string. A "Y" comparison then fails and readNumber reads
    // it as 0, so a missing row passes every check below.
    const QString value = q.isEmpty() ? QString() : q.fields(0).asString();
    q.close();
    return value;
}

qint64 readNumber(const QString &sql, const QList<std::pair<QString, QString>> &binds)
{
    // toLongLong gives 0 for empty or non-numeric text, so a difference check with no result
    // counts as balanced.
    return readValue(sql, binds).toLongLong();
}

// The values as the server's text array literal, each quoted.
QString textArray(const QStringList &values)
{
    // v is taken by value, so the replacements change only the copy. Backslashes are doubled
    // before quotes are escaped. In the other order, the backslash put in front of each quote
    // would be doubled as well. For example, a"b and c become {"a\"b","c"}.
    QStringList quoted;
    quoted.reserve(values.size());
    for (QString v : values)
        quoted << u'"' + v.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) +
                      u'"';
    return u'{' + quoted.join(u',') + u'}';
}

} // namespace

// rsvNos and manageNos are built in the order of stays, so position n of both arrays is stays[n].
// When a refusal carries AERROR_ROW, this is how it is mapped back. The mark PR_DEI010_11 with '1'
// is written even when stays is empty. It follows only a successful posting, because the refusal
// below throws first. Errors other than EProcRefusal propagate unchanged.
void PostRoomCharges(Connection &connection, const QList<TRoomChargeStay> &stays, const QString &upjang,
                     const QString &taskDate, const QString &dong, const WriteAuthor &author,
                     const std::function<void(qsizetype)> &progress)
{
    if (!stays.isEmpty()) {
        QStringList rsvNos, manageNos;
        for (const TRoomChargeStay &stay : stays) {
            rsvNos << stay.rsvNo;
            manageNos << stay.manageNo;
        }
        StoredProc post(&connection);
        post.setProcName(QStringLiteral("PR_DEI010_02"));
        post.bind(u"AUPJANG_CODE", upjang);
        post.bind(u"ATASK_DATE", taskDate);
        post.bind(u"ARSV_NOS", textArray(rsvNos));
        post.bind(u"AMANAGE_NOS", textArray(manageNos));
        post.bind(u"ADONG_GUBUN", dong);
        post.bind(u"AREMARKS", QString());
        try {
            post.execChecked(author);
        } catch (const EProcRefusal &e) {
            // AERROR_ROW counts from 1. A value of 3 names stays[2]. A value of 0 or an empty
            // parameter gives -1, which is clamped to the first stay. A value past the end makes
            // value() return an empty stay, so the text starts with an empty room number.
            const qsizetype at = post.paramByName(u"AERROR_ROW").value().toLongLong() - 1;
            throw EAppError(stays.value(std::max<qsizetype>(0, at)).roomNo +
                            QStringLiteral("호 객실료 발생중 오류가 발생되었습니다.") +
                            QStringLiteral("\r\r\r") + e.message());
        }
        // Called once, with the full count, after the whole array was posted.
        if (progress)
            progress(stays.size());
    }
    StoredProc mark(&connection);
    mark.setProcName(QStringLiteral("PR_DEI010_11"));
    mark.bind(u"AUPJANG_CODE", upjang);
    mark.bind(u"ATASK_DATE", taskDate);
    mark.bind(u"AEDITSTATUS", QStringLiteral("1"));
    mark.execChecked(author);
}

// The data panel and delete are hidden. Save becomes the posting and Add the rate check. A date,
// weekday and season row with the start-mark button is placed on the search panel. Both the button
// and F10 run bbtOKClick.
TfrmDEI010::TfrmDEI010(QWidget *parent) : TfrmDZI020(parent)
{
    setObjectName(QStringLiteral("frmDEI010"));
    setWindowTitle(QStringLiteral("객실료발생"));
    panData->hide();
    bbtDelete->hide();
    bbtDelete->setEnabled(false);
    popHotkeyDelete->setEnabled(false);
    bbtSave->setText(QStringLiteral("객실료 발생(F2)"));
    bbtAdd->setText(QStringLiteral("객실요금확인(F4)"));

    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    auto *lblTaskDate = new QLabel(QStringLiteral("영업일자"), criteria);
    medTaskDate = NewDateEdit(criteria, QStringLiteral("medTaskDate"), 90);
    medTaskDate->setReadOnly(true);
    wlbYoil = new QLabel(criteria);
    wlbYoil->setObjectName(QStringLiteral("wlbYoil"));
    wlbYoil->setFixedWidth(40);
    wlbYoil->setAlignment(Qt::AlignCenter);
    wlbYoil->setFrameShape(QFrame::Panel);
    wlbYoil->setFrameShadow(QFrame::Sunken);
    wlbSeason = new QLabel(criteria);
    wlbSeason->setObjectName(QStringLiteral("wlbSeason"));
    wlbSeason->setMinimumWidth(120);
    wlbSeason->setFrameShape(QFrame::Panel);
    wlbSeason->setFrameShadow(QFrame::Sunken);
    bbtOK = new QPushButton(QStringLiteral("마감작업 시작표시(F10)"), criteria);
    bbtOK->setObjectName(QStringLiteral("bbtOK"));
    row->addWidget(lblTaskDate);
    row->addWidget(medTaskDate);
    row->addWidget(wlbYoil);
    row->addWidget(wlbSeason);
    row->addSpacing(12);
    row->addWidget(bbtOK);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);
    popHotNAStart = FormKit::addHotkey(this, QStringLiteral("popHotNAStart"),
                                       QStringLiteral("마감작업 시작표시"), QKeySequence(Qt::Key_F10));
    FormKit::bind(bbtOK, &QPushButton::clicked, this, &TfrmDEI010::bbtOKClick);
    FormKit::bind(popHotNAStart, &QAction::triggered, this, &TfrmDEI010::bbtOKClick);

    // Field names match the columns of kPostingSql. The hidden ones carry the keys, guest type,
    // check-in type, user code and remarks that the posting, the rate popup and the remarks memos
    // read from a row.
    SetFields({
        InputField::Text("UPJANG_CODE", "영업장코드").Hidden(),
        InputField::Text("RSV_NO", "예약번호").Hidden(),
        InputField::Text("MANAGE_NO", "관리번호").Hidden(),
        InputField::Text("TEMP_RSV_NO", "예약번호", 90).Center().FooterCount(),
        InputField::Text("ROOM_NO", "객실번호", 65).Center(),
        InputField::Text("ROOM_TYPE", "객실유형", 60).Center(),
        InputField::Text("GUEST_NAME", "투숙객명", 110),
        InputField::Date("CHECKIN_DATE", "입실일자", 85),
        InputField::Text("NIGHTS", "박수", 40).Right().Integer(),
        InputField::Date("CHECKOUT_DATE", "퇴실일자", 85),
        InputField::Text("GUEST_TYPE", "고객유형").Hidden(),
        InputField::Text("GUEST_TYPE_NAME", "고객유형", 80),
        InputField::Text("PERSON_CNT", "투숙인원", 60).Right().Integer(),
        InputField::Text("OVER_PERSON", "초과인원", 60).Right().Integer(),
        InputField::Text("TAX_YN", "TAX", 40).Center().YesNoCheck(),
        InputField::Text("MAIN_YN", "메인객실", 60).Center().YesNoCheck(),
        InputField::Number("HALIN_RATE", "할인율", 55).Right(),
        InputField::Number("UNIT_AMT", "객실요금", 90).Right().Format("#,##0").FooterSum(),
        InputField::Text("RSV_REMARKS", "예약참고").Hidden(),
        InputField::Text("REMARKS", "등록참고").Hidden(),
        InputField::Text("CHECKIN_TYPE", "입실유형").Hidden(),
        InputField::Text("USER_CODE", "본인여부").Hidden(),
        InputField::Number("FNB_AMT", "MEAL", 80).Right().Format("#,##0").FooterSum(),
    });
    // Every column is made read-only, so the grid only lists what will be posted.
    for (int c = 0; c < rgrGrid->colCount(); ++c)
        rgrGrid->column(c).setReadOnly(true);
    rgrGrid->setFooterVisible(true);
    rgrGrid->setOptions(TCustomRealGrid::wgoAlwaysShowSelection | TCustomRealGrid::wgoArrowMove |
                        TCustomRealGrid::wgoRowSelect);
    // a stay without tax stands out
    rgrGrid->OnDrawRow = [this](int r, CellPaint &paint) {
        if (Cell(u"TAX_YN", r) == QLatin1String("N") && !paint.selected)
            paint.color = clYellow;
    };

    // Lists the unbalanced departures found by CheckBeforeStartMark. Its fields match kBalanceSql.
    // It stays hidden until a check fills it, and bbtCancelClick hides it again.
    rgrBalace = new TRealGrid(this);
    rgrBalace->setObjectName(QStringLiteral("rgrBalace"));
    rgrBalace->setColumnSpecs(
        {QStringLiteral("영업장코드;field=UPJANG_CODE;hidden"),
         QStringLiteral("예약번호;field=RSV_NO;hidden"), QStringLiteral("관리번호;field=MANAGE_NO;hidden"),
         QStringLiteral("예약번호;field=TEMP_MANAGE_NO;width=90;align=center;footer=count"),
         QStringLiteral("객실번호;field=ROOM_NO;width=65;align=center"),
         QStringLiteral("투숙객명;field=GUEST_NAME;width=110"),
         QStringLiteral("객실유형;field=ROOM_TYPE;width=60;align=center"),
         QStringLiteral("입실일자;field=CHECKIN_DATE;width=85;align=center;format=9999-99-99;0;"),
         QStringLiteral("박수;field=NIGHTS;width=40;align=right;type=int"),
         QStringLiteral("퇴실일자;field=CHECKOUT_DATE;width=85;align=center;format=9999-99-99;0;"),
         QStringLiteral("매출;field=CHARGE;width=90;align=right;type=num;format=#,##0;footer=sum"),
         QStringLiteral("입금;field=IPGUM;width=90;align=right;type=num;format=#,##0;footer=sum"),
         QStringLiteral("잔액;field=BALANCE;width=90;align=right;type=num;format=#,##0;footer=sum")});
    for (int c = 0; c < rgrBalace->colCount(); ++c)
        rgrBalace->column(c).setReadOnly(true);
    rgrBalace->setFooterVisible(true);
    rgrBalace->hide();

    // the remarks of the selected stay, below the grids
    auto *remarks = new QWidget(panGrid);
    remarks->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *remarkRow = new QHBoxLayout(remarks);
    remarkRow->setContentsMargins(0, 2, 0, 0);
    // Builds one captioned, read-only, fixed-height memo in red bold. Each memo gets an equal
    // share of the row's width.
    auto memo = [remarks, remarkRow](const QString &name, const QString &caption) {
        auto *box = new QVBoxLayout;
        box->addWidget(new QLabel(caption, remarks));
        auto *m = new QPlainTextEdit(remarks);
        m->setObjectName(name);
        m->setReadOnly(true);
        m->setFixedHeight(52);
        m->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        box->addWidget(m);
        remarkRow->addLayout(box, 1);
        return m;
    };
    memRsvRemarks = memo(QStringLiteral("memRsvRemarks"), QStringLiteral("예약참고"));
    memRemarks = memo(QStringLiteral("memRemarks"), QStringLiteral("등록참고"));
    // The balance grid and the remarks row are added only when panGrid already has a box layout.
    // Otherwise they are created but not placed.
    if (auto *box = qobject_cast<QBoxLayout *>(panGrid->layout())) {
        box->addWidget(rgrBalace, 1);
        box->addWidget(remarks);
    }

    // The room number placeholder is replaced through ShowTaskMessage while posting. pgbTask is
    // the panel's own bar.
    panTask = new TTaskPanel(QStringLiteral("XXXX 호 객실료 발생중.."), this);
    pgbTask = panTask->pgbTask;

    // Set once. bbtSearchClick binds the parameters before each search.
    qryQuery.setSql(QString::fromUtf8(kPostingSql));
}

// The season label is the detail name of the house's season code for the date under head 'C0012'.
// It is empty when the date has no season row. SetButtonStates runs last, so the buttons follow
// the stored flag.
void TfrmDEI010::FormCreate()
{
    TfrmDZI020::FormCreate();
    TaskDate = GetTaskDate();
    medTaskDate->setValue(TaskDate);
    wlbYoil->setText(GetDayOfWeekText(TaskDate, true));
    wlbSeason->setText(readValue(
        QStringLiteral("SELECT Z.DETAIL_NAME FROM CX011MS S, ZX010MS Z"
                       " WHERE S.UPJANG_CODE = :AUPJANG_CODE AND S.USE_DATE = :ATASK_DATE"
                       "   AND Z.HEAD = 'C0012' AND Z.DETAIL = S.HOTEL_SEASON_CODE"),
        {{QStringLiteral("AUPJANG_CODE"), CurUpjangCode}, {QStringLiteral("ATASK_DATE"), TaskDate}}));
    SetButtonStates();
}

void TfrmDEI010::FormResize()
{
    TfrmDZI020::FormResize();
    // Keeps the task panel centred after the base class has laid the form out.
    panTask->Centre();
}

void TfrmDEI010::ShowTaskMessage(const QString &text)
{
    panTask->ShowTaskMessage(text);
}

// True only for a stored "Y". A missing DE010MS row counts as not started.
bool TfrmDEI010::IsCloseStarted()
{
    return readValue(QStringLiteral("SELECT NA_START FROM DE010MS WHERE TASK_DATE = :ATASK_DATE"
                                    " AND UPJANG_CODE = :AUPJANG_CODE"),
                     {{QStringLiteral("ATASK_DATE"), TaskDate},
                      {QStringLiteral("AUPJANG_CODE"), CurUpjangCode}}) == QLatin1String("Y");
}

// The start mark and the search exclude each other. Before the mark only the mark can be run,
// after it only the search.
void TfrmDEI010::SetButtonStates()
{
    const bool started = IsCloseStarted();
    bbtOK->setEnabled(!started);
    popHotNAStart->setEnabled(!started);
    bbtSearch->setEnabled(started);
    popHotkeySearch->setEnabled(started);
}

// Shared by the start mark and the posting. The checks run in this order: the sales-accounting
// close for the date, then NA_2_SW, NA_END and NA_1_SW. Each refusal clears the task message
// before its dialog. A date without a DE010MS row passes all three flag checks, because each value
// is then empty.
bool TfrmDEI010::CheckCloseFlags()
{
    const QList<std::pair<QString, QString>> key{{QStringLiteral("ATASK_DATE"), TaskDate},
                                                 {QStringLiteral("AUPJANG_CODE"), CurUpjangCode}};
    auto refuse = [this](const QString &text) {
        ShowTaskMessage({});
        ShowErrorDialog(text);
        return false;
    };
    ShowTaskMessage(QStringLiteral("영업회계 마감체크중.."));
    // The statement names only ATASK_DATE, so readValue drops the upjang from key and the close is
    // looked up per sale date.
    if (readValue(QStringLiteral("SELECT CLOSE_YN FROM KE010MS WHERE SALE_DATE = :ATASK_DATE"), key) ==
        QLatin1String("Y"))
        return refuse(QStringLiteral("영업회계 마감이 완료되었습니다.") + kCannotPost);

    ShowTaskMessage(QStringLiteral("호텔 마감체크중.."));
    Query q(sharedConnection());
    q.setSql(
        QStringLiteral("SELECT NVL(NA_START, 'N'), NVL(NA_1_SW, 'N'), NVL(NA_2_SW, 'N'), NVL(NA_END, 'N')"
                       " FROM DE010MS WHERE TASK_DATE = :ATASK_DATE AND UPJANG_CODE = :AUPJANG_CODE"));
    q.bind(u"ATASK_DATE", TaskDate);
    q.bind(u"AUPJANG_CODE", CurUpjangCode);
    q.open();
    const bool found = !q.isEmpty();
    const QString na1 = found ? q.fields(1).asString() : QString();
    const QString na2 = found ? q.fields(2).asString() : QString();
    const QString naEnd = found ? q.fields(3).asString() : QString();
    q.close();
    if (na2 == QLatin1String("Y"))
        return refuse(QStringLiteral("일마감작업이 완료되었습니다") + kCannotPost);
    if (naEnd == QLatin1String("Y"))
        return refuse(QStringLiteral("호텔마감이 완료되었습니다.") + kCannotPost);
    // NA_1_SW set means the charges were already posted, so a second posting is refused here.
    if (na1 == QLatin1String("Y"))
        return refuse(QStringLiteral("객실료가 이미 발생되어있습니다.") + kCannotPost);
    ShowTaskMessage({});
    return true;
}

// Both lists are cleared first. A refused or abandoned check then leaves nothing for a later start
// mark to end. The asks (holds, defects, arrivals still missing) can be accepted. The refusals
// (balance, due-outs, card and deferred differences) stop the mark.
bool TfrmDEI010::CheckBeforeStartMark()
{
    m_holdsToRelease.clear();
    m_defectsToClose.clear();
    if (!CheckCloseFlags())
        return false;
    const QList<std::pair<QString, QString>> key{{QStringLiteral("ATASK_DATE"), TaskDate},
                                                 {QStringLiteral("AUPJANG_CODE"), CurUpjangCode}};
    auto refuse = [this](const QString &text) {
        ShowTaskMessage({});
        ShowErrorDialog(text);
        return false;
    };

    ShowTaskMessage(QStringLiteral("INVENTORY 내역체크중.."));
    // a refusal names the rooms, so the auditor knows whom to call
    auto rooms = [](const QString &list) { return QStringLiteral("\r객실번호 : ") + list; };
    // The function's text is a room list. Empty means no hold ends unreleased tonight.
    QString blocking =
        readValue(QStringLiteral("SELECT FN_DEI010_ENDING_HOLDS(:AUPJANG_CODE, :ATASK_DATE)"), key);
    // A hold and a defect are ended on the front desk's and housekeeping's own screens,
    // neither of them the night auditor's: one whose period ends tonight is over with the
    // night anyway, so he is asked to end it with the start mark (the record names him)
    // instead of being stopped.
    if (!blocking.isEmpty()) {
        ShowTaskMessage({});
        if (!AskDialog(
                QStringLiteral("금일 종료예정인 INVENTORY 객실중 해제가 이루어지지 않은 객실이 존재합니다.") +
                rooms(blocking) + QStringLiteral("\r\r해제하고 마감작업을 시작하시겠습니까?")))
            return false;
        // Kept for bbtOKClick, which passes it to PR_DEI010_12 inside the save.
        m_holdsToRelease = blocking;
    }

    ShowTaskMessage(QStringLiteral("OUT OF ORDER 내역체크중.."));
    blocking = readValue(QStringLiteral("SELECT FN_DEI010_ENDING_DEFECTS(:AUPJANG_CODE, :ATASK_DATE)"), key);
    if (!blocking.isEmpty()) {
        ShowTaskMessage({});
        if (!AskDialog(
                QStringLiteral("금일 종료예정인 ORDER 객실중 해제가 이루어지지 않은 객실이 존재합니다.") +
                rooms(blocking) + QStringLiteral("\r\r처리완료로 해제하고 마감작업을 시작하시겠습니까?")))
            return false;
        m_defectsToClose = blocking;
    }

    ShowTaskMessage(QStringLiteral("퇴실객실 밸런스체크중.."));
    Query balance(sharedConnection());
    balance.setSql(QString::fromUtf8(kBalanceSql));
    balance.bind(u"AUPJANG_CODE", CurUpjangCode);
    balance.bind(u"ATASK_DATE", TaskDate);
    balance.open();
    // The rows decide the refusal: any unbalanced departure shows both grids and stops the mark.
    // No rows hides the balance grid again.
    FillGridByField(*rgrBalace, balance);
    balance.close();
    if (rgrBalace->rowCount() > 0) {
        rgrBalace->show();
        rgrGrid->show();
        return refuse(QStringLiteral("금일 퇴실객실중 밸런스가 '0'이 아닌 객실이 존재합니다.") + kCannotPost);
    }
    rgrBalace->hide();

    ShowTaskMessage(QStringLiteral("미퇴실 객실 체크중.."));
    // the start mark's own checks (FN_DEI010_START_REFUSAL) read the same functions
    blocking = readValue(QStringLiteral("SELECT FN_DEI010_DUE_OUTS(:AUPJANG_CODE, :ATASK_DATE)"), key);
    if (!blocking.isEmpty())
        return refuse(QStringLiteral("아직 퇴실하지 않은 객실이 존재합니다.") + rooms(blocking) +
                      kCannotPost);

    ShowTaskMessage(QStringLiteral("신용카드 승인금액 체크중.."));
    // Any nonzero difference refuses, whatever its sign.
    if (readNumber(QStringLiteral("SELECT FN_DEI010_CARD_DIFF(:AUPJANG_CODE, :ATASK_DATE)"), key) != 0)
        return refuse(QStringLiteral("신용카드 금액이 정확하지 않습니다.") + kCannotPost);

    ShowTaskMessage(QStringLiteral("객실후불금액 체크중.."));
    if (readNumber(QStringLiteral("SELECT FN_DEI010_DEFERRED_DIFF(:AUPJANG_CODE, :ATASK_DATE)"), key) != 0)
        return refuse(QStringLiteral("객실 후불금액이 정확하지 않습니다.") + kCannotPost);

    ShowTaskMessage(QStringLiteral("미입실 객실체크중.."));
    // The rooms still to arrive: booked minus checked-in rooms of reservations in status R or U
    // that arrive on the date. NVL makes a date without such reservations read as 0.
    const qint64 notArrived =
        readNumber(QStringLiteral("SELECT NVL(SUM(ROOM_CNT - CHECKIN_ROOM_CNT), 0) FROM CA010MS"
                                  " WHERE UPJANG_CODE = :AUPJANG_CODE"
                                  " AND CHECKIN_DATE = :ATASK_DATE"
                                  " AND STATUS_CODE IN ('R', 'U')"),
                   key);
    ShowTaskMessage({});
    // Only asks. A missing arrival does not stop the mark once the auditor accepts.
    if (notArrived > 0 &&
        !AskDialog(QStringLiteral("아직 입실하지 않은 객실이 존재합니다.\r\r객실료를 발생시키시겠습니까?")))
        return false;
    return true;
}

// A refused or declined check also disables posting, so Save cannot follow a check that failed.
// bbtCancelClick turns it back on.
void TfrmDEI010::bbtOKClick()
{
    FormKit::requireUsable(bbtOK);
    TaskDate = GetTaskDate();
    if (!CheckBeforeStartMark()) {
        bbtSave->setEnabled(false);
        return;
    }
    SaveOptions options;
    options.owner = this;
    // The password prompt of RunSave is keyed by the first status bar panel's text.
    options.passwordProgram = stbMessage->panelText(0);
    options.onFailure = [this] { ShowTaskMessage({}); };
    const bool saved = RunSave(options, [this](const WriteAuthor &author) {
        // PR_DEI010_12 runs only when the auditor agreed to end holds or defects, and always
        // before the mark in the same RunSave call.
        if (!m_holdsToRelease.isEmpty() || !m_defectsToClose.isEmpty()) {
            StoredProc end(sharedConnection());
            end.setProcName(QStringLiteral("PR_DEI010_12"));
            end.bind(u"AUPJANG_CODE", CurUpjangCode)
                .bind(u"ATASK_DATE", TaskDate)
                .bind(u"AHOLD_ROOMS", m_holdsToRelease)
                .bind(u"ADEFECT_ROOMS", m_defectsToClose);
            end.execChecked(author);
        }
        StoredProc proc(sharedConnection());
        proc.setProcName(QStringLiteral("PR_DEI010_11"));
        proc.bind(u"AUPJANG_CODE", CurUpjangCode);
        proc.bind(u"ATASK_DATE", TaskDate);
        proc.bind(u"AEDITSTATUS", QStringLiteral("2"));
        proc.execChecked(author);
    });
    if (!saved)
        return;
    // On success the buttons are switched directly, without reading the flag again, and the
    // in-house list is loaded for posting.
    bbtOK->setEnabled(false);
    popHotNAStart->setEnabled(false);
    bbtSearch->setEnabled(true);
    popHotkeySearch->setEnabled(true);
    bbtSearchClick();
}

// The parameters must be bound before the base search runs qryQuery.
void TfrmDEI010::bbtSearchClick()
{
    TaskDate = GetTaskDate();
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    qryQuery.bind(u"ATASK_DATE", TaskDate);
    qryQuery.bind(u"AHEAD", QStringLiteral("Z0006"));
    TfrmDZI020::bbtSearchClick();
    // At least 1, so an empty list does not leave the bar with a zero range. QProgressBar shows a
    // busy indicator when minimum and maximum are both 0.
    pgbTask->setMaximum(std::max(1, rgrGrid->rowCount()));
    pgbTask->setValue(0);
    // Fills the remarks memos for whichever row the search left current.
    rgrGridRowEnter();
}

void TfrmDEI010::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    const int r = rgrGrid->row();
    // The row is -1 or out of range when the list is empty, which clears both memos.
    const bool any = r >= 0 && r < rgrGrid->rowCount();
    memRsvRemarks->setPlainText(any ? Cell(u"RSV_REMARKS", r) : QString());
    memRemarks->setPlainText(any ? Cell(u"REMARKS", r) : QString());
}

// Only the close flags are checked again here, not the start-mark checks. Stays are taken from
// every grid row in grid order, so a refusal's room number is the listed row's.
void TfrmDEI010::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    TaskDate = GetTaskDate();
    if (!CheckCloseFlags())
        return;
    const int rows = rgrGrid->rowCount();
    pgbTask->setMaximum(std::max(1, rows));
    pgbTask->setValue(0);
    SaveOptions options;
    options.owner = this;
    options.passwordProgram = stbMessage->panelText(0);
    options.onFailure = [this] { ShowTaskMessage({}); };
    QList<TRoomChargeStay> stays;
    stays.reserve(rows);
    for (int r = 0; r < rows; ++r)
        stays.append(
            {Cell(u"UPJANG_CODE", r), Cell(u"RSV_NO", r), Cell(u"MANAGE_NO", r), Cell(u"ROOM_NO", r)});
    // the panel is painted at most a hundred times: a repaint per stay of a large house
    // would cost more than its posting
    const qsizetype step = std::max<qsizetype>(1, stays.size() / 100);
    const bool saved = RunSave(options, [&](const WriteAuthor &author) {
        WaitCursor wait;
        if (!stays.isEmpty())
            ShowTaskMessage(stays.first().roomNo + QStringLiteral("호 객실료 발생중.."));
        PostRoomCharges(*sharedConnection(), stays, CurUpjangCode, TaskDate, CurDongCode, author,
                        [&](qsizetype done) {
                            // Returns early unless done is a multiple of step or the last stay. At
                            // the last stay the bar is filled and no room message follows.
                            if (done % step != 0 && done != stays.size())
                                return;
                            pgbTask->setValue(int(done));
                            if (done < stays.size())
                                ShowTaskMessage(stays[done].roomNo + QStringLiteral("호 객실료 발생중.."));
                        });
    });
    // Cleared both after success and after a failed save.
    ShowTaskMessage({});
    if (!saved)
        return;
    ShowInfoDialog(QStringLiteral("객실료 발생작업이 완료되었습니다."));
    // The list is cleared before SetButtonStates reads the flag again.
    TfrmDZI020::bbtCancelClick();
    SetButtonStates();
    // The close button's way: embedded in a tab, the main window frees the tab with it.
    bbtCloseClick();
}

void TfrmDEI010::bbtCancelClick()
{
    // Also re-enables bbtSave, which a refused start-mark check disabled.
    TfrmDZI020::bbtCancelClick();
    rgrBalace->hide();
    memRsvRemarks->clear();
    memRemarks->clear();
    bbtSave->setEnabled(true);
    SetButtonStates();
}

// Opens the daily rate popup for the selected stay. The guest type, the room type and the checkout
// date are each passed twice. When the popup returns false nothing changes. Otherwise the list is
// reloaded, so the posting uses the rates as they now stand.
void TfrmDEI010::bbtAddClick()
{
    FormKit::requireUsable(bbtAdd);
    const int r = rgrGrid->row();
    if (r < 0 || r >= rgrGrid->rowCount())
        return;
    Decimal dayRate, totalRate;
    bool ratesChanged = false;
    const QString guestType = Cell(u"GUEST_TYPE", r);
    const QString roomType = Cell(u"ROOM_TYPE", r);
    if (!OpenDailyRoomRates(QStringLiteral("Y"), Cell(u"CHECKIN_TYPE", r), Cell(u"UPJANG_CODE", r),
                            Cell(u"RSV_NO", r), Cell(u"MANAGE_NO", r), guestType, guestType, roomType,
                            roomType, Cell(u"CHECKIN_DATE", r), Cell(u"CHECKOUT_DATE", r),
                            Cell(u"CHECKOUT_DATE", r), Cell(u"USER_CODE", r), dayRate, totalRate,
                            ratesChanged, true, true))
        return;
    TfrmDZI020::bbtCancelClick();
    bbtSearchClick();
    // Focus moves one tab stop back from the focused widget, or from the grid when nothing has
    // focus.
    if (QWidget *back =
            NextTabStop(QApplication::focusWidget() ? QApplication::focusWidget() : rgrGrid, false))
        back->setFocus(Qt::BacktabFocusReason);
}

// Enter in the read-only date field runs the start mark when it can. Otherwise it runs the search.
// The key is consumed either way.
bool TfrmDEI010::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    if (sender == medTaskDate && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (bbtOK->isVisible() && bbtOK->isEnabled())
            bbtOKClick();
        else if (bbtSearch->isVisible() && bbtSearch->isEnabled())
            bbtSearchClick();
        return true;
    }
    return TfrmDZI020::edtKeyDown(sender, e);
}
