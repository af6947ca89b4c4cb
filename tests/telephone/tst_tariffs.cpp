// The tariff screens of the telephone site: new and changed rows saved with their
// author, the checks of each screen, the area filter and the carrier lookup.
#include "ModalScript.h"
#include "../common/PickerDriver.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Session.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "telephone/DFH040.h"
#include "telephone/DFI020.h"

#include <QTest>

#include <memory>

namespace {

// The object name of the message dialog that every refusal in these tests shows; each such test
// answers it by pressing bbtOk, and script.lastShown() then returns its text.
const QString kError = QStringLiteral("TfrmDZP911");

// Queues the expectation that TfrmDZP040 opens, gets the password typed and is confirmed. Saving
// tests call this before F2, and script.pending() reaching 0 afterwards proves the dialog really
// appeared.
void expectPassword(ModalScript &script)
{
    script.expect(QStringLiteral("TfrmDZP040"))
        .type(QStringLiteral("edtPassWord"), QStringLiteral("admin01"))
        .press(QStringLiteral("bbtOK"));
}

// Collects one grid column top to bottom. cellValue takes the column first and the row second. An
// empty grid gives an empty list.
QStringList column(TRealGrid *g, int col)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        out << g->cellValue(col, r);
    return out;
}

} // namespace

class TestTariffs : public ScreenCase
{
    Q_OBJECT

private:
    void setUp() override
    {
        LoginUserName = QStringLiteral("김관리");
        OperatorEmpNo.clear();
        ClientIP = QStringLiteral("10.1.2.3");
    }

private slots:
    // A new carrier takes TAX 30 and zone 10; its call type shows its name; the save
    // records the operator and the workstation, also on a changed row.
    void carrierSavedWithAuthor()
    {
        ModalScript script;
        TfrmDFI020 s;
        showActive(&s);
        // F3 queries the list and F4 starts a new row, which must arrive with TAX 30 and zone 10
        // already filled in.
        press(&s, Qt::Key_F3);
        QCOMPARE(column(s.rgrGrid, 0), (QStringList{"001", "002"}));
        press(&s, Qt::Key_F4);
        QCOMPARE(s.edtTax->text(), QStringLiteral("30"));
        QCOMPARE(s.edtZone->text(), QStringLiteral("10"));
        typeInto(s.edtCode, QStringLiteral("003"));
        typeInto(s.edtName, QStringLiteral("새통신"));
        typeInto(s.edtGubun, QStringLiteral("2"));
        // Moving focus out of edtGubun is what fills wlbGubunName, so the label is read only after
        // this. Call type 2 gives 시외.
        s.edtTax->setFocus();
        QCOMPARE(s.findChild<TwLabel *>(QStringLiteral("wlbGubunName"))->text(), QStringLiteral("시외"));
        expectPassword(script);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT CODE, NAME, GUBUN, TAX, ZONE, I_EMP_NO, I_IP FROM SMDRCORP"
                                        " WHERE CODE = '003'")),
            QStringList{"003|새통신|2|30|10|90001|local"});

        // Row 0 is carrier 001, by the F3 order checked above. Saving this row updates it, so the
        // author lands in U_EMP_NO and U_IP instead of I_EMP_NO and I_IP.
        clickCell(s.rgrGrid, 0, 0);
        typeInto(s.edtName, QStringLiteral("한국통신2"));
        // Leaving edtName commits the typed name before F2 saves.
        s.edtCode->setFocus();
        expectPassword(script);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT NAME, U_EMP_NO, U_IP FROM SMDRCORP WHERE CODE = '001'")),
                 QStringList{"한국통신2|90001|local"});
    }

    // A call type that is no 'DF001' code is refused before anything is written.
    void carrierCallTypeChecked()
    {
        ModalScript script;
        TfrmDFI020 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(s.edtCode, QStringLiteral("009"));
        typeInto(s.edtName, QStringLiteral("없는구분"));
        typeInto(s.edtGubun, QStringLiteral("9"));
        s.edtTax->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("Call Type이(가) 잘못 입력되었습니다."));
        // A count of 0 proves the refusal happened before any insert, not after one.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM SMDRCORP WHERE CODE = '009'")),
                 QStringList{"0"});
    }

    // Boundary rows: 0 and 99 are accepted, while 100 and -1 must be refused with the zone
    // message.
    void unitRateZone_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("saved");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("99") << "99" << true;
        QTest::newRow("100") << "100" << false;
        QTest::newRow("negative") << "-1" << false;
    }
    // Zones 0 to 99; the carrier picked with F1 in the carrier lookup.
    void unitRateZone()
    {
        QFETCH(QString, zone);
        QFETCH(bool, saved);
        // Emptying the table lets the exact single-row comparison below see only this save.
        TestDb::write(QStringLiteral("DELETE FROM SMDRDOSU"));
        ModalScript script;
        TfrmDFI040 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        // The lookup must list two carriers. Double-clicking row 1 picks the second one, which the
        // checks after F1 expect to be 002 데이콤.
        script.expect(QStringLiteral("TfrmDFH040")).run([](QDialog &d) {
            auto &popup = static_cast<TfrmDFH040 &>(d);
            QCOMPARE(popup.cdsQuery.recordCount(), 2);
            shoot(d, QStringLiteral("DFH040"));
            doubleClickRow(popup.rgrGrid, popup.cdsQuery, 1);
        });
        s.edtCorpCode->setFocus();
        press(&s, Qt::Key_F1);
        QCOMPARE(s.edtCorpCode->text(), QStringLiteral("002"));
        QCOMPARE(s.findChild<TwLabel *>(QStringLiteral("wlbCorpCodeName"))->text(), QStringLiteral("데이콤"));
        s.edtZone->setFocus();
        s.edtZone->setMaxLength(3); // typed past the field's width to reach the check
        typeInto(s.edtZone, zone);
        typeInto(s.edtDc, QStringLiteral("1"));
        typeInto(s.edtSec, QStringLiteral("60"));
        typeInto(s.edtAmt, QStringLiteral("70.5"));
        s.edtCorpCode->setFocus();
        if (saved)
            expectPassword(script);
        else
            script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        if (saved) {
            QCOMPARE(
                TestDb::rows(QStringLiteral("SELECT CORPCODE, ZONE, DC, SEC, AMT, I_EMP_NO FROM SMDRDOSU")),
                QStringList{QStringLiteral("002|%1|1|60|70.5|90001").arg(zone)});
            shoot(s, QStringLiteral("DFI040"));
        } else {
            QCOMPARE(script.lastShown(), QStringLiteral("지역구분이(가) 잘못 입력되었습니다."));
            QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM SMDRDOSU")), QStringList{"0"});
        }
    }

    // Hour 24 is refused with the text of an empty code.
    void hourCode24Refused()
    {
        // The table is emptied so that the count of 0 at the end shows the refused save wrote
        // nothing.
        TestDb::write(QStringLiteral("DELETE FROM SMDRTIME"));
        ModalScript script;
        TfrmDFI050 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(s.edtCode, QStringLiteral("24"));
        typeInto(s.edtNormal, QStringLiteral("1"));
        typeInto(s.edtWeekend, QStringLiteral("2"));
        typeInto(s.edtHoliday, QStringLiteral("3"));
        s.edtCode->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("시간코드을(를) 입력하여 주십시요."));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM SMDRTIME")), QStringList{"0"});
    }

    // The call-type filter lists the areas whose call type begins with it.
    void areaFilter()
    {
        ModalScript script;
        TfrmDFI030 s;
        showActive(&s);
        typeInto(s.edtCallType, QStringLiteral("2"));
        press(&s, Qt::Key_F3);
        // Filtering on 2 must give four rows. removeDuplicates returns the number it removed, so 3
        // of 4 removed means all four rows share one value in column 2.
        QCOMPARE(column(s.rgrGrid, 2).size(), 4);
        QCOMPARE(column(s.rgrGrid, 2).removeDuplicates(), 3);
        shoot(s, QStringLiteral("DFI030"));
        // After F8 and an emptied filter, F3 must list all seven areas, so an empty call type
        // restricts nothing.
        press(&s, Qt::Key_F8);
        s.edtCallType->setFocus();
        s.edtCallType->clear();
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 7);
    }
};

// Generates main, which runs every private slot as a test. Each _data slot feeds its same-named
// test once per row.
QTEST_MAIN(TestTariffs)
#include "tst_tariffs.moc"
