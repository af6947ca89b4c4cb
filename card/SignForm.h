#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

class QLabel;
class QWidget;
class TDWGradient;
class TDWPosButton;

// What the two signature dialogs share: the layout, the keys, the compact form and the
// results. Modes: 0 signature, 1 identification number; a PIN (2) is never taken and
// ends with "ePIN". Modal results: 1 data captured, 7 no signature, 2 cancelled or failed.
class TfrmSignBase : public QDialog
{
    Q_OBJECT
public:
    enum Result { Captured = 1, Cancelled = 2, NoSign = 7 };

    // Results, read after the dialog closed.
    QString SignData;   // the signature data, or the entered number
    QString FileName;   // "yyyymmddhhnnsszzz.bmp", without the folder
    QString ResultCode; // "ePOT", "eOPN", "eCAN", "ePIN" or the pad's error as "%4d"
    QString ResultText;

    TDWGradient *graBack, *graTitle;
    QLabel *lblTitle, *lblTitleS, *imgCI, *lblVAN, *lblBorder;
    QWidget *ocxSignPad;
    TDWPosButton *btnNoSign, *btnReSign, *btnCancel, *btnOK;
    QLabel *lblNoSign, *lblReSign, *lblCancel, *lblOK;
    QTimer tmrTimer;

protected:
    TfrmSignBase(const QString &van, int interval, QWidget *parent);
    // Stores the common fields and lays the form out compact when asked.
    void PrepareCommon(int mode, int port, int baud, const QString &cardNo, qint64 amount,
                       const QString &title, bool compact, const QString &folder);
    // Visibility of the pad and keys by mode, the prompt in the frame, the stale bitmap.
    void ShowCommon(const QString &promptFormat);
    void Fail(const QString &code, const QString &text); // closes with 2 on the next tick
    QString NewFileName() const;
    void keyPressEvent(QKeyEvent *e) override;

    int m_mode = 0, m_port = 0, m_baud = 0;
    QString m_cardNo, m_folder;
    qint64 m_amount = 0;
    int m_closeTag = 0; // the result the next tick closes with; 0 none

private:
    static void PressIfUsable(TDWPosButton *b);
};

// NICE signature dialog (SignPos pad).
class TfrmNiceSign : public TfrmSignBase
{
    Q_OBJECT
public:
    explicit TfrmNiceSign(QWidget *parent = nullptr);
    ~TfrmNiceSign() override;
    void Prepare(int mode, int port, int baud, const QString &cardNo, qint64 amount, const QString &prompt,
                 const QString &title, bool compact, const QString &folder);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Tick();
    QString m_prompt;
    std::unique_ptr<class INiceSignPad> m_pad;
};

// KSNET signature dialog (KSNet_Dongle pad).
class TfrmKSNetSign : public TfrmSignBase
{
    Q_OBJECT
public:
    explicit TfrmKSNetSign(QWidget *parent = nullptr);
    ~TfrmKSNetSign() override;
    void Prepare(int mode, int port, int baud, const QString &cardNo, qint64 amount, int installment,
                 const QString &title, bool compact, const QString &folder);
    QString DisplayLines[4];

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool RequestSignature();
    int m_installment = 0;
    std::unique_ptr<class IKsnetSignPad> m_pad;
};
