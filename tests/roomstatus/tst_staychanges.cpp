// The stay-change, statistics, rates-ahead and no-show inquiries over a small fixture a
// year back (no demo row lies there): each screen's rows and filters, its row jump, its
// printed list read back; their menu entries; and the writers that fill the change
// histories these lists read.
#include "InquiryDriver.h"
#include "ModalScript.h"
#include "PdfText.h"
#include "RecordingHost.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ProgramHost.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "platform/Colors.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
#include "platform/Transaction.h"
#include "platform/WControls.h"
#include "roomstatus/RoomStatus.h"
#include "roomstatus/StayChanges.h"

#include <QAction>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <map>
#include <memory>

namespace {

const QStringList kIds{"DBI041", "DBS070", "DBS080", "DBS090", "DBS100",
                       "DBS110", "DBS120", "DBS190", "DBS220"};

} // namespace

class TestStayChanges : public ScreenCase
{
    Q_OBJECT

public:
    TestStayChanges()
        : ScreenCase({.bring = CaseSetup::ClassSession,
                      .services = true,
                      .noPrinters = true,
                      .pdfTools = {QStringLiteral("pdftotext")}})
    {}

private:
    ScreenRegistry m_registry;
    QString T, W, m_inHouseRoom, m_inHouseType;

    QString w(int n) const { return AddDays(W, n); }

    // A year back from the business date: three stays that left (a moved one, a long
    // one, a foreign one without tax), their changes, and a no-show; today one in house.
    void seed()
    {
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
            " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, NATION_CODE, TAX_YN, PERSON_CNT, OVER_PERSON,"
            " MEMBER_NO, MEMBER_NAME, GUEST_TYPE, I_EMP_NO) VALUES"
            " ('1001', '9900096001', 1, '60202', 'DX', '변경손님', $1, $2, 'Y', 'KR', 'Y', 2, 1, NULL,"
            "  NULL, '402', '90001'),"
            " ('1001', '9900096002', 1, '60203', 'DX', '장기손님', $3, $4, 'Y', 'KR', 'Y', 1, 0,"
            "  '0001000100', '장회원', '402', '90001'),"
            " ('1001', '9900096003', 1, '60204', 'TW', 'John Smith', $1, $5, 'Y', 'US', 'N', 2, 0, NULL,"
            "  NULL, '402', '90001')",
            {w(0), w(3), w(-5), w(5), w(2)});
        // a night's rate for every night of the three
        TestDb::write(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT)"
            " SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, TO_CHAR(TO_DATE(CHECKIN_DATE, 'YYYYMMDD') + G, 'YYYYMMDD'),"
            "        100000"
            "   FROM DA010MS, generate_series(0, 20) G"
            "  WHERE RSV_NO IN ('9900096001', '9900096002', '9900096003')"
            "    AND TO_DATE(CHECKIN_DATE, 'YYYYMMDD') + G < TO_DATE(CHECKOUT_DATE, 'YYYYMMDD')");
        // posted room charges: the arrival night and the rest
        TestDb::write(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)"
            " VALUES ('1001', '9900096003', 1, $1, 1, 'D1001', 90000),"
            "        ('1001', '9900096003', 1, $2, 1, 'D1001', 95000),"
            "        ('1001', '9900096003', 1, $2, 2, 'F1001', 7000)",
            {w(0), w(1)});
        TestDb::write(
            "INSERT INTO DB010MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, TASK_DATE, BEFORE_ROOM_NO,"
            " BEFORE_ROOM_TYPE, AFTER_ROOM_NO, AFTER_ROOM_TYPE, TASK_REASON, U_EMP_NO, U_DATE)"
            " VALUES ('1001', '9900096001', 1, 1, $1, '60210', 'TW', '60202', 'DX', '소음', '90001',"
            "         TIMESTAMP '2020-01-01 10:11:12')",
            {w(1)});
        TestDb::write(
            "INSERT INTO DB020MH (UPJANG_CODE, RSV_NO, MANAGE_NO, RAISE_TASK_DATE, SEQ_NO, TASK_DATE,"
            " BEFORE_ROOM_AMT, AFTER_ROOM_AMT, TASK_REASON, U_EMP_NO, U_DATE)"
            " VALUES ('1001', '9900096001', 1, $1, 1, $2, 150000, 120000, '할인', '90001',"
            "         TIMESTAMP '2020-01-01 09:00:00')",
            {w(2), w(1)});
        // made before the period; its new check-out date lies in it
        TestDb::write(
            "INSERT INTO DB030MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, TASK_DATE, BEFORE_CHECKOUT_DATE,"
            " AFTER_CHECKOUT_DATE, TASK_REASON, U_EMP_NO, U_DATE)"
            " VALUES ('1001', '9900096002', 1, 1, $1, $2, $3, '일정단축', '90001',"
            "         TIMESTAMP '2020-01-01 18:30:00')",
            {w(-3), w(6), w(5)});
        // a no-show, one withdrawn and one of another kind
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_DATE,"
            " CHECKOUT_DATE, NIGHTS, GUEST_NAME) VALUES"
            " ('9900096010', '1001', 'DX', 'N', 2, $1, $2, 2, '노쇼손님'),"
            " ('9900096011', '1001', 'DX', 'N', 1, $1, $2, 2, '철회손님'),"
            " ('9900096012', '1001', 'DX', 'N', 1, $1, $2, 2, '다른손님')",
            {w(0), w(2)});
        TestDb::write("INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT) VALUES ('9900096010', $1, 130000),"
                      " ('9900096010', $2, 99000)",
                      {w(0), w(1)});
        TestDb::write("INSERT INTO CA030MS (RSV_NO, SEQ_NO, APP_DATE, LOT_CODE, ROOM_CNT, CANCEL_YN) VALUES"
                      " ('9900096010', 1, $1, '31', 2, 'N'), ('9900096011', 1, $1, '32', 1, 'Y'),"
                      " ('9900096012', 1, $1, '10', 1, 'N')",
                      {w(0)});
        // in house today: the rate of tomorrow priced on another guest type, none the day after
        const QStringList room =
            TestDb::rows("SELECT ROOM_NO || '|' || ROOM_TYPE FROM DZ020MS R"
                         " WHERE UPJANG_CODE = '1001' AND NOT EXISTS (SELECT 1 FROM DA010MS S"
                         " WHERE S.UPJANG_CODE = '1001' AND S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N')"
                         " ORDER BY ROOM_NO LIMIT 1")
                .value(0)
                .split(u'|');
        m_inHouseRoom = room.value(0);
        m_inHouseType = room.value(1);
        TestDb::write("INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
                      " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, GUEST_TYPE, TAX_YN)"
                      " VALUES ('1001', '9900096020', 1, $1, $2, '재실손님', $3, $4, 'N', '402', 'Y')",
                      {m_inHouseRoom, m_inHouseType, AddDays(T, -1), AddDays(T, 3)});
        TestDb::write(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT, MENU_ITEM2, MENU_ITEM3)"
            " VALUES ('1001', '9900096020', 1, $1, 100000, '402', $4),"
            "        ('1001', '9900096020', 1, $2, 100000, '402', $4),"
            "        ('1001', '9900096020', 1, $3, 110000, '401', $4)",
            {AddDays(T, -1), T, AddDays(T, 1), m_inHouseType});
    }

    std::unique_ptr<TInquiryPage> open(const QString &id)
    {
        std::unique_ptr<TInquiryPage> s(qobject_cast<TInquiryPage *>(m_registry.create(id)));
        showActive(s.get());
        return s;
    }

    QString printed(TInquiryPage &s, const QString &id, ModalScript &script)
    {
        script.clear();
        press(&s, Qt::Key_F11);
        if (!script.shown().isEmpty() || !QFile::exists(s.LastPrintFile))
            return QStringLiteral("nothing printed: ") + script.shown().join(u'/');
        PdfText::shootFirstPage(s.LastPrintFile, id.left(2) + u'P' + id.mid(3));
        return PdfText::words(PdfText::text(s.LastPrintFile));
    }

    void setUpClass() override
    {
        registerRoomStatusScreens(m_registry);
        LoginUserName = QStringLiteral("김관리");
        LaserPrinterName = PdfPrinterName;
        T = GetTaskDate();
        W = AddDays(T, -365);
        seed();
    }

