// Every printed layout of the program holds the widest values its columns are made for:
// each list of an inquiry, each closing and daily rooms report, each report-server layout
// is printed with every field at its widest (nine-digit amounts, ten-digit sums, full reservation
// numbers, dates, the longest names) and every text measured against its cell; a text
// that does not fit is named with what it needs and what it has.
#include "PdfText.h"
#include "ScreenCase.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/forms/InquiryPage.h"
#include "app/forms/ReportViewer.h"
#include "app/forms/SheetReport.h"
#include "cashier/Receipts.h"
#include "common/DBP140.h"
#include "frontdesk/DAP060.h"
#include "housekeeping/DGP010.h"
#include "housekeeping/DGP013.h"
#include "nightaudit/ClosingReports.h"
#include "nightaudit/DDS090.h"
#include "nightaudit/DES080.h"
#include "nightaudit/DailyRoomsReports.h"
#include "platform/DataSet.h"
#include "platform/QuickReport.h"
#include "roomstatus/DBP200.h"
#include "shell/Programs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The widest value a field's column is made for, by what the field holds: a date, a
// reservation number, a room, a name, a percentage, a count of rooms or guests, an
// amount (nine digits on a line, ten in a sum); other texts print empty (their cells are
// not figures).
QString widest(const QString &field, int type, const QString &format)
{
    const QString name = field.toUpper();
    static const QRegularExpression count(
        QStringLiteral("(^COUNT$|CNT|RMS|ROOMS|GUESTS|PERSON|QTY|NIGHTS|DAYS)"));
    // counts whose names read as amounts: the guests of a window (T_GST, LY_GST), the rooms
    // of the income report's weekdays, weekends and totals (DAY_ROOM, LY_TTL_ROOM), the
    // forecast's stay-overs, arrivals and departures (EXPECTED_SO/CI/CO), the key and sold
    // rooms of the occupancy status (KEY_NON_FM, SALE_NON_FM_HU, SALE_TTL) and the rooms a
    // maid cleaned (OUT_CLEAN_TOTAL)
    static const QRegularExpression namedCount(
        QStringLiteral("(^L?[TMY]_GST$|^(DAY|END|TTL|LY_TTL)_ROOM$|^EXPECTED_(SO|CI|CO)$|"
                       "^(KEY|SALE)_(FULL_MASTER|NON_FM|NON_FM_NORMAL|NON_FM_HU|TTL)$|_CLEAN_TOTAL$)"));
    static const QRegularExpression amount(
        QStringLiteral("(AMT|REV|SUM|RATE|PRICE|BAL|TOTAL|CASH|CARD|DEFER|DEPOSIT|"
                       "MAECHUL|TRANSFER|PAY|CHARGE|ETC)"));
    const bool number = type == int(FieldType::Integer) || type == int(FieldType::Numeric) ||
                        type == int(FieldType::Float) || format.startsWith(u',') || format.startsWith(u'#');
    if (type == int(FieldType::Date) || name.endsWith(QLatin1String("_DATE")) ||
        format == QLatin1String("9999-99-99"))
        return QStringLiteral("20261231");
    if (name.endsWith(QLatin1String("RSV_NO")))
        return QStringLiteral("2026123199");
    if (name == QLatin1String("TEMP_MANAGE_NO")) // the reservation as shown: its serial and the stay
        return QStringLiteral("26123199-99");
    if (name == QLatin1String("CARD_NO")) // as printed: masked
        return QStringLiteral("9999-99**-****-9999");
    if (name == QLatin1String("ROOM_NO"))
        return QStringLiteral("BBF01");
    if (name.endsWith(QLatin1String("_YMD"))) // a date of six digits
        return QStringLiteral("261231");
    if (name.endsWith(QLatin1String("_TIME"))) // hours and minutes (and seconds), or as read
        return format.isEmpty() ? QStringLiteral("23:59") : QStringLiteral("235959").left(format.count(u'9'));
    // a day's figure of a month's grid, and the month's: rooms, or thousands of won of one
    // outlet (a sum of ten digits in thousands)
    static const QRegularExpression day(QStringLiteral("^D_([0-3][0-9]|TTL)$"));
    if (number && day.match(name).hasMatch())
        return QStringLiteral("9999999");
    if (name == QLatin1String("TELEPHONE") || name.endsWith(QLatin1String("TEL_NO")))
        return QStringLiteral("010-9999-9999");
    if (name == QLatin1String("NIGHTS")) // a stay's nights
        return QStringLiteral("999");
    if (number && namedCount.match(name).hasMatch())
        return QStringLiteral("99999");
    if (number && name == QLatin1String("DURATION")) // a cleaning's minutes, within a day
        return QStringLiteral("1439");
    if (format.contains(QLatin1String(".0")) || name.endsWith(QLatin1String("PCT")) ||
        name.endsWith(QLatin1String("OCC")))
        return QStringLiteral("100.0");
    // rates that are percentages, not amounts: a discount (0-100) and an occupancy ("990.0")
    if (name == QLatin1String("HALIN_RATE") || name.endsWith(QLatin1String("OCC_RATE")))
        return QStringLiteral("100.0");
    // names whose words read as amounts: a pay kind's or a raise kind's name, the clerk in charge
    if (name.endsWith(QLatin1String("_NAME")) || name == QLatin1String("P_IN_CHARGE"))
        return QStringLiteral("남궁가나다");
    // counts of rooms or stays their names do not tell: the rooms of a time band, of a
    // day of three, of a building stayed in or used by the house, and the rooms of a type
    // by their state in the forecast
    static const QRegularExpression rooms(
        QStringLiteral("^(TIME\\d|DAY\\d|(STAY|OWN)_(\\w\\w|SUM)|OOO|OOI|AVL|EAR|EDP|SBL|ARR|DEP|E_OCC)$"));
    if (rooms.match(name).hasMatch())
        return QStringLiteral("99999");
    // an amount of a line has nine digits, a sum ten
    const bool sum = format == QLatin1String("SUM");
    if (number || sum || amount.match(name).hasMatch())
        return count.match(name).hasMatch() ? QStringLiteral("99999")
               : sum                        ? QStringLiteral("9999999999")
                                            : QStringLiteral("999999999");
    if (count.match(name).hasMatch())
        return QStringLiteral("99999");
    if (name.endsWith(QLatin1String("NAME")))
        return QStringLiteral("남궁가나다");
    return {};
}

