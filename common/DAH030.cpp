#include "DAH030.h"

#include "CodeLookup.h"
#include "app/base/Lookup.h"

#include "app/base/AppStyle.h"
#include "app/base/Session.h"
#include "platform/WControls.h"
#include "ui_DAH030.h"

#include <QLabel>

namespace {

// The room, its state with the colours of its status codes, and its next block from the
// task date on (the earliest, reservation number shortened, else the block status).
// BUYING_CODE comes from the contracts of the corporate members listed under "DA031".
const QString kBlockRoomsSql = QStringLiteral(
    "SELECT A.ROOM_NO,"
    "       CASE WHEN A.EXCLUSIVE_CODE <> CAST(:AEXCLUSIVE_CODE_NORMAL AS TEXT)"
    "            THEN CAST(:AEXCLUSIVE_STR AS TEXT) ELSE ' ' END AS EXCLUSIVE_YN,"
    "       B.BUYING_CODE, A.ROOM_TYPE, A.ROOM_VIEW,"
    "       A.ROOM_STAT, R.ITEM2 AS ROOM_BG_COLOR, R.ITEM3 AS ROOM_FG_COLOR,"
    "       A.CLEAN_STAT, C.ITEM2 AS CLEAN_BG_COLOR, C.ITEM3 AS CLEAN_FG_COLOR,"
    "       A.EXCLUSIVE_CODE,"
    "       TO_CHAR(TO_DATE(K.TASK_DATE, 'YYYYMMDD'), 'YYYY-MM-DD') AS TASK_DATE,"
    "       NVL(TO_CHAR(TO_NUMBER(SUBSTR(K.RSV_NO, 3, 8))), K.BLOCK_STAT) AS RSV_NO,"
    "       K.REMARKS AS TEMP_GUEST_NAME"
    "  FROM DZ020MS A"
    "  JOIN ZX010MS R ON R.HEAD = :AROOM_STAT AND R.DETAIL = A.ROOM_STAT"
    "  JOIN ZX010MS C ON C.HEAD = :ACLEAN_STAT AND C.DETAIL = A.CLEAN_STAT"
    "  LEFT JOIN (SELECT D.ROOM_NO, D.TASK_DATE, D.RSV_NO, D.BLOCK_STAT, D.REMARKS FROM DA100MS D"
    "              WHERE (D.ROOM_NO, D.TASK_DATE) IN"
    "                    (SELECT ROOM_NO, MIN(TASK_DATE) FROM DA100MS"
    "                      WHERE DATE_FROM  >= :ATASK_DATE AND BLOCK_STAT <> 'F' GROUP BY ROOM_NO)) K"
    "         ON K.ROOM_NO = A.ROOM_NO"
    "  LEFT JOIN (SELECT EXCLUSIVE_ROOM_NO, MAX(BUYING_CODE) AS BUYING_CODE FROM AA010MS"
    "              WHERE MEMBER_NO IN (SELECT MEMBER_NO FROM BB010MS WHERE MEMBER_NAME IN"
    "                                   (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'DA031' AND DETAIL > ' '))"
    "                AND EXCLUSIVE_ROOM_NO IS NOT NULL AND CANCEL_DATE IS NULL"
    "              GROUP BY EXCLUSIVE_ROOM_NO) B ON A.ROOM_NO = B.EXCLUSIVE_ROOM_NO"
    " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.ROOM_NO > ' '"
    "   AND SUBSTR(A.ROOM_NO, 1, 2) LIKE :ADONG AND SUBSTR(A.ROOM_NO, 3, 1) LIKE :AFLOOR"
    "   AND A.ROOM_TYPE LIKE :AROOM_TYPE_CODE AND A.ROOM_VIEW LIKE :AROOM_VIEW_CODE"
    "   AND A.ROOM_STAT LIKE :AROOM_STAT_CODE AND A.CLEAN_STAT LIKE :ACLEAN_STAT_CODE"
    "   AND A.EXCLUSIVE_CODE LIKE :AEXCLUSIVE_CODE"
    " ORDER BY A.ROOM_NO");

// Selects the preset only when it is an entry after "[전 체]".
void preselect(TwCombo *combo, const QString &value)
{
    // indexOf gives -1 for a value that is not in the list and 0 for the first entry, so in either
    // case the combo keeps its current selection.
    if (combo->values().indexOf(value) > 0)
        combo->setValue(value);
}

bool ready(const TwCombo *combo)
{
    // A combo counts as ready only when it has entries and one of them is selected. Until every
    // main filter is ready, bbtSearchClick returns without querying.
    return combo->currentIndex() >= 0 && combo->count() > 0;
}

// Colour numbers of the status codes (BGR, as stored).
bool readColor(const QString &text, TColor &color)
{
    bool ok = false;
    // If the text is not a whole number, for example a NULL field read as empty text, `color` is
    // left unchanged and the caller keeps its default.
    const qlonglong v = text.toLongLong(&ok);
    if (ok)
        color = TColor(v);
    return ok;
}

} // namespace

