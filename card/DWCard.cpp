/*
 * Turns a card or cash-receipt request into one exchange with the terminal and the result into the
 * answer values of card/CardRequest.h. CardApproval and CashReceiptApproval build a TPOSCard from
 * the workstation's TCardStation. Its constructor reads CardDrv.ini in the module folder and, for
 * the terminal-program route, starts that program when it is not running; a failure there leaves
 * RespCode set, and every later request on that object then returns false. A request fills the
 * object's fields through takeRequest. Execute then clears the answer fields, picks the route by
 * VanKind and records a success in CardDrv.ini. The terminal-program route builds a fixed-length
 * telegram, exchanges it through CatApproval, reads the reply's byte fields and moves the
 * signature image to a private temporary folder; traces and reconcile lines go to per-day logs
 * with the card number masked.
 */
#include "card/DWCard.h"

#include "app/base/Session.h"
#include "common/TaxSplit.h"
#include "platform/CatLink.h"
#include "platform/IniFile.h"
#include "platform/TextCodec.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace {

// Shown whenever CatApproval reports a negative result, whatever the negative code is.
const QString kCatNotRunning = QStringLiteral(
    "KSCAT 프로그램이 실행(서비스 시작)되지 않았거나, IC리더가 연결되지 않았습니다(전산실에 문의).");
// The answer was lost after the request went out: the card may have been charged.
const QString kCatAnswerLost = QStringLiteral(
    "카드 단말기의 응답을 받지 못했습니다.\r승인되었을 수 있으니 단말기의 거래내역이나 카드사에서 승인 여부를 확인한 후 다시 승인하십시오.");

// Set on each log file after it is opened, so a file that the open has just created is narrowed at
// once as well.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString cardNowText(const QString &format)
{
    // The Korean locale decides the text that a format's AP marker prints.
    return QLocale(QLocale::Korean).toString(QDateTime::currentDateTime(), format);
}

// Appends lines to a file readable by its owner only; false when it could not.
bool cardAppendLines(const QString &path, const QStringList &lines)
{
    // Each line is written as UTF-8 with a newline; a short write also gives false, so a partial
    // append is reported as a failure.
    QFile f(path);
    if (!f.open(QIODevice::Append | QIODevice::Text))
        return false;
    f.setPermissions(kOwnerOnly);
    QByteArray out;
    for (const QString &l : lines)
        out += l.toUtf8() + '\n';
    const bool ok = f.write(out) == out.size();
    f.close();
    return ok;
}

// Pads with spaces or cuts to exactly n bytes: leftBytes("AB", 4) gives "AB  " and
// leftBytes("ABCDE", 4) gives "ABCD".
QByteArray leftBytes(const QByteArray &b, int n)
{
    QByteArray out = b.left(n);
    out.append(QByteArray(n - out.size(), ' '));
    return out;
}

// Zero-pads to n digits; a longer number keeps its leftmost n digits, so numBytes(123, 2) gives
// "12".
QByteArray numBytes(qint64 v, int n)
{
    return QByteArray::number(v).rightJustified(n, '0', true);
}

// The 1-based byte field of an answer, decoded.
QString answerField(const QByteArray &a, int from, int len)
{
    // from is 1-based, as in the answer layout: answerField(a, 42, 4) reads the 0-based bytes 41
    // to 44.
    return FromCp949(a.mid(from - 1, len));
}

QString trimControls(const QString &s)
{
    // Strips every character up to 0x20 at both ends, so NULs and control bytes that pad a field
    // go along with the spaces.
    int b = 0, e = int(s.size());
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

QString trimmedField(const QByteArray &a, int from, int len)
{
    return trimControls(answerField(a, from, len));
}

} // namespace

// ---------------------------------------------------------------------------------

QByteArray CardTimeStamp12()
{
    // Ten digits from month to second plus the first two digits of the zero-padded milliseconds,
    // twelve bytes in all: 7 ms becomes "007" and is kept as "00".
    const QDateTime now = QDateTime::currentDateTime();
    return now.toString(QStringLiteral("MMddhhmmss")).toLatin1() +
           QByteArray::number(now.time().msec()).rightJustified(3, '0').left(2);
}

