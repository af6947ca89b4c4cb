#include "MemberInquiries.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "common/MasterLookup.h"
#include "platform/WControls.h"

#include <QKeyEvent>

using namespace col;

namespace {

const QString kWon = QStringLiteral(",0");
const QString kYyyymmdd = QStringLiteral("9999-99-99");

// The stays of the members under one corporate representative with a night in the
// period, in the chosen business place (the workstation's by default).
const InquiryPage kDBS230{
    .name = QStringLiteral("frmDBS230"),
    .caption = QStringLiteral("정부투자기관별 사용현황"),
    .sql = QStringLiteral(
        "SELECT TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) || '-' || A.MANAGE_NO AS TEMP_RSV_NO, A.ROOM_NO, A.ROOM_TYPE,\n"
        "       A.GUEST_NAME, A.CHECKIN_DATE,\n"
        "       TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,\n"
        "       A.CHECKOUT_DATE, A.MEMBER_NO, B.MEMBER_NAME,\n"
        "       FN_DC020MS_01(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT))\n"
        "         + FN_DC040MS_01(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT)) AS MAECHUL,\n"
        "       (SELECT COALESCE(SUM(R.UNIT_AMT), 0) FROM DA030MS R WHERE R.UPJANG_CODE = A.UPJANG_CODE\n"
        "           AND R.RSV_NO = A.RSV_NO AND R.MANAGE_NO = A.MANAGE_NO) AS ROOM_AMT,\n"
        "       A.OUT_YN, A.RSV_NO, A.MANAGE_NO\n"
        "  FROM DA010MS A\n"
        "  JOIN BB010MS B ON B.MEMBER_NO = A.MEMBER_NO\n"
        " WHERE A.UPJANG_CODE = :AUPJANG\n"
        "   AND B.CAP_MEMBER_NO = :ACAP_MEMBER_NO\n"
        "   AND A.OUT_YN IN ('Y', 'N')\n"
        "   AND A.CHECKOUT_DATE >= :ADATE_FROM\n"
        "   AND A.CHECKIN_DATE <= :ADATE_TO\n"
        "   AND (A.CHECKOUT_DATE > :ADATE_FROM OR A.CHECKOUT_DATE = A.CHECKIN_DATE)\n"
        " ORDER BY CHECKIN_DATE, TEMP_RSV_NO"),
    .criteria = {{.kind = InquiryCriterion::Kind::Edit, .caption = QStringLiteral("* 법인 대표 회원번호"),
                  .name = QStringLiteral("edtMemberNo"), .param = QStringLiteral("ACAP_MEMBER_NO"), .width = 90,
                  .maxLength = 10, .printed = false},
                 {.caption = QStringLiteral("영업장"), .name = QStringLiteral("cboUpjang"), .param = QStringLiteral("AUPJANG"),
                  .fill =
                      [](TwCombo &c) {
                          FillUpjangCombo(c, true, false);
                          c.setValue(CurUpjangCode);
                      },
                  .width = 110, .printed = false}},
    .columns = {{QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 75, Center, {}, Print | Sort},
                {QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60, Center, {}, Print | Sort},
                {QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55, Center},
                {QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 90, Left, {}, Print | Sort},
                {QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 80, Center, kYyyymmdd, Print | Sort},
                {QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35, Right},
                {QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"), 80, Center, kYyyymmdd, Print | Sort},
                {QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 85, Center, {}, Print | Sort},
                {QStringLiteral("회원성명"), QStringLiteral("MEMBER_NAME"), 80, Left, {}, Print | Sort},
                {QStringLiteral("총발생매출"), QStringLiteral("MAECHUL"), 90, Right, kWon, Print | Sum},
                {QStringLiteral("객실료"), QStringLiteral("ROOM_AMT"), 85, Right, kWon, Print | Sum}},
    .sorts = {QStringLiteral("CHECKIN_DATE"), QStringLiteral("TEMP_RSV_NO")},
    .drill = {InquiryDrill::Kind::ByOutYn},
    .report = {QStringLiteral("DBP230"), QStringLiteral("정부투자기관 사용현황")},
    .conditionPrinted = false};

} // namespace

TfrmDBS230::TfrmDBS230(QWidget *parent) : TInquiryPage(kDBS230, parent)
{
    edtMemberNo = Control<TwEdit>(QStringLiteral("edtMemberNo"));
}

void TfrmDBS230::FormCreate()
{
    TInquiryPage::FormCreate();
    GetCurrentPeriod(medDateFrom, medDateTo);
}

void TfrmDBS230::bbtSearchClick()
{
    const QString no = NormalizeNo10(edtMemberNo->text().trimmed());
    if (no.isEmpty()) {
        ShowErrorDialog(QStringLiteral("법인 대표 회원번호을(를) 입력하여 주십시요."));
        edtMemberNo->setFocus();
        return;
    }
    edtMemberNo->setText(no);
    TInquiryPage::bbtSearchClick();
}

bool TfrmDBS230::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    // F1 on the number: the representatives' picker with the typed text, then the search
    if (sender == edtMemberNo && e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        QString no = edtMemberNo->text().trimmed(), name;
        if (PickCorporateMember(no, name)) {
            edtMemberNo->setText(no);
            bbtSearchClick();
        }
        return true;
    }
    return TInquiryPage::edtKeyDown(sender, e);
}
