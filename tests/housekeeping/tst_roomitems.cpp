// Room items: a minibar item added with its code drawn by the server and its price split
// as the minibar's sales are, a kind without VAT left unsplit, refusals that say what is
// wrong, the night-audit lock, and the procedure as the workstation's role calls it.
#include "FieldRead.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Session.h"
#include "common/Pickers.h"
#include "housekeeping/DXI050.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QTest>

#include <memory>

namespace {

// Class name of the error dialog that refusals are answered on.
const QString kError = QStringLiteral("TfrmDZP911");

// Lists DZ050MS rows of place 1001 for one kind, ordered by code. `more` is pasted raw into the
// WHERE clause, so it must begin with " AND". concat_ws drops NULL columns, so an item without a
// material code gives eight fields instead of nine.
QStringList items(const QString &kind, const QString &more = {})
{
    return TestDb::rows(
        QStringLiteral("SELECT concat_ws('|', FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, NET_AMT, VAT_AMT,"
                       " SVC_AMT, PRIORITY, JAJAE_CD, USE_YN) FROM DZ050MS"
                       " WHERE UPJANG_CODE = '1001' AND FIXTURE_GUBUN = '%1'%2 ORDER BY FIXTURE_CODE")
            .arg(kind, more));
}

} // namespace

class TestRoomItems : public ScreenCase
{
    Q_OBJECT

public:
    // No operator is preset; each save scripts the password just before F2.
    TestRoomItems() : ScreenCase({.noOperator = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    // F3 after typing the kind also sets the layout that depends on the kind: its label, whether
    // net and VAT show, and the title of grid column 2.
    void search(TfrmDXI050 &s, const QString &kind)
    {
        typeInto(s.edtFixtureGubun, kind);
        press(&s, Qt::Key_F3);
    }
    // F4 opens a new row; focus then moves to the priority field, so leaving the price field
    // computes the split before the caller reads it or presses F2.
    void typeItem(TfrmDXI050 &s, const QString &name, const QString &sale)
    {
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtFixtureName"), name);
        typeInto(named<TwNumEdit>(s, "nedSaleAmt"), sale);
        named<TwEdit>(s, "edtPrioriry")->setFocus();
    }

private slots:
    // A minibar item: the next code of the kind, the price split exactly, the three parts
    // adding up to it; typing the same price again asks the server nothing new.
    void minibarItem()
    {
        ModalScript script;
        TfrmDXI050 s;
        showActive(&s);
        search(s, QStringLiteral("16"));
        // Kind 16 shows the net and VAT labels and titles column 2 as the sale price.
        QCOMPARE(named<TwLabel>(s, "wlbFixtureGubun")->text(), QStringLiteral("미니바"));
        QVERIFY(named<TwNumLabel>(s, "nlbNet")->isVisibleTo(&s));
        QCOMPARE(s.rgrGrid->column(2).title(), QStringLiteral("판매단가"));
        typeItem(s, QStringLiteral("견과류"), QStringLiteral("6050"));
        // 6050 splits into a net of 5000 and a VAT of 550; the stored row adds a service charge of
        // 500, and 5000 + 550 + 500 = 6050.
        QCOMPARE(named<TwNumLabel>(s, "nlbNet")->value().toString(), QStringLiteral("5000"));
        QCOMPARE(named<TwNumLabel>(s, "nlbVat")->value().toString(), QStringLiteral("550"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // Code 0010 is the next code the server draws for kind 16. It is stored with priority 99
        // and USE_YN Y, and without a material code, which concat_ws leaves out.
        QCOMPARE(items(QStringLiteral("16"), QStringLiteral(" AND FIXTURE_CODE = '0010'")),
                 QStringList{"0010|견과류|6050|5000|550|500|99|Y"});
        shoot(s, QStringLiteral("DXI050"));
    }

    // A damage is charged without a service charge: its price splits into net and VAT
    // alone. The material picker opens on a double click on the item's fields, never
    // while the panel is shut.
    void damageItemAndMaterialPicker()
    {
        ModalScript script;
        TfrmDXI050 s;
        showActive(&s);
        // Before F3 the screen is in search mode, and a double click there opens no dialog.
        QTest::mouseDClick(named<TwEdit>(s, "edtFixtureName"), Qt::LeftButton); // search mode: nothing opens
        QCOMPARE(script.dialogs(), QStringList());
        search(s, QStringLiteral("17"));
        press(&s, Qt::Key_F4);
        // The picker TfrmDZP130 is scripted before the double click that opens it: the search word
        // is typed, the search is run, and OK takes the row the picker then has selected.
        script.expect(QStringLiteral("TfrmDZP130"))
            .run([](QDialog &d) {
                auto &p = static_cast<TfrmPicker &>(d);
                p.edtSearchWord->setText(QStringLiteral("맥주"));
                p.bbtSearch->click();
            })
            .press(QStringLiteral("bbtOK"));
        QTest::mouseDClick(named<TwEdit>(s, "edtFixtureName"), Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        // The pick fills the material code and its label, and copies the material's name into the
        // item name.
        QCOMPARE(named<TwEdit>(s, "edtJajaeCode")->text(), QStringLiteral("20010002"));
        QCOMPARE(named<TwLabel>(s, "wlbJajaeCode")->text(), QStringLiteral("맥주 355ml"));
        QCOMPARE(named<TwEdit>(s, "edtFixtureName")->text(), QStringLiteral("맥주 355ml"));
        typeInto(named<TwNumEdit>(s, "nedSaleAmt"), QStringLiteral("11000"));
        named<TwEdit>(s, "edtPrioriry")->setFocus();
        // For kind 17, 11000 splits into 10000 net and 1000 VAT, with no service charge, as the
        // stored 0 shows.
        QCOMPARE(named<TwNumLabel>(s, "nlbNet")->value().toString(), QStringLiteral("10000"));
        QCOMPARE(named<TwNumLabel>(s, "nlbVat")->value().toString(), QStringLiteral("1000"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(items(QStringLiteral("17"), QStringLiteral(" AND FIXTURE_CODE = '0003'")),
                 QStringList{"0003|맥주 355ml|11000|10000|1000|0|99|20010002|Y"});
    }

    // Linen has no VAT: net and VAT hidden, a new price leaves them as loaded.
    void kindWithoutVat()
    {
        ModalScript script;
        TfrmDXI050 s;
        showActive(&s);
        search(s, QStringLiteral("11"));
        // Kind 11 hides the net and VAT labels and titles column 2 as a plain unit price.
        QVERIFY(!named<TwNumLabel>(s, "nlbNet")->isVisibleTo(&s));
        QCOMPARE(s.rgrGrid->column(2).title(), QStringLiteral("단가"));
        // The row is taken before the edit, so the expected row below differs only in the price.
        const QStringList before = items(QStringLiteral("11"), QStringLiteral(" AND FIXTURE_CODE = '0001'"));
        // Row 0 is the first item listed, code 0001, given the order by code that items() also
        // uses.
        clickCell(s.rgrGrid, 1, 0);
        typeInto(named<TwNumEdit>(s, "nedSaleAmt"), QStringLiteral("4500"));
        named<TwEdit>(s, "edtPrioriry")->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QString expected = before.value(0);
        // Only the sale price changes from 4000 to 4500; net, VAT and service stay as loaded. The
        // replace assumes "|4000|" occurs once in the row, at the price.
        expected.replace(QStringLiteral("|4000|"), QStringLiteral("|4500|"));
        QCOMPARE(items(QStringLiteral("11"), QStringLiteral(" AND FIXTURE_CODE = '0001'")),
                 QStringList{expected});
    }

    // Each row types a new kind-16 item that is refused at F2 with the given message.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sale");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << ""
                                 << "1000"
                                 << "품목코드명이(가) 잘못 입력되었습니다.";
        QTest::newRow("negative price") << "땅콩"
                                        << "-1"
                                        << "판매단가이(가) 잘못 입력되었습니다.";
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, sale);
        QFETCH(QString, message);
        // The kind's rows are taken before the screen opens, so any write made during the refusal
        // would show in the compare at the end.
        const QStringList before = items(QStringLiteral("16"));
        ModalScript script;
        TfrmDXI050 s;
        showActive(&s);
        search(s, QStringLiteral("16"));
        typeItem(s, name, sale);
        // Only the error answer is queued; the refusal comes before any password is asked for.
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), message);
        QCOMPARE(items(QStringLiteral("16")), before);
    }

    void nightAuditLock()
    {
        const QStringList before = items(QStringLiteral("16"));
        ModalScript script;
        TfrmDXI050 s;
        showActive(&s);
        search(s, QStringLiteral("16"));
        typeItem(s, QStringLiteral("땅콩"), QStringLiteral("3000"));
        // The audit starts between typing and F2; the audit message is the only one shown and the
        // item list is unchanged.
        startAudit();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(items(QStringLiteral("16")), before);
    }

    // `record` is a raw insert with a {day} token, handed to TestDb::onQuietDays before it is
    // written. With no record, the deleted item is gone from the master (an empty `after`); with
    // one, item 0003 stays, marked N.
    void deleteWithRecords_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("no records") << "" << QStringList{};
        QTest::newRow("put into a room")
            << "INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, FIXTURE_CNT,"
               " MAID_NO) VALUES ('1001', '{day}', '60201', '11', '0003', 1, 2, '0001')"
            << QStringList{"0003|침대시트|N"};
        QTest::newRow("lost")
            << "INSERT INTO DH020MS (UPJANG_CODE, TASK_DATE, LOSS_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, DONG_GUBUN,"
               " FIXTURE_CNT, INSERT_EMP_NO) VALUES ('1001', '{day}', '02', '11', '0003', 1, '60', 1, '90003')"
            << QStringList{"0003|침대시트|N"};
    }
    // An item that records name is kept in the master, out of use, when deleted: the
    // lists that join the master keep its records and no picker offers it any more.
    void deleteWithRecords()
    {
        QFETCH(QString, record);
        QFETCH(QStringList, after);
        if (!record.isEmpty())
            TestDb::write(TestDb::onQuietDays(record));
        ModalScript script;
        TfrmDXI050 s;
        showActive(&s);
        search(s, QStringLiteral("11"));
        // The click goes to the grid row whose FIXTURE_CODE is 0003, found by its index, so the
        // selection does not depend on the list's order.
        clickCell(s.rgrGrid, 1, int(fieldRows(s.rgrGrid, {"FIXTURE_CODE"}).indexOf(QStringLiteral("0003"))));
        // F9 asks for confirmation on TfrmDZP912, answered yes; the delete is written only at the
        // F2 that follows.
        script.answer(QStringLiteral("bbtYes"), QStringLiteral("TfrmDZP912"));
        press(&s, Qt::Key_F9);
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT concat_ws('|', FIXTURE_CODE, FIXTURE_NAME, USE_YN) FROM DZ050MS"
                                    " WHERE UPJANG_CODE = '1001' AND FIXTURE_GUBUN = '11'"
                                    " AND FIXTURE_CODE = '0003'")),
                 after);
        // The grid, read again after the save, shows the same state for 0003 as the table.
        QCOMPARE(
            fieldRows(s.rgrGrid, {"FIXTURE_CODE", "FIXTURE_NAME", "USE_YN"}).filter(QStringLiteral("0003|")),
            after);
    }

    // `amounts` holds the sale price, net, VAT and service in that order. In "split off", 6000 +
    // 550 + 500 = 7050, not 6050, and the message quotes all four values; "unknown kind" and
    // "negative" echo the value refused in parentheses.
    void procedureAsClient_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<QString>("answer");
        QTest::newRow("minibar") << "16"
                                 << "6050,5000,550,500"
                                 << "";
        QTest::newRow("linen unsplit") << "11"
                                       << "4000,0,0,0"
                                       << "";
        QTest::newRow("split off") << "16"
                                   << "6050,6000,550,500"
                                   << "공급가와 부가세의 합계가 판매단가와 다릅니다."
                                      " (판매단가 6050, 공급가 6000, 부가세 550, 봉사료 500)";
        QTest::newRow("unknown kind") << "99"
                                      << "1,0,0,0"
                                      << "품목구분이(가) 잘못 입력되었습니다. (99)";
        QTest::newRow("negative") << "11"
                                  << "-5,0,0,0"
                                  << "판매단가이(가) 잘못 입력되었습니다. (-5)";
    }
    void procedureAsClient()
    {
        QFETCH(QString, kind);
        QFETCH(QString, amounts);
        QFETCH(QString, answer);
        // Every row must give four comma-separated parts, because all four are indexed below.
        const QStringList a = amounts.split(u',');
        // Counted per kind before the call, so an accepted call must add exactly one row and a
        // refused call none.
        const int before = items(kind).size();
        auto c = TestDb::clientConnection(m_session->service());
        // the operator the call names, confirmed on the session as the screen's password leaves him
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('house05')"));
        DataSet ds;
        // Named arguments; AFIXTURE_CODE is NULL, so an accepted call's code is drawn by the
        // server as on the screen.
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DXI050_01(AUPJANG_CODE => '1001', AFIXTURE_GUBUN => $1,"
                    " AFIXTURE_CODE => NULL, AFIXTURE_NAME => '땅콩', ASALE_AMT => $2, ANET_AMT => $3,"
                    " AVAT_AMT => $4, ASVC_AMT => $5, APRIORITY => '99', AJAJAE_CD => NULL, AUSE_YN => 'Y',"
                    " AU_EMP_NO => '90005', AU_IP => 'x', AEDITSTATUS => '2')"),
                {kind, a[0], a[1], a[2], a[3]}, &ds);
        QCOMPARE(ds.value(0, 0), answer);
        QCOMPARE(items(kind).size(), before + (answer.isEmpty() ? 1 : 0));
    }
};

QTEST_MAIN(TestRoomItems)
#include "tst_roomitems.moc"
