#pragma once

#include "app/forms/Criteria.h"

// The criteria of place and building most searches share.

// The business places as codes: their names from the place master, the place picker.
CodeSource PlaceCodes();

// The business place searched ("* 영업장코드", edtUpjang): the workstation's when the
// screen opens, bound as :AUPJANG_CODE, not printed. `required`: an empty one is refused,
// else it finds nothing.
Criterion Place(bool required = true);

// The business places as a combo ("cboUpjang"): those with rooms (`roomsOnly`), "[전 체]"
// first (`withAll`), the workstation's own chosen (else "[전 체]").
Criterion PlaceCombo(const QString &caption, bool roomsOnly = true, bool withAll = true);

// The buildings ("cboDong") of the workstation's place, "[전 체]" first; `withRooms`: only
// those with rooms.
Criterion Buildings(const QString &caption, bool withRooms = true);
// The buildings of the place chosen in the criterion `place`, refilled when it changes.
Criterion Buildings(const QString &caption, const QString &place, bool withRooms = true);
