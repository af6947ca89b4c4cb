// The stay history (DBS170) on the demo resort finds its stays: the history starts from
// the reservations, and every demo stay that is no walk-in was booked under one. The case
// only reads.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Session.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "roomstatus/MemberInquiries.h"

#include <QTest>

class TestDemoHistory : public ScreenCase
{
    Q_OBJECT

public:
    TestDemoHistory()
        : ScreenCase({.bring = CaseSetup::ClassSession,
                      .place = {QStringLiteral("1001")},
                      .services = true,
                      .noPrinters = true})
    {}

private slots:
    // The guests in house at 아펜호텔 by name, over the days they arrived: each stay listed.
    void guestsInHouseAreFound_data()
    {
        QTest::addColumn<QString>("guest");
        QTest::newRow("arrived yesterday") << "홍길동";
        QTest::newRow("a group's room") << "이등산";
        QTest::newRow("on a package") << "한패키";
    }
    void guestsInHouseAreFound()
    {
        QFETCH(QString, guest);
        const QStringList stay = TestDb::rows(
            QStringLiteral(
                "SELECT concat_ws('|', CAST(CAST(SUBSTR(RSV_NO, 3, 8) AS NUMERIC) AS TEXT) || '-' || MANAGE_NO,"
                " CHECKIN_DATE) FROM DA010MS WHERE UPJANG_CODE = '1001' AND GUEST_NAME = '%1'"
                " AND OUT_YN = 'N'")
                .arg(guest));
        QCOMPARE(stay.size(), 1);
        const QString arrived = stay.first().section(u'|', 1);
        ModalScript script;
        TfrmDBS170 s;
        showActive(&s);
        typeInto(s.medDateFrom, AddDays(arrived, -1));
        typeInto(s.medDateTo, GetTaskDate());
        s.edtGuestName->setText(guest);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList());
        QStringList listed;
        for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
            listed << s.rgrGrid->cellValue(s.ColumnOf(QStringLiteral("TEMP_RSV_NO")), r) + u'|' +
                          s.rgrGrid->cellValue(s.ColumnOf(QStringLiteral("CHECKIN_DATE")), r);
        QCOMPARE(listed, stay);
    }
};

QTEST_MAIN(TestDemoHistory)
#include "tst_demohistory.moc"
