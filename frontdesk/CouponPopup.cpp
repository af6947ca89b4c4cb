/*
 * Builds a coupon popup on the TfrmZZI080 grid form from a caption, a search statement and a
 * procedure name. The popup searches the reservation's coupons once, on first show. Its helpers
 * write one value into a column on every row, save and then reload from the server, and check the
 * coupon typed into a cell against the server, earlier rows and an optional extra rule. The
 * openers at the end each create a popup, set its reservation number and any extra fields, and run
 * it modal; the popup is destroyed when it closes.
 */
#include "CouponPopup.h"

#include "DAH140.h"
#include "DAH150.h"
#include "DAH170.h"
#include "DAH171.h"
#include "DAH173.h"
#include "DAH180.h"

#include "app/base/Lookup.h"
#include "app/forms/GridFields.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Errors.h"

#include <QPushButton>
#include <QScopeGuard>

#include <memory>

TCouponPopup::TCouponPopup(const QString &caption, const QString &sql, const QString &procName,
                           QWidget *parent)
    : TfrmZZI080(parent), m_sql(sql)
{
    setWindowTitle(caption);
    resize(900, 360);
    bbtAdd->hide();
    bbtDelete->hide();
    // the rows are the stay's coupons: the grid neither adds nor deletes any
    rgrGrid->setOption(wgoInserting, false);
    rgrGrid->setOption(wgoDeleting, false);
    // The procedure named by the caller is set on prcProc.
    prcProc.setProcName(procName);
}

void TCouponPopup::showEvent(QShowEvent *e)
{
    TfrmZZI080::showEvent(e);
    // The flag limits the automatic search to the first show; later shows keep the grid as it is.
    if (m_searchedOnShow)
        return;
    m_searchedOnShow = true;
    RunAction([this] { bbtSearchClick(); });
}

void TCouponPopup::BindSearch()
{
    // RsvNo must be set before the popup is shown, because the first search binds it here.
    qryQuery.bind(u"RSV_NO", RsvNo);
}

void TCouponPopup::bbtSearchClick()
{
    // The statement is reset from m_sql on every search, so the query always runs the SQL given to
    // the constructor.
    qryQuery.setSql(m_sql);
    BindSearch();
    TfrmZZI080::bbtSearchClick();
}

void TCouponPopup::SendEveryRow(QStringView field, QString value)
{
    // An empty grid is left alone and Modified stays unchanged.
    if (rgrGrid->rowCount() == 0)
        return;
    // Pending edits are posted first, so row 0's current value is the one copied.
    rgrGrid->post();
    const int col = GridColumn(*rgrGrid, field);
    // A null value means "copy row 0's cell to every row"; an empty but non-null string is written
    // as it is.
    if (value.isNull())
        value = rgrGrid->cellValue(col, 0);
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        rgrGrid->setRow(r);
        rgrGrid->dataSet()->setFieldValue(col, value);
        rgrGrid->post();
    }
    // Modified marks the form dirty, since the values were written straight into the dataset.
    Modified = true;
}

void TCouponPopup::PrepareSave(SaveOptions &save)
{
    TfrmZZI080::PrepareSave(save);
    // Only while SaveAndReload runs does a declined save cancel the edits and search again.
    if (m_reloadAfterSave)
        save.declined = [this] {
            TfrmZZI080::bbtCancelClick();
            bbtSearchClick();
        };
}

void TCouponPopup::SaveAndReload(const std::function<void()> &committed)
{
    {
        m_reloadAfterSave = true;
        // The guard clears the flag on every exit from this block, including an early one.
        const auto off = qScopeGuard([this] { m_reloadAfterSave = false; });
        TfrmZZI080::bbtSaveClick(); // nothing to save, declined or failed: the action ends here
    }
    // Reached only after the save went through. `committed` runs first, then the edits are dropped
    // and the grid is re-read.
    if (committed)
        committed();
    TfrmZZI080::bbtCancelClick();
    bbtSearchClick();
}

