// The card module's two paths besides the card-terminal program: kind 1 (the NICE
// library, the relay when the network host does not answer) and kind 2 (the relay, the
// KSNET internet library after a relay failure). Both reverse an approval whose answer
// was lost, so the clerk never approves a card twice.
#include "card/DWCard.h"
#include "card/SignForm.h"
#include "card/VanLibrary.h"

#include "platform/IniFile.h"
#include "platform/TextCodec.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpSocket>

namespace {

// Factories installed by the Set functions below. While one is unset, its Load function returns
// null, which each approval path reports as a library load failure.
std::function<std::unique_ptr<INiceLibrary>(const QString &)> g_niceLoader;
std::function<std::unique_ptr<IKsnetLibrary>(const QString &)> g_ksnetLoader;
// When set, this replaces the system ping inside VanPing.
std::function<int(const QString &)> g_ping;
// Process-wide choice for kind 2 between the direct library (true) and the relay (false). Relay
// failures and some relay refusals set it. A missing library file or a failed load clears it.
bool g_useInternetDll = false;

// Left-aligned fixed-width field: cut to n bytes, then padded with spaces on the right, so "AB" at
// 5 gives "AB   ".
QByteArray vanLeft(const QByteArray &b, int n)
{
    QByteArray out = b.left(n);
    out.append(QByteArray(n - out.size(), ' '));
    return out;
}

// Right-aligned field: the first n bytes, padded with spaces on the left, so "AB" at 4 gives "
// AB".
QByteArray vanRight(const QByteArray &b, int n)
{
    return b.left(n).rightJustified(n, ' ');
}

// Zero-padded number field. With truncate on, a longer number keeps its leftmost n digits, so
// 12345 at width 4 gives "1234".
QByteArray vanNum(qint64 v, int n)
{
    return QByteArray::number(v).rightJustified(n, '0', true);
}

// from is 1-based, as the answer layouts count. mid clamps past the end, so a short answer yields
// empty fields.
QString vanField(const QByteArray &a, int from, int len)
{
    return FromCp949(a.mid(from - 1, len)).trimmed();
}

// A bill key as at least four digits when it is a number, else as it is.
QString billText(const QString &bill)
{
    // Empty text counts as not numeric and is returned unchanged. For example "12" gives "0012",
    // and "12345" stays whole because nothing is cut.
    bool numeric = !bill.isEmpty();
    for (QChar c : bill)
        numeric = numeric && c.isDigit();
    return numeric ? bill.rightJustified(4, u'0') : bill;
}

const QString kRelayDown =
    QStringLiteral("VAN 인터넷망 및 전용선 서버와 통신할 수 없습니다.\r잠시 후 다시 시도 하십시오.");

} // namespace

void SetNiceLibraryLoader(std::function<std::unique_ptr<INiceLibrary>(const QString &)> loader)
{
    g_niceLoader = std::move(loader);
}

void SetKsnetLibraryLoader(std::function<std::unique_ptr<IKsnetLibrary>(const QString &)> loader)
{
    g_ksnetLoader = std::move(loader);
}

std::unique_ptr<INiceLibrary> LoadNiceLibrary(const QString &path)
{
    return g_niceLoader ? g_niceLoader(path) : nullptr;
}

std::unique_ptr<IKsnetLibrary> LoadKsnetLibrary(const QString &path)
{
    return g_ksnetLoader ? g_ksnetLoader(path) : nullptr;
}

void SetVanPing(std::function<int(const QString &)> ping)
{
    g_ping = std::move(ping);
}

