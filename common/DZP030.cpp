/*
 * Lists the stays not yet checked out at one business place, on two pages: every such room, and
 * only the rooms that hold an event number. Each page has its own query and dataset, and one
 * search binds the chosen business place into both and reopens them. A change of the business
 * place combo or a window activation starts the search. F8 flips the pages, and a double-click or
 * Enter on either grid clicks OK. OK is refused when the shown page lists nothing, and result
 * reads a field of the shown page's current record.
 */
#include "DZP030.h"

#include "app/base/Lookup.h"

#include "app/base/AppStyle.h"
#include "app/base/ZZD000.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DZP030.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The main room of a related-room group shows "●", its other rooms the main room's number.
const QString kMainRoom = QStringLiteral(
    "(SELECT CASE WHEN A.ROOM_NO = ROOM_NO THEN '●' ELSE ROOM_NO END FROM DA020MS WHERE MASTER_NO = A.MASTER_NO)"
    " AS MAIN_ROOM");

// Turns an eight-digit YYYYMMDD text column of A into dashed YYYY-MM-DD text on the server.
QString dateText(const char *column)
{
    return QStringLiteral("TO_CHAR(TO_DATE(A.%1, 'YYYYMMDD'), 'YYYY-MM-DD')").arg(QLatin1String(column));
}

// Rooms come from stays whose OUT_YN is 'N' and whose room number also appears in DZ020MS. NIGHTS
// is the day difference of the two dates, so a check-out three days after check-in gives 3. In
// MAIN_ROOM the unqualified ROOM_NO belongs to the DA020MS row of the stay's MASTER_NO: a stay in
// that room gets "●", and another stay of the same master gets that room's number. The subquery
// must find at most one DA020MS row per MASTER_NO.
const QString kRoomsSql =
    QStringLiteral("SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.ROOM_NO, A.GUEST_NAME, A.ROOM_TYPE, ") +
    dateText("CHECKIN_DATE") +
    QStringLiteral(
        " AS CHECKIN_DATE,"
        " TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS, ") +
    dateText("CHECKOUT_DATE") + QStringLiteral(" AS CHECKOUT_DATE, ") + kMainRoom +
    QStringLiteral(", A.SECRET_YN, A.MASTER_NO, A.MAIN_YN FROM DA010MS A, DZ020MS B"
                   " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.OUT_YN = 'N' AND A.ROOM_NO = B.ROOM_NO"
                   " ORDER BY A.ROOM_NO");

// The groups page keeps only stays with an event number and takes the event's name from BB010MS
// where MEMBER_NO equals it. It joins both dates into one DURATION text and also returns the raw
// dates for the hidden columns.
const QString kGroupsSql =
    QStringLiteral(
        "SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.ROOM_NO, A.EVENT_NO,"
        " (SELECT MEMBER_NAME FROM BB010MS WHERE MEMBER_NO = A.EVENT_NO) AS EVENT_NAME, A.ROOM_TYPE,"
        " concat(") +
    dateText("CHECKIN_DATE") + QStringLiteral(", ' ~ ', ") + dateText("CHECKOUT_DATE") +
    QStringLiteral(") AS DURATION, ") + kMainRoom +
    QStringLiteral(", A.MASTER_NO, A.CHECKIN_DATE, A.CHECKOUT_DATE FROM DA010MS A, DZ020MS B"
                   " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.OUT_YN = 'N' AND A.ROOM_NO = B.ROOM_NO"
                   " AND A.EVENT_NO IS NOT NULL ORDER BY A.ROOM_NO");

// One grid column: a width of 0 hides it, and check draws the field as a checkbox that stores "Y"
// or "N".
struct ListColumn
{
    QString title;
    QString field;
    int width; // 0: hidden
    bool check = false;
};

