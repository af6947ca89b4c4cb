#pragma once

#include "app/forms/DZP002.h"

#include <QHash>

// The facility groups of the stay count: the buildings each shows and the column that
// closes it.
struct TStayGroup
{
    QString hotel;    // the combo's entry and the report's condition
    QString reportId; // DBP200..DBP202
    QString title;    // the report's title
    QStringList buildings;
    // The closing "계" column: the group's buildings added up, or (empty) the rooms of
    // every business place but 가족호텔.
    bool buildingSum = true;
    // The report leaves the closing column out.
    bool totalPrinted = true;
};

const QList<TStayGroup> &StayGroups();

// The name of each building code (DZ021MS; the code itself when no place names it):
// `shortNames` the short form, for narrow columns.
QHash<QString, QString> BuildingNames(bool shortNames = false);

// The month's stays of one facility group, a row per business date with the "Total" row
// last on the button face; per building "투 숙" and "자 체" under the building's name.
class TStayReport : public TfrmDZP002
{
    Q_OBJECT

public:
    TStayReport(const TStayGroup &group, QObject *parent = nullptr);
};

// "투숙현황(누리마을)"
class TfrmDBP200 : public TStayReport
{
    Q_OBJECT

public:
    TfrmDBP200();
};

// "투숙현황(여울마을)"
class TfrmDBP201 : public TStayReport
{
    Q_OBJECT

public:
    TfrmDBP201();
};

// "투숙현황(한빛/아펜)"
class TfrmDBP202 : public TStayReport
{
    Q_OBJECT

public:
    TfrmDBP202();
};
