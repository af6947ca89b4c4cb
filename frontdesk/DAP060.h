#pragma once

#include "app/base/Session.h"
#include "platform/QuickReport.h"

#include <QList>
#include <QObject>

// The parking permit: a pre-printed A4 sheet on which the building, room, stay, car,
// telephone and clerk are printed in large type. Created for one print and freed.
class TfrmDAP060 : public QObject
{
    Q_OBJECT

public:
    explicit TfrmDAP060(QObject *parent = nullptr);

    // Prints the permit as its labels stand, on the workstation's report printer (the
    // default printer when it is not found), without preview. Returns the file the PDF
    // printer wrote, empty for a real printer.
    QString PrintPermit();
    // Month and day labels from yyyymmdd texts, taken by position.
    void SetStay(const QString &checkIn, const QString &checkOut);
    // Every value of the permit: the building's text, the room (three characters), the
    // stay, the car, its telephone and the clerk.
    void SetPermit(const QString &dong, const QString &room, const QString &checkIn, const QString &checkOut,
                   const QString &carNo, const QString &telNo, const QString &empName);

    TQuickRep *qrpReport = nullptr;
    TQRBand *qrbTitle = nullptr;
    TQRBand *qrbDetail = nullptr;
    TQRLabel *qrlDong = nullptr;
    TQRLabel *qrlRoomNo = nullptr;
    TQRLabel *qrlFromMonth = nullptr;
    TQRLabel *qrlFromDate = nullptr;
    TQRLabel *qrlToMonth = nullptr;
    TQRLabel *qrlToDate = nullptr;
    TQRLabel *qrlCarNo = nullptr;
    TQRLabel *qrlTelNo = nullptr;
    TQRLabel *qrlEmpName = nullptr;
};

// Who prints the permits: the stay's own screens, or the permits screen (DAI060), whose
// check-out month and day sit a little further right on the sheets of 1001.
enum class PermitSheet { Stay, Screen };

// One permit per car flagged PRINT_YN "Y", in list order. `roomNo` is five characters:
// building code (1-2) and room (3-5); dates are yyyymmdd. Returns the PDF files written.
QStringList PrintParkingPermits(const QString &roomNo, const QString &checkIn, const QString &checkOut,
                                const QString &empName, const QList<TCarInfo> &cars = CarInfoList,
                                PermitSheet sheet = PermitSheet::Stay);
// One permit from given texts: the building text as given and no room number.
QString PrintParkingPermit(const QString &dongText, const QString &checkIn, const QString &checkOut,
                           const QString &empName, const QString &carNo, const QString &telNo);
