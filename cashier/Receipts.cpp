/*
 * Builds and prints the stay's receipts on a narrow roll: three folio receipts (totals by item, by
 * day and item, and a detailed list), a card slip and a cash receipt. TReceiptForm makes the
 * report, its four bands, the header and footer labels and the stay query. OpenInfo copies the
 * stay's fields into those labels through SetInfo, which also fits the place name, guest name and
 * footer text. OpenLines loads the lines into the client data set the report prints from, and
 * PrintCopy sets the copy label and prints. The print functions call these in that order, with the
 * layout functions adding the detail and summary parts before the first copy prints.
 */
#include "Receipts.h"

#include <QFontMetricsF>

#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "platform/ClientDataSet.h"
#include "platform/QuickReport.h"

#include <QFontMetricsF>
#include <QPrinter>

#include <memory>

namespace {

// All geometry in the file is given in millimetres on this paper and converted by mm(); kLineMm is
// the height of one detail row.
constexpr double kPaperWidthMm = 105.8;
constexpr double kPaperLengthMm = 200.0;
constexpr double kLineMm = 4.5;
// Bound as AHOTEL_POS_NO in OpenInfo, it selects the remark row whose RECEIPT_REMARK1 becomes the
// footer text (MAIN).
const QString kPosNo = QStringLiteral("01");
// The two copy captions PrintCopy puts at the header's right; fitPlaceName measures the wider of
// them so the name stays clear of either.
const QString kCopyCollect = QStringLiteral("(회수용)");
const QString kCopyGuest = QStringLiteral("(고객용)");

// The text printed under the totals of every receipt; the operator may word it anew.
const QStringList kNotice{QStringLiteral("저희 호텔을 이용해 주셔서 감사합니다."),
                          QStringLiteral("Thank you for staying with us."),
                          QStringLiteral("다음 방문 때 다시 모시겠습니다.")};

// Every position and size below passes through this, so a change of design unit only touches
// MmToDesign.
double mm(double v)
{
    return MmToDesign(v);
}

// The stationery's header: the place's name at its top, the copy label ending at its right
// beside it, the first row of values below them.
constexpr double kNameTopMm = 6.6, kCopyTopMm = 9.8, kCopyRightMm = 102.7, kFirstRowMm = 20.1;
// Also the size the constructor gives the UPJANG_NAME label, so fitPlaceName starts from the same
// type.
constexpr double kNamePoints = 13;
// The footer's text: its left and its top under the stationery's print.
constexpr double kFooterLeftMm = 16.9, kFooterTopMm = 15.3;
// The end of the roll the receipt printer leaves unprinted.
constexpr double kPrinterEdgeMm = 3;

// The place's name centred over the header, clear of the copy label: on one line in its
// large type while it fits, else wrapped over lines as wide as the space between the copy
// labels' columns, and smaller until the lines end above the first row.
void fitPlaceName(TQRLabel &name, const QFont &copyFont)
{
    const QString text = name.caption();
    QFont font = ReportFont(QStringLiteral("굴림"), kNamePoints, true);
    // The copy label is right-aligned ending at kCopyRightMm, so that edge minus copyWidth is its
    // left edge. room is twice the distance from the centre to that edge, less 8, so a centred
    // name keeps the same margin on both sides; with the centre at 50 and the label starting at
    // 80, room is 2 × 30 − 8 = 52 and the name spans 24 to 76.
    const double copyWidth =
        qMax(PrintedWidth(copyFont, kCopyCollect), PrintedWidth(copyFont, kCopyGuest)) + 2;
    const double centre = mm(kPaperWidthMm) / 2, room = 2 * (mm(kCopyRightMm) - copyWidth - centre) - 8;
    name.setFont(font);
    name.setWordWrap(false);
    // First the whole paper width on one line; the label's centred alignment from the constructor
    // places the text.
    name.setGeometry(0, mm(kNameTopMm), mm(kPaperWidthMm), mm(3.8));
    // The +2 is the same margin added to the copy labels' width.
    if (PrintedWidth(font, text) + 2 <= room)
        return;
    // From the name's top down to the first row of values, less 4 units so the last wrapped line
    // ends above them.
    const double height = mm(kFirstRowMm - kNameTopMm) - 4;
    const auto lines = [&] { return WrappedRect(font, room, text).height(); };
    // One pixel at a time; the loop also stops at one pixel, even if the wrapped block is still
    // taller than height.
    while (font.pixelSize() > 1 && lines() > height)
        font.setPixelSize(font.pixelSize() - 1);
    name.setFont(font);
    name.setWordWrap(true);
    // Left edge centre − room / 2 with width room keeps the wrapped block centred on the paper.
    name.setGeometry(centre - room / 2, mm(kNameTopMm), room, height);
}

// The footer's text wrapped between its left and the copy label's right: from its top
// while its lines end within the band, else starting higher, and smaller when the whole
// band cannot hold it.
void fitFooter(TQRLabel &footer, double bandHeight)
{
    const QString text = footer.caption();
    QFont font = ReportFont(QStringLiteral("굴림"), 8);
    // foot is where the printable band ends: the band's height less the printer's unprinted edge,
    // and at least 2 units short of it.
    const double width = mm(kCopyRightMm - kFooterLeftMm), foot = bandHeight - qMax(2.0, mm(kPrinterEdgeMm));
    const auto lines = [&] { return WrappedRect(font, width, text).height(); };
    // Shrinks only when the wrapped text is taller than everything above foot.
    while (font.pixelSize() > 1 && lines() > foot)
        font.setPixelSize(font.pixelSize() - 1);
    // The top stays at kFooterTopMm while the lines fit below it, else moves up to foot − lines,
    // and never above 0; with foot 100 and the top at 60, lines of 40 start at 60 and lines of 50
    // start at 50.
    const double top = qMax(0.0, qMin(mm(kFooterTopMm), foot - lines()));
    footer.setFont(font);
    footer.setWordWrap(true);
    // The label's height reaches exactly to foot, so its last line ends where the unprinted edge
    // starts.
    footer.setGeometry(mm(kFooterLeftMm), top, width, foot - top);
}

// The guest's name in its box of the header: over the box's two lines, its type smaller
// while it does not fit them, and a name too long for the smallest type cut after its last
// whole letter that fits (never within a letter, as the box would cut it).
void fitGuestName(TQRLabel &name)
{
    QString text = name.caption();
    QFont font = ReportFont(QStringLiteral("굴림"), 8);
    // The box is the geometry the constructor gave GUEST_NAME; only its height is replaced below.
    const QRectF box = name.geometry();
    // Two lines at the starting eight-point type; the limit stays fixed while the type shrinks, so
    // smaller type may fit a third line in it.
    const double height = 2 * QFontMetricsF(font).height();
    const auto fits = [&](const QString &t) {
        const QRectF lines = WrappedRect(font, box.width(), t);
        // The half-unit tolerance absorbs rounding in the measured text.
        return lines.height() <= height + 0.5 && lines.width() <= box.width() + 0.5;
    };
    constexpr int smallest = 8; // pixels: six points, still read on the roll
    // Type shrinks to the smallest size first; only then is the name cut.
    while (font.pixelSize() > smallest && !fits(text))
        font.setPixelSize(font.pixelSize() - 1);
    // Cuts one character from the end until the name fits, taking a surrogate pair as one so no
    // half character remains; an empty name ends the loop.
    while (!text.isEmpty() && !fits(text))
        text.chop(text.size() > 1 && text.at(text.size() - 1).isLowSurrogate() ? 2 : 1);
    name.setFont(font);
    name.setWordWrap(true);
    name.setCaption(text);
    name.setGeometry(box.left(), box.top(), box.width(), height);
}

// A WHERE fragment, starting with a space, on the stay's three keys under the given alias;
// MANAGE_NO is bound as text and cast, so callers bind it through bindStay.
QString stayKey(const QString &alias)
{
    return QStringLiteral(" %1.UPJANG_CODE = :AUPJANG_CODE AND %1.RSV_NO = :ARSV_NO"
                          " AND %1.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)")
        .arg(alias);
}

// The three names match both stayKey and the stay queries written out in full in this file.
void bindStay(Query &q, const QString &upjang, const QString &rsvNo, const QString &manageNo)
{
    q.bind(u"AUPJANG_CODE", upjang);
    q.bind(u"ARSV_NO", rsvNo);
    q.bind(u"AMANAGE_NO", manageNo);
}

// The open credit (170) and group-deferred (150) lines of the stay: the first group's
// count, 0 without any.
int trustCount(const QString &upjang, const QString &rsvNo, const QString &manageNo)
{
    RequireConnection();
    Query q(&frmZZD000->dbsDB);
    q.setSql(QStringLiteral("SELECT COUNT(*) AS TRUST_CNT FROM DC030MS A WHERE") +
             stayKey(QStringLiteral("A")) +
             QStringLiteral(" AND A.PAY_CODE IN ('150', '170') AND A.ITEM_STAT = 'N' GROUP BY A.PAY_CODE"));
    bindStay(q, upjang, rsvNo, manageNo);
    q.open();
    // 0 when the stay has no such line.
    return q.isEmpty() ? 0 : q.fieldByName(u"TRUST_CNT").asInteger();
}

// The rooms of the stay's party (its master number), the stay's own room alone when it
// has none.
QStringList partyRooms(const QString &upjang, const QString &rsvNo, const QString &manageNo)
{
    RequireConnection();
    Query q(&frmZZD000->dbsDB);
    // S is the stay itself; P is every stay of the same place sharing S's master number, or S
    // alone when S has none. Stays without a room number are dropped and rooms come sorted, with
    // no DISTINCT, so two stays in one room list it twice.
    q.setSql(QStringLiteral(
        "SELECT P.ROOM_NO FROM DA010MS S, DA010MS P"
        " WHERE S.UPJANG_CODE = :AUPJANG_CODE AND S.RSV_NO = :ARSV_NO AND S.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"
        "   AND P.UPJANG_CODE = S.UPJANG_CODE"
        "   AND ((S.MASTER_NO IS NOT NULL AND P.MASTER_NO = S.MASTER_NO)"
        "        OR (P.RSV_NO = S.RSV_NO AND P.MANAGE_NO = S.MANAGE_NO))"
        "   AND P.ROOM_NO IS NOT NULL"
        " ORDER BY P.ROOM_NO"));
    bindStay(q, upjang, rsvNo, manageNo);
    q.open();
    QStringList rooms;
    for (q.first(); !q.eof(); q.next())
        rooms << q.fields(0).asString();
    return rooms;
}

// Entries first..last (1-based) of the list, from the last back to the first.
QString roomLine(const QStringList &rooms, int first, int last)
{
    QStringList line;
    // The upper end is clamped to the list's size: with 12 rooms, first 10 and last 19 give rooms
    // 12, 11 and 10; first beyond the size gives an empty line.
    for (int i = qMin(last, int(rooms.size())); i >= first; --i)
        line << rooms.at(i - 1);
    return line.join(QStringLiteral(", "));
}

} // namespace

