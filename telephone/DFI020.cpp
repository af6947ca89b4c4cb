/*
 * Four tariff maintenance screens built on TfrmDFTariff: carriers, dialled areas, unit rates, and
 * the rate kind of each hour. Each constructor declares the grid's columns, binds data-panel edits
 * to them (code fields with a lookup head and, where given, a name column), then sets the list
 * query and the save procedure; the base binds the site '01' to both. Search overrides bind extra
 * LIKE filters before the base search runs. Add overrides write default cells into the new row,
 * then call rgrGridRowChange. CheckData tests the current row's fields in a fixed order and stops
 * at the first bad one.
 */
#include "DFI020.h"

#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QRegularExpression>

namespace {

// Message templates where %1 is the field's title: kNeed asks for a missing field, kWrong says a
// field holds a bad value.
const QString kNeed = QStringLiteral("%1을(를) 입력하여 주십시요.");
const QString kWrong = QStringLiteral("%1이(가) 잘못 입력되었습니다.");

// True only for one or more ASCII digits, at most maxDigits long. Empty text fails, so callers
// that allow a blank field test isEmpty first. With maxDigits 2, "07" passes, "123" fails on
// length and "1a" fails on the pattern.
bool isWhole(const QString &text, int maxDigits)
{
    // Static, so the pattern is compiled once and shared by every call.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return text.size() <= maxDigits && digits.match(text).hasMatch();
}

// One to nine integer digits with an optional point and one or two decimals. "12", "12.5" and
// "12.50" pass; "12.", ".5", "-1" and a ten-digit whole part fail.
bool isAmount(const QString &text)
{
    static const QRegularExpression amount(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,2})?$"));
    return amount.match(text).hasMatch();
}

} // namespace

// ---- DFI020 carriers ----

TfrmDFI020::TfrmDFI020(QWidget *parent)
    : TfrmDFTariff(QStringLiteral("frmDFI020"), QStringLiteral("업체등록"), parent)
{
    // Field names match the SELECT below; DETAIL_NAME is read-only because the query derives it
    // with FN_GET_CODE_NAME and showName fills it after a code is typed or picked.
    SetFields({
        InputField::Text("CODE", "업체코드", 70).Key().MaxLength(3).Center(),
        InputField::Text("NAME", "업체명", 150).MaxLength(30),
        InputField::Text("GUBUN", "Call Type", 70).MaxLength(1).Center(),
        InputField::Text("DETAIL_NAME", "Call Type명", 90).ReadOnly(),
        InputField::Text("TAX", "TAX (%)", 60).Right(),
        InputField::Text("ZONE", "기본구역", 70).Right(),
    });
    // The edit's maximum length of 3 matches the column's MaxLength(3).
    edtCode = addField(QStringLiteral("* 업체코드"), QStringLiteral("edtCode"), "CODE", 3);
    edtName = addField(QStringLiteral("* 업체명"), QStringLiteral("edtName"), "NAME", 30);
    // A code field of head DF001: its name is shown beside the edit and written into DETAIL_NAME
    // of the current row.
    edtGubun = addField(QStringLiteral("* Call Type"), QStringLiteral("edtGubun"), "GUBUN", 1,
                        QStringLiteral("DF001"), "DETAIL_NAME");
    // Optional: the label has no asterisk, and CheckData accepts it blank. The length of 3 matches
    // isWhole(…, 3).
    edtTax = addField(QStringLiteral("  TAX (%)"), QStringLiteral("edtTax"), "TAX", 3);
    // Two digits at most, matching the isWhole(…, 2) test in CheckData.
    edtZone = addField(QStringLiteral("* 자료 불일치시\n   기본구역"), QStringLiteral("edtZone"), "ZONE", 2);
    // :ASAUPJANGCD is bound to '01' by TfrmDFTariff::bbtSearchClick, so only the site's carriers
    // are listed.
    qryQuery.setSql(
        QStringLiteral("SELECT CODE, NAME, GUBUN, FN_GET_CODE_NAME('DF001', GUBUN) AS DETAIL_NAME, TAX, ZONE"
                       "  FROM SMDRCORP WHERE SAUPJANGCD = :ASAUPJANGCD"
                       " ORDER BY SAUPJANGCD, CODE, GUBUN"));
    // The base SaveChanges binds ASAUPJANGCD before this procedure runs.
    prcDProc.setProcName(QStringLiteral("PR_DFI020_01"));
}

// The base adds the row first, so SetCell writes the defaults into it. For example, a new carrier
// starts with TAX 30 and ZONE 10. rgrGridRowChange is called after the cells are set, so it sees
// the defaults.
void TfrmDFI020::bbtAddClick()
{
    TfrmDFTariff::bbtAddClick();
    SetCell(u"TAX", QStringLiteral("30"));
    SetCell(u"ZONE", QStringLiteral("10"));
    rgrGridRowChange();
}