private slots:
    // Every one of these menu entries has its screen.
    void onTheMenu_data()
    {
        QTest::addColumn<QString>("id");
        for (const QString &id : kIds)
            QTest::newRow(qPrintable(id)) << id;
    }
    void onTheMenu()
    {
        QFETCH(QString, id);
        QCOMPARE(
            TestDb::rows(QStringLiteral(
                             "SELECT COUNT(*) FROM ZA050MS WHERE PROJECT_ID = 'TAVO_D' AND PROGRAM_ID = '%1'")
                             .arg(id)),
            QStringList{"1"});
        QVERIFY(m_registry.contains(id));
        std::unique_ptr<QWidget> screen(m_registry.create(id));
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QStringLiteral("frm") + id);
    }

    // Each list over the period: its rows, the row jump, and its printed list with the
    // list's title, columns and condition line.
    void lists_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("jump");
        QTest::addColumn<QStringList>("print");
        QTest::newRow("room changes")
            << "DBS070" << 0 << 5
            << QStringList{"TASK_DATE", "BEFORE_ROOM_NO",  "BEFORE_ROOM_TYPE", "GUEST_NAME",  "NIGHTS",
                           "ROOM_NO",   "AFTER_ROOM_TYPE", "CHANGE_TIME",      "TASK_REASON", "EMP_NAME"}
            << QStringList{w(1) + "|60210|TW|변경손님|3|60202|DX|10:11:12|소음|김관리"}
            << "DCI050:9900096001,1"
            << QStringList{
                   "객실변경현황",
                   "변경일자 발생객실 객실유형 투숙객명 입실일자 박수 퇴실일자 변경객실 객실유형 변경시간 변경사유 담당자",
                   "60210 TW 변경손님"};
        QTest::newRow("rate changes")
            << "DBS080" << 0 << 5
            << QStringList{"TASK_DATE",      "ROOM_NO",     "RAISE_TASK_DATE", "BEFORE_ROOM_AMT",
                           "AFTER_ROOM_AMT", "CHANGE_TIME", "TASK_REASON"}
            << QStringList{w(1) + "|60202|" + w(2) + "|150000|120000|09:00:00|할인"} << "DCI050:9900096001,1"
            << QStringList{
                   "객실료변경현황",
                   "변경일자 객실번호 투숙객명 객실유형 입실일자 박수 퇴실일자 발생일자 변경전요금 변경후요금 변경시간 변경사유 담당자",
                   "150,000 120,000"};
        // the change was made before the period; its new date lies in it
        QTest::newRow("check-out changes")
            << "DBS090" << 0 << 5 << QStringList{"TASK_DATE",           "ROOM_NO",     "BEFORE_CHECKOUT_DATE",
                                                 "AFTER_CHECKOUT_DATE", "CHANGE_TIME", "TASK_REASON"}
            << QStringList{w(-3) + "|60203|" + w(6) + "|" + w(5) + "|2020-01-01 18:30:00|일정단축"}
            << "DCI050:9900096002,1"
            << QStringList{
                   "퇴실일자변경현황",
                   "변경일자 객실번호 투숙객명 객실유형 입실일자 박수 퇴실일자 변경일자 변경시간 변경사유 담당자",
                   "일정단축"};
        QTest::newRow("foreign guests")
            << "DBS110" << 0 << 5 << QStringList{"ROOM_NO",      "GUEST_NAME",  "NATION_NAME", "GUESTS",
                                                 "GUEST_NIGHTS", "FIRST_SALES", "ALL_SALES",   "EMP_NAME"}
            << QStringList{"60204|John Smith|미국|2|4|90000|185000|김관리"} << "DCI050:9900096003,1"
            << QStringList{
                   "외국인 투숙현황",
                   "객실번호 투숙객명 객실유형 국적 입실일자 박수 퇴실일자 숙박객 연숙박객 입실일 객실매출 전체 객실매출 담당자",
                   "합 계 : 2 4 90,000 185,000"};
        QTest::newRow("no tax")
            << "DBS120" << 0 << 5 << QStringList{"ROOM_NO", "GUESTS", "ALL_SALES"}
            << QStringList{"60204|2|185000"} << "DCI050:9900096003,1"
            << QStringList{
                   "No-Tax 현황",
                   "객실번호 투숙객명 객실유형 입실일자 박수 퇴실일자 국적 숙박객 연숙박객 입실일 객실매출 전체 객실매출 담당자"};
        // the withdrawn record and the other kind are not no-shows
        QTest::newRow("no-shows")
            << "DBS220" << 0 << 0
            << QStringList{"APP_DATE", "TEMP_RSV_NO", "GUEST_NAME", "NIGHTS", "ROOM_CNT", "ROOM_AMT"}
            << QStringList{w(0) + "|96010|노쇼손님|2|2|130000"} << QString()
            << QStringList{
                   "No-Show 현황",
                   "발생일자 예약번호 객실유형 투숙객명 입실일자 박수 퇴실일자 객실수 회원번호 회원성명 객실요금 연락처",
                   "합 계 : 2"};
    }
    void lists()
    {
        QFETCH(QString, id);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, rows);
        QFETCH(QString, jump);
        QFETCH(QStringList, print);
        ModalScript script;
        auto s = open(id);
        typeInto(s->medDateFrom, w(from));
        typeInto(s->medDateTo, w(to));
        press(s.get(), Qt::Key_F3);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'/')));
        QCOMPARE(fieldRows(*s, fields), rows);
        shoot(*s, id);

        RecordingHost host;
        s->rgrGrid->setRow(0);
        press(s->rgrGrid, Qt::Key_Return);
        QCOMPARE(host.opened, jump.isEmpty() ? QStringList() : QStringList{jump});

        const QString text = printed(*s, id, script);
        for (const QString &part : print)
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
        QVERIFY2(text.contains(QStringLiteral("조회기간 : ") + DateWithDay(w(from))), qPrintable(text));
        // these lists name no condition
        QVERIFY2(!text.contains(QStringLiteral("조회조건")), qPrintable(text));
    }

    // Foreign guests are those of a known nationality other than KR: a stay recorded with
    // none (NULL or blank) is not one. A stay that left before the period is listed when
    // a night's rate of it lies in the period. A stay's room sales sum its room charges
    // alone (two on the arrival date, one taken back). Rows and footer sums are those of
    // the rule counted independently over the fixture.
    void foreignGuestsOfAKnownNation()
    {
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
            " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, NATION_CODE, PERSON_CNT, OVER_PERSON, I_EMP_NO) VALUES"
            " ('1001', '9900096031', 1, '60205', 'DX', '국적없음', $1, $2, 'Y', NULL, 1, 0, '90001'),"
            " ('1001', '9900096032', 1, '60206', 'DX', '국적공란', $1, $3, 'Y', ' ', 2, 1, NULL),"
            " ('1001', '9900096033', 1, '60207', 'DX', '내국인', $1, $3, 'Y', 'KR', 2, 0, '90001'),"
            " ('1001', '9900096034', 1, '60208', 'DX', '일본손님', $1, $2, 'Y', 'JP', 1, 0, '90001'),"
            " ('1001', '9900096035', 1, '60209', 'DX', '조기퇴실', $4, $5, 'Y', 'CN', 3, 0, '90001')",
            {w(20), w(22), w(21), w(17), w(18)});
        // every stay's night of the period's first day; the early leaver's nights it did
        // not spend keep their rates
        TestDb::write("INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT)"
                      " SELECT '1001', RSV_NO, 1, $1, 100000 FROM DA010MS WHERE RSV_NO LIKE '99000960__'"
                      "    AND CHECKIN_DATE = $1"
                      " UNION ALL SELECT '1001', '9900096035', 1, D, 100000 FROM UNNEST(ARRAY[$2, $3, $1]) D",
                      {w(20), w(17), w(18)});
        TestDb::write(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)"
            " VALUES ('1001', '9900096034', 1, $1, 1, 'D1001', 80000),"
            "        ('1001', '9900096034', 1, $1, 2, 'D1001', -30000),"
            "        ('1001', '9900096034', 1, $1, 3, 'D1001', 70000),"
            "        ('1001', '9900096034', 1, $2, 1, 'D1001', 60000),"
            "        ('1001', '9900096034', 1, $2, 2, 'F1001', 5000),"
            "        ('1001', '9900096031', 1, $1, 1, 'D1001', 75000),"
            "        ('1001', '9900096033', 1, $1, 1, 'D1001', 90000),"
            "        ('1001', '9900096035', 1, $3, 1, 'D1001', 50000)",
            {w(20), w(21), w(17)});
        ModalScript script;
        auto s = open(QStringLiteral("DBS110"));
        typeInto(s->medDateFrom, w(20));
        typeInto(s->medDateTo, w(25));
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(fieldRows(*s, {"ROOM_NO", "GUEST_NAME", "NATION_NAME", "NIGHTS", "GUESTS", "GUEST_NIGHTS",
                                "FIRST_SALES", "ALL_SALES", "EMP_NAME"}),
                 (QStringList{"60209|조기퇴실|중국|1|3|3|50000|50000|김관리",
                              "60208|일본손님|일본|2|1|2|120000|180000|김관리"}));
        // the rule counted apart: a nation code that is there and is not KR, a rate of the period
        const QString foreign =
            QStringLiteral(
                "FROM DA010MS A WHERE A.UPJANG_CODE = '1001' AND A.MANAGE_NO > 0 AND A.OUT_YN IN ('Y', 'N')"
                " AND COALESCE(TRIM(A.NATION_CODE), '') NOT IN ('', 'KR')"
                " AND EXISTS (SELECT 1 FROM DA030MS R WHERE R.UPJANG_CODE = A.UPJANG_CODE AND R.RSV_NO = A.RSV_NO"
                " AND R.MANAGE_NO = A.MANAGE_NO AND R.USE_DATE BETWEEN '%1' AND '%2')")
                .arg(w(20), w(25));
        QCOMPARE(
            fieldRows(*s, {"ROOM_NO", "GUEST_NAME"}),
            TestDb::rows(
                QStringLiteral("SELECT ROOM_NO, GUEST_NAME %1 ORDER BY CHECKIN_DATE, ROOM_NO").arg(foreign)));
        const QString sales = QStringLiteral(
            "(SELECT SUM(L.SALE_AMT) FROM DC020MS L WHERE L.UPJANG_CODE = A.UPJANG_CODE AND L.RSV_NO = A.RSV_NO"
            " AND L.MANAGE_NO = A.MANAGE_NO AND L.MENU_CODE = 'D1001'%1)");
        const QString sums =
            TestDb::rows(
                QStringLiteral(
                    "SELECT TO_CHAR(SUM(PERSON_CNT + OVER_PERSON), 'FM999,999,990'),"
                    " TO_CHAR(SUM((TO_DATE(CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(CHECKIN_DATE, 'YYYYMMDD'))"
                    "             * (PERSON_CNT + OVER_PERSON)), 'FM999,999,990'),"
                    " TO_CHAR(SUM(%2), 'FM999,999,990'), TO_CHAR(SUM(%3), 'FM999,999,990') %1")
                    .arg(foreign, sales.arg(QStringLiteral(" AND L.TASK_DATE = A.CHECKIN_DATE")),
                         sales.arg(QString())))
                .value(0);
        QCOMPARE(sums, QStringLiteral("4|5|170,000|230,000"));
        QStringList footer;
        for (const char16_t *f : {u"GUESTS", u"GUEST_NIGHTS", u"FIRST_SALES", u"ALL_SALES"})
            footer << s->rgrGrid->footerText(s->ColumnOf(f));
        QCOMPARE(footer.join(u'|'), sums);
    }

    // A guest still in house past the departure date the stay shows is listed once, by
    // the rates of the period, in each list whose rule the stay meets.
    void anOverdueStayIsListedOnce_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("foreign guests") << "DBS110";
        QTest::newRow("no tax") << "DBS120";
    }
    void anOverdueStayIsListedOnce()
    {
        QFETCH(QString, id);
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
            " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, NATION_CODE, TAX_YN, PERSON_CNT, OVER_PERSON, I_EMP_NO)"
            " VALUES ('1001', '9900096041', 1, '60291', 'DX', '연장손님', $1, $2, 'N', 'JP', 'N', 2, 0,"
            " '90001')",
            {w(36), w(38)});
        TestDb::write(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT)"
            " SELECT '1001', '9900096041', 1, TO_CHAR(TO_DATE($1, 'YYYYMMDD') + G, 'YYYYMMDD'), 100000"
            "   FROM generate_series(0, 5) G",
            {w(36)});
        ModalScript script;
        auto s = open(id);
        typeInto(s->medDateFrom, w(40));
        typeInto(s->medDateTo, w(45));
        press(s.get(), Qt::Key_F3);
        TestDb::write("DELETE FROM DA030MS WHERE UPJANG_CODE = '1001' AND RSV_NO = '9900096041'");
        TestDb::write("DELETE FROM DA010MS WHERE UPJANG_CODE = '1001' AND RSV_NO = '9900096041'");
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(fieldRows(*s, {"ROOM_NO", "GUEST_NAME", "NIGHTS", "GUESTS", "GUEST_NIGHTS"}),
                 QStringList{"60291|연장손님|2|2|4"});
    }

    // The foreign guests of a period are those with a night's rate in it, wherever their
    // stays begin and end: one arrived before it and one leaving after it are listed, as
    // are a day use on its last day and a guest who left before it keeping the rates of
    // nights he did not spend; one leaving on its first day, one arriving the day after it,
    // the same stay a year before and a Korean guest across its first day are not.
    void foreignGuestsAcrossThePeriodsEdges()
    {
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
            " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, NATION_CODE, PERSON_CNT, OVER_PERSON, I_EMP_NO)"
            " SELECT '1001', '99000961' || V.N, 1, '602' || V.N, 'DX', V.GUEST,"
            "        TO_CHAR(TO_DATE($1, 'YYYYMMDD') + V.D_IN, 'YYYYMMDD'),"
            "        TO_CHAR(TO_DATE($1, 'YYYYMMDD') + V.D_OUT, 'YYYYMMDD'), 'Y', V.NATION, 1, 0, '90001'"
            "   FROM (VALUES ('81', '앞걸침', -2, 1, 'US'), ('82', '뒤걸침', 2, 5, 'JP'),"
            "                ('83', '첫날퇴실', -2, 0, 'US'), ('84', '다음날', 3, 4, 'CN'),"
            "                ('85', '작년손님', -365, -363, 'US'), ('86', '조기퇴실', -3, -2, 'JP'),"
            "                ('87', '내국인', -2, 1, 'KR'), ('88', '당일사용', 2, 2, 'CN'))"
            "        V (N, GUEST, D_IN, D_OUT, NATION)",
            {w(60)});
        // a rate for every night each stay was booked for (the early leaver's to the
        // period's second day, the day use's for its one day)
        TestDb::write(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT)"
            " SELECT '1001', RSV_NO, 1, TO_CHAR(D, 'YYYYMMDD'), 100000"
            "   FROM DA010MS, generate_series(TO_DATE(CHECKIN_DATE, 'YYYYMMDD'),"
            "          GREATEST(TO_DATE(CASE RSV_NO WHEN '9900096186' THEN $1 ELSE CHECKOUT_DATE END,"
            "                           'YYYYMMDD') - 1, TO_DATE(CHECKIN_DATE, 'YYYYMMDD')),"
            "          INTERVAL '1 day') D"
            "  WHERE UPJANG_CODE = '1001' AND RSV_NO LIKE '99000961__'",
            {w(62)});
        ModalScript script;
        auto s = open(QStringLiteral("DBS110"));
        typeInto(s->medDateFrom, w(60));
        typeInto(s->medDateTo, w(62));
        press(s.get(), Qt::Key_F3);
        const QString rule =
            QStringLiteral(
                "SELECT ROOM_NO, GUEST_NAME FROM DA010MS A WHERE A.UPJANG_CODE = '1001' AND A.MANAGE_NO > 0"
                " AND A.OUT_YN IN ('Y', 'N') AND COALESCE(TRIM(A.NATION_CODE), '') NOT IN ('', 'KR')"
                " AND EXISTS (SELECT 1 FROM DA030MS R WHERE R.UPJANG_CODE = A.UPJANG_CODE AND R.RSV_NO = A.RSV_NO"
                " AND R.MANAGE_NO = A.MANAGE_NO AND R.USE_DATE BETWEEN '%1' AND '%2') ORDER BY CHECKIN_DATE, ROOM_NO")
                .arg(w(60), w(62));
        const QStringList counted = TestDb::rows(rule);
        TestDb::write("DELETE FROM DA030MS WHERE UPJANG_CODE = '1001' AND RSV_NO LIKE '99000961__'");
        TestDb::write("DELETE FROM DA010MS WHERE UPJANG_CODE = '1001' AND RSV_NO LIKE '99000961__'");
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(fieldRows(*s, {"ROOM_NO", "GUEST_NAME", "NIGHTS"}),
                 (QStringList{"60286|조기퇴실|1", "60281|앞걸침|3", "60282|뒤걸침|3", "60288|당일사용|0"}));
        QCOMPARE(fieldRows(*s, {"ROOM_NO", "GUEST_NAME"}), counted);
    }

    // A foreign guest who left before the period keeps the rates of the nights he did not
    // spend and is listed by them, in whatever order the stay and its rates were written,
    // moved or renumbered; one whose rates of the period were deleted, or whose rates all
    // lie before it, is not. Planned 5 nights from {IN}, rated night by night; the period
    // is the 4th to the 6th night.
    void aGuestWhoLeftBeforeHisRatedNights_data()
    {
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<bool>("listed");
        const QString stay = QStringLiteral(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
            " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, NATION_CODE, PERSON_CNT, OVER_PERSON, I_EMP_NO) VALUES"
            " ('1001', '%1', 1, '60295', 'DX', '일찍떠난손님', '{IN}', %2, '%3', 'JP', 2, 0, '90001')");
        const QString rates = QStringLiteral(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT)"
            " SELECT '1001', '%1', 1, TO_CHAR(TO_DATE('{IN}', 'YYYYMMDD') + G, 'YYYYMMDD'), 100000"
            "   FROM generate_series(0, 4) G");
        const QString own = QStringLiteral("9900096195"), other = QStringLiteral("9900096196");
        const QString checkOutEarly =
            QStringLiteral("UPDATE DA010MS SET OUT_YN = 'Y', CHECKOUT_DATE = '{EARLY}'"
                           " WHERE UPJANG_CODE = '1001' AND RSV_NO = '9900096195'");
        QTest::newRow("checked out after two nights, the later nights' rates left")
            << QStringList{stay.arg(own, QStringLiteral("'{OUT}'"), QStringLiteral("N")), rates.arg(own),
                           checkOutEarly}
            << true;
        QTest::newRow("registered after its rates (a re-check-in's order)")
            << QStringList{rates.arg(own), stay.arg(own, QStringLiteral("'{EARLY}'"), QStringLiteral("Y"))}
            << true;
        QTest::newRow("its rates moved onto it from another stay's number")
            << QStringList{stay.arg(own, QStringLiteral("'{EARLY}'"), QStringLiteral("Y")), rates.arg(other),
                           QStringLiteral("UPDATE DA030MS SET RSV_NO = '9900096195'"
                                          " WHERE UPJANG_CODE = '1001' AND RSV_NO = '9900096196'")}
            << true;
        QTest::newRow("renumbered onto its rates")
            << QStringList{rates.arg(own), stay.arg(other, QStringLiteral("'{EARLY}'"), QStringLiteral("Y")),
                           QStringLiteral("UPDATE DA010MS SET RSV_NO = '9900096195'"
                                          " WHERE UPJANG_CODE = '1001' AND RSV_NO = '9900096196'")}
            << true;
        QTest::newRow("checked out on no departure date")
            << QStringList{stay.arg(own, QStringLiteral("NULL"), QStringLiteral("Y")), rates.arg(own)}
            << true;
        QTest::newRow("the period's rates deleted after the check-out")
            << QStringList{stay.arg(own, QStringLiteral("'{OUT}'"), QStringLiteral("N")), rates.arg(own),
                           checkOutEarly,
                           QStringLiteral(
                               "DELETE FROM DA030MS WHERE UPJANG_CODE = '1001' AND RSV_NO = '9900096195'"
                               " AND USE_DATE >= '{EARLY}'")}
            << false;
    }
    void aGuestWhoLeftBeforeHisRatedNights()
    {
        QFETCH(QStringList, writes);
        QFETCH(bool, listed);
        for (QString sql : writes)
            TestDb::write(sql.replace(QStringLiteral("{IN}"), w(67))
                              .replace(QStringLiteral("{EARLY}"), w(69))
                              .replace(QStringLiteral("{OUT}"), w(72)));
        ModalScript script;
        auto s = open(QStringLiteral("DBS110"));
        typeInto(s->medDateFrom, w(70));
        typeInto(s->medDateTo, w(72));
        press(s.get(), Qt::Key_F3);
        const QStringList counted = TestDb::rows(
            QStringLiteral(
                "SELECT ROOM_NO, GUEST_NAME FROM DA010MS A WHERE A.UPJANG_CODE = '1001' AND A.MANAGE_NO > 0"
                " AND A.OUT_YN IN ('Y', 'N') AND COALESCE(TRIM(A.NATION_CODE), '') NOT IN ('', 'KR')"
                " AND EXISTS (SELECT 1 FROM DA030MS R WHERE R.UPJANG_CODE = A.UPJANG_CODE AND R.RSV_NO = A.RSV_NO AND R.MANAGE_NO = A.MANAGE_NO AND R.USE_DATE BETWEEN '%1' AND '%2')"
                " ORDER BY CHECKIN_DATE, ROOM_NO")
                .arg(w(70), w(72)));
        TestDb::write(
            "DELETE FROM DA030MS WHERE UPJANG_CODE = '1001' AND RSV_NO IN ('9900096195', '9900096196')");
        TestDb::write(
            "DELETE FROM DA010MS WHERE UPJANG_CODE = '1001' AND RSV_NO IN ('9900096195', '9900096196')");
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(fieldRows(*s, {"ROOM_NO", "GUEST_NAME"}).contains(QStringLiteral("60295|일찍떠난손님")),
                 listed);
        QCOMPARE(fieldRows(*s, {"ROOM_NO", "GUEST_NAME"}), counted);
    }

    // The long stays: Korean guests of at least the nights entered; none entered is
    // refused before any query.
    void longStays()
    {
        ModalScript script;
        auto s = open(QStringLiteral("DBS100"));
        auto *nights = s->Control<TwEdit>(QStringLiteral("edtNights"));
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("lblLegend"))->text(),
                 QStringLiteral("* 국적이 KR(대한민국)이 아닌 외국인은 조회되지 않습니다."));
        typeInto(s->medDateFrom, w(0));
        typeInto(s->medDateTo, w(5));
        for (const QString &entry : {QString(), QStringLiteral("0")}) {
            nights->setText(entry);
            script.answer("bbtOk");
            press(s.get(), Qt::Key_F3);
            QCOMPARE(script.shown(), QStringList{"투숙일수을(를) 입력하여 주십시요."});
            QVERIFY(!s->cdsQuery.active());
            script.clear();
        }
        nights->setText(QStringLiteral("4"));
        press(s.get(), Qt::Key_F3);
        QVERIFY(script.shown().isEmpty());
        // the moved guest stayed three nights; the foreign one is no Korean national
        QCOMPARE(fieldRows(*s, {"ROOM_NO", "GUEST_NAME", "NIGHTS", "MEMBER_NO", "GUESTS", "GUEST_NIGHTS"}),
                 QStringList{"60203|장기손님|10|0001000100|1|10"});
        shoot(*s, QStringLiteral("DBS100"));
        const QString text = printed(*s, QStringLiteral("DBS100"), script);
        for (
            const QString &part :
            {QStringLiteral("장기투숙자현황"), QStringLiteral("조회조건 : 투숙일수 : 4"),
             QStringLiteral(
                 "객실번호 투숙객명 객실유형 입실일자 박수 퇴실일자 회원번호 회원성명 숙박객 연숙박객 입실일 객실매출 전체 객실매출"),
             QStringLiteral("합 계 : 1 10 0 0")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
        // a user's text stays a value: a word that is no number is refused
        nights->setText(QStringLiteral("1 OR 1=1"));
        script.clear();
        script.answer("bbtOk");
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{"투숙일수을(를) 입력하여 주십시요."});
    }

    // Eight nights from the business date titled "MM/DD"; a night without a rate is 0 and
    // a rate on another guest type marks the row yellow; the list takes the titles.
    void ratesAhead()
    {
        ModalScript script;
        auto s = open(QStringLiteral("DBS190"));
        press(s.get(), Qt::Key_F3);
        QVERIFY(script.shown().isEmpty());
        const QStringList all =
            fieldRows(*s, {"ROOM_NO", "GUEST_NAME", "DATE0", "DATE1", "DATE2", "MISMATCH_YN"});
        const int row = all.indexOf(m_inHouseRoom + QStringLiteral("|재실손님|100000|110000|0|Y"));
        QVERIFY2(row >= 0, qPrintable(all.join(u'\n')));
        const int first = s->ColumnOf(u"DATE0");
        QCOMPARE(s->rgrGrid->column(first).title(), T.mid(4, 2) + u'/' + T.mid(6, 2));
        const QString last = AddDays(T, 7);
        QCOMPARE(s->rgrGrid->column(first + 7).title(), last.mid(4, 2) + u'/' + last.mid(6, 2));
        CellPaint paint;
        s->rgrGrid->OnDrawRow(row, paint);
        QCOMPARE(paint.color, clYellow);
        shoot(*s, QStringLiteral("DBS190"));

        RecordingHost host;
        s->rgrGrid->setRow(row);
        press(s->rgrGrid, Qt::Key_Return);
        QCOMPARE(host.opened, QStringList{QStringLiteral("DAI020:") + m_inHouseRoom});

        const QString text = printed(*s, QStringLiteral("DBS190"), script);
        QVERIFY2(text.contains(QStringLiteral("일자별 요금현황")), qPrintable(text));
        QVERIFY2(text.contains(
                     QStringLiteral("예약번호 객실번호 투숙객명 입실일자 퇴실일자 TAX 고객유형 객실유형 ") +
                     T.mid(4, 2) + u'/' + T.mid(6, 2)),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("재실손님")), qPrintable(text));
    }

    // The no-shows open on the day before the business date.
    void noShowsDefaultToYesterday()
    {
        auto s = open(QStringLiteral("DBS220"));
        QCOMPARE(s->medDateFrom->value(), AddDays(T, -1));
        QCOMPARE(s->medDateTo->value(), AddDays(T, -1));
    }

    // The writers of the histories, called as the client calls them: a registration edit
    // that moves the stay and changes its check-out date leaves one row in each of
    // DB010MH and DB030MH; a night's new rate one in DB020MH; an edit that changes neither
    // leaves none. Runs last: it writes.
    void writersFillTheHistories()
    {
        const QString room =
            TestDb::rows(QStringLiteral("SELECT ROOM_NO FROM DZ020MS R WHERE UPJANG_CODE = '1001'"
                                        " AND ROOM_STAT IN ('V', 'T') AND NOT EXISTS (SELECT 1 FROM"
                                        " DA010MS S WHERE S.UPJANG_CODE = '1001'"
                                        " AND S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N')"
                                        " AND ROOM_NO <> '%1' ORDER BY ROOM_NO LIMIT 1")
                             .arg(m_inHouseRoom))
                .value(0);
        QVERIFY(!room.isEmpty());
        Connection c;
        c.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        c.open();
        c.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')")); // the administrator the calls name
        const auto call = [&](const QString &proc, const QList<std::pair<QString, QString>> &params) {
            const int owner = 1;
            Transaction tx(c, &owner);
            StoredProc p(&c);
            p.setProcName(proc);
            for (const auto &[name, value] : params)
                p.bind(name, value);
            p.execChecked({QStringLiteral("90001"), QStringLiteral("10.0.0.7")});
            tx.commit();
        };
        const auto edit = [&](const QString &toRoom, const QString &checkout) {
            call(QStringLiteral("PR_DAI020_01"),
                 {{"ATASK_DATE", T},
                  {"AUPJANG_CODE", "1001"},
                  {"ARSV_NO", "9900096020"},
                  {"AMANAGE_NO", "1"},
                  {"ACHECKOUT_DATE", checkout},
                  {"AROOM_NO", toRoom},
                  {"AGUEST_NAME", "재실손님"},
                  {"AGUEST_TYPE", "402"},
                  {"ACHANGE_ROOM_REASON", "객실불만"},
                  {"ACHANGE_DATE_REASON", "연장"},
                  {"AORI_ROW", TestDb::rows("SELECT FN_DAI020_ROW('1001', '9900096020', '1')").value(0)}});
        };
        edit(room, AddDays(T, 4));
        QCOMPARE(TestDb::rows("SELECT TASK_DATE || '|' || BEFORE_ROOM_NO || '|' || BEFORE_ROOM_TYPE || '|' ||"
                              " AFTER_ROOM_NO || '|' || TASK_REASON || '|' || U_EMP_NO FROM DB010MH"
                              " WHERE RSV_NO = '9900096020'"),
                 QStringList{T + u'|' + m_inHouseRoom + u'|' + m_inHouseType + u'|' + room +
                             QStringLiteral("|객실불만|90001")});
        QCOMPARE(TestDb::rows(
                     "SELECT TASK_DATE || '|' || BEFORE_CHECKOUT_DATE || '|' || AFTER_CHECKOUT_DATE || '|' ||"
                     " TASK_REASON FROM DB030MH WHERE RSV_NO = '9900096020'"),
                 QStringList{T + u'|' + AddDays(T, 3) + u'|' + AddDays(T, 4) + QStringLiteral("|연장")});
        // nothing moved, nothing new
        edit(room, AddDays(T, 4));
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DB010MH WHERE RSV_NO = '9900096020'"), QStringList{"1"});
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DB030MH WHERE RSV_NO = '9900096020'"), QStringList{"1"});

        call(QStringLiteral("PR_DAI010_02"), {{"ATASK_DATE", T},
                                              {"AUPJANG_CODE", "1001"},
                                              {"ARSV_NO", "9900096020"},
                                              {"AMANAGE_NO", "1"},
                                              {"AMENU_CODE", "D1001"},
                                              {"AMENU_ITEM2", "402"},
                                              {"AUNIT_AMT", "90000"},
                                              {"ACHANGE_RATE_REASON", "단골할인"}});
        QCOMPARE(
            TestDb::rows("SELECT RAISE_TASK_DATE || '|' || TASK_DATE || '|' || BEFORE_ROOM_AMT || '|' ||"
                         " AFTER_ROOM_AMT || '|' || TASK_REASON FROM DB020MH WHERE RSV_NO = '9900096020'"),
            QStringList{T + u'|' + T + QStringLiteral("|100000|90000|단골할인")});

        // a reservation change reprices a night of the reservation before its check-in,
        // recorded as the reservation's own (management number 0)
        TestDb::write(
            "INSERT INTO DB020MH (UPJANG_CODE, RSV_NO, MANAGE_NO, RAISE_TASK_DATE, SEQ_NO, TASK_DATE,"
            " BEFORE_ROOM_AMT, AFTER_ROOM_AMT, TASK_REASON, I_EMP_NO, U_EMP_NO)"
            " VALUES ('1001', '9900096020', 0, $1, 1, $2, 100000, 110000, '예약변경', '90001', '90001')",
            {AddDays(T, 1), AddDays(T, -1)});

        // and the lists show them
        ModalScript script;
        {
            auto s = open(QStringLiteral("DBS080"));
            typeInto(s->medDateFrom, AddDays(T, -1));
            typeInto(s->medDateTo, AddDays(T, 5));
            press(s.get(), Qt::Key_F3);
            QCOMPARE(fieldRows(*s, {"RSV_NO", "MANAGE_NO", "ROOM_NO", "BEFORE_ROOM_AMT", "AFTER_ROOM_AMT",
                                    "TASK_REASON"}),
                     (QStringList{"9900096020|1|" + room + "|100000|110000|예약변경",
                                  "9900096020|1|" + room + "|100000|90000|단골할인"}));
        }
        for (const char *id : {"DBS070", "DBS080", "DBS090"}) {
            auto s = open(QString::fromLatin1(id));
            typeInto(s->medDateFrom, T);
            typeInto(s->medDateTo, AddDays(T, 5));
            press(s.get(), Qt::Key_F3);
            QVERIFY2(fieldRows(*s, {"RSV_NO"}).contains(QStringLiteral("9900096020")), id);
        }
    }
};

QTEST_MAIN(TestStayChanges)
#include "tst_staychanges.moc"
