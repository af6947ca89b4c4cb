// The reservation and guest panel embedded in a host, and the bill popup it opens.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/DZH030.h"
#include "common/DZH031.h"
#include "app/base/Lookup.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QPoint>
#include <QTest>

#include <memory>

namespace {

// Returns the connection held by the global frmZZD000, so the cases' own queries use the same
// connection object that reservation() sends the operator check through.
Connection &db()
{
    return frmZZD000->dbsDB;
}

// A small host: a screen with its panEtcInfo, the panel embedded as the hosts do.
struct Host
{
    // Owns the whole widget tree: the layout, the frame and the panel all have screen as an
    // ancestor, so destroying the Host at the end of a case deletes them all.
    QWidget screen;
    // The frame the panel is embedded into; reservation() checks that the panel's parent ends up
    // being this frame rather than screen.
    QFrame *panEtcInfo = nullptr;
    TfrmDZH030 *panel = nullptr;

    // The frame must be created and laid out before embedInto is called. screen is shown last
    // because isVisible() is false for any widget whose window is not shown, and membershipHotel
    // depends on isVisible().
    Host()
    {
        // A fixed size, so the screenshots taken by shoot() have the same dimensions on every run.
        screen.resize(560, 620);
        auto *layout = new QVBoxLayout(&screen);
        panEtcInfo = new QFrame(&screen);
        panEtcInfo->setObjectName(QStringLiteral("panEtcInfo"));
        layout->addWidget(panEtcInfo);
        panel = new TfrmDZH030(&screen);
        panel->embedInto(panEtcInfo);
        screen.show();
    }
};

// Reads one cell of a client data set by field name. The name is converted from Latin-1 because
// the callers pass ASCII column-name literals.
QString cds(const TClientDataSet &ds, int row, const char *field)
{
    return ds.value(row, ds.fieldIndex(QString::fromLatin1(field)));
}

} // namespace