QString MaskCardNo(const QString &cardData)
{
    // Only the text before the first '=' or '^' counts. Sixteen digits give the first six, six
    // stars and the last four; ten digits give six stars and the last four; four or fewer give
    // only stars.
    QString no = cardData;
    for (QChar stop : {QChar(u'='), QChar(u'^')}) {
        const qsizetype i = no.indexOf(stop);
        if (i >= 0)
            no.truncate(i);
    }
    no = no.trimmed();
    const qsizetype n = no.size();
    if (n <= 4)
        return QString(n, u'*');
    if (n < 13)
        return QString(n - 4, u'*') + no.right(4);
    return no.left(6) + QString(n - 10, u'*') + no.right(4);
}

void WipeText(QString &text)
{
    // The characters are overwritten with NUL before the string is emptied, so the buffer does not
    // go on holding the old text after clear.
    if (!text.isEmpty())
        text.fill(QChar(u'\0'));
    text.clear();
}

QString CardSignFolder()
{
    // Created 0700 by QTemporaryDir and removed with the program.
    static std::unique_ptr<QTemporaryDir> dir;
    // A folder that could not be made is tried again on the next call; an empty result means there
    // is no folder to use.
    if (!dir || !dir->isValid())
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/room-sign-XXXXXX"));
    return dir->isValid() ? dir->path() + u'/' : QString();
}

bool WriteCardModuleLog(const QString &title, const QString &text)
{
    // An empty text counts as logged, so callers get no false for it.
    if (text.isEmpty())
        return true;
    const QString folder = AppDir + QStringLiteral("Log");
    if (!QDir().mkpath(folder))
        return false;
    // One file per calendar day; each entry is a bracketed title line with the time, then the
    // text, then a blank line.
    const QString file =
        folder + u'/' + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
    return cardAppendLines(
        file,
        {u'[' + cardNowText(QStringLiteral("yyyy-MM-dd AP hh:mm")) + u' ' + title + u']', text, QString()});
}

// ---------------------------------------------------------------------------------

TPOSCard::TPOSCard(const TCardStation &station, const QString &saleDate, const QString &billNo,
                   const QString &paySeq)
{
    // A trailing separator is added so that each file name below can simply be appended.
    ModuleFolder = station.folder;
    if (!ModuleFolder.isEmpty() && !ModuleFolder.endsWith(u'/') && !ModuleFolder.endsWith(u'\\'))
        ModuleFolder += u'/';
    // A kind of zero or below falls back to 2; any kind other than 1 reads the second host key and
    // port.
    VanKind = station.vanKind <= 0 ? 2 : station.vanKind;
    const IniFile ini(ModuleFolder + QStringLiteral("CardDrv.ini"));
    if (VanKind == 1) {
        Host = ini.readString(QStringLiteral("Van"), QStringLiteral("NiceHost"));
        Port = 7709;
    } else {
        Host = ini.readString(QStringLiteral("Van"), QStringLiteral("KsnetHost"));
        Port = 9562;
    }
    Tid = station.tid;
    PadPort = station.padPort;
    PadBaud = station.padBaud;
    CompactSignForm = station.compactSignForm;
    m_bizNo = station.bizNo;
    SaleDate = saleDate.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) : saleDate;
    Upjang = station.upjang;
    PosNo = station.posNo;
    BillNo = billNo;
    PaySeq = paySeq;
    // Routes other than the terminal program need only the relay: the ini's host is used when the
    // station gives none, and port 0 becomes 3601.
    if (VanKind != 3) {
        RelayHost = station.relayHost.isEmpty()
                        ? ini.readString(QStringLiteral("Van"), QStringLiteral("RelayHost"))
                        : station.relayHost;
        RelayPort = station.relayPort == 0 ? 3601 : station.relayPort;
        return;
    }
    const QString program =
        ini.readString(QStringLiteral("Terminal"), QStringLiteral("Program"), QStringLiteral("KSCAT.exe"));
    // The program is started only when no running process of it is found. A failure to start it,
    // or a missing file, sets RespCode, so RequestCard and RequestCashReceipt then refuse at once
    // with this message.
    if (IsProgramRunning(program))
        return;
    const QString path = TerminalProgramPath();
    if (QFileInfo(path).isFile()) {
        // The terminal program works in the module folder: its signature file lands there.
        if (!QProcess::startDetached(path, {}, ModuleFolder)) {
            RespCode = QStringLiteral("eEXE");
            Message = QStringLiteral("KSNET CAT 프로그램을 실행할 수 없습니다.");
        }
    } else {
        RespCode = QStringLiteral("eFIL");
        Message = QStringLiteral("KSCAT.exe 파일이 없습니다.");
    }
}

