// The application helpers: their stated values, and the keyboard conventions driven
// through real controls.
#include "ModalScript.h"

#include "app/base/AppStyle.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/Session.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QSignalSpy>
#include <QChar>
#include <QColor>
#include <QLatin1String>
#include <QPalette>
#include <QPixmap>
#include <QTest>

namespace {

// Creates a named child of parent; the parent owns it, so the stack-allocated form deletes every
// control at scope end, and the names let findChild locate controls in the navigation test.
template <class T> T *make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Types characters one by one as the keyboard delivers them, Hangul included.
void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        // ASCII characters map to their key code by upper-casing, since Qt::Key values for letters
        // and digits equal the upper-case ASCII code: 'a' becomes Qt::Key_A (0x41) with text "a";
        // Hangul such as '가' has no key code, so it goes as Qt::Key_unknown and travels only in
        // the event text.
        const Qt::Key key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        // Click sends a press and a release, as a keyboard would.
        QTest::sendKeyEvent(QTest::Click, w, key, QString(c), Qt::NoModifier);
    }
}

bool activate(QWidget *form)
{
    // Focus changes and key delivery need a shown, active window; the wait returns false if
    // activation never arrives, which callers turn into a failed QVERIFY.
    form->show();
    QApplication::setActiveWindow(form);
    return QTest::qWaitForWindowActive(form);
}

} // namespace

class TestHelpers : public QObject
{
    Q_OBJECT

private slots:
    // ---- rates ----

