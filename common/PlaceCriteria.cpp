/*
 * Builds the shared place and building search criteria from the generic criterion builders. It
 * provides a place code field checked against the place master and its picker, and a place combo
 * that preselects the workstation's own place. It also provides building combos, filled either for
 * the workstation's place or for the place another criterion currently holds.
 */
#include "PlaceCriteria.h"

#include "MasterLookup.h"

#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "platform/WControls.h"

#include <algorithm>

CodeSource PlaceCodes()
{
    return {[](const QString &c, bool) { return GetUpjangName(c, false); },
            [](QString &c, QString &n, bool) { return PickUpjang(c, n, false); }};
}

Criterion Place(bool required)
{
    return CodeCriterion(QStringLiteral("* 영업장코드"), QStringLiteral("edtUpjang"), PlaceCodes())
        .Width(100)
        .MaxLength(4)
        .NotPrinted()
        .Required(required)
        .SearchedPlace();
}

Criterion PlaceCombo(const QString &caption, bool roomsOnly, bool withAll)
{
    return Combo(caption, QStringLiteral("cboUpjang"), [roomsOnly, withAll](TwCombo &c) {
        FillUpjangCombo(c, roomsOnly, withAll);
        // indexOf gives -1 when the workstation's place is not listed; with withAll, std::max
        // turns -1 into 0 so "[전 체]" is chosen, otherwise -1 is passed on unchanged.
        const int own = int(c.values().indexOf(CurUpjangCode));
        c.setCurrentIndex(withAll ? std::max(0, own) : own);
    });
}

Criterion Buildings(const QString &caption, bool withRooms)
{
    return Combo(caption, QStringLiteral("cboDong"),
                 [withRooms](TwCombo &c) { FillDongCombo(CurUpjangCode, c, true, withRooms); });
}

Criterion Buildings(const QString &caption, const QString &place, bool withRooms)
{
    // Follows fills the combo again with the buildings of each place the named criterion takes.
    return Combo(caption, QStringLiteral("cboDong"))
        .Follows(place, [withRooms](TwCombo &c, const QString &upjang) {
            FillDongCombo(upjang, c, true, withRooms);
        });
}