// ---- the lines ----

namespace ReceiptSql {

namespace {
// Payments (TASK_GUBUN '3') are negated, so summing the lines nets charges against payments; the
// receipts' Total Balance is SUM(AMOUNT) over these values.
QString signedAmount()
{
    return QStringLiteral("CASE L.TASK_GUBUN WHEN '3' THEN -L.AMOUNT ELSE L.AMOUNT END");
}
// Needs :ATYPE_CODE_ETC and :APAY_CODE bound; PrintFolioReceipt binds them for kinds 1 and 2 only,
// as DetailPrint does not use this expression.
QString itemName()
{
    // the pay codes name the payment lines alone
    return QStringLiteral("FN_DCH010_ITEM_NAME(L.UPJANG_CODE, L.TASK_ITEM, :ATYPE_CODE_ETC,"
                          " CASE WHEN L.TASK_GUBUN = '3' THEN CAST(:APAY_CODE AS TEXT) END)");
}
} // namespace

// One row per line kind and item with its signed sum, charges and posts before payments by the
// TASK_GUBUN order; PRINT_YN is a constant, not the lines' own flag.
QString Summary()
{
    return QStringLiteral("SELECT 'Y' AS PRINT_YN, %1 AS ITEM_NAME, SUM(%2) AS AMOUNT"
                          " FROM DC010MS L WHERE")
               .arg(itemName(), signedAmount()) +
           stayKey(QStringLiteral("L")) +
           QStringLiteral(" AND L.TASK_GUBUN IN ('1', '2', '3')"
                          " GROUP BY L.UPJANG_CODE, L.TASK_GUBUN, L.TASK_ITEM"
                          " ORDER BY L.TASK_GUBUN, L.TASK_ITEM");
}

// SEQ_NO and DESCRIPTION are in the grouping, so each stored line stays its own row; TASK_YMD
// keeps characters 3 to 8 of an eight-digit YYYYMMDD date, i.e. YYMMDD.
QString SummaryItem()
{
    return QStringLiteral(
               "SELECT 'Y' AS PRINT_YN, L.TASK_DATE, %1 AS ITEM_NAME, SUM(%2) AS AMOUNT, L.DESCRIPTION,"
               "       SUBSTR(L.TASK_DATE, 3, 6) AS TASK_YMD"
               " FROM DC010MS L WHERE")
               .arg(itemName(), signedAmount()) +
           stayKey(QStringLiteral("L")) +
           QStringLiteral(
               " AND L.TASK_GUBUN IN ('1', '2', '3')"
               " GROUP BY L.UPJANG_CODE, L.TASK_GUBUN, L.TASK_DATE, L.TASK_ITEM, L.SEQ_NO, L.DESCRIPTION"
               " ORDER BY L.TASK_GUBUN, L.TASK_DATE, L.SEQ_NO");
}

// Room charges and packages of a day print as a net and a VAT row (database rounding,
// halves away from zero); "PKG." when a package line is among them.
QString DetailPrint()
{
    // L keeps only lines flagged PRINT_YN 'Y'. R sums items D1001 and 320 per day; MIN picks '320'
    // over 'D1001' as text, so one package line makes the day's label PKG. Net is ROUND(AMT / 1.1)
    // and VAT the rest, so the two rows add up to the day's sum: 55001 gives 50001 and 5000. Part
    // 3 lists every other item per day and reference; ordering by part puts all net rows first,
    // then all VAT rows, then the rest.
    return QStringLiteral("WITH L AS (SELECT L.TASK_DATE, L.TASK_ITEM, L.REFERENCE, L.DESCRIPTION, %1 AS AMT"
                          "             FROM DC010MS L WHERE")
               .arg(signedAmount()) +
           stayKey(QStringLiteral("L")) +
           QStringLiteral(
               "              AND L.TASK_GUBUN IN ('1', '2', '3') AND L.PRINT_YN = 'Y'),"
               "     R AS (SELECT TASK_DATE, MIN(TASK_ITEM) AS ITEM, SUM(AMT) AS AMT, MAX(DESCRIPTION) AS DESCRIPTION"
               "             FROM L WHERE TASK_ITEM IN ('D1001', '320') GROUP BY TASK_DATE)"
               " SELECT 1 AS PART, TASK_DATE, SUBSTR(TASK_DATE, 3, 6) AS TASK_YMD,"
               "        CASE WHEN ITEM = '320' THEN 'PKG.-NET' ELSE 'ROOM.-NET' END AS LABEL,"
               "        ROUND(AMT / 1.1) AS AMOUNT, DESCRIPTION FROM R"
               " UNION ALL"
               " SELECT 2, TASK_DATE, SUBSTR(TASK_DATE, 3, 6),"
               "        CASE WHEN ITEM = '320' THEN 'PKG.-VAT' ELSE 'ROOM.-VAT' END,"
               "        AMT - ROUND(AMT / 1.1), DESCRIPTION FROM R"
               " UNION ALL"
               " SELECT 3, TASK_DATE, SUBSTR(TASK_DATE, 3, 6), REFERENCE, SUM(AMT), MAX(DESCRIPTION)"
               "   FROM L WHERE TASK_ITEM NOT IN ('D1001', '320') GROUP BY TASK_DATE, TASK_ITEM, REFERENCE"
               " ORDER BY 1, 2, 4");
}

} // namespace ReceiptSql