    void roundToTenth_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("rounded");
        // The quotient by the binary 0.1 decides, not the decimal digits.
        QTest::newRow("12.25") << 12.25 << "12.2";
        QTest::newRow("12.35") << 12.35 << "12.3";
        // So halves do not all round the same way: 12.25 goes down to 12.2 while 66.65 goes up to
        // 66.7.
        QTest::newRow("66.65") << 66.65 << "66.7";
        QTest::newRow("0.05") << 0.05 << "0";
        QTest::newRow("0.15") << 0.15 << "0.1";
        QTest::newRow("0.25") << 0.25 << "0.2";
        // The same quotient as 29990 against 30000 in calcDiscountRate: 99.9666… rounds to a whole
        // 100.
        QTest::newRow("99.9666") << 29990.0 / 30000.0 * 100 << "100";
        // Negative input mirrors the positive 66.65 row.
        QTest::newRow("negative") << -66.65 << "-66.7";
        QTest::newRow("whole") << 90.0 << "90";
    }
    void roundToTenth()
    {
        QFETCH(double, x);
        QFETCH(QString, rounded);
        // Decimal text drops a zero tenth, so 90.0 reads "90" and 0.0 reads "0".
        QCOMPARE(Decimal::fromDouble(RoundToTenth(x)).toString(), rounded);
    }

    void calcDiscountRate_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        // The rate is 100 minus the amount's share of the base rounded to a tenth: 45000 of 50000
        // is 90, giving 10.
        QTest::newRow("ten percent") << "50000"
                                     << "45000"
                                     << "10";
        // 29990 of 30000 is 99.9666…, which rounds to 100, so the rate is 0, not 0.03.
        QTest::newRow("99.97 rounds to 100") << "30000"
                                             << "29990"
                                             << "0";
        // 13330 of 20000 is 66.65, rounded up to 66.7, so the rate is 33.3.
        QTest::newRow("66.65 rounds up") << "20000"
                                         << "13330"
                                         << "33.3";
        // An amount above the base gives a negative rate: 12000 of 10000 is 120, rate -20.
        QTest::newRow("surcharge") << "10000"
                                   << "12000"
                                   << "-20";
        // A zero base yields 0 instead of dividing by zero.
        QTest::newRow("no base") << "0"
                                 << "45000"
                                 << "0";
        // A zero amount is a full 100 percent discount.
        QTest::newRow("free") << "50000"
                              << "0"
                              << "100";
    }
    void calcDiscountRate()
    {
        QFETCH(QString, base);
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QCOMPARE(CalcDiscountRate(Decimal::fromString(base), Decimal::fromString(amount)).toString(), rate);
        // The text form takes and returns strings but has to agree with the Decimal form on every
        // row.
        QCOMPARE(CalcDiscountRateText(base, amount), rate);
    }

    void applyDiscountRate_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("result");
        QTest::newRow("no rate") << "10000"
                                 << "0"
                                 << "10000";
        // 10000 less 33.3 percent is 6670.
        QTest::newRow("33.3 percent") << "10000"
                                      << "33.3"
                                      << "6670";
        // 12345 less 10 percent is 11110.5; the tenth is kept, not rounded away.
        QTest::newRow("tenth kept") << "12345"
                                    << "10"
                                    << "11110.5";
        // 1 less 95 percent leaves 0.05, a tie at the tenth, which goes to the even 0.
        QTest::newRow("tie to even") << "1"
                                     << "95"
                                     << "0";
        // 3 less 95 percent leaves 0.15, which the row treats as just below a tie, so it rounds
        // down to 0.1.
        QTest::newRow("below a tie") << "3"
                                     << "95"
                                     << "0.1";
    }
    void applyDiscountRate()
    {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, result);
        // Compared as Decimal text, so the "6670" row also shows that no trailing ".0" is kept.
        QCOMPARE(ApplyDiscountRate(Decimal::fromString(amount), Decimal::fromString(rate)).toString(),
                 result);
    }

    // ---- dates ----

    void isValidDate8_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("leap day 2024") << "20240229" << true;
        QTest::newRow("no leap day 2023") << "20230229" << false;
        // The embedded blank is removed before checking, so this reads as 20240229.
        QTest::newRow("blank removed") << "2024 0229" << true;
        QTest::newRow("month 13") << "20241301" << false;
        QTest::newRow("day 0") << "20240100" << false;
        // Years run from 0001 through 9999; year 0000 is invalid.
        QTest::newRow("first year") << "00010101" << true;
        QTest::newRow("year 0") << "00000101" << false;
        QTest::newRow("last day") << "99991231" << true;
        // Seven digits, letters and empty text are refused.
        QTest::newRow("seven digits") << "2024022" << false;
        QTest::newRow("letters") << "2024ab01" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isValidDate8()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsValidDate8(text), valid);
    }

    void isValidTime4_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("23:59") << "2359" << true;
        QTest::newRow("00:00") << "0000" << true;
        // Hours run 00 to 23 and minutes 00 to 59, in exactly four digits.
        QTest::newRow("hour 24") << "2400" << false;
        QTest::newRow("minute 60") << "1260" << false;
        QTest::newRow("not a number") << "ab12" << false;
        QTest::newRow("three digits") << "123" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isValidTime4()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsValidTime4(text), valid);
    }

    void dayOfWeek_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("korean");
        QTest::newRow("monday") << "20240101"
                                << "MON"
                                << "월";
        QTest::newRow("sunday") << "20240107"
                                << "SUN"
                                << "일";
        QTest::newRow("saturday") << "20240106"
                                  << "SAT"
                                  << "토";
        QTest::newRow("invalid") << "20240132"
                                 << ""
                                 << "";
    }
    void dayOfWeek()
    {
        QFETCH(QString, date);
        QFETCH(QString, english);
        QFETCH(QString, korean);
        // The English form is the three-letter upper-case abbreviation and the Korean form a
        // single character; an invalid date gives empty text in both.
        QCOMPARE(GetDayOfWeekText(date, true), english);
        QCOMPARE(GetDayOfWeekText(date, false), korean);
        // GetDayOfWeekShort gives the same text as the English form of GetDayOfWeekText.
        QCOMPARE(GetDayOfWeekShort(date), english);
    }

    void addDays_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("result");
        QTest::newRow("into leap day") << "20240228" << 1 << "20240229";
        QTest::newRow("back over month") << "20240301" << -1 << "20240229";
        QTest::newRow("new year") << "20231231" << 1 << "20240101";
        QTest::newRow("zero") << "20240515" << 0 << "20240515";
        // An empty date stays empty instead of raising an error, unlike the invalid dates in
        // conversionErrors.
        QTest::newRow("empty date stays empty") << "" << 5 << "";
    }
    void addDays()
    {
        QFETCH(QString, date);
        QFETCH(int, days);
        QFETCH(QString, result);
        QCOMPARE(AddDays(date, days), result);
        // The Decimal variant has to match AddDays for whole day counts.
        QCOMPARE(AddDaysFloat(date, Decimal::fromInt(days)), result);
    }

    void conversionErrors()
    {
        // Month 13 is a conversion error, not an empty result.
        QVERIFY_THROWS_EXCEPTION(EAppError, AddDays(QStringLiteral("20241301"), 1));
        // A fractional day count is refused rather than truncated.
        QVERIFY_THROWS_EXCEPTION(EAppError,
                                 AddDaysFloat(QStringLiteral("20240101"), *Decimal::parse(u"2.5")));
        // A four-character date cannot be counted from.
        QVERIFY_THROWS_EXCEPTION(EAppError, DaysBetween(QStringLiteral("2024"), QStringLiteral("20240101")));
    }

    void months()
    {
        // January 31 plus a month clamps to the last day of February, 29 in 2024.
        QCOMPARE(AddOneMonth(QStringLiteral("20240131")), QStringLiteral("20240229"));
        // December rolls over into January of the next year.
        QCOMPARE(AddOneMonth(QStringLiteral("20231231")), QStringLiteral("20240131"));
        // Unlike AddDays and DaysBetween, an unusable date gives empty text here instead of
        // throwing.
        QCOMPARE(AddOneMonth(QStringLiteral("2024")), QString());
        // 31 days of January plus 29 of February 2024 make 60; the count is signed, so reversed
        // arguments give -60.
        QCOMPARE(DaysBetween(QStringLiteral("20240101"), QStringLiteral("20240301")), 60);
        QCOMPARE(DaysBetween(QStringLiteral("20240301"), QStringLiteral("20240101")), -60);
    }

    // ---- texts and numbers ----

    void numbers_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // MakeNo99 prefixes 99 to the text zero-padded to eight digits: 123 becomes 99 followed by
        // 00000123.
        QTest::newRow("no99 three digits") << "MakeNo99"
                                           << "123"
                                           << "9900000123";
        QTest::newRow("no99 eight digits") << "MakeNo99"
                                           << "24000123"
                                           << "9924000123";
        // NormalizeNo10 pads to eight digits on the left and appends 00: 12345 becomes 00012345
        // followed by 00.
        QTest::newRow("no10 five") << "NormalizeNo10"
                                   << "12345"
                                   << "0001234500";
        QTest::newRow("no10 six") << "NormalizeNo10"
                                  << "123456"
                                  << "0012345600";
        QTest::newRow("no10 eight") << "NormalizeNo10"
                                    << "12345678"
                                    << "1234567800";
        // Seven digits, and text with a letter, come back unchanged.
        QTest::newRow("no10 seven") << "NormalizeNo10"
                                    << "1234567"
                                    << "1234567";
        QTest::newRow("no10 letter") << "NormalizeNo10"
                                     << "1234A"
                                     << "1234A";
        // ZeroPad5 pads only four-digit text to five; five digits and three digits come back as
        // given.
        QTest::newRow("room four") << "ZeroPad5"
                                   << "1203"
                                   << "01203";
        QTest::newRow("room five") << "ZeroPad5"
                                   << "01203"
                                   << "01203";
        QTest::newRow("room three") << "ZeroPad5"
                                    << "123"
                                    << "123";
    }
    void numbers()
    {
        QFETCH(QString, op);
        QFETCH(QString, text);
        QFETCH(QString, result);
        // The row's op column picks the helper, so one table covers all three.
        const QString got = op == QLatin1String("MakeNo99")        ? MakeNo99(text)
                            : op == QLatin1String("NormalizeNo10") ? NormalizeNo10(text)
                                                                   : ZeroPad5(text);
        QCOMPARE(got, result);
    }

    void texts()
    {
        QCOMPARE(PadLeft(QStringLiteral("7"), 3, u'0'), QStringLiteral("007"));
        // PadLeft never shortens text already longer than the width.
        QCOMPARE(PadLeft(QStringLiteral("1234"), 3, u'0'), QStringLiteral("1234"));
        // CopyFromRight skips the given count from the right end, then takes up to count
        // characters leftwards: skipping 2 of ABCDEFG leaves ABCDE, whose last three are CDE.
        QCOMPARE(CopyFromRight(QStringLiteral("ABCDEFG"), 0, 3), QStringLiteral("EFG"));
        QCOMPARE(CopyFromRight(QStringLiteral("ABCDEFG"), 2, 3), QStringLiteral("CDE"));
        // When too few characters remain, only what is there is taken: AB after skipping one gives
        // A.
        QCOMPARE(CopyFromRight(QStringLiteral("AB"), 1, 3), QStringLiteral("A"));
    }

    // ---- card tracks ----

    void tracks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("cardNo");
        QTest::addColumn<QString>("expiry");
        // A leading * and everything from + on are removed; the card number is what precedes =,
        // the expiry the four characters after it.
        QTest::newRow("full track") << "*9410123412341234=2512101+XYZ"
                                    << "9410123412341234=2512101"
                                    << "9410123412341234"
                                    << "2512";
        QTest::newRow("no star") << "9410123412341234=2512101"
                                 << "9410123412341234=2512101"
                                 << "9410123412341234"
                                 << "2512";
        // A keyed number has no = and so no expiry.
        QTest::newRow("keyed") << "9410123412341234"
                               << "9410123412341234"
                               << "9410123412341234"
                               << "";
    }
    void tracks()
    {
        QFETCH(QString, text);
        QFETCH(QString, data);
        QFETCH(QString, cardNo);
        QFETCH(QString, expiry);
        QCOMPARE(GetTrackData(text), data);
        QCOMPARE(GetTrackCardNo(data), cardNo);
        QCOMPARE(GetTrackExpiry(data), expiry);
    }

    void shortTrack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        // A full 16-digit keyed number counts as short only in the first form, and a full track
        // counts in neither.
        QTest::newRow("keyed number") << "9410123412341234" << true << false;
        QTest::newRow("short keyed") << "1234" << true << true;
        QTest::newRow("number and expiry") << "9410123412341234=2512" << true << true;
        QTest::newRow("track") << "9410123412341234=2512101" << false << false;
    }
    void shortTrack()
    {
        QFETCH(QString, text);
        QFETCH(bool, first);
        QFETCH(bool, second);
        QCOMPARE(IsShortTrack(text), first);
        QCOMPARE(IsShortTrack(text, ShortTrackForm::Second), second);
    }

    void recordResets()
    {
        TCard card;
        card.DONG = QStringLiteral("01");
        card.CARD_NO = QStringLiteral("9410");
        card.KEY_IN = true;
        card.SIGN_IMAGE = QStringLiteral("/tmp/sign.bmp");
        card.VAN_CARD_NO = QStringLiteral("9410-****");
        // ClearCardRecord empties the card fields and resets KEY_IN but keeps VAN_CARD_NO.
        ClearCardRecord(card);
        QVERIFY(card.DONG.isEmpty() && card.CARD_NO.isEmpty() && card.SIGN_IMAGE.isEmpty());
        QVERIFY(!card.KEY_IN);
        QCOMPARE(card.VAN_CARD_NO, QStringLiteral("9410-****"));

        TCash cash;
        cash.AGREE_YN = false;
        cash.INDIVIDUAL_YN = false;
        cash.CARD_NO = QStringLiteral("01012345678");
        cash.AGREE_AMT = QStringLiteral("1000");
        // InitCashRecord sets both flags to true, not false, and empties the text fields.
        InitCashRecord(cash);
        QVERIFY(cash.AGREE_YN && cash.INDIVIDUAL_YN);
        QVERIFY(cash.CARD_NO.isEmpty() && cash.AGREE_AMT.isEmpty());
    }

    // ---- key filters ----

    void keyFilterByTag_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // Tag 11 keeps digits only, dropping letters, the dash and Hangul: 1a2-3가 gives 123.
        QTest::newRow("11 digits") << 11 << "1a2-3가"
                                   << "123";
        // Tag 12 also lets the dash through: 010-12a34 gives 010-1234.
        QTest::newRow("12 digits and dash") << 12 << "010-12a34"
                                            << "010-1234";
        QTest::newRow("13 letters") << 13 << "ab1C-d"
                                    << "abCd";
        // Tag 14 accepts only Y and N in either case and stores them upper-cased.
        QTest::newRow("14 Y or N, upper-cased") << 14 << "yxnYN1"
                                                << "YNYN";
        QTest::newRow("15 letters digits dash") << 15 << "a1-_b 2"
                                                << "a1-b2";
        // Tag 0 installs no filter, so even _ and Hangul pass.
        QTest::newRow("no tag") << 0 << "a1-_가"
                                << "a1-_가";
    }
    void keyFilterByTag()
    {
        QFETCH(int, tag);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QWidget form;
        auto *edit = make<TwEdit>(&form, "edtField");
        edit->setTag(tag);
        InstallFieldKeys(&form);
        QVERIFY(activate(&form));
        edit->setFocus();
        // Keys are typed into the focused edit of the active form, the path real key presses take.
        typeText(edit, keys);
        QCOMPARE(edit->text(), text);
        // Backspace always passes.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), text.chopped(1));
        // Tags for which IsAlphaInputTag holds also ask the input method for Latin-only input; the
        // others must not.
        QCOMPARE(bool(edit->inputMethodHints() & Qt::ImhLatinOnly), IsAlphaInputTag(tag));
    }

    void keyFilterFunctions()
    {
        // A refused key comes back as a null QChar; an accepted one comes back as given, or
        // upper-cased by FilterUpperKey.
        QCOMPARE(FilterDigitKey(u'5'), QChar(u'5'));
        QVERIFY(FilterDigitKey(u'x').isNull());
        // The second argument lists extra characters to accept, here the dash.
        QCOMPARE(FilterDigitKey(u'-', u"-"), QChar(u'-'));
        // Backspace and carriage return pass the filters.
        QCOMPARE(FilterDigitKey(u'\b'), QChar(u'\b'));
        QCOMPARE(FilterAlphaKey(u'\r'), QChar(u'\r'));
        QCOMPARE(FilterUpperKey(u'n', u"NY"), QChar(u'N'));
        QVERIFY(FilterUpperKey(u'x', u"NY").isNull());
        QVERIFY(FilterAlnumKey(u'_').isNull());
    }

    void composedTextObeysTheFilter()
    {
        QWidget form;
        auto *edit = make<TwEdit>(&form, "edtRoomNo");
        edit->setTag(11);
        InstallFieldKeys(&form);
        QVERIFY(activate(&form));
        edit->setFocus();
        // A committed input-method string arrives without key events, yet it is filtered too: 1가2
        // becomes 12.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("1가2"));
        QApplication::sendEvent(edit, &composed);
        QCOMPARE(edit->text(), QStringLiteral("12"));
    }

    void pasteObeysTheFilter()
    {
        QWidget form;
        auto *edit = make<TwEdit>(&form, "edtRoomNo");
        edit->setTag(11);
        InstallFieldKeys(&form);
        QVERIFY(activate(&form));
        edit->setFocus();
        // A paste with any refused character is rejected whole, not filtered down to 12.
        QApplication::clipboard()->setText(QStringLiteral("12ab"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        QApplication::clipboard()->setText(QStringLiteral("01203"));
        // A paste made only of accepted characters goes in unchanged.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("01203"));
    }

    // ---- field navigation ----

    void navigation_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("searches");
        QTest::addColumn<int>("pickers");
        // Return and keypad Enter both move to the next field in the panel.
        QTest::newRow("enter to next") << "edtRoomNo" << int(Qt::Key_Return) << "edtGuestName" << 0 << 0;
        QTest::newRow("keypad enter") << "edtRoomNo" << int(Qt::Key_Enter) << "edtGuestName" << 0 << 0;
        QTest::newRow("down to next") << "edtGuestName" << int(Qt::Key_Down) << "cboRoomType" << 0 << 0;
        QTest::newRow("up to previous") << "edtGuestName" << int(Qt::Key_Up) << "edtRoomNo" << 0 << 0;
        // Moving past the last field of panMain wraps to its first, and up from the first to its
        // last; focus stays inside panMain rather than reaching panSearch or panNote.
        QTest::newRow("enter on last wraps") << "edtRemark" << int(Qt::Key_Return) << "edtRoomNo" << 0 << 0;
        QTest::newRow("down on last wraps") << "edtRemark" << int(Qt::Key_Down) << "edtRoomNo" << 0 << 0;
        QTest::newRow("up on first wraps") << "edtRoomNo" << int(Qt::Key_Up) << "edtRemark" << 0 << 0;
        // A combo keeps Down for its own items and moves with Right and Left instead.
        QTest::newRow("combo keeps down") << "cboRoomType" << int(Qt::Key_Down) << "cboRoomType" << 0 << 0;
        QTest::newRow("combo right") << "cboRoomType" << int(Qt::Key_Right) << "edtRemark" << 0 << 0;
        QTest::newRow("combo left") << "cboRoomType" << int(Qt::Key_Left) << "edtGuestName" << 0 << 0;
        // Return in the search word clicks the panel's search button once and leaves focus where
        // it is.
        QTest::newRow("enter before search")
            << "edtSearchWord" << int(Qt::Key_Return) << "edtSearchWord" << 1 << 0;
        // F1 clicks the picker button beside edtRoomNo; a field without one ignores F1.
        QTest::newRow("f1 picker") << "edtRoomNo" << int(Qt::Key_F1) << "edtRoomNo" << 0 << 1;
        QTest::newRow("f1 without picker") << "edtGuestName" << int(Qt::Key_F1) << "edtGuestName" << 0 << 0;
        // A memo keeps Return for its own line breaks.
        QTest::newRow("memo takes enter") << "memNote" << int(Qt::Key_Return) << "memNote" << 0 << 0;
    }
    void navigation()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QFETCH(int, searches);
        QFETCH(int, pickers);

        QWidget form;
        auto *panSearch = make<QFrame>(&form, "panSearch");
        make<TwEdit>(panSearch, "edtSearchWord");
        auto *bbtSearch = make<QPushButton>(panSearch, "bbtSearch");
        auto *panMain = make<QFrame>(&form, "panMain");
        make<TwEdit>(panMain, "edtRoomNo");
        auto *sbtSearchRoomNo = make<QToolButton>(panMain, "sbtSearchRoomNo");
        sbtSearchRoomNo->setFocusPolicy(Qt::NoFocus); // a speed button takes no focus
        make<TwEdit>(panMain, "edtGuestName");
        auto *combo = make<TwCombo>(panMain, "cboRoomType");
        combo->setEntries({QStringLiteral("STD"), QStringLiteral("DLX")},
                          {QStringLiteral("1"), QStringLiteral("2")});
        make<TwEdit>(panMain, "edtRemark");
        auto *panNote = make<QFrame>(&form, "panNote");
        make<QPlainTextEdit>(panNote, "memNote");
        InstallFieldKeys(&form);
        // The spies are attached before any key is sent, so their counts are the clicks caused by
        // that key alone.
        QSignalSpy search(bbtSearch, &QPushButton::clicked);
        QSignalSpy picker(sbtSearchRoomNo, &QToolButton::clicked);
        QVERIFY(activate(&form));

        auto *start = form.findChild<QWidget *>(from);
        start->setFocus();
        // Checked first, so a wrong result below cannot come from focus never reaching the start
        // field.
        QCOMPARE(QApplication::focusWidget(), start);
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QCOMPARE(search.size(), searches);
        QCOMPARE(picker.size(), pickers);
    }

    void wrapEndsTheEvent()
    {
        QWidget form;
        auto *panel = make<QFrame>(&form, "panMain");
        auto *first = make<TwEdit>(panel, "edtFirst");
        auto *last = make<TwEdit>(panel, "edtLast");
        make<TwEdit>(&form, "edtOutside");
        QVERIFY(activate(&form));
        // FocusFirstInGroup moves focus to the first field of the same panel, passing over
        // edtOutside, then throws EAbort so the current event handling ends.
        QVERIFY_THROWS_EXCEPTION(EAbort, FocusFirstInGroup(last));
        QCOMPARE(QApplication::focusWidget(), first);
        // The mirror case moves to the last field of the panel.
        QVERIFY_THROWS_EXCEPTION(EAbort, FocusLastInGroup(first));
        QCOMPARE(QApplication::focusWidget(), last);
    }

    // ---- house style ----

    void focusColors()
    {
        QWidget form;
        auto *edit = make<TwEdit>(&form, "edtGuestName");
        auto *locked = make<TwEdit>(&form, "edtRoomNo");
        locked->setReadOnly(true);
        auto *combo = make<TwCombo>(&form, "cboRoomType");
        InstallFieldKeys(&form);
        QVERIFY(activate(&form));
        const QColor yellow = ToQColor(clYellow);
        edit->setFocus();
        // A focused edit or combo gets a yellow base; once focus leaves, the edit goes back to
        // clWindow.
        QCOMPARE(edit->palette().color(QPalette::Base), yellow);
        combo->setFocus();
        QCOMPARE(combo->palette().color(QPalette::Base), yellow);
        QCOMPARE(edit->palette().color(QPalette::Base), ToQColor(clWindow));
        const QColor before = locked->palette().color(QPalette::Base);
        locked->setFocus();
        // A read-only edit keeps its colour while focused, and after focus leaves shows clBtnFace.
        QCOMPARE(locked->palette().color(QPalette::Base), before);
        edit->setFocus();
        QCOMPARE(locked->palette().color(QPalette::Base), ToQColor(clBtnFace));
    }

    void clearPanel()
    {
        QWidget form;
        auto *panel = make<QFrame>(&form, "panData");
        auto *inner = make<QFrame>(panel, "panInner");
        auto *edit = make<TwEdit>(inner, "edtGuestName");
        edit->setText(QStringLiteral("홍길동"));
        auto *num = make<TwNumEdit>(panel, "nedAmount");
        num->setValue(qint64(5000));
        auto *mask = make<TwMaskEdit>(panel, "medCheckInDate");
        mask->setEditMask(QStringLiteral("9999-99-99;0; "));
        mask->setValue(QStringLiteral("20240105"));
        auto *combo = make<TwCombo>(panel, "cboRoomType");
        combo->setItems({QStringLiteral("A"), QStringLiteral("B")});
        combo->setCurrentIndex(1);
        auto *value = make<TwLabel>(panel, "wlbRoomTypeName");
        value->setText(QStringLiteral("스탠다드"));
        // The borderless label's text survives the clearing while wlbRoomTypeName's is emptied.
        auto *caption = make<TwLabel>(panel, "wLabel1");
        caption->setBorderStyle(TwLabel::NoBorder);
        caption->setText(QStringLiteral("* 객실유형"));
        auto *sum = make<TwNumLabel>(panel, "nlbTotal");
        sum->setValue(Decimal::fromInt(7));
        auto *memo = make<QPlainTextEdit>(panel, "memRemark");
        memo->setPlainText(QStringLiteral("메모"));
        auto *image = make<QLabel>(panel, "imgPhoto");
        QPixmap pm(4, 4);
        pm.fill(Qt::black);
        image->setPixmap(pm);
        // six levels down is beyond the panel's reach
        QWidget *deep = panel;
        // Five plain widgets plus the edit put edtFar six levels below the panel, while
        // edtGuestName, two levels down, is cleared.
        for (int i = 0; i < 5; ++i)
            deep = new QWidget(deep);
        auto *far = make<TwEdit>(deep, "edtFar");
        far->setText(QStringLiteral("stays"));
        auto *outside = make<TwEdit>(&form, "edtOutside");
        outside->setText(QStringLiteral("stays"));

        // Clearing resets each kind to its empty state: empty text, zero numbers, the first combo
        // entry, no pixmap.
        ClearPanel(panel);
        QCOMPARE(edit->text(), QString());
        QVERIFY(num->value().isZero());
        QCOMPARE(mask->value(), QString());
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(value->text(), QString());
        QCOMPARE(caption->text(), QStringLiteral("* 객실유형"));
        QVERIFY(sum->value().isZero());
        QCOMPARE(memo->toPlainText(), QString());
        QVERIFY(image->pixmap().isNull());
        QCOMPARE(far->text(), QStringLiteral("stays"));
        QCOMPARE(outside->text(), QStringLiteral("stays"));
    }

    void panelLock()
    {
        QWidget form;
        auto *panel = make<QFrame>(&form, "panData");
        auto *edit = make<TwEdit>(panel, "edtRoomNo");
        auto *num = make<TwNumEdit>(panel, "nedNights");
        auto *combo = make<TwCombo>(panel, "cboRoomType");
        auto *picker = make<QToolButton>(panel, "sbtSearchRoomNo");
        // Locking makes each edit read-only and disabled, drops it from the tab order and paints
        // it clBtnFace; the combo and the button are disabled.
        SetPanelEditable(panel, false);
        for (QLineEdit *e : {static_cast<QLineEdit *>(edit), static_cast<QLineEdit *>(num)}) {
            QVERIFY(e->isReadOnly());
            QVERIFY(!e->isEnabled());
            QVERIFY(!(e->focusPolicy() & Qt::TabFocus));
            QCOMPARE(e->palette().color(QPalette::Base), ToQColor(clBtnFace));
        }
        QVERIFY(!combo->isEnabled());
        QVERIFY(!picker->isEnabled());
        // Unlocking restores editing and tab focus and paints a plain white base.
        SetPanelEditable(panel, true);
        QVERIFY(!edit->isReadOnly() && edit->isEnabled() && (edit->focusPolicy() & Qt::TabFocus));
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(combo->isEnabled() && picker->isEnabled());
    }

    void forbiddenComponents()
    {
        QWidget form;
        make<TwEdit>(&form, "edtGood");
        make<QLineEdit>(&form, "edtPlain");
        make<QSpinBox>(&form, "spnCount"); // its own line edit is no component of the form
        auto *help = make<QToolButton>(&form, "sbtHelp");
        help->setText(QStringLiteral("도움말"));
        // A grid's own cell editors are no components of the form either.
        auto *grid = make<TRealGrid>(&form, "rgrGrid");
        // Each spec is a title followed by ;options, and the key, readonly, num and display
        // options decide the colours checked below.
        grid->setColumnSpecs({QStringLiteral("객실번호;key"), QStringLiteral("유형;readonly"),
                              QStringLiteral("금액;type=num"), QStringLiteral("비고;display")});
        grid->appendRow(RowStatus::Unchanged, {QStringLiteral("01203"), QStringLiteral("STD")});
        // Opening a cell editor creates a line edit inside the grid, which the style check must
        // not report.
        grid->showEditor();
        ModalScript script;
        // The expected box is answered by pressing bbtOk on the TfrmDZP911 form.
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        // ApplyFormStyle reports forbidden controls in one box ending with their class name; only
        // edtPlain, the plain QLineEdit, is listed.
        ApplyFormStyle(&form);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("사용이 금지된 컴포넌트가 사용되었습니다.\r\r"
                                                            "전산실로 문의하십시요.\r\rQLineEdit")});
        // The help button gets the what's-this cursor.
        QCOMPARE(help->cursor().shape(), Qt::WhatsThisCursor);
        // house colours; key and display columns keep the colour that marks them
        QCOMPARE(grid->column(0).color(), KeyColumnColor);
        QCOMPARE(grid->column(1).color(), HouseColor::ReadOnlyColumn);
        // The num column gets white, and the titles take the house title colours.
        QCOMPARE(grid->column(2).color(), clWhite);
        QCOMPARE(grid->column(3).color(), clBtnFace);
        QCOMPARE(grid->column(2).titleColor(), HouseColor::GridTitle);
        QCOMPARE(grid->column(2).titleFontColor(), clWhite);
    }
};

QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