TPOSCard::~TPOSCard()
{
    WipeText(CardData);
    WipeText(CardNo);
    WipeText(SignData);
}

QString TPOSCard::TerminalProgramPath() const
{
    const IniFile ini(ModuleFolder + QStringLiteral("CardDrv.ini"));
    const QString program =
        ini.readString(QStringLiteral("Terminal"), QStringLiteral("Program"), QStringLiteral("KSCAT.exe"));
    return QFileInfo(program).isAbsolute() ? program : ModuleFolder + program;
}

bool TPOSCard::IsProgramRunning(const QString &fileName)
{
    // A bare name matches any process of that program file; a full path only that file.
    const bool whole = QFileInfo(fileName).isAbsolute();
    const QFileInfo asked(fileName);
    const QString wanted =
        (whole ? (asked.exists() ? asked.canonicalFilePath() : asked.absoluteFilePath()) : fileName)
            .toUpper();
    const QDir proc(QStringLiteral("/proc"));
    const QStringList pids = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        // Only the numeric /proc entries are processes.
        if (pid.isEmpty() || !pid.at(0).isDigit())
            continue;
        // When the exe link cannot be read, the first NUL-separated field of the command line is
        // used in its place.
        QString exe = QFile::symLinkTarget(proc.filePath(pid + QStringLiteral("/exe")));
        if (exe.isEmpty()) {
            QFile cmd(proc.filePath(pid + QStringLiteral("/cmdline")));
            if (cmd.open(QIODevice::ReadOnly))
                exe = QString::fromLocal8Bit(cmd.readAll().split('\0').value(0));
        }
        // A process whose program file was replaced or removed after it started is not counted as
        // running.
        if (exe.endsWith(QLatin1String(" (deleted)")))
            continue;
        if (exe.isEmpty())
            continue;
        const QString upper = exe.toUpper();
        // The comparison ignores case: the bare name "KSCAT.exe" matches a process whose program
        // file is named kscat.EXE.
        if (upper == wanted || (!whole && QFileInfo(exe).fileName().toUpper() == wanted))
            return true;
    }
    return false;
}

bool TPOSCard::RequestCard(const TCardRequest &request)
{
    if (!RespCode.isEmpty())
        return false; // one object, one request: the inputs stay as the failure left them
    TranKind = 0;
    takeRequest(request.approve, request.cardData, request.orgDate, request.orgApprovalNo);
    Keyed = request.keyed;
    Amount = request.amount.toInt64();
    // The VAT is derived from the total, and a card always sends a service amount of zero.
    VatAmount = VatOfTotal(Amount);
    SvcAmount = 0;
    // A one-month installment is sent as zero, the same as paying at once.
    Installment = request.installment < 2 ? 0 : request.installment;
    return Execute();
}

bool TPOSCard::RequestCashReceipt(const TCashReceiptRequest &request)
{
    if (!RespCode.isEmpty())
        return false;
    TranKind = 1;
    takeRequest(request.approve, request.idNo, request.orgDate, request.orgApprovalNo);
    Keyed = request.idNo.size() < 14; // a number keyed in, not a card's track
    Amount = request.amount.toInt64();
    VatAmount = request.vat.toInt64();
    SvcAmount = 0;
    // BuildCatRequest sends the last digit of this value right after the approve or cancel digit.
    Installment = request.individual ? 0 : 1; // the receipt's purpose
    return Execute();
}

