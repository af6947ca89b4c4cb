/*
 * Builds the guest registration card as a local report and shows it in a report viewer. guestCard
 * reads the guest and the first live stay for ARSV_NO, lays out a title band with the guest block
 * in a box, a column header, a detail band for each registered room and a summary band with the
 * consent text and a signature line. RegisterGuestCardReport links guestCard to kCardFile, the
 * same name the dialog opens. OpenRegistrationCard stores the number in RegCardRsvNo before the
 * dialog is built, because the constructor reads it from there.
 */
#include "DAH160.h"

#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/ReportViewer.h"
#include "platform/ClientDataSet.h"
#include "platform/DataSet.h"
#include "platform/QuickReport.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// This one name both registers guestCard and is what the viewer opens.
const QString kCardFile = QStringLiteral("GuestCard.mrd");

// The stay the card shows: the reservation's first registration that is not cancelled,
// or the reservation itself before check-in. Personal data is read deciphered, the
// identity number only as far as the front desk shows it.
const char *const kCardGuestSql = R"(
SELECT K.RSV_NO, COALESCE(D.GUEST_NAME, R.GUEST_NAME, R.RSV_NAME) AS GUEST_NAME,
       COALESCE(FN_GET_CODE_NAME('Z0001', D.NATION_CODE), '') AS NATION_NAME,
       CASE WHEN FN_ZA010MS_04(COALESCE(D.ID_NO, R.GUEST_ID_NO)) IS NULL THEN ''
            ELSE SUBSTR(FN_ZA010MS_04(COALESCE(D.ID_NO, R.GUEST_ID_NO)), 1, 7) || '******' END AS ID_NO,
       FN_ZA010MS_04(COALESCE(D.MOBILE_TEL, R.MOBILE_NO)) AS MOBILE_TEL,
       FN_ZA010MS_04(D.HOME_TEL) AS HOME_TEL,
       TRIM(COALESCE(FN_ZA010MS_04(D.ADDRESS1), '') || ' ' || COALESCE(FN_ZA010MS_04(D.ADDRESS2), '')) AS ADDRESS,
       COALESCE(D.CHECKIN_DATE, R.CHECKIN_DATE) AS CHECKIN_DATE,
       COALESCE(D.CHECKOUT_DATE, R.CHECKOUT_DATE) AS CHECKOUT_DATE,
       COALESCE(D.PERSON_CNT, 0) AS PERSON_CNT, D.MEMBER_NO, D.MEMBER_NAME,
       (SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = COALESCE(D.UPJANG_CODE, R.UPJANG_CODE)) AS UPJANG_NAME
  FROM (SELECT CAST($1 AS VARCHAR) AS RSV_NO) K
  LEFT JOIN CA010MS R ON R.RSV_NO = K.RSV_NO
  LEFT JOIN LATERAL (SELECT * FROM DA010MS X
                      WHERE X.RSV_NO = K.RSV_NO AND X.OUT_YN <> 'C'
                      ORDER BY X.MANAGE_NO LIMIT 1) D ON TRUE
 WHERE R.RSV_NO IS NOT NULL OR D.RSV_NO IS NOT NULL
)";

// One line per registered room, with the stay's room charge.
const char *const kCardRoomsSql = R"(
SELECT D.ROOM_NO, FN_GET_CODE_NAME('DA009', D.ROOM_TYPE) AS ROOM_TYPE_NAME, D.GUEST_NAME,
       TO_CHAR(COALESCE((SELECT SUM(UNIT_AMT) FROM DA030MS A
                          WHERE A.UPJANG_CODE = D.UPJANG_CODE AND A.RSV_NO = D.RSV_NO
                            AND A.MANAGE_NO = D.MANAGE_NO), 0), 'FM999,999,999,990') AS ROOM_AMT
  FROM DA010MS D
 WHERE D.RSV_NO = $1 AND D.OUT_YN <> 'C'
 ORDER BY D.MANAGE_NO
)";

// Eight characters are split 4-2-2 and joined with dashes; any other length, the empty string
// included, is returned as it is.
QString dashedDate(const QString &yyyymmdd)
{
    return yyyymmdd.size() == 8 ? yyyymmdd.left(4) + u'-' + yyyymmdd.mid(4, 2) + u'-' + yyyymmdd.mid(6, 2)
                                : yyyymmdd;
}

// The label's height scales with the type size, so 10 points gives 19.
TQRLabel *cardLabel(TQRBand *band, const QString &name, double left, double top, const QString &text,
                    double points = 10, bool bold = false)
{
    auto *l = new TQRLabel(band, name, text);
    l->setFont(ReportFont(QStringLiteral("Gulim"), points, bold));
    l->setGeometry(left, top, 0, points * 1.9);
    return l;
}

