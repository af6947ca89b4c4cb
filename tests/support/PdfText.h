#pragma once

#include <QString>
#include <QStringList>

// Reading printed PDF files back (pdftotext, pdfinfo of poppler-utils, which the set-up
// installs).
namespace PdfText {

// The text of one page (all pages when page is 0), laid out as printed.
QString text(const QString &path, int page = 0);
int pages(const QString &path);
// The standard output of one of poppler's tools (pdfimages ...).
QString tool(const QString &program, const QStringList &args);
// The words of a text with runs of blanks made one, so label positions do not matter.
// Qt's PDF writer maps the blank of the Korean fonts to U+0001 in the text layer.
QString words(const QString &text);
// The first page as a picture, ROOM_SHOT_DIR/<name>.png, when that is set (to look at
// the printed layout; nothing is compared).
void shootFirstPage(const QString &path, const QString &name);

} // namespace PdfText
