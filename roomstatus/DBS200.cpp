#include "DBS200.h"

#include "DBP200.h"

#include "app/base/Dispatch.h"
#include "app/base/Helpers.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>

#include <memory>

namespace {

// Total rows yellow.
void paintStayTotals(TCustomRealGrid *grid, int row, CellPaint &paint)
{
    if (!paint.selected && grid->cellValue(grid->columnOfField(u"TOTAL_YN"), row) == QLatin1String("Y"))
        paint.color = clYellow;
}

// The building codes are the program's own constants, never typed text.
QString quotedCodes(const QStringList &codes)
{
    QStringList quoted;
    for (const QString &c : codes)
        quoted << u'\'' + c + u'\'';
    return quoted.join(QStringLiteral(", "));
}

// One row per night of the month of :ATASK_DATE that the group's rooms were stayed in
// (the day close's in-house registrations, with the room they had that night) and the
// "Total" row; own use is not recorded, so "자체" is 0.
QString stayCountSql(const TStayGroup &group)
{
    const QString codes = quotedCodes(group.buildings);
    QString columns;
    for (const QString &b : group.buildings)
        columns += QStringLiteral("       SUM(CASE WHEN S.DONG_GUBUN = '%1' THEN S.ROOMS ELSE 0 END) AS STAY_%1, 0 AS OWN_%1,\n")
                       .arg(b);
    const QString closing = group.buildingSum ? QStringLiteral("S.DONG_GUBUN IN (%1)").arg(codes)
                                              : QStringLiteral("S.UPJANG_CODE <> '1002'");
    columns += QStringLiteral("       SUM(CASE WHEN %1 THEN S.ROOMS ELSE 0 END) AS STAY_SUM, 0 AS OWN_SUM,\n").arg(closing);
    return QStringLiteral(
               "SELECT CASE WHEN GROUPING(S.TASK_DATE) = 1 THEN 'Total'\n"
               "            ELSE TO_CHAR(TO_DATE(S.TASK_DATE, 'YYYYMMDD'), 'YYYY-MM-DD') END AS TASK_DATE_TEXT,\n") +
           columns +
           QStringLiteral(
               "       CASE WHEN GROUPING(S.TASK_DATE) = 1 THEN 'Y' ELSE 'N' END AS TOTAL_YN\n"
               "  FROM (SELECT A.TASK_DATE, A.UPJANG_CODE, SUBSTR(COALESCE(A.ROOM_NO, D.ROOM_NO), 1, 2) AS DONG_GUBUN,\n"
               "               A.ROOMS\n"
               "          FROM DA030SS A\n"
               "          JOIN DA010MS D ON D.UPJANG_CODE = A.UPJANG_CODE AND D.RSV_NO = A.RSV_NO\n"
               "                        AND D.MANAGE_NO = A.MANAGE_NO\n"
               // yyyymmdd texts: every day of the month lies between its 01 and 31
               "         WHERE A.TASK_DATE BETWEEN SUBSTR(:ATASK_DATE, 1, 6) || '01' AND SUBSTR(:ATASK_DATE, 1, 6) || '31'\n"
               "           AND D.OUT_YN <> 'C') S\n"
               " WHERE S.DONG_GUBUN IN (%1)") .arg(codes) +
           (group.buildingSum ? QString() : QStringLiteral(" OR S.UPJANG_CODE <> '1002'")) +
           QStringLiteral("\n"
                          " GROUP BY ROLLUP (S.TASK_DATE)\n"
                          // no night at all: no total row either
                          "HAVING COUNT(*) > 0\n"
                          " ORDER BY GROUPING(S.TASK_DATE), S.TASK_DATE");
}

} // namespace

// ---- DBS200 ----

