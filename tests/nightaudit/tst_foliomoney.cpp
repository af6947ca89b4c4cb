// One business day of 아펜호텔 written through the folio's own procedures and closed by the
// real day close, then read back through every list: each list, the settlement's balance
// and the day close agree figure by figure with the figures worked out by hand below.
//
// Three stays leave tomorrow (A 60201, B 60202, C 60203); H stays at 가족호텔.
//   A posts laundry 8,000, a minibar 7,000 and parking 5,000; deletes the parking; moves
//     the minibar to B, where it is deleted; a restaurant bill of 9,000 (raised by 3001)
//     is moved to B and deleted there, one of 4,000 stays.
//   B posts laundry 6,000 and pays a deposit of 30,000 in cash.
//   C posts laundry 50,000 and sends 20,000 of its balance to H at 가족호텔; 5,000 more
//     sent by mistake is undone whole by H sending it back (the received 5,000 is a post
//     of 가족호텔 deferred to C's room).
// By hand:
//   balances    A 8,000 + 4,000 = 12,000; B 6,000 - 30,000 = -24,000;
//               C 50,000 - 20,000 - 5,000 + 5,000 = 30,000; H 20,000 + 5,000 - 5,000 = 20,000
//   charges     laundry 8,000 + 6,000 + 50,000 = 64,000 (3 lines); minibar and parking 0
//   outlets     3001 4,000 (the 9,000 bill deleted where it went), 1002 5,000 (sent back)
//   payments    deposit 30,000 (21/110), amount transfers 20,000 + 5,000 (11/900)
//   transfers   minibar 7,000 and bill 9,000 to B, 20,000 and 5,000 to H
//   in all      charges 64,000 + outlets 9,000 - payments 55,000 = balances 18,000
#include "ModalScript.h"
#include "SalesFixture.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "nightaudit/DDS010.h"
#include "nightaudit/DDS090.h"
#include "nightaudit/DEI020.h"
#include "platform/DataSet.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QPointer>
#include <QScopeGuard>
#include <QProgressBar>
#include <QTest>
#include <QUuid>

#include <memory>

using namespace SalesFixture;

namespace {

const QString kA = QStringLiteral("9900510001");
const QString kB = QStringLiteral("9900510002");
const QString kC = QStringLiteral("9900510003");
const QString kH = QStringLiteral("9900510004");

QString shifted(const QString &date8, int days)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

// A procedure called on the workstation's connection, as the client's role; its error
// text (empty when it went through).
QString call(const QString &sql, const std::vector<QString> &params = {})
{
    DataSet rows;
    frmZZD000->dbsDB.exec(sql, params, &rows);
    return rows.isEmpty() ? QString() : rows.value(0, 0);
}

// A charge of 아펜호텔's other-charge menu posted ('2') under `seq`, or deleted ('3').
QString charge(const QString &rsv, const QString &day, const QString &seq, const QString &menu,
               const QString &amount, const QString &edit = QStringLiteral("2"))
{
    return call(
        QStringLiteral(
            "SELECT AERROR_MSG FROM PR_DCI020_01(AUPJANG_CODE => '1001', ARSV_NO => $1, AMANAGE_NO => '1',"
            " ATASK_DATE => $2, ASEQ_NO => $3, AMENU_CODE => $4, AMENU_ITEM1 => '0', AMENU_ITEM2 => '1',"
            " AMENU_ITEM3 => '0', AMENU_ITEM4 => '0', AMENU_ITEM5 => '0', AUNIT_AMT => $5, AMENU_CNT => '1',"
            " ACALC_TAX_YN => 'N', AHALIN_RATE => '0', ASALE_AMT => $5, ANET_AMT => $5, AVAT_AMT => '0',"
            " ASVC_AMT => '0', AAUTO_RAISE_YN => 'N', ADONG_GUBUN => '60', AREMARKS => NULL,"
            " AU_EMP_NO => '90001', AU_IP => 'x', AEDITSTATUS => $6)"),
        {rsv, day, seq, menu, amount, edit});
}

// A restaurant bill of 3001 posted to the room ('2'), or the post of `seq` deleted ('3').
QString outletBill(const QString &rsv, const QString &day, const QString &amount, const QString &edit,
                   const QString &seq = {})
{
    return call(
        QStringLiteral("SELECT AERROR_MSG FROM PR_DCH022_01(AUPJANG_CODE => '1001', ARSV_NO => $1,"
                       " AMANAGE_NO => '1', ATASK_DATE => $2, ASEQ_NO => NULLIF($3, ''),"
                       " AFNB_UPJANG_CODE => '3001', ASALE_AMT => NULLIF($4, ''), AU_EMP_NO => '90001',"
                       " AU_IP => 'x', AEDITSTATUS => $5)"),
        {rsv, day, seq, amount, edit});
}

// The line a move wrote on the receiving folio.
QString receivedSeq(const QString &table, const QString &rsv)
{
    return TestDb::rows(QStringLiteral("SELECT SEQ_NO FROM %1 WHERE UPJANG_CODE = '1001' AND RSV_NO = '%2'"
                                       " AND ITEM_STAT = 'XR'")
                            .arg(table, rsv))
        .value(0);
}

} // namespace

