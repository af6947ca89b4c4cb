#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

#include <QDialog>

// Answers the next modal dialogs of the program in order, and records every text
// shown. A dialog that no answer expects fails the running test and is rejected, so no
// test ever blocks. Installed for the lifetime of the object; an answer still unused when it
// ends fails the running test.
class ModalScript
{
public:
    struct Answer
    {
        QString dialog; // class or object name expected ("" = any)
        std::vector<std::function<void(QDialog &)>> steps;

        Answer &type(const QString &field, const QString &text);
        Answer &press(const QString &button); // objectName, caption, or Ok/Yes/No/Cancel
        Answer &key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
        Answer &pick(const QString &view, int row); // sets the current row of an item view
        Answer &run(std::function<void(QDialog &)> step);
    };

    ModalScript();
    ~ModalScript();

    Answer &expect(const QString &dialog = {});
    // Convenience: expect a dialog and press a button in it.
    ModalScript &answer(const QString &button, const QString &dialog = {})
    {
        expect(dialog).press(button);
        return *this;
    }

    const QStringList &shown() const { return m_shown; }     // texts, in order
    const QStringList &dialogs() const { return m_dialogs; } // class names, in order
    QString lastShown() const { return m_shown.isEmpty() ? QString() : m_shown.last(); }
    int pending() const { return int(m_answers.size()); }
    void clear()
    {
        m_shown.clear();
        m_dialogs.clear();
    }
    // Where a dialog is one of two outcomes, the test drops the answer the outcome it got
    // did not need, so that the script ends clean.
    void dropUnused() { m_answers.clear(); }

private:
    int handle(QDialog &dialog);

    std::deque<Answer> m_answers;
    QStringList m_shown;
    QStringList m_dialogs;
};

// The operator answers the password popup (TfrmDZP040) with his password.
void expectOperatorPassword(ModalScript &script, const QString &password);
