#include "DFI020.h"

#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QRegularExpression>

namespace {

const QString kNeed = QStringLiteral("%1을(를) 입력하여 주십시요.");
const QString kWrong = QStringLiteral("%1이(가) 잘못 입력되었습니다.");

bool isWhole(const QString &text, int maxDigits)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return text.size() <= maxDigits && digits.match(text).hasMatch();
}

bool isAmount(const QString &text)
{
    static const QRegularExpression amount(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,2})?$"));
    return amount.match(text).hasMatch();
}

} // namespace

// ---- DFI020 carriers ----

TfrmDFI020::TfrmDFI020(QWidget *parent) : TfrmDFTariff(QStringLiteral("frmDFI020"), QStringLiteral("업체등록"), parent)
{
    rgrGrid->setColumnSpecs({QStringLiteral("업체코드;field=CODE;width=70;align=center;key;maxlen=3"),
                             QStringLiteral("업체명;field=NAME;width=150;maxlen=30"),
                             QStringLiteral("Call Type;field=GUBUN;width=70;align=center;maxlen=1"),
                             QStringLiteral("Call Type명;field=DETAIL_NAME;width=90;readonly"),
                             QStringLiteral("TAX (%);field=TAX;width=60;align=right"),
                             QStringLiteral("기본구역;field=ZONE;width=70;align=right")});
    edtCode = addField(QStringLiteral("* 업체코드"), QStringLiteral("edtCode"), 0, 3);
    edtName = addField(QStringLiteral("* 업체명"), QStringLiteral("edtName"), 1, 30);
    edtGubun = addField(QStringLiteral("* Call Type"), QStringLiteral("edtGubun"), 2, 1, QStringLiteral("DF001"), 3);
    edtTax = addField(QStringLiteral("  TAX (%)"), QStringLiteral("edtTax"), 4, 3);
    edtZone = addField(QStringLiteral("* 자료 불일치시\n   기본구역"), QStringLiteral("edtZone"), 5, 2);
    qryQuery.setSql(QStringLiteral("SELECT CODE, NAME, GUBUN, FN_GET_CODE_NAME('DF001', GUBUN) AS DETAIL_NAME, TAX, ZONE"
                                   "  FROM SMDRCORP WHERE SAUPJANGCD = :ASAUPJANGCD"
                                   " ORDER BY SAUPJANGCD, CODE, GUBUN"));
    prcDProc.setProcName(QStringLiteral("PR_DFI020_01"));
}

void TfrmDFI020::bbtAddClick()
{
    TfrmDFTariff::bbtAddClick();
    rgrGrid->setCells(4, rgrGrid->row(), QStringLiteral("30"));
    rgrGrid->setCells(5, rgrGrid->row(), QStringLiteral("10"));
    rgrGridRowChange();
}

bool TfrmDFI020::CheckData()
{
    if (rgrGrid->row() < 0)
        return true;
    if (Cell(0).isEmpty())
        return Fail(edtCode, kNeed.arg(QStringLiteral("업체코드")));
    if (Cell(1).isEmpty())
        return Fail(edtName, kNeed.arg(QStringLiteral("업체명")));
    if (Cell(2).isEmpty())
        return Fail(edtGubun, kNeed.arg(QStringLiteral("Call Type")));
    if (CodeName(QStringLiteral("DF001"), Cell(2)).isEmpty())
        return Fail(edtGubun, kWrong.arg(QStringLiteral("Call Type")));
    if (!Cell(4).isEmpty() && !isWhole(Cell(4), 3))
        return Fail(edtTax, kWrong.arg(QStringLiteral("TAX (%)")));
    if (!Cell(5).isEmpty() && !isWhole(Cell(5), 2))
        return Fail(edtZone, kWrong.arg(QStringLiteral("기본구역")));
    return true;
}

// ---- DFI030 areas ----

TfrmDFI030::TfrmDFI030(QWidget *parent) : TfrmDFTariff(QStringLiteral("frmDFI030"), QStringLiteral("지역등록"), parent)
{
    edtCallType = addCriterion(QStringLiteral("Call Type"), QStringLiteral("edtCallType"), QStringLiteral("DF001"));
    rgrGrid->setColumnSpecs({QStringLiteral("지역/국가코드;field=CODE;width=90;align=center;key;maxlen=5"),
                             QStringLiteral("지역/국가명;field=NAME;width=150;maxlen=30"),
                             QStringLiteral("Call Type;field=GUBUN;width=70;align=center;key;maxlen=1"),
                             QStringLiteral("Call Type명;field=DETAIL_NAME;width=90;readonly"),
                             QStringLiteral("지역구분;field=ZONE;width=70;align=right")});
    edtCode = addField(QStringLiteral("* 지역/국가코드"), QStringLiteral("edtCode"), 0, 5);
    edtName = addField(QStringLiteral("* 지역/국가명"), QStringLiteral("edtName"), 1, 30);
    edtGubun = addField(QStringLiteral("* Call Type"), QStringLiteral("edtGubun"), 2, 1, QStringLiteral("DF001"), 3);
    edtZone = addField(QStringLiteral("  지역구분"), QStringLiteral("edtZone"), 4, 2);
    qryQuery.setSql(QStringLiteral("SELECT CODE, NAME, GUBUN, FN_GET_CODE_NAME('DF001', GUBUN) AS DETAIL_NAME, ZONE"
                                   "  FROM SMDRJIYUK WHERE SAUPJANGCD = :ASAUPJANGCD AND GUBUN LIKE :AGUBUN"
                                   " ORDER BY GUBUN, NAME"));
    prcDProc.setProcName(QStringLiteral("PR_DFI030_01"));
}

