// The frame the screen suites stand on: a case's session as the suite declares it, the
// hooks run after it comes up and before it goes down; what a grid or a data set shows
// read by field name, a field that is not there refused.
#include "FieldRead.h"
#include "ScreenCase.h"

#include "app/base/Session.h"
#include "platform/ClientDataSet.h"
#include "platform/RealGrid.h"

#include <QtTest>

class TestTestSupport : public ScreenCase
{
    Q_OBJECT

public:
    TestTestSupport()
        : ScreenCase(
              {.place = {QStringLiteral("1003")}, .noOperator = true, .clientIp = QStringLiteral("10.9.8.7")})
    {}

private:
    QStringList m_steps;
    void setUpClass() override { m_steps << QStringLiteral("class"); }
    void setUp() override { m_steps << QStringLiteral("case:") + (m_session ? CurUpjangCode : QString()); }
    void tearDown() override { m_steps << QStringLiteral("down:") + (m_session ? CurUpjangCode : QString()); }

    // Rooms by number and state, the third column showing no field.
    static void fillRooms(TRealGrid &g)
    {
        g.setColumnSpecs({QStringLiteral("객실;field=ROOM_NO"), QStringLiteral("상태;field=ROOM_STATUS"),
                          QStringLiteral("비고")});
        g.appendRow(RowStatus::Unchanged,
                    {QStringLiteral("60201"), QStringLiteral("VC"), QStringLiteral("a")});
        g.appendRow(RowStatus::Unchanged,
                    {QStringLiteral("60202"), QStringLiteral("OD"), QStringLiteral("b")});
    }

private slots:
    void sessionAsDeclared()
    {
        QVERIFY(m_session);
        QCOMPARE(CurUpjangCode, QStringLiteral("1003"));
        QCOMPARE(ClientIP, QStringLiteral("10.9.8.7"));
        QVERIFY(OperatorEmpNo.isEmpty());
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tavo_D"));
    }
    void hooksAroundTheSession()
    {
        // the first case's set-up and tear-down, then this one's set-up
        QCOMPARE(m_steps, (QStringList{"class", "case:1003", "down:1003", "case:1003"}));
    }

    void gridByField()
    {
        TRealGrid g;
        fillRooms(g);
        QCOMPARE(cell(&g, 1, u"ROOM_STATUS"), QStringLiteral("OD"));
        QCOMPARE(cell(&g, 0, u"room_no"), QStringLiteral("60201"));
        QCOMPARE(fieldRows(&g, {"ROOM_STATUS", "ROOM_NO"}), (QStringList{"VC|60201", "OD|60202"}));
        const auto rows = rowMaps(&g);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].value(QStringLiteral("ROOM_NO")), QStringLiteral("60202"));
        QCOMPARE(rows[1].keys(), (QStringList{"ROOM_NO", "ROOM_STATUS"}));
    }
    void gridRefusesAMissingField()
    {
        TRealGrid g;
        fillRooms(g);
        QEXPECT_FAIL("", "no column of the grid shows the field", Continue);
        QCOMPARE(cell(&g, 0, u"ROOM_TYPE"), QString());
    }
    void dataSetByField()
    {
        TClientDataSet ds;
        QCOMPARE(fieldRows(ds, {"ROOM_NO"}), QStringList());
        ds.addField(QStringLiteral("ROOM_NO"));
        ds.addField(QStringLiteral("GUEST_NAME"));
        ds.open();
        for (const auto &[room, guest] : {std::pair{"60301", "김영희"}, std::pair{"60302", "이철수"}}) {
            ds.append();
            ds.setFieldValue(u"ROOM_NO", QString::fromUtf8(room));
            ds.setFieldValue(u"GUEST_NAME", QString::fromUtf8(guest));
            ds.post();
        }
        QCOMPARE(fieldRows(ds, {"GUEST_NAME", "ROOM_NO"}), (QStringList{"김영희|60301", "이철수|60302"}));
        QCOMPARE(value(ds, 1, u"ROOM_NO"), QStringLiteral("60302"));
        QEXPECT_FAIL("", "the data set has no such field", Continue);
        QCOMPARE(value(ds, 0, u"ROOM_TYPE"), QString());
    }
};

QTEST_MAIN(TestTestSupport)
#include "tst_testsupport.moc"
