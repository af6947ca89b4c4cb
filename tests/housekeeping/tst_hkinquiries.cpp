// The housekeeping inquiries on small fixtures of the workstation's place: the lost and
// found list by kind and state with the receiver masked for an operator without the
// register's right; the amenity standards summed and printed without a period; the
// make-up log counting a make-up across midnight; defects by state; the history's sum.
// Printed lists read back from their PDF.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ScreenRegistry.h"
#include "housekeeping/DGS020.h"
#include "housekeeping/DGS200.h"
#include "housekeeping/DGS220.h"
#include "housekeeping/Housekeeping.h"
#include <QPushButton>
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QFile>
#include <QtTest>

#include <memory>

namespace {

// The listed rows' raw values of the columns, joined by "|".
QStringList listed(const TRealDBGrid *grid, const QList<int> &columns)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << grid->cellValue(c, r);
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

// Each slot seeds the housekeeping tables through TestDb, opens one inquiry screen, searches with
// F3 and prints with F11. It then checks the grid's raw cells, its footers and the words of the
// printed PDF.
class TestHkInquiries : public ScreenCase
{
    Q_OBJECT

public:
    // The ScreenCase options turn services on and leave printers and the operator out. setUp then
    // supplies the login name and the printer that printing relies on.
    TestHkInquiries() : ScreenCase({.services = true, .noPrinters = true, .noOperator = true}) {}

private:
    // The task date, fetched again before every slot. Fixtures insert rows on this day, and the
    // expected keys are built from it, such as T + "-0001".
    QString T;

    // Returns the printed page's words, or an empty string when F11 wrote no file. An empty result
    // makes every following contains() check fail with the whole text in its message, rather than
    // crashing on a missing file. The first page is also saved as a picture under the report's id.
    QString printed(TInquiryPage &s)
    {
        // F11 prints; the page records the path in LastPrintFile.
        press(&s, Qt::Key_F11);
        if (!QFile::exists(s.LastPrintFile))
            return {};
        PdfText::shootFirstPage(s.LastPrintFile, s.Page().report.id);
        // Words are taken from the PDF text, so expected parts must use the same single spacing
        // the words helper produces.
        return PdfText::words(PdfText::text(s.LastPrintFile));
    }