// ---- the form ----

TReceiptForm::TReceiptForm(const QString &formName, const QString &title, double headerMm, double footerMm)
    : qryInfo(&frmZZD000->dbsDB)
{
    // Object names let SetInfo and setRoomList find labels by name, so each label's name must stay
    // unique within its band where it is looked up.
    setObjectName(formName);
    qrpReport = new TQuickRep(this);
    qrpReport->setReportTitle(title);
    qrpReport->setPaperSizeMm(QSizeF(kPaperWidthMm, kPaperLengthMm));
    qrpReport->setMargins(0, 0, 0, 0);
    // The cash receipt never loads lines and disables its detail band; without this its summary
    // band would not print.
    qrpReport->setPrintIfEmpty(true);
    qrpReport->setFont(ReportFont(QStringLiteral("굴림"), 8));
    // The summary's 40 mm is only a start: each layout function sets its final height.
    qrbHeader = new TQRBand(qrpReport, QStringLiteral("qrbHeader"), TQRBand::Type::Title, mm(headerMm));
    qrbDetail = new TQRBand(qrpReport, QStringLiteral("qrbDetail"), TQRBand::Type::Detail, mm(kLineMm));
    qrbSummary = new TQRBand(qrpReport, QStringLiteral("qrbSummary"), TQRBand::Type::Summary, mm(40));
    qrbFooter = new TQRBand(qrpReport, QStringLiteral("qrbFooter"), TQRBand::Type::PageFooter, mm(footerMm));
    cdsLines = new TClientDataSet(this);

    // Only the item receipt is built with a header under 55 mm (53.2), so only its header values
    // move down 0.3 mm.
    const double dy = headerMm < 55 ? 0.3 : 0.0; // the itemised receipt's rows sit a little lower
    // Header labels are named after the stay query's fields; SetInfo matches query field names
    // against these object names to fill them.
    AddLabel(qrbHeader, QStringLiteral("UPJANG_NAME"), 0, kNameTopMm, kPaperWidthMm, Qt::AlignHCenter, true,
             kNamePoints);
    // Right-aligned over a box starting at 0, so the caption ends at kCopyRightMm whatever its
    // length.
    qrlCopy = AddLabel(qrbHeader, QStringLiteral("qrlCopy"), 0, kCopyTopMm, kCopyRightMm, Qt::AlignRight);
    // Each entry is a field's label position and width in millimetres on the stationery's printed
    // boxes.
    const struct
    {
        const char *field;
        double x, y, w;
    } header[] = {{"ROOM_NO", 4.8, 20.1, 22.2},       {"GUEST_NAME", 31.0, 20.1, 22.2},
                  {"RSV_NO", 58.7, 20.1, 22.2},       {"ID_NO", 81.8, 20.1, 20.9},
                  {"CHECKOUT_DATE", 4.8, 30.4, 22.2}, {"CHECKIN_DATE", 31.0, 30.4, 22.2},
                  {"ROOM_RATE", 58.7, 30.4, 22.2},    {"ROOM_TYPE", 81.8, 30.4, 20.9},
                  {"TELEPHONE", 4.8, 40.5, 22.2},     {"ADDRESS", 31.0, 40.5, 71.4}};
    for (const auto &h : header)
        AddLabel(qrbHeader, QString::fromLatin1(h.field), h.x, h.y + dy, h.w);
    // Width 0 here: fitFooter gives the footer text its real geometry when MAIN is filled.
    AddLabel(qrbFooter, QStringLiteral("MAIN"), kFooterLeftMm, kFooterTopMm, 0);

    // One row for the stay. A bound guest name overrides the stored one. RSV_NO keeps characters 3
    // to 12, drops leading zeros when they are all digits and appends the manage number, so
    // "AB0001234" with manage number 1 prints "1234-1". ROOM_RATE is the rate of the check-in
    // date, the place's English name is preferred, and MAIN is the receipt remark of the POS
    // number.
    qryInfo.setSql(QStringLiteral(
        "SELECT S.ROOM_NO, COALESCE(CAST(:AGUEST_NAME AS TEXT), S.GUEST_NAME) AS GUEST_NAME,"
        "       CASE WHEN SUBSTR(S.RSV_NO, 3, 10) ~ '^[0-9]+$'"
        "            THEN CAST(CAST(SUBSTR(S.RSV_NO, 3, 10) AS NUMERIC) AS TEXT) ELSE SUBSTR(S.RSV_NO, 3, 10) END"
        "       || '-' || S.MANAGE_NO AS RSV_NO,"
        "       ' ' AS ID_NO, S.CHECKOUT_DATE, S.CHECKIN_DATE,"
        "       (SELECT R.UNIT_AMT FROM DA030MS R WHERE R.UPJANG_CODE = S.UPJANG_CODE AND R.RSV_NO = S.RSV_NO"
        "           AND R.MANAGE_NO = S.MANAGE_NO AND R.USE_DATE = S.CHECKIN_DATE) AS ROOM_RATE,"
        "       (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = :AROOM_TYPE AND Z.DETAIL = S.ROOM_TYPE) AS ROOM_TYPE,"
        "       COALESCE(FN_ZA010MS_04(S.MOBILE_TEL), FN_ZA010MS_04(S.HOME_TEL)) AS TELEPHONE,"
        "       COALESCE(FN_ZA010MS_04(S.ADDRESS1), '') || COALESCE(FN_ZA010MS_04(S.ADDRESS2), '') AS ADDRESS,"
        "       '( ' || COALESCE(J.UPJANG_ENG_NAME, J.UPJANG_NAME) || ' )' AS UPJANG_NAME,"
        "       (SELECT P.RECEIPT_REMARK1 FROM JA010DT P WHERE P.UPJANG_CODE = S.UPJANG_CODE"
        "           AND P.POS_NO = :AHOTEL_POS_NO) AS MAIN"
        "  FROM DA010MS S LEFT JOIN JA010MS J ON J.UPJANG_CODE = S.UPJANG_CODE"
        " WHERE S.UPJANG_CODE = :AUPJANG_CODE AND S.RSV_NO = :ARSV_NO"
        "   AND S.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"));
}

