#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <functional>

// Where a code field's codes come from: their names and their picker.
struct CodeSource
{
    // The name of a code, empty when there is none (an unknown code).
    std::function<QString(const QString &code, bool onlyUsed)> name;
    // The picker: on OK `code` and `name` take the chosen row and it returns true.
    std::function<bool(QString &code, QString &name, bool onlyUsed)> pick;
};

// A code field as one binding: the edit, its picker button (F1 presses it), the label
// showing the code's name. Leaving the edit puts the name of the typed code into the
// label; Check refuses an empty required code and a code without a name with the two
// standard texts, the field taking the focus.
class CodeField : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString caption; // "객실유형": the standard texts' subject
        bool onlyUsed = false;
        bool required = false;
    };

    CodeField(QLineEdit *edit, QAbstractButton *button, QLabel *nameLabel, CodeSource source, Options options,
              QObject *parent = nullptr);

    QString code() const;
    QString name() const;
    // Sets the code and shows its name.
    void setCode(const QString &code);
    void clear();

    // The picker from the button or F1; true when a code was chosen.
    bool Pick();
    // The name of the typed code into the label (run when the edit is left).
    void Exit();
    // The checks of a save: "…을(를) 입력하여 주십시요." for a required empty code,
    // "…이(가) 잘못 입력되었습니다." for a code without a name; then a silent abort.
    void Check();

    QLineEdit *edit() const { return m_edit; }
    QAbstractButton *button() const { return m_button; }
    QLabel *nameLabel() const { return m_label; }
    // Runs after a pick or an exit changed the code.
    std::function<void()> OnChange;
    // Runs after a pick chose a code (after OnChange).
    std::function<void()> OnPick;

    // A double click on `field` (the code's edit or a neighbouring field) opens the
    // picker as the button does; refused while the edit or the button is disabled.
    void PickOnDoubleClick(QWidget *field);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QLineEdit> m_edit;
    QPointer<QAbstractButton> m_button;
    QPointer<QLabel> m_label;
    CodeSource m_source;
    Options m_options;
    QString m_lastCode;
    QList<QPointer<QWidget>> m_doubleClick;
};
