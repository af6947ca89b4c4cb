// The arrivals popup: what each search lists, the single match that picks itself once
// the search is done, the filters and the member columns.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/ZZI000.h"
#include "frontdesk/DAH010.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QTest>

#include <memory>

namespace {

TRealDBGrid *arrivalsGrid(QDialog &d)
{
    return d.findChild<TRealDBGrid *>("rgrGrid");
}

// The short reservation numbers listed, in the grid's order.
QStringList listed(QDialog &d)
{
    QStringList out;
    TRealDBGrid *grid = arrivalsGrid(d);
    for (int r = 0; r < grid->rowCount(); ++r)
        out << grid->cellValue(0, r);
    return out;
}

} // namespace

class TestArrivals : public ScreenCase
{
    Q_OBJECT

private slots:
    // A search that leaves one reservation confirms it by itself once the list is shown;
    // two or more (or none) leave the popup open for the clerk.
    void searchWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("searchAll");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("status");

        // no word: today's and yesterday's arrivals of this place with rooms left,
        // cancelled ones left out
        QTest::newRow("no word") << QString() << false
                                 << QStringList{"90101", "90102", "90103", "90105", "90107"} << QString();
        QTest::newRow("three guests 이")
            << QStringLiteral("이") << false << QStringList{"90101", "90103", "90107"} << QString();
        QTest::newRow("one guest 이단")
            << QStringLiteral("이단") << false << QStringList{"90101"} << QString();
        QTest::newRow("number") << QStringLiteral("90102") << false << QStringList{"90102"} << QString();
        QTest::newRow("padded word") << QStringLiteral("  이단독 ") << false << QStringList{"90101"}
                                     << QString();
        // the other place's 한빛예약 and 한예약 only with search-all, and the reservations of
        // the hundred days around that the house's guests named 한 stayed or stay under
        QTest::newRow("한, this place") << QStringLiteral("한") << false << QStringList{"90102"} << QString();
        QTest::newRow("한, everywhere")
            << QStringLiteral("한") << true
            << QStringList{"90102", "90106", "80001", "70001", "60001", "94408", "71", "1"} << QString();
        QTest::newRow("cancelled only") << QStringLiteral("최취소") << false << QStringList{}
                                        << QStringLiteral("검색된 결과가 없습니다.");
        QTest::newRow("cancelled, everywhere")
            << QStringLiteral("최취소") << true << QStringList{"80002", "90104"} << QString();
    }
    void searchWord()
    {
        QFETCH(QString, word);
        QFETCH(bool, searchAll);
        QFETCH(QStringList, rows);
        QFETCH(QString, status);
        const bool single = rows.size() == 1;
        ModalScript script;
        auto &popup = script.expect("TfrmDAH010");
        if (single) {
            popup.run([](QDialog &d) { QTRY_VERIFY(!d.isVisible()); });
        } else {
            popup.run([&](QDialog &d) {
                QStringList got = listed(d);
                std::sort(got.begin(), got.end());
                QStringList want = rows;
                std::sort(want.begin(), want.end());
                QCOMPARE(got, want);
                QCOMPARE(d.findChild<TStatusBar *>("stbMessage")->panelText(1), status);
                // nothing closes it behind the clerk's back
                QTest::qWait(50);
                QVERIFY(d.isVisible());
                if (word.isEmpty() && !searchAll)
                    shoot(d, "DAH010");
            });
            popup.press("bbtClose");
        }
        QString rsvNo = QStringLiteral("unset");
        const bool ok = OpenArrivals(nullptr, {}, searchAll, word, rsvNo);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(ok, single);
        QCOMPARE(rsvNo, single ? rows.first() : QStringLiteral("unset"));
    }

    // The list is ordered by arrival (latest first), then guest; the footers count the
    // rows and sum the reserved and registered rooms; yesterday's arrivals are yellow.
    void listAndFooters()
    {
        TestDb::write("UPDATE CA010MS SET CHECKIN_ROOM_CNT = 1 WHERE RSV_NO = '9900090102'");
        ModalScript script;
        script.expect("TfrmDAH010")
            .run([](QDialog &d) {
                TRealDBGrid *grid = arrivalsGrid(d);
                QCOMPARE(listed(d), (QStringList{"90101", "90103", "90102", "90105", "90107"}));
                QCOMPARE(grid->cellValue(2, 1), QStringLiteral("이정회"));
                QCOMPARE(grid->cellValue(1, 2), QStringLiteral("60206,60208,60209"));
                QCOMPARE(grid->footerText(0), QStringLiteral("5"));
                QCOMPARE(grid->footerValue(11), Decimal::fromInt(7));
                QCOMPARE(grid->footerValue(12), Decimal::fromInt(1));
                QCOMPARE(grid->cellValue(17, 0), QStringLiteral("1"));
                QCOMPARE(grid->cellValue(17, 4), QStringLiteral("2"));
                // the member columns belong to the membership hotel
                for (int col : {3, 4, 6})
                    QVERIFY(!grid->column(col).visible());
            })
            .press("bbtClose");
        QString rsvNo;
        QVERIFY(!OpenArrivals(nullptr, {}, false, {}, rsvNo));
    }

    // Changing a filter searches again at once; a type with one arrival picks it.
    void filtersSearchAgain()
    {
        ModalScript script;
        script.expect("TfrmDAH010").run([](QDialog &d) {
            auto *type = d.findChild<TwCombo *>("cboRoomType");
            type->setValue(QStringLiteral("TW"));
            QCOMPARE(listed(d), (QStringList{"90103", "90107"}));
            auto *group = d.findChild<TwCombo *>("cboMemberGroupCode");
            // the member 0001000100 is of group 1 (정회원)
            group->setValue(QStringLiteral("1"));
            QTRY_VERIFY(!d.isVisible());
        });
        QString rsvNo;
        QVERIFY(OpenArrivals(nullptr, {}, false, {}, rsvNo));
        QCOMPARE(rsvNo, QStringLiteral("90103"));
    }

    // In the membership hotel the member columns are shown.
    void membershipHotelShowsMembers()
    {
        MembershipHotel = true;
        ModalScript script;
        script.expect("TfrmDAH010")
            .run([](QDialog &d) {
                for (int col : {3, 4, 6})
                    QVERIFY(arrivalsGrid(d)->column(col).visible());
            })
            .press("bbtClose");
        QString rsvNo;
        QVERIFY(!OpenArrivals(nullptr, {}, false, QStringLiteral("이"), rsvNo));
    }

private:
};

QTEST_MAIN(TestArrivals)
#include "tst_arrivals.moc"
