// The other-charges screen and its popup variant: new lines typed by item code, an open
// price taxed by the server, a minibar counted in the sub-item popup, all posted under
// consecutive sequence numbers with the minibar's details; a posted line of the business
// date deleted with a reason, an earlier one refused.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/forms/GridFields.h"
#include "app/forms/ZZI000.h"
#include "cashier/Cashier.h"
#include "cashier/DCH020.h"
#include "cashier/DCH021.h"
#include "cashier/DCI010.h"
#include "cashier/DCI020.h"
#include "common/PopupWrappers.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("admin01");
const QString kStay =
    QStringLiteral(" WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000001' AND MANAGE_NO = 1");

void writeAll(const QString &script)
{
    for (const QString &statement : script.split(QStringLiteral(";\n"), Qt::SkipEmptyParts))
        TestDb::write(statement);
}

// Parking (041) at a fixed 5,000, the minibar menu (071) with sub-items, and a charge of
// 홍길동 (60201) posted this morning and one yesterday, in a folio of this fixture's own.
void storeMenusAndCharges()
{
    writeAll(QStringLiteral(
        "DELETE FROM DC020MS WHERE RSV_NO = 'R100000001';\n"
        "DELETE FROM DC040MS WHERE RSV_NO = 'R100000001';\n"
        "UPDATE JB010MS SET UNIT_AMT = 5000, NET_AMT = 4545, VAT_AMT = 455"
        " WHERE UPJANG_CODE = '1001' AND MENU_CODE = 'D3004';\n"
        "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5,"
        "                     UNIT_AMT, MENU_NAME, TYPE_CODE_1, SET_MENU1)"
        " VALUES ('1001', 'D1007', '0', '1', '0', '0', '0', 0, '미니바(상세)', 'D3', 'Y')"
        " ON CONFLICT DO NOTHING;\n"
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
        "                     MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_AMT, U_DATE)"
        " SELECT '1001', 'R100000001', 1, V.DAY, 1, 'D3002', '0', '1', '0', '0', '0', V.AMT, V.AMT, V.AT"
        "   FROM DZ010MS P, LATERAL (VALUES (P.TASK_DATE, 8000, LOCALTIMESTAMP(0)),"
        "        (TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), 6000,"
        "         LOCALTIMESTAMP(0) - INTERVAL '1 day')) AS V (DAY, AMT, AT)"
        "  WHERE P.UPJANG_CODE = '1001'"));
}

// The stay's charges of the business date.
QStringList charges()
{
    return TestDb::rows(QStringLiteral(
        "SELECT C.SEQ_NO, C.MENU_CODE, C.UNIT_AMT, C.MENU_CNT, C.SALE_AMT, C.NET_AMT, C.VAT_AMT, C.ITEM_STAT,"
        "       COALESCE(C.REMARKS, '')"
        "  FROM DC020MS C, DZ010MS P"
        " WHERE C.UPJANG_CODE = '1001' AND C.RSV_NO = 'R100000001' AND C.MANAGE_NO = 1"
        "   AND P.UPJANG_CODE = C.UPJANG_CODE AND C.TASK_DATE = P.TASK_DATE"
        " ORDER BY C.SEQ_NO"));
}

// The business date as the grid shows it.
QString shownTaskDate()
{
    const QString d =
        TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'")).value(0);
    return d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2);
}

// F4, the item lookup it opens closed, and the cells of the new line from its code on
// (an empty text passes a cell).
void addLine(ModalScript &script, TfrmDCI020 *s, const QStringList &cells)
{
    script.expect("frmDCH021").press("bbtClose");
    press(s, Qt::Key_F4);
    QCOMPARE(script.pending(), 0);
    activate(s);
    QCOMPARE(s->rgrNewData->col(), GridColumn(*s->rgrNewData, u"ITEM_CODE"));
    typeCells(cells);
}

} // namespace

class TestOtherCharges : public ScreenCase
{
    Q_OBJECT

private:
    std::unique_ptr<TfrmDCI020> openScreen()
    {
        auto s = std::make_unique<TfrmDCI020>();
        showActive(s.get());
        typeInto(s->edtRoomNo, QStringLiteral("60201"));
        press(s.get(), Qt::Key_F3);
        return s;
    }

