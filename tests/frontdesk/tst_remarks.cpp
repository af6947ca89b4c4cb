// The remark popups of a reservation and of a stay: the search by reservation number,
// the edit, the operator password, what the save writes and the questions on OK and
// Close.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Modal.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/DZH030.h"
#include "frontdesk/DAH110.h"
#include "frontdesk/DAH111.h"
#include "frontdesk/Frontdesk.h"
#include "platform/WControls.h"

#include <QPlainTextEdit>
#include <QPoint>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");
const QString kQuestion = QStringLiteral("TfrmDZP912");
const QString kSaved = QStringLiteral("정상적으로 저장 되었습니다.");
const QString kNoChange = QStringLiteral("변경된 데이타가 존재하지 않습니다.");
const QString kDiscard = QStringLiteral("변경된 자료가 있습니다.\r\r작업을 취소하시겠습니까?");

// 한예약 in house at 한빛호텔: the reservation's remark and the stay's.
const QString kRsvRemark = QStringLiteral("늦은 체크인 예정, 고층 객실 요청");
const QString kStayRemark = QStringLiteral("조식 2인 포함");

QString value(const QString &sql)
{
    DataSet ds;
    frmZZD000->dbsDB.exec(sql, {}, &ds);
    ds.first();
    QStringList cells;
    for (int c = 0; c < ds.fieldCount(); ++c)
        cells << ds.field(c).asString();
    return cells.join(u'|');
}

QString rsvRow()
{
    return value("SELECT REMARKS, ACCEPT_NAME, FN_ZA010MS_04(ACCEPT_TEL_NO), U_EMP_NO FROM CA010MS"
                 " WHERE RSV_NO = '9900080001'");
}

QString stayRow()
{
    return value("SELECT REMARKS, U_EMP_NO FROM DA010MS WHERE RSV_NO = '9900080001' AND MANAGE_NO = 1");
}

bool openStay(const QString &rsvNo, const QString &manageNo = QStringLiteral("1"))
{
    TfrmDAH111 popup(nullptr, rsvNo, manageNo);
    return RunModal(popup) == QDialog::Accepted;
}

QPlainTextEdit *memo(QDialog &d)
{
    return d.findChild<QPlainTextEdit *>(d.objectName() == u"frmDAH110" ? "mmoRsvRemarks" : "mmoRemarks");
}

// Korean text comes whole from the input method.
void edit(QDialog &d, const QString &text)
{
    memo(d)->setFocus();
    memo(d)->setPlainText(text);
}

void addPopups()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("reservation") << "TfrmDAH110" << kRsvRemark;
    QTest::newRow("stay") << "TfrmDAH111" << kStayRemark;
}

bool open(const QString &dialog, const QString &rsvNo)
{
    return dialog == u"TfrmDAH110" ? OpenRsvRemarks(rsvNo) : openStay(rsvNo);
}

QString row(const QString &dialog)
{
    return dialog == u"TfrmDAH110" ? rsvRow() : stayRow();
}

} // namespace