class TestGuestPanel : public ScreenCase
{
    Q_OBJECT

public:
    // Runs every case at place 1003, the same UPJANG_CODE that reservation() writes its deposit
    // rows for.
    TestGuestPanel() : ScreenCase({.place = {QStringLiteral("1003")}}) {}

private:
    // HistoryGuestName is a global that hotelHistory assigns; clearing it here means each run
    // starts with no history name.
    void setUp() override
    {
        // the demo's reservation and walk-in are in house at 한빛호텔
        HistoryGuestName.clear();
    }

private slots:
    // Before check-in the used deposit is the part of the reservation's deposits carried
    // to a stay (the 100,000 of code 115); after it the stay's deposits up to the
    // business date (that one, and 30,000 paid in cash today; not tomorrow's 7,000),
    // with the registration remark.
    void reservation_data()
    {
        QTest::addColumn<QString>("manageNo");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("password"); // the operator confirmed on the session, if any
        QTest::addColumn<QString>("bookerTel");
        // The first row has no manage number, so only the reservation's own figures show and the
        // booker's number stays masked. The second row registers manage number 1 and confirms the
        // operator first, which shows the number whole and the registration remark.
        QTest::newRow("before check-in") << ""
                                         << "100,000"
                                         << ""
                                         << ""
                                         << "***-****-4444";
        QTest::newRow("registration") << "1"
                                      << "130,000"
                                      << "조식 2인 포함"
                                      << "front02"
                                      << "010-3333-4444";
    }
    void reservation()
    {
        QFETCH(QString, manageNo);
        QFETCH(QString, used);
        QFETCH(QString, remark);
        QFETCH(QString, password);
        QFETCH(QString, bookerTel);
        // Confirms the operator on the session before the panel is built, so the confirmation is
        // already in place when ShowRsvInfo fills the booker's telephone.
        if (!password.isEmpty())
            frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
        // Writes two cash rows for manage number 1, dated from DZ010MS's business date for place
        // 1003: offset 0 gives seq 2 and 30,000 today, and offset 1 gives seq 3 and 7,000
        // tomorrow. Both rows exist in both data rows. Only the registered case counts today's
        // row: 100,000 + 30,000 = 130,000.
        TestDb::write(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT, RAISE_GUBUN)"
            " SELECT '1003', '9900080001', 1, TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') + D, 'YYYYMMDD'), S, '110', A, '21'"
            "   FROM DZ010MS, (VALUES (0, 2, 30000), (1, 3, 7000)) AS V (D, S, A) WHERE UPJANG_CODE = '1003'");
        Host host;
        TfrmDZH030 *p = host.panel;
        // embedInto is expected to reparent the panel from screen to the frame.
        QCOMPARE(p->parentWidget(), host.panEtcInfo);
        p->SetKeys({}, {}, QStringLiteral("한예약"));
        p->ShowRsvInfo("9900080001", manageNo);
        // For reservation 9900080001 the label shows 80001, the last five of its ten digits.
        QCOMPARE(p->wlbRsvNo->text(), QStringLiteral("80001"));
        QCOMPARE((QStringList{p->wlbRoomType->text(), p->wlbRoomTypeName->text(), p->wlbRoomView->text(),
                              p->wlbRoomViewName->text(), p->wlbExclusiveCode->text()}),
                 (QStringList{"NA", "한빛 A타입", "OV", "오션뷰", "01"}));
        QCOMPARE(p->wlbAcceptName->text(), QStringLiteral("한예약"));
        QCOMPARE(p->wlbAcceptTelNo->text(),
                 bookerTel); // whole for a front clerk, masked before anyone confirmed
        QCOMPARE(p->wlbRsvDepositName->text(), QStringLiteral("한예약"));
        QCOMPARE(p->nedRsvDeposit->text(), QStringLiteral("150,000"));
        QCOMPARE(p->nedUseRsvDeposit->text(), used);
        QCOMPARE(p->wlbRsvAmtGubun->text(), QStringLiteral("현금예약금"));
        QCOMPARE(p->RSVAMT115->text(), QStringLiteral("100,000")); // the cash deposit paid in
        QCOMPARE(p->lblRsvInfo->text(), QStringLiteral("예 약 정 보"));
        QCOMPARE(p->Label9->text(), QStringLiteral("예약담당자"));
        QCOMPARE(p->wlbIEmp->text(), QStringLiteral("이수진"));
        QCOMPARE(p->mmoRsvRemark->toPlainText(), QStringLiteral("늦은 체크인 예정, 고층 객실 요청"));
        QCOMPARE(p->mmoRemark->toPlainText(), remark);
        // The manage number is checked both on the panel and in the global PanelManageNo, so the
        // two must agree after each ShowRsvInfo.
        QCOMPARE(p->manageNo(), manageNo);
        QCOMPARE(PanelManageNo, manageNo);
        // Only the registered row takes the screenshot, so the image name "DZH030" is written once
        // per run.
        if (!manageNo.isEmpty())
            shoot(host.screen, "DZH030");
    }

    void cancelledReservation()
    {
        Host host;
        host.panel->ShowRsvInfo("9900080002", {});
        // For a cancelled reservation, the heading and the staff caption switch to their
        // cancellation texts, and the staff name shown is the canceller's.
        QCOMPARE(host.panel->lblRsvInfo->text(), QStringLiteral("취 소 정 보"));
        QCOMPARE(host.panel->Label9->text(), QStringLiteral("취소담당자"));
        QCOMPARE(host.panel->wlbIEmp->text(), QStringLiteral("최민호"));
    }

    void walkIn()
    {
        Host host;
        host.panel->ShowRsvInfo("9900080003", "1");
        // A stay with no reservation behind it shows a fixed walk-in text in place of a booker's
        // name.
        QCOMPARE(host.panel->wlbAcceptName->text(), QStringLiteral("비예약 입실"));
        QCOMPARE(host.panel->wlbRsvNo->text(), QStringLiteral("80003"));
        QCOMPARE(host.panel->mmoRemark->toPlainText(), QString());
        // the walk-in's registration remark shows as a reservation's does
        TestDb::write(
            "UPDATE DA010MS SET REMARKS = '늦은 도착' WHERE RSV_NO = '9900080003' AND MANAGE_NO = 1");
        host.panel->ShowRsvInfo("9900080003", "1");
        QCOMPARE(host.panel->mmoRemark->toPlainText(), QStringLiteral("늦은 도착"));
        DataSet ds;
        // The room type and view are compared against DZ020MS for room 30202 rather than against
        // literals. first() positions the data set on its row before field() is read.
        db().exec("SELECT ROOM_TYPE, ROOM_VIEW FROM DZ020MS WHERE ROOM_NO = '30202'", {}, &ds);
        ds.first();
        QCOMPARE(host.panel->wlbRoomType->text(), ds.field(0).asString());
        QCOMPARE(host.panel->wlbRoomView->text(), ds.field(1).asString());
    }

    // No reservation row and no registration: page 1 stays empty; clearing empties it.
    void unknownAndClear()
    {
        Host host;
        host.panel->ShowRsvInfo("9900080001", {});
        // Moves off page 0 first, so that ClearPanel's return to page 0 can be observed.
        host.panel->PageControl1->setCurrentIndex(2);
        host.panel->ClearPanel();
        QCOMPARE(host.panel->wlbRsvNo->text(), QString());
        QCOMPARE(host.panel->mmoRsvRemark->toPlainText(), QString());
        QCOMPARE(host.panel->PageControl1->currentIndex(), 0);
        // A reservation number with no rows leaves the labels empty rather than keeping the values
        // of an earlier call.
        host.panel->ShowRsvInfo("9900099999", "1");
        QCOMPARE(host.panel->wlbRsvNo->text(), QString());
        QCOMPARE(host.panel->wlbAcceptName->text(), QString());
    }

    // A membership hotel shows use dates and the photo and hides the search-by buttons
    // and the dining grid; elsewhere the reverse.
    void membershipHotel_data()
    {
        QTest::addColumn<bool>("membership");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("caption");
        QTest::newRow("member with photo") << true << "0001000100"
                                           << "회원사진";
        QTest::newRow("member without photo") << true << "0001000200"
                                              << "사진없음";
        QTest::newRow("not a membership hotel") << false << ""
                                                << "사진없음";
    }
    void membershipHotel()
    {
        QFETCH(bool, membership);
        QFETCH(QString, member);
        QFETCH(QString, caption);
        // The global is assigned before the Host, and so the panel, is constructed.
        MembershipHotel = membership;
        Host host;
        TfrmDZH030 *p = host.panel;
        // Widgets on a tab page that is not current report isVisible() as false, so page 1 is made
        // current before its controls are checked.
        host.panel->PageControl1->setCurrentIndex(1);
        QCOMPARE(p->rbtGuestName->isVisible(), !membership);
        QCOMPARE(p->rbtIDNo->isVisible(), !membership);
        QCOMPARE(p->rgrUseDate->isVisible(), membership);
        QCOMPARE(p->rgrFNB->isVisible(), !membership);
        host.panel->PageControl1->setCurrentIndex(0);
        if (membership) {
            p->SetKeys(member, {}, {});
            p->ShowMemberExtras(member);
            // The member's use dates fill six grid rows; this is checked only in membership rows,
            // after ShowMemberExtras.
            QCOMPARE(p->rgrUseDate->rowCount(), 6);
        }
        QCOMPARE(p->lblPicCaption->text(), caption);
        // A pixmap is loaded only when the caption reads 회원사진. The non-membership row never calls
        // ShowMemberExtras and still shows the 사진없음 caption.
        QCOMPARE(p->imgMemberPic->pixmap().isNull(), caption != u"회원사진");
        if (caption == u"회원사진") {
            p->ShowRsvInfo("9900080004", "1");
            shoot(host.screen, "DZH030-member");
        }
    }

    // Earlier stays at the hotel building: exact name, business place 1001, from 2015
    // on up to today, without cancelled registrations.
    void hotelHistory()
    {
        // Each inserted stay breaks exactly one rule from the comment above: check-in before 2015,
        // OUT_YN 'C', a trailing space in the name, place 1002, and check-in after today. None of
        // them may appear, so the single row found comes from the existing data.
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKIN_DATE,"
            " CHECKOUT_DATE, OUT_YN) VALUES"
            " ('1001', '9900060001', 1, '60501', '한예약', '20141231', '20150102', 'Y'),"
            " ('1001', '9900060002', 1, '60501', '한예약', '20200101', '20200102', 'C'),"
            " ('1001', '9900060003', 1, '60501', '한예약 ', '20200101', '20200102', 'Y'),"
            " ('1002', '9900060004', 1, '01101', '한예약', '20200101', '20200102', 'Y'),"
            " ('1001', '9900060005', 1, '60501', '한예약', '29990101', '29990102', 'N')");
        Host host;
        // ShowHotelHistory searches by this global, so it must be set before the call.
        HistoryGuestName = QStringLiteral("한예약");
        host.panel->ShowHotelHistory();
        const TClientDataSet &ds = host.panel->cdsApenHistory;
        // the stay in house at 한빛호텔 is not one of the hotel building's
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(cds(ds, 0, "RSV_NO"), QStringLiteral("9900070001"));
        // No operator was confirmed in this case, so the history's guest number comes back masked,
        // as it does before check-in in reservation().
        QCOMPARE(cds(ds, 0, "GUESTID"), QStringLiteral("***-****-4444")); // nobody confirmed: masked
        QCOMPARE(cds(ds, 0, "NIGHT"), QStringLiteral("2"));
        QCOMPARE(cds(ds, 0, "SALE_AMT"), QStringLiteral("400000"));
        QCOMPARE(cds(ds, 0, "REMARKS"), QStringLiteral("재방문 고객, 조용한 객실 선호"));
        host.panel->PageControl1->setCurrentIndex(2);
        shoot(host.screen, "DZH030-history");
    }

    // A stay chosen in the history lists its dining bills; a double-click opens the bill.
    void diningBills()
    {
        Host host;
        TfrmDZH030 *p = host.panel;
        p->SetKeys({}, {}, QStringLiteral("한예약"));
        Query q(&db());
        // The aliases shape an ordinary DA010MS query into the columns cdsUserHistory is read
        // with. Ordering by check-in date puts the earlier stay at record 0.
        q.setSql(
            "SELECT RSV_NO AS TEMP_RSV_NO, OUT_YN AS STATUS_CODE, '1' AS ROOM_CNT, ROOM_NO, ROOM_TYPE,"
            " GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE, 0 AS SALE_AMT, UPJANG_CODE, RSV_NO, MANAGE_NO, 1 AS NIGHT"
            " FROM DA010MS WHERE GUEST_NAME = '한예약' ORDER BY CHECKIN_DATE");
        p->cdsUserHistory.setQuery(&q);
        // Opening the history is enough to fill cdsFNB for the current record; no separate call is
        // made.
        p->cdsUserHistory.open();
        // the first row, the earlier stay, has no bills
        QCOMPARE(p->cdsFNB.recordCount(), 0);
        // Moving the current history record refills cdsFNB with that stay's bills.
        p->cdsUserHistory.setRecNo(1);
        QCOMPARE(p->cdsFNB.recordCount(), 1);
        QCOMPARE(cds(p->cdsFNB, 0, "UPJANG_NAME"), QStringLiteral("아펜 다이닝"));
        QCOMPARE(cds(p->cdsFNB, 0, "BILL_NO"), QStringLiteral("0000123"));
        p->PageControl1->setCurrentIndex(1);
        shoot(host.screen, "DZH030-stays");

        // The script is armed before the double-click because the bill opens modally. Its callback
        // runs the checks inside the dialog and then presses bbtClose, which lets the double-click
        // return.
        ModalScript script;
        script.expect("TfrmDZH031")
            .run([](QDialog &d) {
                auto *bill = static_cast<TfrmDZH031 *>(&d);
                QCOMPARE(bill->wlbUpjangName->text(), QStringLiteral("아펜 다이닝"));
                QCOMPARE(bill->wlbBillNo->text(), QStringLiteral("0000123"));
                QCOMPARE(bill->wlbPosNo->text(), QStringLiteral("01"));
                // The task date text is ten characters long, two more than the eight-digit dates
                // used elsewhere in these cases.
                QCOMPARE(bill->wlbTaskDate->text().size(), 10);
                // The bill opened from the panel is view-only, so its OK button is hidden.
                QVERIFY(!bill->bbtOK->isVisible());
                QCOMPARE(bill->cdsQuery.recordCount(), 2);
                // cells takes the column first and then the row: column 1 holds the item name and
                // column 3 the quantity, for rows 0 and 1.
                QCOMPARE(bill->rgrGrid->cells(1, 0), QStringLiteral("한우 불고기 정식"));
                QCOMPARE(bill->rgrGrid->cells(3, 0), QStringLiteral("2"));
                QCOMPARE(bill->rgrGrid->cells(1, 1), QStringLiteral("하우스 와인(병)"));
                shoot(d, "DZH031");
            })
            .press("bbtClose");
        QTableView *view = p->rgrFNB->view();
        // Double-clicks the centre of the first cell inside the viewport, where the view receives
        // mouse events.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                           view->visualRect(view->model()->index(0, 0)).center());
        // Zero pending means the expected dialog appeared and was closed.
        QCOMPARE(script.pending(), 0);

        // the earlier stay has no bills: nothing opens
        p->cdsUserHistory.setRecNo(0);
        QCOMPARE(p->cdsFNB.recordCount(), 0);
        // Clicks near the viewport's corner while the grid is empty; the dialog count staying at 1
        // shows that no second bill opened.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(script.dialogs().size(), 1);
    }

    void billWithoutLines()
    {
        ModalScript script;
        script.expect("TfrmDZH031")
            .run([](QDialog &d) {
                auto *bill = static_cast<TfrmDZH031 *>(&d);
                QCOMPARE(bill->cdsQuery.recordCount(), 0);
                QCOMPARE(bill->stbMessage->panelText(1), QStringLiteral("검색된 결과가 없습니다."));
            })
            .press("bbtClose");
        // Builds the bill directly from keys that have no lines. The script must already be armed
        // before RunModal blocks. Status bar panel 1 then reports that nothing was found.
        TfrmDZH031 bill(nullptr, GetTaskDate(), "3002", "01", "0000123", "12345");
        RunModal(bill);
    }

    // The history header: the weekday beside each date, digits only, Enter moving on.
    void historyHeader()
    {
        Host host;
        // The window must be active for setFocus and the simulated key clicks to move focus.
        showActive(&host.screen);
        TfrmDZH030 *p = host.panel;
        p->PageControl1->setCurrentIndex(1);
        // Setting the value alone fills the weekday label beside the from-date; no key or focus
        // event is needed.
        p->medDateFrom->setValue("20261214");
        QCOMPARE(p->wlbDateFrom->text(), QStringLiteral("월"));
        p->medDateTo->setFocus();
        // Return on the to-date and Up on the from-date move focus to two different radio buttons,
        // which the two checks tell apart.
        QTest::keyClick(p->medDateTo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(p->rbtGuestName));
        p->medDateFrom->setFocus();
        QTest::keyClick(p->medDateFrom, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(p->rbtIDNo));
        p->medDateFrom->setFocus();
        const QString before = p->medDateFrom->value();
        // Letters are rejected by the date editor, so its value stays exactly as it was.
        QTest::keyClicks(p->medDateFrom, "ab");
        QCOMPARE(p->medDateFrom->value(), before);
    }

private:
};

QTEST_MAIN(TestGuestPanel)
#include "tst_guestpanel.moc"