void addColumns(TRealDBGrid *grid, std::initializer_list<ListColumn> columns)
{
    grid->setReadOnly(true);
    grid->setOption(wgoRowSelect, true);
    for (const ListColumn &c : columns) {
        TRealGridColumn &col = grid->addColumn(c.title);
        col.setFieldName(c.field)
            .setReadOnly(true)
            .setVisible(c.width > 0)
            .setWidth(c.width > 0 ? c.width : 60);
        if (c.check)
            col.setCheckBox(QStringLiteral("Y"), QStringLiteral("N"));
    }
}

} // namespace

TfrmDZP030::TfrmDZP030(QWidget *owner)
    : TfrmZZH010(owner), qryGroup(frmZZD000 ? &frmZZD000->dbsDB : nullptr), m_ui(new Ui::TfrmDZP030)
{
    setWindowTitle(QStringLiteral("재실중인 객실"));
    resize(780, 560);
    m_ui->setupUi(panMain);
    PageControl1 = m_ui->PageControl1;
    rgrRoom = m_ui->rgrRoom;
    rgrGroup = m_ui->rgrGroup;

    auto *criteria = new QWidget(panSearch);
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("영 업 장"), criteria));
    cboUpjang = new TwCombo(criteria);
    cboUpjang->setObjectName(QStringLiteral("cboUpjang"));
    cboUpjang->setMinimumWidth(180);
    row->addWidget(cboUpjang);
    row->addStretch();
    PlaceOnSearchPanel(criteria);

    stbMessage = new TStatusBar(2, this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    stbMessage->setPanelAlignment(0, Qt::AlignHCenter);
    stbMessage->setPanelWidth(0, 120);
    frameLayout()->addWidget(stbMessage);

    popHotkeyToggle = FormKit::addHotkey(this, QStringLiteral("popHotkeyToggle"),
                                         QStringLiteral("페이지 토글"), QKeySequence(Qt::Key_F8));
    bindHandler(popHotkeyToggle, &QAction::triggered, &TfrmDZP030::popHotkeyToggleClick);

    cdsGrid.setObjectName(QStringLiteral("cdsGrid"));
    // The rooms page runs on the inherited qryQuery, and the groups page on its own qryGroup.
    cdsGrid.setQuery(&qryQuery);
    cdsGroup.setObjectName(QStringLiteral("cdsGroup"));
    cdsGroup.setQuery(&qryGroup);
    qryQuery.setSql(kRoomsSql);
    qryGroup.setSql(kGroupsSql);
    setUpGrids();

    // Combo changes while the window is inactive do not search; a later activation can.
    connect(cboUpjang, &QComboBox::currentIndexChanged, this, [this] {
        if (isActiveWindow())
            runHandler([this] { bbtSearchClick(); });
    });
}

TfrmDZP030::~TfrmDZP030() = default;

