#pragma once

#include "app/forms/ZZI010.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class TwEdit;

// "메시지창": a long text message to a guest's mobile phone. A message kind fills its
// template and call-back number; the clerk edits the text, types the destination and
// sends after his password. The server queues the message for the messaging system
// (PR_DXI090_01); the byte counter counts as that system does, a Hangul syllable two.
class TfrmDXI090 : public TfrmZZI010
{
    Q_OBJECT

public:
    explicit TfrmDXI090(QWidget *parent = nullptr);

    QGroupBox *rgpKind = nullptr;
    QRadioButton *rbtn[7] = {};
    TwEdit *ed_cbNo = nullptr;
    TwEdit *ed_cbNo1 = nullptr;
    QPlainTextEdit *mm_msg = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *bbt1 = nullptr;

    // The message type of the chosen kind ("01" to "07").
    QString MessageType() const { return m_type; }
    // The bytes the messaging system counts: two for a character outside ASCII, two for a
    // line break (sent as CR LF).
    static int MessageBytes(const QString &text);
    // A Korean mobile number, hyphens allowed.
    static bool IsMobileNumber(const QString &text);
    // Where the first character the Korean code page lacks stands in `text` (its first
    // half for a pair); -1 when the messaging system can take every character.
    static qsizetype UnsendableAt(const QString &text);

protected:
    void FormCreate() override;
    void showEvent(QShowEvent *e) override;

private:
    void chooseKind(int kind);
    void countBytes();
    void Button1Click();
    void bbt1Click();

    QButtonGroup *m_kinds = nullptr;
    QString m_type = QStringLiteral("01");
    bool m_activated = false;
};