void TPOSCard::takeRequest(bool approve, const QString &data, const QString &orgDate,
                           const QString &orgApprovalNo)
{
    IsApproval = approve;
    CardData = data;
    const qsizetype eq = data.indexOf(u'=');
    // CardNo keeps the text before the first '=', or the whole data when there is none.
    CardNo = eq < 0 ? data : data.left(eq);
    if (approve) {
        OrgDate.clear();
        OrgApprovalNo.clear();
    } else {
        // A cancellation without its own date falls back to the sale date, which the constructor
        // has already set to today when it was empty.
        OrgDate = orgDate.isEmpty() ? SaleDate : orgDate;
        OrgApprovalNo = orgApprovalNo;
    }
}

bool TPOSCard::Execute()
{
    if (!RespCode.isEmpty())
        return false;
    // A business number given by the station takes precedence over the ini's.
    BizNo = m_bizNo.isEmpty() ? IniFile(ModuleFolder + QStringLiteral("CardDrv.ini"))
                                    .readString(QStringLiteral("Van"), QStringLiteral("BizNo"))
                              : m_bizNo;
    // Clearing every answer field keeps nothing from an earlier result on this object.
    RespCode.clear();
    CompanyCode.clear();
    CompanyName.clear();
    IssueCode.clear();
    IssueName.clear();
    ApprovalNo.clear();
    Message.clear();
    JoinNo.clear();
    ApprovalDate.clear();
    ApprovalTime.clear();
    SignData.clear();
    SignFileName.clear();
    ResultAmount = 0;

    // Kinds 1 and 2 have their own routes; every other kind goes to the terminal program.
    const bool ok = VanKind == 1 ? ApproveByNice() : VanKind == 2 ? ApproveByKsnet() : ApproveByCat();
    if (ok)
        WriteLastApproval();
    return ok;
}

void TPOSCard::WriteLastApproval()
{
    IniFile ini(ModuleFolder + QStringLiteral("CardDrv.ini"));
    ini.setOwnerOnly(true);
    const QString s = QStringLiteral("Approval");
    // The card number masked: this file is a record of the last approval, not of the card.
    const std::pair<const char *, QString> values[] = {
        {"LastTime", QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))},
        {"Approval", IsApproval ? QStringLiteral("1") : QStringLiteral("0")},
        {"Type", TranKind == 1 ? QStringLiteral("2") : QStringLiteral("1")},
        {"CardNo", MaskCardNo(CardData)},
        {"Upjang", Upjang},
        {"PosNo", PosNo},
        {"Amt", QString::number(Amount)},
        {"CompanyCode", CompanyCode},
        {"CompanyName", CompanyName},
        {"IssueCode", IssueCode},
        {"IssueName", IssueName},
        {"ApprovalNo", ApprovalNo},
        {"JoinNo", JoinNo},
        {"ApprovalDate", ApprovalDate},
        {"ApprovalTime", ApprovalTime},
        {"SignFileName", QFileInfo(SignFileName).fileName()},
    };
    // A value that IniFile::isSingleLine rejects is written as an empty string.
    for (const auto &[key, value] : values)
        ini.writeString(s, QString::fromLatin1(key), IniFile::isSingleLine(value) ? value : QString());
}

QString TPOSCard::ToHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString TPOSCard::CutToBytes(const QString &text, int start, int byteLength)
{
    const QByteArray b = ToCp949(text).mid(qMax(0, start - 1));
    int i = 0;
    while (i < b.size()) {
        // A byte of 0x81 or more that has a byte after it starts a two-byte character, and the cut
        // never splits one: "가나" is four bytes, so a limit of 3 keeps only "가".
        const int w = (quint8(b.at(i)) >= 0x81 && i + 1 < b.size()) ? 2 : 1;
        if (i + w > byteLength)
            break;
        i += w;
    }
    return FromCp949(b.left(i));
}

