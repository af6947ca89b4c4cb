// The departure and room-charge inquiries over a small folio worked out by hand: three
// stays of 가족호텔 in May 2025 (no demo row lies there), with a deleted charge, a charge
// moved from one folio to another, deposits and payments of several kinds. The cases
// only read, so they share one database.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/ProgramHost.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "nightaudit/DDS010.h"
#include "nightaudit/DDS090.h"
#include "nightaudit/NightAudit.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Records which program a row opened and with what.
class FakeHost : public TProgramHost
{
public:
    QStringList opened;
    QAction *FindProgramItem(const QString &id) const override
    {
        auto *a = new QAction(id);
        QObject::connect(a, &QAction::triggered, [this, id] {
            auto *self = const_cast<FakeHost *>(this);
            if (id == QLatin1String("DCI010"))
                self->opened << id + u':' + JumpDCI010Param;
            else if (id == QLatin1String("DAI020"))
                self->opened << id + u':' + JumpDAI020Param;
            else
                self->opened << id + u':' + JumpDCI050Param1 + u'-' + JumpDCI050Param2;
        });
        return a;
    }
    int indexOfProgram(const QString &) const override { return -1; }
    bool CloseTab(int) override { return true; }
    void pgcTabsChange() override {}
};

// The shown cells of the given fields of every row, joined by "|".
QStringList rowsOf(TInquiryPage &s, const QStringList &fields)
{
    QStringList out;
    for (int r = 0; r < s.rgrGrid->rowCount(); ++r) {
        QStringList cells;
        for (const QString &f : fields)
        {
            const int c = s.ColumnOf(f);
            cells << FormatGridText(s.rgrGrid->cellValue(c, r), s.rgrGrid->column(c).displayFormat(), FieldType::String);
        }
        out << cells.join(u'|');
    }
    return out;
}

QString footer(TInquiryPage &s, const QString &field)
{
    return s.rgrGrid->footerText(s.ColumnOf(field));
}

void search(TInquiryPage &s, const QString &from, const QString &to)
{
    typeInto(s.medDateFrom, from);
    typeInto(s.medDateTo, to);
    press(&s, Qt::Key_F3);
}

} // namespace

