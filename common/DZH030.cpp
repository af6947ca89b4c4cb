/*
 * Builds an embeddable panel that shows a reservation or stay, a history grid over cdsUserHistory
 * with the food and beverage charges of its selected stay, a member's use dates and photograph,
 * and a hotel history by guest name. The constructor binds the designer widgets, points six
 * queries at the main form's connection and sets up their grids. It sends keys, focus and memo
 * double-clicks through eventFilter. A host calls SetKeys before ShowRsvInfo, ShowMemberExtras or
 * ShowHotelHistory, and the remark editors come from callbacks registered once through
 * SetRemarkEditors.
 */
#include "DZH030.h"

#include "DZH031.h"
#include "PopupWrappers.h"
#include "app/base/Lookup.h"
#include "StayLookup.h"

#include "app/base/AppStyle.h"
#include "app/base/Dispatch.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DZH030.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// :ARSV_NO is bound once and used in several places. The event number and name appear only for the
// group reservation kind bound in ShowRsvInfo, and PAY_CODE names the earliest paid line with pay
// code 115.
const QString kRsvInfoSql = QStringLiteral(
    "SELECT TO_CHAR(TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8))) AS RSV_NO, A.ACCEPT_NAME, FN_ZA010MS_04(A.ACCEPT_TEL_NO) AS ACCEPT_TEL_NO,"
    "       A.ROOM_TYPE, FN_GET_CODE_NAME(:AROOM_TYPE, A.ROOM_TYPE) AS ROOM_TYPE_NAME,"
    "       A.ROOM_VIEW, FN_GET_CODE_NAME(:AROOM_VIEW, A.ROOM_VIEW) AS ROOM_VIEW_NAME, A.EXCLUSIVE_CODE,"
    "       CASE WHEN A.RSV_GUBUN = :ARSV_GUBUN_GROUP THEN B.MEMBER_NO END AS EVENT_NO,"
    "       CASE WHEN A.RSV_GUBUN = :ARSV_GUBUN_GROUP THEN B.MEMBER_NAME END AS EVENT_NAME,"
    "       FN_DZH030_01(:ARSV_NO) AS RSV_NAME, FN_DZH030_02(:ARSV_NO) AS RSV_AMT,"
    "       FN_DZH030_03(:ARSV_NO) - FN_DZH030_04(:ARSV_NO) AS USE_RSV_AMT,"
    "       (SELECT FN_GET_CODE_NAME('Z0016', C.PAY_CODE) FROM CB010MS C"
    "         WHERE C.RSV_NO = A.RSV_NO AND C.IPGUM_YN = 'Y' AND C.PAY_CODE = '115'"
    "         ORDER BY C.SEQ_NO LIMIT 1) AS PAY_CODE,"
    "       FN_DZH030_05(:ARSV_NO) AS RSV_AMT_115, A.REMARKS, A.STATUS_CODE, A.NURI_YN,"
    "       FN_GET_EMP_NAME(A.I_EMP_NO) AS I_EMP_NO, TO_CHAR(A.I_DATE, 'YYYY-MM-DD HH24:MI') AS I_DATE,"
    "       FN_GET_EMP_NAME(A.U_EMP_NO) AS U_EMP_NO, TO_CHAR(A.U_DATE, 'YYYY-MM-DD HH24:MI') AS U_DATE"
    "  FROM CA010MS A LEFT JOIN BB010MS B ON A.MEMBER_NO = B.MEMBER_NO"
    " WHERE A.RSV_NO = :ARSV_NO");

const QString kRemarksSql = QStringLiteral(
    "SELECT REMARKS FROM DA010MS WHERE RSV_NO = :ARSV_NO AND MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)");

// The query returns one row per DZ010MS row of the place, and ShowRsvInfo reads only the RSV_AMT
// of the row it lands on.
const QString kRsvAmtSql =
    QStringLiteral("SELECT FN_DC030MS_04(:AUPJANG_CODE, :ARSV_NO, :AMANAGE_NO, TASK_DATE, '20') AS RSV_AMT"
                   "  FROM DZ010MS WHERE UPJANG_CODE = :AUPJANG_CODE");

