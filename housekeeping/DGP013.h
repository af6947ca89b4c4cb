#pragma once

#include "app/forms/DZP002.h"

// "객실현황보고서": the housekeeper's room report of a building, a line per room with its
// type and statuses and boxes for the inspection by hand.
class TfrmDGP013 : public TfrmDZP002
{
    Q_OBJECT

public:
    explicit TfrmDGP013(QObject *parent = nullptr);

    void Load(const QString &upjang, const QString &dong);
};
