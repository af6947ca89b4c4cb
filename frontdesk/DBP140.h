#pragma once

#include "app/forms/DZP002.h"

// "Room Assign 현황": the printed room-assignment list. The caller fills the condition
// labels, hands over the statement and opens cdsQuery.
class TfrmDBP140 : public TfrmDZP002
{
    Q_OBJECT

public:
    explicit TfrmDBP140(QObject *parent = nullptr);
};