TfrmDBS200::TfrmDBS200(QWidget *parent) : TStatusInquiry(parent)
{
    setObjectName(QStringLiteral("frmDBS200"));
    setWindowTitle(QStringLiteral("투숙현황(시설)"));
    cboHotel = addCriteriaCombo(QStringLiteral("호  텔  별"), QStringLiteral("cboHotel"), 130);
    QStringList hotels, values;
    for (int g = 0; g < StayGroups().size(); ++g) {
        hotels << StayGroups()[g].hotel;
        values << QString::number(g + 1);
    }
    cboHotel->setEntries(hotels, values);
    cboHotel->setCurrentIndex(0);
    m_criteriaRow->addSpacing(16);
    lblLegend = new QLabel(QStringLiteral("* 해당 영업일자에 투숙한 객실만 집계됩니다. (당일 입퇴실 자료는 집계되지 않음)"),
                           m_criteria);
    lblLegend->setObjectName(QStringLiteral("lblLegend"));
    m_criteriaRow->addWidget(lblLegend);
    m_criteriaRow->addStretch();
    hideSortCombos();
    // the month of one date
    hideDateTo();
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) { paintStayTotals(rgrGrid, row, paint); };
    connect(cboHotel, &QComboBox::currentIndexChanged, this, [this] { RunAction([this] { cboHotelChange(); }); });
}

void TfrmDBS200::FormCreate()
{
    layoutGroup();
    TStatusInquiry::FormCreate();
}

void TfrmDBS200::layoutGroup()
{
    const TStayGroup &group = StayGroups()[qMax(0, cboHotel->currentIndex())];
    const QHash<QString, QString> names = BuildingNames();
    QStringList specs{QStringLiteral("영업일자;field=TASK_DATE_TEXT;width=96;align=center")};
    QStringList codes = group.buildings;
    codes << QStringLiteral("SUM");
    for (const QString &code : codes) {
        const QString name = code == QLatin1String("SUM") ? QStringLiteral("계") : names.value(code, code);
        for (const auto &[title, prefix] : {std::pair{"투 숙", "STAY_"}, std::pair{"자 체", "OWN_"}})
            specs << QStringLiteral("%1;field=%2%3;width=50;align=right;type=int;format=,0;group=%4")
                         .arg(QString::fromUtf8(title), QString::fromLatin1(prefix), code, name);
    }
    specs << QStringLiteral("TOTAL_YN;field=TOTAL_YN;hidden");
    rgrGrid->setColumnSpecs(specs);
    // the record count under the first column, as the base sets it
    rgrGrid->column(0).setFooterAlignment(Qt::AlignHCenter).setFooterFont(clBlue, true);
}

void TfrmDBS200::cboHotelChange()
{
    cdsQuery.close();
    layoutGroup();
    ShowStatusMessage({});
}

void TfrmDBS200::bbtSearchClick()
{
    // the end date field is hidden: the base checks the date against itself
    medDateTo->setValue(medDateFrom->value());
    qryQuery.setSql(stayCountSql(StayGroups()[qMax(0, cboHotel->currentIndex())]));
    qryQuery.bind(u"ATASK_DATE", medDateFrom->value());
    TStatusInquiry::bbtSearchClick();
}

void TfrmDBS200::bbtPrintClick()
{
    TStatusInquiry::bbtPrintClick();
    const int g = qMax(0, cboHotel->currentIndex());
    std::unique_ptr<TStayReport> report;
    if (g == 0)
        report = std::make_unique<TfrmDBP200>();
    else if (g == 1)
        report = std::make_unique<TfrmDBP201>();
    else
        report = std::make_unique<TfrmDBP202>();
    const QString date = medDateFrom->value();
    printWith(*report, QStringLiteral("영 업 장 : ") + StayGroups()[g].hotel,
              QStringLiteral("영업일자 : ") + date.left(4) + QStringLiteral("년 ") + date.mid(4, 2) + QStringLiteral("월"),
              QString());
}

// ---- DBS210 ----

const QStringList &TfrmDBS210::Buildings()
{
    static const QStringList codes{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                                   QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08"),
                                   QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                                   QStringLiteral("13"), QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("60")};
    return codes;
}