    void setUpClass() override
    {
        // every case starts from the same menus and folio: written once for the class
        TestDb::classFixture([](const QString &) { storeMenusAndCharges(); });
    }
    void setUp() override
    {
        ScreenRegistry registry;
        registerCashierScreens(registry);
    }
    void tearDown() override
    {
        MiniBarList.clear();
        LaundryList.clear();
    }

private slots:
    // A fixed-price item's line takes its parts from the menu row, and the server takes a
    // charge whose parts add up to its sale only: every fixed-price row's parts add up to
    // its price, and the demo's items at 유스호스텔 are split as the server splits a sale.
    void fixedPricePartsAddUp()
    {
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT UPJANG_CODE || ' ' || MENU_CODE FROM JB010MS"
                                             " WHERE TYPE_CODE_1 = 'D3' AND UNIT_AMT > 0"
                                             "   AND NET_AMT + VAT_AMT + TIP_AMT <> UNIT_AMT ORDER BY 1")),
                 QStringList());
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT J.MENU_CODE, J.UNIT_AMT, J.NET_AMT, J.VAT_AMT, J.TIP_AMT, S.ANET_AMT = J.NET_AMT"
                     "       AND S.AVAT_AMT = J.VAT_AMT AND S.ASVC_AMT = J.TIP_AMT"
                     "  FROM JB010MS J, PR_DCI020_03(J.MENU_CODE, J.UNIT_AMT::TEXT) S"
                     " WHERE J.UPJANG_CODE = '1004' AND J.TYPE_CODE_1 = 'D3' AND J.UNIT_AMT > 0 ORDER BY 1")),
                 (QStringList{"D1005|10000|8264|910|826|t", "D1011|1000|826|91|83|t",
                              "D3004|5000|4132|455|413|t"}));
    }

    // A fixed-price line, an open-priced one and a counted minibar go out together under
    // the next sequence numbers; the minibar's items carry its number.
    void postsLinesWithDetails()
    {
        ModalScript script;
        auto s = openScreen();
        QCOMPARE(s->wlbGuestName->text(), QStringLiteral("홍길동"));
        QCOMPARE(gridRows(s->rgrGrid, {5, 9}), (QStringList{"D3002|6000", "D3002|8000"}));
        addLine(script, s.get(), {QStringLiteral("4")});
        clickCell(s->rgrNewData, GridColumn(*s->rgrNewData, u"MENU_CNT"), 0);
        typeCells({QStringLiteral("2")});
        QCOMPARE(gridRows(s->rgrNewData, {0, 6, 7, 8, 9, 10, 11}),
                 QStringList{"041|주차요금|5000|2|10000|9090|910"});
        addLine(script, s.get(), {QStringLiteral("3")});
        clickCell(s->rgrNewData, GridColumn(*s->rgrNewData, u"UNIT_AMT"), 1);
        typeCells({QStringLiteral("11000")});
        QCOMPARE(gridRows(s->rgrNewData, {0, 7, 8, 9, 10, 11}).value(1),
                 QStringLiteral("031|11000|1|11000|10000|1000"));
        script.expect("TfrmDCH020")
            .run([](QDialog &d) {
                TRealGrid *g = d.findChild<TRealGrid *>("rgrMiniBar");
                QCOMPARE(gridRows(g, {0, 1}),
                         (QStringList{"0001|생수", "0002|맥주", "0003|콜라", "0004|과자"}));
                clickCell(g, 6, 0);
                typeCells({QStringLiteral("2")});
                clickCell(g, 6, 1);
                typeCells({QStringLiteral("1")});
                shoot(d, QStringLiteral("DCH020"));
            })
            .press("bbtOK");
        press(s.get(), Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(gridRows(s->rgrNewData, {0, 6, 9, 10, 11, 14, 15}).value(2),
                 QStringLiteral("071|미니바(상세)|9000|8181|819|D1007|2"));
        shoot(*s, QStringLiteral("DCI020"));
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(charges(),
                 (QStringList{"1|D3002|8000|1|8000|0|0|N|", "2|D3004|5000|2|10000|9090|910|N|",
                              "3|D3003|11000|1|11000|10000|1000|N|", "4|D1007|9000|1|9000|8181|819|N|"}));
        QCOMPARE(TestDb::rows("SELECT SEQ_NO, FIXTURE_GUBUN, FIXTURE_CODE, MENU_CNT, SALE_AMT FROM DC021MS" +
                              kStay + " ORDER BY FIXTURE_CODE"),
                 (QStringList{"4|16|0001|2|4000", "4|16|0002|1|5000"}));
        // listed again with the new lines posted and none pending
        QCOMPARE(s->rgrGrid->rowCount(), 5);
        QCOMPARE(s->rgrNewData->rowCount(), 0);
        QVERIFY(MiniBarList.isEmpty());
    }

    // A place whose other-charge menu has no minibar row of its own (the minibar the system
    // posts is named by its menu code alone, as at 아펜호텔): the minibar line is named as
    // soon as the popup enters it, as its posted line is named (it showed "071" alone
    // until the save).
    void minibarLineNamedAsEntered()
    {
        TestDb::write(QStringLiteral("DELETE FROM JB010MS WHERE UPJANG_CODE = '1001' AND MENU_CODE = 'D1007'"
                                     " AND TYPE_CODE_1 = 'D3'"));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT MENU_NAME FROM JB010MS WHERE UPJANG_CODE = '1001'"
                                             " AND MENU_CODE = 'D1007'")),
                 QStringList{QStringLiteral("미니바(상세)")});
        ModalScript script;
        auto s = openScreen();
        script.expect("TfrmDCH020")
            .run([](QDialog &d) {
                TRealGrid *g = d.findChild<TRealGrid *>("rgrMiniBar");
                clickCell(g, 6, 1);
                typeCells({QStringLiteral("1")});
            })
            .press("bbtOK");
        press(s.get(), Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(gridRows(s->rgrNewData, {0, 6, 9, 14, 15}), QStringList{"071|미니바(상세)|5000|D1007|1"});
        shoot(*s, QStringLiteral("DCI020-minibar"));
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(charges().value(1), QStringLiteral("2|D1007|5000|1|5000|4545|455|N|"));
        QCOMPARE(gridRows(s->rgrGrid, {5, 6, 9}).value(2), QStringLiteral("D1007|미니바(상세)|5000"));
    }

    // A detail is its item's price times its count, and a line's details add up to the
    // line: a workstation sending other figures is refused and nothing of the detail is
    // written; details short of their line are refused when the transaction ends. Called
    // as the workstation's role over the network, under a minibar line of 9,000 (8,181 and
    // 819) already holding two bottles of water (4,000: 3,636 and 364).
    void detailsAreTheirPrices_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("atCommit");
        QTest::addColumn<QStringList>("stored");
        const QString price =
            QStringLiteral("하위항목의 금액이 품목의 단가와 다릅니다. 다시 조회하여 주십시요.");
        const QString sum = QStringLiteral("하위항목의 합계가 매출금액과 다릅니다.");
        // a call under the line (%1), its figures given
        const auto beer = [](const QString &figures) {
            return QStringLiteral("PR_DCI020_11(%1, AFIXTURE_GUBUN => '16', AFIXTURE_CODE => '0002', ") +
                   figures + u')';
        };
        const auto shirt = [](const QString &figures) {
            return QStringLiteral("PR_DCI020_12(%1, ALAUN_SVC_GUBUN => '01', ACUSTOMER_GUBUN => '01',"
                                  " ALAUN_SVC_MENU => '0001', ") +
                   figures + u')';
        };
        const auto figures = [](const char *unit, const char *count, const char *sale, const char *net,
                                const char *vat) {
            return QStringLiteral("AUNIT_AMT => '%1', AMENU_CNT => '%2', ASALE_AMT => '%3', ANET_AMT => '%4',"
                                  " AVAT_AMT => '%5', ASVC_AMT => '0', AU_EMP_NO => NULL, AU_IP => 'x'")
                .arg(QLatin1String(unit), QLatin1String(count), QLatin1String(sale), QLatin1String(net),
                     QLatin1String(vat));
        };
        const QString water = QStringLiteral("0001|2|4000|3636|364");
        // clang-format off
        QTest::newRow("a beer at its price") << beer(figures("5000", "1", "5000", "4545", "455")) << QString()
            << QString() << QStringList{water, QStringLiteral("0002|1|5000|4545|455")};
        QTest::newRow("a laundry service at its price") << shirt(figures("5000", "1", "5000", "4545", "455"))
            << QString() << QString() << QStringList{QStringLiteral("0001|1|5000|4545|455"), water};
        QTest::newRow("a beer cheaper") << beer(figures("4000", "1", "4000", "3636", "364")) << price << QString()
            << QStringList();
        QTest::newRow("a beer dearer") << beer(figures("6000", "1", "6000", "5455", "545")) << price << QString()
            << QStringList();
        QTest::newRow("a beer's sale not its count's") << beer(figures("5000", "2", "5000", "4545", "455")) << price
            << QString() << QStringList();
        QTest::newRow("a beer split otherwise") << beer(figures("5000", "1", "5000", "5000", "0")) << price
            << QString() << QStringList();
        QTest::newRow("a laundry service cheaper") << shirt(figures("4400", "1", "4400", "4000", "400")) << price
            << QString() << QStringList();
        QTest::newRow("two beers, past the line") << beer(figures("5000", "2", "10000", "9090", "910")) << sum
            << QString() << QStringList();
        QTest::newRow("nothing more, short of the line") << QString() << QString() << sum << QStringList();
        // clang-format on
    }
    void detailsAreTheirPrices()
    {
        QFETCH(QString, call);
        QFETCH(QString, refusal);
        QFETCH(QString, atCommit);
        QFETCH(QStringList, stored);
        TestDb::write(QStringLiteral(
            "INSERT INTO DZ060MS (UPJANG_CODE, LAUN_SVC_GUBUN, CUSTOMER_GUBUN, LAUN_SVC_MENU,"
            " SALE_AMT, NET_AMT, VAT_AMT) VALUES ('1001', '01', '01', '0001', 5000, 4545, 455)"));
        const QString taskDate =
            TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'")).value(0);
        // the line under the number the server's draw gives it
        const QString seq =
            TestDb::rows(QStringLiteral("SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM DC020MS"
                                        " WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000001'"
                                        " AND MANAGE_NO = 1 AND TASK_DATE = '%1'")
                             .arg(taskDate))
                .value(0);
        const QString line =
            QStringLiteral("AUPJANG_CODE => '1001', ARSV_NO => 'R100000001', AMANAGE_NO => '1',"
                           " ATASK_DATE => $1, ASEQ_NO => '%1'")
                .arg(seq);
        const QString who = QStringLiteral(", AU_EMP_NO => NULL, AU_IP => 'x'");
        auto c = TestDb::clientConnection(TestDb::tcpService(m_session->service()), kPassword);
        const auto answer = [&](const QString &proc) {
            DataSet ds;
            c->exec(QStringLiteral("SELECT AERROR_MSG FROM ") + proc, {taskDate}, &ds);
            return ds.value(0, 0);
        };
        const auto details = [&] {
            DataSet ds;
            c->exec(QStringLiteral(
                        "SELECT concat_ws('|', COALESCE(FIXTURE_CODE, LAUN_SVC_MENU), MENU_CNT, SALE_AMT,"
                        " NET_AMT, VAT_AMT) FROM (SELECT FIXTURE_CODE, NULL AS LAUN_SVC_MENU, MENU_CNT,"
                        " SALE_AMT, NET_AMT, VAT_AMT FROM DC021MS") +
                        kStay +
                        QStringLiteral(
                            " UNION ALL SELECT NULL, LAUN_SVC_MENU, MENU_CNT, SALE_AMT, NET_AMT, VAT_AMT"
                            " FROM DC022MS") +
                        kStay + QStringLiteral(") D ORDER BY 1"),
                    {}, &ds);
            QStringList out;
            for (int r = 0; r < ds.recordCount(); ++r)
                out << ds.value(r, 0);
            return out;
        };
        const int token = 0;
        c->startTransaction(&token);
        QCOMPARE(answer("PR_DCI020_01(" + line +
                        ", AMENU_CODE => 'D1007', AMENU_ITEM1 => '0', AMENU_ITEM2 => '1',"
                        " AMENU_ITEM3 => '0', AMENU_ITEM4 => '0', AMENU_ITEM5 => '0', AUNIT_AMT => '9000',"
                        " AMENU_CNT => '1', ACALC_TAX_YN => 'N', AHALIN_RATE => '0', ASALE_AMT => '9000',"
                        " ANET_AMT => '8181', AVAT_AMT => '819', ASVC_AMT => '0', AAUTO_RAISE_YN => 'N',"
                        " ADONG_GUBUN => '60', AREMARKS => NULL" +
                        who + ", AEDITSTATUS => '2')"),
                 QString());
        QCOMPARE(answer("PR_DCI020_11(" + line +
                        ", AFIXTURE_GUBUN => '16', AFIXTURE_CODE => '0001',"
                        " AUNIT_AMT => '2000', AMENU_CNT => '2', ASALE_AMT => '4000', ANET_AMT => '3636',"
                        " AVAT_AMT => '364', ASVC_AMT => '0'" +
                        who + ")"),
                 QString());
        if (!call.isEmpty()) {
            const QStringList before = details();
            QCOMPARE(answer(call.arg(line)), refusal);
            if (!refusal.isEmpty()) {
                QCOMPARE(details(), before);
                c->rollback(&token);
                QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DC020MS" + kStay + " AND SEQ_NO = " + seq),
                         QStringList{"0"});
                return;
            }
        }
        QString committed;
        try {
            c->commit(&token);
        } catch (const EDatabaseError &e) {
            committed = e.message();
        }
        QVERIFY2(atCommit.isEmpty() ? committed.isEmpty() : committed.contains(atCommit),
                 qPrintable(committed));
        QCOMPARE(details(), stored);
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DC020MS" + kStay + " AND SEQ_NO = " + seq),
                 QStringList{stored.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")});
    }

    // The laundry tab lists the place's prices by service kind, customer kind and item;
    // the counts typed give the totals and the taken list, and the tab opened again shows
    // the counts it took on their own rows.
    void laundryCounts()
    {
        TestDb::write(QStringLiteral(
            "INSERT INTO DZ060MS (UPJANG_CODE, LAUN_SVC_GUBUN, CUSTOMER_GUBUN, LAUN_SVC_MENU, SALE_AMT, NET_AMT,"
            " VAT_AMT) VALUES ('1001', '01', '01', '0001', 6600, 6000, 600),"
            " ('1001', '01', '01', '0002', 7700, 7000, 700), ('1001', '02', '01', '0002', 5500, 5000, 500)"));
        const auto counts = [](TRealGrid *g) {
            QStringList out;
            for (int r = 0; r < g->rowCount(); ++r)
                out << GridCell(*g, u"LAUN_SVC_MENU_NAME", r) + u'|' +
                           GridDecimal(*g, u"MENU_CNT", r).toString() + u'|' +
                           GridDecimal(*g, u"SALE_TOTAL", r).toString();
            return out;
        };
        ModalScript script;
        script.expect("TfrmDCH020")
            .run([](QDialog &d) {
                TRealGrid *g = d.findChild<TRealGrid *>("rgrLaundry");
                QCOMPARE(gridRows(g, {0, 1, 4, 5}),
                         (QStringList{"01|드라이|0001|셔츠", "01|드라이|0002|바지", "02|물세탁|0002|바지"}));
                clickCell(g, 10, 0);
                typeCells({QStringLiteral("2")});
                clickCell(g, 10, 2);
                typeCells({QStringLiteral("1")});
            })
            .press("bbtOK");
        TSubItemTotals totals;
        QVERIFY(ShowSubItems(1, QStringLiteral("60201"), QStringLiteral("홍길동"), totals));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(QStringList({totals.sale.toString(), totals.net.toString(), totals.vat.toString(),
                              totals.svc.toString()}),
                 (QStringList{"18700", "17000", "1700", "0"}));
        QStringList taken;
        for (const TLaundry &e : std::as_const(LaundryList))
            taken << QStringList{e.LAUN_SVC_GUBUN, e.CUSTOMER_GUBUN, e.LAUN_SVC_MENU, e.MENU_CNT, e.SALE_AMT}
                         .join(u'/');
        QCOMPARE(taken, (QStringList{"01/01/0001/2/13200", "02/01/0002/1/5500"}));
        QStringList shown;
        script.expect("TfrmDCH020")
            .run([&](QDialog &d) { shown = counts(d.findChild<TRealGrid *>("rgrLaundry")); })
            .press("bbtClose");
        QVERIFY(!ShowSubItems(1, QStringLiteral("60201"), QStringLiteral("홍길동"), totals));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(shown, (QStringList{"셔츠|2|13200", "바지|0|0", "바지|1|5500"}));
    }

    // A posted line of the business date is deleted with the clerk's reason; one of an
    // earlier day is refused before anything is asked.
    // A taxed line's reversal negates its net amount, VAT and service charge as well as
    // its amount, so the day's tax totals lose what the deleted line had added.
    void deletesPostedLine_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("services");
        QTest::newRow("today") << 1 << QString()
                               << QStringList{"1|D3002|8000|1|8000|0|0|D|고객 취소",
                                              "2|D3002|8000|-1|-8000|0|0|D|고객 취소"}
                               << QStringList{"1|0", "2|0"};
        QTest::newRow("today, taxed")
            << 1
            << "UPDATE DC020MS SET NET_AMT = 6667, VAT_AMT = 667, SVC_AMT = 666"
               " WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000001' AND SALE_AMT = 8000"
            << QStringList{"1|D3002|8000|1|8000|6667|667|D|고객 취소",
                           "2|D3002|8000|-1|-8000|-6667|-667|D|고객 취소"}
            << QStringList{"1|666", "2|-666"};
        QTest::newRow("yesterday") << 0 << QString() << QStringList{"1|D3002|8000|1|8000|0|0|N|"}
                                   << QStringList{"1|0"};
    }
    void deletesPostedLine()
    {
        QFETCH(int, row);
        QFETCH(QString, fixture);
        QFETCH(QStringList, after);
        QFETCH(QStringList, services);
        if (!fixture.isEmpty())
            TestDb::write(fixture);
        ModalScript script;
        auto s = openScreen();
        clickCell(s->rgrGrid, s->Col(u"MENU_NAME"), row);
        if (row == 1) {
            script.answer("bbtYes", "TfrmDZP912");
            script.expect("TfrmDZP050")
                .run([](QDialog &d) {
                    typeInto(d.findChild<QWidget *>("edtReason"), QStringLiteral("고객 취소"));
                })
                .press("bbtOK");
            expectOperatorPassword(script, kPassword);
        } else {
            script.answer("bbtOk", "TfrmDZP911");
        }
        press(s.get(), Qt::Key_F10);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().value(0),
                 row == 1
                     ? QStringLiteral("'%1'에 발생한 '세탁' 항목을 삭제하시겠습니까.?").arg(shownTaskDate())
                     : QStringLiteral("이전일자에 발생한 매출은 삭제할 수 없습니다."));
        QCOMPARE(charges(), after);
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT C.SEQ_NO, C.SVC_AMT FROM DC020MS C, DZ010MS P"
                                        " WHERE C.UPJANG_CODE = '1001' AND C.RSV_NO = 'R100000001'"
                                        "   AND P.UPJANG_CODE = C.UPJANG_CODE AND C.TASK_DATE = P.TASK_DATE"
                                        " ORDER BY C.SEQ_NO")),
            services);
    }

    // 한빛호텔's 30201 sends 10,000 of its balance to 60201: the posting it receives is
    // half of an amount transfer. Deleting it here would leave the sender paid by a
    // transfer that no longer exists, so the screen refuses it before asking anything,
    // and the server refuses either half deleted on its own, as the workstation's role
    // calls it; both folios keep the transfer.
    void amountTransferHalfNotDeleted()
    {
        const QString refused = QStringLiteral("금액매출이체된 항목은 삭제할 수 없습니다.");
        TestDb::write(QStringLiteral(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)"
            " SELECT '1003', '9900080001', 1, TASK_DATE, 91, 'D3004', 100000 FROM DZ010MS WHERE UPJANG_CODE = '1003'"));
        const QString fromDate =
            TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1003'")).value(0);
        // the transfer is made as a cashier would, who confirmed first
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')")), QStringList{"90001"});
        QCOMPARE(TestDb::rows(QStringLiteral(
                                  "SELECT AERROR_MSG FROM PR_DCH030_02('%1', '30', '1003', '9900080001', '1',"
                                  " '1001', 'R100000001', '1', '10000', '합산', '90001', '10.1.2.3')")
                                  .arg(fromDate)),
                 QStringList{QString()});
        const auto balances = [] {
            return TestDb::rows(
                QStringLiteral("SELECT FN_DCI010_BALANCE(UPJANG_CODE, RSV_NO, MANAGE_NO) FROM DA010MS"
                               " WHERE (UPJANG_CODE, RSV_NO) IN (('1001', 'R100000001'),"
                               " ('1003', '9900080001')) ORDER BY UPJANG_CODE"));
        };
        const QStringList before = balances();
        ModalScript script;
        auto s = openScreen();
        int row = -1;
        for (int r = 0; r < s->rgrGrid->rowCount(); ++r)
            if (s->Cell(u"MENU_CODE", r) == u"1003")
                row = r;
        QVERIFY(row >= 0);
        QCOMPARE(s->Cell(u"SALE_AMT", row), QStringLiteral("10000"));
        clickCell(s->rgrGrid, s->Col(u"MENU_NAME"), row);
        script.answer("bbtOk", "TfrmDZP911");
        press(s.get(), Qt::Key_F10);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{refused});
        // past the screen: the received posting through the package procedure, the
        // sender's transfer line through the payment procedure
        const QString seq = s->Cell(u"SEQ_NO", row);
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT AERROR_MSG FROM PR_DCH022_01('1001', 'R100000001', '1',"
                                        " (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'), '%1',"
                                        " '1003', '10000', '90001', '10.1.2.3', '3')")
                             .arg(seq)),
            QStringList{refused});
        const QString sent =
            TestDb::rows(QStringLiteral("SELECT SEQ_NO FROM DC030MS WHERE UPJANG_CODE = '1003'"
                                        " AND RSV_NO = '9900080001' AND RAISE_GUBUN = '11'"))
                .value(0);
        QCOMPARE(
            TestDb::rows(
                QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DZM000_01('1003', '9900080001', '1', '%1', NULL, '11', '900',"
                    " '10000', NULL, '30', NULL, '0', 'x', NULL, NULL, NULL, NULL, NULL, '1003',"
                    " '9900080001', '1', '%1', '%2', '90001', '10.1.2.3', '3', 'deletion-of-a-half-1')")
                    .arg(fromDate, sent)),
            QStringList{refused});
        QCOMPARE(balances(), before);
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT COUNT(*) FROM DC040MS WHERE RSV_NO = 'R100000001'"
                     " AND ITEM_STAT = 'N' UNION ALL SELECT COUNT(*) FROM DC030MS"
                     " WHERE RSV_NO = '9900080001' AND RAISE_GUBUN = '11' AND ITEM_STAT = 'N'")),
                 (QStringList{"1", "1"}));
    }

    // A new line offers the items without sub-items at once; the one picked fills the
    // line as Enter on its code would, and the save posts it.
    void menuLookupFillsLine()
    {
        ModalScript script;
        auto s = openScreen();
        QStringList offered;
        script.expect("frmDCH021")
            .run([&](QDialog &d) {
                auto &lookup = static_cast<TfrmDCH021 &>(d);
                for (lookup.cdsQuery.first(); !lookup.cdsQuery.eof(); lookup.cdsQuery.next())
                    offered << lookup.result(u"MENU_CODE") + u'|' + lookup.result(u"MENU_NAME");
                QVERIFY(lookup.cdsQuery.locate(u"MENU_CODE", QStringLiteral("041")));
            })
            .press("bbtOK");
        press(s.get(), Qt::Key_F4);
        QCOMPARE(script.pending(), 0);
        QVERIFY(offered.contains(QStringLiteral("041|주차요금")));
        QVERIFY(!offered.join(u',').contains(QStringLiteral("071|")));
        QCOMPARE(gridRows(s->rgrNewData, {0, 6, 7, 8, 9, 10, 11, 14}),
                 QStringList{"041|주차요금|5000|1|5000|4545|455|D3004"});
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(charges().value(1), QStringLiteral("2|D3004|5000|1|5000|4545|455|N|"));
    }

    // The lookup closed, a code left empty is asked for and the items offered again; F1
    // offers them over a typed code too. Closing the lookup leaves the line as it was.
    void emptyCodeOffersItems_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::newRow("picked") << true;
        QTest::newRow("closed") << false;
    }
    void emptyCodeOffersItems()
    {
        QFETCH(bool, pick);
        ModalScript script;
        auto s = openScreen();
        addLine(script, s.get(), {});
        QCOMPARE(s->rgrNewData->col(), GridColumn(*s->rgrNewData, u"ITEM_CODE"));
        script.answer(QStringLiteral("bbtOk"));
        if (pick)
            script.expect("frmDCH021")
                .run([](QDialog &d) {
                    QVERIFY(
                        static_cast<TfrmDCH021 &>(d).cdsQuery.locate(u"MENU_CODE", QStringLiteral("041")));
                })
                .press("bbtOK");
        else
            script.expect("frmDCH021").press("bbtClose");
        press(s.get(), Qt::Key_Return);
        QCOMPARE(script.pending(), 0);
        activate(s.get());
        // the text first, then the items
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDCH021", "TfrmDZP911", "TfrmDCH021"}));
        QCOMPARE(script.shown().value(1), QStringLiteral("항목코드을(를) 입력하여 주십시요."));
        QCOMPARE(gridRows(s->rgrNewData, {0, 6, 7, 8, 9}),
                 QStringList{pick ? QStringLiteral("041|주차요금|5000|1|5000") : QStringLiteral("||||")});
        clickCell(s->rgrNewData, GridColumn(*s->rgrNewData, u"ITEM_CODE"), 0);
        typeCells({QStringLiteral("3")});
        const QStringList typed = gridRows(s->rgrNewData, {0, 6, 14});
        QCOMPARE(typed.value(0).section(u'|', 2), QStringLiteral("D3003"));
        clickCell(s->rgrNewData, GridColumn(*s->rgrNewData, u"ITEM_CODE"), 0);
        script.expect("frmDCH021").press("bbtClose");
        press(s.get(), Qt::Key_F1);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(gridRows(s->rgrNewData, {0, 6, 14}), typed);
    }

    // F11 opens the stay's routing set-up: this room's to its main room for a room of a
    // group, the group's own for its main room.
    void routingSetup_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("shown");
        QTest::newRow("room of a group") << "60303"
                                         << "frmDZP021"
                                         << "60303|60302";
        QTest::newRow("main room") << "60302"
                                   << "frmDZP020"
                                   << "";
    }
    void routingSetup()
    {
        QFETCH(QString, room);
        QFETCH(QString, popup);
        QFETCH(QString, shown);
        auto s = std::make_unique<TfrmDCI020>();
        showActive(s.get());
        typeInto(s->edtRoomNo, room);
        press(s.get(), Qt::Key_F3);
        QVERIFY(s->bbtAutoTrans->isVisible());
        QCOMPARE(s->bbtAutoTrans->text(), QStringLiteral("매출이체설정(F11)"));
        ModalScript script;
        QString seen;
        script.expect(popup)
            .run([&](QDialog &d) {
                if (auto *from = d.findChild<TwLabel *>("wlbFromRoom"))
                    seen = from->text() + u'|' + d.findChild<TwEdit *>("edtToRoom")->text();
            })
            .press("bbtClose");
        press(s.get(), Qt::Key_F11);
        QVERIFY2(script.pending() == 0, qPrintable(script.dialogs().join(u',')));
        QCOMPARE(seen, shown);
    }

    // The sub-item popup's Excel button writes the counted tab, titled with its caption,
    // and offers to open it.
    void subItemsToSpreadsheet()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("minibar.xls"));
        ModalScript script;
        auto s = openScreen();
        script.expect("TfrmDCH020")
            .run([](QDialog &d) { QVERIFY(d.findChild<QPushButton *>("bbtExcel")->isVisible()); })
            .press("bbtExcel")
            .press("bbtClose");
        script.expect("dlgSave").type("fileNameEdit", path).key(Qt::Key_Return);
        script.answer("No");
        press(s.get(), Qt::Key_F1, Qt::ControlModifier);
        QVERIFY2(script.pending() == 0, qPrintable(script.dialogs().join(u',')));
        QCOMPARE(script.lastShown(), QStringLiteral("저장한 Excel 파일을 불러올까요?"));
        QVERIFY(QFileInfo(path).size() > 0);
    }

    // From the settlement: the item picked, or its code typed and Enter, puts the cursor
    // into the unit price, which keeps what the clerk types next (not the code).
    void settlementChargeTakesThePrice_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::newRow("picked") << true;
        QTest::newRow("code and Enter") << false;
    }
    void settlementChargeTakesThePrice()
    {
        QFETCH(bool, picked);
        TfrmDCI010 settlement;
        showActive(&settlement);
        typeInto(settlement.edtRoomNo, QStringLiteral("60201"));
        press(&settlement, Qt::Key_F3);
        ModalScript script;
        script.expect(QStringLiteral("TfrmDCI021Popup")).run([&](QDialog &d) {
            auto *c = d.findChild<TfrmDCI020 *>();
            press(c, Qt::Key_F4);
            activate(&d);
            if (!picked) {
                typeKeys(QStringLiteral("02"));
                press(c, Qt::Key_Return);
            }
            QCOMPARE(c->rgrNewData->col(), GridColumn(*c->rgrNewData, u"UNIT_AMT"));
            typeKeys(QStringLiteral("15000"));
            press(c, Qt::Key_Return);
            QCOMPARE(gridRows(c->rgrNewData, {0, 6, 7, 8, 9}), QStringList{"021|세탁|15000|1|15000"});
            shoot(d, picked ? QStringLiteral("DCI021-price-after-pick")
                            : QStringLiteral("DCI021-price-after-code"));
            press(c, Qt::Key_F2);
        });
        if (picked)
            script.expect("frmDCH021")
                .run([](QDialog &d) {
                    QVERIFY(
                        static_cast<TfrmDCH021 &>(d).cdsQuery.locate(u"MENU_CODE", QStringLiteral("021")));
                })
                .press("bbtOK");
        else
            script.expect("frmDCH021").press("bbtClose");
        expectOperatorPassword(script, kPassword);
        settlement.findChild<QPushButton *>(QStringLiteral("bbtEtcMaechul"))->click();
        QVERIFY2(script.pending() == 0, qPrintable(script.dialogs().join(u',')));
        QCOMPARE(charges().value(1).section(u'|', 0, 4), QStringLiteral("2|D3002|15000|1|15000"));
    }

    // The popup variant closes with OK only once its save is stored: a refused password
    // keeps it open with the lines typed.
    // The lines the system posted (a room charge, a minibar posted with its items) carry no
    // menu items of an other-charge menu: the popup's posted lines name them as the folio
    // does, by their menu (it showed "D1001", "D1007").
    void postedLinesNamedAsTheFolio()
    {
        TestDb::write(QStringLiteral(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, UNIT_AMT, SALE_AMT,"
            "                     AUTO_RAISE_YN, U_DATE)"
            " SELECT '1001', 'R100000001', 1, P.TASK_DATE, V.SEQ, V.MENU, V.AMT, V.AMT, 'Y', LOCALTIMESTAMP(0)"
            "   FROM DZ010MS P, (VALUES (21, 'D1001', 100000), (22, 'D1007', 22000)) AS V (SEQ, MENU, AMT)"
            "  WHERE P.UPJANG_CODE = '1001'"));
        const QStringList expected = TestDb::rows(QStringLiteral(
            "SELECT MAX(MENU_NAME) FROM JB010MS WHERE UPJANG_CODE = '1001' AND MENU_CODE IN ('D1001', 'D1007')"
            " GROUP BY MENU_CODE ORDER BY MENU_CODE"));
        QCOMPARE(expected.size(), 2);
        QStringList names;
        ModalScript script;
        script.expect("TfrmDCI021Popup").run([&](QDialog &d) {
            auto *s = d.findChild<TfrmDCI020 *>();
            for (int r = 0; r < s->rgrGrid->rowCount(); ++r)
                names << GridCell(*s->rgrGrid, u"MENU_NAME", r);
            shoot(d, QStringLiteral("DCI021-posted"));
            d.reject();
        });
        OpenOtherCharges(QStringLiteral("60201"));
        QCOMPARE(script.pending(), 0);
        for (const QString &name : expected)
            QVERIFY2(names.contains(name), qPrintable(names.join(u',')));
        QVERIFY2(!names.contains(QStringLiteral("D1001")) && !names.contains(QStringLiteral("D1007")),
                 qPrintable(names.join(u',')));
    }

    void popupClosesAfterCommit()
    {
        ModalScript script;
        script.expect("TfrmDCI021Popup").run([](QDialog &d) {
            auto *s = d.findChild<TfrmDCI020 *>();
            QCOMPARE(s->stbMessage->panelText(0), QStringLiteral("DCI020"));
            QCOMPARE(s->wlbGuestName->text(), QStringLiteral("홍길동"));
            press(s, Qt::Key_F4);
            activate(&d);
            typeCells({QStringLiteral("04")});
            press(s, Qt::Key_F2); // the password refused: still open, the line kept
            QVERIFY(d.isVisible());
            QCOMPARE(s->rgrNewData->rowCount(), 1);
            press(s, Qt::Key_F2);
        });
        script.expect("frmDCH021").press("bbtClose");
        script.expect("TfrmDZP040").press("bbtClose");
        expectOperatorPassword(script, kPassword);
        QVERIFY(OpenOtherCharges(QStringLiteral("60201")));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(charges().value(1), QStringLiteral("2|D3004|5000|1|5000|4545|455|N|"));
    }
};

QTEST_MAIN(TestOtherCharges)
#include "tst_othercharges.moc"