void TfrmDZP030::setUpGrids()
{
    addColumns(rgrRoom, {{QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 70},
                         {QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 120},
                         {QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 60},
                         {QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 85},
                         {QStringLiteral("박수"), QStringLiteral("NIGHTS"), 40},
                         {QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"), 85},
                         {QStringLiteral("메인객실"), QStringLiteral("MAIN_ROOM"), 70},
                         {QStringLiteral("사생활보호"), QStringLiteral("SECRET_YN"), 70, true},
                         {QStringLiteral("영업장"), QStringLiteral("UPJANG_CODE"), 0},
                         {QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 0},
                         {QStringLiteral("관리번호"), QStringLiteral("MANAGE_NO"), 0},
                         {QStringLiteral("마스터번호"), QStringLiteral("MASTER_NO"), 0},
                         {QStringLiteral("메인여부"), QStringLiteral("MAIN_YN"), 0}});
    addColumns(rgrGroup, {{QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 70},
                          {QStringLiteral("연회번호"), QStringLiteral("EVENT_NO"), 90},
                          {QStringLiteral("연회명"), QStringLiteral("EVENT_NAME"), 180},
                          {QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 60},
                          {QStringLiteral("행사기간"), QStringLiteral("DURATION"), 180},
                          {QStringLiteral("메인객실"), QStringLiteral("MAIN_ROOM"), 70},
                          {QStringLiteral("영업장"), QStringLiteral("UPJANG_CODE"), 0},
                          {QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 0},
                          {QStringLiteral("관리번호"), QStringLiteral("MANAGE_NO"), 0},
                          {QStringLiteral("마스터번호"), QStringLiteral("MASTER_NO"), 0},
                          {QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 0},
                          {QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"), 0}});
    rgrRoom->setDataSet(&cdsGrid);
    rgrGroup->setDataSet(&cdsGroup);
    // The main room of each group stands out in yellow.
    rgrGroup->OnDrawRow = [this](int row, CellPaint &paint) {
        // The column index is looked up on each draw. A missing column, or a row beyond the
        // records, leaves the row's colour unchanged.
        const int col = cdsGroup.fieldIndex(u"MAIN_ROOM");
        if (col >= 0 && row < cdsGroup.recordCount() && cdsGroup.value(row, col) == QStringLiteral("●"))
            paint.color = clYellow;
    };
    for (TRealDBGrid *grid : {rgrRoom, rgrGroup}) {
        grid->OnDblClick = [this] { bbtOK->click(); };
        grid->OnKeyPress = [this](QChar &key) {
            if (key == u'\r') {
                // Enter is swallowed by clearing the key, then acts like OK.
                key = QChar();
                bbtOK->click();
            }
        };
    }
}

void TfrmDZP030::FormCreate()
{
    TfrmZZH010::FormCreate();
    ApplyFormStyle(this);
    // Each open starts on the rooms page.
    PageControl1->setCurrentIndex(0);
    FillUpjangCombo(*cboUpjang, true, false);
    stbMessage->setPanelText(0, programId());
}

bool TfrmDZP030::event(QEvent *e)
{
    const bool result = TfrmZZH010::event(e);
    if (e->type() == QEvent::WindowActivate)
        m_activation.activated([this] { return runHandler([this] { bbtSearchClick(); }); });
    return result;
}

void TfrmDZP030::bbtSearchClick()
{
    TfrmZZH010::bbtSearchClick();
    // With no business place, or with an inactive window, the datasets are left as they were.
    if (cboUpjang->value().isEmpty() || !isActiveWindow())
        return;
    // Both datasets are closed before binding, so the new business place takes effect when they
    // reopen.
    cdsGrid.close();
    cdsGroup.close();
    qryQuery.bind(u"AUPJANG_CODE", cboUpjang->value());
    qryGroup.bind(u"AUPJANG_CODE", cboUpjang->value());
    cdsGrid.open();
    cdsGroup.open();
    (pageShown() == 0 ? rgrRoom : rgrGroup)->setFocus(Qt::OtherFocusReason);
}

void TfrmDZP030::popHotkeyToggleClick()
{
    // 1 - pageShown flips 0 to 1 and 1 to 0.
    PageControl1->setCurrentIndex(1 - pageShown());
    (pageShown() == 0 ? rgrRoom : rgrGroup)->setFocus(Qt::OtherFocusReason);
}

int TfrmDZP030::pageShown() const
{
    // Any index other than 1 counts as the rooms page, so the flip stays within 0 and 1.
    return PageControl1->currentIndex() == 1 ? 1 : 0;
}

const TClientDataSet &TfrmDZP030::shownDataSet() const
{
    return pageShown() == 0 ? cdsGrid : cdsGroup;
}

void TfrmDZP030::bbtOKClick()
{
    TfrmZZH010::bbtOKClick();
    // Nothing listed on the page shown: there is no room to hand back.
    const TClientDataSet &ds = shownDataSet();
    // A dataset that is not open counts the same as an empty one.
    if (!ds.active() || ds.isEmpty())
        throw EAbort();
}

QString TfrmDZP030::result(QStringView field) const
{
    const TClientDataSet &ds = shownDataSet();
    // The field is read from the shown page's dataset, so GUEST_NAME exists only on the rooms page
    // and EVENT_NO only on the groups page. A closed dataset gives an empty string.
    return ds.active() ? ds.findField(field).asString() : QString();
}
