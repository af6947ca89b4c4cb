#include "DGS220.h"

#include "DGS200.h"

#include "app/base/LookupQuery.h"
#include "app/base/Session.h"
#include "common/CodeLookup.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace col;

namespace {

QString statement()
{
    QString perBuilding;
    for (int b = 1; b <= TfrmDGS220::kBuildings; ++b)
        perBuilding += QStringLiteral("       COUNT(KIND) FILTER (WHERE KIND = '퇴실청소' AND SLOT = %1) AS OUT_CLEAN_%1,\n"
                                      "       COUNT(KIND) FILTER (WHERE KIND = '재실청소' AND SLOT = %1) AS IN_CLEAN_%1,\n")
                           .arg(b);
    return QStringLiteral(
               "WITH B AS (SELECT UPJANG_CODE, DONG_GUBUN,\n"
               "                  ROW_NUMBER() OVER (ORDER BY UPJANG_CODE, DONG_GUBUN) AS SLOT\n"
               "             FROM DZ021MS\n"
               "            WHERE EXIST_ROOM = 'Y' AND VILLAGE_GUBUN = ANY (string_to_array(:AVILLAGES, ','))),\n"
               "     P AS (SELECT DISTINCT UPJANG_CODE FROM B),\n"
               "     D AS (SELECT A.UPJANG_CODE, A.ROOM_NO, R.ROOM_TYPE, %1 AS KIND\n"
               "             FROM DG020MS A JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO\n"
               "            WHERE A.TASK_DATE = :ATASK_DATE\n"
               "           UNION ALL\n"
               "           SELECT H.UPJANG_CODE, H.ROOM_NO, H.ROOM_TYPE, H.CLEAN_TYPE\n"
               "             FROM DZ020MH H\n"
               "            WHERE H.TASK_DATE = :ATASK_DATE\n"
               "              AND COALESCE(NULLIF(H.CLEAN_TYPE, ''), '해당없음') <> '해당없음'),\n"
               "     S AS (SELECT D.*, B.SLOT FROM D\n"
               "             JOIN P ON P.UPJANG_CODE = D.UPJANG_CODE\n"
               "             LEFT JOIN B ON B.UPJANG_CODE = D.UPJANG_CODE AND B.DONG_GUBUN = SUBSTR(D.ROOM_NO, 1, 2)\n"
               "            WHERE B.SLOT IS NOT NULL OR :AWHOLE_PLACE = 'Y'),\n"
               "     ONE AS (SELECT COUNT(*) = 1 AS YN FROM P)\n"
               "SELECT CASE WHEN GROUPING(S.ROOM_TYPE) = 1 THEN NULL ELSE S.UPJANG_CODE END AS UPJANG_CODE,\n"
               "       CASE WHEN GROUPING(S.ROOM_TYPE) = 1 THEN 'total'\n"
               "            WHEN (SELECT YN FROM ONE) THEN\n"
               "                 CASE S.ROOM_TYPE WHEN 'H' THEN '1_H' WHEN 'S' THEN '2_S' WHEN 'G' THEN '3_G'\n"
               "                      WHEN 'R' THEN '4_R' WHEN 'P' THEN '5_P' WHEN 'D' THEN '6_D' ELSE S.ROOM_TYPE END\n"
               "            ELSE S.ROOM_TYPE END AS ROOM_TYPE,\n"
               "%2"
               "       COUNT(KIND) FILTER (WHERE KIND = '퇴실청소') AS OUT_CLEAN_TOTAL,\n"
               "       COUNT(KIND) FILTER (WHERE KIND = '재실청소') AS IN_CLEAN_TOTAL\n"
               "  FROM S\n"
               " GROUP BY GROUPING SETS ((S.UPJANG_CODE, S.ROOM_TYPE), ())\n"
               "HAVING COUNT(*) > 0\n"
               " ORDER BY GROUPING(S.ROOM_TYPE), 1, 2")
        .arg(TfrmDGS210::MakeUpKindSql(QStringLiteral("A.ROOM_STAT")), perBuilding);
}

QList<InquiryColumn> columns()
{
    QList<InquiryColumn> cols{
        {.title = QStringLiteral("영업장"), .field = QStringLiteral("UPJANG_CODE"), .width = 55, .align = Center,
         .group = QStringLiteral("영업일자")},
        {.title = QStringLiteral("객실타입"), .field = QStringLiteral("ROOM_TYPE"), .width = 65, .align = Center,
         .group = QStringLiteral("영업일자")}};
    for (int b = 1; b <= TfrmDGS220::kBuildings; ++b)
        for (const auto &[title, field] : {std::pair{QStringLiteral("퇴실청소"), QStringLiteral("OUT_CLEAN_%1")},
                                           std::pair{QStringLiteral("재실청소"), QStringLiteral("IN_CLEAN_%1")}})
            cols << InquiryColumn{.title = title, .field = field.arg(b), .width = 60, .align = Right,
                                  .format = QStringLiteral(",0"), .group = QString::number(b)};
    for (const auto &[title, field] : {std::pair{QStringLiteral("퇴실청소"), QStringLiteral("OUT_CLEAN_TOTAL")},
                                       std::pair{QStringLiteral("재실청소"), QStringLiteral("IN_CLEAN_TOTAL")}})
        cols << InquiryColumn{.title = title, .field = field, .width = 60, .align = Right, .format = QStringLiteral(",0"),
                              .group = QStringLiteral("계")};
    return cols;
}

const InquiryPage kDGS220{
    .name = QStringLiteral("frmDGS220"),
    .caption = QStringLiteral("동별 청소입력 현황 조회(당일)"),
    .period = Period::OneDate,
    .periodTitle = QStringLiteral("영업일자"),
    .sql = statement(),
    .criteria = {{.caption = QStringLiteral("* 호  텔  별"), .name = QStringLiteral("cboGubun"),
                  .lineFor = [](const QString &) { return QString(); },
                  .fill = [](TwCombo &c) { FillCodeCombo(QStringLiteral("DG014"), c, false, true); },
                  .width = 130}},
    .columns = columns(),
    .level = [](const InquiryRow &r) { return r[u"ROOM_TYPE"] == u"total" ? 2 : 0; },
    .report = {QStringLiteral("DGP220"), QStringLiteral("동별 청소입력 현황")}};

} // namespace

