/*
 * Reads common codes from ZX010MS by family (HEAD) and code (DETAIL) through LookupText and
 * LookupQuery, and fills combos through FillComboFromSql. Room types and guest types get their own
 * conditions, and a family's title row is treated apart.
 */
#include "CodeLookup.h"

#include "app/base/LookupQuery.h"

#include "app/base/Session.h"
#include "platform/WControls.h"

namespace {

// The two families with their own rules, and the one-blank code of a family's title row.
const QString kHeadGuestType = QStringLiteral("Z0006");
const QString kHeadRoomType = QStringLiteral("DA009");
const QString kTitleRow = QStringLiteral(" ");

} // namespace

QString GetCodeName(const QString &head, const QString &code, bool onlyUsed, const QString &upjang)
{
    // Room types ignore onlyUsed and the title-row rule; an empty upjang means CurUpjangCode.
    if (head == kHeadRoomType) {
        // A room type that no room of the business place has has no name there.
        return LookupText(QStringLiteral("SELECT B.DETAIL_NAME"
                                         " FROM (SELECT DISTINCT ROOM_TYPE FROM DZ020MS"
                                         " WHERE UPJANG_CODE = :AUPJANG_CODE) A,"
                                         " (SELECT DETAIL, DETAIL_NAME FROM ZX010MS"
                                         " WHERE HEAD = :AHEAD AND DETAIL = :ADETAIL) B"
                                         " WHERE A.ROOM_TYPE = B.DETAIL"),
                          {{u"AUPJANG_CODE", upjang.isEmpty() ? CurUpjangCode : upjang},
                           {u"AHEAD", head},
                           {u"ADETAIL", code}});
    }
    QString sql = QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = :AHEAD AND DETAIL = :ADETAIL");
    // The title row always has its name: the item conditions are skipped for it.
    if (code != kTitleRow) {
        if (onlyUsed)
            sql += QStringLiteral(" AND ITEM1 = 'Y'");
        // Guest types count only where ITEM3 is 'Y' in a membership hotel, ITEM4 otherwise.
        if (head == kHeadGuestType)
            sql += MembershipHotel ? QStringLiteral(" AND ITEM3 = 'Y'") : QStringLiteral(" AND ITEM4 = 'Y'");
    }
    return LookupText(sql, {{u"AHEAD", head}, {u"ADETAIL", code}});
}

TCommonCodeItems GetCommonCodeItems(const QString &head, const QString &code)
{
    // DETAIL_NAME and ITEM1 to ITEM15 are selected by one loop and read by another, with ITEM%1
    // stored at index i-1 so item(1) gives ITEM1.
    QString sql = QStringLiteral("SELECT DETAIL_NAME");
    for (int i = 1; i <= 15; ++i)
        sql += QStringLiteral(", ITEM%1").arg(i);
    sql += QStringLiteral(" FROM ZX010MS WHERE HEAD = :AHEAD AND DETAIL = :ADETAIL");
    LookupQuery q(sql);
    q.bind(u"AHEAD", head).bind(u"ADETAIL", code).open();
    TCommonCodeItems out;
    out.DETAIL_NAME = q.text(u"DETAIL_NAME");
    for (int i = 1; i <= 15; ++i)
        out.ITEM[size_t(i - 1)] = q.text(QStringLiteral("ITEM%1").arg(i));
    return out;
}

bool IsGuestTypeFlag7(const QString &guestType)
{
    // True only for an exact 'Y' in ITEM7 of the guest-type family; anything else, blank included,
    // is false.
    return LookupText(
               QStringLiteral("SELECT ITEM7 FROM ZX010MS WHERE HEAD = 'Z0006' AND DETAIL = :AGUEST_TYPE"),
               {{u"AGUEST_TYPE", guestType}}) == QLatin1String("Y");
}

int GetRoomTypeBaseCount(const QString &roomType)
{
    if (roomType == QLatin1String("XX"))
        return 0;
    const QString item2 =
        LookupText(QStringLiteral("SELECT ITEM2 FROM ZX010MS WHERE HEAD = :AHEAD AND DETAIL = :DETAIL"),
                   {{u"AHEAD", kHeadRoomType}, {u"DETAIL", roomType}});
    // Example: ITEM2 ' 3' trims to 3; '0', '256', '2.5' or empty all give 0.
    bool ok = false;
    const int n = item2.trimmed().toInt(&ok);
    // The count is a byte: anything that is not a whole number from 1 to 255 counts as none.
    return ok && n > 0 && n <= 255 ? n : 0;
}

