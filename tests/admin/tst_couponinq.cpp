// The free-coupon and package-coupon inquiries of the administration over a small March
// of three places: which nights and coupons each lists, the count under the building of
// the room (titles from the building master), the place filter and the printed list.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "admin/Admin.h"
#include "admin/DXI400.h"
#include "app/base/AppStartup.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QtTest>

#include <memory>

namespace {

// Free coupons on nights of guest type 900 (one night of another type and one in April
// stay out), package coupons registered in the coupon master (an unregistered one, "0",
// stays out); a package of 아펜호텔 without a registered room yet.
void seedMarch(const QString &)
{
    // Reservations of guest type 900 at three places. The stay booked for the first of April lies
    // outside the March range that open() types, so it is absent from every expected row. Room
    // 01101 matches none of the building columns and is counted only in TOTAL.
    TestDb::write(
        "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
        "                     CHECKOUT_DATE, OUT_YN, GUEST_TYPE, MEMBER_NO, MEMBER_NAME)"
        " VALUES ('1002', '9900098001', 1, '11101', '가쿠폰', 'H', '20250310', '20250312', 'Y', '900', '0001000100', '김회원'),"
        "        ('1002', '9900098002', 1, '12102', '나쿠폰', 'H', '20250311', '20250312', 'Y', '900', NULL, NULL),"
        "        ('1003', '9900098003', 1, '30101', '다쿠폰', 'DX', '20250311', '20250313', 'Y', '900', NULL, NULL),"
        "        ('1002', '9900098004', 1, '01101', '라쿠폰', 'H', '20250311', '20250312', 'Y', '900', NULL, NULL),"
        "        ('1001', '9900098005', 1, '60201', '마쿠폰', 'DX', '20250401', '20250402', 'Y', '900', NULL, NULL)");
    // Coupon lines of the stays above. Only the lines with type 900 and a coupon number in March
    // are listed, which leaves four. The second night of 9900098001 has no coupon number, and
    // 9900098003's line of the twelfth carries type 201.
    TestDb::write(
        "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, MENU_ITEM2, MENU_ITEM3, COUPON_NO)"
        " VALUES ('1002', '9900098001', 1, '20250310', 'D1001', '900', 'H', 'TQ25000001'),"
        "        ('1002', '9900098001', 1, '20250311', 'D1001', '900', 'H', NULL),"
        "        ('1002', '9900098002', 1, '20250311', 'D1001', '900', 'H', 'TQ25000002'),"
        "        ('1003', '9900098003', 1, '20250311', 'D1001', '900', 'DX', 'TQ25000003'),"
        "        ('1003', '9900098003', 1, '20250312', 'D1001', '201', 'DX', 'TQ25000004'),"
        "        ('1002', '9900098004', 1, '20250311', 'D1001', '900', 'H', 'TQ25000005'),"
        "        ('1001', '9900098005', 1, '20250401', 'D1001', '900', 'DX', 'TQ25000006')");
    // Coupon master: each package coupon of type TP names its main entry in MAIN_MEMBER_NO. The
    // package inquiry shows that main entry under PASSWORD_NO, e.g. TM25000002 for TP25000003.
    TestDb::write(
        "INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO, MAIN_MEMBER_NO, POST_NAME)"
        " VALUES ('TM25000001', 'TM25000001', '조식 패키지', '20250301', '20250430', 'TM25000001', '1002'),"
        "        ('TP25000001', 'TP25000001', '조식권', '20250301', '20250430', 'TM25000001', '1002'),"
        "        ('TP25000002', 'TP25000002', '조식권', '20250301', '20250430', 'TM25000001', '1003'),"
        "        ('TP25000003', 'TP25000003', '조식권', '20250301', '20250430', 'TM25000002', '1001')");
    // Package issues. The line with coupon '0' has no master row and stays out. Reservation
    // 9900098007 has no room in DA010MS, so its ROOM_NO shows empty and it counts under the fifth
    // column, its hotel 1001. U_EMP_NO is shown as the issuer's name.
    TestDb::write(
        "INSERT INTO DA090MS (RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, GUEST_NAME, GUEST_TYPE, ROOM_CNT, NIGHTS,"
        "                     COUPON_NO, U_EMP_NO)"
        " VALUES ('9900098001', 1, '1002', '20250310', '가쿠폰', '398', 1, 2, 'TP25000001', '90003'),"
        "        ('9900098001', 2, '1002', '20250310', '가쿠폰', '398', 1, 2, '0', '90003'),"
        "        ('9900098003', 1, '1003', '20250311', '다쿠폰', '398', 2, 1, 'TP25000002', '90006'),"
        "        ('9900098007', 1, '1001', '20250312', '바쿠폰', '398', 1, 3, 'TP25000003', '90003')");
}

// The stored cells of the given fields of every row, joined by "|".
QStringList shown(TInquiryPage &s, const QStringList &fields)
{
    // Rows come in grid order and cells in the order of the given fields, so comparing against a
    // list also checks the sort. A field is found through ColumnOf, not by position.
    QStringList out;
    for (int r = 0; r < s.rgrGrid->rowCount(); ++r) {
        QStringList cells;
        for (const QString &f : fields)
            cells << s.rgrGrid->cellValue(s.ColumnOf(f), r);
        out << cells.join(u'|');
    }
    return out;
}

// Footer text of each given column, in the given order. The cases compare it against the expected
// column sums.
QStringList footers(TInquiryPage &s, const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields)
        out << s.rgrGrid->footerText(s.ColumnOf(f));
    return out;
}