// A text of `length` letters in Hangul, the widest letters a site stores.
QString hangul(int length)
{
    const QString letters = QStringLiteral("남궁가나다라마바사아자차카타파하");
    QString text;
    for (int i = 0; i < length; ++i)
        text += letters[i % letters.size()];
    return text;
}

// A text as long as a column of the schema holds (its declared length), in Hangul: a
// place's name, the receipt's footer.
QString fullColumn(const QString &table, const QString &column)
{
    return hangul(
        TestDb::adminRows(QStringLiteral("SELECT character_maximum_length FROM information_schema.columns"
                                         " WHERE table_name = '%1' AND column_name = '%2'")
                              .arg(table.toLower(), column.toLower()))
            .value(0)
            .toInt());
}

// A text as long as an enciphered column holds once enciphered, in Hangul: a personal
// datum stored as the registration stores it.
QString fullCipheredColumn(const QString &table, const QString &column)
{
    const QString length =
        TestDb::adminRows(QStringLiteral("SELECT character_maximum_length FROM information_schema.columns"
                                         " WHERE table_name = '%1' AND column_name = '%2'")
                              .arg(table.toLower(), column.toLower()))
            .value(0);
    return hangul(
        TestDb::adminRows(QStringLiteral("SELECT MAX(N) FROM generate_series(1, %1) N"
                                         " WHERE length(FN_ZA010MS_SEAL(repeat('가', N), 'ENC1:')) <= %1")
                              .arg(length))
            .value(0)
            .toInt());
}

using Specimen = std::function<QString(const QString &field, int type, const QString &format)>;

