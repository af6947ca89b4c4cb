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

// Pieces the room-stock screens share: their date fields with weekday labels and the
// sources of their code fields (places, item kinds, items and maids of the place).
namespace HkStock {

// A yyyy-mm-dd date edit (bound to grid column `col`, -1: unbound).
TwMaskEdit *dateEdit(QWidget *parent, const QString &name, int col = -1);
// A weekday label ("SUN".."SAT") following `date` on every change.
TwLabel *weekdayOf(TwMaskEdit *date, const QString &name, int col = -1);
// Widgets in a row of the search panel, the caption first.
void addRow(QBoxLayout *row, const QString &caption, std::initializer_list<QWidget *> widgets);

CodeSource placeSource();
// Items of the kind `kind()` at the place `upjang()`, in use.
CodeSource fixtureSource(std::function<QString()> upjang, std::function<QString()> kind);
CodeSource maidSource(std::function<QString()> upjang);

// The stock inquiries' criteria: their own business place "* 영업장코드" (the workstation's
// when the screen opens; `required`: an empty one is refused, else it finds nothing),
// the buildings with rooms of that place ("[전 체]" first, refilled when the place
// changes) bound as a prefix, and the items of the place and of the kind field `kind`.
InquiryCriterion PlaceCriterion(bool required);
InquiryCriterion BuildingCriterion();
std::function<CodeSource(const TInquiryPage &)> FixturesOfKind(const QString &kind);

// The room type of a room of the place; empty when the place has no such room.
QString RoomTypeOf(const QString &upjang, const QString &room);

// The 16th the stock matrix starts from: of the business month, or of the month before
// while the business date lies before the 16th.
QString MatrixStart(const QString &taskDate);

} // namespace HkStock