// The box's name is built from its position, so the two boxes on the card (at tops boxTop and 2)
// get distinct names.
void cardBox(TQRBand *band, double left, double top, double width, double height)
{
    auto *box =
        new TQRShape(band, QStringLiteral("qrsBox%1_%2").arg(left).arg(top), TQRShape::Shape::Rectangle);
    box->setGeometry(left, top, width, height);
}

// The card's width, the guest block's columns (a caption, its value 110 further) and the
// space between a row's lines and the next row.
constexpr double kCardWidth = 680, kLeftColumn = 12, kRightColumn = 360, kValueOffset = 110, kRowGap = 11;

// A text wrapped within `width` from `left`, as high as its lines (one line at least).
template <class Label>
Label *wrapWithin(Label *label, double left, double top, double width, const QString &text)
{
    const double line = QFontMetricsF(label->font()).height();
    label->setAutoSize(false);
    label->setWordWrap(true);
    label->setGeometry(left, top, width, qMax(line, WrappedRect(label->font(), width, text).height()));
    return label;
}

// A caption and its value in a row of the guest block, the value wrapped within the
// `width` its column has; the height its value takes.
double cardField(TQRBand *band, const QString &name, double left, double width, double top,
                 const QString &caption, const QString &value)
{
    cardLabel(band, QStringLiteral("qrl") + name + QStringLiteral("Caption"), left, top, caption, 10, true);
    auto *text = cardLabel(band, QStringLiteral("qrl") + name, left + kValueOffset, top, value);
    return wrapWithin(text, left + kValueOffset, top, width - kValueOffset, value)->geometry().height();
}

// One row of the guest block: a field at the left, and one at the right or none (the
// field then takes the card's width); the top of the next row.
struct CardField
{
    const char *name;
    QString caption, value;
};
double cardRow(TQRBand *band, double top, const CardField &left, const CardField &right = {})
{
    // Worked widths: the right field is 680-360-8=312 wide, leaving 202 for its value. A left
    // field is 360-12-8=340 wide (value 230) when it shares the row, or 660 (value 550) when it is
    // alone.
    const double rightWidth = kCardWidth - kRightColumn - 8;
    const double leftWidth = (right.name ? kRightColumn : kCardWidth) - kLeftColumn - 8;
    double height =
        cardField(band, QLatin1String(left.name), kLeftColumn, leftWidth, top, left.caption, left.value);
    if (right.name)
        height = qMax(height, cardField(band, QLatin1String(right.name), kRightColumn, rightWidth, top,
                                        right.caption, right.value));
    return top + qMax(30.0, height + kRowGap);
}