void TCouponPopup::CheckCouponCell(QStringView field, const std::function<QString(const QString &)> &more)
{
    const int col = GridColumn(*rgrGrid, field);
    const int row = rgrGrid->row();
    const QString coupon = rgrGrid->cellValue(col, row).trimmed();
    if (coupon.isEmpty() || coupon == QLatin1String("0"))
        return; // the coupon taken off the row
    qryTemp.close();
    // The server function returns a refusal text, empty when the coupon is acceptable for the
    // current place.
    qryTemp.setSql(QStringLiteral("SELECT FN_DAH140_CHECK(:ACOUPON_NO, :AUPJANG_CODE) AS REFUSAL"));
    qryTemp.bind(u"ACOUPON_NO", coupon);
    qryTemp.bind(u"AUPJANG_CODE", CurUpjangCode);
    qryTemp.open();
    QString refusal = qryTemp.fieldByName(u"REFUSAL").asString();
    qryTemp.close();
    // After a refusal, a coupon of any length but 10 keeps its text so it can be corrected, while
    // a 10-character coupon is blanked.
    const bool wrongLength = coupon.size() != 10;
    // Duplicates are checked only against earlier rows, and only if the server accepted: the same
    // coupon on rows 0 and 2 refuses row 2.
    for (int r = 0; refusal.isEmpty() && r < row; ++r)
        if (rgrGrid->cellValue(col, r).trimmed() == coupon)
            refusal = QStringLiteral("이미 입력된 쿠폰 입니다. 확인하세요");
    // `more` is an extra, caller-specific check that runs only when all earlier checks passed.
    if (refusal.isEmpty() && more)
        refusal = more(coupon);
    if (refusal.isEmpty())
        return;
    ShowError(refusal);
    if (!wrongLength)
        rgrGrid->setCells(col, row, QString());
    ErrFocus(rgrGrid, col);
}

QStringList PackageRowColumns()
{
    return {
        QStringLiteral("예약번호;width=100;readonly;align=center"),
        QStringLiteral("순번;width=40;readonly;align=center"),
        QStringLiteral("업장코드;width=60;readonly;align=center"),
        QStringLiteral("분출일자;width=90;readonly;format=9999-99-99;align=center"),
        QStringLiteral("고객명;width=90;readonly"),
        QStringLiteral("고객유형;width=60;readonly;align=center"),
        QStringLiteral("객실수;width=50;readonly;align=right"),
        QStringLiteral("박수;width=40;readonly;align=right"),
    };
}

// ---- the openers ----

namespace {

template <class Popup>
void showCouponPopup(const QString &rsvNo, const std::function<void(Popup &)> &more = {})
{
    // The popup is owned here and destroyed once ShowModal returns.
    const auto popup = std::make_unique<Popup>();
    popup->RsvNo = rsvNo;
    // `more` sets extra fields before the modal run, such as the member number for TfrmDAH171.
    if (more)
        more(*popup);
    popup->ShowModal();
}

} // namespace

void ShowFreeCoupons(const QString &rsvNo)
{
    showCouponPopup<TfrmDAH140>(rsvNo);
}

void ShowPackageCoupons(const QString &rsvNo)
{
    showCouponPopup<TfrmDAH150>(rsvNo);
}

void ShowMobilePackageCoupons(const QString &rsvNo)
{
    showCouponPopup<TfrmDAH170>(rsvNo);
}

void ShowMemberEventCoupons(const QString &rsvNo, const QString &memberNo)
{
    showCouponPopup<TfrmDAH171>(rsvNo, [&](TfrmDAH171 &p) { p.MemberNo = memberNo; });
}

void ShowEventCoupons(const QString &rsvNo)
{
    showCouponPopup<TfrmDAH173>(rsvNo);
}

void ShowPartnerCoupons()
{
    // This opener takes its reservation number from RegCardRsvNo instead of a parameter.
    showCouponPopup<TfrmDAH180>(RegCardRsvNo);
}