TReceiptForm::~TReceiptForm() = default;

// Every label gets a 3.8 mm high box; only left-aligned labels with a width stop auto-sizing, so
// their text is cut at the box while others keep TQRLabel's own sizing.
TQRLabel *TReceiptForm::AddLabel(TQRBand *band, const QString &name, double xMm, double yMm, double widthMm,
                                 Qt::Alignment align, bool bold, double points)
{
    auto *l = new TQRLabel(band, name);
    l->setFont(ReportFont(QStringLiteral("굴림"), points, bold));
    l->setAlignment(align);
    l->setGeometry(mm(xMm), mm(yMm), mm(widthMm), mm(3.8));
    if (widthMm > 0 && align == Qt::AlignLeft) {
        l->setAutoSize(false); // cut at its box, as the stationery's boxes are
    }
    return l;
}

// Prints the dataset field of the current record; format is its display mask, such as "#,##0" for
// grouped amounts.
TQRLabel *TReceiptForm::AddField(TQRBand *band, const QString &field, double xMm, double yMm, double widthMm,
                                 Qt::Alignment align, bool bold, const QString &format)
{
    auto *l = new TQRDBText(band, QStringLiteral("qrd") + field, field, format);
    l->setFont(ReportFont(QStringLiteral("굴림"), 8, bold));
    l->setAlignment(align);
    l->setGeometry(mm(xMm), mm(yMm), mm(widthMm), mm(3.8));
    if (widthMm > 0 && align == Qt::AlignLeft)
        l->setAutoSize(false);
    return l;
}

// Lines are 4.2 mm apart; the return value is the position below the last line, which callers
// continue from.
double TReceiptForm::AddNotice(TQRBand *band, double yMm)
{
    for (const QString &line : kNotice) {
        AddLabel(band, QStringLiteral("qrlNotice"), 5.3, yMm, 0, Qt::AlignLeft, true)->setCaption(line);
        yMm += 4.2;
    }
    return yMm;
}

