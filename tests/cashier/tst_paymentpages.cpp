// The locker, group, voucher and prepaid pages of the payment-means form in the settlement:
// filled as a cashier fills them, the checks each page makes with their texts, and what a
// payment of each page writes besides its folio line.
#include "ModalScript.h"
#include "PaymentLedgers.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Session.h"
#include "cashier/DZM000Form.h"
#include "common/Numbering.h"
#include "common/Pickers.h"
#include "platform/WControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QLatin1String>
#include <QTest>

#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");

// The payment lines of 60201 홍길동 written by the test (the demo's deposit is line 1):
// pay code, amount, raise kind, reference, remarks, state and the kind's pay sequence.
QStringList newLines()
{
    // COALESCE turns NULL columns into empty texts, so a row with no reference or remarks still
    // yields a fixed number of fields. pagePayments compares each row as one text with its columns
    // joined by '|', for example "160|30000|30|5000000002||N|1". An empty list means the form
    // wrote no payment line.
    return TestDb::rows(QStringLiteral(
        "SELECT PAY_CODE, PAY_AMT, RAISE_GUBUN, COALESCE(REFERENCE, ''), COALESCE(REMARKS, ''), ITEM_STAT,"
        "       COALESCE(SEQ_NO1::TEXT, '')"
        "  FROM DC030MS WHERE RSV_NO = 'R100000001' AND SEQ_NO > 1 ORDER BY SEQ_NO"));
}

// A host as the settlement screen is to the form.
struct SettlementHost
{
    // The widget owns the form as its child, so destroying the host also destroys the form; form
    // is only a non-owning pointer.
    QWidget widget;
    TfrmDZM000 *form = nullptr;
    // The object name and the "DCI010" code passed in make the form run as it does when the
    // settlement screen embeds it.
    SettlementHost()
    {
        widget.setObjectName(QStringLiteral("frmDCI010"));
        widget.resize(640, 480);
        form = new TfrmDZM000(&widget, TfrmDZM000::Mode::Settlement, QStringLiteral("DCI010"));
        form->embedInto(&widget);
    }
};

} // namespace

class TestPaymentPages : public ScreenCase
{
    Q_OBJECT

public:
    // The place "1001" here is the same place that open(), the fixtures' SQL and GetCashPaidAmount
    // use.
    TestPaymentPages() : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}}) {}

