// The search-and-pick popups, the code picker, the combo fillers and the SQL lookup
// popup, driven as a user drives them.
#include "ModalScript.h"
#include "PickerDriver.h"
#include "ScreenCase.h"
#include "TestDb.h"

#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/CodeLookup.h"
#include "common/DZP030.h"
#include "common/DZP050.h"
#include "common/DZP900.h"
#include "app/base/Lookup.h"
#include "common/MasterLookup.h"
#include "common/SAH090.h"
#include "platform/WControls.h"

#include <QPlainTextEdit>
#include <QLabel>
#include <QHash>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Factory = std::function<std::unique_ptr<TfrmPicker>()>;

// Each call reads GetTaskDate again, so factories built at different times and the wrapper calls
// in the tests all use the same task date the session reports.
QString taskDate()
{
    return GetTaskDate();
}

// Korean text cannot be typed key by key here: the field takes it whole, as an input
// method hands it over.
std::function<void(QDialog &)> setText(const QString &field, const QString &text)
{
    // Field and text are captured by value because the closure runs later, once ModalScript sees
    // the dialog shown. QVERIFY2 fails the test and leaves the closure if no QLineEdit has that
    // object name. The field takes focus first so it is the focused widget, as it would be if a
    // user had clicked into it before the text arrived.
    return [field, text](QDialog &d) {
        auto *edit = d.findChild<QLineEdit *>(field);
        QVERIFY2(edit, qPrintable(field));
        edit->setFocus();
        edit->setText(text);
    };
}

// Turns a unit key from the data rows into a fresh popup. The "all" and "room" suffixes select the
// same class with true as the second constructor argument. A key missing from the table makes
// QHash::value return an empty std::function, and calling it throws std::bad_function_call.
std::unique_ptr<TfrmPicker> makePicker(const QString &unit)
{
    // Built once on the first call and shared by every later call. Each factory still returns a
    // new popup, so no state carries over between data rows.
    static const QHash<QString, Factory> factories{
        {"DZP060", [] { return std::make_unique<TfrmDZP060>(nullptr, false); }},
        {"DZP060all", [] { return std::make_unique<TfrmDZP060>(nullptr, true); }},
        {"DZP070", [] { return std::make_unique<TfrmDZP070>(nullptr, false); }},
        {"DZP070room", [] { return std::make_unique<TfrmDZP070>(nullptr, true); }},
        {"DZP080", [] { return std::make_unique<TfrmDZP080>(nullptr); }},
        {"DZP090",
         [] {
             // DZP090 takes its place through the UpjangCode field rather than a constructor
             // argument, so the field must be set before RunModal shows the popup.
             auto p = std::make_unique<TfrmDZP090>(nullptr);
             p->UpjangCode = QStringLiteral("1002");
             return p;
         }},
        {"DZP100", [] { return std::make_unique<TfrmDZP100>(nullptr); }},
        {"DZP110",
         [] { return std::make_unique<TfrmDZP110>(nullptr, QStringLiteral("1001"), QStringLiteral("16")); }},
        {"DZP120", [] { return std::make_unique<TfrmDZP120>(nullptr); }},
        {"DZP130", [] { return std::make_unique<TfrmDZP130>(nullptr); }},
        {"DZP140", [] { return std::make_unique<TfrmDZP140>(nullptr, taskDate()); }},
        {"DZP150", [] { return std::make_unique<TfrmDZP150>(nullptr, taskDate()); }},
        {"DZP160", [] { return std::make_unique<TfrmDZP160>(nullptr, taskDate()); }},
    };
    return factories.value(unit)();
}

// A small business place of its own: rooms of three floors in two buildings, room
// types DX (display order 01), TW (02), H (21) and one type without a code row.
void addRoomFixture()
{
    // Room numbers start with the building (9X or 9Y) and the third character is the floor. For
    // example, building 9X gives floors 1 and 2 from 9X101, 9X102 and 9X201, and 9Y301 adds floor
    // 3 for the whole place. Type ZZ has no code row, so the type pickers and fillers list only
    // DX, TW and H. The views OV, MV and NV come back sorted as MV, NV, OV.
    TestDb::write(
        "INSERT INTO DZ020MS (UPJANG_CODE, ROOM_NO, ROOM_TYPE, ROOM_VIEW) VALUES"
        " ('9001', '9X201', 'H', 'OV'), ('9001', '9X101', 'TW', 'OV'), ('9001', '9X102', 'DX', 'MV'),"
        " ('9001', '9Y301', 'ZZ', 'NV')");
}

// A code family of its own: codes in and out of use, a title row.
void addCodeFixture()
{
    // The title row has a blank DETAIL and a NULL ITEM1. ITEM1 'Y' marks a code in use and 'N' one
    // out of use. B is inserted before A, so the A, B order the tests expect shows the code
    // sorting, not the insert order.
    TestDb::write("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES"
                  " ('TST01', ' ', '시험코드', NULL), ('TST01', 'B', '나중코드', 'Y'),"
                  " ('TST01', 'A', '가사용', 'Y'), ('TST01', 'C', '다중지', 'N')");
}

} // namespace