void TPOSCard::WriteCardLog(bool isRequest, const QByteArray &text, bool asHex)
{
    const QString folder = ModuleFolder + QStringLiteral("CardLog");
    if (!QDir().mkpath(folder))
        return;
    const QString header = QStringLiteral("[%1 - %2 %3 %4 : %5]")
                               .arg(VanKind == 1 ? QStringLiteral("NICE") : QStringLiteral("KSNET"),
                                    TranKind == 1 ? QStringLiteral("현금영수증") : QStringLiteral("신용카드"),
                                    IsApproval ? QStringLiteral("승인") : QStringLiteral("취소"),
                                    isRequest ? QStringLiteral("요청") : QStringLiteral("응답"),
                                    cardNowText(QStringLiteral("yyyy-MM-dd AP hh:mm:ss.zzz")));
    cardAppendLines(folder + u'/' + SaleDate + QStringLiteral(".log"),
                    {QString(), header, asHex ? ToHex(text) : FromCp949(text)});
}

QByteArray TPOSCard::BuildCatRequest() const
{
    const bool cash = TranKind == 1;
    QByteArray t;
    // The fields below add up to exactly 456 bytes. The card data field starts at byte offset 154
    // and runs for 37 bytes, the range that MaskedTelegram overwrites.
    t.reserve(456);
    t += "0452";
    t += '\x02';
    t += cash ? "HK" : "IC";
    t += "01";
    t += IsApproval ? "0200" : "0420";
    t += 'N';
    t += leftBytes(ToCp949(Tid), 10);
    t += QByteArray(4, ' ');
    t += CardTimeStamp12();
    t += QByteArray(41, ' ');
    // This single flag byte is set only for a cash receipt that carries identification data.
    t += cash && !CardData.isEmpty() ? '9' : ' ';
    t += QByteArray(72, ' ');
    t += leftBytes(ToCp949(CardData), 37);
    t += '\x1C';
    // A cash receipt sends the approve or cancel digit followed by the last digit of Installment
    // (0 or 1); a card sends Installment zero-padded to two digits.
    if (cash)
        t += QByteArray(IsApproval ? "0" : "1") + QByteArray::number(Installment).right(1);
    else
        t += numBytes(Installment, 2);
    t += numBytes(Amount, 12);
    t += numBytes(SvcAmount, 12);
    t += numBytes(VatAmount, 12);
    // For a cash receipt, the fourth amount is what remains after service and VAT: 110000 with a
    // VAT of 10000 gives 100000.
    t += numBytes(cash ? Amount - SvcAmount - VatAmount : 0, 12);
    t += numBytes(0, 12);
    t += QByteArray(18, ' ');
    if (IsApproval)
        t += QByteArray(18, ' ');
    else
        t += leftBytes(ToCp949(OrgApprovalNo), 12) + leftBytes(ToCp949(OrgDate).mid(2, 6), 6);
    t += QByteArray(163, ' ');
    // The card flag uses the same 50000 threshold that ApproveByCat uses to decide whether to keep
    // the signature image.
    t += cash ? ' ' : (Amount > 50000 ? 'F' : 'X');
    t += '\x03';
    t += '\x0D';
    return t;
}

void TPOSCard::WriteReconcileLine()
{
    // One line per request whose outcome the terminal did not state plainly, traced or
    // not: enough to find the sale at the card company, never the card itself.
    const QString line =
        QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(RespCode, TranKind == 1 ? QStringLiteral("HK") : QStringLiteral("IC"),
                 IsApproval ? QStringLiteral("0200") : QStringLiteral("0420"), MaskCardNo(CardData))
            .arg(Amount)
            .arg(IsApproval ? QString() : OrgApprovalNo + u'/' + OrgDate);
    // For an approval the last field is empty, so the trailing space is trimmed before the line is
    // written.
    WriteCardLog(false, ToCp949(line.trimmed()), false);
}

QByteArray TPOSCard::MaskedTelegram(const QByteArray &telegram) const
{
    QByteArray m = telegram;
    // A telegram that ends before byte 191, the end of the card data field, is logged unchanged.
    if (m.size() >= 191)
        m.replace(154, 37, leftBytes(ToCp949(MaskCardNo(CardData)), 37));
    return m;
}

