#pragma once

#include "app/forms/CodeField.h"
#include "platform/Decimal.h"

#include <QString>

#include <functional>

class QWidget;
class TfrmDZI020;

// What the housekeeping price masters and room screens share.
namespace HkMaster {

// The row a price master's F4 just added: its amounts (SALE_AMT, NET_AMT, VAT_AMT,
// SVC_AMT) 0, the priority 99, in use; the panel shows it and `first` takes the focus.
// Nothing when no new row was added.
void newPriceRow(TfrmDZI020 &page, QWidget *first);

// The rooms of the place `upjang()` as codes: a room is its own name (none when the place
// has no such room); the picker is the room-status picker on the business date
// `taskDate()`, opened on the building and floor typed, showing the rooms of `status`
// ("V" the vacant ones, empty every room).
CodeSource Rooms(std::function<QString()> upjang, std::function<QString()> taskDate, const QString &status);

} // namespace HkMaster
