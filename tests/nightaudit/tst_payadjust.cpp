// Payment adjustment: the settlement payments of a closed date, the close checks, the
// rule of the rows, the popup's checks, the reversal and the new line written together,
// the accounting transfer sent again, and the program's right on the workstation and on
// the server.
#include "ModalScript.h"
#include "NightAudit.h"
#include "RaceThread.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/forms/GridFields.h"
#include "app/base/AppStartup.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "nightaudit/DEH110.h"
#include "nightaudit/DEI110.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
#include "platform/Transaction.h"
#include "platform/WControls.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QUuid>
#include <QLatin1String>
#include <QTest>

#include <latch>
#include <memory>
#include <random>
#include <thread>

namespace {

const QString kNightAuditor = QStringLiteral("night04"); // 90004 최민호, night audit level
const QString kFrontDesk = QStringLiteral("front02");    // 90002 이수진, without the adjustment
const QString kError = QStringLiteral("TfrmDZP911");
const QString kInfo = QStringLiteral("TfrmDZP910");

QString shifted(const QString &date8, int days)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

// 조정객 left 아펜호텔 yesterday and paid 50,000 cash and 30,000 by card; 재실객 is in house
// and paid 20,000 cash yesterday, besides a deposit of 40,000. Nothing else was paid at
// 1001 yesterday.
void paidYesterday(const QString &today)
{
    const QString y = shifted(today, -1);
    TestDb::write(QStringLiteral("DELETE FROM DC030MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = $1"), {y});
    TestDb::write(
        QStringLiteral(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
            " CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT) VALUES"
            " ('1001', '9900600001', 1, '60605', '조정객', 'DX', $1, $2, 'Y', '01', 2),"
            " ('1001', '9900600002', 1, '60606', '재실객', 'DX', $3, $4, 'N', '01', 1)"),
        {shifted(today, -3), y, shifted(today, -2), shifted(today, 1)});
    TestDb::write(
        QStringLiteral(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE,"
            " PAY_AMT, SEQ_NO1, REFERENCE, DONG_GUBUN, ITEM_STAT, U_EMP_NO) VALUES"
            " ('1001', '9900600001', 1, $1, 1, '30', '110', 50000, 0, NULL, '60', 'N', '90002'),"
            " ('1001', '9900600001', 1, $1, 2, '30', '120', 30000, 0, '4518-****-****-1234', '60', 'N',"
            " '90002'),"
            " ('1001', '9900600002', 1, $1, 1, '30', '110', 20000, 0, NULL, '60', 'N', '90002'),"
            " ('1001', '9900600002', 1, $1, 2, '21', '110', 40000, 0, NULL, '60', 'N', '90002')"),
        {y});
}

QStringList lines(const QString &rsvNo)
{
    return TestDb::rows(
        QStringLiteral("SELECT SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT, ITEM_STAT, NVL(REFERENCE, '-'),"
                       " SEQ_NO1, NVL(REMARKS, '-'), FIRST_SEQ_NO, U_EMP_NO FROM DC030MS"
                       " WHERE UPJANG_CODE = '1001' AND RSV_NO = '%1' ORDER BY TASK_DATE, SEQ_NO")
            .arg(rsvNo));
}

QStringList sent(const QString &date)
{
    return TestDb::rows(QStringLiteral("SELECT ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE, AMT FROM KE020MS"
                                       " WHERE UPJANG_CODE = '1001' AND SALE_DATE = '%1' AND ACCT_GUBUN = '2'"
                                       " ORDER BY RAISE_GUBUN, ITEM_CODE")
                            .arg(date));
}

void setMemo(QDialog &d, const QString &name, const QString &text)
{
    d.findChild<QPlainTextEdit *>(name)->setPlainText(text);
}

// The popup filled as a clerk does: the new pay code (Enter leaves it), the member
// number, the reason and the note.
void fillPopup(QDialog &d, const QString &payCode, const QString &member, const QString &reason,
               const QString &note)
{
    auto *code = d.findChild<TwEdit *>(QStringLiteral("edtPayCode"));
    code->setFocus();
    code->clear();
    QTest::keyClicks(code, payCode);
    QTest::keyClick(code, Qt::Key_Return);
    QCoreApplication::processEvents();
    if (!member.isEmpty()) {
        auto *edit = d.findChild<TwEdit *>(QStringLiteral("edtMemberNo"));
        QVERIFY(edit->isEnabled());
        edit->setFocus();
        QTest::keyClicks(edit, member);
    }
    setMemo(d, QStringLiteral("mmoDeleteRemarks"), reason);
    setMemo(d, QStringLiteral("mmoRemarks"), note);
}

// The popup filled (the new pay code, member, reason and note) and its refusal, on its field.
void popupColumns()
{
    QTest::addColumn<QString>("payCode");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
}

} // namespace

