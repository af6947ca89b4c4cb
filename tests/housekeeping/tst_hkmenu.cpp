// Every housekeeping entry of the menu opens its screen through the program factory.
#include "ScreenCase.h"
#include "TestDb.h"

#include "app/base/ScreenRegistry.h"
#include "housekeeping/Housekeeping.h"

#include <QTest>

#include <memory>

namespace {
// the screens built so far
const QStringList kBuilt{
    QStringLiteral("DGI010"), QStringLiteral("DGI020"), QStringLiteral("DGI030"), QStringLiteral("DGI060"),
    QStringLiteral("DXI040"), QStringLiteral("DXI050"), QStringLiteral("DXI060"),
    // room stock
    QStringLiteral("DHI010"), QStringLiteral("DHI020"), QStringLiteral("DHI030"), QStringLiteral("DHS030"),
    QStringLiteral("DHS040"), QStringLiteral("DHS050"), QStringLiteral("DII010"), QStringLiteral("DII020"),
    QStringLiteral("DII030"), QStringLiteral("DIS030"), QStringLiteral("DIS040"), QStringLiteral("DJI010"),
    QStringLiteral("DJI020"), QStringLiteral("DJS020"), QStringLiteral("DJS030"), QStringLiteral("DGI040"),
    QStringLiteral("DGI050"), QStringLiteral("DGS020"), QStringLiteral("DGS030"), QStringLiteral("DGS040"),
    QStringLiteral("DGS050"), QStringLiteral("DGS060"), QStringLiteral("DGS200"), QStringLiteral("DGS220")};
} // namespace

class TestHkMenu : public ScreenCase
{
    Q_OBJECT

private slots:
    // One data row per listed screen id, named by the id.
    void menuEntriesOpenTheirScreens_data()
    {
        QTest::addColumn<QString>("id");
        for (const QString &id : kBuilt)
            QTest::newRow(qPrintable(id)) << id;
    }
    void menuEntriesOpenTheirScreens()
    {
        QFETCH(QString, id);
        ScreenRegistry registry;
        registerHousekeepingScreens(registry);
        // A missing id fails here, before create() could return nothing.
        QVERIFY(registry.contains(id));
        // the caption the menu gives the entry is the screen's own
        const QString menuName =
            TestDb::rows(QStringLiteral("SELECT PROGRAM_NAME FROM ZA050MS"
                                        " WHERE PROJECT_ID = 'TAVO_D' AND PROGRAM_ID = '%1'")
                             .arg(id))
                .value(0);
        std::unique_ptr<QWidget> w(registry.create(id));
        QVERIFY(w);
        // Each screen's object name is "frm" followed by its id, as in "frmDGS040".
        QCOMPARE(w->objectName(), QStringLiteral("frm") + id);
        // The window title must match the caption the menu shows for the entry.
        QCOMPARE(w->windowTitle(), menuName);
    }
};

QTEST_MAIN(TestHkMenu)
#include "tst_hkmenu.moc"