private:
    // The settlement's form on the stay of 60201 with the row's member number, on the page
    // of the pay code.
    std::unique_ptr<SettlementHost> open(const QString &payCode, const QString &memberNo)
    {
        // The check sits in a lambda because QCOMPARE returns from the function it is in, and
        // open() returns a value. A failed check is still recorded, but open() then carries on and
        // returns the host.
        auto h = std::make_unique<SettlementHost>();
        [] {
            QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        }(); // the calling screen confirmed him
        // The context is positional: place, reservation, "1", room, the row's member number, an
        // empty field and "90001". The reservation and room must match the ones newLines() and
        // GetCashPaidAmount query.
        h->form->SetPaymentContext({QStringLiteral("1001"), QStringLiteral("R100000001"), QStringLiteral("1"),
                                    QStringLiteral("60201"), memberNo, QString(), QStringLiteral("90001")});
        showActive(&h->widget);
        // The same lambda wrapping applies to ShowPayPage, which must report true for the pay
        // code, for example "140", "150", "160" or "430". PageControl1Change is then called
        // explicitly after the page switch.
        [&] { QVERIFY(h->form->ShowPayPage(payCode)); }();
        h->form->PageControl1Change();
        return h;
    }

    // The clerk's steps, from the page's first input on: a text is typed into the input
    // that has the focus ("" leaves it as it is), then Enter; "kind=XX" chooses the voucher
    // kind in the focused combo, then Enter; "sql=..." is another workstation's write
    // meanwhile.
    static void fill(SettlementHost &h, const QStringList &steps)
    {
        // Every step except an "sql=" step ends with Enter. For example, {"kind=01", "5000000002",
        // "30001"} chooses kind 01 and presses Enter, types the number and presses Enter, then
        // types the amount; that last Enter is the one that tries to save.
        for (const QString &step : steps) {
            // An "sql=" step presses no key and needs no focus. It only changes the database
            // between two inputs, so the form's later checks see the new data.
            if (step.startsWith(QLatin1String("sql="))) {
                TestDb::write(step.mid(4));
                continue;
            }
            // The focus check stops the steps once a stray dialog or window has taken the focus.
            // QVERIFY2 returns from fill() only, and the calling test then fails on its own
            // comparisons.
            QWidget *f = QApplication::focusWidget();
            QVERIFY2(f && h.widget.isAncestorOf(f), qPrintable(step));
            if (step.startsWith(QLatin1String("kind="))) {
                auto *combo = qobject_cast<TwCombo *>(f);
                QVERIFY2(combo, qPrintable(f->objectName()));
                // setValue picks the kind by its code ("01", "02", "03") rather than by its
                // displayed text.
                combo->setValue(step.mid(5));
            } else if (!step.isEmpty()) {
                typeInto(f, step);
            }
            // An empty step sends only this Enter, which moves on from an input the form
            // pre-filled or left blank.
            press(&h.widget, Qt::Key_Return);
        }
    }

    // What a control shows: a number's value, a masked input's value, a text; "ro:" before
    // the name asks whether the input is read-only.
    static QString shownBy(QWidget &screen, const QString &name)
    {
        // If the named control is missing or is not a QLineEdit, the answer is "no", the same as
        // for an editable input.
        if (name.startsWith(QLatin1String("ro:"))) {
            auto *e = named<QLineEdit>(screen, name.mid(3));
            return e && e->isReadOnly() ? QStringLiteral("yes") : QStringLiteral("no");
        }
        QWidget *w = namedControl(screen, name);
        // The number and mask controls are tried before QLineEdit and QLabel. So if one of them
        // derives from those, it reports its value rather than its raw text.
        if (auto *n = qobject_cast<TwNumEdit *>(w))
            return n->valueText();
        if (auto *n = qobject_cast<TwNumLabel *>(w))
            return n->valueText();
        if (auto *m = qobject_cast<TwMaskEdit *>(w))
            return m->value();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        // "?" can never equal an expected text, so a wrong or missing control name fails the
        // comparison instead of passing silently.
        return QStringLiteral("?");
    }