    // Runs before each slot. Pointing the laser printer at the PDF printer is what lets printed()
    // find a file to read back.
    void setUp() override
    {
        LoginUserName = QStringLiteral("김관리");
        LaserPrinterName = PdfPrinterName;
        T = GetTaskDate();
    }

private slots:
    // Four articles: two found ones of place 1001 (one kept, one handed over), one lost one of
    // 1001, and one found one of 1002. The default search keeps only the session place's 'F' rows,
    // so the 'L' row and the 1002 row never appear.
    void lostAndFound()
    {
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DG040MS (UPJANG_CODE, TASK_DATE, SEQ_NO, LF_GUBUN, LF_AREA, LF_NAME, LF_ITEM,"
                " LF_ITEM_DETAIL_NAME, LF_SAVE_AREA, LF_STAT, RECEIVE_DATE, DELIVERY_EMP_NO, RECEIVE_NAME,"
                " RECEIVE_TEL) VALUES"
                " ('1001', $1, 1, 'F', '60201', '갑', '01', '자켓', '01', '1', NULL, NULL, NULL, NULL),"
                " ('1001', $1, 2, 'F', '60202', '을', '02', '반지', '02', '2', $1, '90005', '을',"
                "  '010-2222-1111'),"
                " ('1001', $1, 3, 'L', '로비', '병', '03', '노트북', '03', '1', NULL, NULL, NULL, NULL),"
                " ('1002', $1, 1, 'F', '01101', '정', '01', '모자', '01', '1', NULL, NULL, NULL, NULL)"
                " ON CONFLICT DO NOTHING"), // another place's article of the day (the demo's, if it has one)
            {T});
        // Records every dialog shown, and answers them with whatever buttons are queued by
        // answer().
        ModalScript script;
        TfrmDGS040 s;
        showActive(&s);
        // The kind filter starts filled, so F3 works without typing anything; codesRefused clears
        // it to test the empty case.
        press(&s, Qt::Key_F3);
        // Column 0 joins the task date and the four-digit sequence. State codes '1' and '2' come
        // back as their names. The telephone number keeps only its last four digits, and the first
        // row's NULL number leaves the last cell empty.
        QCOMPARE(listed(s.rgrGrid, {0, 1, 9, 13}),
                 (QStringList{T + "-0001|60201|보관중|", T + "-0002|60202|인계완료|***-****-1111"}));
        // State '2' narrows the list to the handed-over article alone.
        typeInto(s.Control<TwEdit>(QStringLiteral("edtLFStat")), QStringLiteral("2"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 1);
        // The printed conditions repeat the filters: storage and item left empty, kind and state
        // by their names.
        const QString text = printed(s);
        for (const QString &part :
             {QStringLiteral("습득물/분실물 현황"),
              QStringLiteral("조회조건 : 보관장소 : , 습득/분실 : 습득물, 품목코드 : , 현재상태 : 인계완료"),
              QStringLiteral("60202"), QStringLiteral("***-****-1111"), QStringLiteral("건 수 : 1"),
              QStringLiteral("투입일자 : "), QStringLiteral("DGP040")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        // The full number is absent from the PDF as well, so the masking applies to printing too,
        // not only to the grid.
        QVERIFY(!text.contains(QStringLiteral("010-2222-1111")));
        shoot(s, QStringLiteral("DGS040"));
    }

    // Three standards are seeded, two of them for room type DX. The lower-case "dx" still selects
    // exactly the DX rows, and it prints as DX; the TW row stays out.
    void amenityStandards()
    {
        TestDb::write(QStringLiteral(
            "INSERT INTO DG050MS (UPJANG_CODE, ROOM_TYPE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_CNT,"
            " FIXTURE_AMT) VALUES ('1001', 'DX', '11', '0001', 2, 8000),"
            " ('1001', 'DX', '12', '0002', 3, 3600), ('1001', 'TW', '11', '0001', 1, 4000)"));
        ModalScript script;
        TfrmDGS050 s;
        showActive(&s);
        typeInto(s.Control<TwEdit>(QStringLiteral("edtRoomType")), QStringLiteral("dx"));
        press(&s, Qt::Key_F3);
        // Columns 2 and 4 show the kind's and item's names looked up from the codes '11', '12',
        // '0001' and '0002'.
        QCOMPARE(listed(s.rgrGrid, {0, 2, 4, 6, 7}),
                 (QStringList{"DX|린넨|대형타월|2|8000", "DX|소모품|샴푸|3|3600"}));
        // The amount footer sums only the listed rows: 8000 + 3600 = 11,600, printed with
        // thousands separators. The TW row's 4000 is not counted.
        QCOMPARE(s.rgrGrid->footerText(s.ColumnOf(u"FIXTURE_AMT")), QStringLiteral("11,600"));
        const QString text = printed(s);
        for (const QString &part :
             {QStringLiteral("객실비치품 기준현황"), QStringLiteral("대형타월"), QStringLiteral("11,600"),
              QStringLiteral("조회조건 : 객실유형 : DX, 품목구분 : , 픔목코드 : "),
              QStringLiteral("건 수 : 2"), QStringLiteral("DGP050")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        // no dates on the panel, none printed
        QVERIFY2(!text.contains(QStringLiteral("조회기간")), qPrintable(text));
        // Turns yyyyMMdd into yyyy-MM-dd. The dash goes in at 6 first so that index 4 still points
        // into the untouched prefix; reversing the order would put the second dash one place off.
        // The check is that no date followed by '[' is printed.
        QVERIFY2(!text.contains(QString(T).insert(6, u'-').insert(4, u'-') + u'['), qPrintable(text));
    }

    // A make-up across midnight lasts to its end on the next day; the building filter.
    void makeUpLog()
    {
        // The lowest maid number of place 1001, cross-joined with two rooms. Room 60201 runs from
        // 2340 to 0020, which is 20 minutes before midnight plus 20 after, so 40. Room 60305 runs
        // from 0930 to 1015, so 45.
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DG020MS (UPJANG_CODE, TASK_DATE, MAID_NO, ROOM_NO, SEQ_NO, START_TIME, END_TIME,"
                " ROOM_STAT, REMARKS) SELECT '1001', $1, MAID_NO, V.ROOM, 1, V.S, V.E, 'V', V.R"
                "  FROM (SELECT MIN(MAID_NO) AS MAID_NO FROM DZ040MS WHERE UPJANG_CODE = '1001') M,"
                "       (VALUES ('60201', '2340', '0020', '늦은 퇴실'), ('60305', '0930', '1015', 'C')) V(ROOM, S, E, R)"),
            {T});
        ModalScript script;
        TfrmDGS020 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // one date and one maid: the list's sorts leave the two rooms' order to the server
        QStringList rooms = listed(s.rgrGrid, {3, 8});
        // Sorting makes the comparison independent of the order the server returned.
        rooms.sort();
        QCOMPARE(rooms, (QStringList{"60201|40", "60305|45"}));
        const QString text = printed(s);
        // the summary: the count and the average minutes (40 and 45 make 43, rounded)
        for (const QString &part : {QStringLiteral("객실정비내역현황"), QStringLiteral("영업일자 : "),
                                    QStringLiteral("건 수 : 2 43"), QStringLiteral("DGP020")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));

        // another place: its buildings, its maids by the same number, its records (in place
        // of the demo's morning there)
        TestDb::write(QStringLiteral("DELETE FROM DG020MS WHERE UPJANG_CODE = '1002' AND TASK_DATE <= $1"),
                      {T});
        // Two records of place 1002: maid 0001 with state V, and maid 0002 with state F. Filtering
        // by maid 0001 and state v leaves only room 01101, 0900 to 0930, which is 30 minutes.
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DG020MS (UPJANG_CODE, TASK_DATE, MAID_NO, ROOM_NO, SEQ_NO, START_TIME,"
                " END_TIME, ROOM_STAT, REMARKS) VALUES ('1002', $1, '0001', '01101', 1, '0900', '0930',"
                " 'V', NULL), ('1002', $1, '0002', '01102', 1, '1000', '1010', 'F', NULL)"),
            {T});
        auto *dong = s.Control<TwCombo>(QStringLiteral("cboDong"));
        // The building list first holds the session place's buildings. Typing place 1002 reloads
        // it, which the check after the typing shows.
        QVERIFY(!dong->values().contains(QStringLiteral("01")));
        typeInto(s.Control<TwEdit>(QStringLiteral("edtUpjang")), QStringLiteral("1002"));
        typeInto(s.Control<TwEdit>(QStringLiteral("edtMaidNo")), QStringLiteral("0001"));
        typeInto(s.Control<TwEdit>(QStringLiteral("edtRoomStat")), QStringLiteral("v"));
        QVERIFY(dong->values().contains(QStringLiteral("01")));
        QCOMPARE(s.Control<QLabel>(QStringLiteral("wlbUpjang"))->text(),
                 GetUpjangName(QStringLiteral("1002"), false));
        // Place, maid and the lower-case state are all accepted, so no dialog is expected.
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{});
        QCOMPARE(listed(s.rgrGrid, {3, 8}), QStringList{"01101|30"});
        const QString other = printed(s);
        // The printed conditions show the maid by name and the state by its name, with both
        // building filters at their whole-list value.
        QVERIFY2(other.contains(PdfText::words(QStringLiteral(
                     "조회조건 : 동  별 : [전 체], 층  별 : [전 체], 메이드 : 최정숙, 객실상태 : 공실"))),
                 qPrintable(other));
    }

    // Every code of the inquiries is looked up afresh at search: an unknown one (or a
    // required one left empty) is refused with the system's text, the focus on its field,
    // and nothing is searched.
    void codesRefused_data()
    {
        // Each row names the screen, the field's object name, the value typed and the expected
        // messages. Several messages are joined by '|' and expected in that order.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Screen ids and field names are ASCII. Values and messages hold Korean text, hence UTF-8.
        const auto row = [](const char *name, const char *screen, const char *field, const char *value,
                            const char *message) {
            QTest::newRow(name) << QString::fromLatin1(screen) << QString::fromLatin1(field)
                                << QString::fromUtf8(value) << QString::fromUtf8(message);
        };
        row("DGS020 no place", "DGS020", "edtUpjang", "", "영업장코드을(를) 입력하여 주십시요.");
        row("DGS020 place", "DGS020", "edtUpjang", "9999", "영업장코드이(가) 잘못 입력되었습니다.");
        row("DGS020 maid", "DGS020", "edtMaidNo", "0099", "메이드번호이(가) 잘못 입력되었습니다.");
        row("DGS020 state", "DGS020", "edtRoomStat", "Q", "객실상태이(가) 잘못 입력되었습니다.");
        row("DGS030 kind", "DGS030", "edtBrokenGubun", "99", "고장종류이(가) 잘못 입력되었습니다.");
        row("DGS030 state", "DGS030", "edtBrokenState", "9", "처리상태이(가) 잘못 입력되었습니다.");
        row("DGS040 no kind", "DGS040", "edtLFGubun", "", "습득/분실구분을(를) 입력하여 주십시요.");
        row("DGS040 kind", "DGS040", "edtLFGubun", "X", "습득/분실구분이(가) 잘못 입력되었습니다.");
        row("DGS040 storage", "DGS040", "edtSaveArea", "99", "보관장소이(가) 잘못 입력되었습니다.");
        row("DGS040 article", "DGS040", "edtLFItem", "99", "품목코드이(가) 잘못 입력되었습니다.");
        row("DGS040 state", "DGS040", "edtLFStat", "9", "현재상태이(가) 잘못 입력되었습니다.");
        row("DGS050 room type", "DGS050", "edtRoomType", "YA", "객실유형이(가) 잘못 입력되었습니다.");
        row("DGS050 kind", "DGS050", "edtFixtureGubun", "99", "품목구분이(가) 잘못 입력되었습니다.");
        row("DGS050 item", "DGS050", "edtFixtureCode", "0009", "품목코드이(가) 잘못 입력되었습니다.");
        // Two dialogs in turn. The first has the same wording that leaving the room field shows in
        // defectsAndHistory.
        row("DGS060 room", "DGS060", "edtRoomNo", "01101",
            "객실번호가 잘못 입력되었습니다.|객실번호이(가) 잘못 입력되었습니다.");
        row("DGS060 job", "DGS060", "edtJobGubun", "99", "작업구분이(가) 잘못 입력되었습니다.");
    }
    // Builds each screen by id through the registry, so one body drives every inquiry. The cast
    // fails the row if the id does not give an inquiry page.
    void codesRefused()
    {
        QFETCH(QString, screen);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ScreenRegistry registry;
        registerHousekeepingScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(screen));
        auto *s = qobject_cast<TInquiryPage *>(w.get());
        QVERIFY(s);
        ModalScript script;
        showActive(s);
        auto *edit = s->Control<TwEdit>(field);
        QVERIFY(edit);
        typeInto(edit, value);
        // Typing "" can leave a field's preset value in place, such as DGS040's kind. Clearing it
        // makes the required-field case really empty.
        if (value.isEmpty())
            edit->clear();
        const QStringList messages = message.split(u'|');
        // One OK is queued per expected message, so every dialog is dismissed and the next check
        // can run.
        for (qsizetype i = 0; i < messages.size(); ++i)
            script.answer(QStringLiteral("bbtOk"));
        press(s, Qt::Key_F3);
        QCOMPARE(script.shown(), messages);
        // After the refusal the focus is back on the refused field, and the query dataset never
        // opened, so no search ran.
        QCOMPARE(s->focusWidget(), edit);
        QVERIFY(!s->cdsQuery.active());
    }

