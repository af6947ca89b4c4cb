// The edit controls: exact numbers with their display format, combo codes, masked
// texts without literals.
#include "platform/WControls.h"

#include <QSignalSpy>
#include <QLatin1String>
#include <QTest>

// Each test builds a fresh form in init and deletes it in cleanup. Controls that showForm parents
// to it go with it.
class TestWControls : public QObject
{
    Q_OBJECT

    QWidget *m_form = nullptr;
    // A second edit on the form; moving focus to it makes the control under test lose focus, which
    // is when leave-time formatting runs.
    TwEdit *m_other = nullptr;

    // Places the control at y 40 so it does not cover m_other. It activates and waits for the
    // window, because focus and key clicks only take effect in an active window.
    void showForm(QWidget *control)
    {
        control->setParent(m_form);
        control->move(0, 40);
        control->show();
        m_form->show();
        QApplication::setActiveWindow(m_form);
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    }

    // Types into the control the way a user does: focus it, start at the left.
    void typeInto(QLineEdit *e, const QString &keys)
    {
        // MouseFocusReason stands in for the user clicking into the field.
        e->setFocus(Qt::MouseFocusReason);
        // Guards against keys going to another widget when focus did not move.
        QCOMPARE(QApplication::focusWidget(), e);
        // Starting at position 0 makes typing independent of where the control puts the cursor
        // when it gains focus.
        e->setCursorPosition(0);
        QTest::keyClicks(e, keys);
        // Tabbing away ends the edit, as a user leaving the field would.
        m_other->setFocus(Qt::TabFocusReason);
    }

private slots:
    void init()
    {
        m_form = new QWidget;
        m_form->resize(300, 120);
        m_other = new TwEdit(m_form);
        m_other->setObjectName(QStringLiteral("edtOther"));
    }
    void cleanup()
    {
        // Deleting the form deletes its children, including m_other and the control under test.
        delete m_form;
        m_form = nullptr;
    }