void TfrmDFI030::bbtSearchClick()
{
    qryQuery.bind(u"AGUBUN", edtCallType->text().trimmed() + u'%');
    TfrmDFTariff::bbtSearchClick();
}

void TfrmDFI030::bbtAddClick()
{
    TfrmDFTariff::bbtAddClick();
    rgrGrid->setCells(4, rgrGrid->row(), QStringLiteral("0"));
    rgrGridRowChange();
}

bool TfrmDFI030::CheckData()
{
    if (rgrGrid->row() < 0)
        return true;
    if (Cell(0).isEmpty())
        return Fail(edtCode, kNeed.arg(QStringLiteral("지역/국가코드")));
    if (Cell(1).isEmpty())
        return Fail(edtName, kNeed.arg(QStringLiteral("지역/국가명")));
    if (Cell(2).isEmpty())
        return Fail(edtGubun, kNeed.arg(QStringLiteral("Call Type")));
    if (CodeName(QStringLiteral("DF001"), Cell(2)).isEmpty())
        return Fail(edtGubun, kWrong.arg(QStringLiteral("Call Type")));
    if (!Cell(4).isEmpty() && !isWhole(Cell(4), 2))
        return Fail(edtZone, kWrong.arg(QStringLiteral("지역구분")));
    return true;
}

// ---- DFI040 unit rates ----

TfrmDFI040::TfrmDFI040(QWidget *parent) : TfrmDFTariff(QStringLiteral("frmDFI040"), QStringLiteral("도수등록"), parent)
{
    edtSearchCorp = addCriterion(QStringLiteral("업체코드"), QStringLiteral("edtSearchCorp"), QStringLiteral("CORP"));
    edtSearchDc = addCriterion(QStringLiteral("요금종류"), QStringLiteral("edtSearchDc"), QStringLiteral("DF002"));
    rgrGrid->setColumnSpecs({QStringLiteral("업체코드;field=CORPCODE;width=70;align=center;key;maxlen=3"),
                             QStringLiteral("업체명;field=NAME;width=120;readonly"),
                             QStringLiteral("지역;field=ZONE;width=50;align=right;key;maxlen=2"),
                             QStringLiteral("요금종류;field=DC;width=70;align=center;key;maxlen=1"),
                             QStringLiteral("요금종류명;field=DC_NAME;width=80;readonly"),
                             QStringLiteral("초단위;field=SEC;width=70;align=right"),
                             QStringLiteral("초단위당 금액;field=AMT;width=100;type=num;format=,0.00")});
    edtCorpCode = addField(QStringLiteral("* 업체코드"), QStringLiteral("edtCorpCode"), 0, 3, QStringLiteral("CORP"), 1);
    edtZone = addField(QStringLiteral("* 지역구분"), QStringLiteral("edtZone"), 2, 2);
    edtDc = addField(QStringLiteral("* 요금종류"), QStringLiteral("edtDc"), 3, 1, QStringLiteral("DF002"), 4);
    edtSec = addField(QStringLiteral("  초단위"), QStringLiteral("edtSec"), 5, 5);
    edtAmt = addField(QStringLiteral("  초단위당 금액"), QStringLiteral("edtAmt"), 6, 12);
    qryQuery.setSql(QStringLiteral(
        "SELECT A.CORPCODE, B.NAME, A.ZONE, A.DC, FN_GET_CODE_NAME('DF002', A.DC) AS DC_NAME, A.SEC, A.AMT"
        "  FROM SMDRDOSU A LEFT JOIN SMDRCORP B ON B.SAUPJANGCD = A.SAUPJANGCD AND B.CODE = A.CORPCODE"
        " WHERE A.SAUPJANGCD = :ASAUPJANGCD AND A.CORPCODE LIKE :ACORPCODE AND A.DC LIKE :ADC"
        " ORDER BY A.CORPCODE, A.ZONE, A.DC"));
    prcDProc.setProcName(QStringLiteral("PR_DFI040_01"));
}

