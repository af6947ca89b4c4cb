#include "HAH011.h"

#include "app/base/MessageBoxes.h"
#include "app/base/ZZD000.h"
#include "app/forms/GridFields.h"
#include "platform/Errors.h"

#include <QPushButton>
#include <QScopeGuard>

namespace {

// One row per golf booking of the package. Guest types 702, 704, 706 and 709 dine at the
// barbecue restaurant, the others at the hotel restaurant; the labels name the restaurant
// as the outlet master has it. The first row is the one whose number the others take.
const QString PkgRoomSql = QStringLiteral(
    "SELECT CASE A.REMARKS WHEN '1R' THEN CASE R.BBQ WHEN 'Y' THEN '3016' ELSE '2002' END"
    "                      WHEN '2R' THEN CASE WHEN A.COME_DATE = R.CHECKIN_DATE"
    "                                          THEN CASE R.BBQ WHEN 'Y' THEN '3016' ELSE '3002' END"
    "                                          ELSE '2002' END"
    "       END AS UPJANG_CODE,"
    "       CASE WHEN A.REMARKS = '1R' AND (R.BBQ = 'Y' OR A.CHARGE_GUBUN IN ('42', '43'))"
    "              OR A.REMARKS = '2R' AND A.COME_DATE = R.CHECKIN_DATE THEN R.DINNER"
    "            WHEN A.REMARKS IN ('1R', '2R') THEN '골프라운지(조식)'"
    "       END AS GUBUN,"
    "       A.RSV_NO, A.CHARGE_GUBUN AS CHARGE_NAME, A.COME_DATE, A.COME_TIME, A.GUEST_NAME, ' ' AS TEL_NO,"
    "       A.COUPON_NO, A.REMARKS, NVL(FN_ZA010MS_04(A.TEL_NO), ' ') AS SAVED_TEL_NO"
    "  FROM CA022MS A,"
    "       (SELECT CHECKIN_DATE, BBQ,"
    "               CASE BBQ WHEN 'Y' THEN CONCAT((SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = '3016'), '(석식BBQ)')"
    "                        ELSE CONCAT((SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = '3002'), '(석식)')"
    "               END AS DINNER"
    "          FROM (SELECT CHECKIN_DATE,"
    "                       CASE WHEN GUEST_TYPE IN ('704', '702', '706', '709') THEN 'Y' ELSE 'N' END AS BBQ"
    "                  FROM CA010MS"
    "                 WHERE RSV_NO = :RSV_NO) P) R"
    " WHERE A.PKG_RSV_NO IN (SELECT PKG_RSV_NO FROM CA022MS WHERE RSV_NO = :RSV_NO)"
    "   AND A.UPJANG_CODE = '2001'"
    " ORDER BY A.COME_DATE, A.COME_TIME, A.RSV_NO");

} // namespace

TfrmHAH011::TfrmHAH011(QWidget *parent)
    : TfrmZZI080(parent), qryPkgRoom(frmZZD000 ? &frmZZD000->dbsDB : nullptr)
{
    setWindowTitle(QStringLiteral("골프패키지 모바일쿠폰 발송"));
    resize(900, 380);
    bbtAdd->hide();
    bbtDelete->hide();
    // The rows are the package's bookings: the grid neither adds nor deletes any.
    rgrGrid->setOption(wgoInserting, false);
    rgrGrid->setOption(wgoDeleting, false);
    rgrGrid->setColumnSpecs({
        QStringLiteral("업장코드;field=UPJANG_CODE;width=60;readonly;align=center"),
        QStringLiteral("구분;field=GUBUN;width=150;readonly"),
        QStringLiteral("골프예약번호;field=RSV_NO;width=90;readonly;align=center"),
        QStringLiteral("요금구분;field=CHARGE_NAME;readonly;hidden"),
        QStringLiteral("내장일자;field=COME_DATE;width=80;readonly;format=9999-99-99;align=center"),
        QStringLiteral("내장시간;field=COME_TIME;width=60;readonly;format=99:99;align=center"),
        QStringLiteral("고객명;field=GUEST_NAME;width=80;readonly"),
        QStringLiteral("쿠폰발송 핸드폰번호;field=TEL_NO;width=130;maxlen=20"),
        QStringLiteral("쿠폰번호;field=COUPON_NO;width=100;readonly;align=center"),
        QStringLiteral("Remarks;field=REMARKS;readonly;hidden"),
        QStringLiteral("저장핸드폰번호;field=SAVED_TEL_NO;width=110;maxlen=20"),
    });
    rgrGrid->OnRowChange = [this](int row) { rgrGridRowChange(row); };
    qryPkgRoom.setSql(PkgRoomSql);
    prcProc.setProcName(QStringLiteral("PR_HAH011_01"));
}