// The reservation the registration card prints, its stays and guest written as long as
// their columns hold: the guest's and the member's names, the nationality and the room
// type by names as long as the code table holds, telephones and the identity number as
// long as the registration takes them, both lines of the address as long as their
// enciphered columns hold, a room charge of nine digits. The rooms' fields print so too
// (the proof's values for the card's rows).
QString fullReservation(Specimen &rooms)
{
    const QString rsvNo =
        TestDb::adminRows(QStringLiteral("SELECT RSV_NO FROM DA010MS WHERE UPJANG_CODE = '1001'"
                                         " AND OUT_YN <> 'C' GROUP BY RSV_NO"
                                         " ORDER BY COUNT(*) DESC, RSV_NO LIMIT 1"))
            .value(0);
    const QString codeName = fullColumn(QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"));
    const QString guestName = fullColumn(QStringLiteral("DA010MS"), QStringLiteral("GUEST_NAME"));
    TestDb::write(QStringLiteral(
                      "UPDATE ZX010MS SET DETAIL_NAME = $1 WHERE (HEAD = 'Z0001' AND DETAIL = 'JP')"
                      " OR (HEAD = 'DA009' AND DETAIL IN (SELECT ROOM_TYPE FROM DA010MS WHERE RSV_NO = $2))"),
                  {codeName, rsvNo});
    const QString telephone =
        QStringLiteral("0999-9999-9999-99999"); // twenty characters, the registration's limit
    TestDb::write(
        QStringLiteral(
            "UPDATE DA010MS SET GUEST_NAME = $1, NATION_CODE = 'JP', ID_NO = '99999999999999999999',"
            " MOBILE_TEL = $2, HOME_TEL = $2, ADDRESS1 = $3, ADDRESS2 = $4,"
            " MEMBER_NO = '9999999999', MEMBER_NAME = $5, PERSON_CNT = 999 WHERE RSV_NO = $6"),
        {guestName, telephone, fullCipheredColumn(QStringLiteral("DA010MS"), QStringLiteral("ADDRESS1")),
         fullCipheredColumn(QStringLiteral("DA010MS"), QStringLiteral("ADDRESS2")),
         fullColumn(QStringLiteral("DA010MS"), QStringLiteral("MEMBER_NAME")), rsvNo});
    TestDb::write(
        QStringLiteral("UPDATE DA030MS SET UNIT_AMT = CASE WHEN CTID = (SELECT MIN(CTID) FROM DA030MS"
                       " WHERE RSV_NO = $1) THEN 999999999 ELSE 0 END WHERE RSV_NO = $1"),
        {rsvNo});
    rooms = [guestName, codeName](const QString &field, int type, const QString &format) {
        if (field == QLatin1String("GUEST_NAME"))
            return guestName;
        if (field == QLatin1String("ROOM_TYPE_NAME"))
            return codeName;
        if (field == QLatin1String("ROOM_AMT"))
            return QStringLiteral("999,999,999");
        return widest(field, type, format);
    };
    return rsvNo;
}

// The layouts not yet laid out for their widest values (each clips some text).
// DDP061 and DDP181: a first sum's widest value reaches the record count at the summary's left.
const QStringList kStillToMend{};

// A printed form made for the proof, with what owns it.
struct PrintedForm
{
    QString id;
    std::shared_ptr<QObject> owner;
    TQuickRep *report = nullptr;
};

template <class Form> PrintedForm printedForm(const QString &id, std::unique_ptr<Form> form)
{
    TQuickRep *report = form->qrpReport;
    return {id, std::shared_ptr<QObject>(std::move(form)), report};
}

// The forms printed from screens and popups rather than from a list, each made as its
// screen makes it, with the values it is handed at their widest: the forecast's parts, the
// guest's folio receipts, the parking permit and the housekeeping sheets.
QList<std::function<QList<PrintedForm>()>> printedForms()
{
    return {
        [] {
            QList<PrintedForm> parts;
            for (const bool currentMonth : {false, true}) {
                TfrmDES080 screen(currentMonth);
                for (auto &part : screen.CreateParts()) {
                    const QString id = part->programId();
                    parts << printedForm(id, std::move(part));
                }
            }
            return parts;
        },
        [] {
            // the header of the stay every receipt prints, at its widest
            const auto stay = [](TReceiptForm &form) {
                for (const char *field :
                     {"ROOM_NO", "CHECKOUT_DATE", "CHECKIN_DATE", "ROOM_RATE", "TELEPHONE"})
                    form.SetInfo(QLatin1String(field), widest(QLatin1String(field), -1, {}));
                // the guest's name as long as the registration holds it
                form.SetInfo(QStringLiteral("GUEST_NAME"),
                             fullColumn(QStringLiteral("DA010MS"), QStringLiteral("GUEST_NAME")));
                // the reservation as the receipt shows it: its serial and the stay; the
                // type by its name
                form.SetInfo(QStringLiteral("RSV_NO"), widest(QStringLiteral("TEMP_MANAGE_NO"), -1, {}));
                form.SetInfo(QStringLiteral("ROOM_TYPE"), widest(QStringLiteral("ROOM_TYPE_NAME"), -1, {}));
                // the place's name as the receipt prints it, and the footer the place words
                form.SetInfo(QStringLiteral("UPJANG_NAME"),
                             QStringLiteral("( ") +
                                 fullColumn(QStringLiteral("JA010MS"), QStringLiteral("UPJANG_NAME")) +
                                 QStringLiteral(" )"));
                form.SetInfo(QStringLiteral("MAIN"),
                             fullColumn(QStringLiteral("JA010DT"), QStringLiteral("RECEIPT_REMARK1")));
            };
            QList<PrintedForm> receipts;
            for (const int kind : {1, 2, 3}) {
                std::unique_ptr<TReceiptForm> form = FolioReceiptForm(kind);
                stay(*form);
                receipts << printedForm(QStringLiteral("DCP01%1").arg(kind - 1), std::move(form));
            }
            // the card slip and the cash receipt of one payment, their approvals at their
            // widest: a masked card number, an approval as long as its column (twenty
            // characters) and on the slip the one it cancels, a ten-digit amount, a company's
            // name, a merchant number of fifteen digits
            const QString approvalNo = QStringLiteral("99999999999999999999");
            const QMap<QString, QString> approval{
                {QStringLiteral("CARD_NO"), widest(QStringLiteral("CARD_NO"), -1, {})},
                {QStringLiteral("AGREE_NO"), approvalNo},
                {QStringLiteral("AMOUNT"), QStringLiteral("9999999999")},
                {QStringLiteral("AGREE_AMT"), QStringLiteral("9999999999")},
                {QStringLiteral("CARD_COMPANY_NAME"), QStringLiteral("남궁가나다카드")},
                {QStringLiteral("CARD_JOIN_NO"), QStringLiteral("999999999999999")},
                {QStringLiteral("HALBU_MONTH"), QStringLiteral("12")},
                {QStringLiteral("STORED_AT"), QStringLiteral("2026-12-31 23:59:59")},
                {QStringLiteral("AGREE_YN"), QStringLiteral("N")},
                {QStringLiteral("ISSUE_KIND"), QStringLiteral("지출증빙")},
                {QStringLiteral("ID_NO"), QStringLiteral("999-99-99999")}};
            const auto value = [&approval](const char *field) {
                return approval.value(QLatin1String(field));
            };
            std::unique_ptr<TReceiptForm> slip = CardReceiptForm();
            stay(*slip);
            LayOutCardReceipt(*slip, [&](const char *field) {
                return qstrcmp(field, "AGREE_NO") == 0 ? approvalNo + u'(' + approvalNo + u')' : value(field);
            });
            receipts << printedForm(QStringLiteral("DCP013"), std::move(slip));
            std::unique_ptr<TReceiptForm> cash = CashReceiptForm();
            stay(*cash);
            LayOutCashReceipt(*cash, value);
            receipts << printedForm(QStringLiteral("DCP014"), std::move(cash));
            return receipts;
        },
        [] {
            auto permit = std::make_unique<TfrmDAP060>();
            // a building's short name, a room, the widest plate ("서울99가9999") and a mobile
            permit->SetPermit(widest(QStringLiteral("DONG_NAME"), -1, {}), QStringLiteral("F01"),
                              widest(QStringLiteral("CHECKIN_DATE"), -1, {}),
                              widest(QStringLiteral("CHECKOUT_DATE"), -1, {}), QStringLiteral("서울99가9999"),
                              widest(QStringLiteral("TEL_NO"), -1, {}),
                              widest(QStringLiteral("EMP_NAME"), -1, {}));
            return QList<PrintedForm>{printedForm(QStringLiteral("DAP060"), std::move(permit))};
        },
        [] {
            auto log = std::make_unique<TfrmDGP010>();
            log->Load({});
            auto mainLog = std::make_unique<TfrmDGP011>();
            mainLog->Load(QStringLiteral("1001"), {}, {});
            auto rooms = std::make_unique<TfrmDGP013>();
            rooms->Load(QStringLiteral("1001"), {});
            return QList<PrintedForm>{printedForm(QStringLiteral("DGP010"), std::move(log)),
                                      printedForm(QStringLiteral("DGP011"), std::move(mainLog)),
                                      printedForm(QStringLiteral("DGP013"), std::move(rooms))};
        },
    };
}

// Runs `print` with the widest values, the overflows of what it prints to `clipped`
// under `title`.
void proveWhile(const QString &title, QStringList &clipped, const std::function<void()> &print,
                const Specimen &specimen = widest)
{
    TQRProof &proof = TQRProof::current();
    proof.specimen = specimen;
    proof.sink = [&](const TQROverflow &o) {
        const QString line = QStringLiteral("%1 %2.%3 \"%4\" needs %5, has %6")
                                 .arg(title, o.band, o.item, o.text)
                                 .arg(o.need, 0, 'f', 1)
                                 .arg(o.room, 0, 'f', 1);
        if (!clipped.contains(line))
            clipped << line;
    };
    proof.overlaps = [&](const TQROverlap &o) {
        const QString line =
            o.rule ? QStringLiteral("%1 %2.%3 \"%4\" crosses the rule %5.%6")
                         .arg(title, o.first.band, o.first.item, o.first.text, o.second.band, o.second.item)
                   : QStringLiteral("%1 %2.%3 \"%4\" runs into %5.%6 \"%7\"")
                         .arg(title, o.first.band, o.first.item, o.first.text, o.second.band, o.second.item,
                              o.second.text);
        if (!clipped.contains(line))
            clipped << line;
    };
    try {
        print();
    } catch (const std::exception &e) {
        clipped << QStringLiteral("%1 not printed: %2").arg(title, QString::fromUtf8(e.what()));
    }
    proof = {};
}

// The edge of the paper a printer leaves unprinted, in millimetres: the receipt printer's,
// the narrowest of the workstation's printers, on every side.
const QMarginsF kPrinterEdge(3, 3, 3, 3);

// Prints a report with the widest values, the overflows to `clipped` under `title`; with
// ROOM_LAYOUT_PDFS set, the pages as "<title>.pdf" in that folder, to look at.
void prove(TQuickRep &report, const QString &title, QStringList &clipped, const Specimen &specimen = widest)
{
    proveWhile(
        title, clipped,
        [&report, &title] {
            QBuffer pdf;
            pdf.open(QIODevice::WriteOnly);
            {
                QPdfWriter writer(&pdf);
                // on the paper of a printer, which leaves an edge of it unprinted
                const QPageSize paper = report.paperSizeMm().isEmpty()
                                            ? QPageSize(QPageSize::A4)
                                            : QPageSize(report.paperSizeMm(), QPageSize::Millimeter);
                writer.setPageLayout(
                    QPageLayout(paper, report.orientation(), kPrinterEdge, QPageLayout::Millimeter));
                report.print(writer);
            }
            if (const QString dir = qEnvironmentVariable("ROOM_LAYOUT_PDFS"); !dir.isEmpty()) {
                QFile file(QDir(dir).filePath(title + QStringLiteral(".pdf")));
                if (file.open(QIODevice::WriteOnly))
                    file.write(pdf.data());
            }
        },
        specimen);
}

} // namespace