bool TPOSCard::ParseCatAnswer(const QByteArray &whole)
{
    // The fields are read from the text before the first NUL, as the vendor's buffer
    // held it; the approval mark is looked for in every byte the terminal sent.
    const qsizetype nul = whole.indexOf('\0');
    const QByteArray a = nul < 0 ? whole : whole.left(nul);
    const bool marked = whole.size() > 40 && whole.at(40) == 'O';
    // 'O' at 0-based byte 40 marks an approval. The reply counts as approved only with more than
    // 367 bytes before the first NUL, since the fields read below reach byte 366 (1-based).
    if (marked && a.size() <= 367) {
        // Marked approved but cut short: the card may have been charged.
        RespCode = QStringLiteral("eRCV");
        Message = kCatAnswerLost;
        return false;
    }
    if (a.size() > 367 && a.at(40) == 'O') {
        CardNo = MaskCardNo(trimmedField(a, 337, 30));
        ApprovalNo = trimmedField(a, 95, 12);
        Message = trimmedField(a, 63, 16);
        JoinNo = trimmedField(a, 127, 15);
        ApprovalDate = QStringLiteral("20") + answerField(a, 50, 6);
        ApprovalTime = trimmedField(a, 56, 6);
        CompanyCode = trimmedField(a, 160, 2);
        CompanyName = trimmedField(a, 162, 16);
        IssueCode = trimmedField(a, 142, 2);
        IssueName = trimmedField(a, 144, 16);
        // The approved amount is taken to be the amount that was asked for; the answer is not read
        // for it.
        ResultAmount = Amount;
        return true;
    }
    // A reply too short to hold the response code and the first message field is treated as a
    // cancellation or a refusal.
    if (a.size() < 96) {
        RespCode = QStringLiteral("eCAN");
        Message = QStringLiteral("기타 오류(사용자 취소 또는 KSNET 거절 등)");
        return false;
    }
    // The refusal code is the four bytes starting at 1-based byte 42; the message is two 16-byte
    // fields joined by a carriage return.
    RespCode = answerField(a, 42, 4);
    Message = trimmedField(a, 63, 16) + u'\r' + trimmedField(a, 79, 16);
    return false;
}

bool TPOSCard::ApproveByCat()
{
    RespCode.clear();
    Message.clear();
    // A signature image left by an earlier request is removed first, so that it cannot be taken as
    // this request's.
    const QString sign = ModuleFolder + QStringLiteral("sign.bmp");
    // Only a file is ever removed.
    if (QFileInfo(sign).isFile())
        QFile::remove(sign);
    const IniFile ini(ModuleFolder + QStringLiteral("CardDrv.ini"));
    const bool trace = ini.readInteger(QStringLiteral("Log"), QStringLiteral("Trace"), 0) == 1;
    QByteArray request = BuildCatRequest();
    if (trace)
        WriteCardLog(true, MaskedTelegram(request), false);
    // The port and the connect and answer timeouts, in milliseconds, come from the ini, with the
    // defaults shown here.
    const CatExchange ex =
        CatApproval(quint16(ini.readInteger(QStringLiteral("Terminal"), QStringLiteral("Port"), 27016)),
                    request, ini.readInteger(QStringLiteral("Terminal"), QStringLiteral("ConnectMs"), 2000),
                    ini.readInteger(QStringLiteral("Terminal"), QStringLiteral("AnswerMs"), 180000));
    // The telegram holds the card data in the clear, so it is overwritten once it has been sent.
    request.fill('\0');
    // The terminal program takes the focus while it runs.
    if (QWidget *w = QApplication::activeWindow())
        w->activateWindow();
    if (trace) {
        QByteArray shown = ex.answer;
        // The logged answer has its card number field masked in place: the same 30 bytes that
        // ParseCatAnswer reads from 1-based byte 337.
        if (shown.size() >= 366)
            shown.replace(336, 30, leftBytes(ToCp949(MaskCardNo(trimmedField(shown, 337, 30))), 30));
        if (shown.trimmed().isEmpty())
            shown = ToCp949(QStringLiteral("응답 에러 : %1").arg(ex.result));
        WriteCardLog(false, shown, false);
    }
    // A negative result means no exchange took place, so no reconcile line is written.
    if (ex.result < 0) {
        RespCode = QString::number(ex.result);
        Message = kCatNotRunning;
        return false;
    }
    // Zero means the request went out but no answer came back; the outcome is unknown, hence the
    // reconcile line.
    if (ex.result == 0) {
        RespCode = QStringLiteral("eRCV");
        Message = kCatAnswerLost;
        WriteReconcileLine();
        return false;
    }
    const bool ok = ParseCatAnswer(ex.answer);
    // An answer marked approved but cut short, or one too short to read, is also logged for
    // reconciliation.
    if (RespCode == QLatin1String("eRCV") || RespCode == QLatin1String("eCAN"))
        WriteReconcileLine();
    if (ok && Amount > 50000 && QFileInfo(sign).isFile()) {
        // The image waits in a private folder until the sale is saved.
        const QString folder = CardSignFolder();
        const QString target = folder +
                               QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")) +
                               QStringLiteral(".bmp");
        // If the rename fails, SignFileName stays empty and the image is removed just below.
        if (!folder.isEmpty() && QFile::rename(sign, target))
            SignFileName = target;
    }
    // The module folder never keeps a signature image once a request is over.
    if (QFileInfo(sign).isFile())
        QFile::remove(sign);
    return ok;
}

