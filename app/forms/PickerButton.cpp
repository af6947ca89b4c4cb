/*
 * Connects a picker button so that each click runs the pick through the screen's runner and copies
 * the chosen code and name back into the edit and the label.
 */
#include "PickerButton.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

void WirePicker(const PickerButton &picker, const PickerButton::Runner &run)
{
    // The edit is the connection's context, so the connection ends with the edit; the struct and
    // the runner are copied into the lambda.
    QObject::connect(picker.button, &QAbstractButton::clicked, picker.edit, [picker, run] {
        run([&picker] {
            // Checked when the runner runs the action, not when the click arrives.
            if (!picker.button->isEnabled())
                return;
            QString code = picker.edit->text(), name = picker.name->text();
            if (picker.pick(code, name)) {
                picker.edit->setText(code);
                picker.name->setText(name);
                if (picker.chosen)
                    picker.chosen();
            }
            // The focus returns whether the pick was accepted or cancelled.
            if (picker.refocus)
                picker.edit->setFocus(Qt::OtherFocusReason);
        });
    });
}
