/*
 * Runs the two modal signature dialogs that drive a serial sign pad through INiceSignPad or
 * IKsnetSignPad and hand back a signature, an entered number or an error code. The caller calls
 * Prepare, then shows the dialog; showEvent opens the pad, sends the request and starts the
 * repeating timer, and a timer tick is what ends the dialog. The NICE dialog polls ArrvData on
 * each tick, while the KSNET pad delivers its data through callbacks that set m_closeTag for the
 * tick to act on. Failures go through Fail, which stores ResultCode and ResultText and leaves the
 * closing to the next tick. The public result fields are read after the dialog has closed.
 */
#include "card/SignForm.h"

#include "card/DWGradient.h"
#include "card/DWPosButton.h"
#include "card/SignPad.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>

namespace {

// The height of the title band, which the compact layout removes and shifts everything else up by.
constexpr int kTitleHeight = 62;

// Groups digits with commas in the English locale and appends the won sign, e.g. 1234567 gives
// "1,234,567원".
QString amountText(qint64 amount)
{
    return QLocale(QLocale::English).toString(amount) + QStringLiteral("원");
}

// Left-aligned, padded and cut to `n` characters (the "%-n.ns" of the pad texts).
QString fitLeft(const QString &s, int n)
{
    // e.g. fitLeft("ABC", 5) gives "ABC  ", and a longer string is cut to its first five
    // characters.
    return s.left(n).leftJustified(n, u' ');
}

// The same as fitLeft but padded on the left; with an empty string it gives n spaces.
QString fitRight(const QString &s, int n)
{
    return s.left(n).rightJustified(n, u' ');
}

// The pad's numeric answer right-aligned in four columns, e.g. -3 gives "  -3", which is the form
// ResultCode takes for pad errors.
QString padErrorCode(int value)
{
    return QString::number(value).rightJustified(4, u' ');
}

const QString kPadRequestFailed = QStringLiteral("전자서명패드에 입력 요청을 할 수 없습니다.");
// A card PIN is never taken on a sign pad by this program.
const QString kNoPin = QStringLiteral("비밀번호(PIN) 입력은 지원하지 않습니다.");

} // namespace

