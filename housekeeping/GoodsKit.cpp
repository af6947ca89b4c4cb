/*
 * Builds the code sources that the goods screens give their code fields, each a name lookup paired
 * with a picker, and two helpers for the buildings of a place. Items captures the place and the
 * kind as callables, so every lookup or pick reads their values at the moment it runs rather than
 * when the source was built. When it is given a price pointer, both halves write the sale price
 * they found into it. FillBuildings fills a combo and then settles its selection, and
 * NewRowBuilding copies a combo's choice into a grid row.
 */
#include "GoodsKit.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/forms/DateEdit.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace GoodsKit {

CodeSource Places()
{
    return {[](const QString &c, bool) { return GetUpjangName(c, false); },
            [](QString &c, QString &n, bool) { return PickUpjang(c, n, false); }};
}

CodeSource Staff()
{
    return {[](const QString &c, bool) { return GetEmpName(c, false); },
            [](QString &c, QString &n, bool) { return PickUser(c, n, false); }};
}

CodeSource Items(std::function<QString()> upjang, std::function<QString()> kind, Decimal *price)
{
    // The price is written whatever name comes back. DJI010's showPrice therefore checks the name
    // before it shows the price.
    return {[upjang, kind, price](const QString &c, bool) {
                Decimal sale, net, vat;
                const QString name = GetFixtureInfo(upjang(), kind(), c, sale, net, vat);
                if (price)
                    *price = sale;
                return name;
            },
            [upjang, kind, price](QString &c, QString &n, bool) {
                Decimal sale, net, vat;
                // A pick that fails or is cancelled returns before the price is touched, so the
                // price found last stays in place.
                if (!PickFixture(upjang(), kind(), c, n, sale, net, vat))
                    return false;
                if (price)
                    *price = sale;
                return true;
            }};
}

bool IsItem(const QString &upjang, const QString &kind, const QString &code)
{
    Decimal sale, net, vat;
    // Only the name decides the answer: the three amounts are read into locals and dropped.
    return !GetFixtureInfo(upjang, kind, code, sale, net, vat).isEmpty();
}

void NewRowBuilding(TRealGrid *grid, int row, const TwCombo &searchDong, TwCombo &dong, int dongCol,
                    int nameCol)
{
    // An empty search building falls back to the first value the row's combo offers. value(0) of
    // an empty list is an empty string, so a combo without buildings leaves the row's code empty.
    dong.setValue(searchDong.value().isEmpty() ? dong.values().value(0) : searchDong.value());
    // The code and the shown text go into the row together, so the row's name always matches its
    // code.
    grid->setCells(dongCol, row, dong.value());
    grid->setCells(nameCol, row, dong.currentText());
}

void FillBuildings(const QString &upjang, TwCombo &combo, bool addAll)
{
    FillDongCombo(upjang, combo, addAll, true);
    // Example: with addAll and two buildings, count is 3 and buildings is 2, so index 0 (the all
    // entry) is chosen and the combo stays enabled. With one building, count is 2 and buildings is
    // 1, so index 1 is chosen and the combo is locked.
    const int buildings = combo.count() - (addAll ? 1 : 0);
    if (addAll && buildings == 1)
        combo.setCurrentIndex(1);
    else if (combo.count() > 0)
        combo.setCurrentIndex(0);
    combo.setEnabled(!(addAll && buildings == 1));
}

} // namespace GoodsKit
