// The call-charge inquiries over a day of calls the telephone-link simulator wrote, and
// the printed list as a PDF file.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/CommonFuncs.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "telephone/DFS020.h"

#include <QDate>
#include <QProcess>
#include <QChar>
#include <QFile>
#include <QLatin1String>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// The business date of 1001, which the template takes from the server's clock when it is built.
QString kDay;

// "yyyy-mm-dd[DAY]" as the print header writes a date
QString dayText(const QString &date8)
{
    static const char *days[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    const QDate d = QDate::fromString(date8, QStringLiteral("yyyyMMdd"));
    return d.toString(QStringLiteral("yyyy-MM-dd")) + u'[' + QLatin1String(days[d.dayOfWeek() - 1]) + u']';
}

QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(-1);
    // Qt's PDF writer maps the blank of the Korean fonts to U+0001 in the text layer.
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(1), u' ').simplified();
}

} // namespace

class TestCallCharges : public ScreenCase
{
    Q_OBJECT

public:
    TestCallCharges()
        : ScreenCase({.services = true, .noPrinters = true, .pdfTools = {QStringLiteral("pdftotext")}})
    {}

private:
    QString dbText(const QString &sql) const { return TestDb::adminExec(sql, m_session->service()); }

    // The exchange's traffic of the day, as the simulator writes it.
    void fillDay()
    {
        const QString conninfo =
            QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                .arg(qEnvironmentVariable("ROOM_PGHOST"),
                     qEnvironmentVariable("ROOM_PGPORT", QStringLiteral("5432")), m_session->service(),
                     qEnvironmentVariable("ROOM_PGADMIN", QStringLiteral("roomadmin")));
        QProcess sim;
        sim.start(qEnvironmentVariable("ROOM_BIN") + QStringLiteral("/tellink-sim"),
                  {QStringLiteral("--db"), conninfo, QStringLiteral("--fill-day"), kDay});
        QVERIFY(sim.waitForFinished(-1));
        QCOMPARE(sim.exitCode(), 0);
        QVERIFY(dbText(QStringLiteral("SELECT COUNT(*) FROM DF020MS")).toInt() >= 20);
    }

    void setUp() override
    {
        kDay = TestDb::adminExec(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'"),
                                 m_session->service());
        LoginUserName = QStringLiteral("김관리");
        LaserPrinterName = PdfPrinterName;
    }

private slots:
    // This business place's rooms only, from the first of the month; the room filter
    // matches "4" + the room exactly, so four characters match nothing.
    void detailOfThisPlace()
    {
        fillDay();
        ModalScript script;
        TfrmDFS020 s;
        showActive(&s);
        QCOMPARE(s.medDateFrom->value(), kDay.left(6) + QStringLiteral("01"));
        QCOMPARE(s.medDateTo->value(), kDay);
        press(&s, Qt::Key_F3);
        const QString expected =
            dbText(QStringLiteral("SELECT COUNT(*) || '/' || SUM(AMOUNT) FROM DF020MS A JOIN DZ020MS B"
                                  " ON B.ROOM_NO = SUBSTR(A.CALLER, 2, 5) AND B.UPJANG_CODE = '1001'"));
        QCOMPARE(QString::number(s.rgrGrid->rowCount()) + u'/' + s.rgrGrid->footerText(11).remove(u','),
                 expected);
        QVERIFY(s.rgrGrid->rowCount() > 0);
        for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
            QVERIFY(s.rgrGrid->cellValue(1, r).startsWith(QStringLiteral("60")));
        QVERIFY(dbText(QStringLiteral("SELECT COUNT(*) FROM DF020MS WHERE CALLER = '430201'")).toInt() > 0);
        shoot(s, QStringLiteral("DFS020"));

        typeInto(s.edtRoomNo, QStringLiteral("60201"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 3);
        QCOMPARE(gridRows(s.rgrGrid, {1}), (QStringList{"60201", "60201", "60201"}));
        typeInto(s.edtRoomNo, QStringLiteral("6020"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 0);
    }

    // Counted per business place and call type with subtotals and the total; a call of
    // another place's room counts under that place.
    void summaryPerPlace()
    {
        fillDay();
        ModalScript script;
        TfrmDFS030 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        const QStringList expected = TestDb::rows(QStringLiteral(
            "SELECT COALESCE(B.UPJANG_CODE, ''), COALESCE(A.CALLTYPE, ''), COUNT(*), SUM(A.AMOUNT)"
            " FROM DF020MS A JOIN DZ020MS B ON B.ROOM_NO = SUBSTR(A.CALLER, 2, 5)"
            " GROUP BY ROLLUP (B.UPJANG_CODE, A.CALLTYPE)"
            " ORDER BY B.UPJANG_CODE NULLS LAST, A.CALLTYPE NULLS LAST"));
        QCOMPARE(gridRows(s.rgrGrid, {0, 2, 4, 5}), expected);
        const QStringList names = gridRows(s.rgrGrid, {1, 3});
        QVERIFY(names.contains(QStringLiteral("아펜호텔|소계")));
        QCOMPARE(names.last(), QStringLiteral("합계|"));
        QVERIFY(gridRows(s.rgrGrid, {0}).contains(QStringLiteral("1003")));
        shoot(s, QStringLiteral("DFS030"));
    }

    // The raw lines of the link in the period, in the order they came.
    void rawLines()
    {
        fillDay();
        ModalScript script;
        TfrmDFS040 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), dbText(QStringLiteral("SELECT COUNT(*) FROM DF020MS")).toInt());
        QVERIFY(s.rgrGrid->cellValue(2, 0).startsWith(QStringLiteral("SMDR 4")));
        QCOMPARE(s.rgrGrid->cellValue(0, 0), kDay);
    }

    // The printed list: its header lines, one line per call, the count and the total.
    void reportAsPdf()
    {
        fillDay();
        ModalScript script;
        TfrmDFS020 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F11);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(QFile::exists(s.LastPrintFile));
        const QString text = pdfText(s.LastPrintFile);
        const QString total =
            dbText(QStringLiteral("SELECT TO_CHAR(SUM(AMOUNT), 'FM999,999,999') FROM DF020MS A JOIN DZ020MS B"
                                  " ON B.ROOM_NO = SUBSTR(A.CALLER, 2, 5) AND B.UPJANG_CODE = '1001'"));
        for (const QString &part : {QStringLiteral("전화료 부과내역"),
                                    QStringLiteral("조회조건 : Call Type : [전 체] 지 역 : [전 체]"),
                                    QStringLiteral("영업일자 : %1 ~ %2")
                                        .arg(dayText(kDay.left(6) + QStringLiteral("01")), dayText(kDay)),
                                    QStringLiteral("정렬순서 : 발생일자, 시작시간"),
                                    QStringLiteral("건 수 : %1").arg(s.rgrGrid->rowCount()),
                                    QStringLiteral("합 계 : ") + total, QStringLiteral("DFP020")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        const QString shots = qEnvironmentVariable("ROOM_SHOT_DIR");
        if (!shots.isEmpty())
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                               QStringLiteral("1"), s.LastPrintFile, shots + QStringLiteral("/DFP020")});
    }
};

QTEST_MAIN(TestCallCharges)
#include "tst_callcharges.moc"
