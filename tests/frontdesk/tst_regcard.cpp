// The registration card: the report address and parameter strings the form asks the
// viewer for, and the card our report layer lays out for them, printed on the PDF
// printer and read back.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "app/forms/ReportViewer.h"
#include "frontdesk/DAH160.h"
#include "frontdesk/Frontdesk.h"

#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QTest>

namespace {

const QString kRsvNo = QStringLiteral("9900099001");
const QString kUrl = QStringLiteral("http://localhost:8080/REPORT/객실관리/GuestCard.mrd");

// A reservation of two rooms, both registered, with the guest's personal data stored
// enciphered as the check-in stores it.
void addStay()
{
    TestDb::write(
        "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE,"
        " ROOM_CNT, CHECKIN_ROOM_CNT) VALUES ($1, '1001', '김예약', '김등록', '20260310', '20260312', 2, 2)",
        {kRsvNo});
    TestDb::write(
        "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE,"
        " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, NATION_CODE, PERSON_CNT, ID_NO, MOBILE_TEL, ADDRESS1,"
        " ADDRESS2) VALUES"
        " ('1001', $1, 1, '9T101', '김등록', 'DT', '20260310', '20260312', 'N', 'KR', 2,"
        "  '800101-1234567', FN_ZA010MS_03('010-1234-5678'),"
        "  FN_ZA010MS_03('강원도 홍천군 서면'), FN_ZA010MS_03('한치골길 262')),"
        " ('1001', $1, 2, '9T102', '이동행', 'DT', '20260310', '20260312', 'N', 'KR', 2,"
        "  NULL, NULL, NULL, NULL),"
        " ('1001', $1, 3, '9T103', '박취소', 'DT', '20260310', '20260312', 'C', 'KR', 1,"
        "  NULL, NULL, NULL, NULL)",
        {kRsvNo});
    TestDb::write("INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT) VALUES"
                  " ('1001', $1, 1, '20260310', 110000), ('1001', $1, 1, '20260311', 90000),"
                  " ('1001', $1, 2, '20260310', 80000), ('1001', $1, 2, '20260311', 80000)",
                  {kRsvNo});
}

QString printedCard(TfrmDAH160 &card)
{
    LaserPrinterName = PdfPrinterName;
    const QString file = card.Rdviewer401->print();
    // kept beside the pictures when they are taken
    if (const QString dir = qEnvironmentVariable("ROOM_SHOT_DIR"); !dir.isEmpty())
        QFile::copy(file, dir + QStringLiteral("/DAH160-") + card.Edt_RsvNo->text() + QStringLiteral(".pdf"));
    return PdfText::words(PdfText::text(file));
}

} // namespace

class TestRegCard : public ScreenCase
{
    Q_OBJECT

    void setUpClass() override
    {
        ScreenRegistry registry;
        registerFrontdeskScreens(registry); // as the program does: the card's layout
    }

private slots:
    // The form asks for the card of RegCardRsvNo with the creation string (two blanks
    // after "/rv"), fits it to the window, and the card shows the guest, the stay and
    // every room not cancelled with its room charge; the identity number only masked.
    void cardOfAStay()
    {
        addStay();
        // printed after the check-in's password: its front clerk reads the guest whole
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')"));
        RegCardRsvNo = kRsvNo;
        TfrmDAH160 card;
        card.show();
        QCOMPARE(card.windowTitle(), QStringLiteral("입실등록카드"));
        QCOMPARE(card.Edt_RsvNo->text(), kRsvNo);
        QVERIFY(card.Edt_RsvNo->isReadOnly());
        QCOMPARE(card.Rdviewer401->url(), kUrl);
        QCOMPARE(card.Rdviewer401->parameterString(), QStringLiteral("/rv  ARSV_NO[9900099001] /reditmode"));
        QCOMPARE(card.Rdviewer401->autoAdjust(), 2);
        QCOMPARE(card.Rdviewer401->message(), QString());
        shoot(card, QStringLiteral("DAH160"));

        const QString text = printedCard(card);
        for (const char *part :
             {"입 실 등 록 카 드", "아펜호텔", "예약번호 9900099001", "성 명 김등록",
              "생년월일 800101-******", "휴 대 폰 010-1234-5678", "주 소 강원도 홍천군 서면 한치골길 262",
              "입실일자 2026-03-10", "퇴실일자 2026-03-12", "박 수 2", "투숙인원 2", "9T101", "200,000",
              "9T102", "이동행", "160,000", "투숙객 서명"})
            QVERIFY2(text.contains(QString::fromUtf8(part)),
                     qPrintable(QString::fromUtf8(part) + " not in: " + text));
        QVERIFY(!text.contains(QStringLiteral("1234567")));
        QVERIFY(!text.contains(QStringLiteral("박취소")));
    }

