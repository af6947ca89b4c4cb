/*
 * Popup that counts arrivals (mode 1) or departures (mode 2) per date and room type for one place.
 * The constructor builds the criteria row and takes the starting values. bbtSearchClick first
 * reads which room types exist. It then builds a pivot query with one column per type plus a total
 * and hands that query to the base search. ShowArrivalsByRoomType shows the popup modally.
 */
#include "DBH010.h"

#include "app/base/FieldKeys.h"
#include "app/base/FieldNames.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/ZZD000.h"
#include "app/forms/DateEdit.h"
#include "common/MasterLookup.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

namespace {

// The rows counted, one per room (mode 2) or per reservation with its rooms still to
// arrive (mode 1), under the date the popup groups by.
QString arrivalsRowsSql(int mode)
{
    // Departures count 1 per room not yet out. The checkout date is renamed CHECKIN_DATE so the
    // pivot query groups the same column in both modes.
    if (mode == 2)
        return QStringLiteral("SELECT CHECKOUT_DATE AS CHECKIN_DATE, ROOM_TYPE, 1 AS CNT\n"
                              "  FROM DA010MS\n"
                              " WHERE CHECKOUT_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                              "   AND UPJANG_CODE = :AUPJANG_CODE AND OUT_YN = 'N'");
    // Arrivals count the rooms not yet checked in: 3 booked with 1 in gives 2.
    return QStringLiteral("SELECT CHECKIN_DATE, ROOM_TYPE, ROOM_CNT - CHECKIN_ROOM_CNT AS CNT\n"
                          "  FROM CA010MS\n"
                          " WHERE CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                          "   AND UPJANG_CODE = :AUPJANG_CODE AND STATUS_CODE IN ('R', 'U')");
}

} // namespace

TfrmDBH010::TfrmDBH010(QWidget *owner, const QString &upjang, const QString &dateFrom, const QString &dateTo,
                       int mode)
    : TfrmDZP001(owner), m_mode(mode == 2 ? 2 : 1)
{
    setObjectName(QStringLiteral("frmDBH010"));
    setWindowTitle(m_mode == 2 ? QStringLiteral("객실유형별 퇴실예정수")
                               : QStringLiteral("객실유형별 도착예정수"));
    resize(900, 480);

    auto *criteria = new QWidget(panSearch);
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("* 영 업 장"), criteria));
    edtUpjang = new TwEdit(criteria);
    edtUpjang->setObjectName(QStringLiteral("edtUpjang"));
    edtUpjang->setMaxLength(4);
    edtUpjang->setTag(FieldTag::Digits);
    edtUpjang->setFixedWidth(50);
    row->addWidget(edtUpjang);
    sbtSearchUpjang = new QToolButton(criteria);
    sbtSearchUpjang->setObjectName(QStringLiteral("sbtSearchUpjang"));
    sbtSearchUpjang->setText(QStringLiteral("..."));
    sbtSearchUpjang->setFocusPolicy(Qt::NoFocus);
    row->addWidget(sbtSearchUpjang);
    wlbUpjang = new TwLabel(criteria);
    wlbUpjang->setObjectName(QStringLiteral("wlbUpjang"));
    wlbUpjang->setMinimumWidth(110);
    row->addWidget(wlbUpjang);
    row->addSpacing(12);
    lblTerm = new QLabel(m_mode == 2 ? QStringLiteral("* 퇴실예정일자") : QStringLiteral("* 입실예정일자"),
                         criteria);
    lblTerm->setObjectName(QStringLiteral("lblTerm"));
    row->addWidget(lblTerm);
    // Builds a date edit with its weekday label. The label pointer is taken by reference so the
    // member is set, and textChanged keeps the label current.
    auto dateEdit = [&](const QString &name, TwLabel *&weekday) {
        TwMaskEdit *e = NewDateEdit(criteria, name, 86);
        row->addWidget(e);
        weekday = new TwLabel(criteria);
        weekday->setObjectName(FieldNames::labelOf(name));
        weekday->setFixedWidth(36);
        weekday->setAlignment(Qt::AlignCenter);
        row->addWidget(weekday);
        connect(e, &QLineEdit::textChanged, this, [this, e] { medDateFromChange(e); });
        return e;
    };
    medDateFrom = dateEdit(QStringLiteral("medDateFrom"), wlbDateFrom);
    row->addWidget(new QLabel(QStringLiteral("~"), criteria));
    medDateTo = dateEdit(QStringLiteral("medDateTo"), wlbDateTo);
    row->addStretch();
    PlaceOnSearchPanel(criteria);
    connect(sbtSearchUpjang, &QToolButton::clicked, this,
            [this] { runHandler([this] { sbtSearchUpjangClick(); }); });

    // The values are set after the connections, so the date edits' text changes fill the weekday
    // labels at once.
    edtUpjang->setText(upjang);
    medDateFrom->setValue(dateFrom);
    medDateTo->setValue(dateTo);
    rgrGrid->setFooterVisible(true);
}

void TfrmDBH010::FormCreate()
{
    TfrmDZP001::FormCreate();
    // The place name is shown only once the base creation has run.
    showUpjangName();
}

void TfrmDBH010::showUpjangName()
{
    wlbUpjang->setText(GetUpjangName(edtUpjang->text().trimmed(), false));
}

// Shared by both date edits; the sender picks the label, and the day name comes from the edit's
// stored value.
void TfrmDBH010::medDateFromChange(TwMaskEdit *sender)
{
    (sender == medDateTo ? wlbDateTo : wlbDateFrom)->setText(GetDayOfWeekText(sender->value(), true));
}

