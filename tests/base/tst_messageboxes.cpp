// The room-management message dialogs: their size against the text, their keys, and
// the modal script that answers them in tests.
#include "ModalScript.h"

#include "app/base/AppStartup.h"
#include "app/base/DZP910.h"
#include "app/base/DZP911.h"
#include "app/base/DZP912.h"
#include "app/base/Dispatch.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "platform/Errors.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QColor>
#include <QFontMetrics>
#include <QLatin1String>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace {

const QString ThreeLines =
    QStringLiteral("객실 1203호의 퇴실 처리가 끝났습니다.\r영수증을 출력합니다.\r계속하시겠습니까?");
const QString LongLine = QStringLiteral(
    "입력하신 예약번호로 등록된 투숙 정보가 없으므로 예약번호와 투숙일자를 다시 확인하여 주십시요.");

std::unique_ptr<TMessageDialog> makeDialog(const QString &cls, const QString &text)
{
    if (cls == QLatin1String("TfrmDZP910"))
        return std::make_unique<TfrmDZP910>(text);
    if (cls == QLatin1String("TfrmDZP911"))
        return std::make_unique<TfrmDZP911>(text);
    return std::make_unique<TfrmDZP912>(text);
}

// Runs the room-management operation of the dialog class; true when it answered Yes
// (the information and error dialogs always give true).
bool runOperation(const QString &cls, const QString &text)
{
    if (cls == QLatin1String("TfrmDZP910"))
        ShowInfoDialog(text);
    else if (cls == QLatin1String("TfrmDZP911"))
        ShowErrorDialog(text);
    else
        return AskDialog(text);
    return true;
}

QRect geometryIn(const QWidget *w, const QWidget *dialog)
{
    return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size());
}