// A walk-in: the registered room's type and view.
const QString kNonRsvSql = QStringLiteral(
    "SELECT TO_CHAR(TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8))) AS RSV_NO,"
    "       B.ROOM_TYPE, FN_GET_CODE_NAME('DA009', B.ROOM_TYPE) AS ROOM_TYPE_NAME,"
    "       B.ROOM_VIEW, FN_GET_CODE_NAME('DA004', B.ROOM_VIEW) AS ROOM_VIEW_NAME, B.EXCLUSIVE_CODE,"
    "       '비예약 입실' AS ACCEPT_NAME"
    "  FROM DA010MS A JOIN DZ020MS B ON B.ROOM_NO = A.ROOM_NO"
    " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO"
    "   AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)");

// Only the guest name is bound. The place code and the lower arrival bound are fixed in the SQL,
// and the newest arrivals come first.
const QString kApenHistorySql =
    QStringLiteral("SELECT RSV_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME, FN_ZA010MS_04(MOBILE_TEL) AS GUESTID,"
                   "       TO_CHAR(TO_DATE(CHECKIN_DATE, 'YYYYMMDD'), 'YYYY-MM-DD') AS CHECKIN_DATE,"
                   "       TO_CHAR(TO_DATE(CHECKOUT_DATE, 'YYYYMMDD'), 'YYYY-MM-DD') AS CHECKOUT_DATE,"
                   "       TO_DATE(CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(CHECKIN_DATE, 'YYYYMMDD') AS NIGHT,"
                   "       FN_DC020MS_01(UPJANG_CODE, RSV_NO, CAST(MANAGE_NO AS TEXT))"
                   "         + FN_DC040MS_01(UPJANG_CODE, RSV_NO, CAST(MANAGE_NO AS TEXT)) AS SALE_AMT,"
                   "       REMARKS"
                   "  FROM DA010MS"
                   " WHERE CHECKIN_DATE >= '20150101' AND CHECKIN_DATE <= TO_CHAR(LOCALTIMESTAMP, 'YYYYMMDD')"
                   "   AND OUT_YN <> 'C' AND UPJANG_CODE = '1001' AND GUEST_NAME = :AGUEST_NAME"
                   " ORDER BY CHECKIN_DATE DESC, RSV_NO");

// Only lines in one of the two bound item states are returned, each with the name of the place
// that raised it.
const QString kFnbSql = QStringLiteral(
    "SELECT A.TASK_DATE, A.RAISE_UPJANG_CODE, B.UPJANG_NAME, A.DEFERED_AMT, A.POS_NO, A.BILL_NO"
    "  FROM DC040MS A, JA010MS B"
    " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO"
    "   AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"
    "   AND A.ITEM_STAT IN (:AITEM_STAT_NORMAL, :AITEM_STAT_SEND) AND A.RAISE_UPJANG_CODE = B.UPJANG_CODE"
    // a moved line's reversing line (its FIRST_ key names another line of this folio) is no sale
    "   AND NOT (A.FIRST_UPJANG_CODE = A.UPJANG_CODE AND A.FIRST_RSV_NO = A.RSV_NO"
    "            AND A.FIRST_MANAGE_NO = A.MANAGE_NO"
    "            AND (A.FIRST_TASK_DATE, A.FIRST_SEQ_NO) <> (A.TASK_DATE, A.SEQ_NO))"
    " ORDER BY A.U_EMP_NO, A.TASK_DATE, A.SEQ_NO");

// This is the background of history rows whose arrival date is later than the task date stored by
// SetKeys.
constexpr TColor FutureStayColor = 0xC0F5CD;

} // namespace

