/*
 * Prints the housekeeper's room report for one place and building. The constructor lays out the
 * heading, the date and inspection line and the sheet's boxes; Load binds the query and opens it,
 * one line per room.
 */
#include "DGP013.h"

#include "HkPrint.h"

#include <QDate>

TfrmDGP013::TfrmDGP013(QObject *parent) : TfrmDZP002(QStringLiteral("frmDGP013"), parent)
{
    qrlTitle->setCaption(QStringLiteral("객실 현황 보고서  HOUSE KEEPER'S ROOM REPORT"));
    SetOrientation(QPageLayout::Portrait);
    qrlSearchDuration->setCaption(
        QStringLiteral("Date(날자) : ") + TQRLabel::now().toString(QStringLiteral("yyyy-MM-dd")) +
        QStringLiteral("    Time(시간) : ________    Inspection by(점검자) : ____________"));
    qrlSearchSort->setCaption({});
    LayOutSheet(
        *this, {SheetBox("", "ROOM NO.", "ROOM_NO", 52), SheetBox("", "객실 유형", "ROOM_TYPE", 44),
                SheetBox("", "객실 상태", "ROOM_STAT", 44), SheetBox("", "청소 상태", "CLEAN_STAT", 44),
                SheetBox("", "재실", "BLANK", 38), SheetBox("", "퇴실", "BLANK", 38),
                SheetBox("", "공실", "BLANK", 38), SheetBox("", "안잔방", "BLANK", 42),
                SheetBox("", "추가사용", "BLANK", 46), SheetBox("O.O.O", "고장객실", "BLANK", 50),
                SheetBox("No. Of Pers", "투숙인원", "BLANK", 56), SheetBox("", "F/O Variance", "BLANK", 70)});
}

void TfrmDGP013::Load(const QString &upjang, const QString &dong)
{
    // BLANK is a NULL column that every hand-filled box reads, so those boxes always print empty
    // for ticking on paper.
    qryQuery.setSql(
        QStringLiteral("SELECT ROOM_NO, ROOM_TYPE, ROOM_STAT, CLEAN_STAT, CAST(NULL AS TEXT) AS BLANK"
                       "  FROM DZ020MS"
                       " WHERE UPJANG_CODE = :AUPJANG_CODE AND ROOM_NO LIKE :ADONG"
                       " ORDER BY ROOM_NO"));
    // The building is matched as a room-number prefix, so an empty `dong` matches every room of
    // the place.
    qryQuery.bind(u"AUPJANG_CODE", upjang).bind(u"ADONG", dong + u'%');
    cdsQuery.open();
}
