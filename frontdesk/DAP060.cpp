/*
 * Builds the parking permit report and prints it: nine labels sit on the detail band at fixed
 * positions for a pre-printed sheet, and the title band holds none. SetPermit fills every label
 * and shrinks the building text to fit; PrintPermit sends the report as it stands to the report
 * printer. PrintParkingPermits creates one form, shifts the labels once for the sheets of business
 * place 1001, then fills and prints it for each flagged car in turn. PrintParkingPermit prints a
 * single permit the same way, and in both cases the form is freed when the function returns.
 */
#include "DAP060.h"

#include "app/forms/ZZP010.h"
#include "app/base/Lookup.h"

#include <memory>

namespace {

constexpr int kDongPixels = 53; // the building's type

TQRLabel *permitLabel(TQRBand *band, const QString &name, double left, double top, const QString &family,
                      int pixels)
{
    // The label's height is 1.3 times its font's pixel size, so a 40-pixel room number gets a
    // 52-unit-high label.
    auto *l = new TQRLabel(band, name);
    l->setFont(ReportFont(family, 10));
    l->setFontPixels(pixels);
    l->setGeometry(left, top, 0, pixels * 1.3);
    return l;
}

// Shifts relative to where the label stands, so the adjustments for 1001 add to the constructor's
// positions.
void moveBy(TQRLabel *l, double dx, double dy)
{
    l->setLeft(l->left() + dx);
    l->setTop(l->top() + dy);
}

// The sheets of business place 1001 are printed differently: the values move onto its
// own boxes.
bool apenSheet()
{
    // Read from the session at each print, not once, so a change of business place takes effect on
    // the next permit.
    return CurUpjangCode == QLatin1String("1001");
}

} // namespace

TfrmDAP060::TfrmDAP060(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("frmDAP060"));
    qrpReport = new TQuickRep(this);
    qrpReport->setMargins(10, 10, 10, 10);
    qrpReport->setCopies(1);
    qrbTitle = new TQRBand(qrpReport, QStringLiteral("qrbTitle"), TQRBand::Type::Title, 40);
    qrbDetail = new TQRBand(qrpReport, QStringLiteral("qrbDetail"), TQRBand::Type::Detail, 987);
    const QString human = QStringLiteral("휴먼옛체"), tahoma = QStringLiteral("Tahoma");
    qrlDong = permitLabel(qrbDetail, QStringLiteral("qrlDong"), 302, 214, human, kDongPixels);
    qrlRoomNo = permitLabel(qrbDetail, QStringLiteral("qrlRoomNo"), 490, 210, tahoma, 40);
    qrlFromMonth = permitLabel(qrbDetail, QStringLiteral("qrlFromMonth"), 270, 334, tahoma, 37);
    qrlFromDate = permitLabel(qrbDetail, QStringLiteral("qrlFromDate"), 340, 334, tahoma, 37);
    qrlToMonth = permitLabel(qrbDetail, QStringLiteral("qrlToMonth"), 430, 334, tahoma, 37);
    qrlToDate = permitLabel(qrbDetail, QStringLiteral("qrlToDate"), 500, 334, tahoma, 37);
    qrlCarNo = permitLabel(qrbDetail, QStringLiteral("qrlCarNo"), 264, 450, tahoma, 64);
    qrlTelNo = permitLabel(qrbDetail, QStringLiteral("qrlTelNo"), 332, 584, tahoma, 32);
    qrlEmpName = permitLabel(qrbDetail, QStringLiteral("qrlEmpName"), 471, 730, human, 37);
}

void TfrmDAP060::SetStay(const QString &checkIn, const QString &checkOut)
{
    // Characters 5-6 give the month and 7-8 the day; a text shorter than that leaves the caption
    // partly or wholly empty.
    qrlFromMonth->setCaption(checkIn.mid(4, 2));
    qrlFromDate->setCaption(checkIn.mid(6, 2));
    qrlToMonth->setCaption(checkOut.mid(4, 2));
    qrlToDate->setCaption(checkOut.mid(6, 2));
}

