// The inventory holds screen: new holds typed into the grid, the checks of a row, end
// date changes and releases, and the overlap rule of the server.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/CommonFuncs.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/forms/GridFields.h"
#include "frontdesk/DAI050.h"
#include "platform/RealGrid.h"

#include <QDate>
#include <QTest>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("admin01"); // 90001 김관리
const QString kError = QStringLiteral("TfrmDZP911");

QString shifted(const QString &date8, int days)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

// The cells of every row a test compares, joined by "|".
QStringList holdRows(const TRealGrid *g)
{
    return gridRows(g, {GridColumn(*g, u"ROOM_NO"), GridColumn(*g, u"ROOM_TYPE"),
                        GridColumn(*g, u"DATE_FROM"), GridColumn(*g, u"DATE_TO"), GridColumn(*g, u"REMARKS"),
                        GridColumn(*g, u"U_EMP_NAME"), GridColumn(*g, u"CANCEL_YN")});
}

QStringList holds()
{
    return TestDb::rows(
        QStringLiteral("SELECT UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO,"
                       " REMARKS, CANCEL_YN, U_EMP_NO FROM DA070MS ORDER BY ROOM_NO, DATE_FROM"));
}

void storeHold(const QString &upjang, const QString &room, const QString &from, const QString &to,
               const QString &seq = QStringLiteral("1"))
{
    TestDb::write(
        QStringLiteral("INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO,"
                       " REMARKS, U_EMP_NO) VALUES ($1, '20260101', $2, $3, $4, $5, '공사', '90002')"),
        {upjang, seq, room, from, to});
}

} // namespace

