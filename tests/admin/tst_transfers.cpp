// The automatic charge-transfer list: the list of the place searched, saved under it;
// codes checked against the place's eligible menus and the other outlets (screen and
// server); the lookup by name.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "admin/Admin.h"
#include "admin/DXH070.h"
#include "admin/DXI070.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QToolButton>
#include <QTest>

#include <memory>

namespace {

// Drives the DXI070 screen and its DXH070 lookup popup through keys and scripted modal dialogs,
// then checks the grid, the popup's records and the DZ070MS table that saves write to. Each slot
// builds a fresh session through start() before it creates a screen. The ModalScript in scope
// answers the dialogs the screen opens: mostly the operator password prompt that each saving case
// expects before F2 commits, and the error dialog named by kError. The server case skips the
// screen and calls the procedure on a connection of its own.
const QString kError = QStringLiteral("TfrmDZP911");

// Flattens the popup's query records into "code|name" strings from columns 0 and 1, in record
// order, so a case can compare the whole lookup or a prefix of it; an empty query gives an empty
// list.
QStringList lookupRows(TfrmDXH070 &popup)
{
    QStringList out;
    for (int r = 0; r < popup.cdsQuery.recordCount(); ++r)
        out << popup.cdsQuery.value(r, 0) + u'|' + popup.cdsQuery.value(r, 1);
    return out;
}

} // namespace

class TestTransfers : public ScreenCase
{
    Q_OBJECT

public:
    TestTransfers() : ScreenCase({.bring = CaseSetup::Nothing}) {}

private:
    // Replaces the session with one for empNo at the default place and clears the bound operator,
    // admin flag and client address globals. No operator stays bound until a password prompt binds
    // one, and nothing from an earlier slot carries over.
    void start(const QString &empNo = QStringLiteral("90001"), const QString &name = QStringLiteral("김관리"))
    {
        m_session = std::make_unique<TestSession>(TestSession::Place{}, empNo, name);
        OperatorEmpNo.clear();
        OperatorIsAdmin = false;
        ClientIP = QStringLiteral("10.1.2.3");
    }

private slots:
    void openedFromTheMenu()
    {
        start();
        ScreenRegistry registry;
        registerAdminScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DXI070")));
        // The registry filled by registerAdminScreens must create a TfrmDXI070 for the id DXI070;
        // a null or different widget fails the cast.
        QVERIFY(qobject_cast<TfrmDXI070 *>(w.get()));
    }

