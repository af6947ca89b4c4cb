#include "DFS020.h"

#include "DFP020.h"

#include "app/base/Helpers.h"
#include "app/base/CommonFuncs.h"
#include "app/base/LookupQuery.h"
#include "app/base/Session.h"
#include "common/CodeLookup.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QLabel *criteriaLabel(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    parent->layout()->addWidget(l);
    return l;
}

// A list without sort fields.
void HideSortCombos(TfrmDZS010 &s)
{
    for (QWidget *w : {static_cast<QWidget *>(s.lblOrder), static_cast<QWidget *>(s.cboSort1),
                       static_cast<QWidget *>(s.cboSort2)}) {
        w->hide();
        w->setEnabled(false);
    }
}

// "yyyy-mm-dd[SUN]"
QString dateWithDay(const QString &date)
{
    return FormatDate8(date) + u'[' + GetDayOfWeekText(date, true) + u']';
}

} // namespace

// ---- DFS020 ----

namespace {
QString CallChargeSql(bool byArea, bool byRoom);
} // namespace

TfrmDFS020::TfrmDFS020(QWidget *parent) : TfrmDZS010(parent)
{
    setObjectName(QStringLiteral("frmDFS020"));
    setWindowTitle(QStringLiteral("전화료 부과내역"));
    auto *criteria = new QWidget;
    new QHBoxLayout(criteria);
    criteria->layout()->setContentsMargins(0, 0, 0, 0);
    criteriaLabel(criteria, QStringLiteral("Call Type"));
    cboCallType = new TwCombo(criteria);
    cboCallType->setObjectName(QStringLiteral("cboCallType"));
    cboCallType->setMinimumWidth(100);
    criteria->layout()->addWidget(cboCallType);
    criteriaLabel(criteria, QStringLiteral("지 역"));
    cboAreaNo = new TwCombo(criteria);
    cboAreaNo->setObjectName(QStringLiteral("cboAreaNo"));
    cboAreaNo->setMinimumWidth(110);
    criteria->layout()->addWidget(cboAreaNo);
    criteriaLabel(criteria, QStringLiteral("객실번호"));
    edtRoomNo = new TwEdit(criteria);
    edtRoomNo->setObjectName(QStringLiteral("edtRoomNo"));
    edtRoomNo->setMaxLength(5);
    edtRoomNo->setFixedWidth(60);
    criteria->layout()->addWidget(edtRoomNo);
    PlaceOnSearchPanel(criteria);

    rgrGrid->setColumnSpecs({QStringLiteral("발생일자;field=STARTDATE;width=80;align=center;format=9999-99-99;footer=count;radio=991"),
                             QStringLiteral("객실번호;field=CALLER;width=65;align=center;radio=993"),
                             QStringLiteral("Call Type;field=CALLTYPE;hidden"),
                             QStringLiteral("Call Type;field=DETAIL_NAME;width=70;align=center"),
                             QStringLiteral("지역;field=AREANO;width=55;align=center;radio=994"),
                             QStringLiteral("지역명;field=AREANAME;width=90"),
                             QStringLiteral("수신번호;field=CALLNO;width=120"),
                             QStringLiteral("시작시간;field=STARTTIME;width=70;align=center;format=99:99:99;radio=992"),
                             QStringLiteral("통화시간;field=DURTIME;width=70;align=center"),
                             QStringLiteral("도수(초);field=DOSU;width=60;align=right"),
                             QStringLiteral("TRUNK;field=TRUNK;hidden"),
                             QStringLiteral("발생금액;field=AMOUNT;width=90;type=num;format=,0;footerstyle=down"),
                             QStringLiteral("객실;field=ROOM_NO;hidden")});
    rgrGrid->setFooterVisible(true);
    qryQuery.setSql(CallChargeSql(false, false));
}

void TfrmDFS020::FormCreate()
{
    TfrmDZS010::FormCreate();
    FillCodeCombo(QStringLiteral("DF001"), *cboCallType, true, false);
    FillComboFromSql(*cboAreaNo, true,
                     QStringLiteral("SELECT DISTINCT CODE, NAME FROM SMDRJIYUK WHERE SAUPJANGCD = '01' ORDER BY NAME, CODE"),
                     {}, QStringLiteral("CODE"), QStringLiteral("NAME"));
    // the month of the start date, from its first day
    const QString from = medDateFrom->value();
    if (from.size() == 8)
        medDateFrom->setValue(from.left(6) + QStringLiteral("01"));
}

namespace {

// The rated calls of the workstation's business place's rooms, joined on place and
// room; the area and room lines only when they filter.
QString CallChargeSql(bool byArea, bool byRoom)
{
    QString sql = QStringLiteral(
        "SELECT  A.STARTDATE, SUBSTR(A.CALLER, 2, 5) AS CALLER, A.CALLTYPE, C.DETAIL_NAME, A.AREANO, A.AREANAME,"
        "        A.CALLNO, A.STARTTIME, A.DURTIME, A.DOSU, A.TRUNK, A.AMOUNT, SUBSTR(A.CALLER, 2, 5) AS ROOM_NO\n"
        "FROM    DF020MS A, DZ020MS B, ZX010MS C\n"
        "WHERE   A.UPJANG_CODE = '01'\n"
        "AND     A.STARTDATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "AND     B.UPJANG_CODE = :AUPJANG_CODE\n"
        "AND     B.ROOM_NO = SUBSTR(A.CALLER, 2, 5)\n"
        "AND     C.HEAD = :ACALL_TYPE\n"
        "AND     A.CALLTYPE = C.DETAIL\n"
        "AND     A.CALLTYPE LIKE :ACALL_TYPE_CODE\n");
    if (byArea)
        sql += QStringLiteral("AND     A.AREANO   LIKE :AAREANO\n");
    if (byRoom)
        sql += QStringLiteral("AND     A.CALLER   = :ACALLER\n");
    return sql + QStringLiteral("ORDER BY STARTDATE, STARTTIME");
}

} // namespace

