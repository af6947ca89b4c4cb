#pragma once

#include "app/base/Lookup.h"
#include "app/forms/CodeField.h"
#include "app/forms/CriteriaPanel.h"
#include "app/forms/DZI020.h"
#include "common/MasterLookup.h"

#include <QAbstractButton>

// Every business place, not only the room outlets: their names and their picker.
inline CodeSource AnyPlace()
{
    return {[](const QString &c, bool) { return GetUpjangName(c, true); },
            [](QString &c, QString &n, bool) { return PickUpjang(c, n, true); }};
}

// A page that works on the workstation's place only: its place criterion shows the place
// and stays locked (run when the screen opens and whenever the criteria are enabled again).
inline void LockPlace(const TfrmDZI020 &page)
{
    CodeField *place = page.PlaceCriterion();
    place->edit()->setEnabled(false);
    place->button()->setEnabled(false);
}