// Two boxes 47.4 mm wide and 12.4 mm high with a rule 4.5 mm down under each caption; every part
// goes into m_signature so SetSignatureBlock can show or hide the block as a whole.
void TReceiptForm::AddSignatureBlock(TQRBand *band, double yMm)
{
    const struct
    {
        double x;
        const char *caption;
    } boxes[] = {{5.3, "서명/SIGNATURE"}, {52.4, "연락처/Telephone"}};
    for (const auto &b : boxes) {
        auto *frame = new TQRShape(band, QStringLiteral("qrsSign"), TQRShape::Shape::Rectangle);
        frame->setGeometry(mm(b.x), mm(yMm), mm(47.4), mm(4.5 + 7.9));
        auto *rule = new TQRShape(band, QStringLiteral("qrsSignRule"), TQRShape::Shape::HorzLine);
        rule->setGeometry(mm(b.x), mm(yMm + 4.5), mm(47.4), 1);
        auto *caption = AddLabel(band, QStringLiteral("qrlSign"), b.x, yMm + 0.6, 47.4, Qt::AlignHCenter);
        caption->setCaption(QString::fromUtf8(b.caption));
        m_signature << frame << rule << caption;
    }
}

// The cast holds because m_signature only receives the shapes and labels AddSignatureBlock
// creates.
void TReceiptForm::SetSignatureBlock(bool on)
{
    for (QObject *o : std::as_const(m_signature))
        static_cast<TQRPrintable *>(o)->setEnabled(on);
}

// Each query field goes to SetInfo; when the stay is not found every field is set empty, so labels
// never keep text from before. The query is closed once the values are copied.
void TReceiptForm::OpenInfo(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                            const QString &guestName)
{
    RequireConnection();
    qryInfo.bind(u"AGUEST_NAME", guestName);
    qryInfo.bind(u"AROOM_TYPE", QStringLiteral("DA009"));
    qryInfo.bind(u"AHOTEL_POS_NO", kPosNo);
    bindStay(qryInfo, upjang, rsvNo, manageNo);
    qryInfo.open();
    for (int i = 0; i < qryInfo.fieldCount(); ++i)
        SetInfo(qryInfo.fields(i).fieldName(), qryInfo.isEmpty() ? QString() : qryInfo.fields(i).asString());
    qryInfo.close();
}

// An eight-character date becomes YYYY-MM-DD (e.g. 20240131 → 2024-01-31 in form); a non-empty
// rate is grouped into thousands.
void TReceiptForm::SetInfo(const QString &field, QString text)
{
    if ((field == u"CHECKOUT_DATE" || field == u"CHECKIN_DATE") && text.size() == 8)
        text = text.left(4) + u'-' + text.mid(4, 2) + u'-' + text.mid(6, 2);
    else if (field == u"ROOM_RATE" && !text.isEmpty())
        text = Decimal::fromString(text).toGrouped();
    // MAIN is looked for in the footer, every other field in the header; a field without a label
    // of its name is skipped.
    for (TQRPrintable *p : (field == u"MAIN" ? qrbFooter : qrbHeader)->printables()) {
        if (p->objectName() != field)
            continue;
        auto &label = *static_cast<TQRLabel *>(p);
        label.setCaption(text);
        // The fitting runs after the caption is set, since each fit measures the new text.
        if (field == u"UPJANG_NAME")
            fitPlaceName(label, qrlCopy->font());
        else if (field == u"GUEST_NAME")
            fitGuestName(label);
        else if (field == u"MAIN")
            fitFooter(label, qrbFooter->height());
    }
}

// The rows are copied into cdsLines before the query closes, so the report reads from the copy and
// the query object can be reused.
void TReceiptForm::OpenLines(Query &query)
{
    query.open();
    cdsLines->loadFrom(query.data());
    query.close();
    qrpReport->setDataSet(cdsLines);
}

// The caption is set first so each copy prints its own label; the receipt printer is chosen again
// for every copy.
void TReceiptForm::PrintCopy(const QString &copyLabel)
{
    qrlCopy->setCaption(copyLabel);
    const int index = SelectPrinter(ReceiptPrinterName);
    QPrinter printer(QPrinter::HighResolution);
    SetupPrinter(printer, index);
    qrpReport->setupPrinter(printer);
    qrpReport->print(printer);
}

// ---- the five receipts ----

std::unique_ptr<TReceiptForm> FolioReceiptForm(int kind)
{
    // kind must be 1 to 3 as it indexes these arrays; PrintFolioReceipt checks the range before
    // calling.
    static const char *const names[] = {"frmDCP010", "frmDCP011", "frmDCP012"};
    static const char *const titles[] = {"영수증 - 항목별 집계", "영수증 - 일자별 항목 집계",
                                         "영수증 - 상세내역"};
    auto form =
        std::make_unique<TReceiptForm>(QString::fromLatin1(names[kind - 1]),
                                       QString::fromUtf8(titles[kind - 1]), kind == 1 ? 53.2 : 55.6, 26.7);
    TQRBand *d = form->qrbDetail;
    double labelX = 5.3;
    // The item receipt prints name and amount; the others print the day, the name (LABEL for the
    // detailed list's rows) and a description in 7-point type.
    if (kind == 1) {
        form->AddField(d, QStringLiteral("ITEM_NAME"), 5.3, 0.3, 52.9);
    } else {
        labelX = 18.5;
        form->AddField(d, QStringLiteral("TASK_YMD"), 3.7, 0.3, 13.0, Qt::AlignHCenter);
        form->AddField(d, kind == 2 ? QStringLiteral("ITEM_NAME") : QStringLiteral("LABEL"), 18.5, 0.3, 30.0);
        form->AddField(d, QStringLiteral("DESCRIPTION"), 70.6, 0.3, 34.0)
            ->setFont(ReportFont(QStringLiteral("굴림"), 7));
    }
    form->AddField(d, QStringLiteral("AMOUNT"), kind == 1 ? 68.0 : 48.0, 0.3, kind == 1 ? 26.5 : 20.5,
                   Qt::AlignRight, false, QStringLiteral("#,##0"));
    // The amount column's right edge (68.0 + 26.5 or 48.0 + 20.5); the total's rule and value end
    // there too.
    const double amountRight = kind == 1 ? 94.5 : 68.5;

    TQRBand *s = form->qrbSummary;
    auto *rule = new TQRShape(s, QStringLiteral("qrsTotal"), TQRShape::Shape::HorzLine);
    rule->setGeometry(mm(labelX), mm(1.0), mm(amountRight - labelX), 1);
    form->AddLabel(s, QStringLiteral("qrlTotal"), labelX, 2.0, 0, Qt::AlignLeft, true, 9)
        ->setCaption(QStringLiteral("Total Balance"));
    // Sums the signed AMOUNT of all loaded rows, so the balance is charges and posts less
    // payments.
    auto *total = new TQRExpr(s, QStringLiteral("qreTotal"), QStringLiteral("SUM(AMOUNT)"));
    total->setFont(ReportFont(QStringLiteral("굴림"), 9, true));
    total->setAlignment(Qt::AlignRight);
    total->setGeometry(mm(amountRight - 30), mm(2.0), mm(30), mm(4));
    double y = form->AddNotice(s, 8.0);
    form->AddSignatureBlock(s, y + 1.0);
    // y moves past the signature block's 12.4 mm even when SetSignatureBlock later hides it, so
    // the band keeps the same height.
    y += 1.0 + 12.4 + 2.0;
    if (kind == 3) {
        form->AddLabel(s, QStringLiteral("qrlWith"), 4.8, y, 0)->setCaption(QStringLiteral("With.."));
        form->AddLabel(s, QStringLiteral("qrlRooms1"), 4.8, y + 4.2, 97.0);
        form->AddLabel(s, QStringLiteral("qrlRooms2"), 4.8, y + 8.4, 97.0);
        y += 12.6;
    }
    // The band is made 1 mm taller than its lowest content.
    s->setHeight(mm(y + 1.0));
    return form;
}