TfrmDZH030::TfrmDZH030(QWidget *owner) : QWidget(owner), m_ui(new Ui::TfrmDZH030)
{
    setObjectName(QStringLiteral("frmDZH030"));
    m_ui->setupUi(this);
    PageControl1 = m_ui->PageControl1;
    panRsvInfo = m_ui->panRsvInfo;
    wlbRsvNo = m_ui->wlbRsvNo;
    wlbNuri = m_ui->wlbNuri;
    wlbRoomType = m_ui->wlbRoomType;
    wlbRoomTypeName = m_ui->wlbRoomTypeName;
    wlbRoomView = m_ui->wlbRoomView;
    wlbRoomViewName = m_ui->wlbRoomViewName;
    wlbExclusiveCode = m_ui->wlbExclusiveCode;
    wlbEventNo = m_ui->wlbEventNo;
    wlbEventName = m_ui->wlbEventName;
    wlbRsvDepositName = m_ui->wlbRsvDepositName;
    wlbRsvAmtGubun = m_ui->wlbRsvAmtGubun;
    wlbAcceptName = m_ui->wlbAcceptName;
    wlbAcceptTelNo = m_ui->wlbAcceptTelNo;
    wlbIEmp = m_ui->wlbIEmp;
    wlbIDate = m_ui->wlbIDate;
    nedRsvDeposit = m_ui->nedRsvDeposit;
    nedUseRsvDeposit = m_ui->nedUseRsvDeposit;
    RSVAMT115 = m_ui->RSVAMT115;
    lblRsvInfo = m_ui->lblRsvInfo;
    Label9 = m_ui->Label9;
    lblPicCaption = m_ui->lblPicCaption;
    imgMemberPic = m_ui->imgMemberPic;
    mmoRsvRemark = m_ui->mmoRsvRemark;
    mmoRemark = m_ui->mmoRemark;
    medDateFrom = m_ui->medDateFrom;
    medDateTo = m_ui->medDateTo;
    wlbDateFrom = m_ui->wlbDateFrom;
    wlbDateTo = m_ui->wlbDateTo;
    rbtGuestName = m_ui->rbtGuestName;
    rbtIDNo = m_ui->rbtIDNo;
    rgrHistory = m_ui->rgrHistory;
    rgrFNB = m_ui->rgrFNB;
    rgrApenHistory = m_ui->rgrApenHistory;
    rgrUseDate = m_ui->rgrUseDate;

    // All six queries share the main form's connection, and the two datasets open through their
    // queries.
    Connection *db = &frmZZD000->dbsDB;
    for (Query *q : {&qryGetRsvInfo, &qryRemarks, &qryGetRsvAmt, &qryGetNonRsvInfo, &qryApenHistory, &qryFNB})
        q->setConnection(db);
    qryGetRsvInfo.setSql(kRsvInfoSql);
    qryRemarks.setSql(kRemarksSql);
    qryGetRsvAmt.setSql(kRsvAmtSql);
    qryGetNonRsvInfo.setSql(kNonRsvSql);
    qryApenHistory.setSql(kApenHistorySql);
    qryFNB.setSql(kFnbSql);
    cdsApenHistory.setQuery(&qryApenHistory);
    cdsFNB.setQuery(&qryFNB);

    // The exclusive code label stays hidden, but ShowRsvInfo still fills it.
    wlbExclusiveCode->hide();
    mmoRsvRemark->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    setUpGrids();

    // The date edits and radio buttons are filtered for key navigation and focus colour. The memos
    // are filtered through their viewports, where mouse double-clicks arrive.
    for (QWidget *w : {static_cast<QWidget *>(medDateFrom), static_cast<QWidget *>(medDateTo),
                       static_cast<QWidget *>(rbtGuestName), static_cast<QWidget *>(rbtIDNo)})
        w->installEventFilter(this);
    mmoRsvRemark->viewport()->installEventFilter(this);
    mmoRemark->viewport()->installEventFilter(this);
    // Each date edit keeps its day-of-week label in step with its text.
    connect(medDateFrom, &QLineEdit::textChanged, this,
            [this] { wlbDateFrom->setText(GetDayOfWeekText(medDateFrom->value(), false)); });
    connect(medDateTo, &QLineEdit::textChanged, this,
            [this] { wlbDateTo->setText(GetDayOfWeekText(medDateTo->value(), false)); });
    // Switching between search by guest name and by ID number calls Clear.
    for (QRadioButton *b : {rbtGuestName, rbtIDNo})
        connect(b, &QRadioButton::clicked, this, [this] { RunAction([this] { Clear(); }); });
    // FormCreate runs last, after every widget pointer has been bound.
    FormCreate();
}

