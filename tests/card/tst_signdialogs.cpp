// The two signature dialogs over scripted sign pads, and the keypad key and gradient
// controls they are drawn with.
#include "ScreenDriver.h"

#include "card/DWGradient.h"
#include "card/DWPosButton.h"
#include "card/SignForm.h"
#include "card/SignPad.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QChar>
#include <QColor>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QRegularExpression>
#include <QTimer>
#include <QTest>

namespace {

// A NICE pad that answers as the test says and notes every call.
struct ScriptedNicePad : INiceSignPad
{
    // A log owned by the test. Every override adds one line to it, and the tests check those lines
    // by position, so the order in which the dialog calls the pad is part of what is tested.
    QStringList *calls;
    // ArrvData answers in turn, the last repeating: the test's list, so that the test may
    // change it while a dialog runs without reaching through to a pad, which the dialog
    // owns and which a dialog of an earlier row has destroyed (a PIN dialog makes none).
    QList<int> *arrivals;
    // Open returns this value. padFailures sets it to false so that the dialog's open fails.
    bool opens = true;
    // RequestInput returns this value to the dialog.
    int accept = 1;
    ScriptedNicePad(QStringList *c, QList<int> *a) : calls(c), arrivals(a) {}
    // The tests pass baud 0 to Prepare and expect "open 3 115200" here, so the dialog must replace
    // a zero baud before it calls Open.
    bool Open(int port, int baud) override
    {
        *calls << QStringLiteral("open %1 %2").arg(port).arg(baud);
        return opens;
    }
    void Close() override { *calls << "close"; }
    // The command is logged as a character, so a dialog that sends 'B' logs "request B [text]".
    // The bracketed text is what the tests compare field by field.
    int RequestInput(int command, const QString &text) override
    {
        *calls << QStringLiteral("request %1 [%2]").arg(QChar(command)).arg(text);
        return accept;
    }
    void Confirm() override { *calls << "confirm"; }
    void Stop() override { *calls << "stop"; }
    void Clear() override { *calls << "clear"; }
    void CancelInput() override { *calls << "cancel"; }
    // Kind 1 gives "SIGDATA" and any other kind gives "8001011". The tests expect the first as
    // SignData after a signature and the second after number entry.
    QString Data(int kind) override
    {
        return kind == 1 ? QStringLiteral("SIGDATA") : QStringLiteral("8001011");
    }
    // Takes the front value while more than one is left, then repeats the last one. With {2,2,1}
    // the calls return 2, 2, 1, 1 and so on. An empty list answers 2.
    int ArrvData() override { return arrivals->size() > 1 ? arrivals->takeFirst() : arrivals->value(0, 2); }
};

// The KSNET pad reports itself always open, and its two request calls always return 0. Each
// request's four text fields are logged joined by '|'.
struct ScriptedKsnetPad : IKsnetSignPad
{
    QStringList *calls;
    explicit ScriptedKsnetPad(QStringList *c) : calls(c) {}
    void Open(int port, int baud) override { *calls << QStringLiteral("open %1 %2").arg(port).arg(baud); }
    bool IsOpen() override { return true; }
    void SetMode(int m) override { *calls << QStringLiteral("mode %1").arg(m); }
    void Setting(int v) override { *calls << QStringLiteral("setting %1").arg(v); }
    int RequestSign(const QString &a, const QString &b, const QString &c, const QString &d) override
    {
        *calls << QStringList{"sign", a, b, c, d}.join(u'|');
        return 0;
    }
    int RequestId(const QString &a, const QString &b, const QString &c, const QString &d) override
    {
        *calls << QStringList{"id", a, b, c, d}.join(u'|');
        return 0;
    }
    // Confirm hands the signature to the dialog's OnRecvSignData callback, if one is set, before
    // it returns. This is where the "KSSIGN" SignData in ksnetSignatureAndPin comes from.
    void Confirm() override
    {
        *calls << "confirm";
        if (OnRecvSignData)
            OnRecvSignData(QStringLiteral("KSSIGN"));
    }
    void CancelInput() override { *calls << "cancel"; }
    void Stop() override { *calls << "stop"; }
    // Writes two bytes at the path the dialog gives, so the test can check that the dialog's file
    // exists.
    void SaveSign(const QString &data, const QString &path) override
    {
        *calls << "save " + data;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write("BM");
    }
    void Close() override { *calls << "close"; }
};

// Runs a modal dialog; `during` acts once it is shown.
int runModal(QDialog &d, const std::function<void()> &during = {})
{
    // The timer is tied to the dialog, so if the dialog is destroyed first the callback never
    // runs. The 150 ms delay lets exec() start its event loop and show the dialog before `during`
    // acts.
    if (during)
        QTimer::singleShot(150, &d, during);
    // This is the dialog's done() code. The tests expect 1 for data taken and 2 for a cancel or
    // failure.
    return d.exec();
}

QImage grabOf(QWidget &w)
{
    // grab() draws the widget off screen, even before it is shown. Turning the result into a
    // QImage allows reads of single pixels.
    return w.grab().toImage();
}

} // namespace

