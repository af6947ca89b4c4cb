// The name lookups of common codes and master data.
#include "TestDb.h"

#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/CodeLookup.h"
#include "app/base/Lookup.h"
#include "common/MasterLookup.h"

#include <QTest>

// A plain QObject case with no screen. It builds its own session for each case and shares one
// database fixture across the class.
class TestLookups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // the codes and rooms every case looks up, written once for the class
        TestDb::classFixture([](const QString &) {
            TestDb::write("INSERT INTO DZ020MS (UPJANG_CODE, ROOM_NO, ROOM_TYPE, ROOM_VIEW) VALUES"
                          " ('9001', '9X101', 'DX', 'OV'), ('9001', '9X102', 'Q0', 'OV')");
            TestDb::write("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES"
                          " ('TST01', ' ', '시험코드', NULL, NULL), ('TST01', 'A', '가사용', 'Y', 'a2'),"
                          " ('TST01', 'C', '다중지', 'N', NULL),"
                          " ('DA009', 'Q0', '영명', 'Y', '0'), ('DA009', 'Q1', '음수', 'Y', '-1'),"
                          " ('DA009', 'Q2', '빈값', 'Y', NULL), ('DA009', 'Q3', '문자', 'Y', 'abc'),"
                          " ('DA009', 'Q4', '너무큼', 'Y', '300'), ('DA009', 'Q5', '소수', 'Y', '2.5')");
        });
    }
    // Drops the class fixture once, after the last case.
    void cleanupTestCase() { TestDb::dropAll(); }
    // Each case gets a fresh session for place 1001, which cleanup destroys after the case.
    void init() { m_session = std::make_unique<TestSession>(QStringLiteral("1001")); }
    void cleanup() { m_session.reset(); }

    void codeName_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("onlyUsed");
        QTest::addColumn<bool>("membership");
        QTest::addColumn<QString>("upjang");
        QTest::addColumn<QString>("name");
        // The upjang column narrows room types to the rooms of a place, and empty means
        // CurUpjangCode, which codeName sets to 9001. 9001 has DX rooms in the fixture, while 1004
        // gives no name. C is out of use, so it is named only when onlyUsed is false. The title
        // row ' ' is named even with onlyUsed.
        QTest::newRow("guest family title in a membership hotel") << "Z0006"
                                                                  << " " << true << true << ""
                                                                  << "고객유형";
        QTest::newRow("membership guest type, membership hotel") << "Z0006"
                                                                 << "102" << false << true << ""
                                                                 << "회원본인";
        QTest::newRow("membership guest type elsewhere") << "Z0006"
                                                         << "102" << false << false << ""
                                                         << "";
        QTest::newRow("ordinary guest type elsewhere") << "Z0006"
                                                       << "306" << true << false << ""
                                                       << "법인";
        QTest::newRow("room type of the current place's rooms") << "DA009"
                                                                << "DX" << false << false << "9001"
                                                                << "디럭스";
        QTest::newRow("room type other places use") << "DA009"
                                                    << "DX" << false << false << "1004"
                                                    << "";
        QTest::newRow("room type, current place") << "DA009"
                                                  << "DX" << false << false << ""
                                                  << "디럭스";
        QTest::newRow("code out of use, all codes") << "TST01"
                                                    << "C" << false << false << ""
                                                    << "다중지";
        QTest::newRow("code out of use, only used") << "TST01"
                                                    << "C" << true << false << ""
                                                    << "";
        QTest::newRow("title row, only used") << "TST01"
                                              << " " << true << false << ""
                                              << "시험코드";
        QTest::newRow("unknown code") << "TST01"
                                      << "Z" << false << false << ""
                                      << "";
        QTest::newRow("empty code") << "TST01"
                                    << "" << false << false << ""
                                    << "";
    }
    void codeName()
    {
        QFETCH(QString, head);
        QFETCH(QString, code);
        QFETCH(bool, onlyUsed);
        QFETCH(bool, membership);
        QFETCH(QString, upjang);
        QFETCH(QString, name);
        // Both globals are set on every row because the lookup reads them; neither is restored
        // afterwards.
        MembershipHotel = membership;
        CurUpjangCode = QStringLiteral("9001");
        QCOMPARE(GetCodeName(head, code, onlyUsed, upjang), name);
    }

    void codeItems()
    {
        // item(n) counts from 1, so item(1) is ITEM1 ('Y') and item(2) is ITEM2 ('a2'). An index
        // past the filled items gives an empty string.
        const TCommonCodeItems a = GetCommonCodeItems("TST01", "A");
        QCOMPARE(a.DETAIL_NAME, QStringLiteral("가사용"));
        QCOMPARE(a.item(1), QStringLiteral("Y"));
        QCOMPARE(a.item(2), QStringLiteral("a2"));
        QVERIFY(a.item(15).isEmpty());
        // An unknown code returns an all-empty structure rather than failing.
        const TCommonCodeItems none = GetCommonCodeItems("TST01", "Z");
        QVERIFY(none.DETAIL_NAME.isEmpty());
        QVERIFY(
            std::all_of(none.ITEM.begin(), none.ITEM.end(), [](const QString &s) { return s.isEmpty(); }));
    }

    void guestTypeFlag7()
    {
        // Only 102 carries the flag; 194, which exists, and the unknown 999 both give false.
        QVERIFY(IsGuestTypeFlag7("102"));
        QVERIFY(!IsGuestTypeFlag7("194"));
        QVERIFY(!IsGuestTypeFlag7("999"));
    }

    void roomTypePersons_data()
    {
        QTest::addColumn<QString>("roomType");
        QTest::addColumn<int>("base");
        QTest::addColumn<double>("persons");
        QTest::addColumn<double>("extra");
        // Extra persons are the persons above the base count, floored at zero: DX has a base of 2,
        // so 5 persons give 3 extra and 1 person gives 0. Every malformed ITEM2 and every unknown
        // type gives a base of 0, so all the persons count as extra.
        QTest::newRow("no room type") << "XX" << 0 << 3.0 << 3.0;
        QTest::newRow("two included") << "DX" << 2 << 5.0 << 3.0;
        QTest::newRow("fewer than included") << "DX" << 2 << 1.0 << 0.0;
        QTest::newRow("zero") << "Q0" << 0 << 3.0 << 3.0;
        QTest::newRow("negative") << "Q1" << 0 << 3.0 << 3.0;
        QTest::newRow("empty") << "Q2" << 0 << 3.0 << 3.0;
        QTest::newRow("not a number") << "Q3" << 0 << 3.0 << 3.0;
        QTest::newRow("beyond a byte") << "Q4" << 0 << 3.0 << 3.0;
        QTest::newRow("not whole") << "Q5" << 0 << 3.0 << 3.0;
        QTest::newRow("unknown") << "ZZ" << 0 << 2.0 << 2.0;
    }
    void roomTypePersons()
    {
        QFETCH(QString, roomType);
        QFETCH(int, base);
        QFETCH(double, persons);
        QFETCH(double, extra);
        QCOMPARE(GetRoomTypeBaseCount(roomType), base);
        QCOMPARE(GetExtraPersons(roomType, persons), extra);
    }

    void names_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("room user registered, room use stopped") << "emp room"
                                                                << "90007"
                                                                << "오세훈";
        QTest::newRow("suite user not registered for rooms") << "emp room"
                                                             << "90009"
                                                             << "";
        QTest::newRow("suite user") << "emp"
                                    << "90009"
                                    << "강현우";
        QTest::newRow("suite account closed") << "emp"
                                              << "90008"
                                              << "";
        QTest::newRow("suite account closed, registered") << "emp room"
                                                          << "90008"
                                                          << "";
        QTest::newRow("department out of use") << "dept"
                                               << "9999"
                                               << "폐지부서";
        QTest::newRow("maid of the place") << "maid 1002"
                                           << "0012"
                                           << "조은희";
        QTest::newRow("maid of another place") << "maid 1001"
                                               << "0012"
                                               << "";
        QTest::newRow("purchase item") << "item"
                                       << "10010001"
                                       << "대형타월 (구매)";
        QTest::newRow("purchase item out of use") << "item"
                                                  << "90000001"
                                                  << "";
    }
    void names()
    {
        // The kind string picks the lookup. For "maid NNNN", mid(5) skips "maid " and passes the
        // place code.
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QString got;
        // With true, only employees registered for rooms are named: 90007 is named although its
        // room use is stopped, 90009 is not, and 90008's closed account gives no name either way.
        if (kind == "emp room")
            got = GetEmpName(code, true);
        else if (kind == "emp")
            got = GetEmpName(code, false);
        else if (kind == "dept")
            got = GetDeptName(code);
        else if (kind.startsWith("maid"))
            got = GetMaidName(kind.mid(5), code);
        else
            got = GetPurchaseItemName(code);
        QCOMPARE(got, name);
    }

    void zipAddress()
    {
        QString address = QStringLiteral("old");
        // Returns the number of matches for the zip code and writes one address into the out
        // parameter. The starting value "old" shows that a lookup with no match empties the
        // parameter rather than leaving it as it was.
        QCOMPARE(GetZipAddress("232950", address), 3);
        QCOMPARE(address, QStringLiteral("강원도 평창군 대관령면 용산리"));
        QCOMPARE(GetZipAddress("232951", address), 1);
        QCOMPARE(address, QStringLiteral("강원도 평창군 대관령면 횡계리 사서함 10호"));
        QCOMPARE(GetZipAddress("000000", address), 0);
        QVERIFY(address.isEmpty());
    }

    void fixtureInfo()
    {
        Decimal sale, net, vat;
        // The 5,000 sale is split into 4,545 net and 455 VAT, which add back up to 5,000 (5,000 /
        // 1.1 = 4,545.45, and the remainder 455 is the tax).
        QCOMPARE(GetFixtureInfo("1001", "16", "0002", sale, net, vat), QStringLiteral("맥주"));
        QCOMPARE(sale, Decimal::fromInt(5000));
        QCOMPARE(net, Decimal::fromInt(4545));
        QCOMPARE(vat, Decimal::fromInt(455));
        // An out-of-use fixture returns an empty name and zeroes all three amounts, although they
        // still held the previous call's values.
        QVERIFY(GetFixtureInfo("1001", "16", "0009", sale, net, vat).isEmpty()); // out of use
        QVERIFY(sale.isZero() && net.isZero() && vat.isZero());
    }

    void golfGuest_data()
    {
        QTest::addColumn<QString>("locker");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("seq");
        QTest::addColumn<QString>("guest");
        QTest::addColumn<bool>("free");
        QTest::newRow("unpaid visitor") << "0101" << true << "01"
                                        << "홍길동" << true;
        QTest::newRow("visitor has paid") << "0103" << false << ""
                                          << "" << true;
        QTest::newRow("locker being settled") << "0104" << true << "01"
                                              << "박민수" << false;
        QTest::newRow("no such locker") << "9999" << false << ""
                                        << "" << true;
    }
    void golfGuest()
    {
        QFETCH(QString, locker);
        QFETCH(bool, found);
        QFETCH(QString, seq);
        QFETCH(QString, guest);
        QFETCH(bool, free);
        const QString date = GetTaskDate();
        // All three out parameters start non-empty, so each row shows whether the lookup
        // overwrites them. lockerNo is read as input and cleared when nothing is found.
        QString lockerNo = locker, lockerSeq = QStringLiteral("old"), name = QStringLiteral("old");
        // No unpaid visitor is "not found", not an empty success.
        QCOMPARE(GetGolfGuest(date, lockerNo, lockerSeq, name), found);
        QCOMPARE(lockerNo, found ? locker : QString());
        QCOMPARE(lockerSeq, seq);
        QCOMPARE(name, guest);
        // Only locker 0104, which is being settled, is reported as taken for sequence 01. A paid
        // visitor and an unknown locker both count as free.
        QCOMPARE(IsLockerFree(date, locker, QStringLiteral("01")), free);
    }

    void groupInfo()
    {
        QString name, kind, payKind;
        QVERIFY(GetGroupInfo("5110000001", name, kind, payKind));
        QCOMPARE(QStringList({name, kind, payKind}),
                 QStringList({"한국IT협회 세미나", "세미나", "단체후불"}));
        // A group without a payment kind returns false but still fills the name and the kind.
        QVERIFY(!GetGroupInfo("5110000003", name, kind, payKind)); // no payment kind
        QCOMPARE(QStringList({name, kind, payKind}), QStringList({"부산산악회 단체관광", "단체관광", ""}));
        QVERIFY(!GetGroupInfo("0000000000", name, kind, payKind));
        QVERIFY(name.isEmpty());
        // at a business place: its own events only
        QVERIFY(GetGroupInfo("5110000001", name, kind, payKind, "1003"));
        QVERIFY(!GetGroupInfo("5110000001", name, kind, payKind, "1001"));
        QVERIFY(name.isEmpty());
    }

    void creditCustomer()
    {
        QString name, tel, remarks;
        QVERIFY(GetCreditCustomer("5120000101", name, tel, remarks));
        QCOMPARE(name, QStringLiteral("(주)한빛여행사"));
        // A customer whose credit is stopped returns false, yet the name, telephone and remarks
        // are still filled.
        QVERIFY(!GetCreditCustomer("5120000102", name, tel, remarks)); // credit stopped
        QCOMPARE(QStringList({name, tel, remarks}),
                 QStringList({"동해관광(주)", "033-640-0102", "외상 중지 (미수금)"}));
    }

    void prepaidCompany_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("balance");
        QTest::newRow("with balance") << "5120000103" << true << "대한상사(주)"
                                      << "Y"
                                      << "800000";
        // A zero balance still counts as found, and the balance comes back as the string "0".
        QTest::newRow("nothing left") << "5120000104" << true << "미래건설(주)"
                                      << "Y"
                                      << "0";
        QTest::newRow("contract ended") << "5120000105" << false << ""
                                        << ""
                                        << "";
    }
    void prepaidCompany()
    {
        QFETCH(QString, member);
        QFETCH(bool, found);
        QFETCH(QString, name);
        QFETCH(QString, check);
        QFETCH(QString, balance);
        // The name, telephone and remarks start as "old", so the ended contract row shows that a
        // miss clears all three.
        QString gotName = "old", tel = "old", remarks = "old", gotCheck, gotBalance;
        QCOMPARE(GetPrepaidCompany(GetTaskDate(), member, gotName, tel, remarks, gotCheck, gotBalance),
                 found);
        QCOMPARE(gotName, name);
        QCOMPARE(gotCheck, check);
        QCOMPARE(gotBalance, balance);
        if (!found)
            QVERIFY(tel.isEmpty() && remarks.isEmpty());
    }

private:
    // Created in init and released in cleanup, so no session outlives a case.
    std::unique_ptr<TestSession> m_session;
};

QTEST_MAIN(TestLookups)
#include "tst_lookups.moc"