class TestReportLayouts : public ScreenCase
{
    Q_OBJECT

public:
    TestReportLayouts() : ScreenCase(CaseSetup{CaseSetup::Session, {}, true, true}) {}

private slots:
    void everyLayoutHoldsItsWidestValues()
    {
        QStringList clipped, proven;
        // every place named as long as its column holds, with no English name: a title that
        // prints a place's name prints it at its widest
        TestDb::write(QStringLiteral("UPDATE JA010MS SET UPJANG_NAME = $1, UPJANG_ENG_NAME = NULL"),
                      {fullColumn(QStringLiteral("JA010MS"), QStringLiteral("UPJANG_NAME"))});
        // the lists of the inquiries, as each screen makes its own
        ScreenRegistry registry;
        RegisterAllScreens(registry);
        for (const QString &id : ScreenRegistry::KnownProgramIds()) {
            std::unique_ptr<QWidget> screen(registry.create(id));
            auto *inquiry = qobject_cast<TInquiryPage *>(screen.get());
            if (!inquiry || inquiry->Page().report.id.isEmpty())
                continue;
            const std::unique_ptr<TfrmDZP002> report = inquiry->CreateReport();
            prove(*report->qrpReport, inquiry->Page().report.id, clipped);
            proven << inquiry->Page().report.id;
        }
        // the lists a screen prints besides its own: the room assignments of the Room Assign
        // screen, the clerks' summary of the cash flow (its key on the screen) and the stays
        // of every facility group
        {
            TfrmDBP140 report;
            prove(*report.qrpReport, QStringLiteral("DBP140"), clipped);
        }
        {
            TfrmDDS180 screen;
            proveWhile(QStringLiteral("DDP181"), clipped, [&screen] { screen.bbtPrint2->click(); });
            proven << QStringLiteral("DDP181");
        }
        for (const TStayGroup &group : StayGroups()) {
            TStayReport report(group);
            prove(*report.qrpReport, group.reportId, clipped);
            proven << group.reportId;
        }
        // the closing reports and the daily rooms reports of the last closed night
        const QString night = AddDays(GetTaskDate(), -1);
        QList<ClosingReportDef> closing{
            ForecastingDef(QStringLiteral("DEP010"), QStringLiteral("%"), {}),
            ForecastingDef(QStringLiteral("DEP021"), QStringLiteral("02%"), QStringLiteral("(FULL ROOM)")),
            IncomeDef(), IncomeDetailDef(), DailyIncomeDef()};
        for (const char *id : {"DEP110", "DEP143", "DEP144", "DEP145"})
            closing << SalesSummaryDef(QLatin1String(id));
        for (const ClosingReportDef &def : closing) {
            TClosingReport report(def);
            report.Open(night, QStringLiteral("1002"));
            prove(*report.qrpReport, def.id, clipped);
            proven << def.id;
        }
        // the daily rooms reports also on a night whose column heads are the widest: the
        // report month October ("10/31"), the following months November and December (a
        // night of last year, never closed: only its heads are looked at)
        const QString lastYear = AddDays(night, -366).left(4);
        for (const char *id : {"DEP410", "DEP411", "DEP412", "DEP413"}) {
            TDailyRoomsReport report(QLatin1String(id), night, QStringLiteral("1001"));
            report.Open();
            prove(*report.qrpReport, QLatin1String(id), clipped);
            proven << QLatin1String(id);
            // DEP412 and DEP413 print the month after the night's
            const bool monthAfter = qstrcmp(id, "DEP412") >= 0;
            TDailyRoomsReport october(QLatin1String(id),
                                      lastYear + QLatin1String(monthAfter ? "0915" : "1015"),
                                      QStringLiteral("1001"));
            october.Open();
            QStringList heads;
            prove(*october.qrpReport, QLatin1String(id), heads);
            for (const QString &line : std::as_const(heads))
                if (line.section(u' ', 1, 1).startsWith(QLatin1String("hrbHead_")) && !clipped.contains(line))
                    clipped << line;
        }
        // the forms printed from screens and popups
        for (const auto &make : printedForms()) {
            for (const PrintedForm &form : make()) {
                prove(*form.report, form.id, clipped);
                proven << form.id;
            }
        }
        // the report server's layouts
        QMap<QString, QString> params{{QStringLiteral("AUPJANG_CODE"), QStringLiteral("1001")}};
        for (const char *date :
             {"1", "2", "ATASK_DATE", "ATASK_DATE2", "ASALE_DATE", "ADATE_FROM", "ADATE_TO"})
            params.insert(QLatin1String(date), night);
        for (auto it = ServerReportLayouts().cbegin(); it != ServerReportLayouts().cend(); ++it) {
            try {
                const std::unique_ptr<TQuickRep> report = it.value()(params);
                prove(*report, it.key(), clipped);
                proven << it.key();
            } catch (const std::exception &e) {
                clipped << QStringLiteral("%1 not laid out: %2").arg(it.key(), QString::fromUtf8(e.what()));
            }
        }
        // the registration card prints the reservation it is given: one whose guest and
        // rooms are as long as their columns hold
        {
            Specimen rooms;
            QMap<QString, QString> card = params;
            card.insert(QStringLiteral("ARSV_NO"), fullReservation(rooms));
            const std::unique_ptr<TQuickRep> report =
                ServerReportLayouts().value(QStringLiteral("GuestCard.mrd"))(card);
            prove(*report, QStringLiteral("GuestCard.mrd+ARSV_NO"), clipped, rooms);
            proven << QStringLiteral("GuestCard.mrd+ARSV_NO");
        }
        qInfo("%s", qPrintable(QStringLiteral("%1 layouts proven: ").arg(proven.size()) + proven.join(u' ')));
        for (const char *id :
             {"DDP171", "DEP081", "DEP092", "DCP012", "DCP013", "DCP014", "DAP060", "DGP011"})
            QVERIFY2(proven.contains(QLatin1String(id)), id);
        // every text that does not fit, one line each; a layout not yet laid out for its
        // widest values is named below and its lines are told, every other one fails, and
        // a named one that now fits fails too (take it off the list)
        QStringList failing, mended = kStillToMend;
        for (const QString &line : clipped) {
            const QString layout = line.section(u' ', 0, 0);
            qInfo("%s", qPrintable(line));
            if (!kStillToMend.contains(layout))
                failing << line;
            mended.removeAll(layout);
        }
        QVERIFY2(failing.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit:\n").arg(failing.size()) +
                                               failing.join(u'\n')));
        QVERIFY2(mended.isEmpty(),
                 qPrintable(QStringLiteral("now fitting, off the list: ") + mended.join(u' ')));
    }

    // The daily rooms report's occupancy is a figure as the counts before it: on paper it
    // stands a column's gap clear of the departures, as each count does of the one before.
    void dailyRoomsFiguresStandApart()
    {
        const QString night = AddDays(GetTaskDate(), -1);
        QMap<QString, QString> params{{QStringLiteral("AUPJANG_CODE"), QStringLiteral("1001")}};
        for (const char *date : {"1", "2", "ATASK_DATE", "ASALE_DATE"})
            params.insert(QLatin1String(date), night);
        const std::unique_ptr<TQuickRep> report =
            ServerReportLayouts().value(QStringLiteral("DailyRoomsReport(Des830).mrd"))(params);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("DES830.pdf"));
        QStringList clipped;
        proveWhile(QStringLiteral("DES830"), clipped, [&] {
            QPdfWriter writer(file);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), report->orientation(), kPrinterEdge,
                                             QPageLayout::Millimeter));
            report->print(writer);
        });
        QCOMPARE(clipped, QStringList());
        // the words of the first line of figures, left to right
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
        QList<std::pair<double, double>> figures; // left and right of each, in points
        double line = -1;
        for (auto it = word.globalMatch(PdfText::tool(QStringLiteral("pdftotext"),
                                                      {QStringLiteral("-bbox"), file, QStringLiteral("-")}));
             it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(4) != QLatin1String("99,999") && m.captured(4) != QLatin1String("100.0"))
                continue;
            if (line < 0)
                line = m.captured(2).toDouble();
            if (qAbs(m.captured(2).toDouble() - line) < 1)
                figures << std::pair{m.captured(1).toDouble(), m.captured(3).toDouble()};
        }
        QCOMPARE(figures.size(), 9); // eight counts and the occupancy
        double narrowest = 1e9;
        for (int i = 1; i < figures.size() - 1; ++i)
            narrowest = qMin(narrowest, figures[i].first - figures[i - 1].second);
        const double beforeOccupancy = figures.last().first - figures[figures.size() - 2].second;
        QVERIFY2(beforeOccupancy >= narrowest - 0.5,
                 qPrintable(QStringLiteral("%1 pt before the occupancy, %2 between counts")
                                .arg(beforeOccupancy)
                                .arg(narrowest)));
    }
};

QTEST_MAIN(TestReportLayouts)
#include "tst_reportlayouts.moc"
