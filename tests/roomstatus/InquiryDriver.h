#pragma once

// What the room-status inquiry suites share: the rows of a result by field name.
#include "FieldRead.h"

#include "app/forms/InquiryPage.h"

#include <QStringList>

// The values of the shown result by field, joined by "|", one entry per row.
inline QStringList fieldRows(const TInquiryPage &s, const QStringList &fields)
{
    return fieldRows(s.cdsQuery, fields);
}
