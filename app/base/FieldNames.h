#pragma once

#include <QString>

// The controls beside an input field take their names from the field's, after its
// three-letter kind ("edtRoomNo": the picker "sbtSearchRoomNo", the name or weekday label
// "wlbRoomNo"). The builders name them and the handles find them through these alone.
namespace FieldNames {

// The field's name after its kind: "edtRoomNo" -> "RoomNo".
inline QString stem(const QString &field)
{
    return field.mid(3);
}

// The picker button and the label of a stem.
inline QString pickerOfStem(const QString &stem)
{
    return QStringLiteral("sbtSearch") + stem;
}
inline QString labelOfStem(const QString &stem)
{
    return QStringLiteral("wlb") + stem;
}

// The picker button and the label of a field's name.
inline QString pickerOf(const QString &field)
{
    return pickerOfStem(stem(field));
}
inline QString labelOf(const QString &field)
{
    return labelOfStem(stem(field));
}

} // namespace FieldNames