// `interval` is the timer period in milliseconds (100 for NICE, 300 for KSNET), and the timer is
// the only path that closes the dialog after a Fail.
TfrmSignBase::TfrmSignBase(const QString &van, int interval, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("전자 서명"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(465, 350);

    graBack = new TDWGradient(this);
    graBack->setObjectName(QStringLiteral("graBack"));
    graBack->setGeometry(0, 0, 465, 350);
    graBack->setVertical(true);
    graBack->setColorFrom(8800531);
    graBack->setColorTo(12491043);
    graBack->setStep(250);

    graTitle = new TDWGradient(this);
    graTitle->setObjectName(QStringLiteral("graTitle"));
    graTitle->setGeometry(0, 0, 465, kTitleHeight);
    graTitle->setVertical(false);
    graTitle->setColorFrom(0xFFFFFF);
    graTitle->setColorTo(13804874);
    graTitle->setStep(400);
    graTitle->setSkipStart(130);
    graTitle->setSkipEnd(130);
    graTitle->setBorder(true);
    graTitle->setBorderColors(16116693, 8281889, 16116693, 8281889);

    auto label = [this](const char *name, const QString &text, const QRect &r) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        return l;
    };
    QFont titleFont = font();
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    // The title is drawn twice: a grey copy two pixels down and to the right, created first so
    // that it sits under the white one as a shadow.
    lblTitleS = label("lblTitleS", QStringLiteral("전자 서명"), QRect(242, 14, 200, 36));
    lblTitle = label("lblTitle", QStringLiteral("전자 서명"), QRect(240, 12, 200, 36));
    for (QLabel *l : {lblTitleS, lblTitle}) {
        l->setFont(titleFont);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblTitleS->setStyleSheet(QStringLiteral("color: #808080;"));
    lblTitle->setStyleSheet(QStringLiteral("color: white;"));
    imgCI = label("imgCI", QString(), QRect(0, 2, 153, 58));
    lblVAN = label("lblVAN", van, QRect(25, 64, 200, 14));
    lblVAN->setStyleSheet(QStringLiteral("color: #808080;"));
    lblBorder = label("lblBorder", QString(), QRect(25, 80, 415, 200));
    lblBorder->setWordWrap(true);
    lblBorder->setMargin(30);
    lblBorder->setStyleSheet(
        QStringLiteral("background: white; border: 1px solid #404040; color: #808080; font-weight: bold;"));
    // Placed one pixel inside lblBorder on every side, so the frame's one-pixel border stays
    // visible around the pad area.
    ocxSignPad = new QWidget(this);
    ocxSignPad->setObjectName(QStringLiteral("ocxSignPad"));
    ocxSignPad->setGeometry(26, 81, 413, 198);
    ocxSignPad->setAutoFillBackground(true);
    QPalette pal = ocxSignPad->palette();
    pal.setColor(QPalette::Window, Qt::white);
    ocxSignPad->setPalette(pal);

    // Each key is 100 wide on one row at y 287, with lefts 105 apart, which leaves five-pixel gaps
    // between them.
    auto key = [this](const char *name, const QString &caption, int left) {
        auto *b = new TDWPosButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 287, 100, 44);
        b->setCaptionText(caption);
        TDWPosButton::Colors &c = b->Color();
        c.Face = c.FaceDown = 13612518;
        c.Border = c.BorderDown = 788750;
        c.Highlight = c.ShadowDown = 15260658;
        c.Shadow = c.HighlightDown = 12096216;
        b->setAllowAllUp(true);
        return b;
    };
    btnNoSign = key("btnNoSign", QStringLiteral("수기 승인"), 25);
    btnReSign = key("btnReSign", QStringLiteral("새로 받기"), 130);
    btnCancel = key("btnCancel", QStringLiteral("취소"), 235);
    btnOK = key("btnOK", QStringLiteral("확인"), 340);
    auto keyLabel = [&](const char *name, const QString &text, int left) {
        // in the key's top corner, where it does not cover the frame above
        QLabel *l = label(name, text, QRect(left + 5, 289, 60, 12));
        l->setStyleSheet(QStringLiteral("color: green; font-size: 7pt; background: transparent;"));
        // The caption sits on top of the key, so it must let clicks through to the key beneath it.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    lblNoSign = keyLabel("lblNoSign", QStringLiteral("숫자"), 25);
    lblReSign = keyLabel("lblReSign", QStringLiteral("Delete"), 130);
    lblCancel = keyLabel("lblCancel", QStringLiteral("Esc"), 235);
    lblOK = keyLabel("lblOK", QStringLiteral("Enter"), 340);
    tmrTimer.setInterval(interval);
}

void TfrmSignBase::PrepareCommon(int mode, int port, int baud, const QString &cardNo, qint64 amount,
                                 const QString &title, bool compact, const QString &folder)
{
    // Compact: the frameless title band is dropped and the window gets a normal frame. The height
    // becomes 350 - 62 + 35 = 323, and every remaining widget moves up by 62.
    if (compact) {
        setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
        for (QWidget *w : std::initializer_list<QWidget *>{graBack, graTitle, imgCI, lblTitle, lblTitleS})
            w->hide();
        setFixedSize(width() + 5, height() - kTitleHeight + 35);
        for (QWidget *w :
             std::initializer_list<QWidget *>{lblVAN, lblBorder, ocxSignPad, btnCancel, lblCancel})
            w->move(w->x(), w->y() - kTitleHeight);
        // The other keys and their captions are aligned to the cancel key's new row rather than
        // being shifted by their own offsets.
        for (QWidget *w : std::initializer_list<QWidget *>{btnNoSign, btnReSign, btnOK})
            w->move(w->x(), btnCancel->y());
        for (QWidget *w : std::initializer_list<QWidget *>{lblNoSign, lblReSign, lblOK})
            w->move(w->x(), lblCancel->y());
    }
    m_mode = mode;
    m_port = port;
    m_baud = baud;
    m_cardNo = cardNo;
    m_amount = amount;
    m_folder = folder;
    // The trailing slash is needed because bitmap paths are built by plain concatenation; an empty
    // folder stays empty, so those paths are relative.
    if (!m_folder.isEmpty() && !m_folder.endsWith(u'/'))
        m_folder += u'/';
    // An empty title keeps the default title on the window and on both title labels.
    if (!title.isEmpty()) {
        setWindowTitle(title);
        lblTitle->setText(title);
        lblTitleS->setText(title);
    }
}

void TfrmSignBase::ShowCommon(const QString &promptFormat)
{
    // Mode 0 (signature) shows the pad area and the OK and re-sign keys. The no-signature key also
    // needs a card number, so digit keys have no effect without one.
    const bool sign = m_mode == 0;
    for (QWidget *w : std::initializer_list<QWidget *>{ocxSignPad, btnOK, lblOK, btnReSign, lblReSign})
        w->setVisible(sign);
    btnNoSign->setVisible(sign && !m_cardNo.isEmpty());
    lblNoSign->setVisible(sign && !m_cardNo.isEmpty());
    const QString hint = m_mode == 1 ? QStringLiteral("식별") : QString();
    lblBorder->setToolTip(hint);
    // The %1 in the prompt gets the hint (filled only in mode 1), and \r becomes \n so that the
    // label breaks lines.
    lblBorder->setText(promptFormat.arg(hint).replace(u'\r', u'\n'));
    // A bitmap left over from an earlier capture is removed first, so that the NICE tick cannot
    // copy an old signature as the new one.
    const QString stale = m_folder + QStringLiteral("SignDataBmp1.bmp");
    if (QFileInfo(stale).isFile())
        QFile::remove(stale);
}

void TfrmSignBase::Fail(const QString &code, const QString &text)
{
    ResultCode = code;
    ResultText = text;
    // Only the close tag is set here; the tick that follows sees it, stops the timer and calls
    // done with Cancelled.
    m_closeTag = Cancelled;
    tmrTimer.start();
}

QString TfrmSignBase::NewFileName() const
{
    // A name from year down to milliseconds, 17 digits followed by ".bmp", with no folder.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")) +
           QStringLiteral(".bmp");
}

void TfrmSignBase::PressIfUsable(TDWPosButton *b)
{
    // Hidden or disabled keys ignore their shortcut, yet the key event is still accepted below.
    if (b->isVisible() && b->isEnabled())
        b->Click(true);
}

void TfrmSignBase::keyPressEvent(QKeyEvent *e)
{
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        PressIfUsable(btnOK);
    else if (k == Qt::Key_Escape)
        PressIfUsable(btnCancel);
    else if (k == Qt::Key_Delete)
        PressIfUsable(btnReSign);
    else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        PressIfUsable(btnNoSign);
    else
        return QDialog::keyPressEvent(e);
    e->accept();
}

// ---------------------------------------------------------------- NICE

TfrmNiceSign::TfrmNiceSign(QWidget *parent) : TfrmSignBase(QStringLiteral("NICE정보통신"), 100, parent)
{
    setObjectName(QStringLiteral("frmNiceSign"));
    connect(&tmrTimer, &QTimer::timeout, this, &TfrmNiceSign::Tick);
    // The NICE keys act on the pad directly. The no-signature and cancel keys close the dialog at
    // once instead of waiting for a tick.
    connect(btnOK, &TDWPosButton::OnClick, this, [this] {
        if (m_pad)
            m_pad->Confirm();
    });
    connect(btnReSign, &TDWPosButton::OnClick, this, [this] {
        if (m_pad)
            m_pad->Clear();
    });
    connect(btnNoSign, &TDWPosButton::OnClick, this, [this] {
        tmrTimer.stop();
        if (m_pad)
            m_pad->Stop();
        done(NoSign);
    });
    connect(btnCancel, &TDWPosButton::OnClick, this, [this] {
        tmrTimer.stop();
        // A signature request is stopped, while an identification request has its input cancelled.
        if (m_pad)
            m_mode == 0 ? m_pad->Stop() : m_pad->CancelInput();
        ResultCode = QStringLiteral("eCAN");
        ResultText = QStringLiteral("%1을 취소했습니다.").arg(windowTitle());
        done(Cancelled);
    });
}

TfrmNiceSign::~TfrmNiceSign()
{
    if (m_pad)
        m_pad->Close();
}

void TfrmNiceSign::Prepare(int mode, int port, int baud, const QString &cardNo, qint64 amount,
                           const QString &prompt, const QString &title, bool compact, const QString &folder)
{
    // A baud rate of 0 means 115200; a port of 0 still fails later with "ePOT".
    PrepareCommon(mode, port, baud == 0 ? 115200 : baud, cardNo, amount, title, compact, folder);
    m_prompt = prompt;
}

void TfrmNiceSign::showEvent(QShowEvent *e)
{
    TfrmSignBase::showEvent(e);
    ShowCommon(QStringLiteral("고객이 %1번호를 입력하고\r'확인'을 누를 때가지 기다리십시오."));
    // Every failure return here goes through Fail, so the dialog is shown and then closed by the
    // timer with its code.
    if (m_mode == 2)
        return Fail(QStringLiteral("ePIN"), kNoPin);
    if (m_port == 0 || m_baud == 0)
        return Fail(QStringLiteral("ePOT"), QStringLiteral("전자서명패드 포트 지정이 잘못되었습니다."));
    m_pad = MakeNiceSignPad();
    if (!m_pad || !m_pad->Open(m_port, m_baud))
        return Fail(QStringLiteral("eOPN"), QStringLiteral("전자서명패드를 열 수 없습니다."));
    int accepted = 0;
    if (m_mode == 0) {
        // The pad text has fixed columns: the card number (19), the bare amount (10, empty when
        // zero), "금액:", the formatted amount (11), then 16 spaces before the request. e.g. 15000
        // gives "15000" padded to 10 and "15,000원" padded to 11.
        const QString text = fitLeft(m_cardNo, 19) +
                             fitLeft(m_amount ? QString::number(m_amount) : QString(), 10) +
                             QStringLiteral("금액:") + fitLeft(amountText(m_amount), 11) +
                             fitRight(QString(), 16) + QStringLiteral("서명하세요.");
        accepted = m_pad->RequestInput('B', text);
    } else {
        // Command 'E' (identification) shows the caller's prompt after 22 leading spaces.
        accepted = m_pad->RequestInput('E', QString(22, u' ') + m_prompt);
    }
    // Only an answer of 1 means the pad accepted the request; any other value becomes the error
    // code.
    if (accepted != 1)
        return Fail(padErrorCode(accepted), kPadRequestFailed);
    tmrTimer.start();
}

void TfrmNiceSign::Tick()
{
    // A pending Fail or close is handled before the pad is touched, which matters because m_pad
    // may still be null at that point.
    if (m_closeTag) {
        tmrTimer.stop();
        return done(m_closeTag);
    }
    const int arrived = m_pad->ArrvData();
    // Above 1 means the pad is still waiting, so the timer keeps running; 0 is cancelled on the
    // pad, below 0 is an error, and 1 means the data arrived.
    if (arrived > 1)
        return;
    tmrTimer.stop();
    if (arrived == 0) {
        ResultCode = QStringLiteral("eCAN");
        ResultText = QStringLiteral("고객이 %1을 취소했습니다.").arg(windowTitle());
        return done(Cancelled);
    }
    if (arrived < 0) {
        ResultCode = padErrorCode(arrived);
        ResultText = QStringLiteral(
            "전자서명패드 입력(또는 통신) 오류입니다.\r문제가 반복되면 전자서명패드를 다시 연결하거나 컴퓨터를 재부팅 하시고, 그래도 문제가 지속될 경우 전자서명패드를 설치한 VAN 대리점에 문의하십시오.");
        return done(Cancelled);
    }
    if (m_mode != 0) {
        SignData = m_pad->Data(2);
    } else {
        SignData = m_pad->Data(1);
        FileName = NewFileName();
        const QString bmp1 = m_folder + QStringLiteral("SignDataBmp1.bmp");
        if (QFileInfo(bmp1).isFile()) {
            QFile::copy(bmp1, m_folder + FileName);
            QFile::remove(bmp1);
            const QString bmp2 = m_folder + QStringLiteral("SignDataBmp2.bmp");
            if (QFileInfo(bmp2).isFile())
                QFile::remove(bmp2);
        }
    }
    done(Captured);
}

// ---------------------------------------------------------------- KSNET

TfrmKSNetSign::TfrmKSNetSign(QWidget *parent) : TfrmSignBase(QStringLiteral("KSNET"), 300, parent)
{
    setObjectName(QStringLiteral("frmKSNetSign"));
    connect(&tmrTimer, &QTimer::timeout, this, [this] {
        if (m_closeTag) {
            tmrTimer.stop();
            done(m_closeTag);
        }
    });
    connect(btnOK, &TDWPosButton::OnClick, this, [this] {
        if (m_pad)
            m_pad->Confirm();
    });
    // Re-signing cancels the current input and sends the same DisplayLines again; if that request
    // fails, Fail closes the dialog.
    connect(btnReSign, &TDWPosButton::OnClick, this, [this] {
        if (!m_pad)
            return;
        m_pad->CancelInput();
        RequestSignature();
    });
    connect(btnNoSign, &TDWPosButton::OnClick, this, [this] {
        if (m_pad)
            m_pad->CancelInput();
        m_closeTag = NoSign;
        tmrTimer.start();
    });
    connect(btnCancel, &TDWPosButton::OnClick, this, [this] {
        if (m_pad)
            m_pad->Stop();
        ResultCode = QStringLiteral("eCAN");
        ResultText = QStringLiteral("%1을 취소했습니다.").arg(windowTitle());
        m_closeTag = Cancelled;
        tmrTimer.start();
    });
}

TfrmKSNetSign::~TfrmKSNetSign()
{
    if (m_pad)
        m_pad->Close();
}

void TfrmKSNetSign::Prepare(int mode, int port, int baud, const QString &cardNo, qint64 amount,
                            int installment, const QString &title, bool compact, const QString &folder)
{
    // A baud rate of 0 means 38400.
    PrepareCommon(mode, port, baud == 0 ? 38400 : baud, cardNo, amount, title, compact, folder);
    m_installment = installment;
}

bool TfrmKSNetSign::RequestSignature()
{
    // Only a negative answer counts as a failure here.
    const int answer = m_pad->RequestSign(DisplayLines[0], DisplayLines[1], DisplayLines[2], DisplayLines[3]);
    if (answer < 0) {
        Fail(padErrorCode(answer), kPadRequestFailed);
        return false;
    }
    return true;
}

void TfrmKSNetSign::showEvent(QShowEvent *e)
{
    TfrmSignBase::showEvent(e);
    ShowCommon(QStringLiteral("고객이 %1번호를 입력하고\r'Enter'를 누를 때까지 기다리세요."));
    if (m_mode == 2)
        return Fail(QStringLiteral("ePIN"), kNoPin);
    if (m_port == 0 || m_baud == 0)
        return Fail(QStringLiteral("ePOT"), QStringLiteral("전자서명패드 포트 지정이 잘못되었습니다."));
    m_pad = MakeKsnetSignPad();
    if (m_pad)
        m_pad->Open(m_port, m_baud);
    // Open gives no result, so IsOpen is asked afterwards; a missing factory gives a null pad and
    // ends the same way, with "eOPN".
    if (!m_pad || !m_pad->IsOpen())
        return Fail(QStringLiteral("eOPN"), QStringLiteral("전자서명패드를 열 수 없습니다."));
    // The callbacks are attached before any request is sent, so data that arrives early still sets
    // the tag. A signature is also saved as a timestamped bitmap in the folder.
    m_pad->OnRecvSignData = [this](const QString &data) {
        SignData = data;
        FileName = NewFileName();
        m_pad->SaveSign(data, m_folder + FileName);
        m_closeTag = Captured;
    };
    m_pad->OnRecvPinData = [this](const QString &data) {
        SignData = data;
        m_closeTag = Captured;
    };
    // A zero amount gives an empty amount line.
    const QString amountLine =
        m_amount ? QStringLiteral("금액:") + fitLeft(amountText(m_amount), 11) : QString();
    int answer = 0;
    if (m_mode == 0) {
        m_pad->SetMode(3);
        m_pad->Setting(2);
        DisplayLines[0] = amountLine;
        // Fewer than two months is shown as a lump-sum payment; e.g. 3 shows "(3개월 할부)".
        DisplayLines[1] = m_installment < 2 ? QStringLiteral("(일시불)")
                                            : QStringLiteral("(%1개월 할부)").arg(m_installment);
        DisplayLines[2] = QStringLiteral(" ");
        DisplayLines[3] = QStringLiteral("     서명하세요.");
        if (!RequestSignature())
            return;
    } else {
        m_pad->SetMode(0);
        const QString prompt = QStringLiteral("식별번호 입력   ");
        // With an amount, the prompt goes on the third line below a blank one; without one, it
        // moves up to the second line.
        if (m_amount) {
            DisplayLines[0] = amountLine;
            DisplayLines[1] = QStringLiteral(" ");
            DisplayLines[2] = prompt;
        } else {
            DisplayLines[0] = QString();
            DisplayLines[1] = prompt;
            DisplayLines[2] = QStringLiteral(" ");
        }
        DisplayLines[3] = QStringLiteral(" ");
        answer = m_pad->RequestId(DisplayLines[0], DisplayLines[1], DisplayLines[2], DisplayLines[3]);
        if (answer < 0)
            return Fail(padErrorCode(answer), kPadRequestFailed);
    }
    tmrTimer.start();
}