TfrmDZH030::~TfrmDZH030() = default;

void TfrmDZH030::setUpGrids()
{
    rgrHistory->setColumnSpecs({
        QStringLiteral("예약번호;field=TEMP_RSV_NO;width=90;align=center"),
        QStringLiteral("상태;field=STATUS_CODE;width=50;align=center"),
        QStringLiteral("객실수;field=ROOM_CNT;width=45;align=right"),
        QStringLiteral("객실#;field=ROOM_NO;width=50;align=center"),
        QStringLiteral("객실유형;field=ROOM_TYPE;width=55;align=center"),
        QStringLiteral("투숙객명;field=GUEST_NAME;width=80"),
        QStringLiteral("입실일자;field=CHECKIN_DATE;width=80;align=center;format=9999-99-99"),
        QStringLiteral("퇴실일자;field=CHECKOUT_DATE;width=80;align=center;format=9999-99-99"),
        QStringLiteral("매출;field=SALE_AMT;width=80;format=,0;align=right"),
        QStringLiteral("업장;field=UPJANG_CODE;hidden"),
        QStringLiteral("RSV_NO;field=RSV_NO;hidden"),
        QStringLiteral("MANAGE_NO;field=MANAGE_NO;hidden"),
        QStringLiteral("박수;field=NIGHT;hidden"),
    });
    rgrHistory->setDataSet(&cdsUserHistory);
    rgrFNB->setColumnSpecs({
        QStringLiteral("발생일자;field=TASK_DATE;width=80;align=center;format=9999-99-99;0;"),
        QStringLiteral("영업장명;field=UPJANG_NAME;width=120"),
        QStringLiteral("후불금액;field=DEFERED_AMT;width=90;format=,0;align=right"),
        QStringLiteral("RAISE_UPJANG_CODE;field=RAISE_UPJANG_CODE;hidden"),
        QStringLiteral("POS번호;field=POS_NO;hidden"),
        QStringLiteral("BILL번호;field=BILL_NO;hidden"),
    });
    rgrFNB->setDataSet(&cdsFNB);
    // This grid has no fields or dataset; ShowMemberExtras passes it to ShowMemberUseDates.
    rgrUseDate->setColumnSpecs({
        QStringLiteral("구분;width=90;align=center;display"),
        QStringLiteral("계;width=50;align=right"),
        QStringLiteral("주중;width=50;align=right"),
        QStringLiteral("주말;width=50;align=right"),
        QStringLiteral("하계;width=50;align=right"),
        QStringLiteral("동계;width=50;align=right"),
    });
    rgrApenHistory->setColumnSpecs({
        QStringLiteral("예약번호;field=RSV_NO;width=90;align=center"),
        QStringLiteral("객실번호;field=ROOM_NO;width=60;align=center"),
        QStringLiteral("객실타입;field=ROOM_TYPE;width=55;align=center"),
        QStringLiteral("투숙객명;field=GUEST_NAME;width=80"),
        QStringLiteral("식별번호;field=GUESTID;width=110;align=center"),
        QStringLiteral("입실일자;field=CHECKIN_DATE;width=85;align=center"),
        QStringLiteral("퇴실일자;field=CHECKOUT_DATE;width=85;align=center"),
        QStringLiteral("박수;field=NIGHT;width=40;align=right"),
        QStringLiteral("객실요금;field=SALE_AMT;width=90;format=,0;align=right"),
        QStringLiteral("등록참고사항;field=REMARKS;width=300;maxlen=500"),
    });
    rgrApenHistory->setDataSet(&cdsApenHistory);
    // All four grids are read-only and select whole rows.
    for (TCustomRealGrid *g :
         std::initializer_list<TCustomRealGrid *>{rgrHistory, rgrFNB, rgrUseDate, rgrApenHistory}) {
        g->setReadOnly(true);
        g->setOption(TCustomRealGrid::wgoRowSelect, true);
    }
    rgrHistory->OnRowChange = [this](int row) { rgrHistoryRowChange(row); };
    rgrHistory->OnDrawRow = [this](int row, CellPaint &paint) {
        // The arrival date is compared as text against m_taskDate, so both must use the same
        // fixed-width digit format. The cell is found through columnOfField, so this grid needs
        // its CHECKIN_DATE column.
        if (rgrHistory->cellValue(rgrHistory->columnOfField(u"CHECKIN_DATE"), row) > m_taskDate)
            paint.color = FutureStayColor;
    };
    rgrFNB->OnDblClick = [this] { rgrFNBDblClick(); };
    rgrHistory->OnDblClick = [this] { rgrHistoryDblClick(); };
}