// Header titles of the given columns. These come from the building master rather than being fixed
// in the layout.
QStringList titles(TInquiryPage &s, const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields)
        out << s.rgrGrid->column(s.ColumnOf(f)).title();
    return out;
}

// Five building columns and the total. As freeCoupons checks, the first three are titled after one
// place's buildings and the fourth and fifth after two hotels.
const QStringList kCounts{"DONG_CNT1", "DONG_CNT2", "DONG_CNT3", "DONG_CNT4", "DONG_CNT5", "TOTAL_CNT"};

} // namespace

// Both inquiries are driven through the same TInquiryPage accessors: the place combo, the two date
// fields, F3 to search and F11 to print.
class TestCouponInquiries : public ScreenCase
{
    Q_OBJECT

public:
    // The workstation's place is 1002, which both windows choose on opening.
    TestCouponInquiries()
        : ScreenCase({.place = {QStringLiteral("1002")}, .services = true, .noPrinters = true})
    {}

private:
    // The registry is filled once per class by setUpClass. Every case creates its windows from it,
    // as the menu would.
    ScreenRegistry m_registry;

    // Returns the null pointer unchanged when the id does not make a TInquiryPage, so callers
    // QVERIFY it. "%" selects the combo's first entry, used as every place; any other code selects
    // its entry by value. The range is always March 2025, whatever the business date, so that the
    // seeded nights fall inside it. F3 then runs the search before the page is returned.
    std::unique_ptr<TInquiryPage> open(const QString &id, const QString &place = QStringLiteral("%"))
    {
        std::unique_ptr<TInquiryPage> s(qobject_cast<TInquiryPage *>(m_registry.create(id)));
        if (!s)
            return s;
        showActive(s.get());
        auto *upjang = s->Control<TwCombo>(QStringLiteral("cboUpjang"));
        upjang->setCurrentIndex(place == QLatin1String("%") ? 0 : int(upjang->values().indexOf(place)));
        typeInto(s->medDateFrom, QStringLiteral("20250301"));
        typeInto(s->medDateTo, QStringLiteral("20250331"));
        press(s.get(), Qt::Key_F3);
        return s;
    }