private slots:
    // Each page's checks, on leaving an input and at the last Enter, with the page's words;
    // a refused payment writes nothing.
    void pageChecks_data()
    {
        // In each row, shown lists the message texts in the order they appear. pageChecks queues
        // one acknowledgement per text, so any extra or missing message fails.
        QTest::addColumn<QString>("payCode");
        QTest::addColumn<QString>("memberNo"); // of the settlement's row
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        const QString notInHouse = QStringLiteral("내장중인 락카번호가 아닙니다.");
        const QString beingSettled =
            QStringLiteral("선택하신 락카번호는 정산 처리중입니다. 골프장 프론트에 문의 하십시요");
        QTest::newRow("no locker") << "140"
                                   << "" << QStringList{"", "10000"}
                                   << QStringList{"락카번호을(를) 입력하여 주십시요."};
        QTest::newRow("locker paid at the golf front")
            << "140"
            << "" << QStringList{"0103"} << QStringList{notInHouse};
        QTest::newRow("locker already charged") << "140"
                                                << "" << QStringList{"0104"} << QStringList{beingSettled};
        // The locker passes the check on leaving its field; the sale inserted afterwards is caught
        // again at the final Enter. Both messages are expected at that point, because the amount
        // "0" is also refused.
        QTest::newRow("locker charged meanwhile, no amount")
            << "140"
            << ""
            << QStringList{"0101",
                           "sql=INSERT INTO HA090MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, SALE_AMT)"
                           " SELECT TASK_DATE, '0101', '01', 20000 FROM DZ010MS WHERE UPJANG_CODE = '1001'",
                           "0"}
            << QStringList{beingSettled, "락카후불 입금금액을(를) 입력하여 주십시요."};
        // The same locker turns into one paid at the golf front between the field and the final
        // Enter, and the final check refuses it with the not-in-house text.
        QTest::newRow("locker paid meanwhile")
            << "140"
            << ""
            << QStringList{"0101", "sql=UPDATE HA010MS SET PAY_YN = 'Y' WHERE LOCKER_NO = '0101'", "35000"}
            << QStringList{notInHouse};
        QTest::newRow("no group") << "150"
                                  << "" << QStringList{"", "50000"}
                                  << QStringList{"단체번호을(를) 입력하여 주십시요."};
        QTest::newRow("group without payment kind")
            << "150"
            << "5110000003" << QStringList{"", "50000"}
            << QStringList{"해당 단체에 대한 정보가 정확하지 않습니다."};
        QTest::newRow("unknown group") << "150"
                                       << "5110000099" << QStringList{"", "50000"}
                                       << QStringList{"해당 단체에 대한 정보가 정확하지 않습니다."};
        QTest::newRow("group of another place") << "150"
                                                << "5110000001" << QStringList{"", "50000"}
                                                << QStringList{"해당 단체에 대한 정보가 정확하지 않습니다."};
        QTest::newRow("group, no amount") << "150"
                                          << "5110000004" << QStringList{"", "0"}
                                          << QStringList{"단체후불 입금금액을(를) 입력하여 주십시요."};
        QTest::newRow("no voucher kind")
            << "160"
            << "" << QStringList{"", "10000"} << QStringList{"상품권 번호을(를) 입력하여 주십시요."};
        // Voucher 5000000002 has 30000 left (face 50000, 20000 used, as pagePayments shows), so
        // 30001 is refused.
        QTest::newRow("own voucher, a won above what is left")
            << "160"
            << "" << QStringList{"kind=01", "5000000002", "30001"}
            << QStringList{"상품권 입금금액이(가) 잘못 입력되었습니다."};
        QTest::newRow("own voucher, no amount") << "160"
                                                << "" << QStringList{"kind=01", "5000000001", "0"}
                                                << QStringList{"상품권 입금금액을(를) 입력하여 주십시요."};
        // The voucher is used up before its number is typed, so it is refused on leaving the
        // number field, with the error code and text in one message.
        QTest::newRow("own voucher used up")
            << "160"
            << ""
            << QStringList{"kind=01", "sql=UPDATE KD010MS SET USE_AMT = PUB_AMT WHERE PUB_NO = '5000000002'",
                           "5000000002"}
            << QStringList{
                   "오류가 발생되었습니다.\r\r에러코드 : 0002\r에러내용 : 사용할 수 없는 상품권입니다."};
        // The kind "02" voucher has a face of 30000 (pagePayments takes that amount when Enter is
        // pressed on the pre-filled input), so 30001 is refused.
        QTest::newRow("another company's voucher above its face")
            << "160"
            << "" << QStringList{"kind=02", "30001"}
            << QStringList{"상품권 입금금액이(가) 잘못 입력되었습니다."};
        QTest::newRow("no prepaid company")
            << "430"
            << "" << QStringList{"", "10000"} << QStringList{"선수금대체 회원번호을(를) 입력하여 주십시요."};
        // An ended contract gives the same message as no company at all, so the row's member
        // number is not kept as a valid prepaid company.
        QTest::newRow("prepaid contract ended")
            << "430"
            << "5120000105" << QStringList{"", "10000"}
            << QStringList{"선수금대체 회원번호을(를) 입력하여 주십시요."};
        // Company 5120000103 has a prepaid balance of 800000 (300000 plus 500000 in pagePayments),
        // so 800001 exceeds it by one won.
        QTest::newRow("above the prepaid balance")
            << "430"
            << "5120000103" << QStringList{"", "800001"} << QStringList{"입금금액이 선수금잔액보다 큽니다."};
        QTest::newRow("prepaid balance used up")
            << "430"
            << "5120000104" << QStringList{"", "1"} << QStringList{"입금금액이 선수금잔액보다 큽니다."};
        QTest::newRow("prepaid, no amount") << "430"
                                            << "5120000101" << QStringList{"", "0"}
                                            << QStringList{"선수금대체 입금금액을(를) 입력하여 주십시요."};
    }
    void pageChecks()
    {
        QFETCH(QString, payCode);
        QFETCH(QString, memberNo);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        // The snapshot is taken before the form opens, so anything the form writes while opening
        // or filling shows up in the final comparison.
        const QStringList before = PaymentLedgers::records();
        auto h = open(payCode, memberNo);
        ModalScript script;
        // The answers are queued before any step, because each message is modal and opens during a
        // key press inside fill().
        for (int i = 0; i < shown.size(); ++i)
            script.answer(QStringLiteral("bbtOk"), kError);
        fill(*h, steps);
        QCOMPARE(script.shown(), shown);
        // Zero pending answers means every queued acknowledgement was used, so no expected message
        // was skipped.
        QCOMPARE(script.pending(), 0);
        // A refusal must leave the folio untouched: no payment line beyond the demo's deposit.
        QCOMPARE(newLines(), QStringList());
        // only what the other workstation wrote
        if (!steps.join(u' ').contains(QLatin1String("sql=")))
            QCOMPARE(PaymentLedgers::records(), before);
    }

    // A payment of each page: its folio line, the kind's own record and sequence, the
    // balances it moves; the page is empty again for the next payment.
    void pagePayments_data()
    {
        QTest::addColumn<QString>("fixture"); // the site's settings before the form opens
        QTest::addColumn<QString>("payCode");
        QTest::addColumn<QString>("memberNo");
        QTest::addColumn<QStringList>("steps");
        // line is the single expected newLines() row: pay code, amount, raise kind, reference,
        // remarks, state and sequence, joined by '|'.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("added");   // records written
        QTest::addColumn<QStringList>("removed"); // records changed, as they were
        // For a locker, the reference and remarks both hold the locker number and its sequence
        // joined by '-', here 0101 and 01. That key also names the HA090MS record.
        QTest::newRow("locker") << ""
                                << "140"
                                << "" << QStringList{"0101", "35000"} << "140|35000|30|0101-01|0101-01|N|1"
                                << QStringList{"HA030MS 1 35000", "HA090MS 0101-01 35000"} << QStringList();
        // the seminar held at this place
        QTest::newRow("group") << ""
                               << "150"
                               << "5110000004" << QStringList{"", "120000"} << "150|120000|30|5110000004||N|1"
                               << QStringList() << QStringList();
        // Paying exactly the 30000 left raises the voucher's used amount from 20000 to 50000. A
        // KD030MS record of 30000 is added.
        QTest::newRow("own voucher, all that is left")
            << ""
            << "160"
            << "" << QStringList{"kind=01", "5000000002", "30000"} << "160|30000|30|5000000002||N|1"
            << QStringList{"KD010MS 5000000002 50000", "KD030MS 1 30000"}
            << QStringList{"KD010MS 5000000002 20000"};
        // the number checked belongs to another own kind than the one chosen: the kind
        // follows the voucher and the number stays
        QTest::newRow("own voucher of another own kind")
            << "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM4, ITEM6, ITEM7)"
               " VALUES ('K0006', '03', '자사상품권 10만원', 'Y', 'Y', '600', '100000', '5')"
            << "160"
            << "" << QStringList{"kind=03", "5000000001", "50000"} << "160|50000|30|5000000001||N|1"
            << QStringList{"KD010MS 5000000001 50000", "KD030MS 1 50000"}
            << QStringList{"KD010MS 5000000001 0"};
        // The amount input is left as the page filled it, so the paid amount is the voucher's face
        // of 30000.
        QTest::newRow("another company's voucher at its face")
            << ""
            << "160"
            << "" << QStringList{"kind=02", ""} << "160|30000|30|T||N|1" << QStringList{"KD030MS 1 30000"}
            << QStringList();
        // The 350000 is taken from the oldest deposit first: deposit 1 goes from 300000 to 0 and
        // takes 300000, and the remaining 50000 brings deposit 2 from 500000 to 450000. A VG090DT
        // detail of 350000 is written, and the kind's sequence in the line is 0.
        QTest::newRow("prepaid, oldest deposit first")
            << ""
            << "430"
            << "5120000103" << QStringList{"", "350000"} << "430|350000|30|5120000103||N|0"
            << QStringList{"VG090DT 5120000103 1 350000", "VG090MS 5120000103 1 0",
                           "VG090MS 5120000103 2 450000"}
            << QStringList{"VG090MS 5120000103 1 300000", "VG090MS 5120000103 2 500000"};
        // 900000 is more than any balance these rows show, yet the payment is saved. Only a
        // VG090DT record is written and no VG090MS deposit moves.
        QTest::newRow("prepaid without the balance check")
            << ""
            << "430"
            << "5120000101" << QStringList{"", "900000"} << "430|900000|30|5120000101||N|0"
            << QStringList{"VG090DT 5120000101 1 900000"} << QStringList();
    }
    void pagePayments()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, payCode);
        QFETCH(QString, memberNo);
        QFETCH(QStringList, steps);
        QFETCH(QString, line);
        QFETCH(QStringList, added);
        QFETCH(QStringList, removed);
        if (!fixture.isEmpty())
            TestDb::write(fixture);
        // The fixture is written before the snapshot, so its own record is not counted among the
        // changes the payment makes.
        const QStringList before = PaymentLedgers::records();
        auto h = open(payCode, memberNo);
        // The spy is attached before any step, so a save that fires during the last Enter is
        // counted.
        QSignalSpy saved(h->form, &TfrmDZM000::paymentSaved);
        ModalScript script;
        // Every step except the last is sent first. The screenshot then shows the page fully
        // filled just before the saving Enter.
        fill(*h, steps.mid(0, steps.size() - 1));
        shoot(h->widget,
              QStringLiteral("paymentpages_") + QString(QTest::currentDataTag()).replace(u' ', u'_'));
        // the stay's cash that no receipt covers yet: a save offers the cash receipt, which
        // the clerk closes
        const bool cashOpen =
            GetCashPaidAmount(QStringLiteral("1001"), QStringLiteral("R100000001"), QStringLiteral("1"),
                              QStringLiteral("01"), QStringLiteral("60201")) > 0;
        // The cash-receipt dialog is modal and opens during the saving Enter, so its handler must
        // be queued before that Enter is sent. Whether the dialog will appear is decided by asking
        // for the stay's cash amount before the save.
        if (cashOpen)
            script.expect(QStringLiteral("frmDCH011")).run([](QDialog &d) { d.close(); });
        fill(*h, steps.mid(steps.size() - 1));
        // The receipt dialog carries no message text, so ModalScript records it as one empty text.
        QCOMPARE(script.shown(), cashOpen ? QStringList{QString()} : QStringList());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(newLines(), QStringList{line});
        QStringList come, gone;
        // changes splits the difference between the two snapshots. come holds records that are new
        // or now different, and gone holds the changed ones as they were before, as the data rows'
        // added and removed columns expect.
        PaymentLedgers::changes(before, PaymentLedgers::records(), come, gone);
        QCOMPARE(come, added);
        QCOMPARE(gone, removed);
        // the bill follows the folio
        QCOMPARE(
            TestDb::rows("SELECT COUNT(*) FROM DC010MS WHERE RSV_NO = 'R100000001' AND TASK_GUBUN = '3'"),
            QStringList{"2"});
    }

    // A field's edges: what leaving it looks up and fills, what its picker (its button, F1,
    // a double click where it takes one) fills with the choice, what a cancelled choice
    // empties, and where the focus goes; the stay's member pre-fills the fields that take it.
    void fieldEdges_data()
    {
        QTest::addColumn<QString>("payCode");
        QTest::addColumn<QString>("memberNo"); // of the settlement's row
        // "pick WORD ROW": the picker searches WORD and takes the row; "close": it is
        // closed; "ok": a message is acknowledged
        QTest::addColumn<QStringList>("answers");
        // typing or pasting into the focused input ("type:...", "paste:..."), "enter", "tab",
        // "f1" and "dclick" on it, "focus:NAME", "click:NAME", "reset" (the settlement's cancel)
        QTest::addColumn<QStringList>("steps");
        // Each opened picker adds an empty text, and each acknowledged message adds its text, in
        // order.
        QTest::addColumn<QStringList>("shown"); // the texts read; a picker shows none
        // Each entry names a control whose display is read through shownBy, or "focus", which is
        // compared with the focused widget's object name.
        QTest::addColumn<QStringList>("after"); // "NAME=what it shows", "focus=NAME"
        const QString beingSettled =
            QStringLiteral("선택하신 락카번호는 정산 처리중입니다. 골프장 프론트에 문의 하십시요");
        const QString hanbitInfo = QStringLiteral("전화번호 : 02-720-0101\n참고사항 : 월말 일괄 청구");
        // Typing 0102 and pressing Enter looks up the locker's guest and sequence, then moves the
        // focus to the amount.
        QTest::newRow("locker typed")
            << "140"
            << "" << QStringList() << QStringList{"type:0102", "enter"} << QStringList()
            << QStringList{"edtLockerNo=0102", "wlbComeName=김철수", "wlbLockerSeq=01", "focus=nedGolfDefer"};
        // Tab and the chord that selects all are no characters a digit field refuses
        QTest::newRow("locker typed, Tab")
            << "140"
            << "" << QStringList() << QStringList{"type:0101", "type:0102", "tab"} << QStringList()
            << QStringList{"edtLockerNo=0102", "wlbComeName=김철수", "wlbLockerSeq=01", "focus=nedGolfDefer"};
        // The pasted text contains a letter, so the whole paste is refused and the field stays
        // empty, not reduced to its digits.
        QTest::newRow("letters pasted into the locker")
            << "140"
            << "" << QStringList() << QStringList{"paste:01a2", "enter"} << QStringList()
            << QStringList{"edtLockerNo=", "wlbComeName=", "focus=nedGolfDefer"};
        QTest::newRow("locker pasted")
            << "140"
            << "" << QStringList() << QStringList{"paste:0102", "enter"} << QStringList()
            << QStringList{"edtLockerNo=0102", "wlbComeName=김철수", "focus=nedGolfDefer"};
        // Of the pasted track "4012345678901111=2812101", the text before '=' becomes the card
        // number and the next four digits, 2812, the validity. The validity input is then
        // read-only.
        QTest::newRow("easycheck track pasted")
            << "125"
            << "" << QStringList() << QStringList{"paste:4012345678901111=2812101", "enter"} << QStringList()
            << QStringList{"edtCardNo2=4012345678901111", "medValidThru2=2812", "ro:medValidThru2=yes",
                           "focus=nedCard2"};
        QTest::newRow("locker picked by a double click")
            << "140"
            << "" << QStringList{"pick 01 0"} << QStringList{"dclick"} << QStringList{""}
            << QStringList{"edtLockerNo=0101", "wlbComeName=홍길동", "wlbLockerSeq=01", "focus=nedGolfDefer"};
        QTest::newRow("locker picked by F1")
            << "140"
            << "" << QStringList{"pick 01 1"} << QStringList{"f1"} << QStringList{""}
            << QStringList{"edtLockerNo=0102", "wlbComeName=김철수", "wlbLockerSeq=01", "focus=nedGolfDefer"};
        QTest::newRow("locker picked by its button, the amount focused")
            << "140"
            << "" << QStringList{"pick 01 1"} << QStringList{"click:sbtSearchLockerNo"} << QStringList{""}
            << QStringList{"edtLockerNo=0102", "wlbComeName=김철수", "wlbLockerSeq=01", "focus=nedGolfDefer"};
        // The picker's row is accepted first, and the locker check then refuses it. The field is
        // emptied and the focus stays on the field for another number.
        QTest::newRow("locker being settled picked")
            << "140"
            << "" << QStringList{"pick 01 2", "ok"} << QStringList{"dclick"} << QStringList{"", beingSettled}
            << QStringList{"edtLockerNo=", "focus=edtLockerNo"};
        // The first double click picks locker 0102 and the second picker is closed. A cancelled
        // choice therefore empties the locker, its guest and its sequence, not just the choice.
        QTest::newRow("locker picker closed")
            << "140"
            << "" << QStringList{"pick 01 1", "close"} << QStringList{"dclick", "focus:edtLockerNo", "dclick"}
            << QStringList{"", ""}
            << QStringList{"edtLockerNo=", "wlbComeName=", "wlbLockerSeq=", "focus=edtLockerNo"};
        QTest::newRow("credit customer on leaving")
            << "170"
            << "5120000101" << QStringList() << QStringList{"enter"} << QStringList()
            << QStringList{"edtTrustMemberNo=5120000101", "wlbTrustMemberName=(주)한빛여행사",
                           "lblTrustInfo=" + hanbitInfo, "focus=nedTrust"};
        QTest::newRow("credit customer unknown")
            << "170"
            << "5120000101" << QStringList()
            << QStringList{"enter", "focus:edtTrustMemberNo", "type:5120000199", "tab"} << QStringList()
            << QStringList{"edtTrustMemberNo=5120000199",
                           "wlbTrustMemberName=", "lblTrustInfo=", "focus=nedTrust"};
        QTest::newRow("credit customer picked")
            << "170"
            << "" << QStringList{"pick (주)한빛 0"} << QStringList{"f1"} << QStringList{""}
            << QStringList{"edtTrustMemberNo=5120000101", "wlbTrustMemberName=(주)한빛여행사",
                           "lblTrustInfo=" + hanbitInfo, "focus=nedTrust"};
        // The member pre-filled by the stay is looked up on Enter. Closing the picker opened by
        // the button then empties the number, the name and the info label.
        QTest::newRow("credit customer picker closed")
            << "170"
            << "5120000101" << QStringList{"close"} << QStringList{"enter", "click:sbtSearchTrustMemberNo"}
            << QStringList{""}
            << QStringList{"edtTrustMemberNo=", "wlbTrustMemberName=", "lblTrustInfo=", "focus=nedTrust"};
        // With no steps at all, the page's state right after opening is what gets checked.
        QTest::newRow("a stay without member: the house's credit account")
            << "170"
            << "" << QStringList() << QStringList() << QStringList()
            << QStringList{"edtTrustMemberNo=9900000001",
                           "edtEventNo=", "edtDepositMemberNo=", "focus=edtTrustMemberNo"};
        QTest::newRow("a stay's member pre-fills its fields")
            << "170"
            << "5110000001" << QStringList() << QStringList() << QStringList()
            << QStringList{"edtTrustMemberNo=5110000001", "edtEventNo=5110000001",
                           "edtDepositMemberNo=5110000001"};
        QTest::newRow("the settlement's cancel empties them")
            << "170"
            << "5110000001" << QStringList() << QStringList{"reset"} << QStringList()
            << QStringList{"edtTrustMemberNo=", "edtEventNo=", "edtDepositMemberNo="};
        // On this page, F1 and a double click open no picker. A queued-free script would catch
        // one, since no answers are given.
        QTest::newRow("group on leaving, its picker off")
            << "150"
            << "5110000004" << QStringList() << QStringList{"f1", "dclick", "enter"} << QStringList()
            << QStringList{"edtEventNo=5110000004", "wlbEventName=아펜상조회 세미나",
                           "wlbGroupChargeCode=단체후불", "focus=nedGroupDefer"};
        // another place's event shows nothing: it is not billed here
        QTest::newRow("group of another place on leaving")
            << "150"
            << "5110000001" << QStringList() << QStringList{"enter"} << QStringList()
            << QStringList{"edtEventNo=5110000001", "wlbEventName=", "wlbGroupChargeCode="};
        QTest::newRow("prepaid company on leaving, its picker off")
            << "430"
            << "5120000103" << QStringList() << QStringList{"f1", "dclick", "enter"} << QStringList()
            << QStringList{"edtDepositMemberNo=5120000103", "wlbDepositMemberName=대한상사(주)",
                           "nlbRemainDeposit=800000", "wlbCheckBalance=Y", "focus=nedTransperDeposit"};
        QTest::newRow("easycheck card read whole")
            << "125"
            << "" << QStringList() << QStringList{"type:4012345678901111=2812101", "enter"} << QStringList()
            << QStringList{"edtCardNo2=4012345678901111", "medValidThru2=2812",      "ro:medValidThru2=yes",
                           "wlbCardCompName2=비자",       "wlbCardJoinNo2=00100001", "focus=nedCard2"};
        // Without a track, the validity stays editable and empty, and the focus stops there for it
        // to be typed.
        QTest::newRow("easycheck card typed")
            << "125"
            << "" << QStringList() << QStringList{"type:4012345678901111", "enter"} << QStringList()
            << QStringList{"edtCardNo2=4012345678901111", "medValidThru2=", "ro:medValidThru2=no",
                           "wlbCardCompName2=비자", "focus=medValidThru2"};
        // On the card page, the amount comes before the card number, so the first Enter moves from
        // the amount to the card input.
        QTest::newRow("card read whole")
            << "120"
            << "" << QStringList()
            << QStringList{"type:55000", "enter", "type:4012345678901111=2812101", "enter"} << QStringList()
            << QStringList{"edtCardNo=4012345678901111", "medValidThru=2812", "ro:medValidThru=yes",
                           "focus=nedHalbuMonth"};
    }
    void fieldEdges()
    {
        QFETCH(QString, payCode);
        QFETCH(QString, memberNo);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, after);
        auto h = open(payCode, memberNo);
        ModalScript script;
        // All dialog answers are queued before the steps, in the order the dialogs are expected to
        // open.
        for (const QString &a : answers) {
            if (a == u"ok") {
                script.answer(QStringLiteral("bbtOk"), kError);
            } else if (a == u"close") {
                script.expect().press(QStringLiteral("bbtClose"));
            } else {
                // "pick (주)한빛 0" splits on spaces into the search word and the row index. A word
                // that contains a space would therefore be cut.
                const QStringList p = a.split(u' ');
                script.expect()
                    .run([word = p.value(1), row = p.value(2).toInt()](QDialog &d) {
                        auto *picker = qobject_cast<TfrmPicker *>(&d);
                        QVERIFY(picker);
                        picker->edtSearchWord->setText(word);
                        picker->bbtSearch->click();
                        // If the search returns no more rows than the index, the lambda stops
                        // before selecting. The dialog is still confirmed, and the check is
                        // recorded as a failure.
                        QVERIFY(row < picker->cdsQuery.recordCount());
                        // Both the grid's row and the dataset's current record are set, so the
                        // picker returns the same row whichever of the two it reads on OK.
                        picker->rgrGrid->setRow(row);
                        picker->cdsQuery.setRecNo(row);
                    })
                    .press(QStringLiteral("bbtOK"));
            }
        }
        for (const QString &step : steps) {
            QWidget *f = QApplication::focusWidget();
            QVERIFY2(f && h->widget.isAncestorOf(f), qPrintable(step));
            if (step.startsWith(QLatin1String("type:"))) {
                typeInto(f, step.mid(5));
            } else if (step.startsWith(QLatin1String("paste:"))) {
                // A paste goes through the system clipboard and Ctrl+V, so it passes through the
                // same key handling as a clerk's paste.
                QApplication::clipboard()->setText(step.mid(6));
                press(&h->widget, Qt::Key_V, Qt::ControlModifier);
            } else if (step == u"enter") {
                press(&h->widget, Qt::Key_Return);
            } else if (step == u"tab") {
                press(&h->widget, Qt::Key_Tab);
            } else if (step == u"f1") {
                press(&h->widget, Qt::Key_F1);
            } else if (step == u"dclick") {
                QTest::mouseDClick(f, Qt::LeftButton);
            } else if (step.startsWith(QLatin1String("focus:"))) {
                namedControl(h->widget, step.mid(6))->setFocus();
            } else if (step.startsWith(QLatin1String("click:"))) {
                named<QAbstractButton>(h->widget, step.mid(6))->click();
            } else if (step == u"reset") { // the settlement's cancel
                h->form->ResetForm();
            }
            // The host is activated again after every step, so that after a dialog closes, the
            // next step's focus check and the final focus reading find the host's controls.
            activate(&h->widget);
        }
        QCOMPARE(script.shown(), shown);
        QCOMPARE(script.pending(), 0);
        QStringList seen;
        for (const QString &a : after) {
            const QString name = a.section(u'=', 0, 0);
            QWidget *focus = QApplication::focusWidget();
            // Each entry is rebuilt from its name and the value actually shown. QCOMPARE then
            // reports the differing entry side by side with the expected one.
            seen << name + u'=' +
                        (name == u"focus" ? (focus ? focus->objectName() : QString())
                                          : shownBy(h->widget, name));
        }
        QCOMPARE(seen, after);
        // Lookups, pickers and the cancel write no payment line to the folio.
        QCOMPARE(newLines(), QStringList());
    }
};

// QTEST_MAIN supplies the QApplication that the focus, clipboard and key simulation depend on.
QTEST_MAIN(TestPaymentPages)
#include "tst_paymentpages.moc"