TfrmDBS210::TfrmDBS210(QWidget *parent) : TStatusInquiry(parent)
{
    setObjectName(QStringLiteral("frmDBS210"));
    setWindowTitle(QStringLiteral("투숙현황 집계표(시설)"));
    m_criteriaRow->addStretch();
    hideSortCombos();
    // no printed form
    bbtPrint->hide();
    bbtPreview->hide();
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) { paintStayTotals(rgrGrid, row, paint); };
}

void TfrmDBS210::FormCreate()
{
    const QHash<QString, QString> names = BuildingNames(true);
    QStringList specs{QStringLiteral("구 분;field=GUBUN_NAME;width=70;align=center")};
    for (const QString &b : Buildings())
        specs << QStringLiteral("%1;field=D_%2;width=46;align=right;type=int;format=,0").arg(names.value(b, b), b);
    specs << QStringLiteral("계;field=TOTAL;width=56;align=right;type=int;format=,0")
          << QStringLiteral("TOTAL_YN;field=TOTAL_YN;hidden");
    rgrGrid->setColumnSpecs(specs);
    TStatusInquiry::FormCreate();
    medDateFrom->setValue(TaskDate.left(6) + QStringLiteral("01"));
}

void TfrmDBS210::bbtSearchClick()
{
    QString columns;
    for (const QString &b : Buildings())
        columns += QStringLiteral("       SUM(CASE WHEN F.DONG_GUBUN = '%1' THEN F.CNT ELSE 0 END) AS D_%1,\n").arg(b);
    qryQuery.setSql(
        QStringLiteral(
            "WITH KINDS (SEQ, GUBUN_NAME) AS (\n"
            "    VALUES (1, 'C/I'), (2, '재실'), (3, 'COMP'), (4, 'H/U'), (5, '수리요망')\n"
            "), FACTS AS (\n"
            "    SELECT 1 AS SEQ, SUBSTR(D.ROOM_NO, 1, 2) AS DONG_GUBUN, 1 AS CNT\n"
            "      FROM DA010MS D\n"
            "     WHERE D.CHECKIN_DATE BETWEEN :AFROM_DATE AND :ATO_DATE AND D.OUT_YN IN ('Y', 'N')\n"
            "    UNION ALL\n"
            "    SELECT CASE E.GUEST_TYPE WHEN '900' THEN 3 WHEN '910' THEN 4 ELSE 2 END, E.DONG_GUBUN, E.ROOMS\n"
            "      FROM DE030MS E\n"
            "     WHERE E.TASK_DATE BETWEEN :AFROM_DATE AND :ATO_DATE\n"
            "    UNION ALL\n"
            // a defective room counts once a day, from its first day to its last, whatever
            // its records overlap
            "    SELECT 5, SUBSTR(X.ROOM_NO, 1, 2), 1\n"
            "      FROM (SELECT DISTINCT G.ROOM_NO, C.CALN_DATE\n"
            "              FROM DG030MS G\n"
            "              JOIN DZ020MS R ON R.ROOM_NO = G.ROOM_NO\n"
            "              JOIN ZX020MS C ON C.CALN_DATE >= G.DATE_FROM AND C.CALN_DATE <= G.DATE_TO\n"
            "             WHERE C.CALN_DATE BETWEEN :AFROM_DATE AND :ATO_DATE) X\n"
            ")\n"
            "SELECT CASE WHEN GROUPING(K.SEQ) = 1 THEN '계' ELSE MAX(K.GUBUN_NAME) END AS GUBUN_NAME,\n") +
        columns +
        QStringLiteral("       COALESCE(SUM(F.CNT), 0) AS TOTAL,\n"
                       "       CASE WHEN GROUPING(K.SEQ) = 1 THEN 'Y' ELSE 'N' END AS TOTAL_YN\n"
                       "  FROM KINDS K\n"
                       "  LEFT JOIN FACTS F ON F.SEQ = K.SEQ\n"
                       " GROUP BY ROLLUP (K.SEQ)\n"
                       " ORDER BY GROUPING(K.SEQ), K.SEQ"));
    qryQuery.bind(u"AFROM_DATE", medDateFrom->value()).bind(u"ATO_DATE", medDateTo->value());
    TStatusInquiry::bbtSearchClick();
}