class TestRemarks : public ScreenCase
{
    Q_OBJECT

public:
    TestRemarks() : ScreenCase({.place = {QStringLiteral("1003")}}) {}

private slots:
    // The popup loads the remark of the short reservation number, the clerk edits it,
    // confirms with his password (no rights check: the cashier may) and it is stored;
    // the reservation keeps its booker.
    void editAndSave_data() { addPopups(); }
    void editAndSave()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, loaded);
        ModalScript script;
        script.expect(dialog)
            .run([&](QDialog &d) {
                QCOMPARE(memo(d)->toPlainText(), loaded);
                QCOMPARE(d.focusWidget(), memo(d));
                QVERIFY(!d.findChild<QWidget *>("bbtAdd")->isVisible());
                QVERIFY(!d.findChild<QWidget *>("bbtDelete")->isVisible());
                edit(d, QStringLiteral("객실 내 금연\n엑스트라 베드 1"));
                shoot(d, dialog.mid(4));
            })
            .press("bbtOK");
        script.expect("TfrmDZP040").type("edtPassWord", "cash03").press("bbtOK");
        script.expect("MessageBox").press("Ok");
        QVERIFY(open(dialog, "80001"));
        QCOMPARE(script.pending(), 0);
        QVERIFY(script.shown().contains(kSaved));
        QCOMPARE(row(dialog).section(u'|', 0, 0), QStringLiteral("객실 내 금연\n엑스트라 베드 1"));
        QCOMPARE(row(dialog).section(u'|', -1), QStringLiteral("90003"));
        if (dialog == u"TfrmDAH110")
            QCOMPARE(rsvRow().section(u'|', 1, 2), QStringLiteral("한예약|010-3333-4444"));
    }

    // OK without a change asks; No keeps the popup, Yes stores the same text again.
    void unchangedAsks_data() { addPopups(); }
    void unchangedAsks()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, loaded);
        ModalScript script;
        script.expect(dialog).press("bbtOK").run([](QDialog &d) { QVERIFY(d.isVisible()); }).press("bbtOK");
        script.expect(kQuestion).press("bbtNo");
        script.expect(kQuestion).press("bbtYes");
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        script.expect("MessageBox").press("Ok");
        QVERIFY(open(dialog, "80001"));
        QCOMPARE(script.shown().mid(1, 2), (QStringList{kNoChange, kNoChange}));
        QCOMPARE(row(dialog).section(u'|', 0, 0), loaded);
        QCOMPARE(row(dialog).section(u'|', -1), QStringLiteral("90002"));
    }

    // Close (F12) after an edit asks before discarding: No keeps the popup and the edit, Yes
    // closes; without an edit Close needs no answer. Nothing is written either way.
    void closeAsksAfterEdit_data() { addPopups(); }
    void closeAsksAfterEdit()
    {
        QFETCH(QString, dialog);
        const QString before = row(dialog);
        {
            ModalScript script;
            script.expect(dialog)
                .run([](QDialog &d) { edit(d, QStringLiteral("바뀐 내용")); })
                .press("bbtClose")
                .run([](QDialog &d) {
                    QVERIFY(d.isVisible());
                    QCOMPARE(memo(d)->toPlainText(), QStringLiteral("바뀐 내용"));
                })
                .press("bbtClose");
            script.expect(kQuestion).press("bbtNo");
            script.expect(kQuestion).press("bbtYes");
            QVERIFY(!open(dialog, "80001"));
            QCOMPARE(script.shown().mid(1), (QStringList{kDiscard, kDiscard}));
        }
        {
            ModalScript script;
            script.expect(dialog).press("bbtClose");
            QVERIFY(!open(dialog, "80001"));
            QCOMPARE(script.dialogs(), QStringList{dialog});
        }
        QCOMPARE(row(dialog), before);
    }

    // The guest panel opens either popup on a double-click of its memo, for the stay
    // it shows, through the hook the front desk installs at start-up.
    void panelMemoOpensItsPopup_data() { addPopups(); }
    void panelMemoOpensItsPopup()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, loaded);
        ScreenRegistry registry;
        registerFrontdeskScreens(registry);
        QWidget host;
        host.resize(560, 620);
        auto *panel = new TfrmDZH030(&host);
        panel->embedInto(&host);
        host.show();
        panel->ShowRsvInfo(QStringLiteral("9900080001"), QStringLiteral("1"));
        QString shownRsv, shownManage, shownMemo;
        ModalScript script;
        script.expect(dialog)
            .run([&](QDialog &d) {
                shownRsv = d.findChild<TwEdit *>("edtRsvNo")->text();
                if (auto *m = d.findChild<TwEdit *>("edtManageNo"))
                    shownManage = m->text();
                shownMemo = memo(d)->toPlainText();
            })
            .press("bbtClose");
        QPlainTextEdit *panelMemo = dialog == u"TfrmDAH110" ? panel->mmoRsvRemark : panel->mmoRemark;
        QTest::mouseDClick(panelMemo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), QStringList{dialog});
        QCOMPARE(shownRsv, QStringLiteral("80001"));
        QCOMPARE(shownManage, dialog == u"TfrmDAH110" ? QString() : QStringLiteral("1"));
        QCOMPARE(shownMemo, loaded);
    }

    // Opened without a reservation number: nothing is searched and the memo stays shut
    // until the clerk enters one and presses F3; F3 on an empty field is refused.
    void emptyRsvNoWaitsForSearch()
    {
        ModalScript script;
        script.expect("TfrmDAH110")
            .run([](QDialog &d) {
                QVERIFY(!memo(d)->isEnabled());
                press(&d, Qt::Key_F3);
            })
            .run([](QDialog &d) {
                auto *rsv = d.findChild<TwEdit *>("edtRsvNo");
                QCOMPARE(d.focusWidget(), rsv);
                typeInto(rsv, "  80001");
                press(&d, Qt::Key_F3);
                QCOMPARE(rsv->text(), QStringLiteral("80001"));
                QVERIFY(memo(d)->isEnabled());
                QCOMPARE(memo(d)->toPlainText(), kRsvRemark);
            })
            .press("bbtClose");
        script.answer("bbtOk", kError);
        QVERIFY(!OpenRsvRemarks({}));
        QCOMPARE(script.shown().at(1), QStringLiteral("예약번호를 입력하여 주십시요."));
    }

    // A refused save (a stay that is not there) is rolled back and reported; the popup
    // stays open with the edited text. A refused password writes nothing either.
    void refusedSaveKeepsEdit()
    {
        ModalScript script;
        script.expect("TfrmDAH111")
            .run([](QDialog &d) {
                QCOMPARE(memo(d)->toPlainText(), QString());
                edit(d, QStringLiteral("없는 투숙"));
            })
            .press("bbtOK")
            .press("bbtOK")
            .run([](QDialog &d) {
                QVERIFY(d.isVisible());
                QCOMPARE(memo(d)->toPlainText(), QStringLiteral("없는 투숙"));
            })
            .press("bbtClose");
        script.expect("TfrmDZP040").type("edtPassWord", "admin01").press("bbtOK");
        script.answer("bbtOk", kError);
        script.expect("TfrmDZP040").press("bbtClose");
        script.expect(kQuestion).press("bbtYes");
        const QString before = stayRow();
        QVERIFY(!openStay("80001", "9"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().at(2),
                 QStringLiteral("오류가 발생되었습니다.\r\r등록정보가 존재하지 않습니다."));
        QCOMPARE(stayRow(), before);
        QCOMPARE(value("SELECT COUNT(*) FROM DA010MS WHERE REMARKS = '없는 투숙'"), QStringLiteral("0"));
    }

private:
};

QTEST_MAIN(TestRemarks)
#include "tst_remarks.moc"