class TestSignDialogs : public QObject
{
    Q_OBJECT
    QStringList m_calls;
    // The scripted pads hold a pointer to this list, so a test can replace its contents while a
    // dialog runs.
    QList<int> m_arrivals;
    // One directory serves every test function and is removed when the test object is destroyed.
    QTemporaryDir m_dir;

private slots:
    // Qt Test runs this before every test function and before every data row. It resets the log
    // and the arrival script, and installs factories whose pads write into this object's members.
    void init()
    {
        m_calls.clear();
        m_arrivals = {2, 2, 1};
        SetNiceSignPadFactory([this] { return std::make_unique<ScriptedNicePad>(&m_calls, &m_arrivals); });
        SetKsnetSignPadFactory([this] { return std::make_unique<ScriptedKsnetPad>(&m_calls); });
    }
    // Empty factories, so no pad outlives the test object's members that it points into.
    void cleanup()
    {
        SetNiceSignPadFactory({});
        SetKsnetSignPadFactory({});
    }

    // A signature dialog finishes with result 1 and keeps the pad's signature data. The bitmap the
    // pad would write is written by the test under a fixed name, and the dialog must move it to a
    // new name in the same folder.
    void niceSignatureCaptured()
    {
        // The pad writes its bitmap; the dialog keeps it under a name of the moment.
        QFile bmp(m_dir.filePath("SignDataBmp1.bmp"));
        TfrmNiceSign d;
        d.Prepare(0, 3, 0, "401234******1111", 55000, {}, {}, false, m_dir.path());
        const int result = runModal(d, [&] {
            shoot(d, "ZZH050-signature");
            QVERIFY(bmp.open(QIODevice::WriteOnly));
            bmp.write("BMdata");
            bmp.close();
        });
        QCOMPARE(result, 1);
        QCOMPARE(m_calls.value(0), QString("open 3 115200"));
        QCOMPARE(
            m_calls.value(1),
            QString("request B [401234******1111   55000     금액:55,000원                    서명하세요.]"));
        QCOMPARE(d.SignData, QString("SIGDATA"));
        // The new name is 17 digits plus ".bmp". The file must exist under that name, and the
        // fixed name must be gone.
        QVERIFY(QRegularExpression("^\\d{17}\\.bmp$").match(d.FileName).hasMatch());
        QVERIFY(QFile::exists(m_dir.filePath(d.FileName)));
        QVERIFY(!QFile::exists(m_dir.filePath("SignDataBmp1.bmp")));
    }