void TfrmDFS020::bbtSearchClick()
{
    const QString area = cboAreaNo->value();
    const QString room = edtRoomNo->text().trimmed();
    qryQuery.setSql(CallChargeSql(!area.isEmpty(), !room.isEmpty()));
    qryQuery.bind(u"ADATE_FROM", medDateFrom->value())
        .bind(u"ADATE_TO", medDateTo->value())
        .bind(u"AUPJANG_CODE", CurUpjangCode)
        .bind(u"ACALL_TYPE", QStringLiteral("DF001"))
        .bind(u"ACALL_TYPE_CODE", cboCallType->value() + u'%');
    if (!area.isEmpty())
        qryQuery.bind(u"AAREANO", area + u'%');
    if (!room.isEmpty())
        qryQuery.bind(u"ACALLER", u'4' + room);
    TfrmDZS010::bbtSearchClick();
}

void TfrmDFS020::bbtPrintClick()
{
    TfrmDZS010::bbtPrintClick();
    TfrmDFP020 report;
    report.periodLine = QStringLiteral("영업일자 : ") + dateWithDay(medDateFrom->value()) + QStringLiteral(" ~ ") +
                        dateWithDay(medDateTo->value());
    LastPrintFile = PrintReport(report, QStringLiteral("Call Type : ") + cboCallType->currentText() +
                                            QStringLiteral("  지 역 : ") + cboAreaNo->currentText());
}

// ---- DFS030 ----

TfrmDFS030::TfrmDFS030(QWidget *parent) : TfrmDZS010(parent)
{
    setObjectName(QStringLiteral("frmDFS030"));
    setWindowTitle(QStringLiteral("전화료 부과내역집계"));
    rgrGrid->setColumnSpecs({QStringLiteral("영업장;field=UPJANG_CODE;width=60;align=center"),
                             QStringLiteral("영업장명;field=UPJANG_NAME;width=140"),
                             QStringLiteral("Call Type;field=CALLTYPE;width=70;align=center"),
                             QStringLiteral("Call Type명;field=DETAIL_NAME;width=100"),
                             QStringLiteral("발생건수;field=CNT;width=80;type=int;format=,0"),
                             QStringLiteral("발생금액;field=AMOUNT;width=110;type=num;format=,0")});
    HideSortCombos(*this);
    // the subtotal and total rows (no call type)
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
        if (!paint.selected && row < rgrGrid->rowCount() && rgrGrid->cellValue(2, row).isEmpty())
            paint.color = clYellow;
    };
}

void TfrmDFS030::bbtSearchClick()
{
    // every business place, each call under the place its room belongs to
    qryQuery.setSql(QStringLiteral(
        "SELECT  B.UPJANG_CODE,\n"
        "        CASE WHEN B.UPJANG_CODE IS NULL THEN '합계'\n"
        "             ELSE (SELECT UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_CODE = B.UPJANG_CODE) END AS UPJANG_NAME,\n"
        "        A.CALLTYPE,\n"
        "        CASE WHEN B.UPJANG_CODE IS NULL THEN NULL WHEN A.CALLTYPE IS NULL THEN '소계'\n"
        "             ELSE FN_GET_CODE_NAME('DF001', A.CALLTYPE) END AS DETAIL_NAME,\n"
        "        COUNT(*) AS CNT, SUM(A.AMOUNT) AS AMOUNT\n"
        "FROM    DF020MS A, DZ020MS B\n"
        "WHERE   A.UPJANG_CODE = '01'\n"
        "AND     A.STARTDATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "AND     B.ROOM_NO = SUBSTR(A.CALLER, 2, 5)\n"
        "GROUP BY ROLLUP (B.UPJANG_CODE, A.CALLTYPE)\n"
        "ORDER BY B.UPJANG_CODE NULLS LAST, A.CALLTYPE NULLS LAST"));
    qryQuery.bind(u"ADATE_FROM", medDateFrom->value()).bind(u"ADATE_TO", medDateTo->value());
    TfrmDZS010::bbtSearchClick();
}

// ---- DFS040 ----

TfrmDFS040::TfrmDFS040(QWidget *parent) : TfrmDZS010(parent)
{
    setObjectName(QStringLiteral("frmDFS040"));
    rgrGrid->setColumnSpecs({QStringLiteral("입력일자;field=I_DATE;width=90;align=center;format=9999-99-99"),
                             QStringLiteral("입력시간;field=I_TIME;width=80;align=center;format=99:99:99"),
                             QStringLiteral("내역;field=DATA;width=600")});
    HideSortCombos(*this);
}

void TfrmDFS040::bbtSearchClick()
{
    qryQuery.setSql(QStringLiteral("SELECT  TO_CHAR(I_DATE, 'YYYYMMDD') AS I_DATE, TO_CHAR(I_DATE, 'HH24MISS') AS I_TIME, DATA\n"
                                   "FROM    DF910MS\n"
                                   "WHERE   TASK_GUBUN = '4'\n"
                                   "AND     TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                                   "ORDER BY I_DATE, SEQ"));
    qryQuery.bind(u"ADATE_FROM", medDateFrom->value()).bind(u"ADATE_TO", medDateTo->value());
    TfrmDZS010::bbtSearchClick();
}
