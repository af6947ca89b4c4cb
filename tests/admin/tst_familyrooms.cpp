// The family hotel's rooms sold per building: opened from its menu entry on the business
// month, one row per date and room type of the site's family hotel only, two columns per
// building of its building master (rooms and guests), empty where a building sold none of
// the type; a building added to the master, or another family hotel named by the site,
// is followed at the next search.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "admin/Admin.h"
#include "admin/DXI710.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QtTest>

#include <memory>

namespace {

// The fixture's month, before any demo day close.
const QString kFrom = QStringLiteral("20200101"), kTo = QStringLiteral("20200131");

// What the screen should list, from the table and the master directly: per date and room
// type of the family hotel, each building's rooms and guests ("" where it has no line).
QStringList expectedRows()
{
    return TestDb::rows(
        QStringLiteral(
            "WITH P AS (SELECT ITEM1 AS PLACE FROM ZX010MS WHERE HEAD = 'DX100' AND DETAIL = '01'),"
            " B AS (SELECT DONG_GUBUN FROM DZ021MS, P WHERE UPJANG_CODE = P.PLACE AND EXIST_ROOM = 'Y'),"
            " K AS (SELECT DISTINCT TASK_DATE, ROOM_TYPE FROM DE030MS, P"
            "        WHERE UPJANG_CODE = P.PLACE AND TASK_DATE BETWEEN '%1' AND '%2')"
            " SELECT K.TASK_DATE || '|' || K.ROOM_TYPE || '|' || STRING_AGG(COALESCE((SELECT SUM(ROOMS)::TEXT"
            "   FROM DE030MS E, P WHERE E.UPJANG_CODE = P.PLACE AND E.TASK_DATE = K.TASK_DATE AND E.ROOM_TYPE = K.ROOM_TYPE"
            "    AND E.DONG_GUBUN = B.DONG_GUBUN), '') || '|' || COALESCE((SELECT SUM(GUESTS)::TEXT"
            "   FROM DE030MS E, P WHERE E.UPJANG_CODE = P.PLACE AND E.TASK_DATE = K.TASK_DATE AND E.ROOM_TYPE = K.ROOM_TYPE"
            "    AND E.DONG_GUBUN = B.DONG_GUBUN), ''), '|' ORDER BY B.DONG_GUBUN)"
            "  FROM K CROSS JOIN B GROUP BY K.TASK_DATE, K.ROOM_TYPE ORDER BY K.TASK_DATE, K.ROOM_TYPE")
            .arg(kFrom, kTo));
}

QStringList expectedTitles()
{
    QStringList out{QStringLiteral("영업일자"), QStringLiteral("객실타입")};
    for (const QString &name : TestDb::rows(QStringLiteral(
             "SELECT NVL(DONG_SHORT_NAME, DONG_NAME) FROM DZ021MS WHERE EXIST_ROOM = 'Y'"
             "   AND UPJANG_CODE = (SELECT ITEM1 FROM ZX010MS WHERE HEAD = 'DX100' AND DETAIL = '01')"
             " ORDER BY DONG_GUBUN")))
        out << name + u'R' << name + u'G';
    return out;
}

QStringList titles(const TCustomRealGrid &g)
{
    QStringList out;
    for (int c = 0; c < g.colCount(); ++c)
        out << g.column(c).title();
    return out;
}

} // namespace

class TestFamilyRooms : public ScreenCase
{
    Q_OBJECT

    ScreenRegistry m_registry;

    std::unique_ptr<TfrmDXI710> openSearched()
    {
        std::unique_ptr<TfrmDXI710> s(
            qobject_cast<TfrmDXI710 *>(m_registry.create(QStringLiteral("DXI710"))));
        if (!s)
            return s;
        showActive(s.get());
        s->medDateFrom->setValue(kFrom);
        s->medDateTo->setValue(kTo);
        press(s.get(), Qt::Key_F3);
        return s;
    }

