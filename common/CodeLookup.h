#pragma once

#include "app/base/LookupQuery.h"
#include "app/forms/CodeField.h"

#include <QString>

#include <array>

class TwCombo;

// Common codes (ZX010MS): names, attributes, the code picker and the combo fillers.
// The row whose DETAIL is one blank is a family's title row; lists leave it out.

// Name of a code; empty when not found. Guest types ("Z0006") follow MembershipHotel;
// room types ("DA009") count only among the rooms of `upjang` (CurUpjangCode when empty).
QString GetCodeName(const QString &head, const QString &code, bool onlyUsed = false,
                    const QString &upjang = {});

// DETAIL_NAME and ITEM1..ITEM15 of one code, all empty when it cannot be read.
struct TCommonCodeItems
{
    QString DETAIL_NAME;
    std::array<QString, 15> ITEM; // ITEM[0] is ITEM1
    const QString &item(int n) const { return ITEM[size_t(n - 1)]; }
};
TCommonCodeItems GetCommonCodeItems(const QString &head, const QString &code);

bool IsGuestTypeFlag7(const QString &guestType);
// Persons included in a room type (0..255); "XX" (no room type) is 0 without asking.
int GetRoomTypeBaseCount(const QString &roomType);
// Persons beyond the included ones, never below 0.
double GetExtraPersons(const QString &roomType, double persons);

// The code picker TfrmDZP900 for one family; on OK the code and name take the chosen
// row, on cancel they keep their values.
bool PickCommonCode(const QString &head, QString &code, QString &name, bool onlyUsed = false,
                    const QString &upjang = {});

// Combo fillers: Items hold the shown texts, Values the codes; "[전 체]" has the empty code.
void FillCodeCombo(const QString &head, TwCombo &combo, bool addAll, bool onlyUsed);
void FillFloorCombo(const QString &upjang, const QString &dongPrefix, TwCombo &combo);
// kind "T" room types in display order, any other kind the room views.
void FillRoomTypeCombo(const QString &upjang, const QString &kind, TwCombo &combo);

// The common codes of one family as a code field's source: names by GetCodeName, the
// picker TfrmDZP900.
CodeSource CommonCodeSource(const QString &head, const QString &upjang = {});