    // Each row gives the dialog mode, the card number, one key press, and the expected exec()
    // result and ResultCode.
    void niceKeysAndResults_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("cardNo");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("code");
        // In signature mode with a card number, a digit key takes the no-signature path: result 7
        // and an empty code.
        QTest::newRow("digit: no signature") << 0 << "401234******1111" << int(Qt::Key_5) << 7 << "";
        QTest::newRow("Esc cancels") << 0 << "401234******1111" << int(Qt::Key_Escape) << 2 << "eCAN";
        // Without a card number the no-signature key is hidden: a digit does nothing,
        // the pad's data comes in.
        QTest::newRow("digit without card number") << 0 << "" << int(Qt::Key_5) << 1 << "";
        QTest::newRow("number: digit does nothing") << 1 << "401234******1111" << int(Qt::Key_5) << 1 << "";
        // Mode 2 is refused without any call to the pad.
        QTest::newRow("PIN is never taken") << 2 << "401234******1111" << int(Qt::Key_5) << 2 << "ePIN";
    }
    void niceKeysAndResults()
    {
        QFETCH(int, mode);
        QFETCH(QString, cardNo);
        QFETCH(int, key);
        TfrmNiceSign d;
        // Baud 9600, display text "ID" and the true flag are shared by all rows; only the mode and
        // card number vary.
        d.Prepare(mode, 3, 9600, cardNo, 0, "ID", {}, true, m_dir.path());
        const int result = runModal(d, [&] {
            // The script becomes five 2s and then 1, so the pad's data comes later than in init's
            // script. It is replaced through the member because the pad belongs to the dialog.
            m_arrivals = {2, 2, 2, 2, 2, 1};
            QTest::keyClick(&d, Qt::Key(key));
        });
        QTEST(result, "result");
        QTEST(d.ResultCode, "code");
        if (d.ResultCode == "eCAN")
            QCOMPARE(d.ResultText, QString("전자 서명을 취소했습니다."));
        if (mode == 1) {
            // Number mode hides the OK and no-signature keys and the pad area. It sends command
            // 'E' with "ID" right-aligned: 22 spaces plus 2 characters makes 24.
            QVERIFY(!d.btnOK->isVisible() && !d.btnNoSign->isVisible() && !d.ocxSignPad->isVisible());
            QCOMPARE(m_calls.value(1), QString("request E [                      ID]"));
            QCOMPARE(d.SignData, QString("8001011"));
        }
        if (mode == 2) {
            // The log is empty, so not even Open was called.
            QCOMPARE(m_calls, QStringList());
            QCOMPARE(d.ResultText, QString("비밀번호(PIN) 입력은 지원하지 않습니다."));
        }
    }

    // Each row scripts the port, whether Open succeeds and the single repeated arrival value, with
    // the ResultCode and ResultText expected for that failure.
    void padFailures_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("arrival");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("no port") << 0 << true << 1 << "ePOT"
                                 << "전자서명패드 포트 지정이 잘못되었습니다.";
        QTest::newRow("not open") << 3 << false << 1 << "eOPN"
                                  << "전자서명패드를 열 수 없습니다.";
        QTest::newRow("cancelled on the pad") << 3 << true << 0 << "eCAN"
                                              << "고객이 전자 서명을 취소했습니다.";
        // An arrival of -5 gives the code "  -5", the number right-aligned in four characters.
        QTest::newRow("pad error")
            << 3 << true << -5 << "  -5"
            << "전자서명패드 입력(또는 통신) 오류입니다.\r문제가 반복되면 전자서명패드를 다시 연결하거나 컴퓨터를 재부팅 하시고, 그래도 문제가 지속될 경우 전자서명패드를 설치한 VAN 대리점에 문의하십시오.";
    }
    void padFailures()
    {
        QFETCH(int, port);
        QFETCH(bool, opens);
        QFETCH(int, arrival);
        // Replaces init's factory for this row. The arrival script is reset when the dialog
        // creates its pad, so that one value repeats for every ArrvData call.
        SetNiceSignPadFactory([&] {
            auto pad = std::make_unique<ScriptedNicePad>(&m_calls, &m_arrivals);
            pad->opens = opens;
            m_arrivals = {arrival};
            return pad;
        });
        TfrmNiceSign d;
        d.Prepare(0, port, 0, "401234******1111", 1000, {}, {}, false, m_dir.path());
        // No `during` action here: each failure must end the dialog with result 2 by itself.
        QCOMPARE(d.exec(), 2);
        QTEST(d.ResultCode, "code");
        QTEST(d.ResultText, "text");
        // A zero port is refused before any pad call, including Open.
        if (port == 0)
            QCOMPARE(m_calls, QStringList());
    }

    void ksnetSignatureAndPin()
    {
        {
            TfrmKSNetSign d;
            d.Prepare(0, 4, 0, "401234******1111", 120000, 3, {}, false, m_dir.path());
            const int result = runModal(d, [&] {
                shoot(d, "ZZH055-signature");
                // Delete produces a cancel followed by a second identical sign request, and Return
                // produces confirm. The call list below expects exactly that order.
                QTest::keyClick(&d, Qt::Key_Delete);
                QTest::keyClick(&d, Qt::Key_Return);
            });
            QCOMPARE(result, 1);
            // The second field comes from installment 3; the amount 120000 is shown with a
            // thousands separator.
            const QString lines = "sign|금액:120,000원   |(3개월 할부)| |     서명하세요.";
            // Baud 0 given to Prepare must arrive as 38400, followed by mode 3 and setting 2
            // before the first request.
            QCOMPARE(m_calls.mid(0, 7),
                     (QStringList{"open 4 38400", "mode 3", "setting 2", lines, "cancel", lines, "confirm"}));
            QCOMPARE(d.SignData, QString("KSSIGN"));
            QVERIFY(QFile::exists(m_dir.filePath(d.FileName)));
        }
        m_calls.clear();
        TfrmKSNetSign d;
        // Number mode with no card number. The given text becomes the window title, the prompt and
        // the cancel message.
        d.Prepare(1, 4, 9600, {}, 0, 0, QStringLiteral("식별번호"), true, m_dir.path());
        const int result = runModal(d, [&] {
            shoot(d, "ZZH055-number-compact");
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QCOMPARE(result, 2);
        QCOMPARE(m_calls.value(1), QString("mode 0"));
        // An id request whose first field is empty and whose second field carries the prompt text.
        QCOMPARE(m_calls.value(2), QString("id||식별번호 입력   | | "));
        // Escape stops the pad after the id request.
        QCOMPARE(m_calls.value(3), QString("stop"));
        QCOMPARE(d.ResultText, QString("식별번호을 취소했습니다."));
        QCOMPARE(d.windowTitle(), QString("식별번호"));
    }

    // ---- controls ----

    void keyTypesOrFillsItsInput()
    {
        // A coded key puts the code of its current caption line into the input it is associated
        // with, then presses Enter there.
        QWidget w;
        QLineEdit edit(&w);
        int enters = 0;
        QObject::connect(&edit, &QLineEdit::returnPressed, [&] { ++enters; });
        TDWPosButton coded(&w);
        // Two codes, one for each caption line that setCaptionText splits at '\n'.
        coded.Caption().Code = QStringList{"11", "22"};
        coded.setCaptionText("하나\n둘");
        coded.Associate = &edit;
        coded.setCaptionIndex(1);
        coded.setCaptionIndex(2); // no such line: ignored
        QCOMPARE(coded.Caption().Index, 1);
        int beeps = 0;
        QObject::connect(&coded, &TDWPosButton::BeepRequest, [&](int n) { beeps += n; });
        // With Index 1 the key writes "22", which sets off returnPressed once. Its beep requests
        // must add up to 4.
        coded.Click();
        QCOMPARE(edit.text(), QString("22"));
        QCOMPARE(enters, 1);
        QCOMPARE(beeps, 4);
        // A key without codes types its own key (Enter) into the focused input.
        TDWPosButton enter(&w);
        enter.Caption().Key = 13;
        w.show();
        edit.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        enter.Click();
        QCOMPARE(enters, 2);
        // A disabled key ignores Click: no beep request and no typing.
        coded.setEnabled(false);
        coded.Click();
        QCOMPARE(beeps, 4);
    }

    // Keys that share a GroupIndex latch down one at a time. A key with no group does not latch.
    void groupLatchesExclusively()
    {
        QWidget w;
        TDWPosButton a(&w), b(&w), free(&w);
        a.setGroupIndex(1);
        b.setGroupIndex(1);
        b.move(70, 0);
        free.move(140, 0);
        int clicks = 0;
        QObject::connect(&a, &TDWPosButton::OnClick, [&] { ++clicks; });
        w.show();
        QTest::mouseClick(&a, Qt::LeftButton);
        QVERIFY(a.Down());
        QTest::mouseClick(&b, Qt::LeftButton);
        QVERIFY(b.Down());
        QVERIFY(!a.Down());
        QTest::mouseClick(&b, Qt::LeftButton); // a down key stays down
        QVERIFY(b.Down());
        QTest::mouseClick(&a, Qt::LeftButton);
        // The three clicks on a are all counted by OnClick, including the one on a key that is
        // already down.
        QTest::mouseClick(&a, Qt::LeftButton); // down already: only OnClick runs
        QVERIFY(a.Down());
        QVERIFY(!b.Down());
        QCOMPARE(clicks, 3);
        // Driven from outside: click a key by its Key, release the keys without a group.
        free.Caption().Key = 'A';
        int freeClicks = 0;
        QObject::connect(&free, &TDWPosButton::OnClick, [&] { ++freeClicks; });
        // Key 'A' is found among w's children by its Key and clicked once.
        TDWPosButton::Broadcast(&w, -3, 'A');
        QCOMPARE(freeClicks, 1);
        TDWPosButton::Broadcast(&w, 0, 12345);
        // The keys are released, but a stays down because it belongs to group 1.
        QVERIFY(a.Down());
    }

    // The gradient is 400 wide with 400 bands, and 130 pixels are skipped at each end. Columns 0
    // to 129 take the start colour, columns 270 to 399 take the end colour, and only 130 to 269
    // are graded.
    void gradientBands()
    {
        TDWGradient g;
        g.resize(400, 20);
        g.setVertical(false);
        g.setColorFrom(0xFFFFFF);
        g.setColorTo(0x000000);
        g.setStep(400);
        g.setSkipStart(130);
        g.setSkipEnd(130);
        const QImage img = grabOf(g);
        QCOMPARE(img.pixelColor(0, 10), QColor(Qt::white));
        QCOMPARE(img.pixelColor(129, 10), QColor(Qt::white));
        QCOMPARE(img.pixelColor(399, 10), QColor(Qt::black));
        QCOMPARE(img.pixelColor(270, 10), QColor(Qt::black));
        const int mid = img.pixelColor(200, 10).red();
        QVERIFY(mid > 60 && mid < 200);
        // Out-of-range settings are clamped: step 0 reads back as 1, and a negative skip reads
        // back as 0.
        g.setStep(0);
        QCOMPARE(g.Step(), 1);
        g.setSkipEnd(-5);
        QCOMPARE(g.SkipEnd(), 0);
        // One band, or none: painted solid instead of dividing by zero.
        g.setStep(2);
        g.setSkipStart(1);
        g.setSkipEnd(1);
        const QImage solid = grabOf(g);
        QCOMPARE(solid.pixelColor(0, 10), QColor(Qt::white));
        QCOMPARE(solid.pixelColor(399, 10), QColor(Qt::black));
        // With step 2 and skip start 1, the test expects column 300 to be the start colour.
        g.setSkipEnd(0);
        QCOMPARE(grabOf(g).pixelColor(300, 10), QColor(Qt::white));
    }

    // The keys over a gradient as the payment dialogs show them: a key up lit from the
    // top left, a key latched down lit the other way, the back shaded from end to end.
    void keysOverGradient()
    {
        // The keys and the back are painted as the payment dialogs show them, so their edge pixels
        // can be checked against the colours the keys report.
        QWidget w;
        w.resize(300, 140);
        TDWGradient back(&w);
        back.setGeometry(0, 0, 300, 140);
        // Colours are given as integers in BGR order. FromBGR below turns such values into QColor.
        back.setColorFrom(8800531);
        back.setColorTo(12491043);
        back.setStep(250);
        TDWPosButton k1(&w), k2(&w), k3(&w);
        k1.setGeometry(10, 10, 100, 44);
        k1.setCaptionText("확인");
        k2.setGeometry(120, 10, 60, 55);
        k2.setCaptionText("7");
        k2.Number().Number = 7;
        k3.setGeometry(190, 10, 100, 44);
        k3.setCaptionText("취소");
        k3.setEnabled(false);
        TDWPosButton k4(&w);
        k4.setGeometry(10, 80, 100, 44);
        k4.setCaptionText("눌림");
        k4.setGroupIndex(1);
        k4.setDown(true);
        w.show();
        shoot(w, "DWPosButton-DWGradient");
        const QImage img = grabOf(w);
        // k1 starts at (10,10): pixel (11,11) lies on its lit edge and (14,14) on its face.
        QCOMPARE(img.pixelColor(11, 11), TDWGradient::FromBGR(k1.Color().Highlight));
        QCOMPARE(img.pixelColor(14, 14), TDWGradient::FromBGR(k1.Color().Face));
        QCOMPARE(img.pixelColor(11, 81), TDWGradient::FromBGR(k4.Color().HighlightDown));
        // k4 spans x 10 to 109 and y 80 to 123, so (107,121) lies on its shaded lower right edge
        // while it is latched down.
        QCOMPARE(img.pixelColor(107, 121), TDWGradient::FromBGR(k4.Color().ShadowDown));
        // Opposite corners of the back must differ, since the back is graded from end to end.
        QVERIFY(img.pixelColor(295, 2) != img.pixelColor(5, 137));
    }
};

// Builds the application object and runs every private slot in declaration order. The moc include
// is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestSignDialogs)
#include "tst_signdialogs.moc"
