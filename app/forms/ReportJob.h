#pragma once

#include <QList>
#include <QString>

class QWidget;
class TfrmZZP010;

// Several report forms printed as one job on the workstation's report printer, or
// previewed as one document, with the progress panel over the screen that asked (a
// closing run printing its day's reports). Each form has its query opened. Printing
// returns the file the PDF printer wrote, empty for a real printer or a preview.
QString PrintReportsAsOneJob(const QList<TfrmZZP010 *> &reports, bool preview, QWidget *screen);