void TfrmDBH010::edtExit(QWidget *sender)
{
    TfrmDZP001::edtExit(sender);
    // Leaving the place edit refreshes its name after the base handling.
    if (sender == edtUpjang)
        showUpjangName();
}

void TfrmDBH010::sbtSearchUpjangClick()
{
    QString code = edtUpjang->text().trimmed();
    QString name;
    // The code and name change only when a place is picked, but focus returns to the code either
    // way.
    if (PickUpjang(code, name, false)) {
        edtUpjang->setText(code);
        wlbUpjang->setText(name);
    }
    edtUpjang->setFocus(Qt::OtherFocusReason);
}

void TfrmDBH010::bbtSearchClick()
{
    // Refreshes the name so it matches the code being searched.
    showUpjangName();
    const QString upjang = edtUpjang->text().trimmed();
    const QString rows = arrivalsRowsSql(m_mode);

    // The room types of the place's rooms and of the counted rows, in display order.
    Query types(&frmZZD000->dbsDB);
    // The UNION gives each type once. Types with rooms but nothing counted still get a column, and
    // counted types missing from the place's rooms appear too. Types are ordered by their ITEM7 in
    // ZX010MS, with types not listed there last, then by code.
    types.setSql(QStringLiteral("SELECT T.ROOM_TYPE\n"
                                "  FROM (SELECT ROOM_TYPE FROM DZ020MS WHERE UPJANG_CODE = :AUPJANG_CODE\n"
                                "        UNION SELECT ROOM_TYPE FROM (") +
                 rows +
                 QStringLiteral(") R WHERE R.CNT > 0) T\n"
                                "  LEFT JOIN ZX010MS Z ON Z.HEAD = 'DA009' AND Z.DETAIL = T.ROOM_TYPE\n"
                                " WHERE T.ROOM_TYPE IS NOT NULL\n"
                                " ORDER BY Z.ITEM7 NULLS LAST, T.ROOM_TYPE"));
    types.bind(u"AUPJANG_CODE", upjang)
        .bind(u"ADATE_FROM", medDateFrom->value())
        .bind(u"ADATE_TO", medDateTo->value());
    types.open();
    QStringList codes;
    // Allows 1 to 4 capital letters or digits. A type failing it gets no column, but its counts
    // still reach TOTAL, which sums CNT for every row.
    static const QRegularExpression plainCode(QStringLiteral("^[A-Z0-9]{1,4}$"));
    for (; !types.eof(); types.next()) {
        const QString code = types.fieldByName(u"ROOM_TYPE").asString();
        // the code names a column; anything but a plain code stays out of the statement
        if (plainCode.match(code).hasMatch())
            codes << code;
    }
    types.close();

    QStringList specs{QStringLiteral("일자;field=CHECKIN_DATE;width=86;align=center;format=9999-99-99")};
    QString inner = QStringLiteral("SELECT CHECKIN_DATE");
    QString outer = QStringLiteral("SELECT CHECKIN_DATE");
    // With codes ST and DX, inner gets "CASE WHEN ROOM_TYPE = :ATYPE_0 THEN CNT ELSE 0 END AS
    // ROOM_ST" and the same for ATYPE_1 and ROOM_DX, while outer gets "SUM(ROOM_ST) AS ROOM_ST"
    // and "SUM(ROOM_DX) AS ROOM_DX".
    for (int i = 0; i < codes.size(); ++i) {
        const QString field = QStringLiteral("ROOM_") + codes[i];
        specs << codes[i] + QStringLiteral(";field=") + field +
                     QStringLiteral(";width=46;align=right;type=int;format=,0");
        // Only the checked column name is spliced into the text; the type value compared goes in
        // as a parameter.
        inner +=
            QStringLiteral(", CASE WHEN ROOM_TYPE = :ATYPE_%1 THEN CNT ELSE 0 END AS %2").arg(i).arg(field);
        outer += QStringLiteral(", SUM(%1) AS %1").arg(field);
    }
    // TOTAL follows the type columns.
    specs << QStringLiteral("TTL;field=TOTAL;width=56;align=right;type=int;format=,0");
    rgrGrid->setColumnSpecs(specs);
    rgrGrid->setFooterVisible(true);
    rgrGrid->column(0).setFooterFont(clBlue, true);

    // The innermost rows are spread into one column per type plus TOTAL, then summed per date in
    // date order.
    qryQuery.setSql(outer + QStringLiteral(", SUM(TOTAL) AS TOTAL\n  FROM (") + inner +
                    QStringLiteral(", CNT AS TOTAL\n          FROM (") + rows +
                    QStringLiteral(") R) C\n GROUP BY CHECKIN_DATE\n ORDER BY CHECKIN_DATE"));
    qryQuery.bind(u"AUPJANG_CODE", upjang)
        .bind(u"ADATE_FROM", medDateFrom->value())
        .bind(u"ADATE_TO", medDateTo->value());
    // Index i binds the same ATYPE_i the loop above wrote into inner.
    for (int i = 0; i < codes.size(); ++i)
        qryQuery.bind(QStringLiteral("ATYPE_%1").arg(i), codes[i]);
    // The prepared query goes to the base class's search.
    TfrmDZP001::bbtSearchClick();
}

void ShowArrivalsByRoomType(const QString &upjang, const QString &dateFrom, const QString &dateTo, int mode)
{
    // The popup lives on the stack and is destroyed when this function returns after RunModal.
    TfrmDBH010 popup(nullptr, upjang, dateFrom, dateTo, mode);
    RunModal(popup);
}