class TestPickers : public ScreenCase
{
    Q_OBJECT

public:
    // Every test in this class runs with this place in the session.
    TestPickers() : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}}) {}

private slots:
    // ---- the picker family ----

    void family_data()
    {
        // unit is a makePicker key, and word is the text typed into edtSearchWord. sort is the
        // cboSort index. listed is the expected code column in grid order, and pick is the row to
        // double-click, or -1 when nothing should be chosen. field and value are then checked
        // through result().
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("sort");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");

        QTest::newRow("DZP060 room outlets")
            << "DZP060"
            << "" << 0 << QStringList{"1001", "1002", "1003", "1004"} << 1 << "UPJANG_NAME"
            << "가족호텔";
        // Sort index 1 orders by name, which is why the codes come out of numeric order.
        QTest::newRow("DZP060 all types by name")
            << "DZP060all"
            << "" << 1 << QStringList{"1002", "2002", "2001", "3001", "3016", "3002", "1001", "1004", "1003"}
            << 3 << "UPJANG_NAME"
            << "레스토랑 라온";
        QTest::newRow("DZP070 by name") << "DZP070"
                                        << "김" << 0 << QStringList{"90001"} << 0 << "EMP_NAME"
                                        << "김관리";
        QTest::newRow("DZP070 by number")
            << "DZP070"
            << "9000" << 0
            << QStringList{"90001", "90002", "90003", "90004", "90005", "90006", "90007", "90009"} << 2
            << "EMP_NO"
            << "90003";
        QTest::newRow("DZP070 room users of the place")
            << "DZP070room"
            << "9" << 0 << QStringList{"90001", "90002", "90004", "90007"} << 3 << "EMP_NAME"
            << "오세훈";
        QTest::newRow("DZP080 exact number") << "DZP080"
                                             << "1110" << 0 << QStringList{"1110"} << 0 << "DEPT_NAME"
                                             << "프런트";
        // A word made only of digits is matched to the whole code: "11" finds nothing even though
        // 1110 exists.
        QTest::newRow("DZP080 number is not a prefix") << "DZP080"
                                                       << "11" << 0 << QStringList{} << -1 << ""
                                                       << "";
        QTest::newRow("DZP080 by name") << "DZP080"
                                        << "하우스" << 0 << QStringList{"1130"} << 0 << "DEPT_CODE"
                                        << "1130";
        QTest::newRow("DZP090 exact number") << "DZP090"
                                             << "0012" << 0 << QStringList{"0012"} << 0 << "MAID_NAME"
                                             << "조은희";
        // No zero padding is applied to the word, so "12" does not reach code 0012.
        QTest::newRow("DZP090 12 is not 0012") << "DZP090"
                                               << "12" << 0 << QStringList{} << -1 << ""
                                               << "";
        // With an empty word DZP100 lists nothing; DZP130 and DZP110 below list rows without one.
        QTest::newRow("DZP100 empty word") << "DZP100"
                                           << "" << 0 << QStringList{} << -1 << ""
                                           << "";
        // The same postal code may appear on several rows; pick 1 selects the second one and reads
        // its address.
        QTest::newRow("DZP100 six digits")
            << "DZP100"
            << "232950" << 0 << QStringList{"232950", "232950", "232950"} << 1 << "ADDRESS1"
            << "강원도 평창군 대관령면 용산리";
        QTest::newRow("DZP100 town") << "DZP100"
                                     << "대관령" << 0 << QStringList{"232950", "232950", "232950", "232951"}
                                     << 3 << "ADDRESS1"
                                     << "강원도 평창군 대관령면 횡계리 사서함 10호";
        QTest::newRow("DZP110 items in use")
            << "DZP110"
            << "" << 0 << QStringList{"0001", "0002", "0003", "0004"} << 1 << "VAT_AMT"
            << "455";
        QTest::newRow("DZP120 unpaid lockers")
            << "DZP120"
            << "01" << 0 << QStringList{"0101", "0102", "0104"} << 2 << "COME_NAME"
            << "박민수";
        // A leading minus still counts as a number, so the word is not searched as a name and
        // finds nothing.
        QTest::newRow("DZP120 -5 is a number") << "DZP120"
                                               << "-5" << 0 << QStringList{} << -1 << ""
                                               << "";
        QTest::newRow("DZP130 empty word")
            << "DZP130"
            << "" << 1 << QStringList{"10010001", "20010002", "20010001", "10020002", "10010002", "10020001"}
            << 0 << "ITEM_NAME"
            << "대형타월 (구매)";
        QTest::newRow("DZP140 by number")
            << "DZP140"
            << "5110" << 0 << QStringList{"5110000001", "5110000002", "5110000003", "5110000004"} << 0
            << "CHARGE_CODE"
            << "단체후불";
        QTest::newRow("DZP150 by name") << "DZP150"
                                        << "(주)" << 0 << QStringList{"5120000101"} << 0 << "TEL_NO"
                                        << "02-720-0101";
        QTest::newRow("DZP160 prepaid")
            << "DZP160"
            << "51200001" << 0 << QStringList{"5120000101", "5120000102", "5120000103", "5120000104"} << 2
            << "BALANCE"
            << "800000";
    }
    // One scripted session per data row. The queued actions run in order while the popup is shown:
    // type the word, choose the sort, press F3 and the search button, then read the grid and
    // double-click.
    void family()
    {
        QFETCH(QString, unit);
        QFETCH(QString, word);
        QFETCH(int, sort);
        QFETCH(QStringList, listed);
        QFETCH(int, pick);
        QFETCH(QString, field);
        QFETCH(QString, value);

        std::unique_ptr<TfrmPicker> popup = makePicker(unit);
        QStringList seen;
        QString status;
        ModalScript script;
        ModalScript::Answer &a = script.expect();
        // edtSearchWord is null for a picker without a search field; then no word is typed and
        // only the sort and search steps run.
        if (popup->edtSearchWord)
            a.run(setText("edtSearchWord", word));
        a.run([&](QDialog &) { popup->cboSort->setCurrentIndex(sort); })
            .key(Qt::Key_F3)
            .press("bbtSearch")
            .run([&](QDialog &d) {
                // The codes and status are read before the double-click, because a successful
                // double-click accepts the dialog and closes it.
                seen = listedCodes(popup->cdsQuery);
                status = statusText(d);
                // On an empty list the double-click on row 0 confirms nothing and the popup stays
                // open. That is why bbtClose is queued afterwards, and the popup then closes as
                // Rejected.
                if (pick >= 0)
                    doubleClickRow(popup->rgrGrid, popup->cdsQuery, pick);
                else
                    doubleClickRow(popup->rgrGrid, popup->cdsQuery, 0); // nothing to confirm
            });
        if (pick < 0)
            a.press("bbtClose");
        // Blocks until the popup closes; the queued actions run inside this modal loop.
        const int result = RunModal(*popup);
        QCOMPARE(seen, listed);
        // The status line is empty whenever rows were found and shows the no-results message only
        // when the list is empty.
        QCOMPARE(status, listed.isEmpty() ? QStringLiteral("검색된 결과가 없습니다.") : QString());
        QCOMPARE(result, pick >= 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
        if (pick >= 0)
            QCOMPARE(popup->result(field), value);
    }

    void userAndGroupPickersOpenEmpty()
    {
        // Without a word, DZP070 and DZP140 search nothing on opening. A DZP140 given a word
        // before it is shown searches at once and lists the matching group.
        TfrmDZP070 users(nullptr, false);
        TfrmDZP140 groups(nullptr, taskDate());
        TfrmDZP140 preset(nullptr, taskDate());
        preset.edtSearchWord->setText(QStringLiteral("강원"));
        ModalScript script;
        for (int i = 0; i < 3; ++i)
            script.expect().press("bbtClose");
        QStringList listed[3];
        int i = 0;
        for (TfrmPicker *p : std::initializer_list<TfrmPicker *>{&users, &groups, &preset}) {
            RunModal(*p);
            // Read after the popup closes, so this holds only what the opening search loaded,
            // because the script never presses search.
            listed[i++] = listedCodes(p->cdsQuery);
        }
        QVERIFY(listed[0].isEmpty());
        QVERIFY(listed[1].isEmpty());
        QCOMPARE(listed[2], QStringList{"5110000002"});
    }

    void okRules_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("word");
        // okEnabled is whether bbtOK is enabled once the single found row is current. DZP150
        // depends on the credit state of the company, and DZP160 on its balance check and balance.
        QTest::addColumn<bool>("okEnabled");
        QTest::newRow("credit allowed") << "DZP150"
                                        << "(주)한빛" << true;
        QTest::newRow("credit stopped") << "DZP150"
                                        << "동해" << false;
        QTest::newRow("prepaid with balance") << "DZP160"
                                              << "대한" << true;
        QTest::newRow("prepaid without balance") << "DZP160"
                                                 << "미래" << false;
        QTest::newRow("no balance check") << "DZP160"
                                          << "동해" << true;
    }
    // When OK is disabled, the double-click, F10 and the OK press all leave the popup open. Only
    // the queued bbtClose ends it, so the result is Rejected.
    void okRules()
    {
        QFETCH(QString, unit);
        QFETCH(QString, word);
        QFETCH(bool, okEnabled);
        std::unique_ptr<TfrmPicker> popup = makePicker(unit);
        bool enabled = false;
        ModalScript script;
        ModalScript::Answer &a =
            script.expect().run(setText("edtSearchWord", word)).press("bbtSearch").run([&](QDialog &) {
                enabled = popup->bbtOK->isEnabled();
                // Each word in the data is chosen to find exactly one company, so the OK state
                // belongs to that row.
                QCOMPARE(popup->cdsQuery.recordCount(), 1);
                doubleClickRow(popup->rgrGrid, popup->cdsQuery, 0);
            });
        if (!okEnabled)
            a.key(Qt::Key_F10).press("bbtOK").press("bbtClose");
        const int result = RunModal(*popup);
        QCOMPARE(enabled, okEnabled);
        QCOMPARE(result, okEnabled ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    // A search by group number fills memRemarks from the current row, without any click on the
    // grid.
    void groupRemarksShowUnderTheGrid()
    {
        QString remarks;
        ModalScript script;
        script.expect()
            .run(setText("edtSearchWord", "5110000001"))
            .press("bbtSearch")
            .run([&](QDialog &d) { remarks = d.findChild<QPlainTextEdit *>("memRemarks")->toPlainText(); })
            .press("bbtClose");
        TfrmDZP140 popup(nullptr, taskDate());
        RunModal(popup);
        QCOMPARE(remarks, QStringLiteral("세미나실 2일 사용"));
    }

    // ---- the wrappers ----

    void wrappersReadTheChosenRow()
    {
        // Each expect names the popup class; the wrappers below open them in this order, and each
        // answer is consumed by the next matching popup.
        ModalScript script;
        // A null word means pick from the list as the wrapper opened it. An empty or non-null word
        // is typed and searched first.
        auto pickFirst = [](const QString &word) {
            return [word](QDialog &d) {
                // Valid only because each expected popup is a TfrmPicker.
                auto &p = static_cast<TfrmPicker &>(d);
                if (!word.isNull()) {
                    p.edtSearchWord->setText(word);
                    p.bbtSearch->click();
                }
                doubleClickRow(p.rgrGrid, p.cdsQuery, 0);
            };
        };
        script.expect("TfrmDZP080").run(pickFirst("프런"));
        // PickZipCode passes the caller's zip code in as the search word, so no typing is needed.
        script.expect("TfrmDZP100").run(pickFirst({}));
        // DZP110 lists the items in use as soon as PickFixture opens it.
        script.expect("TfrmDZP110").run(pickFirst({}));
        script.expect("TfrmDZP140").run(pickFirst("5110000003"));
        script.expect("TfrmDZP160").run(pickFirst("대한"));

        QString code, name;
        // The wrappers write the chosen row into their reference arguments and return true on a
        // pick.
        QVERIFY(PickDept(code, name));
        QCOMPARE(code + name, QStringLiteral("1110프런트"));
        QString zip = QStringLiteral("210010"), address;
        QVERIFY(PickZipCode(zip, address)); // the caller's code is the search word
        QCOMPARE(address, QStringLiteral("강원도 강릉시 교동"));
        Decimal sale, net, vat;
        QVERIFY(PickFixture(QStringLiteral("1001"), QStringLiteral("16"), code, name, sale, net, vat));
        QCOMPARE(code + name, QStringLiteral("0001생수"));
        QCOMPARE(sale, Decimal::fromInt(2000));
        // The net amount and the VAT split the sale price: for item 0001 they add back to 2000.
        QCOMPARE(net + vat, sale);
        QString eventName, kind, payKind;
        QVERIFY(PickGroup(taskDate(), code, eventName, kind, payKind));
        QCOMPARE(QStringList({code, eventName, kind, payKind}),
                 QStringList({"5110000003", "부산산악회 단체관광", "단체관광", ""}));
        QString tel, remarks, check, balance;
        QVERIFY(PickPrepaidCompany(taskDate(), code, name, tel, remarks, check, balance));
        QCOMPARE(QStringList({code, name, check, balance}),
                 QStringList({"5120000103", "대한상사(주)", "Y", "800000"}));
    }

    // OK on an empty list picks nothing in every picker: the popup stays open, and the
    // wrapper, closed by the user, returns False with the values untouched.
    void okOnEmptyListPicksNothing_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("purchase items") << "DZP130";
        QTest::newRow("postal codes") << "DZP100";
        QTest::newRow("common codes") << "DZP900";
    }
    // An empty result is reached in two ways. DZP130 and DZP100 search a word that matches
    // nothing, and DZP900 is opened for family ZZ999, which has no rows, so it needs no search.
    void okOnEmptyListPicksNothing()
    {
        QFETCH(QString, unit);
        bool stayedOpen = false;
        int listed = -1;
        ModalScript script;
        ModalScript::Answer &a = script.expect("Tfrm" + unit);
        if (unit != "DZP900")
            a.run(setText("edtSearchWord", "없는것")).press("bbtSearch");
        // All three popups are handled through TfrmZZH020, whose cdsQuery and bbtClose they share.
        a.run([&](QDialog &d) { listed = static_cast<TfrmZZH020 &>(d).cdsQuery.recordCount(); })
            .press("bbtOK")
            .key(Qt::Key_F10)
            .run([&](QDialog &d) {
                // The OK button and F10 must both have left the popup visible; if it stayed open,
                // it is closed here so the wrapper returns.
                stayedOpen = d.isVisible();
                if (stayedOpen)
                    static_cast<TfrmZZH020 &>(d).bbtClose->click();
            });
        // Sentinel values, so any write by a wrapper that picked nothing would show in the final
        // compare.
        QString code = QStringLiteral("keep"), name = QStringLiteral("this");
        bool ok = true;
        if (unit == "DZP130")
            ok = PickPurchaseItem(code, name);
        else if (unit == "DZP100")
            ok = PickZipCode(code, name);
        else
            ok = PickCommonCode(QStringLiteral("ZZ999"), code, name);
        QCOMPARE(listed, 0);
        QVERIFY(stayedOpen);
        QVERIFY(!ok);
        QCOMPARE(code + name, QStringLiteral("keepthis"));
    }

    void cancelledWrapperKeepsValues()
    {
        ModalScript script;
        script.expect("TfrmDZP060").press("bbtClose");
        script.expect("TfrmDZP900").press("bbtClose");
        QString code = QStringLiteral("keep"), name = QStringLiteral("this");
        // The wrappers open DZP060 and DZP900 in this order, matching the two expects; each closes
        // without a pick.
        QVERIFY(!PickUpjang(code, name, false));
        QVERIFY(!PickCommonCode(QStringLiteral("F0001"), code, name));
        QCOMPARE(code + name, QStringLiteral("keepthis"));
    }

    void fixturePickerNeedsAKind()
    {
        ModalScript script;
        // PickFixture with an empty kind shows a DZP911 message instead of a picker; the script
        // answers it with its OK button.
        script.answer("bbtOk", "TfrmDZP911");
        QString code, name;
        Decimal a, b, c;
        QVERIFY(!PickFixture(QStringLiteral("1001"), {}, code, name, a, b, c));
        // DZP911 is the only dialog shown, so no picker opened for an empty kind.
        QCOMPARE(script.dialogs(), QStringList{"TfrmDZP911"});
        QCOMPARE(script.lastShown(), QStringLiteral("품목구분을 선택하여 주십시요."));
    }

    // ---- in-house rooms and groups ----

    void inHouseRoomPicker_data()
    {
        QTest::addColumn<bool>("groupsPage");
        QTest::addColumn<QString>("room");
        // picked holds, in order, ROOM_NO, RSV_NO, MANAGE_NO, and the guest or event name.
        QTest::addColumn<QStringList>("picked"); // room, reservation, management number, name
        QTest::newRow("rooms page") << false << "60303" << QStringList{"60303", "R100000003", "2", "이등산"};
        QTest::newRow("groups page") << true << "60302"
                                     << QStringList{"60302", "R100000003", "1", "부산산악회"};
    }
    void inHouseRoomPicker()
    {
        QFETCH(bool, groupsPage);
        QFETCH(QString, room);
        QFETCH(QStringList, picked);
        TfrmDZP030 popup(nullptr);
        // The place is fixed and the combo disabled before showing, as a caller would lock the
        // popup to one place.
        popup.cboUpjang->setValue(QStringLiteral("1001"));
        popup.cboUpjang->setEnabled(false);
        QStringList rooms, mainRooms, groupRooms;
        ModalScript script;
        script.expect("TfrmDZP030").run([&](QDialog &) {
            // searched on activation: who is in house, the main room marked in its group
            const int roomCol = popup.cdsGrid.fieldIndex(u"ROOM_NO"),
                      mainCol = popup.cdsGrid.fieldIndex(u"MAIN_ROOM");
            for (int r = 0; r < popup.cdsGrid.recordCount(); ++r) {
                rooms << popup.cdsGrid.value(r, roomCol);
                mainRooms << popup.cdsGrid.value(r, mainCol);
            }
            if (groupsPage) {
                // F8 switches to the groups page (pageShown 1) and moves focus into rgrGroup, so
                // the later Enter lands in that grid.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
                QCOMPARE(popup.pageShown(), 1);
                QVERIFY(popup.rgrGroup->isAncestorOf(QApplication::focusWidget()) ||
                        QApplication::focusWidget() == popup.rgrGroup);
                for (int r = 0; r < popup.cdsGroup.recordCount(); ++r)
                    groupRooms << popup.cdsGroup.value(r, popup.cdsGroup.fieldIndex(u"ROOM_NO"));
            }
            // The row is chosen in the dataset of the page being shown, because Enter confirms the
            // current row of the focused grid.
            TClientDataSet &ds = groupsPage ? popup.cdsGroup : popup.cdsGrid;
            // setRecNo moves the current record to the row holding the room; this assumes the room
            // appears in that dataset.
            for (int r = 0; r < ds.recordCount(); ++r)
                if (ds.value(r, ds.fieldIndex(u"ROOM_NO")) == room)
                    ds.setRecNo(r);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Enter in the grid is OK
        });
        QCOMPARE(RunModal(popup), int(QDialog::Accepted));
        // 60506 has left; 60605 is the package guest
        QCOMPARE(rooms,
                 (QStringList{"60201", "60302", "60303", "60304", "60308", "60309", "60405", "60605"}));
        // In MAIN_ROOM, "●" marks a group's main room, a member row names its main room, and a
        // room alone has it empty. For example, 60303 and 60304 point to 60302, and those three
        // make up the groups page.
        QCOMPARE(mainRooms, (QStringList{"", "●", "60302", "60302", "●", "60308", "", ""}));
        if (groupsPage)
            QCOMPARE(groupRooms, (QStringList{"60302", "60303", "60304"}));
        QCOMPARE(popup.pageShown(), groupsPage ? 1 : 0);
        const QStringList got{popup.result(u"ROOM_NO"), popup.result(u"RSV_NO"), popup.result(u"MANAGE_NO"),
                              popup.result(groupsPage ? u"EVENT_NAME" : u"GUEST_NAME")};
        QCOMPARE(got, picked);
        // UPJANG_CODE is reported from the locked combo value, on either page.
        QCOMPARE(popup.result(u"UPJANG_CODE"), QStringLiteral("1001"));
    }

    void inHouseRoomPickerWithNobodyInHouse()
    {
        // Marks every row of DA010MS as checked out, so the search made on activation finds
        // nobody.
        TestDb::write("UPDATE DA010MS SET OUT_YN = 'Y'");
        TfrmDZP030 popup(nullptr);
        popup.cboUpjang->setValue(QStringLiteral("1001"));
        ModalScript script;
        // OK on an empty page hands nothing back and keeps the popup open
        script.expect("TfrmDZP030")
            .press("bbtOK")
            .run([&](QDialog &d) { QVERIFY(d.isVisible()); })
            .press("bbtClose");
        QCOMPARE(RunModal(popup), int(QDialog::Rejected));
        QCOMPARE(popup.cdsGrid.recordCount(), 0);
    }

    void reasonPopup()
    {
        ModalScript script;
        // The first OK with a blank reason raises a message, answered by the DZP911 answer below.
        // Padded text is then typed and confirmed. The second DZP050 is closed, for the cancel
        // case.
        script.expect("TfrmDZP050").press("bbtOK").run(setText("edtReason", "  고객요청  ")).press("bbtOK");
        script.answer("bbtOk", "TfrmDZP911");
        script.expect("TfrmDZP050").press("bbtClose");
        QString reason = QStringLiteral("그대로");
        QVERIFY(InputWorkReason(QStringLiteral("객실변경"), reason));
        // The reason is trimmed of its surrounding spaces before it is handed back.
        QCOMPARE(reason, QStringLiteral("고객요청"));
        QCOMPARE(script.shown().at(1), QStringLiteral("작업사유을(를) 입력하여 주십시요."));
        reason = QStringLiteral("그대로");
        // A closed popup returns false and leaves the caller's reason as it was.
        QVERIFY(!InputWorkReason(QStringLiteral("객실변경"), reason));
        QCOMPARE(reason, QStringLiteral("그대로"));
    }

    // ---- the code picker, one statement per family ----

    void codePicker_data()
    {
        // head is the code family and onlyUsed limits the list to codes in use. membership sets
        // MembershipHotel, upjang is the place for room families, and name is the text typed as a
        // name filter.
        QTest::addColumn<QString>("head");
        QTest::addColumn<bool>("onlyUsed");
        QTest::addColumn<bool>("membership");
        QTest::addColumn<QString>("upjang");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("listed");
        // The family's name comes from GetCodeName of the title row, which for room types
        // looks among the rooms and so finds none.
        QTest::addColumn<QString>("family");
        // With MembershipHotel set, guest types ignore the typed name and list all eight codes.
        QTest::newRow("guest types, name ignored")
            << "Z0006" << true << true << ""
            << "없는이름" << QStringList{"102", "194", "201", "211", "402", "900", "904", "910"}
            << "고객유형";
        // Room types follow display order 01, 02, 21 rather than code order. ZZ has no code row,
        // so it is left out.
        QTest::newRow("room types of the place, display order") << "DA009" << false << false << "9001"
                                                                << "" << QStringList{"DX", "TW", "H"} << "";
        QTest::newRow("room types by name") << "DA009" << false << false << "9001"
                                            << "트" << QStringList{"TW"} << "";
        // Without a place, room types list nothing, and PickCommonCode then returns false with an
        // empty code.
        QTest::newRow("room types need the place") << "DA009" << false << false << ""
                                                   << "" << QStringList{} << "";
        QTest::newRow("room views of the place") << "DA004" << false << false << "9001"
                                                 << "" << QStringList{"MV", "NV", "OV"} << "객실전망";
        QTest::newRow("cash receipt kinds descending") << "Z0017" << false << false << ""
                                                       << "" << QStringList{"Y", "N"} << "현금영수증구분";
        // C is out of use (ITEM1 'N') and the title row is never listed, which leaves A and B.
        QTest::newRow("other family, only used") << "TST01" << true << false << ""
                                                 << "" << QStringList{"A", "B"} << "시험코드";
        QTest::newRow("other family by name") << "TST01" << false << false << ""
                                              << "다" << QStringList{"C"} << "시험코드";
    }
    // Both fixtures are added for every row, so the room families and TST01 have data of their
    // own.
    void codePicker()
    {
        QFETCH(QString, head);
        QFETCH(bool, onlyUsed);
        QFETCH(bool, membership);
        QFETCH(QString, upjang);
        QFETCH(QString, name);
        QFETCH(QStringList, listed);
        QFETCH(QString, family);
        addRoomFixture();
        addCodeFixture();
        // MembershipHotel is set for every row, so one row's setting does not leak into the next.
        MembershipHotel = membership;
        QStringList seen;
        QString familyShown, headShown;
        ModalScript script;
        script.expect("TfrmDZP900")
            .run(setText("wlbDetailName", name))
            .press("bbtSearch")
            .run([&](QDialog &d) {
                auto &p = static_cast<TfrmDZP900 &>(d);
                seen = listedCodes(p.cdsQuery);
                familyShown = p.wlbDetail->text();
                headShown = p.wlbHead->text();
                doubleClickRow(p.rgrGrid, p.cdsQuery, 0);
                // On an empty list the double-click picks nothing and the popup stays up, so it is
                // closed here to let PickCommonCode return.
                if (p.isVisible())
                    p.bbtClose->click();
            });
        QString code, codeName;
        const bool ok = PickCommonCode(head, code, codeName, onlyUsed, upjang);
        QCOMPARE(seen, listed);
        QCOMPARE(familyShown, family);
        QCOMPARE(headShown, head);
        QCOMPARE(ok, !listed.isEmpty());
        // value(0) is an empty string when nothing is listed, which matches the code left empty
        // when nothing is picked.
        QCOMPARE(code, listed.value(0));
        if (ok)
            QCOMPARE(codeName, GetCodeName(head, code, false, upjang));
    }

    // ---- combo fillers ----

    void fillers_data()
    {
        // kind selects the filler call below. items are the shown texts and values the stored
        // values, with the all entry carrying an empty value.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("codes with all")
            << "codes all" << QStringList{"[전 체]", "가사용", "나중코드", "다중지"}
            << QStringList{"", "A", "B", "C"};
        QTest::newRow("codes in use")
            << "codes used" << QStringList{"가사용", "나중코드"} << QStringList{"A", "B"};
        QTest::newRow("empty family with all") << "codes none" << QStringList{"[전 체]"} << QStringList{""};
        QTest::newRow("floors") << "floors" << QStringList{"[전 체]", "1", "2", "3"}
                                << QStringList{"", "1", "2", "3"};
        QTest::newRow("floors of a building")
            << "floors 9X" << QStringList{"[전 체]", "1", "2"} << QStringList{"", "1", "2"};
        QTest::newRow("room types with a code row")
            << "types" << QStringList{"[전 체]", "DX", "TW", "H"} << QStringList{"", "DX", "TW", "H"};
        QTest::newRow("room views") << "views" << QStringList{"[전 체]", "MV", "NV", "OV"}
                                    << QStringList{"", "MV", "NV", "OV"};
    }
    void fillers()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, items);
        QFETCH(QStringList, values);
        addRoomFixture();
        addCodeFixture();
        TwCombo combo;
        // The combo starts with a stale entry, so the compares show that each filler replaces old
        // entries rather than appending to them.
        combo.setEntries({"old"}, {"x"});
        // FillCodeCombo's third argument adds the all entry, and its fourth keeps only codes in
        // use. The title row is never an entry.
        if (kind == "codes all")
            FillCodeCombo("TST01", combo, true, false);
        else if (kind == "codes used")
            FillCodeCombo("TST01", combo, false, true);
        else if (kind == "codes none")
            FillCodeCombo("NONE1", combo, true, true);
        else if (kind == "floors")
            FillFloorCombo("9001", {}, combo);
        else if (kind == "floors 9X")
            FillFloorCombo("9001", "9X", combo);
        else if (kind == "types")
            FillRoomTypeCombo("9001", "T", combo);
        else
            FillRoomTypeCombo("9001", "V", combo);
        QCOMPARE(combo.items(), items);
        QCOMPARE(combo.values(), values);
        // Every fill leaves the first entry current, so the combo's value is that entry's value.
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(combo.value(), values.first());
        QCOMPARE(combo.maxVisibleItems(), 15);
    }

    // With no all entry and an empty family there are no entries, and no row is current (index
    // -1).
    void fillerOnNothingSelectsNothing()
    {
        TwCombo combo;
        FillCodeCombo("NONE1", combo, false, false);
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.currentIndex(), -1);
        QVERIFY(combo.currentText().isEmpty());
    }

    // ---- the SQL lookup popup ----

    void helpPopupPicksARow()
    {
        // The title row sorts first: PostgreSQL keeps no row order without ORDER BY.
        const QString sql = QStringLiteral(
            "SELECT CODE, NAME FROM (SELECT '부서코드' AS CODE, '부서명' AS NAME, 0 AS ORD"
            " UNION ALL SELECT DEPT_CODE, DEPT_NAME, 1 FROM QA150MS WHERE USE_YN = :param AND DEPT_NAME LIKE :aParam) X"
            " ORDER BY ORD, CODE");
        // The title row's values become the grid's column titles and are not counted as a data
        // row, so one department matches.
        QStringList titles;
        int rows = 0;
        ModalScript script;
        script.expect("TfrmSAH090")
            .run(setText("edtR_Help_Form", "하우스"))
            .press("bbtSearch")
            .run([&](QDialog &d) {
                auto &p = static_cast<TfrmSAH090 &>(d);
                for (int c = 0; c < p.grdR_Help->colCount(); ++c)
                    titles << p.grdR_Help->column(c).title();
                rows = p.grdR_Help->rowCount();
                // For short values, the first column is 19 × 6.25 wide, truncated to 118 by int().
                QCOMPARE(p.grdR_Help->column(0).width(), int(19 * 6.25));
                // The label shows the title passed to OpenHelpPopup.
                QCOMPARE(p.lbl_Help_Form->text(), QStringLiteral("부서"));
            })
            .key(Qt::Key_Return);
        QString code = QStringLiteral("old"), name;
        // :param is bound to "Y", and the typed text goes into :aParam. "하우스" matches one
        // department name, and Enter confirms it into code and name.
        OpenHelpPopup(QStringLiteral("부서"), sql, code, name, QStringLiteral("Y"));
        QCOMPARE(titles, (QStringList{"부서코드", "부서명"}));
        QCOMPARE(rows, 1);
        QCOMPARE(code + name, QStringLiteral("1130하우스키핑"));
    }

    void helpPopupEdges_data()
    {
        QTest::addColumn<QString>("sql");
        // confirm chooses OK or Close. okEnabled is bbtOK's state as first shown, and columnWidth
        // is the first column's width.
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        // nothing listed: OK picks nothing, as in every picker; the user closes
        QTest::newRow("title row only, OK picks nothing")
            << "SELECT '코드' AS CODE, '이름' AS NAME" << true << true << 118 << "old"
            << "";
        QTest::newRow("cancelled") << "SELECT '코드' AS CODE, '이름' AS NAME, 0 AS ORD UNION ALL"
                                      " SELECT 'A1', 'abc', 1 ORDER BY 3"
                                   << false << true << 118 << "old"
                                   << "";
        // A first data row with an empty code disables OK from the start.
        QTest::newRow("no code in the first data row")
            << "SELECT '코드' AS CODE, '이름' AS NAME, 0 AS ORD UNION ALL SELECT '', 'x', 1 ORDER BY 3"
            << false << false << 118 << "old"
            << "";
        // A 40-character value widens the first column to 40 × 6.25 = 250.
        QTest::newRow("forty characters") << "SELECT '코드' AS CODE, '이름' AS NAME, 0 AS ORD UNION ALL"
                                             " SELECT 'K', RPAD('N', 40, 'N'), 1 ORDER BY 3"
                                          << true << true << 250 << "K" << QString(40, u'N');
    }
    void helpPopupEdges()
    {
        QFETCH(QString, sql);
        QFETCH(bool, confirm);
        QFETCH(bool, okEnabled);
        QFETCH(int, columnWidth);
        QFETCH(QString, code);
        QFETCH(QString, name);
        // The checks run right after the popup opens, before any search is made.
        bool enabled = false, stayedOpen = false;
        int width = 0, rows = 0;
        ModalScript script;
        script.expect("TfrmSAH090")
            .run([&](QDialog &d) {
                auto &p = static_cast<TfrmSAH090 &>(d);
                enabled = p.bbtOK->isEnabled();
                width = p.grdR_Help->colCount() ? p.grdR_Help->column(0).width() : 0;
                rows = p.grdR_Help->rowCount();
            })
            .press(confirm ? "bbtOK" : "bbtClose")
            .run([&](QDialog &d) {
                // Only an OK over zero data rows leaves the popup open. It is then closed so
                // OpenHelpPopup returns.
                stayedOpen = d.isVisible();
                if (stayedOpen)
                    static_cast<TfrmSAH090 &>(d).bbtClose->click();
            });
        // In every row the name comes back empty unless a row is picked, while the code keeps
        // "old". So the name is written even when nothing is chosen.
        QString gotCode = QStringLiteral("old"), gotName = QStringLiteral("old");
        OpenHelpPopup(QStringLiteral("시험"), sql, gotCode, gotName, QStringLiteral("p"));
        QCOMPARE(stayedOpen, confirm && rows == 0);
        QCOMPARE(enabled, okEnabled);
        QCOMPARE(width, columnWidth);
        QCOMPARE(gotCode, code);
        QCOMPARE(gotName, name);
    }

    void nameToLabel()
    {
        QLabel label;
        // The first column of the single row, found with :param bound to "1400", becomes the
        // label's text.
        LookupNameToLabel(&label,
                          QStringLiteral("SELECT DEPT_NAME AS name FROM QA150MS WHERE DEPT_CODE = :param"),
                          QStringLiteral("1400"));
        QCOMPARE(label.text(), QStringLiteral("전산실"));
    }

private:
};

// QTEST_MAIN creates the application object and runs every private slot, with its _data rows, in
// declaration order.
QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
