// The departure and room-charge inquiries over a small folio worked out by hand: three
// stays of 가족호텔 in May 2025 (no demo row lies there), with a deleted charge, a charge
// moved from one folio to another, deposits and payments of several kinds. The cases
// only read, so they share one database.
#include "ModalScript.h"
#include "PdfText.h"
#include "RecordingHost.h"
#include "SalesFixture.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/ProgramHost.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "nightaudit/DDS010.h"
#include "nightaudit/NightAudit.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QDate>
#include <QLatin1String>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace SalesFixture;

class TestSalesInquiries : public ScreenCase
{
    Q_OBJECT

public:
    TestSalesInquiries() : ScreenCase(kInquiryCase) {}

private:
    void setUpClass() override
    {
        LoginUserName = QStringLiteral("김관리");
        LaserPrinterName = PdfPrinterName;
        seedMay();
    }

private slots:
    // Every program of the group opens from its menu entry as its own screen.
    void menuOpensEachScreen_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("form");
        for (const char *id : {"DDS010", "DDS020", "DDS030", "DDS031", "DDS032", "DDS040", "DDS050", "DDS060",
                               "DDS061", "DDS070"})
            QTest::newRow(id) << QString::fromLatin1(id) << QStringLiteral("frm") + QLatin1String(id);
    }
    void menuOpensEachScreen()
    {
        QFETCH(QString, id);
        QFETCH(QString, form);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM ZA050MS WHERE PROGRAM_ID = '%1'").arg(id))
                     .value(0),
                 QStringLiteral("1"));
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        QVERIFY(registry.contains(id));
        std::unique_ptr<QWidget> w(registry.create(id));
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
    }

    // Due out: the stays in house leaving in the range with their charges as the folio
    // counts them (the laundry received counts on S1), the balance the settlement reads
    // (S1's card deposit paid), the building filter and the sort by guest name; a row
    // opens the settlement of its room.
    void dueOut()
    {
        ModalScript script;
        TfrmDDS010 s;
        showActive(&s);
        QVERIFY(s.cboDong->isEnabled());
        search(s, QStringLiteral("20250512"), QStringLiteral("20250512"));
        QVERIFY(script.shown().isEmpty());
        const QStringList fields{"CHECKOUT_DATE", "ROOM_NO", "GUEST_NAME", "NIGHTS", "BALANCE", "ROOM_AMT",
                                 "TEL_AMT",       "ETC_AMT", "ROOM_DEFER", "IPGUM",  "REMARKS"};
        QCOMPARE(rowsOf(s, fields),
                 (QStringList{"2025-05-12|01101|가나다|2|71,000|90,000|2,000|9,000|0|30,000|조용한 방",
                              "2025-05-12|01102|사아자|1|80,000|80,000|0|0|0|0|"}));
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("2"));
        QCOMPARE(footer(s, "BALANCE"), QStringLiteral("151,000"));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT FN_DCI010_BALANCE('1002', RSV_NO, 1) FROM DA010MS"
                                        " WHERE RSV_NO IN ('9900097001', '9900097003') ORDER BY RSV_NO")),
            (QStringList{"71000", "80000"}));
        QCOMPARE(footer(s, "ETC_AMT"), QStringLiteral("9,000"));
        shoot(s, QStringLiteral("DDS010"));

        s.cboSort1->setCurrentIndex(s.cboSort1->items().indexOf(QStringLiteral("투숙객명")));
        s.cboSort2->setCurrentIndex(s.cboSort2->items().indexOf(QStringLiteral("객실번호")));
        s.cboDong->setCurrentIndex(s.cboDong->values().indexOf(QStringLiteral("02")));
        search(s, QStringLiteral("20250501"), QStringLiteral("20250531"));
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        QVERIFY(script.shown().isEmpty());
        s.cboDong->setCurrentIndex(0);
        press(&s, Qt::Key_F3);
        QCOMPARE(rowsOf(s, {"GUEST_NAME"}), (QStringList{"가나다", "사아자"}));
        QVERIFY(s.qryQuery.sql().endsWith(QStringLiteral("ORDER BY GUEST_NAME, ROOM_NO")));

        RecordingHost host(u'-');
        s.rgrGrid->setRow(1);
        s.rgrGrid->OnDblClick();
        SetProgramHost(nullptr);
        QCOMPARE(host.opened, QStringList{"DCI010:01102"});
        QVERIFY(s.bbtTypePerRooms);
        QCOMPARE(s.bbtTypePerRooms->text(), QStringLiteral("객실별 예정수"));
    }

    // The dates are checked before anything is read.
    void dateChecks_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("start") << "20251340"
                               << "20250512"
                               << "시작일자가 잘못 입력되었습니다.";
        QTest::newRow("end") << "20250512"
                             << "20250230"
                             << "종료일자가 잘못 입력되었습니다.";
        QTest::newRow("order") << "20250512"
                               << "20250511"
                               << "조회 종료일자가 시작일자 이전으로 입력되었습니다.";
    }
    void dateChecks()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDDS040 s;
        showActive(&s);
        script.answer("bbtOk");
        search(s, from, to);
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(s.rgrGrid->rowCount(), 0);
    }

    // Departures: sales by kind with the room deferred (the part of the outlet's bill
    // deferred to the room), payments by kind apart from the charges (the deleted payment
    // and charge drop out, the sent laundry is not S2's), so a settled stay's two totals
    // agree; the check-out time and clerk of the check-out itself, not of a later edit.
    void departures()
    {
        ModalScript script;
        TfrmDDS020 s;
        showActive(&s);
        search(s, QStringLiteral("20250511"), QStringLiteral("20250511"));
        QCOMPARE(
            rowsOf(s, {"ROOM_NO", "ROOM_AMT", "TEL_AMT", "MINIBAR_AMT", "LAUNDRY_AMT", "ROOM_DEFER",
                       "ETC_AMT", "MAECHUL_TOTAL", "CO_DEPOSIT", "CO_CASH", "CO_CARD", "CO_DEFER", "CO_TRUST",
                       "CO_ETC", "IPGUM_TOTAL", "CHECKOUT_TIME", "EMP_NAME"}),
            (QStringList{
                "02101|220,000|3,000|5,000|0|10,000|0|238,000|50,000|100,000|60,000|0|28,000|0|238,000|09:15:00|이수진",
                "07101|0|0|0|0|0|0|0|0|0|0|0|0|0|0|11:30:00|김관리"}));
        QCOMPARE(footer(s, "IPGUM_TOTAL"), QStringLiteral("238,000"));
        shoot(s, QStringLiteral("DDS020"));

        RecordingHost host(u'-');
        s.rgrGrid->setRow(0);
        int enter = Qt::Key_Return;
        s.rgrGrid->OnKeyDown(enter, Qt::NoModifier);
        SetProgramHost(nullptr);
        QCOMPARE(host.opened, QStringList{"DCI050:9900097002-1"});

        press(&s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        for (const QString &part : {QStringLiteral("퇴실자현황"), QStringLiteral("건 수 : 2"),
                                    QStringLiteral("조회기간 : 2025-05-11[SUN] ~ 2025-05-11[SUN]"),
                                    QStringLiteral("정렬순서 : 퇴실일자, 객실번호")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP020"));
    }

    // A stay checked out, the check-out reversed and the stay checked out again the next
    // day: the departures and the check-outs by hour take the last check-out's time and
    // clerk, on the day it moved the stay's check-out date to. Its rows are the case's
    // own (June, where the other cases do not look) and are removed again.
    void lastCheckOutAfterReversal()
    {
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
            "                     CHECKOUT_DATE, OUT_YN, GUEST_TYPE, I_DATE, U_DATE, U_EMP_NO)"
            " VALUES ('1002', '9900097006', 1, '01103', '재퇴실', 'H', '20250609', '20250611', 'Y', '201',"
            "         '2025-06-09 15:00:00', '2025-06-12 18:00:00', '90001')");
        TestDb::write(
            "INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO,"
            " I_DATE, I_EMP_NO) VALUES"
            " ('1002', '9900097006', 1, 1, 'O', '20250610', '01103', '2025-06-10 10:05:00', '90001'),"
            " ('1002', '9900097006', 1, 2, 'R', '20250610', '01103', '2025-06-10 10:40:00', '90001'),"
            " ('1002', '9900097006', 1, 3, 'O', '20250611', '01103', '2025-06-11 16:20:00', '90002')");
        const auto removed = qScopeGuard([] {
            TestDb::write("DELETE FROM DC012MH WHERE RSV_NO = '9900097006'");
            TestDb::write("DELETE FROM DA010MS WHERE RSV_NO = '9900097006'");
        });
        ModalScript script;
        {
            TfrmDDS020 s;
            showActive(&s);
            search(s, QStringLiteral("20250601"), QStringLiteral("20250630"));
            QCOMPARE(rowsOf(s, {"CHECKOUT_DATE", "ROOM_NO", "CHECKOUT_TIME", "EMP_NAME"}),
                     QStringList{"2025-06-11|01103|16:20:00|이수진"});
        }
        TfrmDDS030 s;
        showActive(&s);
        search(s, QStringLiteral("20250601"), QStringLiteral("20250630"));
        QCOMPARE(rowsOf(s, {"TASK_DAY", "TIME1", "TIME4", "TOTAL"}),
                 (QStringList{"2025-06-11|0|1|1", "TOTAL|0|1|1"}));
    }

    // A stay checked out, the check-out reversed and the stay checked out again on the same
    // business date: both check-outs share the stay's check-out date, and the departures and
    // the check-outs by hour take the later one (a morning check-out would count before 10).
    // Its rows are the case's own (a June day no other case looks at) and are removed again.
    void lastCheckOutOfTheSameDay()
    {
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
            "                     CHECKOUT_DATE, OUT_YN, GUEST_TYPE, I_DATE, U_DATE, U_EMP_NO)"
            " VALUES ('1002', '9900097007', 1, '01104', '당일재퇴실', 'H', '20250619', '20250620', 'Y', '201',"
            "         '2025-06-19 15:00:00', '2025-06-21 09:00:00', '90001')");
        TestDb::write(
            "INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO,"
            " I_DATE, I_EMP_NO) VALUES"
            " ('1002', '9900097007', 1, 1, 'O', '20250620', '01104', '2025-06-20 09:05:00', '90001'),"
            " ('1002', '9900097007', 1, 2, 'R', '20250620', '01104', '2025-06-20 09:40:00', '90001'),"
            " ('1002', '9900097007', 1, 3, 'O', '20250620', '01104', '2025-06-20 15:10:00', '90002')");
        const auto removed = qScopeGuard([] {
            TestDb::write("DELETE FROM DC012MH WHERE RSV_NO = '9900097007'");
            TestDb::write("DELETE FROM DA010MS WHERE RSV_NO = '9900097007'");
        });
        ModalScript script;
        {
            TfrmDDS020 s;
            showActive(&s);
            search(s, QStringLiteral("20250620"), QStringLiteral("20250620"));
            QCOMPARE(rowsOf(s, {"CHECKOUT_DATE", "ROOM_NO", "CHECKOUT_TIME", "EMP_NAME"}),
                     QStringList{"2025-06-20|01104|15:10:00|이수진"});
        }
        TfrmDDS030 s;
        showActive(&s);
        search(s, QStringLiteral("20250620"), QStringLiteral("20250620"));
        QCOMPARE(rowsOf(s, {"TASK_DAY", "TIME1", "TIME4", "TOTAL"}),
                 (QStringList{"2025-06-20|0|1|1", "TOTAL|0|1|1"}));
    }

    // Check-outs and check-ins by hour: a check-out counts at the hour it was made, a
    // check-in at the hour it was registered; a cancelled check-in still counts (the
    // check-ins take no state condition); Sundays red; the total row last.
    void byHour()
    {
        ModalScript script;
        {
            TfrmDDS030 s;
            showActive(&s);
            search(s, QStringLiteral("20250501"), QStringLiteral("20250531"));
            QCOMPARE(rowsOf(s, {"TASK_DAY", "TIME1", "OCC1", "TIME2", "OCC2", "TIME5", "TOTAL"}),
                     (QStringList{"2025-05-11|1|50.0|1|50.0|0|2", "TOTAL|1|50.0|1|50.0|0|2"}));
            CellPaint paint;
            s.rgrGrid->OnDrawCell(0, 0, paint);
            QCOMPARE(paint.fontColor, TColor(255));
            QCOMPARE(footer(s, "TOTAL"), QStringLiteral("2"));
            shoot(s, QStringLiteral("DDS030"));
            press(&s, Qt::Key_F11);
            const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
            QVERIFY2(text.contains(QStringLiteral("조회조건 : 동 별 : [전 체], 객실유형 : [전 체]")),
                     qPrintable(text));
            PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP030"));
        }
        TfrmDDS031 s;
        showActive(&s);
        search(s, QStringLiteral("20250509"), QStringLiteral("20250511"));
        QCOMPARE(rowsOf(s, {"TASK_DAY", "TIME1", "TIME2", "TIME3", "TIME4", "TIME5", "TOTAL", "OCC5"}),
                 (QStringList{"2025-05-09|1|0|0|0|0|1|0.0", "2025-05-10|0|1|1|0|1|3|33.3",
                              "2025-05-11|0|0|0|1|0|1|0.0", "TOTAL|1|1|1|1|1|5|20.0"}));
        QCOMPARE(s.rgrGrid->column(s.ColumnOf(u"TIME1")).title(), QStringLiteral("체크인수"));
        shoot(s, QStringLiteral("DDS031"));
    }

    // A stay registered without a room type counts in the check-ins by hour of every room
    // type ("[전 체]" matched no empty type); its printed total too.
    void byHourCountsStayWithoutRoomType()
    {
        const QString today =
            TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1002'")).value(0);
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
                " CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT, CHECKIN_TYPE) VALUES"
                " ('1002', '9900098011', 1, '07104', '유형없는방', NULL, $1, $2, 'N', '201', 2, '3')"),
            {today, QDate::fromString(today, QStringLiteral("yyyyMMdd"))
                        .addDays(1)
                        .toString(QStringLiteral("yyyyMMdd"))});
        const QString arrivals =
            TestDb::rows(
                QStringLiteral(
                    "SELECT COUNT(*) FROM DA010MS WHERE UPJANG_CODE = '1002' AND CHECKIN_DATE = '%1' AND MANAGE_NO > 0")
                    .arg(today))
                .value(0);
        ModalScript script;
        TfrmDDS031 s;
        showActive(&s);
        search(s, today, today);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QCOMPARE(rowsOf(s, {"TASK_DAY", "TOTAL"}).value(1), QStringLiteral("TOTAL|") + arrivals);
        press(&s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        QVERIFY2(QRegularExpression(QStringLiteral("TOTAL( [0-9.]+)* %1( |$)").arg(arrivals))
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
    }

    // Complimentary and house-use stays of the workstation's place by default, named from
    // the outlet master; another place chosen shows its own; no printing.
    void compAndHouseUse()
    {
        ModalScript script;
        TfrmDDS032 s;
        showActive(&s);
        QCOMPARE(s.cboUpjang->value(), QStringLiteral("1002"));
        QVERIFY(!s.bbtPrint->isVisible());
        search(s, QStringLiteral("20250501"), QStringLiteral("20250531"));
        QCOMPARE(rowsOf(s, {"UPJANG_NAME", "GUEST_TYPE_NAME", "GUEST_NAME", "TEMP_RSV_NO", "ROOM_NO",
                            "REMARKS", "PERIOD"}),
                 QStringList{"가족호텔|COMP|차카타|97004-1|07101|언론사|05/10 ~ 05/11"});
        shoot(s, QStringLiteral("DDS032"));
        s.cboComp->setCurrentIndex(s.cboComp->values().indexOf(QStringLiteral("22")));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        s.cboUpjang->setCurrentIndex(s.cboUpjang->values().indexOf(QStringLiteral("1001")));
        s.cboComp->setCurrentIndex(0);
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 0);
    }

    // Complimentary and house-use walk-ins (a registration without a reservation) are
    // listed with the reservation's columns blank, beside a booked one named by its
    // reservation's segment (the reservation's join left the walk-ins out); a comp kind
    // chosen keeps the booked one alone.
    void compAndHouseUseWalkIns()
    {
        const QString today =
            TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1002'")).value(0);
        const QString tomorrow = QDate::fromString(today, QStringLiteral("yyyyMMdd"))
                                     .addDays(1)
                                     .toString(QStringLiteral("yyyyMMdd"));
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
                " CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT, CHECKIN_TYPE, REMARKS) VALUES"
                " ('1002', '9900098001', 1, '07101', '가무료', 'S', $1, $2, 'N', '900', 2, '3', '비예약입실'),"
                " ('1002', '9900098002', 1, '07102', '나하우스', 'S', $1, $2, 'N', '910', 1, '3', '직원숙박'),"
                " ('1002', '9900098003', 1, '07103', '다예약', 'S', $1, $2, 'N', '900', 2, '1', '언론사')"),
            {today, tomorrow});
        TestDb::write(
            QStringLiteral(
                "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE, CHECKOUT_DATE,"
                " NIGHTS, ROOM_CNT, STATUS_CODE, MARKET_SEGMENT) VALUES"
                " ('9900098003', '1002', '다예약', 'S', $1, $2, 1, 1, 'R', '22')"),
            {today, tomorrow});
        ModalScript script;
        TfrmDDS032 s;
        showActive(&s);
        search(s, today, today);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        const QString comp =
            TestDb::rows(QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'DA013'"
                                        " AND DETAIL = '22'"))
                .value(0);
        QStringList rows =
            rowsOf(s, {"GUEST_TYPE_NAME", "COMP_NAME", "GUEST_NAME", "TEMP_RSV_NO", "ROOM_NO", "REMARKS"})
                .filter(QRegularExpression(QStringLiteral("가무료|나하우스|다예약")));
        QCOMPARE(rows,
                 (QStringList{"COMP||가무료|98001-1|07101|비예약입실", "H/U||나하우스|98002-1|07102|직원숙박",
                              "COMP|" + comp + "|다예약|98003-1|07103|언론사"}));
        shoot(s, QStringLiteral("DDS032-walkins"));
        s.cboComp->setCurrentIndex(s.cboComp->values().indexOf(QStringLiteral("22")));
        press(&s, Qt::Key_F3);
        QCOMPARE(
            rowsOf(s, {"GUEST_NAME"}).filter(QRegularExpression(QStringLiteral("가무료|나하우스|다예약"))),
            QStringList{"다예약"});
    }

    // Sales of a period: own lines only, counted once where they were first posted (the
    // sent laundry on S2, not again on S1; the deleted minibar nowhere); a departed row
    // opens the check-out reversal, an in-house row the registration edit.
    void salesByStay()
    {
        ModalScript script;
        TfrmDDS040 s;
        showActive(&s);
        search(s, QStringLiteral("20250509"), QStringLiteral("20250511"));
        QCOMPARE(rowsOf(s, {"ROOM_NO", "ROOM_AMT", "TEL_AMT", "PERSON_AMT", "BED_AMT", "MINIBAR_AMT",
                            "ETC_AMT", "TOTAL"}),
                 (QStringList{"01101|90,000|2,000|0|0|0|1,000|93,000", "01102|80,000|0|0|0|0|0|80,000",
                              "02101|220,000|3,000|0|0|5,000|8,000|236,000"}));
        QCOMPARE(footer(s, "TOTAL"), QStringLiteral("409,000"));
        shoot(s, QStringLiteral("DDS040"));
        RecordingHost host(u'-');
        for (int r : {0, 2}) {
            s.rgrGrid->setRow(r);
            s.rgrGrid->OnDblClick();
        }
        SetProgramHost(nullptr);
        QCOMPARE(host.opened, (QStringList{"DAI020:01101", "DCI050:9900097002-1"}));
        press(&s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        for (const QString &part :
             {QStringLiteral("매출현황"), QStringLiteral("건 수 : 3"), QStringLiteral("409,000"),
              QStringLiteral("정렬순서 : 객실번호, 객실번호")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP040"));
    }

    // A stay moved to another room is listed under its new room with all its lines, and a
    // line written after the move counts there too (the list reads the stays room by room).
    void salesByStayFollowsTheRoom()
    {
        const QString s1 =
            QStringLiteral(" WHERE UPJANG_CODE = '1002' AND RSV_NO = '9900097001' AND MANAGE_NO = 1");
        struct MovedBack
        {
            QString where;
            ~MovedBack()
            {
                TestDb::write(QStringLiteral("DELETE FROM DC020MS") + where +
                              QStringLiteral(" AND SEQ_NO = 901"));
                TestDb::write(QStringLiteral("UPDATE DA010MS SET ROOM_NO = '01101'") + where);
            }
        } back{s1};
        TestDb::write(QStringLiteral("UPDATE DA010MS SET ROOM_NO = '09101'") + s1);
        TestDb::write(QStringLiteral(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
            " UNIT_AMT, SALE_AMT) VALUES ('1002', '9900097001', 1, '20250511', 901, 'D1002',"
            " 500, 500)"));
        ModalScript script;
        TfrmDDS040 s;
        showActive(&s);
        search(s, QStringLiteral("20250509"), QStringLiteral("20250511"));
        QCOMPARE(rowsOf(s, {"ROOM_NO", "ROOM_AMT", "TEL_AMT", "ETC_AMT", "TOTAL"}),
                 (QStringList{"01102|80,000|0|0|80,000", "02101|220,000|3,000|8,000|236,000",
                              "09101|90,000|2,500|1,000|93,500"}));
    }

    // A period of up to a month is read by its own lines, a longer one room by room: the
    // rooms whose lines all lie outside the period (the demo's of the place, between and after
    // the May stays' rooms) give no row either way, and each stay is listed once.
    void salesByStayOverLongPeriods_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("ends 31 days apart, by its lines") << "20250501"
                                                          << "20250601";
        QTest::newRow("ends 32 days apart, room by room") << "20250430"
                                                          << "20250601";
        QTest::newRow("a year, room by room") << "20250101"
                                              << "20251231";
    }
    void salesByStayOverLongPeriods()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        ModalScript script;
        TfrmDDS040 s;
        showActive(&s);
        search(s, from, to);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(rowsOf(s, {"ROOM_NO", "ROOM_AMT", "TEL_AMT", "PERSON_AMT", "BED_AMT", "MINIBAR_AMT",
                            "ETC_AMT", "TOTAL"}),
                 (QStringList{"01101|90,000|2,000|0|0|0|1,000|93,000", "01102|80,000|0|0|0|0|0|80,000",
                              "02101|220,000|3,000|0|0|5,000|8,000|236,000"}));
        QCOMPARE(footer(s, "TOTAL"), QStringLiteral("409,000"));
        // the place's rooms have lines of their own after the period
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(DISTINCT STAY_ROOM_NO) > 3 FROM DC020MS"
                                             " WHERE UPJANG_CODE = '1002' AND TASK_DATE > '%1'")
                                  .arg(to)),
                 QStringList{"t"});
    }

    // Room charges per stay and date, the added charge apart; a day without a rate row is
    // not listed.
    void roomCharges()
    {
        ModalScript script;
        TfrmDDS050 s;
        showActive(&s);
        search(s, QStringLiteral("20250509"), QStringLiteral("20250511"));
        QCOMPARE(rowsOf(s, {"TASK_DATE", "ROOM_NO", "TAX_YN", "HALIN_RATE", "AUTO_ROOM_AMT", "HAND_ROOM_AMT",
                            "TOTAL"}),
                 (QStringList{"2025-05-09|02101|N|10.0|100,000|0|100,000",
                              "2025-05-10|01101|Y|0.0|90,000|0|90,000",
                              "2025-05-10|02101|N|10.0|100,000|20,000|120,000"}));
        QCOMPARE(footer(s, "TOTAL"), QStringLiteral("310,000"));
        shoot(s, QStringLiteral("DDS050"));
        press(&s, Qt::Key_F11);
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP050"));
        QVERIFY(PdfText::words(PdfText::text(s.LastPrintFile)).contains(QStringLiteral("310,000")));
    }

    // Other charges: all but the room charge, or the chosen menu's lines only.
    void otherCharges_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("sum");
        QTest::newRow("all") << QString()
                             << QStringList{"2025-05-10|01101|전화요금|2,000",
                                            "2025-05-10|02101|전화요금|3,000",
                                            "2025-05-10|02101|미니바(상세)|5,000",
                                            "2025-05-10|02101|세탁(상세)|8,000",
                                            "2025-05-11|01101|팩스|1,000"}
                             << "19,000";
        QTest::newRow("minibar") << "D1007" << QStringList{"2025-05-10|02101|미니바(상세)|5,000"} << "5,000";
    }
    void otherCharges()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, rows);
        QFETCH(QString, sum);
        ModalScript script;
        TfrmDDS060 s;
        showActive(&s);
        s.cboMenuCode->setCurrentIndex(s.cboMenuCode->values().indexOf(menu));
        s.cboSort2->setCurrentIndex(s.cboSort2->items().indexOf(QStringLiteral("객실번호")));
        search(s, QStringLiteral("20250509"), QStringLiteral("20250511"));
        QCOMPARE(rowsOf(s, {"TASK_DATE", "ROOM_NO", "MENU_NAME", "SALE_AMT"}).join(u'\n'), rows.join(u'\n'));
        QCOMPARE(footer(s, "SALE_AMT"), sum);
        if (menu.isEmpty()) {
            shoot(s, QStringLiteral("DDS060"));
            press(&s, Qt::Key_F11);
            const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
            QVERIFY2(text.contains(QStringLiteral("조회조건 : 매출항목 : [전 체]")), qPrintable(text));
            PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP060"));
        }
    }

    // Per building, every building listed; the default range is the month to yesterday,
    // and the whole month before on the first of a month.
    void byBuilding()
    {
        ModalScript script;
        TfrmDDS061 s;
        showActive(&s);
        const QDate yesterday = QDate::fromString(s.TaskDate, QStringLiteral("yyyyMMdd")).addDays(-1);
        QCOMPARE(s.medDateFrom->value(), yesterday.toString(QStringLiteral("yyyyMM01")));
        QCOMPARE(s.medDateTo->value(), yesterday.toString(QStringLiteral("yyyyMMdd")));
        QVERIFY(s.medDateFrom->value() <= s.medDateTo->value());
        search(s, QStringLiteral("20250509"), QStringLiteral("20250511"));
        const QStringList rows =
            rowsOf(s, {"DONG_GUBUN", "TEL_AMT", "MINIBAR_AMT", "LAUNDRY_AMT", "FAX_AMT", "TOTAL"});
        QCOMPARE(rows.size(),
                 TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DZ021MS WHERE UPJANG_CODE = '1002'"))
                     .value(0)
                     .toInt());
        QVERIFY(rows.contains(QStringLiteral("01|2,000|0|0|1,000|3,000")));
        QVERIFY(rows.contains(QStringLiteral("02|3,000|5,000|8,000|0|16,000")));
        QVERIFY(rows.contains(QStringLiteral("07|0|0|0|0|0")));
        QCOMPARE(footer(s, "TOTAL"), QStringLiteral("19,000"));
        shoot(s, QStringLiteral("DDS061"));
        press(&s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        QVERIFY2(text.contains(QStringLiteral("정렬순서 : ,")), qPrintable(text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP061"));
    }

    // Sub-item sales: the item lines of the current row beside the grid, and under that
    // row on paper.
    void subItems()
    {
        ModalScript script;
        TfrmDDS070 s;
        showActive(&s);
        search(s, QStringLiteral("20250509"), QStringLiteral("20250511"));
        QCOMPARE(rowsOf(s, {"ROOM_NO", "MENU_SHORT_NAME", "SALE_AMT"}),
                 (QStringList{"02101|미니바|5,000", "02101|세탁|8,000"}));
        QCOMPARE(gridRows(static_cast<TRealGrid *>(s.rgrDetail), {1, 2, 3, 4}),
                 (QStringList{"생수|1500|2|3000", "맥주|2000|1|2000"}));
        QCOMPARE(s.rgrDetail->footerText(4), QStringLiteral("5,000"));
        shoot(s, QStringLiteral("DDS070"));
        press(&s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        QVERIFY2(text.contains(QStringLiteral("생수")) && text.contains(QStringLiteral("맥주")),
                 qPrintable(text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP070"));
        s.rgrGrid->setRow(1);
        QCOMPARE(s.rgrDetail->rowCount(), 0);
    }

    // A list longer than its first page shows that page while the rest still comes; the
    // current row's sub-items follow once the list is complete (asked for at once, they
    // would have held the search until the whole list had come).
    void subItemsFollowALongList()
    {
        const QString lines =
            QStringLiteral(" FROM DC020MS WHERE UPJANG_CODE = '1002' AND RSV_NO = '9900097003'"
                           " AND TASK_DATE = '20250511' AND SEQ_NO > 100");
        struct Removed
        {
            QString lines;
            ~Removed() { TestDb::write(QStringLiteral("DELETE") + lines); }
        } removed{lines};
        TestDb::write(QStringLiteral(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
            " MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_CNT, SALE_AMT)"
            " SELECT '1002', '9900097003', 1, '20250511', 100 + N, 'D1007', '0', '1', '0', '0',"
            " '0', 1, 1000 FROM generate_series(1, 600) N"));
        ModalScript script;
        TfrmDDS070 s;
        showActive(&s);
        search(s, QStringLiteral("20250509"), QStringLiteral("20250511"));
        QVERIFY(s.cdsQuery.fetching());
        QCOMPARE(s.rgrGrid->rowCount(), 500);
        QCOMPARE(s.rgrDetail->rowCount(), 0);
        QTRY_VERIFY(!s.cdsQuery.fetching());
        QCOMPARE(s.rgrGrid->rowCount(), 602);
        QCOMPARE(gridRows(static_cast<TRealGrid *>(s.rgrDetail), {1, 2, 3, 4}),
                 (QStringList{"생수|1500|2|3000", "맥주|2000|1|2000"}));
        QVERIFY(script.shown().isEmpty());
    }

    // A row made current while the list still arrives: its sub-items, not the first
    // row's, follow once the list has come; another row made current then shows its own
    // at once.
    void subItemsOfTheRowMadeCurrent()
    {
        const QString lines =
            QStringLiteral(" FROM DC020MS WHERE UPJANG_CODE = '1002' AND RSV_NO = '9900097003'"
                           " AND TASK_DATE = '20250511' AND SEQ_NO > 100");
        const QString items =
            QStringLiteral(" FROM DC021MS WHERE UPJANG_CODE = '1002' AND RSV_NO = '9900097003'"
                           " AND TASK_DATE = '20250511' AND SEQ_NO > 100");
        struct Removed
        {
            QString lines, items;
            ~Removed()
            {
                TestDb::write(QStringLiteral("DELETE") + items);
                TestDb::write(QStringLiteral("DELETE") + lines);
            }
        } removed{lines, items};
        TestDb::write(QStringLiteral(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
            " MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_CNT, SALE_AMT)"
            " SELECT '1002', '9900097003', 1, '20250511', 100 + N, 'D1007', '0', '1', '0', '0',"
            " '0', 1, 1000 FROM generate_series(1, 600) N"));
        TestDb::write(QStringLiteral(
            "INSERT INTO DC021MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO,"
            " FIXTURE_GUBUN, FIXTURE_CODE, UNIT_AMT, MENU_CNT, SALE_AMT)"
            " VALUES ('1002', '9900097003', 1, '20250511', 105, '16', '9702', 2000, 3, 6000)"));
        ModalScript script;
        TfrmDDS070 s;
        showActive(&s);
        search(s, QStringLiteral("20250509"), QStringLiteral("20250511"));
        QVERIFY(s.cdsQuery.fetching());
        int seq105 = -1;
        for (int r = 0; r < s.rgrGrid->rowCount() && seq105 < 0; ++r)
            if (s.rgrGrid->cellValue(s.ColumnOf(u"SEQ_NO"), r) == QLatin1String("105") &&
                s.rgrGrid->cellValue(s.ColumnOf(u"RSV_NO"), r) == QLatin1String("9900097003"))
                seq105 = r;
        QVERIFY(seq105 > 0);
        s.rgrGrid->setRow(seq105);
        QCOMPARE(s.rgrDetail->rowCount(), 0);
        QTRY_VERIFY(!s.cdsQuery.fetching());
        QCOMPARE(gridRows(static_cast<TRealGrid *>(s.rgrDetail), {1, 2, 3, 4}),
                 QStringList{"맥주|2000|3|6000"});
        s.rgrGrid->setRow(0);
        QCOMPARE(gridRows(static_cast<TRealGrid *>(s.rgrDetail), {1, 2, 3, 4}),
                 (QStringList{"생수|1500|2|3000", "맥주|2000|1|2000"}));
        QVERIFY(script.shown().isEmpty());
    }

    // Due-out list on paper: header lines, the printed columns and the totals.
    void dueOutReport()
    {
        ModalScript script;
        TfrmDDS010 s;
        showActive(&s);
        search(s, QStringLiteral("20250512"), QStringLiteral("20250512"));
        press(&s, Qt::Key_F11);
        QVERIFY(script.shown().isEmpty());
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        for (const QString &part :
             {QStringLiteral("퇴실예정자현황"), QStringLiteral("조회조건 : 동 별 : [전 체]"),
              QStringLiteral("조회기간 : 2025-05-12[MON] ~ 2025-05-12[MON]"),
              QStringLiteral("정렬순서 : 예정일자, 객실번호"), QStringLiteral("건 수 : 2"),
              QStringLiteral("151,000"), QStringLiteral("DDP010")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        QVERIFY(!text.contains(QStringLiteral("조용한 방")));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP010"));
    }
};

QTEST_MAIN(TestSalesInquiries)
#include "tst_salesinq.moc"