// ---------------------------------------------------------------------------------

void WarmUpCardModule(const QString &folder, int vanKind)
{
    TCardStation station;
    station.folder = folder;
    station.vanKind = vanKind;
    // The object is built only for its constructor: on the terminal-program route that starts the
    // program when it is not running. Any error it records is discarded.
    TPOSCard card(station, QString(), QString(), QString());
}

TCardAnswer CardApproval(const TCardRequest &request, const TCardStation &station)
{
    TPOSCard card(station, request.date, request.billKey, request.paySeqKey);
    // A log line that cannot be written never stops or undoes an approval.
    WriteCardModuleLog(QStringLiteral("카드 1"), QStringLiteral("승인 요청 전"));
    TCardAnswer a;
    a.ok = card.RequestCard(request);
    WriteCardModuleLog(QStringLiteral("카드 2"),
                       a.ok ? QStringLiteral("승인 성공") : QStringLiteral("승인 거절"));
    a.respCode = card.RespCode;
    a.message = card.Message;
    // The approval details are copied only on success; a refusal carries just the code and the
    // message.
    if (a.ok) {
        a.approvalDate = card.ApprovalDate;
        a.approvalNo = card.ApprovalNo;
        a.companyCode = card.CompanyCode;
        a.companyName = card.CompanyName;
        a.issueCode = card.IssueCode;
        a.issueName = card.IssueName;
        a.approvedAmount = Decimal::fromInt(card.ResultAmount);
        a.joinNo = card.JoinNo;
        a.signFile = card.SignFileName;
        a.cardNo = card.CardNo;
    }
    return a;
}

TCashReceiptAnswer CashReceiptApproval(const TCashReceiptRequest &request, const TCardStation &station)
{
    // A cash receipt takes no signature, so the pad is switched off whatever the station says.
    TCardStation noPad = station;
    noPad.padPort = 0;
    noPad.padBaud = 0;
    noPad.compactSignForm = false;
    TPOSCard card(noPad, request.saleDate, request.billKey, request.paySeqKey);
    TCashReceiptAnswer a;
    a.ok = card.RequestCashReceipt(request);
    // Unlike CardApproval, this copies every field even on a refusal. The number is masked here
    // because, after a refusal, CardNo still holds the identification text before any '='
    // unmasked.
    a.approvalDate = card.ApprovalDate;
    a.approvalNo = card.ApprovalNo;
    a.respCode = card.RespCode;
    a.message = card.Message;
    a.cardNo = MaskCardNo(card.CardNo);
    return a;
}