    // `typing`: the text while the field is being edited, grouped as the display groups
    // and exact (not rounded); `shown`: the display once left.
    void numEditTypedValue_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("typing");
        QTest::addColumn<QString>("shown");
        QTest::newRow("grouped") << ",0"
                                 << "1234567"
                                 << "1234567"
                                 << "1,234,567"
                                 << "1,234,567";
        // The value keeps 12.7 exactly; only the ",0" display rounds it to 13.
        QTest::newRow("fraction kept, shown rounded") << ",0"
                                                      << "12.7"
                                                      << "12.7"
                                                      << "12.7"
                                                      << "13";
        QTest::newRow("negative") << ",0"
                                  << "-5000"
                                  << "-5000"
                                  << "-5,000"
                                  << "-5,000";
        QTest::newRow("letters refused") << ",0"
                                         << "12a3b"
                                         << "123"
                                         << "123"
                                         << "123";
        // Nothing typed reads as 0 and shows "0" once left. No valueChanged is expected either,
        // since no key was pressed.
        QTest::newRow("empty is zero") << ",0"
                                       << ""
                                       << "0"
                                       << ""
                                       << "0";
        // While editing, the text is not padded to two decimals; the display pads 1234.5 to
        // 1,234.50.
        QTest::newRow("two decimals") << "#,##0.00"
                                      << "1234.5"
                                      << "1234.5"
                                      << "1,234.5"
                                      << "1,234.50";
        // Typed commas are dropped, and the digits are regrouped as the display groups them.
        QTest::newRow("separators typed") << ",0"
                                          << "1,2,34,5"
                                          << "12345"
                                          << "12,345"
                                          << "12,345";
        QTest::newRow("no grouping") << "0"
                                     << "98765"
                                     << "98765"
                                     << "98765"
                                     << "98765";
    }
    void numEditTypedValue()
    {
        QFETCH(QString, format);
        QFETCH(QString, keys);
        QFETCH(QString, value);
        QFETCH(QString, typing);
        QFETCH(QString, shown);
        auto *e = new TwNumEdit;
        e->setDisplayFormat(format);
        showForm(e);
        // The spy is created after showForm so that setup does not count as a change.
        QSignalSpy changed(e, &TwNumEdit::valueChanged);
        e->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(e, keys);
        QCOMPARE(e->text(), typing);
        m_other->setFocus(Qt::TabFocusReason);
        QCOMPARE(e->value().toString(), value);
        QCOMPARE(e->text(), shown);
        // valueChanged must fire exactly when keys were typed.
        QCOMPARE(changed.isEmpty(), keys.isEmpty());
        // editing again shows the exact number, not the rounded display (a zero as
        // nothing, so that typing replaces it)
        e->setFocus(Qt::TabFocusReason);
        // For the 12.7 row this shows 12.7 again, not 13. For the empty row it shows "" again, not
        // "0".
        QCOMPARE(e->text(), typing);
    }

    // The cursor keeps its place among the digits while the separators move; Backspace
    // on a separator takes the digit before it.
    void numEditCursorAmongDigits()
    {
        auto *e = new TwNumEdit;
        showForm(e);
        typeInto(e, QStringLiteral("1234567"));
        e->setFocus(Qt::MouseFocusReason);
        // Starts from the end of "1,234,567": text size 9, cursor after the 7.
        e->setCursorPosition(e->text().size());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(e, Qt::Key_Left); // 1,234,|567
        // The cursor sits just after the comma; Backspace removes the 4 before it, leaving 123567,
        // regrouped as 123,567.
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), QStringLiteral("123,567"));
        QTest::keyClick(e, Qt::Key_Left); // 12|3,567
        QTest::keyClicks(e, QStringLiteral("9"));
        // Inserting 9 between 2 and 3 gives 1293567. The cursor follows its digit to index 4,
        // right after "1,29".
        QCOMPARE(e->text(), QStringLiteral("1,293,567"));
        QCOMPARE(e->cursorPosition(), 4);
        QTest::keyClick(e, Qt::Key_Right); // 1,293|,567
        // Delete on the comma removes the digit after it, the 5, leaving 129367.
        QTest::keyClick(e, Qt::Key_Delete);
        QCOMPARE(e->text(), QStringLiteral("129,367"));
        QCOMPARE(e->value().toString(), QStringLiteral("129367"));
    }

    void numEditExactArithmetic()
    {
        TwNumEdit e;
        // The sum is exact in Decimal, so it compares equal to 0.3, unlike the same sum in double.
        e.setValue(*Decimal::parse(u"0.1") + *Decimal::parse(u"0.2"));
        QCOMPARE(e.value(), *Decimal::parse(u"0.3"));
        QCOMPARE(e.valueText(), QStringLiteral("0.3"));
        e.setValueText(QStringLiteral("123456789012345678.5"));
        QCOMPARE(e.value().toString(), QStringLiteral("123456789012345678.5"));
        // The value keeps the .5 exactly, while the default display groups the number and rounds
        // it up to ...679.
        QCOMPARE(e.text(), QStringLiteral("123,456,789,012,345,679"));
        e.setValue(qint64(-1000));
        QCOMPARE(e.text(), QStringLiteral("-1,000"));
    }

    void numEditDigitLimit()
    {
        auto *e = new TwNumEdit;
        e->setMaxDigits(2);
        e->setAllowFraction(false);
        showForm(e);
        // The '.' is refused because fractions are off, and the 3 because it would be a third
        // digit, leaving 12.
        typeInto(e, QStringLiteral("1.23"));
        QCOMPARE(e->value().toString(), QStringLiteral("12"));
    }

    void comboCodes()
    {
        TwCombo c;
        // Texts and codes pair by position; the first entry has the empty code.
        c.setEntries({QStringLiteral("[전 체]"), QStringLiteral("일반"), QStringLiteral("VIP")},
                     {QString(), QStringLiteral("01"), QStringLiteral("02")});
        QCOMPARE(c.count(), 3);
        c.setCurrentIndex(2);
        QCOMPARE(c.value(), QStringLiteral("02"));
        QCOMPARE(c.currentText(), QStringLiteral("VIP"));
        c.setValue(QStringLiteral("01"));
        QCOMPARE(c.currentIndex(), 1);
        QCOMPARE(c.currentText(), QStringLiteral("일반"));
        c.setValue(QString());
        QCOMPARE(c.currentIndex(), 0); // the "all" entry has the empty code
        c.setValue(QStringLiteral("99"));
        // A code no entry has clears the selection to index -1, and value then reads empty.
        QCOMPARE(c.currentIndex(), -1);
        QCOMPARE(c.value(), QString());
        // properties for .ui files
        QVERIFY(c.setProperty("values", QStringList{"A", "B", "C"}));
        c.setCurrentIndex(1);
        QCOMPARE(c.property("value").toString(), QStringLiteral("B"));
        QCOMPARE(c.property("items").toStringList().size(), 3);
    }

    void comboPickListStoresTexts()
    {
        TwCombo c;
        // With a single list, each text is also its own stored value.
        c.setItems({QStringLiteral("07"), QStringLiteral("08")});
        c.setValue(QStringLiteral("08"));
        QCOMPARE(c.currentIndex(), 1);
        QCOMPARE(c.value(), QStringLiteral("08"));
    }

    void comboKeyboardSelects()
    {
        auto *c = new TwCombo;
        c->setEntries({QStringLiteral("가"), QStringLiteral("나")},
                      {QStringLiteral("1"), QStringLiteral("2")});
        showForm(c);
        c->setFocus();
        // Down moves to the next entry without opening the list, and value follows the new current
        // index.
        QTest::keyClick(c, Qt::Key_Down);
        QCOMPARE(c->value(), QStringLiteral("2"));
    }

    void maskEditValue_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // As these rows show, the field after the first ';' chooses whether value keeps the mask's
        // literals (1) or drops them (0). The last field is the character shown for unfilled
        // places.
        QTest::newRow("date") << "9999-99-99;0; "
                              << "20240105"
                              << "20240105"
                              << "2024-01-05";
        // Value holds only the digits typed; unfilled places show as spaces.
        QTest::newRow("date partly typed") << "9999-99-99;0; "
                                           << "202401"
                                           << "202401"
                                           << "2024-01-  ";
        QTest::newRow("date letters refused") << "9999-99-99;0; "
                                              << "2024x0105"
                                              << "20240105"
                                              << "2024-01-05";
        QTest::newRow("date empty") << "9999-99-99;0; "
                                    << ""
                                    << ""
                                    << "    -  -  ";
        // With no blank character given, unfilled places show as '_'.
        QTest::newRow("date default blank") << "9999-99-99;0;"
                                            << "2024"
                                            << "2024"
                                            << "2024-__-__";
        QTest::newRow("time") << "99:99;0; "
                              << "0930"
                              << "0930"
                              << "09:30";
        QTest::newRow("postal code") << "999-999;0; "
                                     << "123456"
                                     << "123456"
                                     << "123-456";
        // Literals are kept here, so the value is "17:45" rather than "1745".
        QTest::newRow("time with literals") << "!90:00;1; "
                                            << "1745"
                                            << "17:45"
                                            << "17:45";
        QTest::newRow("valid thru") << "99-99;0; "
                                    << "2512"
                                    << "2512"
                                    << "25-12";
    }
    void maskEditValue()
    {
        QFETCH(QString, mask);
        QFETCH(QString, keys);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        auto *e = new TwMaskEdit;
        e->setEditMask(mask);
        showForm(e);
        typeInto(e, keys);
        QCOMPARE(e->value(), value);
        QCOMPARE(e->displayText(), shown);
        // isBlank holds exactly when no digit was entered.
        QCOMPARE(e->isBlank(), value.isEmpty());
    }

    void maskEditSetValue()
    {
        TwMaskEdit e;
        e.setEditMask(QStringLiteral("9999-99-99;0; "));
        e.setValue(QStringLiteral("20241231"));
        QCOMPARE(e.displayText(), QStringLiteral("2024-12-31"));
        QCOMPARE(e.value(), QStringLiteral("20241231"));
        e.setValue(QString());
        QCOMPARE(e.value(), QString());
        QCOMPARE(e.editMask(), QStringLiteral("9999-99-99;0; "));
        // The mask's middle field is 0, so literals are not saved.
        QVERIFY(!e.savesLiterals());
    }

    void hintAndTagAreProperties()
    {
        TwEdit edit;
        TwNumEdit num;
        TwCombo combo;
        TwMaskEdit mask;
        TwLabel label;
        // setProperty returns true only for a declared property; an undeclared name would be added
        // as a dynamic property and return false.
        for (QObject *o : std::initializer_list<QObject *>{&edit, &num, &combo, &mask, &label}) {
            QVERIFY(o->setProperty("hint", QStringLiteral("ROOM_NO")));
            QVERIFY(o->setProperty("tag", 11));
            QCOMPARE(o->property("hint").toString(), QStringLiteral("ROOM_NO"));
            QCOMPARE(o->property("tag").toInt(), 11);
        }
    }

    void editUpperCase()
    {
        auto *e = new TwEdit;
        // Letters are raised to upper case as typed; digits pass unchanged.
        e->setCharCase(TwEdit::UpperCase);
        showForm(e);
        typeInto(e, QStringLiteral("ab1c"));
        QCOMPARE(e->text(), QStringLiteral("AB1C"));
    }

    void labels()
    {
        TwLabel value;
        QVERIFY(value.showsValue());
        // A label with default settings shows a value, drawn with a sunken frame.
        QCOMPARE(value.frameShadow(), QFrame::Sunken);
        TwLabel caption;
        caption.setBorderStyle(TwLabel::NoBorder);
        // Removing the border turns the label into a caption.
        QVERIFY(!caption.showsValue());
        TwNumLabel sum;
        sum.setValueText(QStringLiteral("1234567.89"));
        // The display rounds to whole units and groups them, while value keeps both decimals
        // exactly.
        QCOMPARE(sum.text(), QStringLiteral("1,234,568"));
        QCOMPARE(sum.value().toString(), QStringLiteral("1234567.89"));
    }
};

QTEST_MAIN(TestWControls)
#include "tst_wcontrols.moc"
