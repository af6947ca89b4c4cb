#pragma once

#include <QString>

#include <functional>

class QWidget;

// The front desk's arrivals popup as another subsystem picks a reservation with it: the
// front desk installs it when it registers its screens (the subsystems never link each
// other). True on OK with the chosen reservation's short number.
using ArrivalsPicker =
    std::function<bool(QWidget *owner, const QString &taskDate, const QString &word, QString &rsvNo)>;
void InstallArrivalsPicker(ArrivalsPicker picker);
// Refuses with an error box and returns false while nothing is installed.
bool OpenArrivalsPicker(QWidget *owner, const QString &taskDate, const QString &word, QString &rsvNo);