void TfrmDFI040::bbtSearchClick()
{
    qryQuery.bind(u"ACORPCODE", edtSearchCorp->text().trimmed() + u'%');
    qryQuery.bind(u"ADC", edtSearchDc->text().trimmed() + u'%');
    TfrmDFTariff::bbtSearchClick();
}

bool TfrmDFI040::CheckData()
{
    if (rgrGrid->row() < 0)
        return true;
    if (Cell(0).isEmpty())
        return Fail(edtCorpCode, kNeed.arg(QStringLiteral("업체코드")));
    if (CodeName(QStringLiteral("CORP"), Cell(0)).isEmpty())
        return Fail(edtCorpCode, kWrong.arg(QStringLiteral("업체코드")));
    if (!isWhole(Cell(2), 2))
        return Fail(edtZone, kWrong.arg(QStringLiteral("지역구분")));
    if (Cell(3).isEmpty())
        return Fail(edtDc, kNeed.arg(QStringLiteral("요금종류")));
    if (CodeName(QStringLiteral("DF002"), Cell(3)).isEmpty())
        return Fail(edtDc, kWrong.arg(QStringLiteral("요금종류")));
    if (!Cell(5).isEmpty() && !isWhole(Cell(5), 5))
        return Fail(edtSec, kWrong.arg(QStringLiteral("초단위")));
    if (!Cell(6).isEmpty() && !isAmount(Cell(6)))
        return Fail(edtAmt, kWrong.arg(QStringLiteral("초단위당 금액")));
    return true;
}

// ---- DFI050 rate kinds by hour ----

TfrmDFI050::TfrmDFI050(QWidget *parent)
    : TfrmDFTariff(QStringLiteral("frmDFI050"), QStringLiteral("요금구분등록"), parent)
{
    rgrGrid->setColumnSpecs({QStringLiteral("시간코드;field=CODE;width=70;align=center;key;maxlen=2"),
                             QStringLiteral("평일시간대;field=NORMAL;width=70;align=center;maxlen=1"),
                             QStringLiteral("평일명;field=NORMAL_NAME;width=70;readonly"),
                             QStringLiteral("주말시간대;field=WEEKEND;width=70;align=center;maxlen=1"),
                             QStringLiteral("주말명;field=WEEKEND_NAME;width=70;readonly"),
                             QStringLiteral("공휴일시간대;field=HOLIDAY;width=80;align=center;maxlen=1"),
                             QStringLiteral("공휴일명;field=HOLIDAY_NAME;width=70;readonly")});
    edtCode = addField(QStringLiteral("* 시간코드"), QStringLiteral("edtCode"), 0, 2);
    edtNormal = addField(QStringLiteral("* 평일 시간대"), QStringLiteral("edtNormal"), 1, 1, QStringLiteral("DF002"), 2);
    edtWeekend = addField(QStringLiteral("* 주말 시간대"), QStringLiteral("edtWeekend"), 3, 1, QStringLiteral("DF002"), 4);
    edtHoliday = addField(QStringLiteral("* 공휴일 시간대"), QStringLiteral("edtHoliday"), 5, 1, QStringLiteral("DF002"), 6);
    qryQuery.setSql(QStringLiteral(
        "SELECT CODE, NORMAL, FN_GET_CODE_NAME('DF002', NORMAL) AS NORMAL_NAME,"
        "       WEEKEND, FN_GET_CODE_NAME('DF002', WEEKEND) AS WEEKEND_NAME,"
        "       HOLIDAY, FN_GET_CODE_NAME('DF002', HOLIDAY) AS HOLIDAY_NAME"
        "  FROM SMDRTIME WHERE SAUPJANGCD = :ASAUPJANGCD ORDER BY CODE"));
    prcDProc.setProcName(QStringLiteral("PR_DFI050_01"));
}

bool TfrmDFI050::CheckData()
{
    if (rgrGrid->row() < 0)
        return true;
    if (!isWhole(Cell(0), 2) || Cell(0).toInt() > 23)
        return Fail(edtCode, kNeed.arg(QStringLiteral("시간코드")));
    const struct
    {
        int column;
        TwEdit *edit;
        const char16_t *title;
    } kinds[] = {{1, edtNormal, u"평일시간대 요금종류"},
                 {3, edtWeekend, u"주말시간대 요금종류"},
                 {5, edtHoliday, u"공휴일시간대 요금종류"}};
    for (const auto &k : kinds) {
        const QString title = QString::fromUtf16(k.title);
        if (Cell(k.column).isEmpty())
            return Fail(k.edit, kNeed.arg(title));
        if (CodeName(QStringLiteral("DF002"), Cell(k.column)).isEmpty())
            return Fail(k.edit, kWrong.arg(title));
    }
    return true;
}