void TfrmHAH011::showEvent(QShowEvent *e)
{
    TfrmZZI080::showEvent(e);
    if (m_searchedOnShow)
        return;
    m_searchedOnShow = true;
    RunAction([this] { bbtSearchClick(); });
}

void TfrmHAH011::bbtSearchClick()
{
    qryQuery.setSql(qryPkgRoom.sql());
    qryQuery.bind(u"RSV_NO", RsvNo);
    TfrmZZI080::bbtSearchClick();
}

// One number for the whole package: each row the cursor reaches takes the first row's.
void TfrmHAH011::rgrGridRowChange(int row)
{
    if (!m_copyNumber || rgrGrid->rowCount() == 0)
        return;
    const QString number = GridCell(*rgrGrid, u"TEL_NO", 0);
    if (number.size() <= 1)
        return;
    rgrGrid->post();
    if (row <= 0 || GridCell(*rgrGrid, u"TEL_NO", row) == number)
        return;
    // as typed: the row is posted, and so sent, when the cursor leaves it or on save
    rgrGrid->dataSet()->setFieldValue(GridColumn(*rgrGrid, u"TEL_NO"), number);
    Modified = true;
}

// The rows to send must carry a number a coupon can go to: the clerk hears it here, at
// the row, before anything is asked or written.
void TfrmHAH011::CheckTelNumbers()
{
    const int idCol = MirrorGrid->fieldIndex(u"ROWID");
    const int telCol = MirrorGrid->fieldIndex(u"ATEL_NO");
    for (int m = 0; m < MirrorGrid->recordCount(); ++m) {
        const QString number = MirrorGrid->value(m, telCol).trimmed();
        QString refusal;
        if (number.isEmpty()) {
            refusal = QStringLiteral("쿠폰발송 핸드폰번호을(를) 입력하여 주십시요.");
        } else {
            qryTemp.setSql(
                QStringLiteral("SELECT CASE WHEN FN_IS_MOBILE_NO(:ATEL_NO) THEN 'Y' ELSE 'N' END AS OK"));
            qryTemp.bind(u"ATEL_NO", number);
            qryTemp.open();
            const bool valid = qryTemp.fieldByName(u"OK").asString() == u"Y";
            qryTemp.close();
            if (!valid)
                refusal = QStringLiteral("쿠폰발송 핸드폰번호를 다시 확인하여 주십시요.");
        }
        if (refusal.isEmpty())
            continue;
        ShowError(refusal);
        const QString rowId = MirrorGrid->value(m, idCol);
        for (int r = 0; r < rgrGrid->rowCount(); ++r) {
            if (rgrGrid->cellValue(RowIdColumn(), r) != rowId)
                continue;
            // the row keeps the number it holds, wrong as it is, for the clerk to mend
            m_copyNumber = false;
            const auto restore = qScopeGuard([this] { m_copyNumber = true; });
            rgrGrid->setRow(r);
            break;
        }
        ErrFocus(rgrGrid, GridColumn(*rgrGrid, u"TEL_NO"));
    }
}

void TfrmHAH011::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    rgrGrid->post();
    if (Modified)
        CheckTelNumbers();
    TfrmZZI080::bbtSaveClick(); // a refused, declined or failed save ends the action here
    // The search button rests in edit mode: the list is read again from search mode.
    TfrmZZI080::bbtCancelClick();
    bbtSearchClick();
    ShowInfoDialog(QStringLiteral("쿠폰발송이 완료되었습니다."));
}

void OpenPackageCouponSend(const QString &rsvNo)
{
    const auto screen = std::make_unique<TfrmHAH011>();
    screen->RsvNo = rsvNo;
    screen->ShowModal();
}
