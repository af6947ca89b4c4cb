/*
 * Builds a code criterion's edit, picker and name label on a grid screen's search line and wraps
 * them in a CodeField owned by the page.
 */
#include "SearchLineCode.h"

#include "DZI020.h"
#include "PanelKit.h"

#include "platform/WControls.h"

#include <QToolButton>

CodeField *AddCodeToSearchLine(TfrmDZI020 &page, const QString &caption, const QString &name, CodeSource source,
                               const QString &subject, int maxLength, bool digits)
{
    QWidget *line = page.SearchLine();
    // The edit grows 9 per character, at least four characters: 6 gives 68, 2 gives 50.
    TwEdit *edit = PanelKit::Edit(line, {}, maxLength, digits, 14 + 9 * qMax(maxLength, 4));
    edit->setObjectName(QStringLiteral("edt") + name);
    QToolButton *button = PanelKit::PickButton(line, QStringLiteral("sbtSearch") + name);
    TwLabel *label = PanelKit::ValueLabel(line, {}, 120);
    label->setObjectName(QStringLiteral("wlb") + name);
    page.AddToSearchLine(caption, {edit, button, label});
    return new CodeField(edit, button, label, std::move(source), {subject, false, false}, &page);
}