class TestSalesInquiries : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSession> m_session;

    // S1 9900097001 01101 in house (due out 0512), S2 9900097002 02101 departed 0511,
    // S3 9900097003 01102 in house (due out 0512), S4 9900097004 07101 departed 0511 as a
    // complimentary stay, S5 cancelled.
    static void seed()
    {
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
            "                     CHECKOUT_DATE, OUT_YN, GUEST_TYPE, TAX_YN, REMARKS, I_DATE, U_DATE, U_EMP_NO)"
            " VALUES ('1002', '9900097001', 1, '01101', '가나다', 'H', '20250510', '20250512', 'N', '201', 'Y', '조용한 방',"
            "         '2025-05-10 14:30:00', '2025-05-10 14:30:00', '90001'),"
            "        ('1002', '9900097002', 1, '02101', '라마바', 'H', '20250509', '20250511', 'Y', '201', 'N', NULL,"
            "         '2025-05-09 10:05:00', '2025-05-13 18:00:00', '90001'),"
            "        ('1002', '9900097003', 1, '01102', '사아자', 'S', '20250511', '20250512', 'N', '201', 'Y', NULL,"
            "         '2025-05-11 16:10:00', '2025-05-11 16:10:00', '90001'),"
            "        ('1002', '9900097004', 1, '07101', '차카타', 'H', '20250510', '20250511', 'Y', '900', 'Y', '언론사',"
            "         '2025-05-10 23:40:00', '2025-05-11 11:30:00', '90001'),"
            "        ('1002', '9900097005', 1, '07102', '취소객', 'H', '20250510', '20250511', 'C', '910', 'Y', NULL,"
            "         '2025-05-10 12:00:00', '2025-05-10 12:00:00', '90001')");
        TestDb::write("INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MARKET_SEGMENT) VALUES ('9900097004', '1002', '20'),"
                      " ('9900097005', '1002', '22')"
                      " ON CONFLICT (RSV_NO) DO UPDATE SET MARKET_SEGMENT = EXCLUDED.MARKET_SEGMENT");
        // S2 was checked out at 09:15; its registration was edited two days later.
        TestDb::write("INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO,"
                      " I_DATE, I_EMP_NO) VALUES"
                      " ('1002', '9900097002', 1, 1, 'O', '20250511', '02101', '2025-05-11 09:15:00', '90002'),"
                      " ('1002', '9900097004', 1, 1, 'O', '20250511', '07101', '2025-05-11 11:30:00', '90001')");
        TestDb::write(
            "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5,"
            "                     MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1, SET_MENU1) VALUES"
            " ('1002', 'D1002', '0', '1', '0', '0', '0', '전화요금', '전화', 'D3', 'N'),"
            " ('1002', 'D1007', '0', '1', '0', '0', '0', '미니바(상세)', '미니바', 'D3', 'Y'),"
            " ('1002', 'D1008', '0', '1', '0', '0', '0', '세탁(상세)', '세탁', 'D3', 'Y'),"
            " ('1002', 'D1011', '0', '1', '0', '0', '0', '팩스', '팩스', 'D3', 'N')"
            " ON CONFLICT DO NOTHING");
        // Charges. S2: two nights and an added charge, a call, a minibar with its items, a
        // minibar deleted (with its reversing line), a laundry sent to S1 (with its
        // reversing line; S1 holds the received copy).
        TestDb::write(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
            "                     MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_CNT, SALE_AMT, ITEM_STAT, U_EMP_NO,"
            "                     CO_UPJANG_CODE, CO_RSV_NO, CO_MANAGE_NO, CO_TASK_DATE, CO_SEQ_NO,"
            "                     FIRST_UPJANG_CODE, FIRST_RSV_NO, FIRST_MANAGE_NO, FIRST_TASK_DATE, FIRST_SEQ_NO)"
            " VALUES"
            " ('1002', '9900097002', 1, '20250509', 1, 'D1001', '0', '0', '0', '0', '0', 1, 100000, 'N', '90001',"
            "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " ('1002', '9900097002', 1, '20250510', 1, 'D1001', '0', '0', '0', '0', '0', 1, 100000, 'N', '90001',"
            "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " ('1002', '9900097002', 1, '20250510', 2, 'D1001', 'D3', '0', '0', '0', '0', 1, 20000, 'N', '90001',"
            "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " ('1002', '9900097002', 1, '20250510', 3, 'D1002', '0', '1', '0', '0', '0', 1, 3000, 'N', '90001',"
            "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " ('1002', '9900097002', 1, '20250510', 4, 'D1007', '0', '1', '0', '0', '0', 2, 5000, 'N', '90002',"
            "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " ('1002', '9900097002', 1, '20250510', 5, 'D1007', '0', '1', '0', '0', '0', 1, 7000, 'D', '90002',"
            "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " ('1002', '9900097002', 1, '20250510', 6, 'D1007', '0', '1', '0', '0', '0', -1, -7000, 'D', '90002',"
            "  NULL, NULL, NULL, NULL, NULL, '1002', '9900097002', 1, '20250510', 5),"
            " ('1002', '9900097002', 1, '20250510', 7, 'D1008', '0', '1', '0', '0', '0', 1, 8000, 'XS', '90002',"
            "  '1002', '9900097001', 1, '20250510', 9, NULL, NULL, NULL, NULL, NULL),"
            " ('1002', '9900097002', 1, '20250510', 8, 'D1008', '0', '1', '0', '0', '0', -1, -8000, 'XS', '90002',"
            "  '1002', '9900097001', 1, '20250510', 9, '1002', '9900097002', 1, '20250510', 7),"
            " ('1002', '9900097001', 1, '20250510', 1, 'D1001', '0', '0', '0', '0', '0', 1, 90000, 'N', '90001',"
            "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " ('1002', '9900097001', 1, '20250510', 2, 'D1002', '0', '1', '0', '0', '0', 1, 2000, 'N', '90001',"
            "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " ('1002', '9900097001', 1, '20250511', 1, 'D1011', '0', '1', '0', '0', '0', 1, 1000, 'N', '90001',"
            "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " ('1002', '9900097001', 1, '20250510', 9, 'D1008', '0', '1', '0', '0', '0', 1, 8000, 'XR', '90002',"
            "  '1002', '9900097002', 1, '20250510', 7, '1002', '9900097002', 1, '20250510', 7),"
            " ('1002', '9900097003', 1, '20250511', 1, 'D1001', '0', '0', '0', '0', '0', 1, 80000, 'N', '90001',"
            "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
        TestDb::write("INSERT INTO DZ050MS (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_NAME, SALE_AMT)"
                      " VALUES ('1002', '16', '9701', '생수', 1500), ('1002', '16', '9702', '맥주', 2000)"
                      " ON CONFLICT DO NOTHING");
        TestDb::write("INSERT INTO DC021MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, FIXTURE_GUBUN, FIXTURE_CODE,"
                      " UNIT_AMT, MENU_CNT, SALE_AMT) VALUES"
                      " ('1002', '9900097002', 1, '20250510', 4, '16', '9701', 1500, 2, 3000),"
                      " ('1002', '9900097002', 1, '20250510', 4, '16', '9702', 2000, 1, 2000)");
        TestDb::write("INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, DEFERED_AMT,"
                      " RAISE_UPJANG_CODE) VALUES ('1002', '9900097002', 1, '20250510', 1, 10000, 10000, '3001')");
        // Payments: S2 a room deposit in cash, a cash and a card settlement, a credit
        // account, and a cash payment deleted (with its reversing line); S1 a deposit by card.
        TestDb::write(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,"
            "                     ITEM_STAT) VALUES"
            " ('1002', '9900097002', 1, '20250509', 1, '21', '110', 50000, 'N'),"
            " ('1002', '9900097002', 1, '20250511', 1, '30', '110', 100000, 'N'),"
            " ('1002', '9900097002', 1, '20250511', 2, '30', '120', 60000, 'N'),"
            " ('1002', '9900097002', 1, '20250511', 3, '30', '170', 28000, 'N'),"
            " ('1002', '9900097002', 1, '20250511', 4, '30', '110', 9000, 'D'),"
            " ('1002', '9900097002', 1, '20250511', 5, '30', '110', -9000, 'D'),"
            " ('1002', '9900097001', 1, '20250510', 1, '21', '120', 30000, 'N')");
        TestDb::write("INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, HALIN_RATE) VALUES"
                      " ('1002', '9900097002', 1, '20250509', 10), ('1002', '9900097002', 1, '20250510', 10),"
                      " ('1002', '9900097001', 1, '20250510', 0)");
    }

    // June: S6 9900097006 03101 left on 0612 after paying by every code (one card approval
    // under another POS, a credit payment deleted, a refund), S7 9900097007 03102 and
    // S8 9900097008 04101 in house; S7's minibar of 0612 and a payment of 0613 were moved
    // to S8, which the history records as they are written.
    static void seedPayments()
    {
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
            "                     CHECKOUT_DATE, OUT_YN, GUEST_TYPE, MEMBER_NO, MEMBER_NAME) VALUES"
            " ('1002', '9900097006', 1, '03101', '하나둘', 'H', '20250610', '20250612', 'Y', '201', NULL, NULL),"
            " ('1002', '9900097007', 1, '03102', '셋넷', 'S', '20250611', '20250614', 'N', '201', '0001000100', '김회원'),"
            " ('1002', '9900097008', 1, '04101', '다섯', 'H', '20250612', '20250613', 'N', '201', NULL, NULL)");
        TestDb::write(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, SALE_AMT,"
            "                     ITEM_STAT, CO_UPJANG_CODE, CO_RSV_NO, CO_MANAGE_NO, CO_TASK_DATE, CO_SEQ_NO,"
            "                     FIRST_UPJANG_CODE, FIRST_RSV_NO, FIRST_MANAGE_NO, FIRST_TASK_DATE, FIRST_SEQ_NO,"
            "                     U_EMP_NO) VALUES"
            " ('1002', '9900097006', 1, '20250610', 1, 'D1001', '0', 100000, 'N', NULL, NULL, NULL, NULL, NULL,"
            "  NULL, NULL, NULL, NULL, NULL, '90001'),"
            " ('1002', '9900097006', 1, '20250611', 1, 'D1001', '0', 100000, 'N', NULL, NULL, NULL, NULL, NULL,"
            "  NULL, NULL, NULL, NULL, NULL, '90001'),"
            " ('1002', '9900097007', 1, '20250611', 1, 'D1001', '0', 90000, 'N', NULL, NULL, NULL, NULL, NULL,"
            "  NULL, NULL, NULL, NULL, NULL, '90001'),"
            " ('1002', '9900097007', 1, '20250612', 1, 'D1007', '0', 6000, 'XS', '1002', '9900097008', 1, '20250612', 1,"
            "  NULL, NULL, NULL, NULL, NULL, '90001'),"
            " ('1002', '9900097007', 1, '20250612', 2, 'D1007', '0', -6000, 'XS', '1002', '9900097008', 1, '20250612', 1,"
            "  '1002', '9900097007', 1, '20250612', 1, '90001'),"
            " ('1002', '9900097008', 1, '20250612', 1, 'D1007', '0', 6000, 'XR', '1002', '9900097007', 1, '20250612', 1,"
            "  '1002', '9900097007', 1, '20250612', 1, '90003')");
        TestDb::write("INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, DEFERED_AMT,"
                      " RAISE_UPJANG_CODE, U_EMP_NO) VALUES"
                      " ('1002', '9900097007', 1, '20250611', 1, 12000, 12000, '3001', '90001'),"
                      " ('1002', '9900097008', 1, '20250612', 1, 3000, 3000, '3002', '90001')");
        TestDb::write(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,"
            "                     SEQ_NO1, REFERENCE, REMARKS, DONG_GUBUN, ITEM_STAT, U_EMP_NO, U_DATE) VALUES"
            " ('1002', '9900097006', 1, '20250610', 1, '21', '110', 30000, NULL, NULL, NULL, '03', 'N', '90002',"
            "  '2025-06-10 15:01:00'),"
            " ('1002', '9900097006', 1, '20250612', 1, '30', '110', 100000, NULL, NULL, NULL, '03', 'N', '90002',"
            "  '2025-06-12 10:01:00'),"
            " ('1002', '9900097006', 1, '20250612', 2, '30', '120', 50000, 6001, NULL, NULL, '03', 'N', '90002',"
            "  '2025-06-12 10:02:00'),"
            " ('1002', '9900097006', 1, '20250612', 3, '30', '120', 7000, 6003, NULL, NULL, '03', 'N', '90002',"
            "  '2025-06-12 10:03:00'),"
            " ('1002', '9900097006', 1, '20250612', 4, '30', '140', 10000, NULL, 'L-77', NULL, '03', 'N', '90002',"
            "  '2025-06-12 10:04:00'),"
            " ('1002', '9900097006', 1, '20250612', 5, '30', '150', 20000, NULL, '0001000100', NULL, '03', 'N', '90002',"
            "  '2025-06-12 10:05:00'),"
            " ('1002', '9900097006', 1, '20250612', 6, '30', '160', 15000, 6002, NULL, NULL, '03', 'N', '90002',"
            "  '2025-06-12 10:06:00'),"
            " ('1002', '9900097006', 1, '20250612', 7, '30', '170', 8000, NULL, NULL, NULL, '03', 'N', '90002',"
            "  '2025-06-12 10:07:00'),"
            " ('1002', '9900097006', 1, '20250612', 8, '30', '170', 4000, NULL, NULL, NULL, '03', 'D', '90002',"
            "  '2025-06-12 10:08:00'),"
            " ('1002', '9900097006', 1, '20250612', 9, '30', '170', -4000, NULL, NULL, NULL, '03', 'D', '90002',"
            "  '2025-06-12 10:09:00'),"
            " ('1002', '9900097006', 1, '20250612', 10, '30', '310', -1000, NULL, '1642-0000', '환불', '03', 'N',"
            "  '90002', '2025-06-12 10:10:00'),"
            " ('1002', '9900097007', 1, '20250611', 1, '21', '120', 50000, NULL, NULL, NULL, '03', 'N', '90002',"
            "  '2025-06-11 16:00:00'),"
            " ('1002', '9900097007', 1, '20250611', 2, '20', '110', 20000, NULL, NULL, NULL, '03', 'N', '90001',"
            "  '2025-06-11 16:05:00')");
        TestDb::write("INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE,"
                      " PAY_AMT, ITEM_STAT, CO_UPJANG_CODE, CO_RSV_NO, CO_MANAGE_NO, CO_TASK_DATE, CO_SEQ_NO, U_EMP_NO)"
                      " VALUES ('1002', '9900097008', 1, '20250613', 1, '30', '110', 4000, 'XR', '1002', '9900097007', 1,"
                      " '20250613', 1, '90001')");
        TestDb::write("INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, SALE_YN, CARD_COMPANY_CODE,"
                      " TRACK_TWO, AGREE_NO, SALE_AMT) VALUES"
                      " ('20250612', '1002', '01', 6001, 'Y', '02', '5310-****-****-0001', '12345678', 50000),"
                      " ('20250612', '1002', '02', 6003, 'Y', '02', '5310-****-****-0003', '12345679', 7000)");
        TestDb::write("INSERT INTO KD030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, PAY_AMT, BILL_NO, SALE_YN, PUB_KIND,"
                      " PUB_NO) VALUES ('20250612', '1002', '01', 6002, 15000, '03101', 'Y', '01', 'V-0001')");
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Tavo_D"));
        StartApplicationServices();
        SetSystemPrinterSource([] { return QStringList(); });
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing (poppler-utils)");
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        LoginUserName = QStringLiteral("김관리");
        LaserPrinterName = PdfPrinterName;
        seed();
        seedPayments();
    }
    void cleanupTestCase()
    {
        m_session.reset();
        TestDb::dropAll();
    }

    // Every program of the group opens from its menu entry as its own screen.
    void menuOpensEachScreen_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("form");
        for (const char *id : {"DDS010", "DDS020", "DDS030", "DDS031", "DDS032", "DDS040", "DDS050", "DDS060", "DDS061",
                               "DDS070", "DDS090", "DDS100", "DDS110", "DDS120", "DDS130", "DDS131", "DDS140",
                               "DDS150", "DDS160", "DDS170", "DDS171", "DDS180", "DDS190"})
            QTest::newRow(id) << QString::fromLatin1(id) << QStringLiteral("frm") + QLatin1String(id);
    }
    void menuOpensEachScreen()
    {
        QFETCH(QString, id);
        QFETCH(QString, form);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM ZA050MS WHERE PROGRAM_ID = '%1'").arg(id)).value(0),
                 QStringLiteral("1"));
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        QVERIFY(registry.contains(id));
        std::unique_ptr<QWidget> w(registry.create(id));
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
    }

    // Due out: the stays in house leaving in the range with their charges as the folio
    // counts them (the laundry received counts on S1), the balance, the building filter
    // and the sort by guest name; a row opens the settlement of its room.
    void dueOut()
    {
        ModalScript script;
        TfrmDDS010 s;
        showActive(&s);
        QVERIFY(s.cboDong->isEnabled());
        search(s, QStringLiteral("20250512"), QStringLiteral("20250512"));
        QVERIFY(script.shown().isEmpty());
        const QStringList fields{"CHECKOUT_DATE", "ROOM_NO", "GUEST_NAME", "NIGHTS", "BALANCE", "ROOM_AMT", "TEL_AMT",
                                 "ETC_AMT", "ROOM_DEFER", "IPGUM", "REMARKS"};
        QCOMPARE(rowsOf(s, fields), (QStringList{"2025-05-12|01101|가나다|2|101,000|90,000|2,000|9,000|0|0|조용한 방",
                                                 "2025-05-12|01102|사아자|1|80,000|80,000|0|0|0|0|"}));
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("2"));
        QCOMPARE(footer(s, "BALANCE"), QStringLiteral("181,000"));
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

        FakeHost host;
        SetProgramHost(&host);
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
        QTest::newRow("start") << "20251340" << "20250512" << "시작일자가 잘못 입력되었습니다.";
        QTest::newRow("end") << "20250512" << "20250230" << "종료일자가 잘못 입력되었습니다.";
        QTest::newRow("order") << "20250512" << "20250511" << "조회 종료일자가 시작일자 이전으로 입력되었습니다.";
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

    // Departures: sales by kind with the room deferred, payments by kind apart from the
    // charges (the deleted payment and charge drop out, the sent laundry is not S2's),
    // the check-out time and clerk of the check-out itself, not of a later edit.
    void departures()
    {
        ModalScript script;
        TfrmDDS020 s;
        showActive(&s);
        search(s, QStringLiteral("20250511"), QStringLiteral("20250511"));
        QCOMPARE(rowsOf(s, {"ROOM_NO", "ROOM_AMT", "TEL_AMT", "MINIBAR_AMT", "LAUNDRY_AMT", "ROOM_DEFER", "ETC_AMT",
                            "MAECHUL_TOTAL", "CO_DEPOSIT", "CO_CASH", "CO_CARD", "CO_DEFER", "CO_TRUST", "CO_ETC",
                            "IPGUM_TOTAL", "CHECKOUT_TIME"}),
                 (QStringList{"02101|220,000|3,000|5,000|0|10,000|0|238,000|50,000|100,000|60,000|0|28,000|0|238,000|09:15:00",
                              "07101|0|0|0|0|0|0|0|0|0|0|0|0|0|0|11:30:00"}));
        QCOMPARE(footer(s, "IPGUM_TOTAL"), QStringLiteral("238,000"));
        shoot(s, QStringLiteral("DDS020"));

        FakeHost host;
        SetProgramHost(&host);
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

    // Check-outs and check-ins by hour: a check-out counts at the hour it was made, a
    // check-in at the hour it was registered; the cancelled check-in counts as the Part
    // has it (no state condition); Sundays red; the total row last.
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
            QVERIFY2(text.contains(QStringLiteral("조회조건 : 동 별 : [전 체], 객실유형 : [전 체]")), qPrintable(text));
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
        QCOMPARE(rowsOf(s, {"UPJANG_NAME", "GUEST_TYPE_NAME", "GUEST_NAME", "TEMP_RSV_NO", "ROOM_NO", "REMARKS", "PERIOD"}),
                 QStringList{"가족호텔|COMP|차카타|97004-1|07101|언론사|05/10 ~ 05/11"});
        s.cboComp->setCurrentIndex(s.cboComp->values().indexOf(QStringLiteral("22")));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        s.cboUpjang->setCurrentIndex(s.cboUpjang->values().indexOf(QStringLiteral("1001")));
        s.cboComp->setCurrentIndex(0);
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        shoot(s, QStringLiteral("DDS032"));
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
        QCOMPARE(rowsOf(s, {"ROOM_NO", "ROOM_AMT", "TEL_AMT", "PERSON_AMT", "BED_AMT", "MINIBAR_AMT", "ETC_AMT", "TOTAL"}),
                 (QStringList{"01101|90,000|2,000|0|0|0|1,000|93,000", "01102|80,000|0|0|0|0|0|80,000",
                              "02101|220,000|3,000|0|0|5,000|8,000|236,000"}));
        QCOMPARE(footer(s, "TOTAL"), QStringLiteral("409,000"));
        shoot(s, QStringLiteral("DDS040"));
        FakeHost host;
        SetProgramHost(&host);
        for (int r : {0, 2}) {
            s.rgrGrid->setRow(r);
            s.rgrGrid->OnDblClick();
        }
        SetProgramHost(nullptr);
        QCOMPARE(host.opened, (QStringList{"DAI020:01101", "DCI050:9900097002-1"}));
        press(&s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        for (const QString &part : {QStringLiteral("매출현황"), QStringLiteral("건 수 : 3"), QStringLiteral("409,000"),
                                    QStringLiteral("정렬순서 : 객실번호, 객실번호")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP040"));
    }

    // Room charges per stay and date, the added charge apart; a day without a rate row is
    // not listed.
    void roomCharges()
    {
        ModalScript script;
        TfrmDDS050 s;
        showActive(&s);
        search(s, QStringLiteral("20250509"), QStringLiteral("20250511"));
        QCOMPARE(rowsOf(s, {"TASK_DATE", "ROOM_NO", "TAX_YN", "HALIN_RATE", "AUTO_ROOM_AMT", "HAND_ROOM_AMT", "TOTAL"}),
                 (QStringList{"2025-05-09|02101|N|10.0|100,000|0|100,000", "2025-05-10|01101|Y|0.0|90,000|0|90,000",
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
        QTest::newRow("all") << QString() << QStringList{"2025-05-10|01101|전화요금|2,000", "2025-05-10|02101|전화요금|3,000",
                                                         "2025-05-10|02101|미니바(상세)|5,000",
                                                         "2025-05-10|02101|세탁(상세)|8,000", "2025-05-11|01101|팩스|1,000"}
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
        const QStringList rows = rowsOf(s, {"DONG_GUBUN", "TEL_AMT", "MINIBAR_AMT", "LAUNDRY_AMT", "FAX_AMT", "TOTAL"});
        QCOMPARE(rows.size(), TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DZ021MS WHERE UPJANG_CODE = '1002'"))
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
        QVERIFY2(text.contains(QStringLiteral("생수")) && text.contains(QStringLiteral("맥주")), qPrintable(text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP070"));
        s.rgrGrid->setRow(1);
        QCOMPARE(s.rgrDetail->rowCount(), 0);
    }

    // The payment and receivable inquiries over the June folio: each screen from its menu
    // entry, its rows, its footer sum and its printed list.
    void payments_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("sumField");
        QTest::addColumn<QString>("sum");
        const QString today = TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1002'")).value(0);
        // the history is dated by the business date on which the lines moved
        QTest::newRow("DDS090 transfers") << "DDS090" << today << today
                                          << QStringList{"ROOM_NO", "TRANS_AMT", "TO_ROOM", "TO_GUEST_NAME"}
                                          << QStringList{"02101|8,000|01101|가나다", "03102|6,000|04101|다섯",
                                                         "03102|-4,000|04101|다섯"}
                                          << "TRANS_AMT" << "10,000";
        QTest::newRow("DDS110 cash") << "DDS110" << "20250610" << "20250613" << QStringList{"ROOM_NO", "PAY_AMT", "U_TIME"}
                                     << QStringList{"03101|100,000|10:01:00"} << "PAY_AMT" << "100,000";
        QTest::newRow("DDS120 card, POS 01 only") << "DDS120" << "20250610" << "20250612"
                                                  << QStringList{"ROOM_NO", "CARD_NO", "AGREE_NO", "PAY_AMT"}
                                                  << QStringList{"03101|5310-****-****-0001|12345678|50,000"} << "PAY_AMT"
                                                  << "50,000";
        QTest::newRow("DDS130 locker") << "DDS130" << "20250610" << "20250612" << QStringList{"REFERENCE", "PAY_AMT"}
                                       << QStringList{"L-77|10,000"} << "PAY_AMT" << "10,000";
        QTest::newRow("DDS131 group") << "DDS131" << "20250610" << "20250612"
                                      << QStringList{"REFERENCE", "EVENT_NAME", "PAY_AMT"}
                                      << QStringList{"0001000100|김회원|20,000"} << "PAY_AMT" << "20,000";
        QTest::newRow("DDS140 credit, deleted left out") << "DDS140" << "20250610" << "20250612"
                                                         << QStringList{"SHOWN_RSV_NO", "PAY_AMT"}
                                                         << QStringList{"9900097006|8,000"} << "PAY_AMT" << "8,000";
        QTest::newRow("DDS150 voucher") << "DDS150" << "20250610" << "20250612" << QStringList{"PUB_NO", "PAY_AMT"}
                                        << QStringList{"V-0001|15,000"} << "PAY_AMT" << "15,000";
        QTest::newRow("DDS160 room deferred") << "DDS160" << "20250610" << "20250612"
                                              << QStringList{"ROOM_NO", "RAISE_UPJANG_NAME", "DEFERED_AMT"}
                                              << QStringList{"03102|레스토랑 라온|12,000", "04101|아펜 다이닝|3,000"}
                                              << "DEFERED_AMT" << "15,000";
        // leaving that day: not in house; arriving that day: in house
        QTest::newRow("DDS170 balances") << "DDS170" << "20250612" << "20250612"
                                         << QStringList{"TEMP_MANAGE_NO", "ROOM_NO", "MAECHUL", "ROOM_CHARGE", "CREDIT",
                                                        "BALANCE"}
                                         << QStringList{"97007-1|03102|90,000|12,000|0|102,000", "97008-1|04101|6,000|3,000|0|9,000"}
                                         << "BALANCE" << "111,000";
        // deposits shown, not subtracted
        QTest::newRow("DDS171 receivables") << "DDS171" << "20250612" << "20250612"
                                            << QStringList{"ROOM_NO", "DEPOSIT_RSV", "DEPOSIT_ROOM", "DEPOSIT_SUM", "MAECHUL",
                                                           "DEFER", "TRANSFER_NET", "MAECHUL_SUM", "CO_SUM", "TOTAL_SUM"}
                                            << QStringList{"03102|20,000|50,000|70,000|90,000|12,000|0|102,000|0|102,000",
                                                           "04101|0|0|0|0|3,000|6,000|9,000|0|9,000"}
                                            << "TOTAL_SUM" << "111,000";
        QTest::newRow("DDS180 cash flow") << "DDS180" << "20250610" << "20250612"
                                          << QStringList{"TASK_DATE", "ROOM_NO", "DEPOSIT_CASH", "DEPOSIT_CARD", "CO_CASH",
                                                         "CO_CARD", "CO_TRUST", "CO_REFUND1", "CO_TOTAL", "TOTAL"}
                                          << QStringList{"2025-06-10|03101|30,000|0|0|0|0|0|0|30,000",
                                                         "2025-06-12|03101|0|0|100,000|57,000|8,000|-1,000|209,000|209,000",
                                                         "2025-06-11|03102|0|50,000|0|0|0|0|0|50,000"}
                                          << "TOTAL" << "289,000";
    }
    void payments()
    {
        QFETCH(QString, id);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, rows);
        QFETCH(QString, sumField);
        QFETCH(QString, sum);
        ModalScript script;
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(id));
        auto *s = qobject_cast<TInquiryPage *>(w.get());
        QVERIFY(s);
        showActive(s);
        if (s->medDateTo->isVisible())
            typeInto(s->medDateTo, to);
        search(*s, from, to);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QCOMPARE(rowsOf(*s, fields).join(u'\n'), rows.join(u'\n'));
        QCOMPARE(footer(*s, sumField), sum);
        shoot(*s, id);
        press(s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s->LastPrintFile));
        QVERIFY2(text.contains(sum) && text.contains(QStringLiteral("건 수 : %1").arg(rows.size())), qPrintable(text));
        PdfText::shootFirstPage(s->LastPrintFile, QStringLiteral("DDP") + id.mid(3));
    }

    // Deposits by the check-out range of their stays: both ends open when emptied; a range
    // ending before it starts is refused before anything else.
    void deposits()
    {
        ModalScript script;
        TfrmDDS100 s;
        showActive(&s);
        QCOMPARE(s.medCoDateFrom->value(), s.medDateFrom->value());
        typeInto(s.medCoDateFrom, QStringLiteral("20250601"));
        typeInto(s.medCoDateTo, QStringLiteral("20250612"));
        search(s, QStringLiteral("20250601"), QStringLiteral("20250630"));
        QCOMPARE(rowsOf(s, {"TEMP_RSV_NO", "ROOM_NO", "PAY_CODE_NAME", "PAY_AMT"}),
                 QStringList{"97006-1|03101|현금|30,000"});
        s.medCoDateFrom->clear();
        s.medCoDateTo->clear();
        press(&s, Qt::Key_F3);
        QCOMPARE(rowsOf(s, {"ROOM_NO", "PAY_AMT"}), (QStringList{"03101|30,000", "03102|50,000"}));
        s.cboPayCode->setCurrentIndex(s.cboPayCode->values().indexOf(QStringLiteral("120")));
        press(&s, Qt::Key_F3);
        QCOMPARE(rowsOf(s, {"ROOM_NO", "PAY_AMT"}), QStringList{"03102|50,000"});
        shoot(s, QStringLiteral("DDS100"));
        press(&s, Qt::Key_F11);
        QVERIFY(PdfText::words(PdfText::text(s.LastPrintFile)).contains(QStringLiteral("조회조건 : 입금구분 : ")));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP100"));
        typeInto(s.medCoDateFrom, QStringLiteral("20250612"));
        typeInto(s.medCoDateTo, QStringLiteral("20250601"));
        script.answer("bbtOk");
        search(s, QStringLiteral("20250612"), QStringLiteral("20250601"));
        QCOMPARE(script.shown(), QStringList{"퇴실일자 종료일자가 시작일자 이전으로 입력되었습니다."});
    }

    // One clerk's day: the clerk is required and must be a room user; a prepaid card's
    // remarks say so; F10 of the building screen prints the per-clerk summary at once.
    void clerkAndSummary()
    {
        ModalScript script;
        {
            TfrmDDS190 s;
            showActive(&s);
            script.answer("bbtOk");
            typeInto(s.medDateFrom, QStringLiteral("20250612"));
            press(&s, Qt::Key_F3);
            QCOMPARE(script.shown(), QStringList{"담당자을(를) 입력하여 주십시요."});
            script.clear();
            typeInto(s.edtEmpNo, QStringLiteral("90002"));
            press(&s, Qt::Key_F3);
            QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
            QCOMPARE(s.rgrGrid->rowCount(), 8);
            QCOMPARE(footer(s, "PAY_AMT"), QStringLiteral("209,000"));
            QVERIFY(rowsOf(s, {"PAY_AMT", "REMARKS"}).contains(QStringLiteral("-1,000|선불카드환불")));
            shoot(s, QStringLiteral("DDS190"));
            press(&s, Qt::Key_F11);
            const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
            QVERIFY2(text.contains(QStringLiteral("담당자명 : 90002[")), qPrintable(text));
            PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP190"));
        }
        TfrmDDS180 s;
        showActive(&s);
        QCOMPARE(s.cboUpjang->value(), QStringLiteral("1002"));
        press(&s, Qt::Key_F10);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(QFile::exists(s.LastPrintFile));
        search(s, QStringLiteral("20250610"), QStringLiteral("20250612"));
        press(&s, Qt::Key_F10);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        QVERIFY2(text.contains(QStringLiteral("일일자금수지")) && text.contains(QStringLiteral("289,000")), qPrintable(text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP181"));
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
              QStringLiteral("조회기간 : 2025-05-12[MON] ~ 2025-05-12[MON]"), QStringLiteral("정렬순서 : 예정일자, 객실번호"),
              QStringLiteral("건 수 : 2"), QStringLiteral("181,000"), QStringLiteral("DDP010")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        QVERIFY(!text.contains(QStringLiteral("조용한 방")));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP010"));
    }
};

QTEST_MAIN(TestSalesInquiries)
#include "tst_salesinq.moc"
