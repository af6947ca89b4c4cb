// Start-up: one instance per desktop, the splash and its window shape.
#include "shell/SingleInstance.h"
#include "shell/ZZC010.h"
#include "shell/ZZMain.h"

#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// A one-bit mask, all outside (white), with the given inside (black) runs per row.
QImage mask(int width, int height, const QList<QRect> &inside)
{
    QImage img(width, height, QImage::Format_Mono);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    img.fill(1);
    for (const QRect &r : inside)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                img.setPixel(x, y, 0);
    return img;
}

QRegion region(const QList<QRect> &rects)
{
    QRegion r;
    for (const QRect &rect : rects)
        r += rect;
    return r;
}

QString programPath()
{
    return qEnvironmentVariable("ROOM_BIN") + QStringLiteral("/Tavo_D");
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;

private slots:
    void initTestCase()
    {
        // The guard's lock file and socket live in a folder of this run only.
        qputenv("TMPDIR", m_tmp.path().toUtf8());
        QVERIFY(QFileInfo(programPath()).isExecutable());
    }

    void secondStartCallsTheFirstAndEnds()
    {
        SingleInstance first;
        QVERIFY(first.acquire());
        TfrmZZMain mainWindow;
        mainWindow.showMinimized();
        connect(&first, &SingleInstance::raiseRequested, &mainWindow, &TfrmZZMain::BringToFront);
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);

        // Without the launcher's parameters the program would stop at its refusal box:
        // ending at once shows it never got that far.
        QProcess second;
        second.start(programPath(), {});
        QVERIFY(second.waitForFinished(-1));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(!mainWindow.isMinimized());

        // the first still owns the guard
        SingleInstance third;
        QVERIFY(!third.acquire());
        QTRY_COMPARE(raised.count(), 2);
    }

    void guardOfAVanishedInstanceIsTakenOver()
    {
        // This copy has no launcher parameters and waits at its refusal box, holding the guard.
        QProcess stuck;
        stuck.start(programPath(), {});
        QVERIFY(stuck.waitForStarted(-1));
        // a program start on a loaded machine may take longer than the default five seconds
        // (its owner's line written: a lock killed before that is another case, below)
        QTRY_VERIFY_WITH_TIMEOUT(
            QDir(m_tmp.path()).entryInfoList({QStringLiteral("Tavo_D*.lock")}).value(0).size() > 0, 60000);
        SingleInstance probe;
        QVERIFY(!probe.acquire());
        stuck.kill();
        QVERIFY(stuck.waitForFinished(-1));
        SingleInstance next;
        QVERIFY(next.acquire());
    }

    // An instance ended between making its lock and writing its line left an empty lock:
    // a start takes it over once it is older than any start's writing, not before.
    void emptyLockOfAnEndedStartIsTakenOver()
    {
        QFile empty(QDir(m_tmp.path()).filePath(QStringLiteral("Tavo_D-%1.lock").arg(getuid())));
        // gone whatever the case finds, so the next case starts without it
        const auto removed = qScopeGuard([&] { QFile::remove(empty.fileName()); });
        QVERIFY(empty.open(QIODevice::WriteOnly));
        QVERIFY(empty.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
        empty.close();
        SingleInstance early;
        QVERIFY(!early.acquire());
        QVERIFY(empty.open(QIODevice::ReadWrite));
        QVERIFY(
            empty.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        empty.close();
        SingleInstance later;
        QVERIFY(later.acquire());
    }

    // A lock that cannot be made is not a running instance: the start says so.
    void unusableLockFolderIsReported()
    {
        QFile plain(m_tmp.filePath(QStringLiteral("not-a-folder")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", plain.fileName().toUtf8());
        SingleInstance guard;
        const bool acquired = guard.acquire();
        qputenv("TMPDIR", saved);
        QVERIFY(!acquired);
        QVERIFY(!guard.isPrimary());
        QCOMPARE(guard.failure(),
                 QStringLiteral("프로그램을 시작할 수 없습니다.\r실행 잠금 파일을 만들 수 없습니다.\r\r") +
                     QFileInfo(plain.fileName()).canonicalFilePath() +
                     QStringLiteral("/Tavo_D-%1.lock").arg(getuid()));

        // a lock held by a running instance is no failure
        SingleInstance first, second;
        QVERIFY(first.acquire());
        QVERIFY(!second.acquire());
        QVERIFY(second.failure().isEmpty());
    }

    void maskRegion_data()
    {
        QTest::addColumn<QImage>("mask");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<QRegion>("expected");
        QTest::newRow("all-inside row") << mask(512, 1, {QRect(0, 0, 512, 1)}) << 284 << QRegion();
        QTest::newRow("out, ten in, out")
            << mask(512, 1, {QRect(1, 0, 10, 1)}) << 284 << region({QRect(1, 0, 10, 1)});
        QTest::newRow("two runs") << mask(512, 1, {QRect(0, 0, 3, 1), QRect(7, 0, 2, 1)}) << 284
                                  << region({QRect(0, 0, 3, 1), QRect(7, 0, 2, 1)});
        QTest::newRow("run open at the right edge")
            << mask(512, 1, {QRect(5, 0, 2, 1), QRect(500, 0, 12, 1)}) << 284 << region({QRect(5, 0, 2, 1)});
        // 500 columns are read as 512: the added columns are the bitmap's white, outside
        QTest::newRow("widened all-inside row")
            << mask(500, 1, {QRect(0, 0, 500, 1)}) << 284 << region({QRect(0, 0, 500, 1)});
        QTest::newRow("rows below the window")
            << mask(16, 4, {QRect(2, 0, 3, 4)}) << 2 << region({QRect(2, 0, 3, 2)});
        QTest::newRow("no mask") << QImage() << 284 << QRegion();
    }
    void maskRegion()
    {
        QFETCH(QImage, mask);
        QFETCH(int, windowHeight);
        QFETCH(QRegion, expected);
        QCOMPARE(TfrmZZC010::BuildMaskRegion(mask, windowHeight), expected);
    }

    void maskWidthIsAMultipleOf16_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("read");
        QTest::newRow("512 stays") << 512 << 512;
        QTest::newRow("500 widened") << 500 << 512;
        QTest::newRow("1 widened") << 1 << 16;
    }
    void maskWidthIsAMultipleOf16()
    {
        QFETCH(int, width);
        QFETCH(int, read);
        const QImage bits = TfrmZZC010::MaskBits(mask(width, 3, {}));
        QCOMPARE(bits.width(), read);
        QCOMPARE(bits.height(), 3);
    }

    void splashWithoutImagesIsNotShown()
    {
        QTemporaryDir home;
        qputenv("TAVO_HOME", home.path().toUtf8());
        TfrmZZC010 splash;
        QVERIFY(splash.isShapeless());
        QCOMPARE(splash.findChild<QLabel *>("lblProjectName")->text(), QStringLiteral("객실관리"));
        QCOMPARE(splash.findChild<QLabel *>("lblProjectNameShadow")->text(), QStringLiteral("객실관리"));
        QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$")
                    .match(splash.findChild<QLabel *>("lblVersion")->text())
                    .hasMatch());
        QCOMPARE(splash.findChild<QLabel *>("lblVersion")->text(), GetFileVersionText());
    }

    void splashTakesItsShapeFromTheMask()
    {
        QTemporaryDir home;
        qputenv("TAVO_HOME", home.path().toUtf8());
        QImage picture(537, 284, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QImage shape(537, 284, QImage::Format_RGB32);
        shape.fill(Qt::white);
        QPainter(&shape).fillRect(QRect(20, 10, 497, 264), Qt::black);
        QVERIFY(picture.save(home.filePath("SPLASH.png")));
        QVERIFY(shape.save(home.filePath("SMASK.png")));
        TfrmZZC010 splash;
        QVERIFY(!splash.isShapeless());
        QCOMPARE(splash.maskRegion(), QRegion(20, 10, 497, 264));
        QCOMPARE(splash.mask(), QRegion(20, 10, 497, 264));
        QVERIFY(!splash.findChild<QLabel *>("imgImage")->pixmap().isNull());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
