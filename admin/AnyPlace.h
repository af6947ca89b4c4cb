#pragma once

#include "app/base/Lookup.h"
#include "app/forms/CodeField.h"
#include "common/MasterLookup.h"

// Every business place, not only the room outlets: their names and their picker.
inline CodeSource AnyPlace()
{
    return {[](const QString &c, bool) { return GetUpjangName(c, true); },
            [](QString &c, QString &n, bool) { return PickUpjang(c, n, true); }};
}