class TestPayAdjust : public ScreenCase
{
    Q_OBJECT

public:
    TestPayAdjust() : ScreenCase({.services = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    QString m_today;
    QString m_yesterday;

    std::unique_ptr<TfrmDEI110> openScreen()
    {
        auto s = std::make_unique<TfrmDEI110>();
        showActive(s.get());
        return s;
    }
    // F3 on the screen's own criteria: yesterday at the workstation's business place.
    void search(TfrmDEI110 &s)
    {
        QCOMPARE(s.medTaskDate->value(), m_yesterday);
        QCOMPARE(s.edtUpjangCode->text(), QStringLiteral("1001"));
        press(&s, Qt::Key_F3);
    }
    // A workstation of its own whose operator confirmed his password (empty: nobody).
    void openAsClient(Connection &c, const QString &password)
    {
        c.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        c.open();
        if (!password.isEmpty())
            c.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
    }
    QString callAsClient(const QString &sql, const std::vector<QString> &params, const QString &password)
    {
        Connection c;
        openAsClient(c, password);
        DataSet ds;
        c.exec(sql, params, &ds);
        return ds.field(0).asString();
    }
    // The call of PR_DZM000_01 for 조정객's 50,000 cash of yesterday: its reversal ('3') or
    // a new line ('2') by APAY_CODE; $5 the employee number the call names.
    static QString adjustCall()
    {
        return QStringLiteral(
            "SELECT AERROR_MSG FROM PR_DZM000_01(AUPJANG_CODE => '1001', ARSV_NO => '9900600001',"
            " AMANAGE_NO => '1', ATASK_DATE => $1, ASEQ_NO => NULL, ARAISE_GUBUN => '30',"
            " APAY_CODE => $2, APAY_AMT => '50000', AITEM_STAT => NULL, ADONG_GUBUN => '60',"
            " AREFERENCE => NULL, ASEQ_NO1 => '0', AREMARKS => '[입금조정]', ACO_UPJANG_CODE => NULL,"
            " ACO_RSV_NO => NULL, ACO_MANAGE_NO => NULL, ACO_TASK_DATE => NULL, ACO_SEQ_NO => NULL,"
            " AFIRST_UPJANG_CODE => '1001', AFIRST_RSV_NO => '9900600001', AFIRST_MANAGE_NO => '1',"
            " AFIRST_TASK_DATE => $3, AFIRST_SEQ_NO => NULLIF($4, ''), AU_EMP_NO => $5, AU_IP => 'x',"
            " AEDITSTATUS => $6, ACLIENT_KEY => $7)");
    }

    void setUp() override
    {
        m_today = GetTaskDate();
        m_yesterday = shifted(m_today, -1);
    }
    void setUpClass() override
    {
        // every case starts from yesterday's payments: written once for the class
        TestDb::classFixture([](const QString &) {
            paidYesterday(
                TestDb::adminRows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'"))
                    .value(0));
        });
    }

private slots:
    // A date whose audit has not ended, or accounting closed on a date since, lists the
    // payments but locks F2 and F4, with the reason; the first names the place.
    void closeChecks_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("audit not ended")
            << "UPDATE DE010MS SET NA_END = NULL WHERE UPJANG_CODE = '1001'"
               " AND TASK_DATE = $1"
            << "아펜호텔의 마감이 완료되지 않았습니다.\r\r해당일자의 입금조정작업을 진행할 수 없습니다.";
        QTest::newRow("accounting closed since")
            << "INSERT INTO KE010MS (SALE_DATE, CLOSE_YN) VALUES ($1, 'Y')"
            << "입력 영업일자 ~ 현 영업일자 사이에 영업회계마감이 완료된 일자가 존재합니다."
               "\r\r먼저 영업회계 마감을 취소하여 주십시요.";
    }
    void closeChecks()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        TestDb::write(setup, {m_yesterday});
        auto s = openScreen();
        {
            ModalScript script;
            script.answer(QStringLiteral("bbtOk"), kError);
            search(*s);
            QCOMPARE(script.pending(), 0);
            QCOMPARE(script.shown(), QStringList{message});
        }
        QCOMPARE(s->rgrGrid->rowCount(), 3);
        QVERIFY(!s->IsAdjustable());
        QVERIFY(!s->bbtSave->isEnabled());
        QVERIFY(!s->bbtTransProjectK->isEnabled());
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"ROOM_NO"), 0);
        QVERIFY(!s->bbtSave->isEnabled());
        // neither key opens anything (an unexpected dialog fails the test)
        ModalScript none;
        press(s.get(), Qt::Key_F2);
        press(s.get(), Qt::Key_F4);
        QCOMPARE(none.shown(), QStringList());
    }

    // The settlement payments of the date are listed, deposits not; a card payment
    // cannot be opened, a cash payment can.
    void rowRule()
    {
        auto s = openScreen();
        search(*s);
        const auto col = [&s](QStringView field) { return GridColumn(*s->rgrGrid, field); };
        QCOMPARE(gridRows(s->rgrGrid, {col(u"TEMP_RSV_NO"), col(u"ROOM_NO"), col(u"GUEST_NAME"),
                                       col(u"PAY_NAME"), col(u"PAY_AMT"), col(u"EMP_NAME"), col(u"OUT_YN")}),
                 (QStringList{"600001-1|60605|조정객|현금|50000|이수진|Y",
                              "600001-1|60605|조정객|신용카드|30000|이수진|Y",
                              "600002-1|60606|재실객|현금|20000|이수진|N"}));
        QVERIFY(s->IsAdjustable());
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"ROOM_NO"), 1);
        QVERIFY(!s->bbtSave->isEnabled());
        QVERIFY(!s->bbtTransProjectK->isEnabled());
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"ROOM_NO"), 0);
        QVERIFY(s->bbtSave->isEnabled());
        QVERIFY(s->bbtTransProjectK->isEnabled());
        shoot(*s, QStringLiteral("DEI110-list"));
    }

    // Cash changed to credit for a customer not allowed credit: the clerk is told and the
    // adjustment goes on; the payment is reversed on its own date and the new line
    // carries the customer and the stay in brackets. The transfer sent again from
    // yesterday runs that one date, and accounting now has the amount as credit.
    void cashToCreditAndResend()
    {
        // the day close's transfer as the night auditor confirmed on the session
        TestDb::adminExec(QStringLiteral("SELECT SECURE.FN_ZZ_OPERATOR_BIND('90004')"), m_session->service());
        TestDb::adminExec(
            QStringLiteral("SELECT * FROM PR_DEI020_06('1001', '%1', '90004', 'x')").arg(m_yesterday),
            m_session->service());
        TestDb::write(
            QStringLiteral("INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, ACCT_GUBUN, ITEM_CODE, AMT) VALUES"
                           " ($1, '1001', '2', '110', 777)"),
            {shifted(m_today, -2)});
        const auto twoDaysAgo = [&] {
            return TestDb::rows(
                QStringLiteral("SELECT ITEM_CODE, AMT FROM KE020MS WHERE UPJANG_CODE = '1001'"
                               " AND SALE_DATE = '%1' ORDER BY ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE, AMT")
                    .arg(shifted(m_today, -2)));
        };
        const QStringList closedBefore = twoDaysAgo();
        QVERIFY(closedBefore.contains(QStringLiteral("110|777")));
        // the deposit of the in-house guest is sent with the payments, and stays as it is
        QCOMPARE(sent(m_yesterday), (QStringList{"2|21|110|40000", "2|30|110|70000", "2|30|120|30000"}));
        auto s = openScreen();
        search(*s);
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"ROOM_NO"), 0);
        {
            ModalScript script;
            script.expect(QStringLiteral("frmDEH110"))
                .run([](QDialog &d) {
                    auto &popup = static_cast<TfrmDEH110 &>(d);
                    QCOMPARE(popup.wlbRoomNo->text(), QStringLiteral("60605"));
                    QCOMPARE(popup.wlbPayCode->text(), QStringLiteral("110"));
                    QCOMPARE(popup.nlbNewAmt->text(), QStringLiteral("50,000"));
                    QVERIFY(!popup.edtMemberNo->isVisible());
                    fillPopup(d, QStringLiteral("170"), QStringLiteral("5120000101"),
                              QStringLiteral("결제수단 착오"), QStringLiteral("재무팀 확인 요청"));
                    QCOMPARE(popup.lblMemberNo->text(), QStringLiteral("회 원 번 호"));
                    QCOMPARE(popup.wlbNewPayName->text(), QStringLiteral("외상"));
                    shoot(d, QStringLiteral("DEH110-credit"));
                })
                .press(QStringLiteral("bbtOK"));
            expectOperatorPassword(script, kNightAuditor);
            press(s.get(), Qt::Key_F2);
            QCOMPARE(script.pending(), 0);
            // a customer allowed credit: nothing to tell (the server refuses one who is not)
            QVERIFY(!script.shown().contains(
                QStringLiteral("외상가능 고객에 등록되어 있지 않습니다. 재무팀으로 연락하십시요")));
            QVERIFY(!script.dialogs().contains(kError));
        }
        QCOMPARE(
            lines(QStringLiteral("9900600001")),
            (QStringList{"1|30|110|50000|D|-|0|-|1|90004", "2|30|120|30000|N|4518-****-****-1234|0|-|2|90002",
                         "3|30|110|-50000|D|-|0|[입금조정]결제수단 착오|1|90004",
                         "4|30|170|50000|N|5120000101|0|[600001-1] 재무팀 확인 요청|4|90004"}));
        // the list shows the payment by its new means
        QCOMPARE(
            gridRows(s->rgrGrid, {GridColumn(*s->rgrGrid, u"ROOM_NO"), GridColumn(*s->rgrGrid, u"PAY_CODE"),
                                  GridColumn(*s->rgrGrid, u"PAY_AMT")}),
            (QStringList{"60605|120|30000", "60605|170|50000", "60606|110|20000"}));

        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"ROOM_NO"), 1);
        {
            ModalScript script;
            expectOperatorPassword(script, kNightAuditor);
            press(s.get(), Qt::Key_F4);
            QCOMPARE(script.pending(), 0);
            QVERIFY(!script.dialogs().contains(kError));
        }
        QCOMPARE(s->pgbTask->maximum(), 1);
        QVERIFY(!s->panTask->isVisible());
        QCOMPARE(sent(m_yesterday),
                 (QStringList{"2|21|110|40000", "2|30|110|20000", "2|30|120|30000", "2|30|170|50000"}));
        // the date before it, sent at its own close, is left as it was
        QCOMPARE(twoDaysAgo(), closedBefore);
    }

    // To a group's deferred payment: both lines carry the event's payment sequence, drawn
    // for the event and the payment's date, and the new line names the event.
    void toGroupDeferred()
    {
        // the seminar is held at this place
        TestDb::write(
            QStringLiteral("UPDATE FA010MS SET UPJANG_CODE = '1001' WHERE EVENT_NO = '5110000001'"));
        TestDb::write(
            QStringLiteral("INSERT INTO FA050MS (EVENT_NO, SALE_DATE, UPJANG_CODE, POS_NO, PAY_CODE, PAY_SEQ,"
                           " PAY_AMT) VALUES ('5110000001', $1, '1001', '01', '150', 4, 1000)"),
            {m_yesterday});
        auto s = openScreen();
        search(*s);
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"ROOM_NO"), 2);
        ModalScript script;
        script.expect(QStringLiteral("frmDEH110"))
            .run([](QDialog &d) {
                fillPopup(d, QStringLiteral("150"), QStringLiteral("5110000001"),
                          QStringLiteral("단체 후불 누락"), QStringLiteral("세미나 행사비"));
                auto &popup = static_cast<TfrmDEH110 &>(d);
                QCOMPARE(popup.lblMemberNo->text(), QStringLiteral("연 회 번 호"));
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, kNightAuditor);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QVERIFY(!script.dialogs().contains(kError));
        QCOMPARE(lines(QStringLiteral("9900600002")),
                 (QStringList{"1|30|110|20000|D|-|0|-|1|90004", "2|21|110|40000|N|-|0|-|2|90002",
                              "3|30|110|-20000|D|-|5|[입금조정]단체 후불 누락|1|90004",
                              "4|30|150|20000|N|5110000001|5|[입금조정] 세미나 행사비|4|90004"}));
    }

    // The popup's checks in their order, each on its field; the popup stays open and
    // nothing is written.
    void popupChecks_data()
    {
        popupColumns();
        QTest::newRow("card") << "120"
                              << ""
                              << "사유"
                              << ""
                              << "입금수단을 변경할 수 있는 항목은 다음과 같습니다.\r\r * 현    금"
                                 "\r * 단체후불\r * 외    상\r * Refund 1\r * Refund 2"
                              << "edtPayCode";
        QTest::newRow("no reason") << "310"
                                   << ""
                                   << ""
                                   << ""
                                   << "조정사유을(를) 입력하여 주십시요."
                                   << "mmoDeleteRemarks";
        QTest::newRow("no banquet") << "150"
                                    << ""
                                    << "사유"
                                    << ""
                                    << "연회번호을(를) 입력하여 주십시요."
                                    << "edtMemberNo";
        QTest::newRow("unknown banquet") << "150"
                                         << "5119999999"
                                         << "사유"
                                         << ""
                                         << "연회번호이(가) 잘못 입력되었습니다."
                                         << "edtMemberNo";
        QTest::newRow("no member") << "170"
                                   << ""
                                   << "사유"
                                   << ""
                                   << "회원번호을(를) 입력하여 주십시요."
                                   << "edtMemberNo";
        // the server takes no credit line naming a customer not allowed credit
        QTest::newRow("customer not allowed credit")
            << "170"
            << "5120000102"
            << "사유"
            << "참고"
            << "외상가능 고객에 등록되어 있지 않습니다. 재무팀으로 연락하십시요"
            << "edtMemberNo";
        QTest::newRow("credit without note") << "170"
                                             << "5120000101"
                                             << "사유"
                                             << ""
                                             << "조정참고사항을(를) 입력하여 주십시요."
                                             << "mmoRemarks";
        QTest::newRow("refund 2 without note") << "320"
                                               << ""
                                               << "사유"
                                               << ""
                                               << "조정참고사항을(를) 입력하여 주십시요."
                                               << "mmoRemarks";
    }
    // The kinds the refusal lists and the note a kind asks for are its row of payment
    // means: a row changed changes the popup's checks alike.
    void popupFollowsTheMeans_data()
    {
        QTest::addColumn<QString>("means");
        popupColumns();
        QTest::newRow("refund 1 no longer adjustable")
            << "UPDATE DZM000_MEANS SET ADJUST_YN = 'N' WHERE PAY_CODE = '310'"
            << "310"
            << ""
            << "사유"
            << ""
            << "입금수단을 변경할 수 있는 항목은 다음과 같습니다.\r\r * 현    금"
               "\r * 단체후불\r * 외    상\r * Refund 2"
            << "edtPayCode";
        QTest::newRow("cash asking for a note")
            << "UPDATE DZM000_MEANS SET NOTE_YN = 'Y' WHERE PAY_CODE = '110'"
            << "110"
            << ""
            << "사유"
            << ""
            << "조정참고사항을(를) 입력하여 주십시요."
            << "mmoRemarks";
    }
    void popupFollowsTheMeans()
    {
        QFETCH(QString, means);
        TestDb::write(means);
        popupChecks();
    }
    void popupChecks()
    {
        QFETCH(QString, payCode);
        QFETCH(QString, member);
        QFETCH(QString, reason);
        QFETCH(QString, note);
        QFETCH(QString, message);
        QFETCH(QString, field);
        const QStringList before = lines(QStringLiteral("9900600001"));
        auto s = openScreen();
        search(*s);
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"ROOM_NO"), 0);
        ModalScript script;
        QString focused;
        script.expect(QStringLiteral("frmDEH110"))
            .run([&](QDialog &d) { fillPopup(d, payCode, member, reason, note); })
            .press(QStringLiteral("bbtOK"))
            .run([&](QDialog &d) { focused = d.focusWidget() ? d.focusWidget()->objectName() : QString(); })
            .press(QStringLiteral("bbtClose"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(1), QStringList{message});
        QCOMPARE(focused, field);
        QCOMPARE(lines(QStringLiteral("9900600001")), before);
    }

    // An operator without the adjustment program is refused by its right, in the popup
    // and for the transfer, though his password is right; nothing is written or sent.
    void withoutTheRight()
    {
        auto s = openScreen();
        search(*s);
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"ROOM_NO"), 0);
        const QString refusal = QStringLiteral("이수진님은 '입금조정[DEI110]' 프로그램의 권한이 없습니다.");
        const QStringList before = lines(QStringLiteral("9900600001"));
        const QStringList sentBefore = sent(m_yesterday);
        {
            ModalScript script;
            script.expect(QStringLiteral("frmDEH110"))
                .run([](QDialog &d) { fillPopup(d, QStringLiteral("110"), {}, QStringLiteral("사유"), {}); })
                .press(QStringLiteral("bbtOK"))
                .press(QStringLiteral("bbtClose"));
            expectOperatorPassword(script, kFrontDesk);
            script.answer(QStringLiteral("bbtOk"), kError);
            press(s.get(), Qt::Key_F2);
            QCOMPARE(script.pending(), 0);
            QCOMPARE(script.shown().last(), refusal);
        }
        QCOMPARE(lines(QStringLiteral("9900600001")), before);
        ModalScript script;
        expectOperatorPassword(script, kFrontDesk);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F4);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().last(), refusal);
        QCOMPARE(sent(m_yesterday), sentBefore);
    }

    // The server keeps the rules whoever calls: a deposit deletion still refuses an
    // earlier day's line, and a line of a closed date is written only by an operator
    // holding the adjustment, on a date whose audit ended, for an adjustable payment, and
    // a new line only against its reversal.
    void serverRefusals_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("editStatus");
        QTest::addColumn<QString>("payCode");
        QTest::addColumn<QString>("firstSeq");
        QTest::addColumn<QString>("empNo"); // confirmed by his password
        QTest::addColumn<bool>("auditEnded");
        QTest::addColumn<QString>("message");
        QTest::newRow("deposit deletion of yesterday's line")
            << "today"
            << "3"
            << "110"
            << "1"
            << "90004" << true << "전일자에 입금된 항목은 입금삭제가 불가능합니다.";
        QTest::newRow("operator without the right") << "yesterday"
                                                    << "3"
                                                    << "110"
                                                    << "1"
                                                    << "90002" << true << "입금조정 권한이 없습니다.";
        QTest::newRow("audit of the date not ended")
            << "yesterday"
            << "3"
            << "110"
            << "1"
            << "90004" << false << "해당일자의 마감이 완료되지 않았습니다.";
        QTest::newRow("card payment") << "yesterday"
                                      << "3"
                                      << "120"
                                      << "2"
                                      << "90004" << true << "입금조정을 할 수 없는 입금내역입니다.";
        QTest::newRow("new line without its reversal")
            << "yesterday"
            << "2"
            << "170"
            << ""
            << "90004" << true << "입금조정을 할 수 없는 입금내역입니다.";
    }
    void serverRefusals()
    {
        QFETCH(QString, date);
        QFETCH(QString, editStatus);
        QFETCH(QString, payCode);
        QFETCH(QString, firstSeq);
        QFETCH(QString, empNo);
        QFETCH(bool, auditEnded);
        QFETCH(QString, message);
        if (!auditEnded)
            TestDb::write(QStringLiteral("UPDATE DE010MS SET NA_END = NULL WHERE UPJANG_CODE = '1001'"
                                         " AND TASK_DATE = $1"),
                          {m_yesterday});
        const QStringList before = lines(QStringLiteral("9900600001"));
        const QString answer = callAsClient(
            adjustCall(),
            {date == QLatin1String("today") ? m_today : m_yesterday, payCode, m_yesterday, firstSeq, empNo,
             editStatus, QUuid::createUuid().toString(QUuid::WithoutBraces)},
            empNo == QLatin1String("90004") ? QStringLiteral("night04") : QStringLiteral("front02"));
        QCOMPARE(answer, message);
        QCOMPARE(lines(QStringLiteral("9900600001")), before);
    }

    // The operator is the one whose password the session confirmed, not the number a
    // call names: a front clerk naming the auditor, or nobody confirmed at all, is
    // refused. And a reversal of a closed date's line is refused when its transaction
    // commits without the new line; with it, both stand, authored by the operator.
    void adjustmentByTheProvenOperatorOnly()
    {
        const QStringList before = lines(QStringLiteral("9900600001"));
        const auto call = [&](Connection &c, const QString &status, const QString &payCode,
                              const QString &empNo, const QString &reference = QString()) {
            DataSet ds;
            // the new line names the reference given
            c.exec(adjustCall().replace(QStringLiteral("AREFERENCE => NULL"),
                                        QStringLiteral("AREFERENCE => NULLIF($8, '')")),
                   {m_yesterday, payCode, m_yesterday,
                    status == QLatin1String("3") ? QStringLiteral("1") : QString(), empNo, status,
                    QUuid::createUuid().toString(QUuid::WithoutBraces), reference},
                   &ds);
            return ds.field(0).asString();
        };
        const int owner = 0;
        {
            Connection clerk;
            openAsClient(clerk, QStringLiteral("front02"));
            try {
                call(clerk, QStringLiteral("3"), QStringLiteral("110"), QStringLiteral("90004"));
                QFAIL("a write naming another operator was taken");
            } catch (const EDatabaseError &e) {
                QCOMPARE(e.message().section(u'\n', 0, 0).remove(QStringLiteral("ERROR:")).trimmed(),
                         QStringLiteral("비밀번호를 다시 확인하여 주십시요."));
            }
            // a session nobody confirmed takes no payment at all
            Connection nobody;
            openAsClient(nobody, QString());
            QCOMPARE(call(nobody, QStringLiteral("3"), QStringLiteral("110"), QStringLiteral("90004")),
                     QStringLiteral("비밀번호를 다시 확인하여 주십시요."));
        }
        Connection auditor;
        openAsClient(auditor, QStringLiteral("night04"));
        {
            Transaction tx(auditor, &owner);
            QCOMPARE(call(auditor, QStringLiteral("3"), QStringLiteral("110"), QString()), QString());
            try {
                tx.commit();
                QFAIL("a reversal without its new line was committed");
            } catch (const EDatabaseError &e) {
                QVERIFY2(e.message().contains(QStringLiteral("입금조정을 할 수 없는 입금내역입니다.")),
                         qPrintable(e.message()));
            }
        }
        QCOMPARE(lines(QStringLiteral("9900600001")), before);
        {
            Transaction tx(auditor, &owner);
            QCOMPARE(call(auditor, QStringLiteral("3"), QStringLiteral("110"), QString()), QString());
            // the new means stands on what it names: credit on a customer allowed credit, group
            // billing on a group event
            QCOMPARE(call(auditor, QStringLiteral("2"), QStringLiteral("170"), QString(),
                          QStringLiteral("5120000102")),
                     QStringLiteral("외상가능 고객에 등록되어 있지 않습니다. 재무팀으로 연락하십시요"));
            QCOMPARE(call(auditor, QStringLiteral("2"), QStringLiteral("150"), QString()),
                     QStringLiteral("해당 단체에 대한 정보가 정확하지 않습니다."));
            // an event of this place: another place's group is billed at its own place
            QCOMPARE(call(auditor, QStringLiteral("2"), QStringLiteral("150"), QString(),
                          QStringLiteral("5110000001")),
                     QStringLiteral("해당 단체에 대한 정보가 정확하지 않습니다."));
            TestDb::write(
                QStringLiteral("UPDATE FA010MS SET UPJANG_CODE = '1001' WHERE EVENT_NO = '5110000001'"));
            QCOMPARE(call(auditor, QStringLiteral("2"), QStringLiteral("150"), QString(),
                          QStringLiteral("5110000001")),
                     QString());
            tx.commit();
        }
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT PAY_CODE, PAY_AMT, ITEM_STAT, U_EMP_NO FROM DC030MS"
                                        " WHERE RSV_NO = '9900600001' AND TASK_DATE = '%1' AND SEQ_NO > 2"
                                        " ORDER BY SEQ_NO")
                             .arg(m_yesterday)),
            (QStringList{"110|-50000|D|90004", "150|50000|N|90004"}));
    }

    // An adjustment is one reversal and the one line that replaces it, for the same amount
    // under the new means' sign, bounded as any day's payment; nothing else is written by
    // it, whatever savepoints the workstation sets. Each row: rows the house holds, the
    // calls of one transaction as the night auditor ("3 SEQ" a reversal of 조정객's line of
    // yesterday, "2 CODE AMOUNT [REFERENCE]" a new line, "SAVEPOINT"/"RELEASE" as named),
    // the answer of the last call (empty: stored) or, after "commit:", what the commit
    // answers; the folio of yesterday stands as it was either way.
    void adjustmentIsOnePair_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("answer");
        const QString refused = QStringLiteral("입금조정을 할 수 없는 입금내역입니다.");
        const QString line = QStringLiteral(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE,"
            " PAY_AMT, SEQ_NO1, DONG_GUBUN, ITEM_STAT) VALUES ('1001', '9900600001', 1, '{Y}', %1, '30', '%2', %3,"
            " 0, '60', 'N')");
        QTest::newRow("reversal in a savepoint, without its replacement")
            << QStringList() << QStringList{"SAVEPOINT", "3 1", "RELEASE"} << "commit:" + refused;
        QTest::newRow("a desk refund beside the pair")
            << QStringList() << QStringList{"3 1", "2 110 50000", "2 310 -50000"} << refused;
        QTest::newRow("a desk refund beside the pair, in savepoints")
            << QStringList()
            << QStringList{"SAVEPOINT", "3 1", "2 110 50000", "RELEASE", "SAVEPOINT", "2 310 -50000"}
            << refused;
        QTest::newRow("a credit line beside a reversed refund's replacement")
            << QStringList{line.arg(QStringLiteral("3"), QStringLiteral("310"), QStringLiteral("-5000"))}
            << QStringList{"3 3", "2 320 -5000", "2 170 5000 5120000101"} << refused;
        QTest::newRow("a refund's replacement under a payment's sign")
            << QStringList{line.arg(QStringLiteral("3"), QStringLiteral("310"), QStringLiteral("-5000"))}
            << QStringList{"3 3", "2 170 5000 5120000101"} << refused;
        QTest::newRow("a second reversal before the first is replaced")
            << QStringList{line.arg(QStringLiteral("3"), QStringLiteral("110"), QStringLiteral("5000"))}
            << QStringList{"3 1", "3 3"} << refused;
        QTest::newRow("receipted cash moved to credit")
            << QStringList{"INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO,"
                           " AGREE_AMT, SALE_YN, AGREE_YN) VALUES ('{Y}', '1001', '01', '60605', 1, '9900600001',"
                           " 50000, 'Y', 'Y')"}
            << QStringList{"3 1", "2 170 50000 5120000101"}
            << QStringLiteral(
                   "입금된 현금보다 더 많은 금액을 취소할수 없습니다!\r\r발행된 현금영수증이 있다면 현금영수증 승인 취소후 입력해주세요!\r\r(총 현금 입금금액 - 현금영수증 발생금액) - 현금 취소금액 > 0");
        QTest::newRow("a desk refund left with no payment behind it")
            << QStringList{line.arg(QStringLiteral("3"), QStringLiteral("310"), QStringLiteral("-20000"))}
            << QStringList{"3 1", "2 170 50000 5120000101"}
            << QStringLiteral("환불금액이 입금금액보다 큽니다.");
        QTest::newRow("cash moved to credit")
            << QStringList() << QStringList{"3 1", "2 170 50000 5120000101"} << QString();
    }
    void adjustmentIsOnePair()
    {
        QFETCH(QStringList, fixture);
        QFETCH(QStringList, calls);
        QFETCH(QString, answer);
        for (const QString &sql : fixture)
            TestDb::write(QString(sql).replace(QStringLiteral("{Y}"), m_yesterday));
        const QStringList before = lines(QStringLiteral("9900600001"));
        Connection auditor;
        openAsClient(auditor, QStringLiteral("night04"));
        const int owner = 0;
        QString last;
        {
            Transaction tx(auditor, &owner);
            for (const QString &c : calls) {
                if (c == u"SAVEPOINT" || c == u"RELEASE") {
                    auditor.exec(c == u"SAVEPOINT" ? QStringLiteral("SAVEPOINT s")
                                                   : QStringLiteral("RELEASE SAVEPOINT s"));
                    continue;
                }
                const QStringList w = c.split(u' ');
                const bool reversal = w[0] == u"3";
                DataSet ds;
                auditor.exec(
                    QStringLiteral(
                        "SELECT AERROR_MSG FROM PR_DZM000_01(AUPJANG_CODE => '1001', ARSV_NO => '9900600001',"
                        " AMANAGE_NO => '1', ATASK_DATE => $1, ASEQ_NO => NULL, ARAISE_GUBUN => '30',"
                        " APAY_CODE => $2, APAY_AMT => $3, AITEM_STAT => NULL, ADONG_GUBUN => '60',"
                        " AREFERENCE => NULLIF($4, ''), ASEQ_NO1 => '0', AREMARKS => '[입금조정]',"
                        " ACO_UPJANG_CODE => NULL, ACO_RSV_NO => NULL, ACO_MANAGE_NO => NULL, ACO_TASK_DATE => NULL,"
                        " ACO_SEQ_NO => NULL, AFIRST_UPJANG_CODE => '1001', AFIRST_RSV_NO => '9900600001',"
                        " AFIRST_MANAGE_NO => '1', AFIRST_TASK_DATE => $1, AFIRST_SEQ_NO => NULLIF($5, ''),"
                        " AU_EMP_NO => '90004', AU_IP => 'x', AEDITSTATUS => $6, ACLIENT_KEY => $7)"),
                    {m_yesterday, reversal ? QStringLiteral("110") : w.value(1),
                     reversal ? QStringLiteral("0") : w.value(2), w.value(3),
                     reversal ? w.value(1) : QString(), w[0],
                     QUuid::createUuid().toString(QUuid::WithoutBraces)},
                    &ds);
                last = ds.field(0).asString();
                if (!last.isEmpty())
                    break;
            }
            if (answer.startsWith(QLatin1String("commit:"))) {
                QCOMPARE(last, QString());
                try {
                    tx.commit();
                    QFAIL("the transaction was committed");
                } catch (const EDatabaseError &e) {
                    QVERIFY2(e.message().contains(answer.mid(7)), qPrintable(e.message()));
                }
                QCOMPARE(lines(QStringLiteral("9900600001")), before);
                return;
            }
            QCOMPARE(last, answer);
            if (answer.isEmpty())
                tx.commit();
        }
        if (!answer.isEmpty())
            QCOMPARE(lines(QStringLiteral("9900600001")), before);
        else
            QCOMPARE(
                TestDb::rows(QStringLiteral("SELECT PAY_CODE, PAY_AMT, ITEM_STAT FROM DC030MS"
                                            " WHERE RSV_NO = '9900600001' AND TASK_DATE = '%1' AND SEQ_NO > 2"
                                            " ORDER BY SEQ_NO")
                                 .arg(m_yesterday)),
                (QStringList{"110|-50000|D", "170|50000|N"}));
    }

    // A payment adjustment (or the accounting transfer it sends again) and the night
    // audit's start at the same moment, each from its own workstation as the client's
    // role, in rounds and in every order: never a deadlock. The start waits for the
    // adjustments in flight, or an adjustment meets the started audit in the system's
    // words and leaves nothing behind; likewise with two workstations adjusting and
    // sending at once beside the start.
    void adjustmentBesideTheAuditStart_data()
    {
        QTest::addColumn<bool>("adjust");
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<bool>("second");
        QTest::newRow("adjustment") << true << false << false;
        QTest::newRow("accounting transfer") << false << true << false;
        QTest::newRow("adjustment sent at once") << true << true << false;
        QTest::newRow("two adjustments sent at once") << true << true << true;
    }
    void adjustmentBesideTheAuditStart()
    {
        QFETCH(bool, adjust);
        QFETCH(bool, transfer);
        QFETCH(bool, second);
        const QStringList before = lines(QStringLiteral("9900600001")) + lines(QStringLiteral("9900600002"));
        Connection adjusterA, adjusterB, starter;
        openAsClient(adjusterA, kNightAuditor);
        openAsClient(adjusterB, kNightAuditor);
        openAsClient(starter, QStringLiteral("admin01"));
        std::mt19937 random(28);
        const auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
        // The popup's save as it runs it: the reversal of the stay's first cash line, then
        // the new line (each drawing its sequence; cash again); then (or alone) closed dates sent to
        // accounting again. The answer is a procedure's refusal, or the server's
        // error.
        const auto adjustment = [&](Connection &c, const QString &rsvNo, const QString &amount,
                                    std::latch &go, int gap) {
            const int owner = 0;
            try {
                Transaction tx(c, &owner);
                go.arrive_and_wait();
                DataSet ds;
                if (adjust) {
                    for (const char *status : {"3", "2"}) {
                        QString call = adjustCall();
                        call.replace(QStringLiteral("9900600001"), rsvNo)
                            .replace(QStringLiteral("'50000'"), u'\'' + amount + u'\'');
                        c.exec(call,
                               {m_yesterday, QStringLiteral("110"), m_yesterday,
                                *status == '3' ? QStringLiteral("1") : QString(), QString(),
                                QString::fromLatin1(status),
                                QUuid::createUuid().toString(QUuid::WithoutBraces)},
                               &ds);
                        if (const QString refusal = ds.field(0).asString(); !refusal.isEmpty())
                            return refusal;
                        pause(gap);
                    }
                }
                if (transfer) {
                    for (const QString &date : {m_yesterday, shifted(m_today, -2)}) {
                        c.exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DEI020_06('1001', $1, NULL, 'x')"),
                               {date}, &ds);
                        if (const QString refusal = ds.field(0).asString(); !refusal.isEmpty())
                            return refusal;
                        pause(gap);
                    }
                }
                tx.commit();
            } catch (const EAppError &e) {
                return e.message();
            }
            return QString();
        };
        const auto start = [&](std::latch &go, int delay) {
            const int owner = 0;
            go.arrive_and_wait();
            pause(delay);
            try {
                Transaction tx(starter, &owner);
                DataSet ds;
                starter.exec(
                    QStringLiteral("SELECT AERROR_MSG FROM PR_DEI010_11('1001', $1, NULL, 'x', '2')"),
                    {m_today}, &ds);
                if (const QString refusal = ds.field(0).asString(); !refusal.isEmpty())
                    return refusal;
                tx.commit();
            } catch (const EAppError &e) {
                return e.message();
            }
            return QString();
        };
        // what an adjustment of a stay leaves: the reversal and the new line, or nothing
        const auto adjusted = [&](const QString &rsvNo, const QString &amount, const QString &answer) {
            if (!answer.isEmpty()) {
                QCOMPARE(answer, kNightAudit);
                QCOMPARE(TestDb::rows(
                             QStringLiteral("SELECT COUNT(*) FROM DC030MS WHERE RSV_NO = '%1' AND SEQ_NO > 2")
                                 .arg(rsvNo)),
                         QStringList{"0"});
            } else if (adjust) {
                QCOMPARE(
                    TestDb::rows(QStringLiteral("SELECT PAY_CODE || ':' || PAY_AMT || ':' || ITEM_STAT FROM"
                                                " DC030MS WHERE RSV_NO = '%1' AND SEQ_NO > 2 ORDER BY SEQ_NO")
                                     .arg(rsvNo)),
                    (QStringList{"110:-" + amount + ":D", "110:" + amount + ":N"}));
            }
        };
        int waited = 0, refused = 0;
        for (int round = 0; round < 12; ++round) {
            std::latch go(second ? 3 : 2);
            QString answerA, answerB, started;
            const int gapA = int(random() % 25), gapB = int(random() % 25), delay = int(random() % 40);
            std::thread ta([&] { answerA = adjustment(adjusterA, "9900600001", "50000", go, gapA); });
            std::thread tb;
            if (second)
                tb = std::thread([&] { answerB = adjustment(adjusterB, "9900600002", "20000", go, gapB); });
            std::thread ts([&] { started = start(go, delay); });
            ta.join();
            if (second)
                tb.join();
            ts.join();
            QCOMPARE(started, QString());
            QCOMPARE(TestDb::rows(QStringLiteral("SELECT NA_START FROM DE010MS WHERE UPJANG_CODE = '1001'"
                                                 " AND TASK_DATE = '%1'")
                                      .arg(m_today)),
                     QStringList{"Y"});
            adjusted(QStringLiteral("9900600001"), QStringLiteral("50000"), answerA);
            if (second)
                adjusted(QStringLiteral("9900600002"), QStringLiteral("20000"), answerB);
            if (QTest::currentTestFailed())
                return;
            (answerA.isEmpty() ? waited : refused)++;
            // the next round begins as this one did
            TestDb::write(QStringLiteral("DELETE FROM DC030MS WHERE RSV_NO IN ('9900600001', '9900600002')"
                                         " AND SEQ_NO > 2"));
            TestDb::write(
                QStringLiteral("DELETE FROM DZM000_ADJUST WHERE RSV_NO IN ('9900600001', '9900600002')"));
            TestDb::write(QStringLiteral("UPDATE DC030MS SET ITEM_STAT = 'N', U_EMP_NO = '90002'"
                                         " WHERE RSV_NO IN ('9900600001', '9900600002')"));
            TestDb::write(QStringLiteral("UPDATE DE010MS SET NA_START = NULL WHERE UPJANG_CODE = '1001'"
                                         " AND TASK_DATE = $1"),
                          {m_today});
            QCOMPARE(lines(QStringLiteral("9900600001")) + lines(QStringLiteral("9900600002")), before);
        }
        qInfo("the start waited for the adjustment %d times; the adjustment met the audit %d times", waited,
              refused);
    }

    // The narrowest order, made to happen: two workstations have written at the place
    // (each holds its row as writers do), the audit's start waits for them, then both
    // send their closed dates to accounting. The second sender waits for the first and
    // the start for both; all three end as asked, none by a deadlock.
    void twoSendersBesideTheWaitingStart()
    {
        Connection a, b, starter;
        openAsClient(a, kNightAuditor);
        openAsClient(b, kNightAuditor);
        openAsClient(starter, QStringLiteral("admin01"));
        const int owner = 0;
        Transaction ta(a, &owner), tb(b, &owner);
        const auto write = [&](Connection &c, const QString &rsvNo, const QString &amount) {
            DataSet ds;
            QString call = adjustCall();
            call.replace(QStringLiteral("9900600001"), rsvNo)
                .replace(QStringLiteral("'50000'"), u'\'' + amount + u'\'');
            for (const char *status : {"3", "2"}) {
                c.exec(call,
                       {m_yesterday, QStringLiteral("110"), m_yesterday,
                        *status == '3' ? QStringLiteral("1") : QString(), QString(),
                        QString::fromLatin1(status), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                       &ds);
                QCOMPARE(ds.field(0).asString(), QString());
            }
        };
        write(a, QStringLiteral("9900600001"), QStringLiteral("50000"));
        write(b, QStringLiteral("9900600002"), QStringLiteral("20000"));
        const QString starterPid = [&] {
            DataSet ds;
            starter.exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &ds);
            return ds.value(0, 0);
        }();
        QString started = QStringLiteral("?"), sentB = QStringLiteral("?");
        // should a check fail while it waits, both writers let go and the start ends
        RaceThread ts(
            [&] {
                try {
                    Transaction tx(starter, &owner);
                    DataSet ds;
                    starter.exec(
                        QStringLiteral("SELECT AERROR_MSG FROM PR_DEI010_11('1001', $1, NULL, 'x', '2')"),
                        {m_today}, &ds);
                    started = ds.field(0).asString();
                    tx.commit();
                } catch (const EAppError &e) {
                    started = e.message();
                }
            },
            [&] {
                ta.rollback();
                tb.rollback();
            });
        const auto waiting = [&](const QString &pid) {
            for (int i = 0; i < 500; ++i) {
                if (TestDb::rows(QStringLiteral("SELECT wait_event_type FROM pg_stat_activity WHERE pid = %1")
                                     .arg(pid)) == QStringList{"Lock"})
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return false;
        };
        QVERIFY(waiting(starterPid));
        const auto send = [&](Connection &c) {
            DataSet ds;
            c.exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DEI020_06('1001', $1, NULL, 'x')"),
                   {m_yesterday}, &ds);
            return ds.field(0).asString();
        };
        QCOMPARE(send(a), QString());
        RaceThread tsb(
            [&] {
                try {
                    sentB = send(b);
                    tb.commit();
                } catch (const EAppError &e) {
                    sentB = e.message();
                }
            },
            [&] { ta.rollback(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // b queues behind a
        ta.commit();
        tsb.join();
        ts.join();
        QCOMPARE(sentB, QString());
        QCOMPARE(started, QString());
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT RSV_NO || ':' || PAY_CODE || ':' || PAY_AMT FROM DC030MS"
                                             " WHERE RSV_NO IN ('9900600001', '9900600002') AND SEQ_NO > 2"
                                             " ORDER BY RSV_NO, SEQ_NO")),
                 (QStringList{"9900600001:110:-50000", "9900600001:110:50000", "9900600002:110:-20000",
                              "9900600002:110:20000"}));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT NA_START FROM DE010MS WHERE UPJANG_CODE = '1001'"
                                             " AND TASK_DATE = '%1'")
                                  .arg(m_today)),
                 QStringList{"Y"});
    }
};

QTEST_MAIN(TestPayAdjust)
#include "tst_payadjust.moc"
