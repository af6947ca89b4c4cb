#pragma once

#include "app/forms/DZP002.h"

#include <QHash>

// "객실 정비원 일지": the maid's log, one line per room with boxes for the make-up times,
// the linen and the consumables changed and what the maid found; a new page per floor.
class TfrmDGP010 : public TfrmDZP002
{
    Q_OBJECT

public:
    explicit TfrmDGP010(QObject *parent = nullptr);

    // The rooms the board's last search bound (`binds`, by parameter name); nothing
    // before any search.
    void Load(const QHash<QString, QString> &binds);
};

// The maid's log of business place 1001: check-in and check-out times of the day beside
// each room, a wider linen list and the minibar. Filtered by building and floor only.
class TfrmDGP011 : public TfrmDZP002
{
    Q_OBJECT

public:
    explicit TfrmDGP011(QObject *parent = nullptr);

    void Load(const QString &upjang, const QString &dong, const QString &floor);
};