    void setUpClass() override
    {
        registerAdminScreens(m_registry);
        // two lines of one building and type add up; another place and another month
        // stay out
        TestDb::classFixture([](const QString &) {
            TestDb::write(QStringLiteral(
                "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, EXCLUSIVE_CODE, GUEST_TYPE,"
                " MARKET_SEGMENT, NATION_CODE, ROOMS, GUESTS) VALUES"
                " ('20200103', '1002', '01', 'D', '01', '11', 'A', 'KR', 2, 5),"
                " ('20200103', '1002', '01', 'D', '02', '11', 'A', 'KR', 1, 2),"
                " ('20200103', '1002', '07', 'D', '01', '11', 'A', 'KR', 1, 4),"
                " ('20200103', '1002', '03', 'H', '01', '11', 'A', 'KR', 1, 2),"
                " ('20200131', '1002', '13', 'P', '01', '11', 'A', 'KR', 4, 9),"
                " ('20200103', '1003', '30', 'D', '01', '11', 'A', 'KR', 9, 9),"
                " ('20200201', '1002', '01', 'D', '01', '11', 'A', 'KR', 7, 7)"));
        });
    }

private slots:
    // From the menu: the business month up to the business date; then the fixture's
    // month against the table read directly, the buildings from the master in order.
    void listsTheFamilyHotelByBuilding()
    {
        ModalScript script;
        std::unique_ptr<TfrmDXI710> s(
            qobject_cast<TfrmDXI710 *>(m_registry.create(QStringLiteral("DXI710"))));
        QVERIFY(s);
        showActive(s.get());
        QCOMPARE(s->windowTitle(), QStringLiteral("가족호텔 객실 판매현황(시설)"));
        QCOMPARE(s->medDateFrom->value(), GetTaskDate().left(6) + QStringLiteral("01"));
        QCOMPARE(s->medDateTo->value(), GetTaskDate());
        s->medDateFrom->setValue(kFrom);
        s->medDateTo->setValue(kTo);
        press(s.get(), Qt::Key_F3);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));

        const QStringList heads = expectedTitles();
        QCOMPARE(heads.size(), 2 + 2 * 13);
        QCOMPARE(titles(*s->rgrGrid), heads);
        QCOMPARE(s->rgrGrid->column(2).group(), QStringLiteral("누리마을 1동"));
        const QStringList rows = expectedRows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(gridRows(s->rgrGrid), rows);
        // the two lines of building 01 add up; building 02 sold no D room
        QVERIFY2(rows[0].startsWith(QStringLiteral("20200103|D|3|7|||")), qPrintable(rows[0]));
        QCOMPARE(s->rgrGrid->footerText(s->ColumnOf(u"ROOMS_01")) + u'|' +
                     s->rgrGrid->footerText(s->ColumnOf(u"GUESTS_13")),
                 QStringLiteral("3|9"));
        shoot(*s, QStringLiteral("DXI710"));
    }

    // The columns follow the master and the site's family hotel at the next search,
    // without opening the screen again.
    void buildingsFollowTheMaster_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("buildings");
        QTest::newRow("a building added")
            << QStringLiteral(
                   "INSERT INTO DZ021MS (UPJANG_CODE, DONG_GUBUN, DONG_NAME, DONG_SHORT_NAME, EXIST_ROOM)"
                   " VALUES ('1002', '14', '여울마을 14동', NULL, 'Y');"
                   "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, ROOMS, GUESTS)"
                   " VALUES ('20200103', '1002', '14', 'H', 2, 6)")
            << 14;
        QTest::newRow("a building without rooms")
            << QStringLiteral(
                   "UPDATE DZ021MS SET EXIST_ROOM = 'N' WHERE UPJANG_CODE = '1002' AND DONG_GUBUN = '05'")
            << 12;
        QTest::newRow("another family hotel")
            << QStringLiteral("UPDATE ZX010MS SET ITEM1 = '1003' WHERE HEAD = 'DX100' AND DETAIL = '01'")
            << 1;
    }
    void buildingsFollowTheMaster()
    {
        QFETCH(QString, change);
        QFETCH(int, buildings);
        ModalScript script;
        std::unique_ptr<TfrmDXI710> s = openSearched();
        QVERIFY(s);
        QCOMPARE(s->rgrGrid->colCount(), 2 + 2 * 13);
        for (const QString &statement : change.split(u';'))
            TestDb::write(statement);
        press(s.get(), Qt::Key_F3);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QCOMPARE(s->rgrGrid->colCount(), 2 + 2 * buildings);
        QCOMPARE(titles(*s->rgrGrid), expectedTitles());
        QCOMPARE(gridRows(s->rgrGrid), expectedRows());
        // every building's columns are summed
        QCOMPARE(s->SumColumns.size(), 2 * buildings);
    }
};

QTEST_MAIN(TestFamilyRooms)
#include "tst_familyrooms.moc"