// The presets are only stored here because the combos are still empty. FormCreate applies them
// after each combo has been filled.
TfrmDAH030::TfrmDAH030(QWidget *owner, const QString &taskDate, const QString &dong, const QString &floor,
                       const QString &roomType, const QString &roomView, const QString &roomStat,
                       const QString &cleanStat, const QString &upjang)
    : TfrmDZP001(owner), m_ui(new Ui::TfrmDAH030), m_taskDate(taskDate), m_dong(dong), m_floor(floor),
      m_roomType(roomType), m_roomView(roomView), m_roomStat(roomStat), m_cleanStat(cleanStat),
      m_upjang(upjang)
{
    setObjectName(QStringLiteral("frmDAH030"));
    setWindowTitle(QStringLiteral("객실상태현황"));
    resize(900, 600);
    // The designer controls live on a separate widget, which the base form places on its search
    // panel.
    auto *criteria = new QWidget(panSearch);
    m_ui->setupUi(criteria);
    cboDong = m_ui->cboDong;
    cboFloor = m_ui->cboFloor;
    cboRoomType = m_ui->cboRoomType;
    cboRoomView = m_ui->cboRoomView;
    cboRoomStat = m_ui->cboRoomStat;
    cboCleanStat = m_ui->cboCleanStat;
    cboExclusive = m_ui->cboExclusive;
    Label7 = m_ui->Label7;
    PlaceOnSearchPanel(criteria);
    qryQuery.setSql(kBlockRoomsSql);
    setUpGrid();

    // The building gets its own handler because a new building must refill the floor list before
    // the search runs.
    connect(cboDong, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            runHandler([this] { cboDongValueChange(); });
    });
    // Any change to the other six filters searches at once unless FormCreate or cboDongValueChange
    // is filling combos at that moment.
    for (TwCombo *c : {cboFloor, cboRoomType, cboRoomView, cboRoomStat, cboCleanStat, cboExclusive})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_filling)
                runHandler([this] { bbtSearchClick(); });
        });
}

TfrmDAH030::~TfrmDAH030() = default;

QString TfrmDAH030::upjang() const
{
    // An empty place code passed by the caller falls back to the session's current place. This
    // applies to the combo fills and to the search binding alike.
    return m_upjang.isEmpty() ? CurUpjangCode : m_upjang;
}

void TfrmDAH030::setUpGrid()
{
    // rgrGridDrawCell finds its cells by these titles, so renaming 객실상태, 청소상태 or 예약번호 here
    // silently drops their painting. The colour values themselves are read from cdsQuery by field
    // name, not from these hidden columns.
    rgrGrid->setColumnSpecs({
        QStringLiteral("객실번호;field=ROOM_NO;width=70;align=center;footer=text"),
        QStringLiteral("전용객실;field=EXCLUSIVE_YN;width=60;align=center"),
        QStringLiteral("법인여부;field=BUYING_CODE;width=60;align=center"),
        QStringLiteral("객실유형;field=ROOM_TYPE;width=60;align=center"),
        QStringLiteral("객실전망;field=ROOM_VIEW;width=60;align=center"),
        QStringLiteral("객실상태;field=ROOM_STAT;width=60;align=center"),
        QStringLiteral("ROOM_BG_COLOR;field=ROOM_BG_COLOR;hidden"),
        QStringLiteral("ROOM_FG_COLOR;field=ROOM_FG_COLOR;hidden"),
        QStringLiteral("청소상태;field=CLEAN_STAT;width=60;align=center"),
        QStringLiteral("CLEAN_BG_COLOR;field=CLEAN_BG_COLOR;hidden"),
        QStringLiteral("CLEAN_FG_COLOR;field=CLEAN_FG_COLOR;hidden"),
        QStringLiteral("전용구분코드;field=EXCLUSIVE_CODE;hidden"),
        QStringLiteral("입실예정일;field=TASK_DATE;width=90;align=center"),
        QStringLiteral("예약번호;field=RSV_NO;width=80;align=center"),
        QStringLiteral("예약자명;field=TEMP_GUEST_NAME;width=150"),
    });
    rgrGrid->setFooterVisible(true);
    rgrGrid->OnDrawCell = [this](int col, int row, CellPaint &paint) { rgrGridDrawCell(col, row, paint); };
}