void TfrmDZH030::FormCreate()
{
    ApplyFormStyle(this);
    QString first, last;
    // The date range starts as the current period.
    GetCurrentPeriod(first, last);
    medDateFrom->setValue(first);
    medDateTo->setValue(last);
    PageControl1->setCurrentIndex(0);
    showPhotoCaption(false);
    // For a membership hotel, the name and ID radio buttons and the charges grid are hidden and
    // the use-date grid is shown. The hidden charges grid also makes rgrHistoryRowChange skip
    // loading charges.
    rbtGuestName->setVisible(!MembershipHotel);
    rbtGuestName->setEnabled(!MembershipHotel);
    rbtIDNo->setVisible(!MembershipHotel);
    rbtIDNo->setEnabled(!MembershipHotel);
    rgrUseDate->setVisible(MembershipHotel);
    rgrFNB->setVisible(!MembershipHotel);
}

void TfrmDZH030::embedInto(QWidget *host)
{
    setParent(host);
    // The panel becomes a plain child widget. If the host has no layout, a zero-margin vertical
    // layout is created for it.
    setWindowFlags(Qt::Widget);
    auto *layout = host->layout();
    if (!layout) {
        layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(this);
    show();
}

void TfrmDZH030::ClearPanel()
{
    ::ClearPanel(panRsvInfo);
    // These reset the headings to reservation wording, which ShowRsvInfo switches to cancellation
    // wording for a cancelled reservation.
    lblRsvInfo->setText(QStringLiteral("예 약 정 보"));
    Label9->setText(QStringLiteral("예약담당자"));
    showPhotoCaption(false);
    PageControl1->setCurrentIndex(0);
    cdsUserHistory.close();
    rgrUseDate->clearRows();
}

void TfrmDZH030::closeEvent(QCloseEvent *e)
{
    // Closing the panel closes both datasets it shows.
    cdsUserHistory.close();
    cdsFNB.close();
    QWidget::closeEvent(e);
}

void TfrmDZH030::SetKeys(const QString &memberNo, const QString &idNo, const QString &guestName)
{
    m_memberNo = memberNo;
    m_idNo = idNo;
    m_guestName = guestName;
    // The task date is read once here, and the history row colouring compares against it.
    m_taskDate = GetTaskDate();
}

void TfrmDZH030::ShowRsvInfo(const QString &rsvNo, const QString &manageNo)
{
    // The management number is stored even when the reservation number is empty and the method
    // returns early.
    m_manageNo = manageNo;
    PanelManageNo = manageNo;
    if (rsvNo.isEmpty())
        return;

    qryGetRsvInfo.bind(u"AROOM_TYPE", QStringLiteral("DA009"));
    qryGetRsvInfo.bind(u"AROOM_VIEW", QStringLiteral("DA004"));
    qryGetRsvInfo.bind(u"ARSV_GUBUN_GROUP", QStringLiteral("03"));
    qryGetRsvInfo.bind(u"ARSV_NO", rsvNo);
    qryGetRsvInfo.open();
    if (!qryGetRsvInfo.isEmpty()) {
        const auto text = [this](const char *field) {
            return qryGetRsvInfo.fieldByName(QString::fromLatin1(field)).asString();
        };
        // For a cancelled reservation, the staff name and time come from the last update instead
        // of the entry.
        const bool cancelled = text("STATUS_CODE") == u"C";
        lblRsvInfo->setText(cancelled ? QStringLiteral("취 소 정 보") : QStringLiteral("예 약 정 보"));
        Label9->setText(cancelled ? QStringLiteral("취소담당자") : QStringLiteral("예약담당자"));
        wlbIEmp->setText(text(cancelled ? "U_EMP_NO" : "I_EMP_NO"));
        wlbIDate->setText(text(cancelled ? "U_DATE" : "I_DATE"));
        wlbRsvNo->setText(text("RSV_NO"));
        wlbNuri->setText(text("NURI_YN"));
        wlbRoomType->setText(text("ROOM_TYPE"));
        wlbRoomTypeName->setText(text("ROOM_TYPE_NAME"));
        wlbRoomView->setText(text("ROOM_VIEW"));
        wlbRoomViewName->setText(text("ROOM_VIEW_NAME"));
        wlbExclusiveCode->setText(text("EXCLUSIVE_CODE"));
        wlbEventNo->setText(text("EVENT_NO"));
        wlbEventName->setText(text("EVENT_NAME"));
        wlbRsvDepositName->setText(text("RSV_NAME"));
        wlbAcceptName->setText(text("ACCEPT_NAME"));
        wlbAcceptTelNo->setText(text("ACCEPT_TEL_NO"));
        wlbRsvAmtGubun->setText(text("PAY_CODE"));
        // Missing amounts are shown as 0.
        const auto amount = [&](const char *field) {
            const QString v = text(field);
            return v.isEmpty() ? QStringLiteral("0") : v;
        };
        RSVAMT115->setValueText(amount("RSV_AMT_115"));
        nedRsvDeposit->setValueText(amount("RSV_AMT"));
        // Without a management number the used deposit comes from the reservation. With one, the
        // step below replaces it with the stay's amount.
        if (m_manageNo.isEmpty())
            nedUseRsvDeposit->setValueText(amount("USE_RSV_AMT"));
        mmoRsvRemark->setPlainText(text("REMARKS"));
    }
    qryGetRsvInfo.close();

    if (!m_manageNo.isEmpty()) {
        qryGetRsvAmt.bind(u"AUPJANG_CODE", CurUpjangCode);
        qryGetRsvAmt.bind(u"ARSV_NO", rsvNo);
        qryGetRsvAmt.bind(u"AMANAGE_NO", m_manageNo);
        qryGetRsvAmt.open();
        const QString amt =
            qryGetRsvAmt.isEmpty() ? QString() : qryGetRsvAmt.fieldByName(u"RSV_AMT").asString();
        nedUseRsvDeposit->setValueText(amt.isEmpty() ? QStringLiteral("0") : amt);
        qryGetRsvAmt.close();
    }

    // The walk-in query runs only when the reservation query put no number into wlbRsvNo, and it
    // always uses management number 1.
    if (wlbRsvNo->text().isEmpty()) {
        qryGetNonRsvInfo.bind(u"AUPJANG_CODE", CurUpjangCode);
        qryGetNonRsvInfo.bind(u"ARSV_NO", rsvNo);
        qryGetNonRsvInfo.bind(u"AMANAGE_NO", QStringLiteral("1"));
        qryGetNonRsvInfo.open();
        if (!qryGetNonRsvInfo.isEmpty()) {
            const auto text = [this](const char *field) {
                return qryGetNonRsvInfo.fieldByName(QString::fromLatin1(field)).asString();
            };
            wlbRsvNo->setText(text("RSV_NO"));
            wlbRoomType->setText(text("ROOM_TYPE"));
            wlbRoomTypeName->setText(text("ROOM_TYPE_NAME"));
            wlbRoomView->setText(text("ROOM_VIEW"));
            wlbRoomViewName->setText(text("ROOM_VIEW_NAME"));
            wlbExclusiveCode->setText(text("EXCLUSIVE_CODE"));
            wlbAcceptName->setText(text("ACCEPT_NAME"));
        }
        qryGetNonRsvInfo.close();
    }

    // The registration remark, once wlbRsvNo holds the number: a walk-in has it only
    // from the step above.
    qryRemarks.bind(u"ARSV_NO", MakeNo99(wlbRsvNo->text()));
    qryRemarks.bind(u"AMANAGE_NO", m_manageNo);
    qryRemarks.open();
    mmoRemark->setPlainText(qryRemarks.isEmpty() ? QString() : qryRemarks.fieldByName(u"REMARKS").asString());
    qryRemarks.close();
}

void TfrmDZH030::ShowMemberExtras(const QString &memberNo)
{
    // The use dates follow the argument, while the photograph follows the member number stored by
    // SetKeys.
    ShowMemberUseDates(memberNo, *rgrUseDate);
    showPhotoCaption(LoadMemberPhoto(m_memberNo, imgMemberPic));
}

// With a photograph the caption hides behind it; without one it says so in red.
void TfrmDZH030::showPhotoCaption(bool hasPhoto)
{
    lblPicCaption->setText(hasPhoto ? QStringLiteral("회원사진") : QStringLiteral("사진없음"));
    lblPicCaption->setStyleSheet(hasPhoto ? QStringLiteral("color: #000000; font-weight: normal;")
                                          : QStringLiteral("color: #ff0000; font-weight: bold;"));
}

void TfrmDZH030::ShowHotelHistory()
{
    cdsApenHistory.close();
    // The guest name comes from HistoryGuestName, not from the keys given to SetKeys.
    qryApenHistory.bind(u"AGUEST_NAME", HistoryGuestName);
    cdsApenHistory.open();
}

// The radio buttons and Enter in a date edit call this, and it does nothing.
void TfrmDZH030::Clear() {}

void TfrmDZH030::rgrHistoryRowChange(int row)
{
    // The charges are closed first, so they stay empty whenever the checks below stop the load.
    cdsFNB.close();
    if (rgrFNB->isHidden() || row < 0 || !cdsUserHistory.active() || cdsUserHistory.isEmpty())
        return;
    const auto value = [&](QStringView field) {
        return cdsUserHistory.value(row, cdsUserHistory.fieldIndex(field));
    };
    qryFNB.bind(u"AUPJANG_CODE", value(u"UPJANG_CODE"));
    qryFNB.bind(u"ARSV_NO", value(u"RSV_NO"));
    qryFNB.bind(u"AMANAGE_NO", value(u"MANAGE_NO"));
    qryFNB.bind(u"AITEM_STAT_NORMAL", QStringLiteral("N"));
    qryFNB.bind(u"AITEM_STAT_SEND", QStringLiteral("XS"));
    cdsFNB.open();
}

namespace {

TfrmDZH030::RemarkEditors &remarkEditors()
{
    // One function-local set of callbacks is shared by every panel and by the static
    // EditStayRemark. A callback left unset makes the matching double-click do nothing.
    static TfrmDZH030::RemarkEditors editors;
    return editors;
}

} // namespace

void TfrmDZH030::SetRemarkEditors(RemarkEditors editors)
{
    remarkEditors() = std::move(editors);
}

void TfrmDZH030::EditStayRemark(QWidget *owner, const QString &rsvNo, const QString &manageNo)
{
    if (remarkEditors().stay)
        remarkEditors().stay(owner, rsvNo, manageNo);
}

// The popups store what they change; the memo is not read again.
void TfrmDZH030::mmoRsvRemarkDblClick()
{
    if (remarkEditors().reservation)
        remarkEditors().reservation(this, wlbRsvNo->text());
}

void TfrmDZH030::mmoRemarkDblClick()
{
    if (remarkEditors().stay)
        remarkEditors().stay(this, wlbRsvNo->text(), m_manageNo);
}

void TfrmDZH030::rgrFNBDblClick()
{
    // The popup takes the charge on the current row of cdsFNB and runs modally.
    if (!cdsFNB.active() || cdsFNB.isEmpty())
        return;
    const auto text = [this](QStringView field) { return cdsFNB.fieldByName(field).asString(); };
    TfrmDZH031 popup(this, text(u"TASK_DATE"), text(u"RAISE_UPJANG_CODE"), text(u"POS_NO"), text(u"BILL_NO"),
                     text(u"DEFERED_AMT"));
    RunModal(popup);
}

// The nightly rates of the stay (or of the reservation, management number -1).
void TfrmDZH030::rgrHistoryDblClick()
{
    // The stay's values are read from the dataset row with the same index as the grid's current
    // row.
    const int row = rgrHistory->row();
    if (row < 0 || !cdsUserHistory.active() || cdsUserHistory.isEmpty())
        return;
    const auto value = [&](QStringView field) {
        return cdsUserHistory.value(row, cdsUserHistory.fieldIndex(field));
    };
    OpenDailyRoomRateInquiry(value(u"CHECKIN_DATE"), value(u"CHECKOUT_DATE"), value(u"UPJANG_CODE"),
                             value(u"MANAGE_NO"), value(u"RSV_NO"));
}

// Enter and Down go on to the next field of the history header, Up back.
bool TfrmDZH030::dateKeyDown(QWidget *sender, int key)
{
    // The radio buttons are visible only outside membership hotels. Enter in medDateTo goes on to
    // rbtGuestName when they are visible, and back to medDateFrom otherwise. Up in medDateFrom
    // goes to rbtIDNo or to medDateTo the same way.
    const bool buttons = rbtGuestName->isVisible();
    QWidget *to = nullptr;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        if (sender == medDateTo)
            to = buttons ? static_cast<QWidget *>(rbtGuestName) : medDateFrom;
        else if (sender == rbtIDNo)
            to = medDateTo;
        else
            to = NextTabStop(sender, true);
        // Enter in either date edit also calls Clear, while Down only moves the focus.
        if (key != Qt::Key_Down && (sender == medDateFrom || sender == medDateTo))
            RunAction([this] { Clear(); });
    } else if (key == Qt::Key_Up) {
        if (sender == medDateFrom)
            to = buttons ? static_cast<QWidget *>(rbtIDNo) : medDateTo;
        else
            to = NextTabStop(sender, false);
    }
    // Any other key returns false, so eventFilter lets it through.
    if (!to)
        return false;
    to->setFocus(Qt::TabFocusReason);
    return true;
}