class TestFolioMoney : public ScreenCase
{
    Q_OBJECT

public:
    TestFolioMoney()
        : ScreenCase(
              {.bring = CaseSetup::ClassSession, .services = true, .clientIp = QStringLiteral("10.1.2.3")})
    {}

private:
    QString m_day;
    QString m_hRoom;
    QString m_hDay;

    // Three stays of 아펜호텔 leaving tomorrow and one of 가족호텔; the place's own other
    // stays and folios cleared so that the lists hold this day alone; the minibar a menu
    // with sub-items.
    void seedStays()
    {
        for (const char *t : {"DA010MS", "DA030MS", "DC020MS", "DC030MS", "DC040MS", "DD010MH"})
            TestDb::write(
                QStringLiteral("DELETE FROM %1 WHERE %2 = '1001'")
                    .arg(QLatin1String(t),
                         QLatin1String(qstrcmp(t, "DD010MH") ? "UPJANG_CODE" : "FROM_UPJANG_CODE")));
        TestDb::write(
            QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,"
                           " MENU_ITEM4, MENU_ITEM5, MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1, SET_MENU1)"
                           " VALUES ('1001', 'D1007', '0', '1', '0', '0', '0', '미니바(상세)', '미니바',"
                           " 'D3', 'Y') ON CONFLICT DO NOTHING"));
        const QString t = shifted(m_day, 1);
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE,"
                " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT) VALUES"
                " ('1001', $1, 1, '60201', '가손님', 'DX', $4, $5, 'N', '201', 1),"
                " ('1001', $2, 1, '60202', '나손님', 'DX', $4, $5, 'N', '201', 1),"
                " ('1001', $3, 1, '60203', '다손님', 'DX', $4, $5, 'N', '201', 1)"),
            {kA, kB, kC, m_day, t});
        const QString hDay = m_hDay =
            TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1002'")).value(0);
        m_hRoom = TestDb::rows(
                      QStringLiteral("SELECT R.ROOM_NO FROM DZ020MS R WHERE R.UPJANG_CODE = '1002'"
                                     " AND NOT EXISTS (SELECT 1 FROM DA010MS S WHERE S.UPJANG_CODE = '1002'"
                                     " AND S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N')"
                                     " ORDER BY R.ROOM_NO LIMIT 1"))
                      .value(0);
        QVERIFY(!m_hRoom.isEmpty());
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE,"
                " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT)"
                " VALUES ('1002', $1, 1, $2, '라손님', 'H', $3, $4, 'N', '201', 1)"),
            {kH, m_hRoom, hDay, shifted(hDay, 1)});
    }

    // The day's work, each step through its procedure.
    void workTheDay()
    {
        const QString d = m_day;
        QCOMPARE(charge(kA, d, "1", "D3002", "8000"), QString());
        QCOMPARE(charge(kA, d, "2", "D1007", "7000"), QString());
        QCOMPARE(charge(kA, d, "3", "D3004", "5000"), QString());
        QCOMPARE(charge(kB, d, "1", "D3002", "6000"), QString());
        QCOMPARE(charge(kC, d, "1", "D3002", "50000"), QString());
        QCOMPARE(charge(kA, d, "3", {}, {}, "3"), QString());
        // the minibar moved to B and deleted there
        QCOMPARE(call(QStringLiteral(
                          "SELECT AERROR_MSG FROM PR_DCI030_01($1, '1001', $2, '1', $1, '2', '1001', $3, '1',"
                          " '이동', '90001', 'x')"),
                      {d, kA, kB}),
                 QString());
        QCOMPARE(charge(kB, d, receivedSeq("DC020MS", kB), {}, {}, "3"), QString());
        // the restaurant bills; the first moved to B and deleted there
        QCOMPARE(outletBill(kA, d, "9000", "2"), QString());
        QCOMPARE(outletBill(kA, d, "4000", "2"), QString());
        const QString bill =
            TestDb::rows(QStringLiteral("SELECT SEQ_NO FROM DC040MS WHERE UPJANG_CODE = '1001'"
                                        " AND RSV_NO = '%1' AND DEFERED_AMT = 9000")
                             .arg(kA))
                .value(0);
        QCOMPARE(call(QStringLiteral(
                          "SELECT AERROR_MSG FROM PR_DCI030_02($1, '1001', $2, '1', $1, $4, '1001', $3, '1',"
                          " '3001', '이동', '90001', 'x')"),
                      {d, kA, kB, bill}),
                 QString());
        QCOMPARE(outletBill(kB, d, {}, "3", receivedSeq("DC040MS", kB)), QString());
        // B's deposit
        QCOMPARE(
            call(
                QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DZM000_01(AUPJANG_CODE => '1001', ARSV_NO => $1, AMANAGE_NO => '1',"
                    " ATASK_DATE => $2, ASEQ_NO => NULL, ARAISE_GUBUN => '21', APAY_CODE => '110',"
                    " APAY_AMT => '30000', AITEM_STAT => 'N', ADONG_GUBUN => '60', AREFERENCE => NULL,"
                    " ASEQ_NO1 => '0', AREMARKS => NULL, ACO_UPJANG_CODE => NULL, ACO_RSV_NO => NULL,"
                    " ACO_MANAGE_NO => NULL, ACO_TASK_DATE => NULL, ACO_SEQ_NO => NULL,"
                    " AFIRST_UPJANG_CODE => NULL, AFIRST_RSV_NO => NULL, AFIRST_MANAGE_NO => NULL,"
                    " AFIRST_TASK_DATE => NULL, AFIRST_SEQ_NO => NULL, AU_EMP_NO => '90001', AU_IP => 'x',"
                    " AEDITSTATUS => '2', ACLIENT_KEY => $3)"),
                {kB, d, QUuid::createUuid().toString(QUuid::WithoutBraces)}),
            QString());
        // 20,000 of C's balance to H at 가족호텔
        QCOMPARE(call(QStringLiteral(
                          "SELECT AERROR_MSG FROM PR_DCH030_02($1, '60', '1001', $2, '1', '1002', $3, '1',"
                          " '20000', '이체', '90001', 'x')"),
                      {d, kC, kH}),
                 QString());
        // 5,000 more sent to H by mistake and undone whole: H sends it back
        QCOMPARE(call(QStringLiteral(
                          "SELECT AERROR_MSG FROM PR_DCH030_02($1, '60', '1001', $2, '1', '1002', $3, '1',"
                          " '5000', '이체', '90001', 'x')"),
                      {d, kC, kH}),
                 QString());
        QCOMPARE(call(QStringLiteral(
                          "SELECT AERROR_MSG FROM PR_DCH030_02($1, '00', '1002', $2, '1', '1001', $3, '1',"
                          " '5000', '반환', '90001', 'x')"),
                      {m_hDay, kH, kC}),
                 QString());
    }

    // The real day close through its screen, the audit started and the room charges posted.
    void closeTheDay()
    {
        TestDb::write(QStringLiteral("DELETE FROM DE010MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = $1"),
                      {m_day});
        TestDb::write(QStringLiteral("INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW)"
                                     " VALUES ($1, '1001', 'Y', 'Y')"),
                      {m_day});
        auto s = std::make_unique<TfrmDEI020>();
        showActive(s.get());
        typeInto(s->edtWeather, QStringLiteral("01"));
        press(s.get(), Qt::Key_Return);
        typeInto(s->nedLowTemp, QStringLiteral("1"));
        press(s.get(), Qt::Key_Return);
        typeInto(s->nedHighTemp, QStringLiteral("9"));
        press(s.get(), Qt::Key_Return);
        typeInto(s->nedKeyRms, QStringLiteral("3"));
        ModalScript script;
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP910"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("일마감작업이 완료되었습니다."));
        QPointer<TfrmDEI020> closed(s.get());
        QTRY_VERIFY(closed.isNull());
        (void)s.release();
    }

    void setUpClass() override
    {
        m_day = GetTaskDate();
        // the day's writes name the administrator: he confirmed on this session
        QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        seedStays();
        workTheDay();
    }

