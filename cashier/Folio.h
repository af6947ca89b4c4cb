#pragma once

#include <QString>

class Query;
class TRealGrid;

// The folio of a stay as the settlement and check-out reversal screens list it: its
// charges (DC020MS, named by their menu), the posts other outlets raised to the room
// (DC040MS, named by the outlet) and its payments (DC030MS, raise kind and pay code),
// in the order they were posted: by business date, and within a day charges, posts and
// payments each in their sequence. Each line carries the colours of its kind (head
// DC001: ITEM1 background, ITEM2 font, as colour numbers).
namespace Folio {

// The statement with the given select list over the line fields TASK_GUBUN, TASK_DATE,
// SEQ_NO, ITEM_NAME, TASK_TIME ("MM/DD (MM/DD HH24:MI)"), UNIT_AMT, MENU_CNT, AMOUNT,
// ITEM_STAT, AUTO_RAISE_YN, REFERENCE, REMARKS, BACK_COLOR, FONT_COLOR, TASK_ITEM,
// EMP_NAME. Parameters: AUPJANG_CODE, ARSV_NO, AMANAGE_NO and the heads ARAISE_GUBUN,
// APAY_CODE, ATASK_GUBUN (bind them with BindStay).
QString Sql(const QString &selectList);
void BindStay(Query &query, const QString &upjang, const QString &rsvNo, const QString &manageNo);

// Paints the grid's rows in the colours of their BACK_COLOR and FONT_COLOR fields. The colours are read once
// per fill: call CheckColours after each fill; it says once when a line's colours are not colour numbers
// (those lines keep the grid's colours), never while painting.
class RowColours
{
public:
    explicit RowColours(TRealGrid &grid);
    // After a fill: true when every line's colours convert; else the error box, once.
    bool CheckColours();

private:
    TRealGrid &m_grid;
    int m_back, m_font;
};

} // namespace Folio
