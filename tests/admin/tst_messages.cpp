// The message composer: templates and call-back numbers by kind, the byte counter as the
// messaging system counts, the destination checked, the operator's password before the
// message is queued, the text kept across tab switches; the server's own checks.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "admin/Admin.h"
#include "admin/DXI090.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "platform/Connection.h"
#include "platform/WControls.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QChar>
#include <QTest>

#include <memory>

namespace {

const QString kInfo = QStringLiteral("TfrmDZP910");

} // namespace

class TestMessages : public ScreenCase
{
    Q_OBJECT

public:
    TestMessages() : ScreenCase({.bring = CaseSetup::Nothing}) {}

private:
    void start(const QString &empNo = QStringLiteral("90001"), const QString &name = QStringLiteral("김관리"))
    {
        // The employee number and name are parameters so that refusals can open the screen as
        // 90002.
        m_session = std::make_unique<TestSession>(TestSession::Place{}, empNo, name);
        OperatorEmpNo.clear();
        OperatorIsAdmin = false;
        ClientIP = QStringLiteral("10.1.2.3");
    }

private slots:
    void openedFromTheMenu()
    {
        start();
        ScreenRegistry registry;
        registerAdminScreens(registry);
        // The registry builds the composer from its menu code, so a wrong registration shows up as
        // a null cast.
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DXI090")));
        QVERIFY(qobject_cast<TfrmDXI090 *>(w.get()));
    }

