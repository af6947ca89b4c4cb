// The column builders of the inquiry family: each names the same column as the full
// aggregate it stands for, field by field, and a modifier changes only its own field.
#include "app/forms/Columns.h"

#include <QTest>

using namespace col;

namespace {

// T and F go into every builder and every spelled aggregate, so each row differs only in what the
// builder itself chooses.
const QString T = QStringLiteral("객실번호");
const QString F = QStringLiteral("ROOM_NO");

} // namespace

class TestColumns : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a builder call with the full aggregate it must equal, and trailing members
    // left out take the aggregate's defaults. "text wide" spells only {T, F, 200}, while "text"
    // shows TextCol giving Left, no format and Print, so that row holds only while those are also
    // the aggregate's defaults.
    void builders_data()
    {
        QTest::addColumn<InquiryColumn>("built");
        QTest::addColumn<InquiryColumn>("spelled");

        const QString amount = QStringLiteral(",0"), date = QStringLiteral("9999-99-99");
        QTest::newRow("text") << TextCol(T, F) << InquiryColumn{T, F, 80, Left, {}, Print};
        QTest::newRow("text wide") << TextCol(T, F, 200) << InquiryColumn{T, F, 200};
        QTest::newRow("centred") << CenterCol(T, F, 55) << InquiryColumn{T, F, 55, Center, {}, Print};
        QTest::newRow("key") << KeyCol(T, F, 60) << InquiryColumn{T, F, 60, Center, {}, Print | Sort};
        QTest::newRow("number") << NumberCol(T, F, 35) << InquiryColumn{T, F, 35, Right};
        QTest::newRow("amount") << AmountCol(T, F, 90) << InquiryColumn{T, F, 90, Right, amount, Print | Sum};
        // AmountCol without a width gives 80, and Summed(false) clears Sum but leaves Print.
        QTest::newRow("amount unsummed")
            << AmountCol(T, F).Summed(false) << InquiryColumn{T, F, 80, Right, amount, Print};
        QTest::newRow("date sorted") << DateCol(T, F, 85).Sorted()
                                     << InquiryColumn{T, F, 85, Center, date, Print | Sort};
        QTest::newRow("time") << TimeCol(T, F) << InquiryColumn{T, F, 60, Center, QStringLiteral("99:99")};
        QTest::newRow("clock") << ClockCol(T, F)
                               << InquiryColumn{T, F, 70, Center, QStringLiteral("99:99:99")};
        // HiddenCol gives width 0 and flags of Hidden alone, without Print.
        QTest::newRow("hidden") << HiddenCol(T, F) << InquiryColumn{T, F, 0, Left, {}, Hidden};
        // Modifiers run left to right and each sets only its own member: Printed() adds Print next
        // to Hidden, and PaperWidth fills printWidth, the eighth member.
        QTest::newRow("hidden printed")
            << HiddenCol(T, F).Aligned(Center).Formatted(date).Printed().PaperWidth(68)
            << InquiryColumn{T, F, 0, Center, date, Hidden | Print, {}, 68};
        // Printing turned off on a text column is expected as NoPrint, not as the flags with Print
        // cleared.
        QTest::newRow("not printed") << TextCol(T, F).Printed(false)
                                     << InquiryColumn{T, F, 80, Left, {}, NoPrint};
        QTest::newRow("key unsorted")
            << KeyCol(T, F).Sorted(false) << InquiryColumn{T, F, 80, Center, {}, Print};
        QTest::newRow("member's, grouped, printed under another title")
            << AmountCol(T, F, 72)
                   .MembershipOnly()
                   .PrintedAs(QStringLiteral("RMS"))
                   .PaperWidth(40)
                   .InGroup(QStringLiteral("WEEKDAY"))
            << InquiryColumn{T,
                             F,
                             72,
                             Right,
                             amount,
                             Print | Sum | MembershipOnly,
                             QStringLiteral("RMS"),
                             40,
                             QStringLiteral("WEEKDAY")};
        // Hidden() adds Hidden, then Printed(false) and Summed(false) take away Print and Sum, so
        // only Hidden is left.
        QTest::newRow("shown hidden") << AmountCol(T, F, 75).Hidden().Printed(false).Summed(false)
                                      << InquiryColumn{T, F, 75, Right, amount, Hidden};
    }
    // Comparing member by member, instead of the whole struct at once, makes a failure name the
    // member that differs.
    void builders()
    {
        QFETCH(InquiryColumn, built);
        QFETCH(InquiryColumn, spelled);
        QCOMPARE(built.title, spelled.title);
        QCOMPARE(built.field, spelled.field);
        QCOMPARE(built.width, spelled.width);
        QCOMPARE(built.align, spelled.align);
        QCOMPARE(built.format, spelled.format);
        QCOMPARE(built.flags, spelled.flags);
        QCOMPARE(built.printTitle, spelled.printTitle);
        QCOMPARE(built.printWidth, spelled.printWidth);
        QCOMPARE(built.group, spelled.group);
    }

    // A modifier returns a changed copy: a shared column stays as declared.
    void modifiersCopy()
    {
        // room is const, so Sorted and PaperWidth must work on a const column and hand back a new
        // one.
        const InquiryColumn room = KeyCol(T, F, 60);
        const InquiryColumn printed = room.Sorted(false).PaperWidth(50);
        QCOMPARE(room.flags, unsigned(Print | Sort));
        QCOMPARE(room.printWidth, 0);
        QCOMPARE(printed.flags, unsigned(Print));
        QCOMPARE(printed.printWidth, 50);
    }
};

QTEST_GUILESS_MAIN(TestColumns)
#include "tst_columns.moc"