namespace {

// The first room line shows rooms 1 to 9 and the second rooms 10 to 19, each in reverse order; the
// captions are set even when the lines are hidden.
void setRoomList(TReceiptForm &form, bool on, const QStringList &rooms)
{
    for (TQRPrintable *p : form.qrbSummary->printables()) {
        const QString name = p->objectName();
        if (name == u"qrlWith")
            p->setEnabled(on);
        else if (name == u"qrlRooms1") {
            p->setEnabled(on);
            static_cast<TQRLabel *>(p)->setCaption(roomLine(rooms, 1, 9));
        } else if (name == u"qrlRooms2") {
            p->setEnabled(on);
            static_cast<TQRLabel *>(p)->setCaption(roomLine(rooms, 10, 19));
        }
    }
}

} // namespace

// Returns the number of copies printed. Nothing prints for an unknown kind, for a detailed list of
// a stay with open credit or deferred lines or after check-out, or when the stay has no lines.
int PrintFolioReceipt(bool withRoomList, bool afterCheckout, const QString &upjang, const QString &rsvNo,
                      const QString &manageNo, int kind, const QString &guestName)
{
    if (kind < 1 || kind > 3)
        return 0;
    const int trust = trustCount(upjang, rsvNo, manageNo);
    if (kind == 3 && (trust > 0 || afterCheckout))
        return 0;
    auto form = FolioReceiptForm(kind);
    form->OpenInfo(upjang, rsvNo, manageNo, guestName);
    Query lines(&frmZZD000->dbsDB);
    lines.setSql(kind == 1   ? ReceiptSql::Summary()
                 : kind == 2 ? ReceiptSql::SummaryItem()
                             : ReceiptSql::DetailPrint());
    bindStay(lines, upjang, rsvNo, manageNo);
    // DetailPrint has no item-name parameters, so these binds apply to kinds 1 and 2 only.
    if (kind != 3) {
        lines.bind(u"ATYPE_CODE_ETC", QStringLiteral("D3"));
        lines.bind(u"APAY_CODE", QStringLiteral("Z0016"));
    }
    form->OpenLines(lines);
    if (form->cdsLines->recordCount() == 0)
        return 0;
    if (kind == 3) {
        const QStringList rooms = withRoomList ? partyRooms(upjang, rsvNo, manageNo) : QStringList();
        // The room list shows only when asked for and when it fits the two lines' 19 rooms; a
        // longer party hides it entirely.
        setRoomList(*form, withRoomList && rooms.size() <= 19, rooms);
        form->SetSignatureBlock(false);
        form->PrintCopy(QString());
        return 1;
    }
    // Open credit or deferred lines need the guest's signature: a copy to collect and a copy for
    // the guest, both with the signature block.
    if (trust > 0) {
        form->SetSignatureBlock(true);
        form->PrintCopy(kCopyCollect);
        form->PrintCopy(kCopyGuest);
        return 2;
    }
    form->SetSignatureBlock(false);
    form->PrintCopy(QString());
    return 1;
}

std::unique_ptr<TReceiptForm> CardReceiptForm()
{
    return std::make_unique<TReceiptForm>(QStringLiteral("frmDCP013"), QStringLiteral("신용카드 영수증"),
                                          55.6, 26.7);
}

