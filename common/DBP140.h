#pragma once

#include "app/forms/DZP002.h"

// "Room Assign 현황": the printed room-assignment list of the room assignment and of its
// inquiry. The caller fills the condition labels, sets Sql() with its reservation filter,
// binds it and opens cdsQuery.
class TfrmDBP140 : public TfrmDZP002
{
    Q_OBJECT

public:
    explicit TfrmDBP140(QObject *parent = nullptr);

    // The rooms assigned on their arrival date to the place's reservations (CA010MS A,
    // :AUPJANG_CODE) that `reservationFilter` (" AND ..." lines) keeps, by room.
    static QString Sql(const QString &reservationFilter);
};