class TestHolds : public ScreenCase
{
    Q_OBJECT

public:
    TestHolds() : ScreenCase({.services = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    QString m_taskDate;

    std::unique_ptr<TfrmDAI050> openScreen()
    {
        auto s = std::make_unique<TfrmDAI050>();
        showActive(s.get());
        press(s.get(), Qt::Key_F3);
        return s;
    }
    // F4, then the room, the dates and the reason typed into the new row.
    void addHold(TfrmDAI050 &s, const QString &room, const QString &from, const QString &to,
                 const QString &why)
    {
        press(&s, Qt::Key_F4);
        QCOMPARE(s.rgrGrid->col(), GridColumn(*s.rgrGrid, u"ROOM_NO"));
        typeCells({room, from, to, why});
    }

    void setUp() override
    {
        m_taskDate = GetTaskDate();
        TestDb::write(QStringLiteral("DELETE FROM DA070MS")); // the demo resort's holds
    }

private slots:
    // An empty list still takes a first hold; the saved list shows it with its room type
    // and clerk, and the database holds it numbered under the business date.
    void firstHoldOnEmptyList()
    {
        ModalScript script;
        auto s = openScreen();
        QVERIFY(!s->isSearchMode());
        QCOMPARE(s->rgrGrid->rowCount(), 0);
        addHold(*s, QStringLiteral("60203"), m_taskDate, m_taskDate, QStringLiteral("도배"));
        QCOMPARE(s->rgrGrid->cellValue(GridColumn(*s->rgrGrid, u"ROOM_TYPE"), 0), QStringLiteral("DX"));
        QCOMPARE(
            s->rgrGrid->cellValue(GridColumn(*s->rgrGrid, u"TEMP_TASK_DATE"), 0),
            QDate::fromString(m_taskDate, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd")));
        shoot(*s, QStringLiteral("DAI050-new"));
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(holds(), (QStringList{QStringList{"1001", m_taskDate, "1", "60203", m_taskDate, m_taskDate,
                                                   "도배", "N", "90001"}
                                           .join(u'|')}));
        QCOMPARE(holdRows(s->rgrGrid),
                 (QStringList{
                     QStringList{"60203", "DX", m_taskDate, m_taskDate, "도배", "김관리", "N"}.join(u'|')}));
        QVERIFY(!s->rgrGrid->cellValue(GridColumn(*s->rgrGrid, u"U_DATE"), 0).isEmpty());
        QCOMPARE(s->rgrGrid->footerText(GridColumn(*s->rgrGrid, u"TEMP_TASK_DATE")), QStringLiteral("1"));
    }

    // The row check: the start no earlier than the business date, the end no earlier
    // than the start; a refused row is not sent.
    void rowChecks_data()
    {
        QTest::addColumn<int>("fromDays");
        QTest::addColumn<int>("toDays");
        QTest::addColumn<QString>("message");
        QTest::newRow("starts yesterday") << -1 << 2 << "시작일자가 현재일자보다 이전의 일자입니다.";
        QTest::newRow("ends before start") << 2 << 1 << "종료일자가 시작일자보다 이전의 일자입니다.";
        QTest::newRow("one day") << 0 << 0 << "";
        QTest::newRow("three days") << 0 << 2 << "";
    }
    void rowChecks()
    {
        QFETCH(int, fromDays);
        QFETCH(int, toDays);
        QFETCH(QString, message);
        ModalScript script;
        auto s = openScreen();
        const QString from = shifted(m_taskDate, fromDays), to = shifted(m_taskDate, toDays);
        addHold(*s, QStringLiteral("60305"), from, to, QStringLiteral("점검"));
        if (message.isEmpty())
            expectOperatorPassword(script, kPassword);
        else
            script.expect(kError).press(QStringLiteral("bbtOk"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        if (message.isEmpty()) {
            QCOMPARE(script.dialogs(), QStringList{QStringLiteral("TfrmDZP040")});
            QCOMPARE(holds().size(), 1);
        } else {
            QCOMPARE(script.shown(), QStringList{message});
            QCOMPARE(holds(), QStringList());
            QCOMPARE(s->rgrGrid->col(), fromDays < 0 ? GridColumn(*s->rgrGrid, u"DATE_FROM")
                                                     : GridColumn(*s->rgrGrid, u"DATE_TO"));
        }
    }

    // A room of another business place is refused and both room cells are emptied.
    void roomOfAnotherPlace()
    {
        ModalScript script;
        auto s = openScreen();
        press(s.get(), Qt::Key_F4);
        script.expect(kError).press(QStringLiteral("bbtOk"));
        typeCells({QStringLiteral("30101")});
        QCOMPARE(script.shown(), QStringList{QStringLiteral("객실번호가 잘못 입력되었습니다.")});
        QCOMPARE(s->rgrGrid->cellValue(GridColumn(*s->rgrGrid, u"ROOM_NO"), 0), QString());
        QCOMPARE(s->rgrGrid->cellValue(GridColumn(*s->rgrGrid, u"ROOM_TYPE"), 0), QString());
        QCOMPARE(s->rgrGrid->col(), GridColumn(*s->rgrGrid, u"ROOM_NO"));
    }

    // Holds list only the rooms of this business place, with their own room type.
    void listJoinsRoomsOfThePlace()
    {
        storeHold(QStringLiteral("1001"), QStringLiteral("60710"), m_taskDate, shifted(m_taskDate, 3));
        storeHold(QStringLiteral("1001"), QStringLiteral("30101"), m_taskDate, shifted(m_taskDate, 3),
                  QStringLiteral("2"));
        storeHold(QStringLiteral("1003"), QStringLiteral("30102"), m_taskDate, shifted(m_taskDate, 3));
        auto s = openScreen();
        QCOMPARE(holdRows(s->rgrGrid), (QStringList{QStringList{"60710", "AU", m_taskDate,
                                                                shifted(m_taskDate, 3), "공사", "이수진", "N"}
                                                        .join(u'|')}));
        shoot(*s, QStringLiteral("DAI050"));
    }

    // A saved hold started in the past can still be extended; a tick on "해지" releases
    // it and it leaves the list.
    void extendThenRelease()
    {
        const QString from = shifted(m_taskDate, -5);
        storeHold(QStringLiteral("1001"), QStringLiteral("60410"), from, m_taskDate);
        ModalScript script;
        auto s = openScreen();
        QCOMPARE(s->rgrGrid->rowCount(), 1);
        // into the cell from another one, which opens its editor with the text selected
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"REMARKS"), 0);
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"DATE_TO"), 0);
        typeCells({shifted(m_taskDate, 4)});
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(holds(), (QStringList{QStringList{"1001", "20260101", "1", "60410", from,
                                                   shifted(m_taskDate, 4), "공사", "N", "90001"}
                                           .join(u'|')}));
        QCOMPARE(s->rgrGrid->rowCount(), 1);

        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"CANCEL_YN"), 0);
        QCOMPARE(s->rgrGrid->cellValue(GridColumn(*s->rgrGrid, u"CANCEL_YN"), 0), QStringLiteral("Y"));
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(s->rgrGrid->rowCount(), 0);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT CANCEL_YN FROM DA070MS")), QStringList{"Y"});
    }

    // Two holds of one room may not share a day: the server refuses the second and the
    // save leaves the database as it was; a hold after the first one's end is taken.
    void overlapRefused()
    {
        storeHold(QStringLiteral("1001"), QStringLiteral("60201"), m_taskDate, shifted(m_taskDate, 3));
        const QStringList before = holds();
        ModalScript script;
        auto s = openScreen();
        addHold(*s, QStringLiteral("60202"), m_taskDate, m_taskDate, QStringLiteral("다른 객실"));
        addHold(*s, QStringLiteral("60201"), shifted(m_taskDate, 3), shifted(m_taskDate, 5),
                QStringLiteral("겹침"));
        expectOperatorPassword(script, kPassword);
        script.expect(kError).press(QStringLiteral("bbtOk"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("오류가 발생되었습니다.\r\r60201 객실은 ") +
                                         FormatDate8(m_taskDate) + QStringLiteral(" ~ ") +
                                         FormatDate8(shifted(m_taskDate, 3)) +
                                         QStringLiteral(" 기간에 이미 보류되어 있습니다."));
        QCOMPARE(holds(), before);
        QCOMPARE(s->rgrGrid->rowCount(), 3); // what was typed stays for another try

        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"REMARKS"), 2);
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"DATE_FROM"), 2);
        typeCells({shifted(m_taskDate, 4)});
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(holds().size(), 3);
        QCOMPARE(s->rgrGrid->rowCount(), 3);
    }
};

QTEST_MAIN(TestHolds)
#include "tst_holds.moc"