void TfrmDAH030::FormCreate()
{
    TfrmDZP001::FormCreate();
    // m_filling stays true for the whole fill, so populating a combo or applying a preset triggers
    // no search or floor refill.
    m_filling = true;
    const QString place = upjang();
    FillDongCombo(place, *cboDong, true, true);
    // The building preset is applied only when it has exactly two characters, the length compared
    // against SUBSTR(ROOM_NO, 1, 2) in the query.
    if (m_dong.size() == 2)
        preselect(cboDong, m_dong);
    // The building combo is disabled when it holds exactly two entries and enabled for any other
    // count.
    cboDong->setEnabled(cboDong->count() != 2);
    // The floors are filled after the building preset, so they match the building that is actually
    // selected.
    FillFloorCombo(place, cboDong->value(), *cboFloor);
    preselect(cboFloor, m_floor);
    FillRoomTypeCombo(place, QStringLiteral("T"), *cboRoomType);
    preselect(cboRoomType, m_roomType);
    FillRoomTypeCombo(place, QStringLiteral("V"), *cboRoomView);
    // A room-view preset of XX is not applied and leaves the combo on its first entry.
    if (m_roomView != QLatin1String("XX"))
        preselect(cboRoomView, m_roomView);
    FillCodeCombo(QStringLiteral("DA003"), *cboRoomStat, true, false);
    preselect(cboRoomStat, m_roomStat);
    FillCodeCombo(QStringLiteral("DA002"), *cboCleanStat, true, false);
    preselect(cboCleanStat, m_cleanStat);
    FillCodeCombo(QStringLiteral("C0014"), *cboExclusive, true, true);
    // The exclusive filter is hidden and disabled here, but bbtSearchClick still binds its value.
    if (!MembershipHotel) {
        for (QWidget *w : {static_cast<QWidget *>(Label7), static_cast<QWidget *>(cboExclusive)}) {
            w->hide();
            w->setEnabled(false);
        }
    }
    m_filling = false;
}

void TfrmDAH030::cboDongValueChange()
{
    // The floors follow the building; refilling them searches again.
    m_filling = true;
    // The floor refill runs under m_filling so the floor combo's own handler does not search. Only
    // the single search on the next line runs.
    FillFloorCombo(upjang(), cboDong->value(), *cboFloor);
    m_filling = false;
    bbtSearchClick();
}

void TfrmDAH030::bbtSearchClick()
{
    // cboExclusive is not in this check because it may be hidden and disabled.
    for (const TwCombo *c : {cboDong, cboFloor, cboRoomType, cboRoomView, cboRoomStat, cboCleanStat})
        if (!ready(c))
            return;
    // A filter change made while the form is not the active window does not query.
    if (!isActiveWindow())
        return;
    // The dataset is closed before new values are bound, so the base search reopens it with the
    // current filters.
    cdsQuery.close();
    qryQuery.bind(u"AUPJANG_CODE", upjang());
    qryQuery.bind(u"AEXCLUSIVE_CODE_NORMAL", QStringLiteral("01"));
    qryQuery.bind(u"AEXCLUSIVE_STR", QStringLiteral("전용"));
    // Each filter becomes a prefix pattern. For example, building 10 binds 10%, which LIKE matches
    // against the first two characters of ROOM_NO.
    qryQuery.bind(u"ADONG", cboDong->value() + u'%');
    qryQuery.bind(u"AFLOOR", cboFloor->value() + u'%');
    qryQuery.bind(u"AROOM_TYPE_CODE", cboRoomType->value() + u'%');
    qryQuery.bind(u"AROOM_VIEW_CODE", cboRoomView->value() + u'%');
    qryQuery.bind(u"AROOM_STAT_CODE", cboRoomStat->value() + u'%');
    qryQuery.bind(u"ACLEAN_STAT_CODE", cboCleanStat->value() + u'%');
    qryQuery.bind(u"AEXCLUSIVE_CODE", cboExclusive->value() + u'%');
    qryQuery.bind(u"AROOM_STAT", QStringLiteral("DA003"));
    qryQuery.bind(u"ACLEAN_STAT", QStringLiteral("DA002"));
    // The block subquery keeps DA100MS rows with DATE_FROM on or after this date, so blocks that
    // started earlier are not shown.
    qryQuery.bind(u"ATASK_DATE", m_taskDate);
    TfrmDZP001::bbtSearchClick();
}

void TfrmDAH030::rgrGridDrawCell(int col, int row, CellPaint &paint) const
{
    // The grid may ask for rows the dataset does not have, such as the footer or rows of a closed
    // dataset, so those are left unpainted.
    if (!cdsQuery.active() || row >= cdsQuery.recordCount())
        return;
    // A field that does not exist yields empty text, which readColor rejects, so the paint
    // defaults stay.
    const auto value = [&](const char *field) {
        const int f = cdsQuery.fieldIndex(QString::fromLatin1(field));
        return f < 0 ? QString() : cdsQuery.value(row, f);
    };
    const QString title = rgrGrid->column(col).title();
    // The background comes from the bg field. The font colour changes only when the fg field
    // parses, and the text turns bold only when that colour is non-zero.
    const auto statusColors = [&](const char *bg, const char *fg) {
        readColor(value(bg), paint.color);
        TColor font = 0;
        if (readColor(value(fg), font)) {
            paint.fontColor = font;
            paint.bold = font != 0;
        }
    };
    if (title == QStringLiteral("객실상태")) {
        statusColors("ROOM_BG_COLOR", "ROOM_FG_COLOR");
    } else if (title == QStringLiteral("청소상태")) {
        statusColors("CLEAN_BG_COLOR", "CLEAN_FG_COLOR");
    } else if (title == QStringLiteral("예약번호")) {
        const QString rsv = value("RSV_NO");
        if (rsv == QLatin1String("I") || rsv == QLatin1String("O")) {
            paint.color = 0x4F80E8;
            paint.fontColor = rsv == QLatin1String("I") ? clBlue : clRed;
            paint.bold = true;
        }
    }
}