void TfrmDAP060::SetPermit(const QString &dong, const QString &room, const QString &checkIn,
                           const QString &checkOut, const QString &carNo, const QString &telNo,
                           const QString &empName)
{
    qrlDong->setCaption(dong);
    qrlRoomNo->setCaption(room);
    // the building in its type's size, smaller where a long name would run into the room
    // number beside it (or, without one, past the sheet's edge)
    qrlDong->setFontPixels(kDongPixels);
    // The size reset just above makes each call measure from full size, so a shrink made for one
    // car never carries over to the next car printed by the same form.
    const double end =
        room.isEmpty() || !qrlRoomNo->enabled() ? qrpReport->contentRect().width() : qrlRoomNo->left();
    // Eight units are kept free between the building text and whatever bounds it.
    const double space = end - qrlDong->left() - 8;
    // The font is scaled by the ratio of free to needed width and truncated: free 180 and needed
    // 240 give int(53 * 180 / 240) = 39 pixels. A text that already fits keeps full size.
    if (const double need = PrintedWidth(qrlDong->font(), dong); need > space)
        qrlDong->setFontPixels(int(kDongPixels * space / need));
    SetStay(checkIn, checkOut);
    qrlCarNo->setCaption(carNo);
    qrlTelNo->setCaption(telNo);
    qrlEmpName->setCaption(empName);
}

QString TfrmDAP060::PrintPermit()
{
    return PrintOnReportPrinter(*qrpReport);
}

QStringList PrintParkingPermits(const QString &roomNo, const QString &checkIn, const QString &checkOut,
                                const QString &empName, const QList<TCarInfo> &cars, PermitSheet sheet)
{
    QStringList files;
    // One form serves every car, so the 1001 shifts below are applied once and SetPermit only
    // replaces captions.
    const auto form = std::make_unique<TfrmDAP060>();
    // On the 1001 sheet the building label is disabled, so SetPermit measures it against the
    // sheet's width. The other labels move onto that sheet's boxes.
    if (apenSheet()) {
        form->qrlDong->setEnabled(false);
        moveBy(form->qrlRoomNo, -20, 0);
        form->qrlRoomNo->setFontPixels(34);
        for (TQRLabel *l : {form->qrlFromMonth, form->qrlFromDate})
            moveBy(l, -17, 5);
        for (TQRLabel *l : {form->qrlToMonth, form->qrlToDate})
            moveBy(l, sheet == PermitSheet::Screen ? -10 : -15, 5);
        moveBy(form->qrlCarNo, 0, -10);
        moveBy(form->qrlTelNo, 0, -20);
        moveBy(form->qrlEmpName, -10, 10);
    }
    for (const TCarInfo &car : cars) {
        // Only an exact "Y" prints; a lowercase or blank flag skips the car.
        if (car.PRINT_YN != QLatin1String("Y"))
            continue;
        // The first two characters of the room number give the building code, looked up for its
        // short name, and characters 3-5 give the room.
        form->SetPermit(GetDongShortName(roomNo.left(2)), roomNo.mid(2, 3), checkIn, checkOut, car.CAR_NO,
                        car.TEL_NO, empName);
        const QString file = form->PrintPermit();
        // A real printer returns an empty name, which is left out, so the list holds only files
        // written.
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

QString PrintParkingPermit(const QString &dongText, const QString &checkIn, const QString &checkOut,
                           const QString &empName, const QString &carNo, const QString &telNo)
{
    // A separate form from the list printing, with its own 1001 offsets; the building label stays
    // enabled because the given text is the permit's only identification.
    const auto form = std::make_unique<TfrmDAP060>();
    if (apenSheet()) {
        moveBy(form->qrlRoomNo, 0, -70);
        form->qrlRoomNo->setFontPixels(34);
        for (TQRLabel *l : {form->qrlFromMonth, form->qrlFromDate})
            moveBy(l, -17, 15);
        for (TQRLabel *l : {form->qrlToMonth, form->qrlToDate})
            moveBy(l, -10, 15);
        moveBy(form->qrlCarNo, 0, -10);
        moveBy(form->qrlTelNo, 0, -18);
        moveBy(form->qrlEmpName, -25, 10);
    }
    // With no room text, the building text may run up to the sheet's width before it shrinks.
    form->SetPermit(dongText, {}, checkIn, checkOut, carNo, telNo, empName);
    return form->PrintPermit();
}
