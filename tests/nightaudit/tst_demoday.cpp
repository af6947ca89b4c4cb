// The demo resort reads like a real house on any day it is built: its books agree with
// themselves from the first night on (every closed night posted every stay in house at
// its rate, the day sums sent are the day's lines, every ledger meets its lines), every
// registration carries the check-in type the check-in gives and, unless it is a walk-in,
// the reservation it was booked under, so the inquiries that start from the reservations
// find the demo's stays. The cases only read, so they share one database.
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Session.h"
#include "nightaudit/DDS010.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QTest>

class TestDemoDay : public ScreenCase
{
    Q_OBJECT

public:
    TestDemoDay()
        : ScreenCase({.bring = CaseSetup::ClassSession,
                      .place = {QStringLiteral("1001")},
                      .services = true,
                      .noPrinters = true})
    {}

private slots:
    // The audit of the whole demo's books, every place and every date: nothing.
    void booksAgreeFromTheFirstNight()
    {
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT concat_ws(' ', KIND, KEY, DETAIL) FROM test_books_audit(NULL, NULL)"
                     " ORDER BY KIND, KEY")),
                 QStringList());
    }

    // Every registration has its check-in type; every one that is no walk-in has its
    // reservation, which counts its rooms registered.
    void everyStayHasItsReservation()
    {
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT RSV_NO || '-' || MANAGE_NO FROM DA010MS"
                                             " WHERE NULLIF(TRIM(CHECKIN_TYPE), '') IS NULL ORDER BY 1")),
                 QStringList());
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT S.RSV_NO || '-' || S.MANAGE_NO FROM DA010MS S"
                                    " WHERE S.CHECKIN_TYPE <> '3'"
                                    "   AND NOT EXISTS (SELECT 1 FROM CA010MS C WHERE C.RSV_NO = S.RSV_NO)"
                                    " ORDER BY 1")),
                 QStringList());
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT C.RSV_NO FROM CA010MS C"
                     " WHERE C.CHECKIN_ROOM_CNT < (SELECT COUNT(*) FROM DA010MS S WHERE S.RSV_NO = C.RSV_NO"
                     "                                AND S.OUT_YN <> 'C')"
                     " ORDER BY 1")),
                 QStringList());
        // and each carries a master number, its group's or its own key (the registration
        // edit lists a stay's group by it: without one a stay is found but not opened)
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT RSV_NO || '-' || MANAGE_NO FROM DA010MS"
                                             " WHERE NULLIF(MASTER_NO, '') IS NULL ORDER BY 1")),
                 QStringList());
        // the house has walk-ins too, and they stay without one
        QVERIFY(TestDb::rows(
                    QStringLiteral("SELECT 1 FROM DA010MS S WHERE S.CHECKIN_TYPE = '3'"
                                   " AND NOT EXISTS (SELECT 1 FROM CA010MS C WHERE C.RSV_NO = S.RSV_NO)"))
                    .size() > 0);
    }

    // The complimentary and house-use list of the last closed month at 아펜호텔 lists every
    // such stay booked under a reservation that arrived in it.
    void complimentaryStaysAreListed()
    {
        const QString night = AddDays(GetTaskDate(), -1);
        const QString from = night.left(6) + QStringLiteral("01");
        const QStringList booked = TestDb::rows(
            QStringLiteral(
                "SELECT S.GUEST_NAME || '|' || S.ROOM_NO FROM DA010MS S"
                " WHERE S.UPJANG_CODE = '1001' AND S.GUEST_TYPE IN ('900', '910') AND S.OUT_YN <> 'C'"
                "   AND S.CHECKIN_TYPE <> '3' AND S.CHECKIN_DATE BETWEEN '%1' AND '%2'"
                " ORDER BY 1")
                .arg(from, night));
        TfrmDDS032 s;
        showActive(&s);
        s.cboUpjang->setCurrentIndex(s.cboUpjang->values().indexOf(QStringLiteral("1001")));
        typeInto(s.medDateFrom, from);
        typeInto(s.medDateTo, night);
        press(&s, Qt::Key_F3);
        QStringList listed;
        for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
            listed << s.rgrGrid->cellValue(s.ColumnOf(QStringLiteral("GUEST_NAME")), r) + u'|' +
                          s.rgrGrid->cellValue(s.ColumnOf(QStringLiteral("ROOM_NO")), r);
        for (const QString &stay : booked)
            QVERIFY2(listed.contains(stay), qPrintable(stay));
        // the month's first nights may fall on any weekday: there are such stays in it
        // whenever the month has closed nights before the business date
        if (night.right(2).toInt() >= 10)
            QVERIFY(!booked.isEmpty());
    }
};

QTEST_MAIN(TestDemoDay)
#include "tst_demoday.moc"