    // "조회" asks again for the reservation shown, with one blank after "/rv".
    void reloadAsksAgain()
    {
        addStay();
        RegCardRsvNo = kRsvNo;
        TfrmDAH160 card;
        card.BitBtn1->click();
        QCOMPARE(card.Rdviewer401->parameterString(), QStringLiteral("/rv ARSV_NO[9900099001] /reditmode"));
        QCOMPARE(card.Rdviewer401->parameters().value(QStringLiteral("ARSV_NO")), kRsvNo);
        QVERIFY(printedCard(card).contains(QStringLiteral("김등록")));
    }

    // Without a reservation the card is asked for with an empty value and shows no guest.
    void emptyReservationShowsNoGuest()
    {
        addStay();
        RegCardRsvNo.clear();
        TfrmDAH160 card;
        QCOMPARE(card.Rdviewer401->parameterString(), QStringLiteral("/rv  ARSV_NO[] /reditmode"));
        QCOMPARE(card.Rdviewer401->message(), QString());
        const QString text = printedCard(card);
        QVERIFY(text.contains(QStringLiteral("입 실 등 록 카 드")));
        QVERIFY(!text.contains(QStringLiteral("김등록")));
    }

    // The report server's host is the installation's setting; an address the viewer has
    // no layout for is said in the viewer, not shown as an empty card.
    void hostSettingAndUnknownReport()
    {
        QVERIFY(WriteIniString(QStringLiteral("REPORT"), QStringLiteral("HOST"),
                               QStringLiteral("rpt.resort.local")));
        QCOMPARE(ReportServerUrl(QStringLiteral("GuestCard.mrd")),
                 QStringLiteral("http://rpt.resort.local:8080/REPORT/객실관리/GuestCard.mrd"));
        TRdviewer40 viewer;
        QVERIFY(!viewer.open(ReportServerUrl(QStringLiteral("Nothing.mrd")),
                             QStringLiteral("/rv  A[1] /reditmode")));
        QCOMPARE(viewer.message(), QStringLiteral("보고서를 찾을 수 없습니다.\nNothing.mrd"));
        QVERIFY(!viewer.open(QStringLiteral("ftp://rpt:21/x.mrd"), {}));
        QCOMPARE(viewer.message(), QStringLiteral("보고서 주소가 올바르지 않습니다.\nftp://rpt:21/x.mrd"));
        QCOMPARE(viewer.print(), QString());
    }

    // The wrapper sets the reservation and shows the card modally.
    void wrapperShowsTheCard()
    {
        addStay();
        ModalScript script;
        QString shown;
        script.expect(QStringLiteral("TfrmDAH160"))
            .run([&](QDialog &d) { shown = d.findChild<QLineEdit *>("Edt_RsvNo")->text(); })
            .press("BitBtn3");
        OpenRegistrationCard(kRsvNo);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(shown, kRsvNo);
        QCOMPARE(RegCardRsvNo, kRsvNo);
    }

private:
};

QTEST_MAIN(TestRegCard)
#include "tst_regcard.moc"