// A widget that runs its action on every key and leaves the key to its parent, as a field
// does with a key it has no use for (the window then runs its own on the same key).
class KeyedWidget : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void()> action;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (action)
            action();
        e->ignore();
    }
};

} // namespace

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void size_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("text");
        for (const char *cls : {"TfrmDZP910", "TfrmDZP911", "TfrmDZP912"}) {
            QTest::addRow("%s three lines", cls) << cls << ThreeLines;
            QTest::addRow("%s long line", cls) << cls << LongLine;
            QTest::addRow("%s empty", cls) << cls << QString();
        }
    }
    void size()
    {
        QFETCH(QString, cls);
        QFETCH(QString, text);
        const auto dialog = makeDialog(cls, text);
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblText"));
        auto *image = dialog->findChild<QLabel *>(QStringLiteral("Image1"));
        auto *panel = dialog->findChild<QFrame *>(QStringLiteral("Panel1"));
        QVERIFY(label && image && panel);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("객실관리"));
        QCOMPARE(DialogText(*dialog), text);
        QCOMPARE(label->text(), DisplayText(text));

        // An empty text still takes one line, as a label sizing itself does.
        const QFontMetrics fm(label->font());
        const int lines = int(text.count(u'\r')) + 1;
        QCOMPARE(dialog->height(), label->height() + 110);
        QVERIFY2(label->height() >= lines * fm.height() && label->height() < (lines + 1) * fm.height(),
                 qPrintable(QStringLiteral("label %1 high").arg(label->height())));
        if (text == LongLine) {
            QVERIFY(label->width() + 100 > TMessageDialog::DesignSize.width());
            QCOMPARE(dialog->width(), label->width() + 100);
        } else {
            // narrower texts keep the design width, which holds the picture and buttons
            QCOMPARE(dialog->width(), qMax(TMessageDialog::DesignSize.width(), label->width() + 100));
        }
        if (text.isEmpty())
            QCOMPARE(dialog->width(), TMessageDialog::DesignSize.width());

        // The text fits its red panel; picture and buttons lie inside the dialog.
        const QRect inside = dialog->rect();
        QVERIFY(geometryIn(panel, dialog.get()).contains(geometryIn(label, dialog.get())));
        QVERIFY(inside.contains(geometryIn(panel, dialog.get())));
        QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(40, 40));
        QCOMPARE(geometryIn(image, dialog.get()).topLeft(), QPoint(10, 10));
        const auto buttons = dialog->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), cls == QLatin1String("TfrmDZP912") ? 2 : 1);
        for (QPushButton *b : buttons) {
            QCOMPARE(b->size(), QSize(90, 36));
            QVERIFY(inside.contains(geometryIn(b, dialog.get())));
        }
    }

    void look()
    {
        TfrmDZP912 ask(QStringLiteral("저장 하시겠습니까?"));
        auto *label = ask.findChild<QLabel *>(QStringLiteral("lblText"));
        auto *panel = ask.findChild<QFrame *>(QStringLiteral("Panel1"));
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pixelSize(), 13);
        QVERIFY2(QFontMetrics(label->font()).inFont(u'객'), qPrintable(QFontInfo(label->font()).family()));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::yellow));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(ask.findChild<QPushButton *>(QStringLiteral("bbtYes"))->text(), QStringLiteral("예(&Y)"));
        QCOMPARE(ask.findChild<QPushButton *>(QStringLiteral("bbtNo"))->text(), QStringLiteral("아니오(&N)"));
        QVERIFY(ask.findChild<QPushButton *>(QStringLiteral("bbtYes"))->isDefault());
        TfrmDZP910 info(QStringLiteral("자료를 저장했습니다."));
        auto *ok = info.findChild<QPushButton *>(QStringLiteral("bbtOk"));
        QCOMPARE(ok->text(), QStringLiteral("확인"));
        QVERIFY(ok->isDefault());
        // A text that looks like markup is shown as it is.
        TfrmDZP911 error(QStringLiteral("<b>오류</b>"));
        QCOMPARE(error.findChild<QLabel *>(QStringLiteral("lblText"))->textFormat(), Qt::PlainText);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("result");
        const int none = Qt::NoModifier;
        QTest::newRow("ask Enter") << "TfrmDZP912" << int(Qt::Key_Return) << none << "" << true;
        QTest::newRow("ask Esc") << "TfrmDZP912" << int(Qt::Key_Escape) << none << "" << false;
        QTest::newRow("ask Yes") << "TfrmDZP912" << 0 << none << "bbtYes" << true;
        QTest::newRow("ask No") << "TfrmDZP912" << 0 << none << "bbtNo" << false;
        for (const char *cls : {"TfrmDZP910", "TfrmDZP911"}) {
            QTest::addRow("%s Enter", cls) << cls << int(Qt::Key_Return) << none << "" << true;
            QTest::addRow("%s Esc", cls) << cls << int(Qt::Key_Escape) << none << "" << true;
            QTest::addRow("%s OK", cls) << cls << 0 << none << "bbtOk" << true;
        }
    }
    void keys()
    {
        QFETCH(QString, cls);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, button);
        QFETCH(bool, result);
        ModalScript script;
        QSize shownSize;
        auto &answer = script.expect(cls).run([&](QDialog &d) { shownSize = d.size(); });
        if (button.isEmpty())
            answer.key(key, Qt::KeyboardModifiers(modifiers));
        else
            answer.press(button);
        QCOMPARE(runOperation(cls, ThreeLines), result);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), QStringList{cls});
        QCOMPARE(script.shown(), QStringList{ThreeLines});
        QCOMPARE(shownSize, makeDialog(cls, ThreeLines)->size()); // showing keeps the size
    }

    // Qt's own message boxes (the start-up's, the grid editors', the grids' delete
    // question) speak Korean once the program's services are started as main() starts
    // them: Qt's buttons in Qt's own Korean words, and nothing else of Qt in English.
    void standardBoxesSpeakKorean_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("information") << 0 << QStringList{QStringLiteral("확인")};
        QTest::newRow("error") << 1 << QStringList{QStringLiteral("확인")};
        QTest::newRow("question") << 2 << QStringList{QStringLiteral("예(&Y)"), QStringLiteral("아니요(&N)")};
    }
    void standardBoxesSpeakKorean()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, buttons);
        StartApplicationServices();
        StartApplicationServices(); // a second start loads nothing twice
        ModalScript script;
        QStringList shown;
        script.expect(QStringLiteral("MessageBox"))
            .run([&](QDialog &d) {
                auto *box = qobject_cast<QMessageBox *>(&d);
                QVERIFY(box);
                for (QAbstractButton *b : box->buttons())
                    shown << b->text();
            })
            .press(kind == 2 ? QStringLiteral("No") : QStringLiteral("Ok"));
        const QString text = QStringLiteral("자료를 저장하지 못했습니다.");
        if (kind == 0)
            ShowInfo(text);
        else if (kind == 1)
            ShowError(text);
        else
            QVERIFY(!AskYesNo(text));
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
        QCOMPARE(script.shown(), QStringList{text});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("취소"));
    }

    // The painting Qt hands to its pool never waits on a thread that is ending: the
    // started program keeps the pool's threads.
    void paintThreadsAreKept()
    {
        StartApplicationServices();
        QCOMPARE(QThreadPool::globalInstance()->expiryTimeout(), -1);
    }

    void scriptAnswersInOrder()
    {
        ModalScript script;
        script.answer(QStringLiteral("bbtYes"))
            .answer(QStringLiteral("bbtNo"))
            .answer(QStringLiteral("확인"));
        QVERIFY(AskDialog(QStringLiteral("첫째 질문")));
        QVERIFY(!AskDialog(QStringLiteral("둘째 질문")));
        ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r중복"));
        QCOMPARE(script.shown(), (QStringList{QStringLiteral("첫째 질문"), QStringLiteral("둘째 질문"),
                                              QStringLiteral("오류가 발생되었습니다.\r\r중복")}));
        QCOMPARE(script.dialogs(), (QStringList{QStringLiteral("TfrmDZP912"), QStringLiteral("TfrmDZP912"),
                                                QStringLiteral("TfrmDZP911")}));
        QCOMPARE(script.pending(), 0);
    }

    void unexpectedDialogFails()
    {
        ModalScript script;
        QEXPECT_FAIL("", "a dialog no answer expects fails the test", Continue);
        ShowInfoDialog(QStringLiteral("예상하지 않은 안내"));
        // It did not block, and it is on record.
        QCOMPARE(script.dialogs(), QStringList{QStringLiteral("TfrmDZP910")});
        QCOMPARE(script.shown(), QStringList{QStringLiteral("예상하지 않은 안내")});
    }

    void wrongDialogFails()
    {
        ModalScript script;
        script.expect(QStringLiteral("TfrmDZP912")).press(QStringLiteral("bbtYes"));
        QEXPECT_FAIL("", "an answer meant for another dialog fails the test", Continue);
        ShowErrorDialog(QStringLiteral("자료를 저장하지 못했습니다."));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), QStringList{QStringLiteral("TfrmDZP911")});
    }

    void refusalShowsTheErrorDialog()
    {
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        QVERIFY(!RunAction([] { throw EAppError(QStringLiteral("검색된 결과가 없습니다.")); }));
        QVERIFY(!RunAction([] { throw EAbort(); }));
        QCOMPARE(script.shown(), QStringList{QStringLiteral("검색된 결과가 없습니다.")});
    }

    // An outage is told once per try, begun by the clerk's key in the window he works in,
    // in either family of boxes: what the try sets off after its box (a failure passed on
    // to the dispatcher, a read after the failed save) and what the window runs by itself
    // once the box is gone say nothing more; the next try, and a popup's own try inside the
    // screen's, tell it again; a box that says more than the outage (what became of a card)
    // is shown all the same.
    void outageToldOncePerTry_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("boxes");
        QTest::newRow("save box, then the failure passed on") << "try(save,throw)" << 1;
        QTest::newRow("standard box, then the program's") << "try(standard,search)" << 1;
        QTest::newRow("two tries") << "try(save) try(save)" << 2;
        QTest::newRow("a popup's try inside") << "try(save,popup(save),search)" << 2;
        QTest::newRow("the card after the outage") << "try(save,card)" << 2;
        QTest::newRow("outside any action") << "save save" << 2;
        QTest::newRow("the window coming back after the try") << "try(save) then(search)" << 1;
        QTest::newRow("the window coming back, then the next key") << "try(save) then(search) try(save)" << 2;
        QTest::newRow("the window coming back after a popup's") << "try(popup(save)) then(search)" << 1;
        QTest::newRow("a key the field passes on to its window") << "field(save)window(save)" << 1;
        QTest::newRow("the key passed on, then the next key") << "field(save)window(save) try(save)" << 2;
    }
    void outageToldOncePerTry()
    {
        QFETCH(QString, steps);
        QFETCH(int, boxes);
        const QString saved = OutageText(OutageStage::NothingSaved);
        ModalScript script;
        const auto tell = [&](const QString &step) {
            if (step == u"save")
                ShowErrorDialog(saved);
            else if (step == u"search")
                ShowErrorDialog(OutageText(OutageStage::NoSave));
            else if (step == u"standard")
                ShowError(saved);
            else if (step == u"card")
                ShowErrorDialog(saved +
                                QStringLiteral("\r\r신용카드 승인번호 : 12345678\r\r전산실로 문의하십시요."));
            else if (step == u"throw")
                throw EDatabaseError(QStringLiteral("server closed the connection"), QStringLiteral("08006"),
                                     true);
            else if (step == u"popup(save)") {
                QDialog popup;
                RunModal(popup);
            }
        };
        // every box is answered; a popup runs one try of its own
        for (int i = 0; i < 8; ++i)
            script.expect().run([&](QDialog &d) {
                if (!qobject_cast<TMessageDialog *>(&d) && !qobject_cast<QMessageBox *>(&d))
                    RunAction([&] { tell(QStringLiteral("save")); });
                d.reject();
            });
        // a try begins with the clerk's key; "then(...)" is what the window runs by itself
        // after it (its activation once the box is gone), with no key of his;
        // "field(...)window(...)" one key the field's action and then the window's meet
        KeyedWidget window;
        KeyedWidget field(&window);
        for (const QString &part : steps.split(u' ')) {
            if (part.startsWith(u"field(")) {
                const QStringList parts = part.split(u')');
                field.action = [&] { RunAction([&] { tell(parts[0].mid(6)); }); };
                window.action = [&] { RunAction([&] { tell(parts[1].mid(7)); }); };
                QTest::keyClick(&field, Qt::Key_F2);
                field.action = window.action = nullptr;
            } else if (part.startsWith(u"try(") || part.startsWith(u"then(")) {
                if (part.startsWith(u"try("))
                    QTest::keyClick(&window, Qt::Key_F2);
                const QString inner = part.mid(part.indexOf(u'(') + 1).chopped(1);
                RunAction([&] {
                    for (const QString &step : inner.split(u','))
                        tell(step);
                });
            } else {
                tell(part);
            }
        }
        script.dropUnused();
        int told = 0;
        for (int i = 0; i < script.dialogs().size(); ++i)
            if (script.shown()[i].startsWith(saved.section(u'\r', 0, 0)))
                ++told;
        QCOMPARE(told, boxes);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