// value reads a field of the one record the caller loaded. The detail row is 40 mm tall, with the
// notice inside it from 18 mm.
void LayOutCardReceipt(TReceiptForm &form, const std::function<QString(const char *)> &value)
{
    TQRBand *d = form.qrbDetail;
    d->setHeight(mm(40.0));
    form.AddField(d, QStringLiteral("TASK_YMD"), 3.7, 1.0, 14.0);
    form.AddField(d, QStringLiteral("REFERENCE"), 18.5, 1.0, 48.0);
    form.AddField(d, QStringLiteral("AMOUNT"), 68.0, 1.0, 26.5, Qt::AlignRight, true,
                  QStringLiteral("#,##0"));
    form.AddField(d, QStringLiteral("CARD_NO"), 18.5, 5.5, 48.0);
    form.AddLabel(d, QStringLiteral("qrlNet"), 55.0, 5.5, 0)->setCaption(QStringLiteral("N E T"));
    form.AddField(d, QStringLiteral("NET_AMT"), 68.0, 5.5, 26.5, Qt::AlignRight, false,
                  QStringLiteral("#,##0"));
    form.AddLabel(d, QStringLiteral("qrlVat"), 55.0, 10.0, 0)->setCaption(QStringLiteral("V A T"));
    form.AddField(d, QStringLiteral("VAT_AMT"), 68.0, 10.0, 26.5, Qt::AlignRight, false,
                  QStringLiteral("#,##0"));
    form.AddNotice(d, 18.0);

    // the ruled table of the approval
    TQRBand *s = form.qrbSummary;
    // The approval table's grid in millimetres: six rows of 6 mm, captions left of split, values
    // right of it, and middle where the time, signature caption and image start.
    const double top = 1.0, row = 6.0, left = 5.3, split = 28.0, right = 100.5, middle = 62.0;
    const QString rows[] = {QStringLiteral("카 드 번 호"), QStringLiteral("승 인 번 호"),
                            QStringLiteral("승 인 금 액"), QStringLiteral("매   입   사"),
                            QStringLiteral("가맹점번호"),  QStringLiteral("일시[할부]")};
    auto *frame = new TQRShape(s, QStringLiteral("qrsTable"), TQRShape::Shape::Rectangle);
    frame->setGeometry(mm(left), mm(top), mm(right - left), mm(row * 6));
    auto *vertical = new TQRShape(s, QStringLiteral("qrsSplit"), TQRShape::Shape::VertLine);
    vertical->setGeometry(mm(split), mm(top), 1, mm(row * 6));
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            auto *h = new TQRShape(s, QStringLiteral("qrsRow"), TQRShape::Shape::HorzLine);
            h->setGeometry(mm(left), mm(top + row * i), mm(right - left), 1);
        }
        form.AddLabel(s, QStringLiteral("qrlCaption"), left + 1.0, top + row * i + 1.2, 0)
            ->setCaption(rows[i]);
    }
    // a value keeps to its cell of the table (to the frame, or to what prints beside it): a
    // longer one, an approval with the one it cancels, prints smaller
    const auto valueLabel = [&](int i, const QString &text, bool bold) {
        // Rows 2 to 4 have the time, the signature caption or the image beside them, so their
        // values stop 1 mm before middle; the others may run to 1 mm before the frame.
        const bool beside = i >= 2 && i <= 4;
        TQRLabel *l = form.AddLabel(s, QStringLiteral("qrlValue"), split + 1.5, top + row * i + 1.2, 0,
                                    Qt::AlignLeft, bold);
        l->setCaption(text);
        const double room = mm((beside ? middle : right) - 1.0 - (split + 1.5));
        // Shrinks one pixel at a time until the value fits its cell, e.g. an approval number
        // followed by the cancelled one in parentheses.
        for (int pixels = l->font().pixelSize(); pixels > 1 && PrintedWidth(l->font(), text) > room;)
            l->setFontPixels(--pixels);
    };
    valueLabel(0, value("CARD_NO") + QStringLiteral(" (**/**)"), true);
    valueLabel(1, value("AGREE_NO"), true);
    valueLabel(2, Decimal::fromString(value("AMOUNT")).toGrouped(), true);
    valueLabel(3, value("CARD_COMPANY_NAME"), false);
    valueLabel(4, value("CARD_JOIN_NO"), false);
    // An empty or "0" month count prints as a lump-sum payment; any other count is followed by the
    // months suffix.
    valueLabel(5,
               value("HALBU_MONTH").isEmpty() || value("HALBU_MONTH") == u"0"
                   ? QStringLiteral("일시불")
                   : value("HALBU_MONTH") + QStringLiteral("개월"),
               false);
    // when the approval was stored, by the server's clock: a reprint or a workstation
    // set to another hour tells the same time
    form.AddLabel(s, QStringLiteral("qrlPrinted"), middle, top + row * 2 + 1.2, 0)
        ->setCaption(value("STORED_AT"));
    form.AddLabel(s, QStringLiteral("qrlSignCaption"), middle, top + row * 3 + 1.2, 0)
        ->setCaption(QStringLiteral("서명/SIGNATURE"));
    auto *sign = new TQRImage(s, QStringLiteral("qriSign"));
    sign->setGeometry(mm(middle), mm(top + row * 4 + 0.2), mm(26.7), mm(8.7));
    // The stored image arrives as base64 text; an empty value leaves the picture null.
    sign->setPicture(QImage::fromData(QByteArray::fromBase64(value("SIGN_IMAGE").toLatin1())));
    // Six rows plus the 1 mm top and 2 mm below the frame.
    s->setHeight(mm(top + row * 6 + 2.0));
}

std::unique_ptr<TReceiptForm> CashReceiptForm()
{
    return std::make_unique<TReceiptForm>(QStringLiteral("frmDCP014"), QStringLiteral("현금 영수증"), 55.6,
                                          29.6);
}

// The cash receipt has no lines: the detail band is disabled and everything prints in the summary
// band; AGREE_YN 'N' selects the cancellation title.
void LayOutCashReceipt(TReceiptForm &form, const std::function<QString(const char *)> &value)
{
    form.qrbDetail->setEnabled(false);
    TQRBand *s = form.qrbSummary;
    form.AddLabel(s, QStringLiteral("qrlTitle"), 0, 2.0, kPaperWidthMm, Qt::AlignHCenter, true, 13)
        ->setCaption(value("AGREE_YN") == u"N" ? QStringLiteral("현금 승인 취소 영수증")
                                               : QStringLiteral("현금 승인 영수증"));
    const struct
    {
        const char *caption;
        QString text;
    } rows[] = {{"발 급 구 분 :", value("ISSUE_KIND")},
                {"식 별 번 호 :", value("ID_NO")},
                {"승 인 금 액 :", Decimal::fromString(value("AGREE_AMT")).toGrouped()},
                {"승 인 번 호 :", value("AGREE_NO")}};
    // Rows start at 11 mm, 5 mm apart; after the loop y is one row below the approval number.
    double y = 11.0;
    for (const auto &r : rows) {
        form.AddLabel(s, QStringLiteral("qrlCaption"), 8.0, y, 0)->setCaption(QString::fromUtf8(r.caption));
        form.AddLabel(s, QStringLiteral("qrlValue"), 32.0, y, 0, Qt::AlignLeft, true)->setCaption(r.text);
        y += 5.0;
    }
    // the time beside the approval, ending where the rule under them ends: an approval as
    // long as its column keeps clear of it
    const double ruleLeft = 5.3, ruleWidth = 95.0;
    // y − 5 is the approval row; right-aligned over the rule's width, the time ends where the rule
    // ends.
    form.AddLabel(s, QStringLiteral("qrlPrinted"), ruleLeft, y - 5.0, ruleWidth, Qt::AlignRight)
        ->setCaption(value("STORED_AT"));
    auto *rule = new TQRShape(s, QStringLiteral("qrsRule"), TQRShape::Shape::HorzLine);
    rule->setGeometry(mm(ruleLeft), mm(y + 1.0), mm(ruleWidth), 1);
    y += 3.0;
    form.AddLabel(s, QStringLiteral("qrlTaxInfo"), 8.0, y, 0, Qt::AlignLeft, true)
        ->setCaption(QStringLiteral("현금영수증 관련 국세청 문의안내"));
    form.AddLabel(s, QStringLiteral("qrlTaxTel"), 8.0, y + 4.5, 0)
        ->setCaption(QStringLiteral("전화번호 : 126"));
    form.AddLabel(s, QStringLiteral("qrlTaxWeb"), 8.0, y + 9.0, 0)
        ->setCaption(QStringLiteral("홈페이지 : www.hometax.go.kr"));
    // The notice starts 15 mm below the tax information's first line, past its three lines.
    y = form.AddNotice(s, y + 15.0);
    s->setHeight(mm(y + 1.0));
}

