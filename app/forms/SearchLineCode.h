#pragma once

#include "CodeField.h"

class TfrmDZI020;

// A code criterion of a grid input screen's own, added to its search line after what is
// there: `caption`, the edit edt<name> (`maxLength` characters, digits only when
// `digits`), its picker sbtSearch<name> and the name label wlb<name>. Not required: its
// Check refuses only a code without a name, `subject` the subject of the refusal.
CodeField *AddCodeToSearchLine(TfrmDZI020 &page, const QString &caption, const QString &name, CodeSource source,
                               const QString &subject, int maxLength, bool digits = false);
