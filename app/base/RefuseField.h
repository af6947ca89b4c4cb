#pragma once

class QLabel;
class QString;
class QWidget;

// A field's refusal, on every screen and in every kit: its message, the label showing
// what the field held emptied (a date's weekday) when given, then the focus on the field
// when it can take it. Always false, for `return RefuseField(...)` in a check; an action
// that ends there throws EAbort after it.
bool RefuseField(QWidget *field, const QString &text, QLabel *cleared = nullptr);
