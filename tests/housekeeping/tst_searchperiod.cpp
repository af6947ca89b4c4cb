// The searched period, checked the one way on every kind of search panel: an inquiry's
// period (DJS020), a range declared among an input page's criteria (DGI020, whose end may
// lie before its start) and a stock screen's period (DJI010). The place is refused before
// the period, a blank end before one that is no date, the start before the end, then
// their order; a refused search shows its one message, puts the focus on the end and
// lists nothing, a valid one lists what the database holds for the period.
#include "FieldRead.h"
#include "GoodsTest.h"
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "housekeeping/DGI020.h"
#include "housekeeping/GoodsInquiries.h"
#include "housekeeping/Laundry.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QtTest>

namespace {

// The laundry movements of the demo place in a period, as both laundry screens list them.
int movements(const QString &from, const QString &to)
{
    // The period is pasted into the query exactly as it is typed on the screen. BETWEEN includes
    // both ends, so a search from the first of the month to today also counts today's movements.
    return TestDb::rows(QStringLiteral("SELECT count(*) FROM DJ010MS WHERE UPJANG_CODE = '1001'"
                                       " AND TASK_DATE BETWEEN '%1' AND '%2'")
                            .arg(from, to))
        .value(0)
        .toInt();
}

} // namespace

// This is one data-driven test: refusals_data builds one row per check, and refusals runs each row
// as a single search on the screen that the row names.
class TestSearchPeriod : public ScreenCase
{
    Q_OBJECT

public:
    TestSearchPeriod() : ScreenCase({.noOperator = true}) {}

private:
    // The screen searched with the place (when given) and the period typed; what it showed
    // and where the focus went, else whether it listed and how many rows.
    template <class Screen>
    void search(const QString &place, const QString &from, const QString &to, const QString &message,
                const QString &focus, int rows)
    {
        // The script exists before the screen and the search, so it is in place for the message
        // dialog that a refused search raises during F3.
        ModalScript script;
        Screen s;
        showActive(&s);
        // DGI020 names its date fields medSDateFrom and medSDateTo, and the other two screens use
        // medDateFrom and medDateTo. The choice goes by objectName, and the From/To suffix is
        // added below.
        const QString name =
            s.objectName() == u"frmDGI020" ? QStringLiteral("medSDate") : QStringLiteral("medDate");
        // An empty place leaves the place field as the screen opened it. Only the "place first"
        // rows type one.
        if (!place.isEmpty())
            setSearchField(named<QLineEdit>(s, QStringLiteral("edtUpjang")), place);
        // Both dates are written even when blank, because a blank start is exactly what the "start
        // blank" rows test.
        named<TwMaskEdit>(s, name + QStringLiteral("From"))->setValue(from);
        named<TwMaskEdit>(s, name + QStringLiteral("To"))->setValue(to);
        // An answer is queued only when a message is expected. It presses bbtOk on a TfrmDZP911 so
        // the refused search can finish. The pending() check after F3 requires that every queued
        // answer was used.
        if (!message.isEmpty())
            script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        // F3 runs the screen's search, with its checks on the place and the period.
        press(&s, Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        // A valid search must raise no message at all. A negative row count skips the grid check,
        // which the DGI020 "searched" row uses with -1.
        if (message.isEmpty()) {
            QCOMPARE(script.shown(), QStringList{});
            if (rows >= 0)
                QCOMPARE(s.rgrGrid->rowCount(), rows);
            return;
        }
        // A refusal must show exactly the row's one message, put the focus on the named control
        // and leave the grid empty.
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(s.focusWidget(), namedControl(s, focus));
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        // For a date field, the label with the same name after "med" must be blank. For example,
        // focus medDateTo checks wlbDateTo, because mid(3) drops "med".
        if (focus.startsWith(u"med"))
            QCOMPARE(named<TwLabel>(s, QStringLiteral("wlb") + focus.mid(3))->text(), QString());
    }

    // A date of the table: "today" (the business date), "first" (of its month), "before"
    // (the day before it), else as typed.
    static QString dated(const QString &word)
    {
        // left(6) keeps the year and month of the business date, so 20260315 gives 20260301 for
        // "first". Any other word passes through unchanged, so "" stays blank and 20260231 stays a
        // day that does not exist.
        const QString t = GetTaskDate();
        return word == u"today"    ? t
               : word == u"first"  ? t.left(6) + QStringLiteral("01")
               : word == u"before" ? AddDays(t, -1)
                                   : word;
    }

private slots:
    // Each screen gets its rows in the order the checks run: place, blank start, end that is no
    // date, end before start, and then a valid search.
    void refusals_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // listed when searched: the movements of the period, else a number (-1: not counted)
        QTest::addColumn<int>("rows");
        // -2 marks rows whose count can only be known once the business date is resolved. refusals
        // replaces it with the count of movements in the period.
        const int moves = -2;

        // 9999 is typed with a blank start as well, so the expected place message shows the place
        // is refused before the period is looked at.
        QTest::newRow("inquiry: the place first") << "DJS020"
                                                  << "9999"
                                                  << ""
                                                  << "today"
                                                  << "영업장코드이(가) 잘못 입력되었습니다."
                                                  << "edtUpjang" << 0;
        // The end is a valid date, so only the blank start can be refused.
        QTest::newRow("inquiry: start blank") << "DJS020"
                                              << ""
                                              << ""
                                              << "today"
                                              << "시작일자가 잘못 입력되었습니다."
                                              << "medDateFrom" << 0;
        // The start is valid and the end is 31 February, so the end is refused for being no date.
        QTest::newRow("inquiry: no such end") << "DJS020"
                                              << ""
                                              << "first"
                                              << "20260231"
                                              << "종료일자가 잘못 입력되었습니다."
                                              << "medDateTo" << 0;
        // The end is the day before the start, and each date is valid on its own.
        QTest::newRow("inquiry: end before start") << "DJS020"
                                                   << ""
                                                   << "today"
                                                   << "before"
                                                   << "조회 종료일자가 시작일자 이전으로 입력되었습니다."
                                                   << "medDateTo" << 0;
        // This searches from the first of the month to today, so the grid must match the laundry
        // movements counted for that period.
        QTest::newRow("inquiry: searched") << "DJS020"
                                           << ""
                                           << "first"
                                           << "today"
                                           << ""
                                           << "" << moves;

        QTest::newRow("range: the place first") << "DGI020"
                                                << "9999"
                                                << ""
                                                << "today"
                                                << "영업장코드이(가) 잘못 입력되었습니다."
                                                << "edtUpjang" << 0;
        // DGI020 words a blank start as a missing entry rather than a wrong one, and puts the
        // focus on medSDateFrom.
        QTest::newRow("range: start blank") << "DGI020"
                                            << ""
                                            << ""
                                            << "today"
                                            << "청소일자을(를) 입력하여 주십시요."
                                            << "medSDateFrom" << 0;
        // Month 13 makes the end no date, which DGI020 refuses like the other screens.
        QTest::newRow("range: no such end") << "DGI020"
                                            << ""
                                            << "first"
                                            << "20261332"
                                            << "청소일자이(가) 잘못 입력되었습니다."
                                            << "medSDateTo" << 0;
        // DGI020 accepts an end before its start: no message is shown and the search lists 0 rows.
        QTest::newRow("range: end before start, nothing found") << "DGI020"
                                                                << ""
                                                                << "today"
                                                                << "before"
                                                                << ""
                                                                << "" << 0;
        // -1 leaves the DGI020 grid uncounted, since it is not compared with the movements query.
        QTest::newRow("range: searched") << "DGI020"
                                         << ""
                                         << "first"
                                         << "today"
                                         << ""
                                         << "" << -1;

        // The stock screen repeats the inquiry's checks with its own message wording.
        QTest::newRow("stock: the place first") << "DJI010"
                                                << "9999"
                                                << ""
                                                << "today"
                                                << "영업장코드이(가) 잘못 입력되었습니다."
                                                << "edtUpjang" << 0;
        QTest::newRow("stock: start blank") << "DJI010"
                                            << ""
                                            << ""
                                            << "today"
                                            << "영업일자을(를) 입력하여 주십시요."
                                            << "medDateFrom" << 0;
        QTest::newRow("stock: no such end") << "DJI010"
                                            << ""
                                            << "first"
                                            << "20260231"
                                            << "영업일자이(가) 잘못 입력되었습니다."
                                            << "medDateTo" << 0;
        QTest::newRow("stock: end before start") << "DJI010"
                                                 << ""
                                                 << "today"
                                                 << "before"
                                                 << "영업일자 종료일자가 시작일자 이전으로 입력되었습니다."
                                                 << "medDateTo" << 0;
        // Like the inquiry, the stock screen must list as many rows as the demo place has
        // movements in the period.
        QTest::newRow("stock: searched") << "DJI010"
                                         << ""
                                         << "first"
                                         << "today"
                                         << ""
                                         << "" << moves;
    }
    void refusals()
    {
        QFETCH(QString, screen);
        QFETCH(QString, place);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(int, rows);
        // The words are resolved before counting, so the expected count and the typed period use
        // the same two dates.
        from = dated(from);
        to = dated(to);
        // Only -2 is replaced. 0 and -1 pass through to search() unchanged.
        if (rows == -2)
            rows = movements(from, to);
        // Any screen name other than DJS020 and DGI020 runs on DJI010.
        if (screen == u"DJS020")
            search<TfrmDJS020>(place, from, to, message, focus, rows);
        else if (screen == u"DGI020")
            search<TfrmDGI020>(place, from, to, message, focus, rows);
        else
            search<TfrmDJI010>(place, from, to, message, focus, rows);
    }
};

// QTEST_MAIN runs every private slot, driving refusals once per data row. The moc include is
// needed because this .cpp defines the Q_OBJECT class.
QTEST_MAIN(TestSearchPeriod)
#include "tst_searchperiod.moc"