// Without a current row there is nothing to check, so the save is let through. Otherwise the
// checks run in order: code, name, call type present, call type known, then the optional numbers.
// The first failure goes to RefuseField with its message, and its result is returned.
bool TfrmDFI020::CheckData()
{
    if (rgrGrid->row() < 0)
        return true;
    if (Typed(u"CODE").isEmpty())
        return RefuseField(edtCode, kNeed.arg(QStringLiteral("업체코드")));
    if (Typed(u"NAME").isEmpty())
        return RefuseField(edtName, kNeed.arg(QStringLiteral("업체명")));
    if (Typed(u"GUBUN").isEmpty())
        return RefuseField(edtGubun, kNeed.arg(QStringLiteral("Call Type")));
    // CodeName returns empty for a code that DF001 does not know, so a typed but unknown call type
    // is reported as wrong rather than missing.
    if (CodeName(QStringLiteral("DF001"), Typed(u"GUBUN")).isEmpty())
        return RefuseField(edtGubun, kWrong.arg(QStringLiteral("Call Type")));
    // Blank is allowed; otherwise at most three digits. "100" passes, while "1000" and "3.5" are
    // refused.
    if (!Typed(u"TAX").isEmpty() && !isWhole(Typed(u"TAX"), 3))
        return RefuseField(edtTax, kWrong.arg(QStringLiteral("TAX (%)")));
    if (!Typed(u"ZONE").isEmpty() && !isWhole(Typed(u"ZONE"), 2))
        return RefuseField(edtZone, kWrong.arg(QStringLiteral("기본구역")));
    return true;
}

// ---- DFI030 areas ----

TfrmDFI030::TfrmDFI030(QWidget *parent)
    : TfrmDFTariff(QStringLiteral("frmDFI030"), QStringLiteral("지역등록"), parent)
{
    // A call-type search filter on the search panel, with a picker over DF001.
    edtCallType =
        addCriterion(QStringLiteral("Call Type"), QStringLiteral("edtCallType"), QStringLiteral("DF001"));
    SetFields({
        InputField::Text("CODE", "지역/국가코드", 90).Key().MaxLength(5).Center(),
        InputField::Text("NAME", "지역/국가명", 150).MaxLength(30),
        InputField::Text("GUBUN", "Call Type", 70).Key().MaxLength(1).Center(),
        InputField::Text("DETAIL_NAME", "Call Type명", 90).ReadOnly(),
        InputField::Text("ZONE", "지역구분", 70).Right(),
    });
    // The area or country code may have up to five characters, matching MaxLength(5).
    edtCode = addField(QStringLiteral("* 지역/국가코드"), QStringLiteral("edtCode"), "CODE", 5);
    edtName = addField(QStringLiteral("* 지역/국가명"), QStringLiteral("edtName"), "NAME", 30);
    edtGubun = addField(QStringLiteral("* Call Type"), QStringLiteral("edtGubun"), "GUBUN", 1,
                        QStringLiteral("DF001"), "DETAIL_NAME");
    edtZone = addField(QStringLiteral("  지역구분"), QStringLiteral("edtZone"), "ZONE", 2);
    // GUBUN LIKE :AGUBUN lets bbtSearchClick narrow the list to one call type or leave it open.
    qryQuery.setSql(
        QStringLiteral("SELECT CODE, NAME, GUBUN, FN_GET_CODE_NAME('DF001', GUBUN) AS DETAIL_NAME, ZONE"
                       "  FROM SMDRJIYUK WHERE SAUPJANGCD = :ASAUPJANGCD AND GUBUN LIKE :AGUBUN"
                       " ORDER BY GUBUN, NAME"));
    prcDProc.setProcName(QStringLiteral("PR_DFI030_01"));
}

void TfrmDFI030::bbtSearchClick()
{
    // The trimmed criterion plus '%' makes a prefix match. A blank criterion binds "%", which
    // lists every row with a non-null GUBUN.
    qryQuery.bind(u"AGUBUN", edtCallType->text().trimmed() + u'%');
    TfrmDFTariff::bbtSearchClick();
}

// New areas start in zone "0".
void TfrmDFI030::bbtAddClick()
{
    TfrmDFTariff::bbtAddClick();
    SetCell(u"ZONE", QStringLiteral("0"));
    rgrGridRowChange();
}