double GetExtraPersons(const QString &roomType, double persons)
{
    // Example: base 2 and 3.5 persons give 1.5; base 4 and 3 persons give 0, not -1.
    const double extra = persons - GetRoomTypeBaseCount(roomType);
    return extra > 0 ? extra : 0;
}

void FillCodeCombo(const QString &head, TwCombo &combo, bool addAll, bool onlyUsed)
{
    // DETAIL > ' ' keeps the title row out, and onlyUsed adds ITEM1 = 'Y' before it.
    FillComboFromSql(combo, addAll,
                     QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :AHEAD") +
                         (onlyUsed ? QStringLiteral(" AND ITEM1 = 'Y'") : QString()) +
                         QStringLiteral(" AND DETAIL > ' ' ORDER BY DETAIL"),
                     {{u"AHEAD", head}}, QStringLiteral("DETAIL"), QStringLiteral("DETAIL_NAME"));
}

void FillFloorCombo(const QString &upjang, const QString &dongPrefix, TwCombo &combo)
{
    // Room numbers carry the building in characters 1-2 and the floor in character 3.
    QString sql = QStringLiteral("SELECT DISTINCT SUBSTR(ROOM_NO, 3, 1) AS DONG_LIST FROM DZ020MS"
                                 " WHERE UPJANG_CODE = :AUPJANG_CODE");
    // Both branches add the all entry and show the third character as text and value. A prefix
    // such as '01' becomes LIKE '01%', keeping only rooms whose number starts with it.
    if (dongPrefix.isEmpty()) {
        FillComboFromSql(combo, true, sql + QStringLiteral(" ORDER BY DONG_LIST"),
                         {{u"AUPJANG_CODE", upjang}}, QStringLiteral("DONG_LIST"),
                         QStringLiteral("DONG_LIST"));
        return;
    }
    FillComboFromSql(combo, true, sql + QStringLiteral(" AND ROOM_NO LIKE :ADONG_GUBUN ORDER BY DONG_LIST"),
                     {{u"AUPJANG_CODE", upjang}, {u"ADONG_GUBUN", dongPrefix + u'%'}},
                     QStringLiteral("DONG_LIST"), QStringLiteral("DONG_LIST"));
}

void FillRoomTypeCombo(const QString &upjang, const QString &kind, TwCombo &combo)
{
    // 'T' lists the place's room types that also exist in the DA009 family, ordered by that
    // family's ITEM7 and then by code; types absent from ZX010MS drop out.
    if (kind == QLatin1String("T")) {
        FillComboFromSql(
            combo, true,
            QStringLiteral("SELECT A.ROOM_TYPE FROM (SELECT DISTINCT ROOM_TYPE FROM DZ020MS"
                           " WHERE UPJANG_CODE = :AUPJANG_CODE) A,"
                           " (SELECT DETAIL, ITEM7 FROM ZX010MS WHERE HEAD = :AROOM_TYPE AND DETAIL > ' ') B"
                           " WHERE A.ROOM_TYPE = B.DETAIL ORDER BY B.ITEM7, A.ROOM_TYPE"),
            {{u"AUPJANG_CODE", upjang}, {u"AROOM_TYPE", kHeadRoomType}}, QStringLiteral("ROOM_TYPE"),
            QStringLiteral("ROOM_TYPE"));
        return;
    }
    FillComboFromSql(combo, true,
                     QStringLiteral("SELECT DISTINCT ROOM_VIEW FROM DZ020MS WHERE UPJANG_CODE = :AUPJANG_CODE"
                                    " ORDER BY ROOM_VIEW"),
                     {{u"AUPJANG_CODE", upjang}}, QStringLiteral("ROOM_VIEW"), QStringLiteral("ROOM_VIEW"));
}

CodeSource CommonCodeSource(const QString &head, const QString &upjang)
{
    // The lambdas capture head and upjang by value, so the source stays valid after the caller's
    // strings go.
    return {[head, upjang](const QString &code, bool onlyUsed) {
                return GetCodeName(head, code, onlyUsed, upjang);
            },
            [head, upjang](QString &code, QString &name, bool onlyUsed) {
                return PickCommonCode(head, code, name, onlyUsed, upjang);
            }};
}