    // Only the place's rooms' defects, the received ones first chosen; no period printed.
    void defectsAndHistory()
    {
        // Emptying both tables first means only this slot's rows exist, whatever the demo data
        // holds.
        TestDb::write(QStringLiteral("DELETE FROM DG030MS"));
        TestDb::write(QStringLiteral("DELETE FROM DG060MS"));
        // Defect rows carry no place column. Room 30101 is left out by the room's place alone,
        // though it has the same state '1' as 60201.
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, DEPT_CODE, BROKEN_GUBUN,"
                " BROKEN_STATE, BROKEN_REMARKS, REPAIE_REMARKS) VALUES"
                " ($1, '60201', 1, $1, $1, '1200', '1', '1', '누수', '교체'),"
                " ($1, '60202', 1, $1, $1, '1200', '2', '3', '조명', '수리완료'),"
                " ($1, '30101', 1, $1, $1, '1200', '1', '1', '다른 영업장', NULL)"),
            {T});
        // Two jobs of place 1001: 150000 + 1250000 = 1,400,000, the footer checked below.
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DG060MS (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO, JOB_GUBUN, TASK_FROM, TASK_TO,"
                " JOB_AMT) VALUES ('1001', $1, '60201', 1, '01', $1, $1, 150000),"
                " ('1001', $1, '60202', 1, '03', $1, $1, 1250000)"),
            {T});
        ModalScript script;
        TfrmDGS030 d;
        showActive(&d);
        press(&d, Qt::Key_F3);
        // The first search comes with the state filter preset to '1', which lists only 60201. An
        // empty repair remark gives the empty last cell.
        QCOMPARE(listed(d.rgrGrid, {0, 8, 14}), QStringList{"60201|접수|"});
        QCOMPARE(d.Control<TwEdit>(QStringLiteral("edtBrokenState"))->text(), QStringLiteral("1"));
        // Clearing the preset state lets the finished defect 60202 join, with its repair remark.
        d.Control<TwEdit>(QStringLiteral("edtBrokenState"))->clear();
        press(&d, Qt::Key_F3);
        QCOMPARE(listed(d.rgrGrid, {0, 8, 14}), (QStringList{"60201|접수|", "60202|처리완료|수리완료"}));
        const QString text = printed(d);
        QVERIFY2(text.contains(QStringLiteral("하자객실현황")) && !text.contains(QStringLiteral("조회기간")),
                 qPrintable(text));

        TfrmDGS060 h;
        showActive(&h);
        // The default period must equal the single ZX010MS 'C0018' range that contains T.
        // Comparing lists makes no match, or more than one, fail too.
        QCOMPARE(QStringList{h.medDateFrom->value() + u'|' + h.medDateTo->value()},
                 TestDb::rows(QStringLiteral("SELECT ITEM1 || '|' || ITEM2 FROM ZX010MS WHERE HEAD = 'C0018'"
                                             " AND '%1' BETWEEN ITEM1 AND ITEM2")
                                  .arg(T)));
        press(&h, Qt::Key_F3);
        QCOMPARE(h.rgrGrid->footerText(h.ColumnOf(u"JOB_AMT")), QStringLiteral("1,400,000"));
        // a room of another place is refused on leaving the field, which is emptied
        auto *room = h.Control<TwEdit>(QStringLiteral("edtRoomNo"));
        typeInto(room, QStringLiteral("01101"));
        script.answer(QStringLiteral("bbtOk"));
        // Moving the focus away is what runs the room check; the queued OK closes its dialog.
        h.Control<TwEdit>(QStringLiteral("edtJobGubun"))->setFocus();
        QCOMPARE(script.lastShown(), QStringLiteral("객실번호가 잘못 입력되었습니다."));
        // Concatenating both texts checks in one comparison that the room and its name label were
        // emptied.
        QCOMPARE(room->text() + h.Control<QLabel>(QStringLiteral("wlbRoomNo"))->text(), QString());
        QCOMPARE(h.focusWidget(), room);
        room->setText(QStringLiteral("60202"));
        press(&h, Qt::Key_F3);
        // The room filter keeps the '03' job of 60202, shown by its name.
        QCOMPARE(listed(h.rgrGrid, {1, 4}), QStringList{"60202|설비교체"});
    }

    // Departures and stay-overs per day and type at the family hotel (types H..D): a
    // make-up counts by the state the room was left in, whatever its remarks; a board
    // change by its cleaning kind; a day without rows has no row; DGS210 adds P and the
    // total row; neither prints.
    void cleaningSummaries()
    {
        // The old session is released before the one for place 1002 is made.
        m_session.reset();
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        // {day} and {day+2} are filled by onQuietDays and match quietDay() and quietDay(2). Room
        // 01101 was left F and counts as a stay-over; 01102 was left V and counts as a departure
        // despite remark 'C'.
        TestDb::write(TestDb::onQuietDays(QStringLiteral(
            "INSERT INTO DG020MS (UPJANG_CODE, TASK_DATE, MAID_NO, ROOM_NO, SEQ_NO, START_TIME, END_TIME, ROOM_STAT, REMARKS)"
            " VALUES ('1002', '{day}', '0901', '01101', 1, '0900', '0930', 'F', NULL),"
            "        ('1002', '{day}', '0901', '01102', 1, '1000', '1030', 'V', 'C')")));
        // Board rows two days on: a P room marked 퇴실청소 counts as a departure in OUT and P_OUT. The
        // D room marked 해당없음 counts nowhere.
        TestDb::write(TestDb::onQuietDays(QStringLiteral(
            "INSERT INTO DZ020MH (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO, ROOM_TYPE, ROOM_STAT, CLEAN_STAT, CLEAN_TYPE)"
            " VALUES ('1002', '{day+2}', '01202', 1, 'P', 'V', 'C', '퇴실청소'),"
            "        ('1002', '{day+2}', '01203', 1, 'D', 'V', 'C', '해당없음')")));
        ScreenRegistry registry;
        registerHousekeepingScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DGS210")));
        auto *full = qobject_cast<TfrmDGS210 *>(w.get());
        QVERIFY(full);
        QCOMPARE(full->windowTitle(), QStringLiteral("객실 청소상태 집계 현황조회"));
        ModalScript script;
        showActive(full);
        // The default end is the day before the task date, in the same yyyyMMdd form.
        QCOMPARE(full->medDateTo->value(), QDate::fromString(GetTaskDate(), QStringLiteral("yyyyMMdd"))
                                               .addDays(-1)
                                               .toString(QStringLiteral("yyyyMMdd")));
        // Both screens get the same three-day period. The middle day has no rows, so it yields no
        // grid row.
        const auto run = [](TInquiryPage &s) {
            typeInto(s.medDateFrom, TestDb::quietDay());
            typeInto(s.medDateTo, TestDb::quietDay(2));
            press(&s, Qt::Key_F3);
        };
        run(*full);
        const auto cols = [](TInquiryPage &s, bool p) {
            QList<int> c;
            for (const char16_t *f : {u"TASK_DATE", u"OUT_CLEAN", u"IN_CLEAN", u"H_IN_CLEAN", u"S_OUT_CLEAN"})
                c << s.ColumnOf(f);
            if (p)
                c << s.ColumnOf(u"P_OUT_CLEAN");
            return c;
        };
        // Day one is 1 out, 1 in, 1 H stay-over and 1 S departure. Day three is 1 out, all of it
        // P. The total row sums these columns: 2|1|1|1|1.
        QCOMPARE(listed(full->rgrGrid, cols(*full, true)),
                 (QStringList{TestDb::quietDay() + "|1|1|1|1|0", TestDb::quietDay(2) + "|1|0|0|0|1",
                              "total|2|1|1|1|1"}));
        // The print button is hidden, so neither screen offers printing.
        QVERIFY(!full->bbtPrint->isVisible());
        shoot(*full, QStringLiteral("DGS210"));

        TfrmDGS200 reduced;
        showActive(&reduced);
        run(reduced);
        // The same days without the P column and without a total row.
        QCOMPARE(listed(reduced.rgrGrid, cols(reduced, false)),
                 (QStringList{TestDb::quietDay() + "|1|1|1|1", TestDb::quietDay(2) + "|1|0|0|0"}));
    }

    // One day per building of the site's groups: the buildings' names over their columns,
    // a make-up by the state the room was left in (remarks "c" change nothing), the second
    // village's total over the whole hotel, the three hotels by place; printed headings.
    void perBuilding()
    {
        // Room 01101 left F counts as a stay-over under 1_H in building 1. Room 01102 left V
        // counts as a departure under 2_S, unchanged by remark "c".
        TestDb::write(TestDb::onQuietDays(QStringLiteral(
            "INSERT INTO DG020MS (UPJANG_CODE, TASK_DATE, MAID_NO, ROOM_NO, SEQ_NO, START_TIME, END_TIME, ROOM_STAT, REMARKS)"
            " VALUES ('1002', '{day}', '0901', '01101', 1, '0900', '0930', 'F', NULL),"
            "        ('1002', '{day}', '0901', '01102', 1, '1000', '1030', 'V', 'c')")));
        // Room 07101 lies in building 7 of the second group of place 1002. The 1003 row is a
        // stay-over of type NA, counted only in group 3.
        TestDb::write(TestDb::onQuietDays(QStringLiteral(
            "INSERT INTO DZ020MH (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO, ROOM_TYPE, ROOM_STAT, CLEAN_STAT, CLEAN_TYPE)"
            " VALUES ('1002', '{day}', '07101', 1, 'H', 'V', 'C', '퇴실청소'),"
            "        ('1003', '{day}', '30101', 1, 'NA', 'F', 'C', '재실청소')")));
        ModalScript script;
        TfrmDGS220 s;
        showActive(&s);
        // F11 before any search is refused with the no-results message, so an empty list is never
        // printed.
        script.answer(QStringLiteral("bbtOk"));
        press(&s, Qt::Key_F11);
        QCOMPARE(script.lastShown(), QStringLiteral("검색된 결과가 없습니다."));
        typeInto(s.medDateFrom, TestDb::quietDay());
        auto *group = s.Control<TwCombo>(QStringLiteral("cboGubun"));
        const auto fields = [&s](const QList<const char16_t *> &names) {
            QList<int> c;
            for (const char16_t *f : names)
                c << s.ColumnOf(f);
            return c;
        };
        // Columns are looked up by field, because each group builds its own set of columns.
        const QList<int> cols =
            fields({u"ROOM_TYPE", u"OUT_CLEAN_1", u"IN_CLEAN_1", u"OUT_CLEAN_TOTAL", u"IN_CLEAN_TOTAL"});

        group->setValue(QStringLiteral("1"));
        press(&s, Qt::Key_F3);
        QCOMPARE(listed(s.rgrGrid, cols), (QStringList{"1_H|0|1|0|1", "2_S|1|0|1|0", "total|1|1|1|1"}));
        // the count is of the room types listed, not of the total line
        QCOMPARE(s.rgrGrid->footerText(s.ColumnOf(u"ROOM_TYPE")), QStringLiteral("2"));
        // Each building's columns sit under a group heading carrying the building's name.
        QCOMPARE(s.rgrGrid->column(s.ColumnOf(u"OUT_CLEAN_1")).group(), QStringLiteral("누리마을 1동"));
        const auto buildings = [&s] {
            int n = 0;
            for (const InquiryColumn &c : s.Columns())
                n += c.field.startsWith(QLatin1String("OUT_CLEAN_")) && c.field != u"OUT_CLEAN_TOTAL" ? 1 : 0;
            return n;
        };
        QCOMPARE(buildings(), 6); // the village's six buildings, no more

        shoot(s, QStringLiteral("DGS220"));
        // the printed columns stand under the same groups as the grid's: the date over the
        // room type, each building by its name, the totals last
        const auto printedHeads = [&](const QStringList &parts) {
            const QString text = printed(s);
            for (const QString &part : parts)
                QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        };
        printedHeads({QStringLiteral("영 업 장 : 가족 누리마을"),
                      QStringLiteral("영업일자 : %1년 %2월")
                          .arg(TestDb::quietDay().left(4), TestDb::quietDay().mid(4, 2)),
                      QStringLiteral("영업일자"), QStringLiteral("객실타입"), QStringLiteral("누리마을 1동"),
                      QStringLiteral("누리마을 6동"), QStringLiteral("퇴실청소 재실청소"),
                      QStringLiteral("1_H"), QStringLiteral("total"), QStringLiteral("건 수 : 2")});
        // The file of the last print still exists when its text is read here directly.
        QVERIFY(!s.LastPrintFile.isEmpty());
        QVERIFY(!PdfText::words(PdfText::text(s.LastPrintFile)).contains(QStringLiteral("여울마을")));

        // Group 2: 07101's departure lands in OUT_CLEAN_1, its first building. The totals cover
        // the whole place, so 1_H also counts 01101's stay-over (1|1), and 2_S 01102's departure
        // (1|0).
        group->setValue(QStringLiteral("2"));
        press(&s, Qt::Key_F3);
        // the columns are the group's own: found again by field
        QCOMPARE(listed(s.rgrGrid, fields({u"ROOM_TYPE", u"OUT_CLEAN_1", u"IN_CLEAN_1", u"OUT_CLEAN_TOTAL",
                                           u"IN_CLEAN_TOTAL"})),
                 (QStringList{"1_H|1|0|1|1", "2_S|0|0|1|0", "total|1|0|2|1"}));
        // The group's buildings 7 to 13 fill columns 1 to 7, so column 7 is the thirteenth
        // building.
        QCOMPARE(s.rgrGrid->column(s.ColumnOf(u"OUT_CLEAN_7")).group(), QStringLiteral("여울마을 13동"));
        QCOMPARE(s.rgrGrid->column(s.ColumnOf(u"OUT_CLEAN_TOTAL")).group(),
                 QStringLiteral("가족호텔 전체 합계"));
        printedHeads({QStringLiteral("영 업 장 : 가족 여울마을"), QStringLiteral("여울마을 7동"),
                      QStringLiteral("여울마을 13동"), QStringLiteral("가족호텔 전체 합계")});

        group->setValue(QStringLiteral("3"));
        press(&s, Qt::Key_F3);
        // Group 3 lists by place. Its total row has an empty place code, and the footer counts
        // only the one place row.
        QCOMPARE(listed(s.rgrGrid, fields({u"UPJANG_CODE", u"ROOM_TYPE", u"IN_CLEAN_2", u"IN_CLEAN_TOTAL"})),
                 (QStringList{"1003|NA|1|1", "|total|1|1"}));
        QCOMPARE(s.rgrGrid->footerText(s.ColumnOf(u"UPJANG_CODE")), QStringLiteral("1"));
        QCOMPARE(s.rgrGrid->column(s.ColumnOf(u"OUT_CLEAN_1")).group(), QStringLiteral("아펜호텔"));
        printedHeads({QStringLiteral("영 업 장 : 한빛/유스/아펜"), QStringLiteral("아펜호텔"),
                      QStringLiteral("계"), QStringLiteral("건 수 : 1")});
    }

    // A group of more buildings than any before: each has its columns, drawn from the
    // building master, and its cleanings count there as well as in the totals.
    void perBuildingMoreBuildings()
    {
        // Three more buildings join village '02' of place 1002. Together with buildings 7 to 13
        // that makes ten building columns.
        TestDb::write(QStringLiteral(
            "INSERT INTO DZ021MS (UPJANG_CODE, DONG_GUBUN, DONG_NAME, VILLAGE_GUBUN, EXIST_ROOM)"
            " VALUES ('1002', '14', '여울마을 14동', '02', 'Y'), ('1002', '15', '여울마을 15동', '02', 'Y'),"
            "        ('1002', '16', '여울마을 16동', '02', 'Y')"));
        // Room 16101's departure lands in the tenth column; room 07101's stay-over lands in the
        // first.
        TestDb::write(TestDb::onQuietDays(QStringLiteral(
            "INSERT INTO DZ020MH (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO, ROOM_TYPE, ROOM_STAT, CLEAN_STAT, CLEAN_TYPE)"
            " VALUES ('1002', '{day}', '16101', 1, 'H', 'V', 'C', '퇴실청소'),"
            "        ('1002', '{day}', '07101', 1, 'H', 'F', 'C', '재실청소')")));
        ModalScript script;
        TfrmDGS220 s;
        showActive(&s);
        typeInto(s.medDateFrom, TestDb::quietDay());
        s.Control<TwCombo>(QStringLiteral("cboGubun"))->setValue(QStringLiteral("2"));
        press(&s, Qt::Key_F3);
        // 여울마을 7동 to 13동, then 14동 to 16동: the tenth building is the last
        QCOMPARE(s.rgrGrid->column(s.ColumnOf(u"OUT_CLEAN_10")).group(), QStringLiteral("여울마을 16동"));
        QVERIFY(s.rgrGrid->column(s.ColumnOf(u"OUT_CLEAN_10")).visible());
        QList<int> cols;
        for (const char16_t *f :
             {u"ROOM_TYPE", u"IN_CLEAN_1", u"OUT_CLEAN_10", u"OUT_CLEAN_TOTAL", u"IN_CLEAN_TOTAL"})
            cols << s.ColumnOf(f);
        // The single 1_H row and the total row agree: 1 in each checked column.
        QCOMPARE(listed(s.rgrGrid, cols), (QStringList{"1_H|1|1|1|1", "total|1|1|1|1"}));
        const QString text = printed(s);
        QVERIFY2(text.contains(QStringLiteral("여울마을 16동")), qPrintable(text));
    }
};

QTEST_MAIN(TestHkInquiries)
#include "tst_hkinquiries.moc"