// Same order as the carrier check: code, name, call type present and known, then an optional zone
// of at most two digits.
bool TfrmDFI030::CheckData()
{
    if (rgrGrid->row() < 0)
        return true;
    if (Typed(u"CODE").isEmpty())
        return RefuseField(edtCode, kNeed.arg(QStringLiteral("지역/국가코드")));
    if (Typed(u"NAME").isEmpty())
        return RefuseField(edtName, kNeed.arg(QStringLiteral("지역/국가명")));
    if (Typed(u"GUBUN").isEmpty())
        return RefuseField(edtGubun, kNeed.arg(QStringLiteral("Call Type")));
    if (CodeName(QStringLiteral("DF001"), Typed(u"GUBUN")).isEmpty())
        return RefuseField(edtGubun, kWrong.arg(QStringLiteral("Call Type")));
    if (!Typed(u"ZONE").isEmpty() && !isWhole(Typed(u"ZONE"), 2))
        return RefuseField(edtZone, kWrong.arg(QStringLiteral("지역구분")));
    return true;
}

// ---- DFI040 unit rates ----

TfrmDFI040::TfrmDFI040(QWidget *parent)
    : TfrmDFTariff(QStringLiteral("frmDFI040"), QStringLiteral("도수등록"), parent)
{
    // A carrier filter with head "CORP", so its picker and name use the SMDRCORP lookup instead of
    // a common code.
    edtSearchCorp =
        addCriterion(QStringLiteral("업체코드"), QStringLiteral("edtSearchCorp"), QStringLiteral("CORP"));
    edtSearchDc =
        addCriterion(QStringLiteral("요금종류"), QStringLiteral("edtSearchDc"), QStringLiteral("DF002"));
    SetFields({
        InputField::Text("CORPCODE", "업체코드", 70).Key().MaxLength(3).Center(),
        InputField::Text("NAME", "업체명", 120).ReadOnly(),
        InputField::Text("ZONE", "지역", 50).Key().MaxLength(2).Right(),
        InputField::Text("DC", "요금종류", 70).Key().MaxLength(1).Center(),
        InputField::Text("DC_NAME", "요금종류명", 80).ReadOnly(),
        InputField::Text("SEC", "초단위", 70).Right(),
        InputField::Number("AMT", "초단위당 금액", 100).Format(",0.00"),
    });
    // Picking or leaving the carrier code writes the carrier's name into NAME of the current row.
    edtCorpCode = addField(QStringLiteral("* 업체코드"), QStringLiteral("edtCorpCode"), "CORPCODE", 3,
                           QStringLiteral("CORP"), "NAME");
    edtZone = addField(QStringLiteral("* 지역구분"), QStringLiteral("edtZone"), "ZONE", 2);
    edtDc = addField(QStringLiteral("* 요금종류"), QStringLiteral("edtDc"), "DC", 1, QStringLiteral("DF002"),
                     "DC_NAME");
    edtSec = addField(QStringLiteral("  초단위"), QStringLiteral("edtSec"), "SEC", 5);
    edtAmt = addField(QStringLiteral("  초단위당 금액"), QStringLiteral("edtAmt"), "AMT", 12);
    // The LEFT JOIN keeps rate rows whose carrier is missing from SMDRCORP; those rows list with
    // an empty NAME.
    qryQuery.setSql(QStringLiteral(
        "SELECT A.CORPCODE, B.NAME, A.ZONE, A.DC, FN_GET_CODE_NAME('DF002', A.DC) AS DC_NAME, A.SEC, A.AMT"
        "  FROM SMDRDOSU A LEFT JOIN SMDRCORP B ON B.SAUPJANGCD = A.SAUPJANGCD AND B.CODE = A.CORPCODE"
        " WHERE A.SAUPJANGCD = :ASAUPJANGCD AND A.CORPCODE LIKE :ACORPCODE AND A.DC LIKE :ADC"
        " ORDER BY A.CORPCODE, A.ZONE, A.DC"));
    prcDProc.setProcName(QStringLiteral("PR_DFI040_01"));
}

// Both filters are prefix matches; blank ones bind "%" and do not narrow the list.
void TfrmDFI040::bbtSearchClick()
{
    qryQuery.bind(u"ACORPCODE", edtSearchCorp->text().trimmed() + u'%');
    qryQuery.bind(u"ADC", edtSearchDc->text().trimmed() + u'%');
    TfrmDFTariff::bbtSearchClick();
}