TfrmDGS220::TfrmDGS220(QWidget *parent) : TInquiryPage(kDGS220, parent)
{
    if (auto *row = qobject_cast<QHBoxLayout *>(m_criteria->layout()))
        row->addWidget(new QLabel(QStringLiteral("* 해당 영업일자에 투숙한 객실만 집계됩니다. (당일 입퇴실 자료는 집계되지 않음)"),
                                  m_criteria));
}

void TfrmDGS220::FormCreate()
{
    TInquiryPage::FormCreate();
    bbtExcel->setEnabled(false);
    applyGroup();
    connect(Control<TwCombo>(QStringLiteral("cboGubun")), &QComboBox::currentIndexChanged, this, [this] {
        cdsQuery.close();
        applyGroup();
    });
}

void TfrmDGS220::applyGroup()
{
    const QString group = CriterionValue(QStringLiteral("cboGubun"));
    const auto item = [&group](const char *column) {
        return LookupText(QStringLiteral("SELECT %1 FROM ZX010MS WHERE HEAD = 'DG014' AND DETAIL = :ADETAIL")
                              .arg(QLatin1String(column)),
                          {{u"ADETAIL", group}});
    };
    m_villages = item("ITEM2");
    m_wholePlace = item("ITEM3") == u"Y" ? QStringLiteral("Y") : QStringLiteral("N");
    const QString totalTitle = item("ITEM4");
    Query buildings(qryQuery.connection());
    buildings.setSql(QStringLiteral("SELECT UPJANG_CODE, DONG_NAME FROM DZ021MS"
                                    " WHERE EXIST_ROOM = 'Y' AND VILLAGE_GUBUN = ANY (string_to_array(:AVILLAGES, ','))"
                                    " ORDER BY UPJANG_CODE, DONG_GUBUN"));
    buildings.bind(u"AVILLAGES", m_villages);
    buildings.open();
    QStringList names, places;
    for (; !buildings.eof(); buildings.next()) {
        names << buildings.fieldByName(u"DONG_NAME").asString().trimmed();
        places << buildings.fieldByName(u"UPJANG_CODE").asString();
    }
    buildings.close();
    places.removeDuplicates();
    rgrGrid->column(ColumnOf(u"UPJANG_CODE")).setVisible(places.size() > 1);
    for (int b = 1; b <= kBuildings; ++b)
        for (const QString &f : {QStringLiteral("OUT_CLEAN_%1").arg(b), QStringLiteral("IN_CLEAN_%1").arg(b)}) {
            TRealGridColumn &c = rgrGrid->column(ColumnOf(f));
            c.setVisible(b <= names.size());
            c.setGroup(b <= names.size() ? names[b - 1] : QString());
        }
    for (const QString &f : {QStringLiteral("OUT_CLEAN_TOTAL"), QStringLiteral("IN_CLEAN_TOTAL")})
        rgrGrid->column(ColumnOf(f)).setGroup(totalTitle.isEmpty() ? QStringLiteral("계") : totalTitle);
}

void TfrmDGS220::bbtSearchClick()
{
    applyGroup();
    TInquiryPage::bbtSearchClick();
}

void TfrmDGS220::BindCriteria(Query &query)
{
    query.bind(u"AVILLAGES", m_villages).bind(u"AWHOLE_PLACE", m_wholePlace);
}

std::unique_ptr<TfrmDZP002> TfrmDGS220::CreateReport()
{
    m_printed = Page();
    for (InquiryColumn &c : m_printed.columns) {
        const TRealGridColumn &shown = rgrGrid->column(ColumnOf(c.field));
        c.flags = shown.visible() ? unsigned(Print) : unsigned(Hidden);
        c.group = shown.group();
        c.printWidth = 52;
    }
    return std::make_unique<TListReport>(m_printed);
}

QString TfrmDGS220::ConditionLine() const
{
    const auto *combo = Control<TwCombo>(QStringLiteral("cboGubun"));
    return QStringLiteral("영 업 장 : ") + (combo ? combo->currentText() : QString());
}

QString TfrmDGS220::PeriodLine() const
{
    const QString d = medDateFrom->value();
    return QStringLiteral("영업일자 : %1년 %2월").arg(d.left(4), d.mid(4, 2));
}