int PrintCardReceipt(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                     const QString &taskDate, const QString &seqNo)
{
    const std::unique_ptr<TReceiptForm> slip = CardReceiptForm();
    TReceiptForm &form = *slip;
    form.OpenInfo(upjang, rsvNo, manageNo, QString());
    Query lines(&frmZZD000->dbsDB);
    lines.setSql(QStringLiteral(
        "SELECT SUBSTR(A.TASK_DATE, 3, 6) AS TASK_YMD,"
        "       COALESCE((SELECT Z.ITEM1 FROM ZX010MS Z WHERE Z.HEAD = 'DC003' AND Z.DETAIL = A.RAISE_GUBUN), '')"
        "       || ' - ' || COALESCE((SELECT COALESCE(Z.ITEM6, Z.DETAIL_NAME) FROM ZX010MS Z"
        "                             WHERE Z.HEAD = 'Z0016' AND Z.DETAIL = A.PAY_CODE), '') AS REFERENCE,"
        "       B.SALE_AMT AS AMOUNT, B.TRACK_TWO AS CARD_NO,"
        "       ROUND(B.SALE_AMT / 1.1) AS NET_AMT, B.SALE_AMT - ROUND(B.SALE_AMT / 1.1) AS VAT_AMT,"
        "       B.AGREE_NO || CASE WHEN COALESCE(B.ORG_AGREE_NO, '') <> '' THEN '(' || B.ORG_AGREE_NO || ')'"
        "                          ELSE '' END AS AGREE_NO,"
        "       B.CARD_COMPANY_NAME, B.CARD_JOIN_NO, B.HALBU_MONTH,"
        "       TO_CHAR(B.I_DATE, 'YYYY-MM-DD HH24:MI:SS') AS STORED_AT,"
        "       (SELECT ENCODE(D.SIGN_IMAGE, 'base64') FROM IA030DT D WHERE D.SALE_DATE = B.SALE_DATE"
        "           AND D.UPJANG_CODE = B.UPJANG_CODE AND D.POS_NO = B.POS_NO AND D.PAY_SEQ = CAST(B.PAY_SEQ AS TEXT)"
        "           AND D.SIGN_IMAGE IS NOT NULL ORDER BY D.BILL_NO LIMIT 1) AS SIGN_IMAGE"
        "  FROM DC030MS A, IA030MS B"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"
        "   AND A.TASK_DATE = :ATASK_DATE AND A.SEQ_NO = CAST(:ASEQ_NO AS NUMERIC)"
        "   AND B.UPJANG_CODE = A.UPJANG_CODE AND B.SALE_DATE = A.TASK_DATE AND B.POS_NO = '01'"
        "   AND B.PAY_SEQ = A.SEQ_NO1"));
    bindStay(lines, upjang, rsvNo, manageNo);
    lines.bind(u"ATASK_DATE", taskDate);
    lines.bind(u"ASEQ_NO", seqNo);
    form.OpenLines(lines);
    TClientDataSet &ds = *form.cdsLines;
    if (ds.recordCount() == 0)
        return 0;
    LayOutCardReceipt(
        form, [&ds](const char *field) { return ds.value(0, ds.fieldIndex(QString::fromLatin1(field))); });
    form.PrintCopy(kCopyCollect);
    form.PrintCopy(kCopyGuest);
    return 2;
}

// The stay's keys only fill the header; the receipt row itself is found by sale date, bill number
// and pay sequence among sale rows ('Y') of POS '01'. An empty pay sequence or no such row prints
// nothing; else one guest copy.
int PrintCashReceipt(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                     const QString &saleDate, const QString &billNo, const QString &paySeq)
{
    if (paySeq.isEmpty())
        return 0;
    const std::unique_ptr<TReceiptForm> receipt = CashReceiptForm();
    TReceiptForm &form = *receipt;
    form.OpenInfo(upjang, rsvNo, manageNo, QString());
    Query rec(&frmZZD000->dbsDB);
    rec.setSql(QStringLiteral(
        "SELECT C.AGREE_YN,"
        "       (SELECT Z.ITEM2 FROM ZX010MS Z WHERE Z.HEAD = 'Z0017'"
        "           AND Z.DETAIL = C.INDIVIDUAL_YN) AS ISSUE_KIND,"
        "       FN_DZM000_CASH_ID(C.SALE_DATE, C.UPJANG_CODE, C.POS_NO, C.BILL_NO, C.PAY_SEQ) AS ID_NO, C.AGREE_AMT, C.AGREE_NO,"
        "       TO_CHAR(C.I_DATE, 'YYYY-MM-DD HH24:MI:SS') AS STORED_AT"
        "  FROM IA035MS C"
        " WHERE C.SALE_DATE = :ASALE_DATE AND C.UPJANG_CODE = :AUPJANG_CODE AND C.POS_NO = '01'"
        "   AND C.BILL_NO = :ABILL_NO AND C.SALE_YN = 'Y' AND C.PAY_SEQ = CAST(:APAY_SEQ AS NUMERIC)"));
    rec.bind(u"ASALE_DATE", saleDate);
    rec.bind(u"AUPJANG_CODE", upjang);
    rec.bind(u"ABILL_NO", billNo);
    rec.bind(u"APAY_SEQ", paySeq);
    rec.open();
    if (rec.isEmpty())
        return 0;
    LayOutCashReceipt(
        form, [&rec](const char *field) { return rec.fieldByName(QString::fromLatin1(field)).asString(); });
    form.PrintCopy(kCopyGuest);
    return 1;
}