// Order: carrier present and known, zone, rate kind present and known, then the optional seconds
// and amount.
bool TfrmDFI040::CheckData()
{
    if (rgrGrid->row() < 0)
        return true;
    if (Typed(u"CORPCODE").isEmpty())
        return RefuseField(edtCorpCode, kNeed.arg(QStringLiteral("업체코드")));
    if (CodeName(QStringLiteral("CORP"), Typed(u"CORPCODE")).isEmpty())
        return RefuseField(edtCorpCode, kWrong.arg(QStringLiteral("업체코드")));
    // ZONE is required, but it has no separate empty test: isWhole fails on empty text, so a blank
    // zone gets the "wrong" message.
    if (!isWhole(Typed(u"ZONE"), 2))
        return RefuseField(edtZone, kWrong.arg(QStringLiteral("지역구분")));
    if (Typed(u"DC").isEmpty())
        return RefuseField(edtDc, kNeed.arg(QStringLiteral("요금종류")));
    if (CodeName(QStringLiteral("DF002"), Typed(u"DC")).isEmpty())
        return RefuseField(edtDc, kWrong.arg(QStringLiteral("요금종류")));
    // Blank is allowed; otherwise at most five digits, matching the edit's maximum length.
    if (!Typed(u"SEC").isEmpty() && !isWhole(Typed(u"SEC"), 5))
        return RefuseField(edtSec, kWrong.arg(QStringLiteral("초단위")));
    // Blank is allowed; otherwise isAmount's form. The edit's maximum length of 12 covers nine
    // digits, the point and two decimals.
    if (!Typed(u"AMT").isEmpty() && !isAmount(Typed(u"AMT")))
        return RefuseField(edtAmt, kWrong.arg(QStringLiteral("초단위당 금액")));
    return true;
}

// ---- DFI050 rate kinds by hour ----

TfrmDFI050::TfrmDFI050(QWidget *parent)
    : TfrmDFTariff(QStringLiteral("frmDFI050"), QStringLiteral("요금구분등록"), parent)
{
    // One row per hour code, each holding a DF002 rate kind for weekdays, weekends and holidays.
    SetFields({
        InputField::Text("CODE", "시간코드", 70).Key().MaxLength(2).Center(),
        InputField::Text("NORMAL", "평일시간대", 70).MaxLength(1).Center(),
        InputField::Text("NORMAL_NAME", "평일명", 70).ReadOnly(),
        InputField::Text("WEEKEND", "주말시간대", 70).MaxLength(1).Center(),
        InputField::Text("WEEKEND_NAME", "주말명", 70).ReadOnly(),
        InputField::Text("HOLIDAY", "공휴일시간대", 80).MaxLength(1).Center(),
        InputField::Text("HOLIDAY_NAME", "공휴일명", 70).ReadOnly(),
    });
    edtCode = addField(QStringLiteral("* 시간코드"), QStringLiteral("edtCode"), "CODE", 2);
    edtNormal = addField(QStringLiteral("* 평일 시간대"), QStringLiteral("edtNormal"), "NORMAL", 1,
                         QStringLiteral("DF002"), "NORMAL_NAME");
    edtWeekend = addField(QStringLiteral("* 주말 시간대"), QStringLiteral("edtWeekend"), "WEEKEND", 1,
                          QStringLiteral("DF002"), "WEEKEND_NAME");
    edtHoliday = addField(QStringLiteral("* 공휴일 시간대"), QStringLiteral("edtHoliday"), "HOLIDAY", 1,
                          QStringLiteral("DF002"), "HOLIDAY_NAME");
    qryQuery.setSql(QStringLiteral("SELECT CODE, NORMAL, FN_GET_CODE_NAME('DF002', NORMAL) AS NORMAL_NAME,"
                                   "       WEEKEND, FN_GET_CODE_NAME('DF002', WEEKEND) AS WEEKEND_NAME,"
                                   "       HOLIDAY, FN_GET_CODE_NAME('DF002', HOLIDAY) AS HOLIDAY_NAME"
                                   "  FROM SMDRTIME WHERE SAUPJANGCD = :ASAUPJANGCD ORDER BY CODE"));
    prcDProc.setProcName(QStringLiteral("PR_DFI050_01"));
}

bool TfrmDFI050::CheckData()
{
    if (rgrGrid->row() < 0)
        return true;
    // The hour code must be one or two digits no higher than 23. "7", "07" and "23" pass; "24", ""
    // and "1a" fail. Every failure shows the kNeed message, even for a bad value.
    if (!isWhole(Typed(u"CODE"), 2) || Typed(u"CODE").toInt() > 23)
        return RefuseField(edtCode, kNeed.arg(QStringLiteral("시간코드")));
    // The three day kinds in checking order. Each entry pairs a row field with the edit to refuse
    // and the title for the message.
    const struct
    {
        const char16_t *field;
        TwEdit *edit;
        const char16_t *title;
    } kinds[] = {{u"NORMAL", edtNormal, u"평일시간대 요금종류"},
                 {u"WEEKEND", edtWeekend, u"주말시간대 요금종류"},
                 {u"HOLIDAY", edtHoliday, u"공휴일시간대 요금종류"}};
    for (const auto &k : kinds) {
        // k.title is a null-terminated UTF-16 literal, so fromUtf16 reads it to its end.
        const QString title = QString::fromUtf16(k.title);
        if (Typed(k.field).isEmpty())
            return RefuseField(k.edit, kNeed.arg(title));
        // Each day kind must be a DF002 code that CodeName recognises.
        if (CodeName(QStringLiteral("DF002"), Typed(k.field)).isEmpty())
            return RefuseField(k.edit, kWrong.arg(title));
    }
    return true;
}