bool TfrmDZH030::eventFilter(QObject *watched, QEvent *e)
{
    auto *w = qobject_cast<QWidget *>(watched);
    const bool dateEdit = watched == medDateFrom || watched == medDateTo;
    switch (e->type()) {
    case QEvent::MouseButtonDblClick:
        // A double-click on a remark memo runs its editor and is consumed there.
        if (watched == mmoRsvRemark->viewport()) {
            RunAction([this] { mmoRsvRemarkDblClick(); });
            return true;
        }
        if (watched == mmoRemark->viewport()) {
            RunAction([this] { mmoRemarkDblClick(); });
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (dateEdit) {
            // A date edit that gains focus switches the input method to alphabetic and takes the
            // focus colour.
            SetImeAlpha(w);
            SetFocusColor(w, true);
        }
        break;
    case QEvent::FocusOut:
        if (dateEdit)
            SetFocusColor(w, false);
        break;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        // Every filtered widget's key press is offered to dateKeyDown first, and a key it handles
        // stops here.
        if (dateKeyDown(w, k->key()))
            return true;
        // In a date edit, a printable character for which FilterDigitKey returns a null character
        // is dropped, and any other key reaches the edit.
        if (dateEdit && !k->text().isEmpty() && k->text().at(0).isPrint() &&
            FilterDigitKey(k->text().at(0)).isNull())
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}
