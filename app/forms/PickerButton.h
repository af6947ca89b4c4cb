#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;

// A picker button beside a code edit and its name label, on a screen whose code is not a
// CodeField: the click runs through `run` (the screen's action runner); a disabled button
// does nothing; the picker starts from the edit's code and the label's name, and on OK
// the edit and the label take the choice and `chosen` runs. Then the focus goes back to
// the edit (unless `refocus` is off).
struct PickerButton
{
    using Pick = std::function<bool(QString &code, QString &name)>;
    using Runner = std::function<void(const std::function<void()> &)>;

    QAbstractButton *button = nullptr;
    QLineEdit *edit = nullptr;
    QLabel *name = nullptr;
    Pick pick;
    std::function<void()> chosen = {};
    bool refocus = true;
};

void WirePicker(const PickerButton &picker, const PickerButton::Runner &run);