std::unique_ptr<TQuickRep> guestCard(const QMap<QString, QString> &params)
{
    // With an empty number neither query runs, so every value is blank and the rooms dataset gets
    // only its four empty fields.
    const QString rsvNo = params.value(QStringLiteral("ARSV_NO")).trimmed();
    DataSet guest;
    auto rooms = std::make_unique<TClientDataSet>();
    DataSet roomRows;
    if (!rsvNo.isEmpty()) {
        frmZZD000->dbsDB.exec(QString::fromUtf8(kCardGuestSql), {rsvNo}, &guest);
        frmZZD000->dbsDB.exec(QString::fromUtf8(kCardRoomsSql), {rsvNo}, &roomRows);
    }
    // value() tests isEmpty, so reading a field of an empty result never happens.
    guest.first();
    const auto value = [&](const char *field) {
        return guest.isEmpty() ? QString() : guest.fieldByName(QString::fromLatin1(field)).asString();
    };

    auto report = std::make_unique<TQuickRep>(nullptr, QStringLiteral("qrpGuestCard"));
    report->setReportTitle(QStringLiteral("입실등록카드"));
    report->setMargins(15, 15, 15, 15);
    report->setFont(ReportFont(QStringLiteral("Gulim"), 10));

    // The height of 330 is provisional; it is replaced once the guest block has been measured.
    auto *title = new TQRBand(report.get(), QStringLiteral("qrbTitle"), TQRBand::Type::Title, 330);
    auto *heading =
        cardLabel(title, QStringLiteral("qrlTitle"), 0, 8, QStringLiteral("입 실 등 록 카 드"), 20, true);
    heading->setAlignToBand(true);
    heading->setAlignment(Qt::AlignHCenter);
    // the place's name centred under the heading, over as many lines as it takes
    auto *place = cardLabel(title, QStringLiteral("qrlUpjangName"), 0, 52, value("UPJANG_NAME"), 11);
    place->setAlignment(Qt::AlignHCenter);
    wrapWithin(place, 0, 52, kCardWidth, value("UPJANG_NAME"));
    // A place name that wraps onto more lines pushes the guest box down.
    const double boxTop = place->geometry().bottom() + kRowGap;
    // For example, dates three days apart give "3"; an empty or unparsable date leaves the count
    // blank.
    const QString nights = [&] {
        const QDate in = QDate::fromString(value("CHECKIN_DATE"), QStringLiteral("yyyyMMdd"));
        const QDate out = QDate::fromString(value("CHECKOUT_DATE"), QStringLiteral("yyyyMMdd"));
        return in.isValid() && out.isValid() ? QString::number(in.daysTo(out)) : QString();
    }();
    // the guest block, each row as high as its longest value
    double top = boxTop + 10;
    top = cardRow(title, top, {"RsvNo", QStringLiteral("예약번호"), value("RSV_NO")},
                  {"GuestName", QStringLiteral("성    명"), value("GUEST_NAME")});
    top = cardRow(title, top, {"Nation", QStringLiteral("국    적"), value("NATION_NAME")},
                  {"IDNo", QStringLiteral("생년월일"), value("ID_NO")});
    top = cardRow(title, top, {"MobileTel", QStringLiteral("휴 대 폰"), value("MOBILE_TEL")},
                  {"HomeTel", QStringLiteral("전화번호"), value("HOME_TEL")});
    top = cardRow(title, top, {"Address", QStringLiteral("주    소"), value("ADDRESS")});
    top = cardRow(title, top, {"CheckIn", QStringLiteral("입실일자"), dashedDate(value("CHECKIN_DATE"))},
                  {"CheckOut", QStringLiteral("퇴실일자"), dashedDate(value("CHECKOUT_DATE"))});
    top = cardRow(title, top, {"Nights", QStringLiteral("박    수"), nights},
                  {"PersonCnt", QStringLiteral("투숙인원"),
                   value("PERSON_CNT") == u"0" ? QString() : value("PERSON_CNT")});
    top = cardRow(
        title, top,
        {"Member", QStringLiteral("회    원"), (value("MEMBER_NO") + u' ' + value("MEMBER_NAME")).trimmed()});
    // The box closes 4 above the next row's top, and the band ends 6 below it.
    cardBox(title, 0, boxTop, kCardWidth, top - 4 - boxTop);
    title->setHeight(top + 6);

    auto *header =
        new TQRBand(report.get(), QStringLiteral("qrbColumnHeader"), TQRBand::Type::ColumnHeader, 30);
    cardBox(header, 0, 2, kCardWidth, 26);
    cardLabel(header, QStringLiteral("qrlRoomNoCaption"), 12, 7, QStringLiteral("객실번호"), 10, true);
    cardLabel(header, QStringLiteral("qrlRoomTypeCaption"), 130, 7, QStringLiteral("객실유형"), 10, true);
    cardLabel(header, QStringLiteral("qrlRoomGuestCaption"), 330, 7, QStringLiteral("투숙객"), 10, true);
    auto *amtCaption =
        cardLabel(header, QStringLiteral("qrlRoomAmtCaption"), 668, 7, QStringLiteral("객실요금"), 10, true);
    amtCaption->setAlignment(Qt::AlignRight);

    // a room a line, its type's and its guest's names wrapped within their columns, clear
    // of the charge at the right; the lines as high as the longest names take
    auto *detail = new TQRBand(report.get(), QStringLiteral("qrbDetail"), TQRBand::Type::Detail, 24);
    const auto dbText = [&](const QString &name, const QString &field, double left) {
        auto *t = new TQRDBText(detail, name, field);
        t->setFont(ReportFont(QStringLiteral("Gulim"), 10));
        t->setGeometry(left, 4, 0, 19);
        return t;
    };
    dbText(QStringLiteral("qrdRoomNo"), QStringLiteral("ROOM_NO"), 12);
    auto *type = dbText(QStringLiteral("qrdRoomType"), QStringLiteral("ROOM_TYPE_NAME"), 130);
    auto *name = dbText(QStringLiteral("qrdGuestName"), QStringLiteral("GUEST_NAME"), 330);
    dbText(QStringLiteral("qrdRoomAmt"), QStringLiteral("ROOM_AMT"), 668)->setAlignment(Qt::AlignRight);
    // 130+192 stops 8 short of the guest column at 330, and 330+230 ends at 560, clear of the
    // charge at 668.
    constexpr double typeWidth = 192, guestWidth = 230;
    const QFont font = type->font();
    // The band height is shared, so every room line is made as high as the tallest wrapped name
    // among all rows. This loop must run before roomRows is moved into rooms.
    double lines = QFontMetricsF(font).height();
    for (roomRows.first(); !roomRows.eof(); roomRows.next())
        lines = std::max(
            {lines, WrappedRect(font, typeWidth, roomRows.fieldByName(u"ROOM_TYPE_NAME").asString()).height(),
             WrappedRect(font, guestWidth, roomRows.fieldByName(u"GUEST_NAME").asString()).height()});
    for (TQRDBText *wrapped : {type, name}) {
        wrapped->setAutoSize(false);
        wrapped->setWordWrap(true);
    }
    type->setGeometry(130, 4, typeWidth, lines);
    name->setGeometry(330, 4, guestWidth, lines);
    detail->setHeight(qMax(24.0, lines + 5));
    // Without a number, an open dataset with just the field names gives the detail texts their
    // fields and no rows.
    if (rsvNo.isEmpty()) {
        rooms->setFields({{QStringLiteral("ROOM_NO")},
                          {QStringLiteral("ROOM_TYPE_NAME")},
                          {QStringLiteral("GUEST_NAME")},
                          {QStringLiteral("ROOM_AMT")}});
        rooms->open();
    } else {
        rooms->loadFrom(std::move(roomRows));
    }

    auto *summary = new TQRBand(report.get(), QStringLiteral("qrbSummary"), TQRBand::Type::Summary, 200);
    auto *consent = cardLabel(
        summary, QStringLiteral("qrlConsent"), 12, 24,
        QStringLiteral("위 내용이 사실과 같음을 확인하며, 투숙 중 호텔의 이용 규칙을 지키겠습니다."));
    consent->setAutoSize(false);
    consent->setGeometry(12, 24, 656, 40);
    consent->setWordWrap(true);
    cardLabel(summary, QStringLiteral("qrlSignCaption"), 360, 110, QStringLiteral("투숙객 서명"), 11, true);
    auto *line = new TQRShape(summary, QStringLiteral("qrsSignLine"), TQRShape::Shape::HorzLine);
    line->setGeometry(470, 128, 200, 1);

    // Ownership passes from the unique_ptr to the report, which becomes the dataset's parent.
    TClientDataSet *data = rooms.release();
    data->setParent(report.get());
    report->setDataSet(data);
    return report;
}

} // namespace