    void bytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        // Latin letters, digits and spaces count one byte each.
        QTest::newRow("latin") << "abc 123" << 7;
        // Three Hangul syllables at two bytes each make 6.
        QTest::newRow("hangul") << "객실키" << 6;
        // Two Hangul at 2 bytes each, plus a space and a digit at 1 each, make 2 + 1 + 1 + 2 = 6.
        QTest::newRow("mixed") << "키 1개" << 6;
        // The line break counts 2 bytes, which matches the \r\n that the queued text carries.
        QTest::newRow("line break") << "가\n나" << 6;
    }
    void bytes()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QCOMPARE(TfrmDXI090::MessageBytes(text), bytes);
    }

    // The first showing starts empty with the family hotel's number; a kind fills its
    // template and call-back; the text survives leaving the tab and coming back.
    void templatesAndCounter()
    {
        start();
        TfrmDXI090 s;
        showActive(&s);
        QCOMPARE(s.mm_msg->toPlainText(), QString());
        QCOMPARE(s.ed_cbNo->text(), QStringLiteral("033-330-2000"));
        // Button index 6 selects kind 07, and its template brings its own call-back number.
        s.rbtn[6]->click();
        QCOMPARE(s.MessageType(), QStringLiteral("07"));
        QCOMPARE(s.ed_cbNo->text(), QStringLiteral("033-330-1200"));
        QVERIFY(s.mm_msg->toPlainText().startsWith(
            QStringLiteral("[타보하람산리조트 객실관리과 입니다.]\n객 실 명 :  동  호")));
        QVERIFY(s.mm_msg->toPlainText().endsWith(QStringLiteral("문의전화 : 033-330-1200")));
        s.rbtn[2]->click();
        QCOMPARE(
            s.mm_msg->toPlainText(),
            QStringLiteral(
                "[타보하람산리조트 웰컴센터입니다.]\n강원도 평창군 하람산길 1 타보하람산리조트 웰컴센터\n"
                "문의전화 : 033-330-1000\n이메일주소 : welcome@tavo-resort.example"));
        // The counter label always shows MessageBytes of the current text.
        QCOMPARE(s.Label2->text(), QString::number(TfrmDXI090::MessageBytes(s.mm_msg->toPlainText())));
        s.mm_msg->setPlainText(QStringLiteral("안녕하세요"));
        // Five Hangul at two bytes each make 10.
        QCOMPARE(s.Label2->text(), QStringLiteral("10"));
        s.hide();
        // Showing the screen again does not reset the text that was typed.
        showActive(&s);
        QCOMPARE(s.mm_msg->toPlainText(), QStringLiteral("안녕하세요"));
        shoot(s, QStringLiteral("DXI090"));
        // Button1 clears the text and puts the counter back to its plain label.
        s.Button1->click();
        QCOMPARE(s.mm_msg->toPlainText(), QString());
        QCOMPARE(s.Label2->text(), QStringLiteral("Byte"));
    }

    void destinationChecked_data()
    {
        QTest::addColumn<QString>("dest");
        QTest::addColumn<bool>("sent");
        // Nine digits are too short. Ten or eleven are accepted only for a mobile number, so the
        // ten-digit 033 number is refused.
        QTest::newRow("nine digits") << "010123456" << false;
        QTest::newRow("ten digits") << "0111234567" << true;
        QTest::newRow("eleven digits") << "01012345678" << true;
        QTest::newRow("not a mobile") << "0331234567" << false;
    }
    // The edited text goes to the queue under the operator who gave the password, once.
    void destinationChecked()
    {
        QFETCH(QString, dest);
        QFETCH(bool, sent);
        start();
        ModalScript script;
        TfrmDXI090 s;
        showActive(&s);
        s.rbtn[6]->click();
        s.mm_msg->setPlainText(QStringLiteral("청소비 안내\n30,000원"));
        typeInto(s.ed_cbNo1, dest);
        // A good number gets the password and then the completion box. A bad number is refused
        // before the password is asked, so only the warning box is answered.
        if (sent) {
            expectOperatorPassword(script, QStringLiteral("admin01"));
            script.answer(QStringLiteral("Ok"));
        } else {
            script.answer(QStringLiteral("Ok"));
        }
        s.bbt1->click();
        QCOMPARE(script.pending(), 0);
        // When sent, the queued row decrypts to the operator 90001, kind 07 and the template's
        // call-back. The line break comes back as \r\n and the request IP as local, not ClientIP.
        QCOMPARE(script.lastShown(), sent ? QStringLiteral("문자 전송이 완료되었습니다")
                                          : QStringLiteral("받는분 전화번호를 확인해주세요"));
        // queued enciphered; the messaging side reads it whole
        QCOMPARE(TestDb::adminRows(QStringLiteral(
                     "SELECT T.EMP_NO, T.DEST_PHONE, T.CALL_BACK, T.MSG_TYPE, T.MSG_TXT, Q.REQ_IP"
                     "  FROM FN_DX090QU_TAKE() T JOIN DX090QU Q ON Q.KEY_SEQ = T.KEY_SEQ"
                     " WHERE Q.DEST_PHONE LIKE 'ENC6:%' AND Q.MSG_TXT LIKE 'ENC6:%'")),
                 sent ? QStringList{"90001|" + dest + "|033-330-1200|07|청소비 안내\r\n30,000원|local"}
                      : QStringList{});
    }

    // A character the Korean code page lacks (an emoji pasted from a phone) is named, with
    // the cursor on it, before anything is sent; the server names it too.
    void characterTheCodePageLacks()
    {
        start();
        ModalScript script;
        TfrmDXI090 s;
        showActive(&s);
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        s.mm_msg->setPlainText(QStringLiteral("감사합니다") + smile + QStringLiteral(" 또 오세요"));
        typeInto(s.ed_cbNo1, QStringLiteral("01012345678"));
        // Only the warning box is scripted, so the character check runs before the password popup.
        script.answer(QStringLiteral("Ok"));
        s.bbt1->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 "보낼 수 없는 문자(" + smile + ")가 있습니다. 해당 문자를 지우고 다시 전송하여 주십시요.");
        // The cursor selects the offending character, so the clerk can delete it at once.
        QCOMPARE(s.mm_msg->textCursor().selectedText(), smile);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DX090QU")), QStringList{"0"});

        auto c = TestDb::clientConnection(m_session->service());
        // Binds admin01 on this connection so that the procedure gets past its operator check and
        // reaches the text check.
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
        DataSet ds;
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DXI090_01('1001', '01012345678', '033-330-1000', $1, '01',"
                    " NULL, '1.2.3.4')"),
                {QStringLiteral("객실 60201") + smile}, &ds);
        // The server refuses the text with the same message as the screen, and queues nothing.
        QCOMPARE(ds.value(0, 0),
                 "보낼 수 없는 문자(" + smile + ")가 있습니다. 해당 문자를 지우고 다시 전송하여 주십시요.");
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DX090QU")), QStringList{"0"});
    }

    // A clerk without the program: the popup refuses and nothing is queued; the server
    // refuses a call without a bound operator, a bad number and a text too long.
    void refusals()
    {
        // Opens the screen as employee 90002, whose password front02 has no right to DXI090.
        start(QStringLiteral("90002"), QStringLiteral("이수진"));
        {
            ModalScript script;
            TfrmDXI090 s;
            showActive(&s);
            s.mm_msg->setPlainText(QStringLiteral("안내"));
            typeInto(s.ed_cbNo1, QStringLiteral("01012345678"));
            expectOperatorPassword(script, QStringLiteral("front02"));
            // The refusal comes in the error box, which is then closed with bbtOk.
            script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
            s.bbt1->click();
            QCOMPARE(script.pending(), 0);
            QCOMPARE(script.lastShown(),
                     QStringLiteral("이수진님은 '메시지창[DXI090]' 프로그램의 권한이 없습니다."));
        }
        {
            // a refusal of the server is shown once, in the standard box
            ModalScript script;
            TfrmDXI090 s;
            showActive(&s);
            s.mm_msg->setPlainText(QStringLiteral("안내"));
            // With no call-back number, the screen sends the message anyway and the server refuses
            // it.
            s.ed_cbNo->clear();
            typeInto(s.ed_cbNo1, QStringLiteral("01012345678"));
            expectOperatorPassword(script, QStringLiteral("admin01"));
            script.answer(QStringLiteral("Ok"));
            s.bbt1->click();
            QCOMPARE(script.pending(), 0);
            // The password popup and the one standard box make two dialogs in all, so the refusal
            // is not shown twice.
            QCOMPARE(script.dialogs().filter(QStringLiteral("TfrmDZP040"), Qt::CaseInsensitive).size(), 1);
            QCOMPARE(script.dialogs().size(), 2);
            QCOMPARE(script.lastShown(),
                     QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r보내는 번호를 확인해주세요"));
        }
        auto call = [&](const QString &password, const QString &dest, const QString &text) {
            auto c = TestDb::clientConnection(m_session->service());
            // An empty password skips binding, so the call has no operator.
            if (!password.isEmpty())
                c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
            DataSet ds;
            c->exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DXI090_01('1001', $1, '033-330-1000', $2, '01',"
                                   " NULL, '1.2.3.4')"),
                    {dest, text}, &ds);
            return ds.value(0, 0);
        };
        // Without a bound operator, the procedure asks for the password again.
        QCOMPARE(call(QString(), QStringLiteral("01012345678"), QStringLiteral("x")),
                 QStringLiteral("비밀번호를 다시 확인하여 주십시요."));
        QCOMPARE(call(QStringLiteral("admin01"), QStringLiteral("0212345678"), QStringLiteral("x")),
                 QStringLiteral("받는분 전화번호를 확인해주세요"));
        // 1001 Hangul syllables at two bytes each make 2002 bytes, just over the 2000 limit.
        QCOMPARE(call(QStringLiteral("admin01"), QStringLiteral("01012345678"), QString(1001, QChar(0xAC00))),
                 QStringLiteral("메시지는 2000 Byte까지 보낼 수 있습니다."));
        // None of the refused calls queued anything.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DX090QU")), QStringList{"0"});
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