    // Registers the admin windows and seeds the March data that every case reads.
    void setUpClass() override
    {
        registerAdminScreens(m_registry);
        TestDb::classFixture(seedMarch);
    }
    // Set before each case so that F11 prints to the PDF printer. The case then reads the printed
    // list through LastPrintFile.
    void setUp() override { LaserPrinterName = PdfPrinterName; }

private slots:
    // Both open from their menu entries on the first of the business month through the
    // business date, with the workstation's place chosen.
    void opensOnTheBusinessMonth_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("DXI400") << "DXI400";
        QTest::newRow("DXI700") << "DXI700";
    }
    // The program must have exactly one menu entry in ZA050MS. The window is opened without open()
    // so that its own defaults are seen before anything is typed. With a business date of
    // 20250315, the range would be 20250301 to 20250315.
    void opensOnTheBusinessMonth()
    {
        QFETCH(QString, id);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM ZA050MS WHERE PROGRAM_ID = '%1'").arg(id))
                     .value(0),
                 QStringLiteral("1"));
        std::unique_ptr<TInquiryPage> s(qobject_cast<TInquiryPage *>(m_registry.create(id)));
        QVERIFY(s);
        showActive(s.get());
        QCOMPARE(s->objectName(), QStringLiteral("frm") + id);
        const QString task = GetTaskDate();
        QCOMPARE(s->medDateFrom->value(), task.left(6) + QStringLiteral("01"));
        QCOMPARE(s->medDateTo->value(), task);
        QCOMPARE(s->Control<TwCombo>(QStringLiteral("cboUpjang"))->value(), QStringLiteral("1002"));
    }

    // The nights free coupons paid for, each counted under its room's building; the
    // building columns are titled from the master.
    void freeCoupons_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("sums");
        QTest::newRow("every place") << "%"
                                     << QStringList{"20250310|11101|TQ25000001|1|0|0|0|0|1",
                                                    "20250311|01101|TQ25000005|0|0|0|0|0|1",
                                                    "20250311|12102|TQ25000002|0|1|0|0|0|1",
                                                    "20250311|30101|TQ25000003|0|0|0|1|0|1"}
                                     << QStringList{"1", "1", "0", "1", "0", "4"};
        QTest::newRow("한빛호텔") << "1003" << QStringList{"20250311|30101|TQ25000003|0|0|0|1|0|1"}
                                  << QStringList{"0", "0", "0", "1", "0", "1"};
    }
    // The ModalScript collects any popup, and none is expected for the search. For every place,
    // four nights give the sums 1 1 0 1 0 4; with 1003 alone, only the 30101 night remains.
    void freeCoupons()
    {
        QFETCH(QString, place);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, sums);
        ModalScript script;
        auto s = open(QStringLiteral("DXI400"), place);
        QVERIFY(s);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QCOMPARE(shown(*s, QStringList{"TASK_DATE", "ROOM_NO", "COUPON_NO"} + kCounts), rows);
        QCOMPARE(footers(*s, kCounts), sums);
        QCOMPARE(titles(*s, kCounts), (QStringList{"여울마을 11동", "여울마을 12동", "여울마을 13동",
                                                   "한빛호텔", "아펜호텔", "TOTAL"}));
        // The detail columns of the first row differ with the filter. Across all places it is the
        // earliest night, 9900098001, which has a member. For 1003 it is 9900098003, whose member
        // fields are empty.
        QCOMPARE(shown(*s, {"RSV_NO", "MANAGE_NO", "CHECKIN_DATE", "CHECKOUT_DATE", "GUEST_NAME",
                            "MEMBER_NAME", "MEMBER_NO", "MENU_ITEM2", "MENU_ITEM3"})
                     .value(0),
                 place == QLatin1String("%")
                     ? QStringLiteral("9900098001|1|20250310|20250312|가쿠폰|김회원|0001000100|900|H")
                     : QStringLiteral("9900098003|1|20250311|20250313|다쿠폰|||900|DX"));
        shoot(*s, QStringLiteral("DXI400"));
        press(s.get(), Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s->LastPrintFile));
        // The printed list uses the short building titles and a count line equal to the number of
        // grid rows. Each row's coupon number (section 2) must appear in the text.
        QVERIFY2(text.contains(QStringLiteral("무료쿠폰 사용현황")) &&
                     text.contains(QStringLiteral("여울11 여울12 여울13")) &&
                     text.contains(QStringLiteral("건 수 : %1").arg(rows.size())),
                 qPrintable(text));
        for (const QString &row : rows)
            QVERIFY2(text.contains(row.section(u'|', 2, 2)), qPrintable(row));
        PdfText::shootFirstPage(s->LastPrintFile, QStringLiteral("DXP400"));
    }

    // A building renamed in the master titles its column so on the next opening; the printed
    // list titles it with its short name.
    void titlesFollowTheMaster()
    {
        // Building 13 of place 1002 is renamed in the master. Each window is only created, not
        // shown or searched, so the titles are set when the window is made.
        TestDb::write(
            "UPDATE DZ021MS SET DONG_NAME = '여울 별관' WHERE UPJANG_CODE = '1002' AND DONG_GUBUN = '13'");
        for (const char *id : {"DXI400", "DXI700"}) {
            std::unique_ptr<TInquiryPage> s(
                qobject_cast<TInquiryPage *>(m_registry.create(QString::fromLatin1(id))));
            QCOMPARE(titles(*s, {"DONG_CNT3"}), QStringList{"여울 별관"});
        }
    }

    // The registered package coupons with their main entry, the one who issued them and
    // the reservation's room; a package not yet in a room counts under its hotel.
    void packageIssues_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("sums");
        QTest::newRow("every place")
            << "%"
            << QStringList{"9900098001|1|1002|20250310|가쿠폰|398|1|2|TM25000001|박지훈|11101|TP25000001|1|0|0|0|0|1",
                           "9900098003|1|1003|20250311|다쿠폰|398|2|1|TM25000001|한지민|30101|TP25000002|0|0|0|1|0|1",
                           "9900098007|1|1001|20250312|바쿠폰|398|1|3|TM25000002|박지훈||TP25000003|0|0|0|0|1|1"}
            << QStringList{"1", "0", "0", "1", "1", "3"};
        QTest::newRow("아펜호텔")
            << "1001"
            << QStringList{"9900098007|1|1001|20250312|바쿠폰|398|1|3|TM25000002|박지훈||TP25000003|0|0|0|0|1|1"}
            << QStringList{"0", "0", "0", "0", "1", "1"};
    }
    // Every place gives three issues with the sums 1 0 0 1 1 3. Filtering on 1001 keeps only the
    // roomless 9900098007, counted under the fifth column.
    void packageIssues()
    {
        QFETCH(QString, place);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, sums);
        ModalScript script;
        auto s = open(QStringLiteral("DXI700"), place);
        QVERIFY(s);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QCOMPARE(
            shown(*s, QStringList{"RSV_NO", "SEQ_NO", "UPJANG_CODE", "TASK_DATE", "GUEST_NAME", "GUEST_TYPE",
                                  "ROOM_CNT", "NIGHTS", "PASSWORD_NO", "U_EMP_NAME", "ROOM_NO", "COUPON_NO"} +
                          kCounts),
            rows);
        QCOMPARE(footers(*s, kCounts), sums);
        // The main-entry and issuer columns carry their own titles, checked as they stand.
        QCOMPARE(titles(*s, {"PASSWORD_NO", "U_EMP_NAME"}), (QStringList{"대표 쿠폰번호", "분출자명"}));
        shoot(*s, QStringLiteral("DXI700"));
        press(s.get(), Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s->LastPrintFile));
        QVERIFY2(text.contains(QStringLiteral("패키지 분출 현황")) &&
                     text.contains(QStringLiteral("대표 쿠폰번호")) &&
                     text.contains(QStringLiteral("건 수 : %1").arg(rows.size())),
                 qPrintable(text));
        // Section 11 of an expected row is COUPON_NO, which must appear in the printed text.
        for (const QString &row : rows)
            QVERIFY2(text.contains(row.section(u'|', 11, 11)), qPrintable(row));
        PdfText::shootFirstPage(s->LastPrintFile, QStringLiteral("DXP700"));
    }
};

// The whole test runs as a single class in one executable.
QTEST_MAIN(TestCouponInquiries)
#include "tst_couponinq.moc"