// A top strip holds the read-only number, the search and close buttons; the viewer below takes all
// the remaining height.
TfrmDAH160::TfrmDAH160(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmDAH160"));
    setWindowTitle(QStringLiteral("입실등록카드"));
    resize(900, 900);
    auto *layout = new QVBoxLayout(this);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(panel);
    row->addWidget(new QLabel(QStringLiteral("예약번호"), panel));
    Edt_RsvNo = new QLineEdit(panel);
    Edt_RsvNo->setObjectName(QStringLiteral("Edt_RsvNo"));
    Edt_RsvNo->setMaxLength(10);
    Edt_RsvNo->setReadOnly(true);
    Edt_RsvNo->setFixedWidth(120);
    row->addWidget(Edt_RsvNo);
    BitBtn1 = new QPushButton(QStringLiteral("조회"), panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn3 = new QPushButton(QStringLiteral("종료"), panel);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    row->addWidget(BitBtn1);
    row->addStretch(1);
    row->addWidget(BitBtn3);
    layout->addWidget(panel);
    Rdviewer401 = new TRdviewer40(this);
    layout->addWidget(Rdviewer401, 1);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    // FormCreate
    Edt_RsvNo->setText(RegCardRsvNo);
    // ARSV_NO[...] is the parameter that guestCard reads and trims.
    Rdviewer401->open(ReportServerUrl(kCardFile),
                      QStringLiteral("/rv  ARSV_NO[") + RegCardRsvNo + QStringLiteral("] /reditmode"));
    Rdviewer401->setAutoAdjust(2);
}

void TfrmDAH160::BitBtn1Click()
{
    // The edit is read-only, so this reopens the card for the same reservation number.
    Rdviewer401->open(ReportServerUrl(kCardFile),
                      QStringLiteral("/rv ARSV_NO[") + Edt_RsvNo->text() + QStringLiteral("] /reditmode"));
}

void RegisterGuestCardReport()
{
    RegisterServerReport(kCardFile, guestCard);
}

void OpenRegistrationCard(const QString &rsvNo)
{
    // The global is set before the dialog exists; the dialog's result is not returned.
    RegCardRsvNo = rsvNo;
    TfrmDAH160 card;
    RunModal(card);
}
