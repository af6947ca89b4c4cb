#pragma once

#include "app/forms/InquiryPage.h"

// Pieces the sales and settlement inquiries share.
namespace SalesSql {

// A line first posted on the folio it stands on (its FIRST_ key is its own key): not
// the copy a transfer wrote on the receiving folio, nor the reversing line a transfer
// or a deletion leaves behind. A line moved and deleted where it went is 'D' here too
// (the deletion's trigger marks it), so with the states 'N' and 'XS' it counts once,
// where it was first posted, net of deletions anywhere. Read from the line's stored mark
// OWN_YN, which the planner can count. `a` is the line's alias.
QString OwnLine(const QString &a);

// The nights of the stay aliased `a`.
QString Nights(const QString &a);

// When the stay aliased `a` left: its last check-out, else (a stay checked out before
// check-outs were logged) its registration's last change. And who checked it out.
// CheckoutJoin reads each stay's own (a list); PeriodCheckoutJoin the period's check-outs
// in one pass (a count over a long period), for a statement over the stays of
// :AUPJANG_CODE that left between :ADATE_FROM and :ADATE_TO.
QString CheckoutJoin(const QString &a);
QString PeriodCheckoutJoin(const QString &a);
inline const QString CheckoutTime = QStringLiteral("COALESCE(CO.I_DATE, A.U_DATE)");
inline const QString CheckoutEmp = QStringLiteral("COALESCE(CO.I_EMP_NO, A.U_EMP_NO)");

// "207-1": the reservation number's serial and the management number.
QString ShownRsvNo(const QString &a);

// The stay columns of most rows: room, guest, room type, check-in, nights, check-out
// shown (sortable as `sortable` says); business place, reservation and management
// numbers, member number and name hidden.
QList<InquiryColumn> StayColumns(bool sortGuest = true, bool sortCheckin = true, bool sortCheckout = true);
// The hidden keys alone.
QList<InquiryColumn> StayKeys();

// The select list of StayColumns over the stay `a`.
QString StaySelect(const QString &a);
// The same without the room (a statement that names the room from elsewhere).
QString StayFieldsButRoom(const QString &a);

// The menus a line of the daily rooms report counts (common codes DE005: a menu code with
// its line in ITEM2, 'MB' minibar, 'TL' telephone), the one list the day close files the
// daily sales under and the sales lists sum their minibar and telephone columns by.
// MenuOfKind is a condition on the line aliased `a`; KindMenus names the menus for the
// note under a column ("D1007 미니바, D3001 미니바"), read from the database.
QString MenuOfKind(const QString &a, const QString &kind);
QString KindMenus(const QString &kind);

} // namespace SalesSql