// Returns 1 when the host replied, -1 when it did not, and 0 when this cannot tell. Only -1
// diverts kind 1 to the relay.
int VanPing(const QString &host)
{
    if (g_ping)
        return g_ping(host);
    QHostAddress address;
    // Only an IPv4 literal is pinged. A host name or any other address gives 0.
    if (!address.setAddress(host) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return 0;
    QProcess ping;
    ping.start(QStringLiteral("ping"), {QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"),
                                        QStringLiteral("5"), address.toString()});
    // A ping that does not start within 2 s also gives 0.
    if (!ping.waitForStarted(2000))
        return 0;
    ping.waitForFinished(7000);
    return ping.exitStatus() == QProcess::NormalExit && ping.exitCode() == 0 ? 1 : -1;
}

bool UseInternetDll()
{
    return g_useInternetDll;
}

void SetUseInternetDll(bool on)
{
    g_useInternetDll = on;
}

// ---------------------------------------------------------------- telegrams

QByteArray TPOSCard::BuildNiceRequest()
{
    // A 7-character terminal id is completed to 10 with "001". Tid itself is changed, so later
    // logs and messages show the completed id.
    if (Tid.size() == 7)
        Tid += QStringLiteral("001");
    // A terminal id of any other length is refused rather than sent as an empty request.
    if (Tid.size() != 10)
        return {};
    const bool cash = TranKind == 1;
    // For cash with card data other than one fixed value, the original number and date are
    // dropped. Otherwise a 9-character original number loses its first character to fit the 8-byte
    // field below.
    if (cash && !CardData.isEmpty() && CardData != QLatin1String("0100001234")) {
        OrgDate.clear();
        OrgApprovalNo.clear();
    } else if (OrgApprovalNo.size() == 9) {
        OrgApprovalNo = OrgApprovalNo.mid(1);
    }
    // Kept in m_stamp because the signature block reuses characters 6 to 9 of it.
    m_stamp = QDateTime::currentDateTime().toString(QStringLiteral("MMddhhmmss"));
    const QByteArray tid = ToCp949(Tid);
    QByteArray b;
    // With the 4-byte length prefix, the kind sits at 0-based offset 4, the message type and
    // processing code at 27 to 32, and the 37-byte card field at 58. ApproveByNice and
    // MaskedRequest rely on these offsets.
    b += SignData.isEmpty() ? "TAX" : "SIG";
    b += tid;
    b += m_stamp.toLatin1();
    b += IsApproval ? "0200" : "0420";
    // Processing code: 21 for cash, 10 for a card approval, 30 for a card cancellation.
    b += cash ? "21" : (IsApproval ? "10" : "30");
    b += "H1";
    b += QByteArray(10, ' ');
    b += tid;
    b += Keyed ? '@' : 'A';
    b += "37";
    // Keyed cash data gets "=0000" appended inside the same 37-byte field.
    b += vanLeft(ToCp949(CardData + (cash && Keyed ? QStringLiteral("=0000") : QString())), 37);
    // Cash sends 1 + Installment in this two-digit slot, and cards send Installment itself.
    b += vanNum(cash ? 1 + Installment : Installment, 2);
    b += vanNum(SvcAmount, 9) + vanNum(VatAmount, 9) + vanNum(Amount, 9);
    b += vanLeft(ToCp949(OrgApprovalNo), 8);
    // Drops the first two characters and keeps the next six.
    b += vanLeft(ToCp949(OrgDate.mid(2, 6)), 6);
    b += QByteArray(12, ' ');
    b += cash ? QByteArray("0000000000") : vanRight(ToCp949(BizNo), 10);
    b += QByteArray(80, ' ');
    // There are three endings: cash has no sign flag, a card without a signature ends with 'N',
    // and a card with a signature ends with 'Y' plus a sign block.
    if (cash)
        return "0256" + b;
    if (SignData.isEmpty())
        return "0257" + b + 'N';
    // SignData begins with a four-digit length that sets both stated lengths. A length of 1200
    // gives a header of 1495 and a sign block of 1234. The prefix is then stripped, so this must
    // run only once per signature. The stripped image is what Pos_Send and RelayLine send.
    const int length = SignData.left(4).toInt();
    QByteArray out = vanNum(length + 295, 4) + b + 'Y' + vanNum(length + 34, 4) + '1' + tid +
                     m_stamp.mid(6, 4).toLatin1() + vanLeft(ToCp949(CardNo), 19);
    SignData = SignData.mid(4);
    return out;
}

bool TPOSCard::ParseNiceResponse(const QByteArray &a)
{
    // Accepted only at 450 or 250 bytes, or at exactly the length its first four digits state, and
    // only with kind TAX or SIG.
    const int stated = a.left(4).toInt();
    const QByteArray kind = a.mid(4, 3);
    if (!(a.size() == 450 || a.size() == 250 || (stated > 0 && a.size() == stated)) ||
        (kind != "TAX" && kind != "SIG")) {
        RespCode = QStringLiteral("eFMT");
        Message = QStringLiteral("수신된 전문 형식이 올바르지 않습니다.");
        return false;
    }
    // The fields are read even on refusal, so Message carries the refusal text.
    RespCode = vanField(a, 56, 4);
    bool ok = false;
    ResultAmount = vanField(a, 120, 9).toLongLong(&ok);
    if (!ok)
        ResultAmount = 0;
    IssueCode = vanField(a, 168, 2);
    IssueName = vanField(a, 170, 20);
    CompanyCode = vanField(a, 190, 2);
    CompanyName = vanField(a, 192, 20);
    JoinNo = vanField(a, 212, 15);
    ApprovalDate = QStringLiteral("20") + vanField(a, 227, 6);
    ApprovalTime = vanField(a, 233, 6);
    ApprovalNo = vanField(a, 239, 12);
    Message = vanField(a, 264, 40);
    // Approval needs code 0000 and an approval number of at least 8 characters.
    return RespCode == QLatin1String("0000") && ApprovalNo.size() > 7;
}

QByteArray TPOSCard::BuildKsnetRequest() const
{
    const bool cash = TranKind == 1;
    QByteArray b;
    b += '\x02';
    b += 'J';
    b += cash ? (IsApproval ? 'G' : 'I') : (IsApproval ? 'A' : 'C');
    b += vanLeft(ToCp949(Tid), 10);
    b += QByteArray(4, ' ');
    b += CardTimeStamp12();
    b += Keyed ? 'K' : 'S';
    // Starts at 0-based 34 of the prefixed request, assuming the 12-byte stamp, which is the
    // position MaskedRequest is given as 35.
    b += vanLeft(ToCp949(CardData), 37);
    b += '\x1C';
    // Cash sends "0" or "1" for approval or cancellation plus the last digit of Installment, and
    // cards send two digits.
    b += cash ? QByteArray(IsApproval ? "0" : "1") + QByteArray::number(Installment).right(1)
              : vanNum(Installment, 2);
    b += vanNum(Amount, 9);
    // Cash splits the total into service, VAT and the rest. Amount 11000 with service 0 and VAT
    // 1000 gives 11000, 0, 1000 and 10000. Cards send zeros.
    b += vanNum(cash ? SvcAmount : 0, 9);
    b += vanNum(cash ? VatAmount : 0, 9);
    b += vanNum(cash ? Amount - SvcAmount - VatAmount : 0, 9);
    b += "AA";
    b += QByteArray(16, '0');
    // A cancellation names the original by its 12-byte number and six date characters, and an
    // approval leaves the 18 bytes blank.
    b += IsApproval ? QByteArray(18, ' ')
                    : vanLeft(ToCp949(OrgApprovalNo), 12) + vanLeft(ToCp949(OrgDate.mid(2, 6)), 6);
    b += QByteArray(69, ' ');
    b += "N   ";
    b += 'N';
    // The signature block goes only with a card that has a signature: "S83", 16 spaces, the
    // four-digit byte length, then the bytes.
    if (cash || SignData.isEmpty())
        b += 'N';
    else
        b += "S83" + QByteArray(16, ' ') + vanNum(ToCp949(SignData).size(), 4) + ToCp949(SignData);
    b += "\x03\x0D";
    // The length counts every byte after itself, from STX to the closing CR.
    return vanNum(b.size(), 4) + b;
}

bool TPOSCard::ParseKsnetResponse(const QByteArray &a)
{
    bool numeric = false;
    const int stated = a.left(4).toInt(&numeric);
    // Rejected when not longer than the prefix, when the prefix is not numeric, or when shorter
    // than stated. A longer answer is accepted.
    if (a.size() <= 4 || !numeric || a.size() - 4 < stated) {
        RespCode = QStringLiteral("eFMT");
        Message = QStringLiteral("수신된 전문 형식이 올바르지 않습니다.");
        return false;
    }
    // Approval is read only from the byte at 0-based 33. On approval RespCode is forced to 0000;
    // otherwise it is the first four characters of the field that holds the approval number on
    // success.
    const bool approved = a.at(33) == 'O';
    RespCode = approved ? QStringLiteral("0000") : vanField(a, 80, 4);
    ApprovalNo = vanField(a, 80, 12);
    Message = vanField(a, 48, 32);
    // No amount is read from this answer, so the requested Amount is reported.
    ResultAmount = Amount;
    JoinNo = vanField(a, 92, 15);
    ApprovalDate = QStringLiteral("20") + vanField(a, 35, 6);
    ApprovalTime = vanField(a, 41, 6);
    // Both codes get a "2" prefixed to the two characters read.
    CompanyCode = QStringLiteral("2") + vanField(a, 125, 2);
    CompanyName = vanField(a, 127, 16);
    IssueCode = QStringLiteral("2") + vanField(a, 107, 2);
    IssueName = vanField(a, 109, 16);
    return approved;
}

QByteArray TPOSCard::RelayLine(const QByteArray &request) const
{
    // The keys joined by '-', with the bill number padded by billText.
    const QByteArray keys =
        ToCp949(SaleDate + u'-' + Upjang + u'-' + PosNo + u'-' + billText(BillNo) + u'-' + PaySeq);
    if (VanKind == 1) {
        // Kind 1 lowers the stated length by 16, so "0257" becomes "0241". The signature image
        // follows the keys after a second '|'.
        const QByteArray lowered = vanNum(request.left(4).toInt() - 16, 4) + request.mid(4);
        return "Y" + lowered + '|' + keys + '|' + ToCp949(SignData);
    }
    // Kind 2 uses mode 2 for a card with a signature and 1 otherwise, the same rule ApproveByKsnet
    // gives the library. The request follows the keys unchanged.
    const int mode = TranKind == 0 && !SignData.isEmpty() ? 2 : 1;
    return "Y" + QByteArray::number(mode) + keys + '|' + request;
}

QByteArray TPOSCard::MaskedRequest(const QByteArray &request, int cardFrom) const
{
    QByteArray m = request;
    // cardFrom is 1-based. A request too short to hold the whole 37-byte field is returned as it
    // is.
    if (m.size() >= cardFrom - 1 + 37)
        m.replace(cardFrom - 1, 37, vanLeft(ToCp949(MaskCardNo(CardData)), 37));
    return m;
}

// One line out and one line back: connect within 2 s, write the line with CRLF, then read until a
// newline or until [Van] RelayAnswerMs (60000 by default) runs out. On false, answer is left
// untouched.
bool TPOSCard::RelayExchange(int port, const QByteArray &line, QByteArray &answer)
{
    const IniFile ini(ModuleFolder + QStringLiteral("CardDrv.ini"));
    QTcpSocket s;
    s.connectToHost(RelayHost, quint16(port));
    if (!s.waitForConnected(2000))
        return false;
    s.write(line + "\r\n");
    if (!s.waitForBytesWritten(2000))
        return false;
    const int answerMs = ini.readInteger(QStringLiteral("Van"), QStringLiteral("RelayAnswerMs"), 60000);
    QByteArray got;
    QDeadlineTimer deadline(answerMs);
    while (!got.contains('\n')) {
        // Buffered data is read before any wait. The wait is at least 1 ms, so a spent deadline
        // ends after one short wait with false.
        if (s.bytesAvailable() == 0 && !s.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
        got += s.readAll();
    }
    // Only the text before the first newline is kept, without a trailing CR.
    answer = got.left(got.indexOf('\n'));
    if (answer.endsWith('\r'))
        answer.chop(1);
    s.disconnectFromHost();
    return true;
}

int TPOSCard::PingVanHost(const QString &host)
{
    return VanPing(host);
}

void TPOSCard::NotifyCardDemon()
{
    auto left = [](const QString &s, int n) { return s.left(n).leftJustified(n, u' '); };
    auto right = [](const QString &s, int n) { return s.left(n).rightJustified(n, u' '); };
    // A fixed-width line: right() pads on the left and left() pads on the right, each cutting to
    // width. The card number is masked, and Message ends the line unpadded.
    const QString line =
        right(SaleDate, 8) + right(Upjang, 4) + right(PosNo, 2) + left(billText(BillNo), 10) + u'N' +
        (TranKind == 1 ? u'2' : u'1') + (IsApproval ? u'Y' : u'N') + right(QString::number(Amount), 10) +
        left(MaskCardNo(CardNo), 20) + QString::number(Installment).rightJustified(2, u'0') +
        left(ApprovalNo, 12) + right(ApprovalDate, 8) + left(ApprovalTime, 6) + left(CompanyCode, 4) +
        left(CompanyName, 20) + left(IssueCode, 4) + left(IssueName, 20) + left(JoinNo, 15) +
        left(OrgApprovalNo, 12) + right(OrgDate, 8) + right(RespCode, 4) + Message;
    QFile f(ModuleFolder + QStringLiteral("CardDemon.dat"));
    // A file that cannot be opened leaves no trace and no error.
    if (!f.open(QIODevice::Append | QIODevice::Text))
        return;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Written as UTF-8, unlike the CP949 telegrams.
    f.write(line.toUtf8() + '\n');
}

bool TPOSCard::TakeSignResult(TfrmSignBase &dialog, int result)
{
    // Captured and NoSign take the dialog's data and file name. Cancelled stops with the dialog's
    // code and text. Any other result goes on with SignData as it was.
    if (result == TfrmSignBase::Captured || result == TfrmSignBase::NoSign) {
        SignData = dialog.SignData;
        SignFileName = dialog.FileName;
    } else if (result == TfrmSignBase::Cancelled) {
        RespCode = dialog.ResultCode;
        Message = dialog.ResultText;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- kind 1

bool TPOSCard::ApproveByNice()
{
    // Preset so that either load failure leaves this code and text; both are cleared once the
    // library is in hand.
    RespCode = QStringLiteral("eDLL");
    Message = QStringLiteral("NicePosV205.dll 파일을 불러올 수 없습니다.");
    const QString path = ModuleFolder + QStringLiteral("NicePosV205.dll");
    if (!QFileInfo(path).isFile())
        return false;
    std::unique_ptr<INiceLibrary> lib = LoadNiceLibrary(path);
    if (!lib)
        return false;
    RespCode.clear();
    Message.clear();
    // A signature is taken only for TranKind 0 with a pad port configured.
    if (TranKind == 0 && PadPort > 0) {
        TfrmNiceSign sign;
        sign.Prepare(0, PadPort, PadBaud, CardNo, Amount, QString(), QString(), CompactSignForm,
                     ModuleFolder);
        if (!TakeSignResult(sign, sign.exec()))
            return false;
    }
    QByteArray request;
    int result = 0;
    // At most four sends. At attempt 1 an approval's type and code become a reversal, and later
    // attempts resend those same bytes; a cancellation is resent unchanged.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (attempt == 0) {
            request = BuildNiceRequest();
            if (request.isEmpty()) {
                RespCode = QStringLiteral("eTID");
                Message = QStringLiteral("단말기 번호(%1)가 올바르지 않습니다.").arg(Tid);
                return false;
            }
        } else if (attempt == 1 && IsApproval) {
            // The approval whose answer was lost becomes its own reversal.
            request.replace(27, 6, QByteArray("0420") + (TranKind == 1 ? "25" : "10"));
        }
        WriteCardLog(true, MaskedRequest(request, 59), true);
        QByteArray answer;
        // Only before the first send: a ping result of -1 skips the library and goes to the relay,
        // while 0 does not.
        if (attempt == 0 && PingVanHost(Host) == -1) {
            result = -1;
            WriteCardLog(false, ToCp949(QStringLiteral("VAN 서버 PING 에러로 전용선으로 우회")), false);
        } else {
            result = lib->Pos_Send(Host, Port, request, ToCp949(SignData), answer);
            // A success with an empty answer becomes -999, so it is retried instead of parsed.
            if (result == 1 && answer.trimmed().isEmpty())
                result = -999;
            WriteCardLog(false,
                         answer.trimmed().isEmpty() ? ToCp949(QStringLiteral("응답 에러 : %1").arg(result))
                                                    : answer,
                         true);
        }
        // Only a first-attempt success is parsed and reported to NotifyCardDemon.
        if (result == 1 && attempt == 0) {
            const bool ok = ParseNiceResponse(answer);
            if (ok)
                NotifyCardDemon();
            return ok;
        }
        // A success on any retry reports eCAN without parsing, asking for a fresh approval.
        if (result == 1) {
            RespCode = QStringLiteral("eCAN");
            Message = QStringLiteral(
                "VAN사와 통신이 불안정하여 승인 후 취소 처리 하였습니다.\r다시 승인 하십시오.");
            return false;
        }
        // Signature pad errors end the call at any attempt.
        if (result == -6 || result == -7) {
            RespCode = QStringLiteral("e %1").arg(result);
            Message = QStringLiteral("서명패드 설정이 잘못되었거나 서명자료에 문제가 있습니다.");
            return false;
        }
        // A -1 on the first attempt, from the library or from ping, tries the relay once. Its
        // answer is parsed like the library's, the prefixed Message is cut by CutToBytes, and
        // NotifyCardDemon is not called.
        if (result == -1 && attempt == 0) {
            QByteArray line;
            if (!RelayExchange(RelayPort, RelayLine(request), line)) {
                RespCode = QStringLiteral("eSVR");
                Message = kRelayDown;
                return false;
            }
            const bool ok = ParseNiceResponse(line);
            Message = QStringLiteral("[전용선] ") + CutToBytes(Message, 1, 50);
            return ok;
        }
    }
    // After four failed sends the last result is reported. For example, four results of -3 give "e
    // -3", with a text that differs for cash and card.
    RespCode = QStringLiteral("e %1").arg(result);
    Message =
        TranKind == 1
            ? QStringLiteral("VAN사와 통신이 불안정하여 정상 처리되지 않았으므로 다시 시도하십시오.")
            : QStringLiteral(
                  "VAN사와 통신이 불안정합니다.\r반드시 재무팀에 연락하여 카드사에 해당 카드 승인자료가 있는지 확인하십시오.");
    return false;
}

// ---------------------------------------------------------------- kind 2

bool TPOSCard::ApproveByKsnet()
{
    // Stays null when the relay is chosen, and the request then goes through the relay further
    // down.
    std::unique_ptr<IKsnetLibrary> lib;
    if (g_useInternetDll) {
        const QString name = QStringLiteral("KSNet_ADSL.dll");
        const QString path = ModuleFolder + name;
        if (!QFileInfo(path).isFile()) {
            g_useInternetDll = false;
            RespCode = QStringLiteral("eDL1");
            Message = name + QStringLiteral(" 파일이 없습니다.");
            return false;
        }
        // Every load failure sets its own code, eDL2, eDL3 or eDL4, and turns the choice back to
        // the relay for the next call.
        try {
            lib = LoadKsnetLibrary(path);
            if (!lib) {
                RespCode = QStringLiteral("eDL2");
                Message =
                    QStringLiteral(
                        "신용카드 모듈(%1)을 열 수 없습니다.\r파일이 깨졌거나 바이러스 감염 등일 수 있습니다.")
                        .arg(name);
            }
        } catch (const EVanExportMissing &) {
            RespCode = QStringLiteral("eDL3");
            Message =
                QStringLiteral(
                    "신용카드 모듈 함수를 불러올 수 없습니다.\r오래된 파일(%1)이거나 파일이 깨졌을 수 있습니다.")
                    .arg(name);
        } catch (const std::exception &) {
            RespCode = QStringLiteral("eDL4");
            Message = QStringLiteral("신용카드 모듈(%1)을 여는 동안 에러가 발생했습니다.").arg(name);
        }
        if (!lib) {
            g_useInternetDll = false;
            return false;
        }
    }
    RespCode.clear();
    Message.clear();
    // The same signature rule as kind 1, for TranKind 0 with a pad port.
    if (TranKind == 0 && PadPort >= 1) {
        TfrmKSNetSign sign;
        sign.Prepare(0, PadPort, PadBaud, CardNo, Amount, Installment, QString(), CompactSignForm,
                     ModuleFolder);
        if (!TakeSignResult(sign, sign.exec()))
            return false;
    }
    QByteArray request = BuildKsnetRequest();
    if (lib) {
        // Only a card approval is ever reversed. Cash and card cancellations end at their first
        // failed result.
        const bool cardApproval = TranKind == 0 && IsApproval;
        const int mode = TranKind == 0 && !SignData.isEmpty() ? 2 : 1;
        int reversals = 0;
        // Attempt 0 sends the request. Failed attempts from 1 on are counted, so three failed
        // reversals, four sends in all, end the loop.
        for (int attempt = 0;; ++attempt) {
            if (attempt == 1 && cardApproval)
                request[6] = 'E'; // the reversal of the approval whose answer was lost
            WriteCardLog(true, MaskedRequest(request, 35), true);
            QByteArray answer;
            int result = lib->RequestApproval(Host, Port, mode, request, answer);
            // A positive result with an empty answer becomes -999 and counts as a failure.
            if (result >= 1 && answer.trimmed().isEmpty())
                result = -999;
            WriteCardLog(false,
                         answer.trimmed().isEmpty() ? ToCp949(QStringLiteral("응답 에러 : %1").arg(result))
                                                    : answer,
                         true);
            if (result < 1) {
                if (!cardApproval) {
                    // The code is 'e' plus the first three characters of a signed three-digit
                    // result: -5 gives "e-00", 0 gives "e000", and 7 gives "e007".
                    const QString three = (result < 0 ? QStringLiteral("-") : QString()) +
                                          QString::number(qAbs(result)).rightJustified(3, u'0');
                    RespCode = u'e' + three.left(3);
                    Message = FromCp949(answer);
                    return false;
                }
                if (attempt > 0)
                    ++reversals;
                if (reversals >= 3) {
                    RespCode = QStringLiteral("e %1").arg(result);
                    Message = QStringLiteral(
                        "VAN사와 통신이 불안정합니다.\r반드시 재무팀에 연락하여 해당 카드 승인자료가 있는지 확인하십시오.");
                    return false;
                }
                continue;
            }
            // A success after attempt 0 is a reversal that went through: eCAN, with no parse.
            if (attempt > 0) {
                RespCode = QStringLiteral("eCAN");
                Message = QStringLiteral(
                    "VAN사와 통신이 불안정하여 망상취소 하였습니다.\r(승인되지 않았거나, 승인 후 취소되었을 수 있습니다.)");
                return false;
            }
            const bool ok = ParseKsnetResponse(answer);
            if (ok)
                NotifyCardDemon();
            return ok;
        }
    }
    const QByteArray line = RelayLine(request);
    // The request starts one byte after the first '|', so its card field begins at '|' position +
    // 2 + 34, 1-based. With '|' at 30, that is 66.
    WriteCardLog(true, MaskedRequest(line, int(line.indexOf('|')) + 2 + 34), true);
    QByteArray answer;
    // The port is RelayPort plus a random offset from 0 to 9.
    const int port = RelayPort + int(QRandomGenerator::global()->bounded(10));
    if (!RelayExchange(port, line, answer)) {
        RespCode = QStringLiteral("eSVR");
        Message = QStringLiteral(
            "VAN 전용선 서버와 통신할 수 없습니다.\r인터넷망으로 승인하려면 다시 시도 하십시오.");
        // The next call goes by the direct library.
        g_useInternetDll = true;
        WriteCardLog(false, ToCp949(Message), true);
        return false;
    }
    WriteCardLog(false, answer, true);
    const bool ok = ParseKsnetResponse(answer);
    Message = QStringLiteral("[전용선] ") + Message;
    // A refusal whose code is not numeric, such as "eFMT", or is zero also switches the next call
    // to the library. A numeric non-zero code keeps the relay.
    if (!ok) {
        Message += QStringLiteral("\r인터넷망으로 승인하려면 다시 시도 하십시오.");
        bool numeric = false;
        const int code = RespCode.toInt(&numeric);
        if (!numeric || code == 0)
            g_useInternetDll = true;
    }
    return ok;
}
