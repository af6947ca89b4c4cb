#pragma once

#include "app/forms/CodeField.h"
#include "app/forms/InquiryPage.h"

#include <QString>

#include <functional>

class QBoxLayout;
class QLabel;
class QWidget;
class TwLabel;
class TwMaskEdit;

// Pieces the room-stock screens share: the sources of their code fields (places, item
// kinds, items and maids of the place).
namespace HkStock {

CodeSource placeSource();
// Items of the kind `kind()` at the place `upjang()`, in use.
CodeSource fixtureSource(std::function<QString()> upjang, std::function<QString()> kind);
CodeSource maidSource(std::function<QString()> upjang);
// Rooms of the place `upjang()`, a room's type as its name; the picker by status on the
// business date `taskDate()`, from the building and floor typed, showing the rooms of
// `status` ("V" the vacant ones; empty every room).
CodeSource roomSource(std::function<QString()> upjang, std::function<QString()> taskDate,
                      const QString &status = {});

// The sources of the stock inquiries' code criteria: the items of the panel's place and
// of the kind `kind()` (another criterion's code, read through the screen's handle); the
// maids of the panel's place.
Criterion::Source FixturesOfKind(std::function<QString()> kind);
Criterion::Source MaidsOfPlace();
Criterion::Source RoomsOfPlace();

// The room type of a room of the place; empty when the place has no such room.
QString RoomTypeOf(const QString &upjang, const QString &room);

// The 16th the stock matrix starts from: of the business month, or of the month before
// while the business date lies before the 16th.
QString MatrixStart(const QString &taskDate);

} // namespace HkStock