private slots:
    // The settlement's balance of each stay, before and after the close.
    void settlementBalances()
    {
        const QString sql =
            QStringLiteral("SELECT FN_DCI010_BALANCE(UPJANG_CODE, RSV_NO, MANAGE_NO) FROM DA010MS"
                           " WHERE RSV_NO IN ('%1', '%2', '%3', '%4') ORDER BY RSV_NO")
                .arg(kA, kB, kC, kH);
        QCOMPARE(TestDb::rows(sql), (QStringList{"12000", "-24000", "30000", "20000"}));
    }

    // The due-out list shows the settlement's balance, its parts adding up to it: the
    // deposit and the amount sent count with the payments, the outlet bill by the part
    // deferred to the room.
    void dueOut()
    {
        ModalScript script;
        TfrmDDS010 s;
        showActive(&s);
        const QString t = shifted(m_day, 1);
        search(s, t, t);
        QCOMPARE(rowsOf(s, {"ROOM_NO", "BALANCE", "ROOM_AMT", "TEL_AMT", "ETC_AMT", "ROOM_DEFER", "IPGUM"}),
                 (QStringList{"60201|12,000|0|0|8,000|4,000|0", "60202|-24,000|0|0|6,000|0|30,000",
                              "60203|30,000|0|0|50,000|5,000|25,000"}));
        QCOMPARE(footer(s, "BALANCE"), QStringLiteral("18,000"));
    }

    // The day close: the charges and outlet posts that stand, and the payments.
    void dayClose()
    {
        closeTheDay();
        QCOMPARE(TestDb::rows(QStringLiteral(
                                  "SELECT MENU_CODE, GUESTS, SALE_AMT FROM DE050MS WHERE UPJANG_CODE = '1001'"
                                  " AND TASK_DATE = '%1' ORDER BY MENU_CODE")
                                  .arg(m_day)),
                 QStringList{"D3002|3|64000"});
        QCOMPARE(
            TestDb::rows(
                QStringLiteral("SELECT RELATIVE_UPJANG_CODE, SALE_AMT FROM DE051MS WHERE UPJANG_CODE = '1001'"
                               " AND TASK_DATE = '%1' ORDER BY 1")
                    .arg(m_day)),
            (QStringList{"1002|5000", "3001|4000"}));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE, AMT FROM KE020MS"
                                        " WHERE UPJANG_CODE = '1001' AND SALE_DATE = '%1' ORDER BY 1, 2, 3")
                             .arg(m_day)),
            (QStringList{"1| |D3002|64000", "2|11|900|25000", "2|21|110|30000"}));
    }

    // The sales lists count each charge once where it was first posted, and a charge
    // moved and deleted where it went nowhere: the day close's 64,000 everywhere.
    void salesLists()
    {
        ModalScript script;
        {
            TfrmDDS040 s;
            showActive(&s);
            search(s, m_day, m_day);
            QCOMPARE(rowsOf(s, {"ROOM_NO", "MINIBAR_AMT", "ETC_AMT", "TOTAL"}),
                     (QStringList{"60201|0|8,000|8,000", "60202|0|6,000|6,000", "60203|0|50,000|50,000"}));
            QCOMPARE(footer(s, "TOTAL"), QStringLiteral("64,000"));
        }
        {
            TfrmDDS060 s;
            showActive(&s);
            search(s, m_day, m_day);
            QCOMPARE(rowsOf(s, {"ROOM_NO", "MENU_CNT", "SALE_AMT"}),
                     (QStringList{"60201|1|8,000", "60202|1|6,000", "60203|1|50,000"}));
            QCOMPARE(footer(s, "SALE_AMT"), QStringLiteral("64,000"));
        }
        {
            TfrmDDS061 s;
            showActive(&s);
            search(s, m_day, m_day);
            QCOMPARE(footer(s, "MINIBAR_AMT"), QStringLiteral("0"));
            QCOMPARE(footer(s, "ETC_AMT"), QStringLiteral("64,000"));
            QCOMPARE(footer(s, "TOTAL"), QStringLiteral("64,000"));
        }
        // nothing of a menu with sub-items stands, and no room charge
        {
            TfrmDDS070 s;
            showActive(&s);
            search(s, m_day, m_day);
            QCOMPARE(s.rgrGrid->rowCount(), 0);
        }
        {
            TfrmDDS050 s;
            showActive(&s);
            search(s, m_day, m_day);
            QCOMPARE(s.rgrGrid->rowCount(), 0);
        }
    }

    // The room deferred: the bill that stands and the amount sent back, as the day close
    // counts them.
    void roomDeferred()
    {
        ModalScript script;
        TfrmDDS160 s;
        showActive(&s);
        search(s, m_day, m_day);
        QStringList rows = rowsOf(s, {"ROOM_NO", "DEFERED_AMT"});
        rows.sort();
        QCOMPARE(rows, (QStringList{"60201|4,000", "60203|5,000"}));
        QCOMPARE(footer(s, "DEFERED_AMT"), QStringLiteral("9,000"));
    }

    // The transfers: both moves, and the amount sent to the other hotel.
    void transfers()
    {
        ModalScript script;
        TfrmDDS090 s;
        showActive(&s);
        search(s, m_day, m_day);
        QStringList rows = rowsOf(s, {"ROOM_NO", "TRANS_AMT", "TO_ROOM", "TO_GUEST_NAME"});
        rows.sort();
        QCOMPARE(rows,
                 (QStringList{"60201|7,000|60202|나손님", "60201|9,000|60202|나손님",
                              "60203|20,000|" + m_hRoom + "|라손님", "60203|5,000|" + m_hRoom + "|라손님"}));
        QCOMPARE(footer(s, "TRANS_AMT"), QStringLiteral("41,000"));
        shoot(s, QStringLiteral("DDS090-day"));
    }

    // The in-house receivables of the day keep the deposits apart (the detailed list shows
    // them beside): B's 6,000 less its deposit of 30,000 is the settlement's -24,000.
    void inHouseReceivables()
    {
        ModalScript script;
        TfrmDDS170 s;
        showActive(&s);
        typeInto(s.medDateFrom, m_day);
        press(&s, Qt::Key_F3);
        QCOMPARE(rowsOf(s, {"ROOM_NO", "MAECHUL", "ROOM_CHARGE", "CREDIT", "BALANCE"}),
                 (QStringList{"60201|8,000|4,000|0|12,000", "60202|6,000|0|0|6,000",
                              "60203|50,000|5,000|25,000|30,000"}));
        QCOMPARE(footer(s, "BALANCE"), QStringLiteral("48,000"));
        TfrmDDS171 d;
        showActive(&d);
        typeInto(d.medDateFrom, m_day);
        press(&d, Qt::Key_F3);
        QCOMPARE(rowsOf(d, {"ROOM_NO", "DEPOSIT_ROOM", "TOTAL_SUM"}),
                 (QStringList{"60201|0|12,000", "60202|30,000|6,000", "60203|0|30,000"}));
    }

    // Every in-house demo stay of each other place is listed due out with the balance its
    // settlement reads (deposits paid, outlet bills by their deferred part).
    void demoDueOutIsTheSettlement_data()
    {
        QTest::addColumn<QString>("place");
        for (const char *p : {"1002", "1003", "1004"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void demoDueOutIsTheSettlement()
    {
        QFETCH(QString, place);
        const QString own = CurUpjangCode;
        CurUpjangCode = place;
        auto restore = qScopeGuard([own] { CurUpjangCode = own; });
        QStringList settled = TestDb::rows(
            QStringLiteral(
                "SELECT A.RSV_NO || '|' || A.MANAGE_NO || '|'"
                "       || TO_CHAR(FN_DCI010_BALANCE(A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO), 'FM999,999,999,990')"
                "  FROM DA010MS A JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO"
                " WHERE A.UPJANG_CODE = '%1' AND A.OUT_YN = 'N'")
                .arg(place));
        settled.sort();
        QVERIFY(!settled.isEmpty() || place != QLatin1String("1004"));
        ModalScript script;
        TfrmDDS010 s;
        showActive(&s);
        search(s, QStringLiteral("20000101"), QStringLiteral("29991231"));
        QStringList listed = rowsOf(s, {"RSV_NO", "MANAGE_NO", "BALANCE"});
        listed.sort();
        QCOMPARE(listed, settled);
    }
};

QTEST_MAIN(TestFolioMoney)
#include "tst_foliomoney.moc"
