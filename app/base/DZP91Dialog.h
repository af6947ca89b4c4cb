#pragma once

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class TMessageDialog;
}

// The one layout of the room-management message dialogs (information, error,
// question): a picture, the message in bold yellow on a red panel, and the
// descendant's buttons at the bottom right. The dialog sizes itself to the message:
// the label's width + 100 by its height + 110, never below the design size, so an
// empty message still shows the picture and the buttons.
class TMessageDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Information, Error, Question };

    ~TMessageDialog() override;

    QString message() const { return m_message; }
    static constexpr QSize DesignSize{192, 113};

protected:
    TMessageDialog(Kind kind, const QString &text);

    // The strip at the right of the button panel the descendant sets its .ui on; call
    // placeButtons() when it is filled.
    QWidget *buttonStrip() const { return m_strip; }
    void placeButtons();

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layoutChildren();

    QScopedPointer<Ui::TMessageDialog> m_ui;
    QWidget *m_strip;
    QString m_message;
};