    // The workstation's list, a menu added to it; another place's list is its own and
    // takes its rows.
    void listOfThePlaceSearched()
    {
        start();
        ModalScript script;
        TfrmDXI070 s;
        showActive(&s);
        // F3 searches the workstation's place, 1001 in the table check below, which starts with
        // two rows.
        press(&s, Qt::Key_F3);
        QCOMPARE(gridRows(s.rgrGrid), (QStringList{"3001|레스토랑 라온", "D3001|미니바"}));
        press(&s, Qt::Key_F4);
        // The code is typed in lower case, yet the label resolves and the saved row reads D3002,
        // so case does not matter to the check.
        typeInto(named<TwEdit>(s, "edtMenuCode"), QStringLiteral("d3002"));
        // Moving focus away and back runs the edit's exit check, which fills the menu name label.
        s.rgrGrid->setFocus();
        named<TwEdit>(s, "edtMenuCode")->setFocus();
        QCOMPARE(named<TwLabel>(s, "wlbMenuCode")->text(), QStringLiteral("세탁"));
        shoot(s, QStringLiteral("DXI070"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        // A pending count of 0 shows the one scripted password prompt was consumed by the save.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(gridRows(s.rgrGrid), (QStringList{"3001|레스토랑 라온", "D3001|미니바", "D3002|세탁"}));

        press(&s, Qt::Key_F8);
        // Naming place 1004 and searching shows that place's own list, empty here, not 1001's.
        typeInto(named<TwEdit>(s, "edtUpjang"), QStringLiteral("1004"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtMenuCode"), QStringLiteral("D3003"));
        s.rgrGrid->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // Every row carries I_EMP_NO 90001, the operator the password bound, and the D3003 row is
        // filed under 1004, not under the workstation's place.
        QCOMPARE(
            TestDb::rows(
                QStringLiteral("SELECT UPJANG_CODE, MENU_CODE, I_EMP_NO FROM DZ070MS ORDER BY 1, 2")),
            (QStringList{"1001|3001|90001", "1001|D3001|90001", "1001|D3002|90001", "1004|D3003|90001"}));
        // After the save the grid shows 1004's single row only.
        QCOMPARE(gridRows(s.rgrGrid), QStringList{"D3003|전화요금"});
    }

    void codeChecked_data()
    {
        QTest::addColumn<QString>("code");
        // Each code below leaves the label empty and is refused by the save with the same
        // wrong-input message.
        QTest::newRow("unknown menu") << "D9999";
        QTest::newRow("outlet not directly managed") << "3009";
        QTest::newRow("the place itself") << "1001";
        QTest::newRow("outlet out of use") << "3010";
    }
    void codeChecked()
    {
        QFETCH(QString, code);
        start();
        ModalScript script;
        TfrmDXI070 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtMenuCode"), code);
        s.rgrGrid->setFocus();
        QCOMPARE(named<TwLabel>(s, "wlbMenuCode")->text(), QString());
        // Only the error dialog is scripted, with no password prompt, so the code is refused
        // before any password is asked.
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("메뉴코드(식음료업장)이(가) 잘못 입력되었습니다."));
        // The count stays at the two seeded rows, so nothing was written.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DZ070MS")), QStringList{"2"});
    }

    // The lookup lists the place's menus, then the other outlets; its filter takes a name.
    void lookupByName()
    {
        start();
        {
            ModalScript script;
            script.expect(QStringLiteral("TfrmDXH070")).run([](QDialog &d) {
                auto &popup = static_cast<TfrmDXH070 &>(d);
                // The place's D-prefixed menus come first, then outlet 1002; outlet 3009 is absent
                // from the whole list.
                QCOMPARE(lookupRows(popup).mid(0, 5),
                         (QStringList{"D3001|미니바", "D3002|세탁", "D3003|전화요금", "D3004|주차요금",
                                      "1002|가족호텔"}));
                QVERIFY(!lookupRows(popup).contains(QStringLiteral("3009|면세점")));
                typeInto(popup.edtMenuName, QStringLiteral("레스"));
                press(&popup, Qt::Key_F3);
                QCOMPARE(lookupRows(popup), QStringList{"3001|레스토랑 라온"});
                shoot(popup, QStringLiteral("DXH070"));
                // Accepting hands the current record, the filtered row, back through
                // PickTransferMenu's out parameters.
                d.accept();
            });
            QString code, name;
            QVERIFY(PickTransferMenu(QStringLiteral("1001"), code, name));
            QCOMPARE(code + u'|' + name, QStringLiteral("3001|레스토랑 라온"));
        }
        {
            // a pattern character is text, not a wildcard
            ModalScript script;
            script.expect(QStringLiteral("TfrmDXH070")).run([](QDialog &d) {
                auto &popup = static_cast<TfrmDXH070 &>(d);
                // "%" is matched as a literal character, and no name holds it, so the list
                // empties.
                typeInto(popup.edtMenuName, QStringLiteral("%"));
                press(&popup, Qt::Key_F3);
                QCOMPARE(popup.cdsQuery.recordCount(), 0);
                d.reject();
            });
            QString code, name;
            // Rejecting the popup makes PickTransferMenu return false.
            QVERIFY(!PickTransferMenu(QStringLiteral("1001"), code, name));
        }
    }

    // The server: the program's right of the bound operator, the code, the night audit.
    void serverChecks()
    {
        start();
        // Each call opens its own client connection, binds the operator whose password matches
        // through FN_DZ030MS_CHECK, then runs PR_DXI070_01 for place 1001 and returns its
        // AERROR_MSG, empty on success.
        auto call = [&](const QString &password, const QString &code, const QString &status) {
            auto c = TestDb::clientConnection(m_session->service());
            c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
            DataSet ds;
            c->exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DXI070_01('1001', $1, NULL, '1.2.3.4', $2)"),
                    {code, status}, &ds);
            return ds.value(0, 0);
        };
        // front02 binds a clerk who lacks DXI070's right, so the call is refused before the code
        // is looked at.
        QCOMPARE(call(QStringLiteral("front02"), QStringLiteral("D3002"), QStringLiteral("2")),
                 QStringLiteral("이수진님은 '자동매출이체[DXI070]' 프로그램의 권한이 없습니다."));
        // admin01 holds the right, but outlet 3009 is still refused as a code.
        QCOMPARE(call(QStringLiteral("admin01"), QStringLiteral("3009"), QStringLiteral("2")),
                 QStringLiteral("메뉴코드(식음료업장)이(가) 잘못 입력되었습니다."));
        // Status 3 with code 3001 answers with no message and removes that row, leaving D3001
        // alone.
        QCOMPARE(call(QStringLiteral("admin01"), QStringLiteral("3001"), QStringLiteral("3")), QString());
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT MENU_CODE FROM DZ070MS")), QStringList{"D3001"});
    }
};

QTEST_MAIN(TestTransfers)
#include "tst_transfers.moc"
