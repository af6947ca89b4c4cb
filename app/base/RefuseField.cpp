/*
 * Shows the refusal dialog first, then clears the label and refocuses the field, returning false.
 */
#include "RefuseField.h"

#include "MessageBoxes.h"

#include <QLabel>
#include <QWidget>

bool RefuseField(QWidget *field, const QString &text, QLabel *cleared)
{
    ShowErrorDialog(text);
    if (cleared)
        cleared->clear();
    if (field && field->isEnabled())
        field->setFocus(Qt::OtherFocusReason);
    return false;
}
