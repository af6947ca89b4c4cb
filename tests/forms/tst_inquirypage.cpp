// The inquiry family against the real server: a declared screen of stays searched with
// its criteria, summed and printed by field name, its total rows shaded alike on the
// grid and on paper; and the code field binding.
#include "ModalScript.h"
#include "OtherZone.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Dispatch.h"
#include "app/base/CommonFuncs.h"
#include "app/base/LookupQuery.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/forms/CodeField.h"
#include "app/forms/CriteriaPanel.h"
#include "app/forms/InquiryPage.h"
#include "app/forms/ReportJob.h"
#include "app/forms/SheetReport.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QCheckBox>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QChar>
#include <QDate>
#include <QLocale>
#include <QMap>
#include <QPageLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTest>

using namespace col;

namespace {

// The stays of T_INQ; the SELECT lists its fields in another order than the columns, and
// a ROLLUP adds the total row ("합계" sorts after the rooms).
const QString kSql = QStringLiteral(
    "SELECT ROOM_NO, NIGHTS, CODE, GUEST_NAME, AMT, BIZ_DATE, LVL FROM (\n"
    "  SELECT COALESCE(ROOM_NO, '합계') AS ROOM_NO, SUM(NIGHTS) AS NIGHTS, MAX(CODE) AS CODE,\n"
    "         MAX(GUEST_NAME) AS GUEST_NAME, SUM(AMT) AS AMT, MAX(BIZ_DATE) AS BIZ_DATE,\n"
    "         CASE WHEN GROUPING(ROOM_NO) = 1 THEN 2 ELSE 0 END AS LVL\n"
    "    FROM T_INQ\n"
    "   WHERE BIZ_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
    "/*criteria*/\n"
    "   GROUP BY ROLLUP (ROOM_NO)) X\n"
    "ORDER BY LVL, ROOM_NO");

const QList<InquiryCriterion> kCriteria{
    Combo(QStringLiteral("코드"), QStringLiteral("cboCode"),
          [](TwCombo &c) {
              c.setEntries({QStringLiteral("[전 체]"), QStringLiteral("A1"), QStringLiteral("0012")},
                           {QString(), QStringLiteral("A1"), QStringLiteral("0012")});
              c.setCurrentIndex(0);
          })
        .Where(QStringLiteral("     AND CODE = :ACODE"), QStringLiteral("ACODE")),
    TextCriterion(QStringLiteral("고객명"), QStringLiteral("edtGuest"))
        .Where(QStringLiteral("     AND GUEST_NAME LIKE :AGUEST"), QStringLiteral("AGUEST"))
        .BindAs(BindPrefix)};

const QList<InquiryColumn> kColumns{
    DateCol(QStringLiteral("영업일자"), QStringLiteral("BIZ_DATE"), 90),
    KeyCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO"), 60),
    TextCol(QStringLiteral("고객명"), QStringLiteral("GUEST_NAME"), 120).Sorted(),
    AmountCol(QStringLiteral("금액"), QStringLiteral("AMT"), 100),
    TextCol(QStringLiteral("코드"), QStringLiteral("CODE"), 60).Hidden().Printed(false),
    AmountCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 60)};

const InquiryPage kTSS020{.name = QStringLiteral("frmTSS020"),
                          .caption = QStringLiteral("투숙 조회"),
                          .sql = kSql,
                          .criteria = kCriteria,
                          .columns = kColumns,
                          .sorts = {QStringLiteral("ROOM_NO"), QStringLiteral("GUEST_NAME")},
                          .level = [](const InquiryRow &r) { return r[u"LVL"].toInt(); },
                          .report = {QStringLiteral("TSP020"), QStringLiteral("투숙 현황")}};

// The same with a column whose field the statement lacks.
const InquiryPage kTSS021{.name = QStringLiteral("frmTSS021"),
                          .sql = kSql,
                          .columns = {TextCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO")),
                                      TextCol(QStringLiteral("없음"), QStringLiteral("NO_SUCH"))}};

// One business date, without sort combos and printed without a period's end.
const InquiryPage kTSS022{.name = QStringLiteral("frmTSS022"),
                          .period = Period::OneDate,
                          .sql = kSql,
                          .columns = {TextCol(QStringLiteral("영업일자"), QStringLiteral("BIZ_DATE")),
                                      TextCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO"))},
                          .report = {QStringLiteral("TSP022"), QStringLiteral("하루")}};

// The list of kTSS020 laid out by a member: the family's layout helpers reached.
class TLaidOut : public TInquiryPage
{
public:
    TLaidOut() : TInquiryPage(kTSS020) {}
    QSplitter *share(Qt::Orientation o, const QList<QWidget *> &before, const QList<QWidget *> &after,
                     int stretched)
    {
        return ShareGridPlace(o, before, after, stretched);
    }
    void stack() { StackCriteriaUnderPeriod(); }
};

// A member that words its own period and condition lines (a list of one date and a
// caption of its own).
class TOwnLines : public TInquiryPage
{
public:
    TOwnLines() : TInquiryPage(kTSS020) {}
    QString PeriodLine() const override { return QStringLiteral("조회기간 : ") + medDateFrom->value(); }
    QString ConditionLine() const override { return QStringLiteral("조회조건 : 자체 문구"); }
};

QString withDay(const QString &d)
{
    return d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2) + u'[' +
           QDate::fromString(d, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("ddd")).toUpper() + u']';
}

// Columns drawn from data: two per code found in the table (as a building master gives
// its buildings), their values bound, and a run of days from the search's start, each
// summed, the first two printed under the grid's titles.
const InquiryPage kTSS025{
    .name = QStringLiteral("frmTSS025"),
    .sql = QStringLiteral("SELECT ROOM_NO, /*codes*/ /*days*/ SUM(AMT) AS AMT\n"
                          "  FROM T_INQ WHERE BIZ_DATE BETWEEN :ADATE_FROM AND :ADATE_TO GROUP BY ROOM_NO\n"
                          "ORDER BY ROOM_NO"),
    .columns = {CenterCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO"), 60),
                AmountCol(QStringLiteral("금액"), QStringLiteral("AMT"))},
    .report = {QStringLiteral("TSP025"), QStringLiteral("코드별 일자별"), QPageLayout::Portrait},
    .runs = {
        {.after = QStringLiteral("ROOM_NO"),
         .marker = QStringLiteral("/*codes*/"),
         .columns =
             [](const TInquiryPage &) {
                 QList<InquiryRunColumn> out;
                 LookupQuery q(QStringLiteral("SELECT DISTINCT CODE FROM T_INQ ORDER BY 1"));
                 q.open();
                 for (int i = 0; !q.query().eof(); ++i, q.query().next()) {
                     const QString code = q.text(u"CODE"), key = QStringLiteral(":ACODE%1").arg(i);
                     out << InquiryRunColumn{AmountCol(code + u'R', QStringLiteral("C%1_R").arg(i), 50)
                                                 .InGroup(QStringLiteral("코드별")),
                                             QStringLiteral("COUNT(*) FILTER (WHERE CODE = %1) AS C%2_R")
                                                 .arg(key)
                                                 .arg(i),
                                             {{key.mid(1), code}}}
                         << InquiryRunColumn{AmountCol(code + u'G', QStringLiteral("C%1_G").arg(i), 50)
                                                 .InGroup(QStringLiteral("코드별")),
                                             QStringLiteral("SUM(NIGHTS) FILTER (WHERE CODE = %1) AS C%2_G")
                                                 .arg(key)
                                                 .arg(i)};
                 }
                 return out;
             }},
        {.after = QStringLiteral("AMT"),
         .marker = QStringLiteral("/*days*/"),
         .columns = [](const TInquiryPage &page) {
             QList<InquiryRunColumn> out;
             const QDate from = QDate::fromString(page.medDateFrom->value(), QStringLiteral("yyyyMMdd"));
             for (int n = 0; n < 3; ++n)
                 out << InquiryRunColumn{
                     AmountCol(from.addDays(n).toString(QStringLiteral("MM/dd")),
                               QStringLiteral("D%1").arg(n, 2, 10, QChar(u'0')), 60)
                         .Printed(n < 2),
                     QStringLiteral(
                         "SUM(AMT) FILTER (WHERE BIZ_DATE = TO_CHAR(TO_DATE(:ADATE_FROM, 'YYYYMMDD') + %1,"
                         " 'YYYYMMDD')) AS D%2")
                         .arg(n)
                         .arg(n, 2, 10, QChar(u'0'))};
             return out;
         }}}};

// Codes of which only 0012 has a name ("공일이"); the picker chooses it.
CodeSource namedCodes()
{
    return {[](const QString &c, bool) {
                return c == QLatin1String("0012") ? QStringLiteral("공일이") : QString();
            },
            [](QString &c, QString &n, bool) {
                c = QStringLiteral("0012");
                n = QStringLiteral("공일이");
                return true;
            }};
}

// Code criteria: the business place searched (its name from the place master, a pick
// giving 가족호텔), a room combo following it, and on a second line a code with its
// picker, bound only when given. The statement shows the place it was given.
InquiryPage codePage(bool unknownAsMissing)
{
    const CodeSource places{[](const QString &c, bool) { return GetUpjangName(c, false); },
                            [](QString &c, QString &n, bool) {
                                c = QStringLiteral("1002");
                                n = GetUpjangName(c, false);
                                return true;
                            }};
    const CodeSource codes = namedCodes();
    return {.name = QStringLiteral("frmTSS026"),
            .sql = QStringLiteral("SELECT ROOM_NO, CAST(:AUPJANG_CODE AS TEXT) AS PLACE, CODE FROM T_INQ\n"
                                  " WHERE BIZ_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                                  "/*criteria*/\n"
                                  "ORDER BY ROOM_NO"),
            // clang-format off
            .criteria = {CodeCriterion(QStringLiteral("* 영업장코드"), QStringLiteral("edtUpjang"), places)
                             .Width(100).MaxLength(4).NotPrinted().Required().SearchedPlace(),
                         Combo(QStringLiteral("객실"), QStringLiteral("cboRoom"))
                             .Where(QStringLiteral("   AND ROOM_NO LIKE :AROOM"), QStringLiteral("AROOM"))
                             .BindAs(BindPrefix)
                             .Follows(QStringLiteral("edtUpjang"),
                                      [](TwCombo &c, const QString &place) {
                                          QStringList items{QStringLiteral("[전 체]")};
                                          if (place == QLatin1String("1001"))
                                              items << QStringLiteral("60101");
                                          c.setEntries(items, QStringList{QString()} + items.mid(1));
                                          c.setCurrentIndex(0);
                                      }),
                         CodeCriterion(QStringLiteral("코    드"), QStringLiteral("edtCode"), codes)
                             .Equals(QStringLiteral("CODE")).Width(80).MaxLength(4)
                             .PrintedAs(QStringLiteral("코드")).UnknownAsMissing(unknownAsMissing).NewLine()},
            // clang-format on
            .columns = {TextCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO")),
                        TextCol(QStringLiteral("영업장"), QStringLiteral("PLACE"))},
            .conditionSeparator = QStringLiteral(", "),
            .report = {QStringLiteral("TSP026"), QStringLiteral("코드 조회")},
            .searchBeforePrint = true,
            .periodCaption = QStringLiteral("* 투 입 일 자")};
}

// A second date range over the stays' days (an end left blank open), a button on the
// criteria row that reads it, and a note after them.
const InquiryPage kTSS027{
    .name = QStringLiteral("frmTSS027"),
    .period = Period::None,
    .sql = QStringLiteral("SELECT ROOM_NO, BIZ_DATE FROM T_INQ\n"
                          " WHERE BIZ_DATE BETWEEN :ASTAY_FROM AND :ASTAY_TO\n"
                          "ORDER BY BIZ_DATE, ROOM_NO"),
    .criteria = {Dates(QStringLiteral("* 투 숙 일 자"), QStringLiteral("medStay"), QStringLiteral("ASTAY"))
                     .PrintedAs(QStringLiteral("투숙일자")),
                 Button(QStringLiteral("범위 보기"), QStringLiteral("bbtRange"),
                        [](TCriteriaPanel &p) {
                            p.owner()->setProperty("range", p.value(QStringLiteral("medStay")));
                        })},
    .columns = {TextCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO")),
                TextCol(QStringLiteral("일자"), QStringLiteral("BIZ_DATE"))},
    .legends = {{QStringLiteral("lblNote"), QStringLiteral("* 빈 일자는 제한이 없습니다.")}}};

// A screen taking its criteria's controls as handles, one criterion of each kind (or, with
// `wrongClass`, a combo handed to a button).
class THandled : public TInquiryPage
{
public:
    explicit THandled(bool wrongClass = false) : TInquiryPage(static_cast<QWidget *>(nullptr))
    {
        QPushButton *notACombo = nullptr;
        const Criterion codes = Combo(QStringLiteral("코드"), QStringLiteral("cboCode"));
        Declare(
            {.name = QStringLiteral("frmTSS029"),
             .period = Period::None,
             .sql = QStringLiteral("SELECT ROOM_NO FROM T_INQ"),
             // clang-format off
             .criteria = {wrongClass ? codes.Into(notACombo) : codes.Into(combo).CaptionInto(caption),
                          SearchKey(QStringLiteral("검색"), QStringLiteral("cboKey"),
                                    {{QStringLiteral("객실"), QStringLiteral(" AND ROOM_NO = :AWORD"), {}}})
                              .Into(key).Into(word),
                          CodeCriterion(QStringLiteral("코드"), QStringLiteral("edtCode"),
                                        CodeSource{[](const QString &, bool) { return QString(); },
                                                   [](QString &, QString &, bool) { return false; }})
                              .MaxLength(4).Into(code, codeName).Into(codeField).PickerInto(picker).NewLine(),
                          Dates(QStringLiteral("투숙"), QStringLiteral("medStay"), QStringLiteral("ASTAY"))
                              .Into(from, to).WeekdaysInto(fromDay, toDay),
                          Radio(QString(), QStringLiteral("rdgKind"),
                                {QStringLiteral("가"), QStringLiteral("나"), QStringLiteral("다")})
                              .ButtonsInto(radios),
                          Button(QStringLiteral("범위"), QStringLiteral("bbtRange"), [](TCriteriaPanel &) {})
                              .Into(button),
                          CheckCriterion(QStringLiteral("빈 방만"), QStringLiteral("chkEmpty")).Into(check)},
             // clang-format on
             .columns = {TextCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO"))},
             .legends = {InquiryLegend{QStringLiteral("lblNote"), QStringLiteral("* 메모")}.Into(note)}});
    }

    TwCombo *combo = nullptr;
    QLabel *caption = nullptr;
    TwCombo *key = nullptr;
    TwEdit *word = nullptr;
    TwEdit *code = nullptr;
    TwLabel *codeName = nullptr;
    CodeField *codeField = nullptr;
    QToolButton *picker = nullptr;
    TwMaskEdit *from = nullptr;
    TwMaskEdit *to = nullptr;
    TwLabel *fromDay = nullptr;
    TwLabel *toDay = nullptr;
    QList<QRadioButton *> radios;
    QPushButton *button = nullptr;
    QCheckBox *check = nullptr;
    QLabel *note = nullptr;
};

// F3 with `refusal` answered (none: the search runs); refused, the focus is on `field`
// and nothing is listed.
void searchedOrRefused(TInquiryPage &s, ModalScript &script, const QString &refusal, const QString &field)
{
    if (!refusal.isEmpty())
        script.answer("bbtOk");
    press(&s, Qt::Key_F3);
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.shown(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    if (!refusal.isEmpty()) {
        QCOMPARE(s.focusWidget(), s.Control<QWidget>(field));
        QVERIFY(!s.cdsQuery.active());
    }
}

// A screen outside the inquiry family hosting the criteria panel on its own: F3 checks the
// criteria and lists the rooms its statement finds with the panel's lines and bindings.
class TPanelHost : public QWidget
{
public:
    explicit TPanelHost(const QList<InquiryCriterion> &criteria) : panel(new TCriteriaPanel(criteria, this))
    {
        setObjectName(QStringLiteral("frmTHost"));
        (new QVBoxLayout(this))->addWidget(panel);
        panel->setHost({.screen = this});
        panel->OnSearch = [this] { search(); };
        panel->open();
        panel->openDates();
    }

    void search()
    {
        searched = false;
        RunAction([this] {
            panel->check();
            LookupQuery q(
                panel->statement(QStringLiteral("SELECT ROOM_NO FROM T_INQ\n"
                                                " WHERE BIZ_DATE BETWEEN :ASTAY_FROM AND :ASTAY_TO\n"
                                                "/*criteria*/\n"
                                                " ORDER BY ROOM_NO")));
            sql = q.query().sql();
            panel->bind(q.query());
            q.open();
            rows.clear();
            for (; !q.query().eof(); q.query().next())
                rows << q.text(u"ROOM_NO");
            searched = true;
        });
    }

    TCriteriaPanel *panel;
    QStringList rows;
    QString sql;
    bool searched = false;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_F3)
            search();
        else
            QWidget::keyPressEvent(e);
    }
};

// F3 on the host with `refusal` answered (none: the search runs); refused, the focus is
// on `field` and nothing is searched.
void hostSearchedOrRefused(TPanelHost &host, ModalScript &script, const QString &refusal,
                           const QString &field)
{
    if (!refusal.isEmpty())
        script.answer("bbtOk");
    press(&host, Qt::Key_F3);
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.shown(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    QCOMPARE(host.searched, refusal.isEmpty());
    if (!refusal.isEmpty())
        QCOMPARE(host.focusWidget(), host.panel->control<QWidget>(field));
}

// One criterion of each kind, by the builders.
const QList<InquiryCriterion> kHostCriteria{
    CodeCriterion(QStringLiteral("* 코    드"), QStringLiteral("edtCode"), namedCodes())
        .Equals(QStringLiteral("CODE"))
        .MaxLength(4)
        .Required()
        .SearchOnPick()
        .PrintedAs(QStringLiteral("코드")),
    Prefix(QStringLiteral("고객명"), QStringLiteral("edtGuest"), QStringLiteral("GUEST_NAME")).Width(80),
    Combo(QStringLiteral("박수"), QStringLiteral("cboNights"),
          [](TwCombo &c) {
              c.setEntries({QStringLiteral("[전 체]"), QStringLiteral("1박"), QStringLiteral("2박")},
                           {QString(), QStringLiteral("1"), QStringLiteral("2")});
              c.setCurrentIndex(0);
          })
        .Where(QStringLiteral("   AND NIGHTS = CAST(:ANIGHTS AS NUMERIC)"), QStringLiteral("ANIGHTS")),
    Dates(QStringLiteral("투숙일자"), QStringLiteral("medStay"), QStringLiteral("ASTAY")).NewLine()};

} // namespace

class TestInquiryPage : public ScreenCase
{
    Q_OBJECT

public:
    TestInquiryPage() : ScreenCase({.services = true, .noPrinters = true}) {}

private:
    QString m_day;

    QString dbText(const QString &sql) const { return TestDb::adminExec(sql, m_session->service()); }

    void setUpClass() override
    {
        QLocale::setDefault(QLocale::c());
        // the list's three rows of the business date, once for the class: the cases that
        // only search and print share one copy
        TestDb::classFixture([](const QString &service) {
            const QString day = TestDb::adminExec(
                QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'"), service);
            for (const QString &row : {QStringLiteral("'60103', '나고객', 1500, '0012', 2"),
                                       QStringLiteral("'60101', '다고객', 2500, 'A1', 1"),
                                       QStringLiteral("'60102', '가고객', -15, 'A1', 3")})
                TestDb::write(
                    QStringLiteral("INSERT INTO T_INQ (BIZ_DATE, ROOM_NO, GUEST_NAME, AMT, CODE, NIGHTS)"
                                   " VALUES ('%1', %2)")
                        .arg(day, row));
        });
    }
    void setUp() override
    {
        LoginUserName = QStringLiteral("김관리");
        LaserPrinterName = PdfPrinterName;
        m_day =
            TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'")).value(0);
    }

private slots:
    // Each criterion hands back the control a test finds by its name; a handle on a control
    // of another class, or handles in a declaration built before the screen's members, are
    // refused when the screen is made.
    void declaredHandles()
    {
        THandled s;
        const QList<std::pair<QWidget *, const char *>> handles{
            {s.combo, "cboCode"},        {s.caption, "lblCode"},  {s.key, "cboKey"},
            {s.word, "cboKeyWord"},      {s.code, "edtCode"},     {s.codeName, "wlbCode"},
            {s.picker, "sbtSearchCode"}, {s.from, "medStayFrom"}, {s.to, "medStayTo"},
            {s.fromDay, "wlbStayFrom"},  {s.toDay, "wlbStayTo"},  {s.button, "bbtRange"},
            {s.check, "chkEmpty"},       {s.note, "lblNote"}};
        for (const auto &[handle, name] : handles) {
            QVERIFY2(handle, name);
            QCOMPARE(handle, s.findChild<QWidget *>(QString::fromLatin1(name)));
        }
        QCOMPARE(s.codeField, s.CodeFieldOf(QStringLiteral("edtCode")));
        QStringList radios;
        for (const QRadioButton *b : std::as_const(s.radios))
            radios << b->objectName() + u'=' + b->text();
        QCOMPARE(radios, QStringList({"rdgKind0=가", "rdgKind1=나", "rdgKind2=다"}));

        QVERIFY_THROWS_EXCEPTION(EAppError, THandled wrong(true));
        QLabel *legend = nullptr;
        InquiryPage early = kTSS027;
        early.legends[0] = early.legends[0].Into(legend);
        QVERIFY_THROWS_EXCEPTION(EAppError, TInquiryPage built(early));
        TwCombo *combo = nullptr;
        early = kTSS020;
        early.criteria[0] = Criterion(early.criteria[0]).Into(combo);
        QVERIFY_THROWS_EXCEPTION(EAppError, TInquiryPage built(early));
        QVERIFY(!legend && !combo);
    }

    // A check box criterion: its text on the box, no caption beside it, "Y" or "N" as its
    // value, the line its value chooses, named in the condition line while checked.
    void checkCriterion_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("condition");
        QTest::newRow("checked") << true << "Y"
                                 << "SELECT 1\n   AND EMPTY = 'Y'"
                                 << "조회조건 : 코드 : , 빈 방만";
        QTest::newRow("unchecked") << false << "N"
                                   << "SELECT 1"
                                   << "조회조건 : 코드 : ";
    }
    void checkCriterion()
    {
        QFETCH(bool, checked);
        QFETCH(QString, value);
        QFETCH(QString, statement);
        QFETCH(QString, condition);
        QCheckBox *box = nullptr;
        TCriteriaPanel panel({TextCriterion(QStringLiteral("코드"), QStringLiteral("edtCode")),
                              CheckCriterion(QStringLiteral("빈 방만"), QStringLiteral("chkEmpty"))
                                  .LineFor([](const QString &v) {
                                      return v == u"Y" ? QStringLiteral("   AND EMPTY = 'Y'") : QString();
                                  })
                                  .Into(box)});
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("빈 방만"));
        QCOMPARE(panel.findChildren<QLabel *>().size(), 1); // the edit's caption alone
        const QString before = panel.key();
        box->setChecked(checked);
        QCOMPARE(panel.value(QStringLiteral("chkEmpty")), value);
        QCOMPARE(panel.key() != before, checked);
        QCOMPARE(panel.statement(QStringLiteral("SELECT 1")), statement);
        QCOMPARE(panel.conditionLine(QStringLiteral(", ")), condition);
    }

    // Criteria add their lines only when given; the grid, its sums and the sort combos
    // take their fields by name, whatever the statement's order.
    void criteriaAndColumnsByName_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("guest");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("sums");
        QTest::newRow("all") << 0 << QString()
                             << QStringList{"60101|다고객|2500|1", "60102|가고객|-15|3",
                                            "60103|나고객|1500|2", "합계|다고객|3985|6"}
                             << QStringLiteral("3|3,985|6");
        QTest::newRow("code") << 1 << QString()
                              << QStringList{"60101|다고객|2500|1", "60102|가고객|-15|3",
                                             "합계|다고객|2485|4"}
                              << QStringLiteral("2|2,485|4");
        QTest::newRow("code and name")
            << 1 << QStringLiteral("가") << QStringList{"60102|가고객|-15|3", "합계|가고객|-15|3"}
            << QStringLiteral("1|-15|3");
    }
    void criteriaAndColumnsByName()
    {
        QFETCH(int, code);
        QFETCH(QString, guest);
        QFETCH(QStringList, rows);
        QFETCH(QString, sums);
        ModalScript script;
        TInquiryPage s(kTSS020);
        showActive(&s);
        QCOMPARE(s.cboSort1->currentText() + u',' + s.cboSort2->currentText(), QStringLiteral("객실,고객명"));
        s.Control<TwCombo>(QStringLiteral("cboCode"))->setCurrentIndex(code);
        typeInto(s.Control<TwEdit>(QStringLiteral("edtGuest")), guest);
        press(&s, Qt::Key_F3);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(gridRows(s.rgrGrid, {1, 2, 3, 5}), rows);
        // the footers count and sum the rows, not the ROLLUP's total
        QCOMPARE(s.rgrGrid->footerText(0) + u'|' + s.rgrGrid->footerText(s.ColumnOf(u"AMT")) + u'|' +
                     s.rgrGrid->footerText(s.ColumnOf(u"NIGHTS")),
                 sums);
        QVERIFY(!s.rgrGrid->column(s.ColumnOf(u"CODE")).visible());
    }

    // A page shares the grid's place with its panels and side lists through the family:
    // one splitter where the grid stood, the grid among them in order, the one named taking
    // the room; and its criteria stacked under the period keep the panel's tab order.
    void gridPlaceShared_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("stretched");
        QTest::newRow("a detail panel under the list") << int(Qt::Vertical) << 0 << 1 << 0;
        QTest::newRow("a panel above the list") << int(Qt::Vertical) << 1 << 0 << 1;
        QTest::newRow("two lists beside it, the last widest") << int(Qt::Horizontal) << 0 << 2 << 2;
    }
    void gridPlaceShared()
    {
        QFETCH(int, orientation);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, stretched);
        ModalScript script;
        TLaidOut s;
        QList<QWidget *> above, below;
        for (int i = 0; i < before + after; ++i) {
            auto *w = new QLabel(QStringLiteral("panel %1").arg(i), s.panMain);
            (i < before ? above : below) << w;
        }
        auto *row = qobject_cast<QBoxLayout *>(s.panMain->layout());
        QVERIFY(row);
        const int at = row->indexOf(s.rgrGrid);
        QSplitter *split = s.share(Qt::Orientation(orientation), above, below, stretched);
        QCOMPARE(split->objectName(), QStringLiteral("splGrid"));
        QCOMPARE(split->orientation(), Qt::Orientation(orientation));
        QCOMPARE(row->indexOf(split), at);
        QCOMPARE(row->indexOf(s.rgrGrid), -1);
        const QList<QWidget *> order = above + QList<QWidget *>{s.rgrGrid} + below;
        QCOMPARE(split->count(), order.size());
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(split->widget(i), order[i]);
            const QSizePolicy p = order[i]->sizePolicy();
            QCOMPARE(orientation == Qt::Vertical ? p.verticalStretch() : p.horizontalStretch(),
                     i == stretched ? 1 : 0);
        }
        showActive(&s);
        press(&s, Qt::Key_F3);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(s.rgrGrid->rowCount(), 4); // the three rows and the total
    }
    void criteriaStackedUnderPeriod()
    {
        TLaidOut s;
        const auto tabOrder = [&s] {
            QList<QWidget *> order;
            for (QWidget *w = s.panTerm; (w = w->nextInFocusChain()) != s.panTerm;)
                if (s.panSearch->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
                    !order.contains(w))
                    order << w;
            return order;
        };
        const QList<QWidget *> was = tabOrder();
        QVERIFY(was.contains(s.Control<QWidget>(QStringLiteral("cboCode"))));
        s.stack();
        auto *column = s.findChild<QWidget *>(QStringLiteral("panTermAndCriteria"));
        QVERIFY(column);
        QCOMPARE(s.panTerm->parentWidget(), column);
        QCOMPARE(s.Criteria()->parentWidget(), column);
        auto *lines = qobject_cast<QVBoxLayout *>(column->layout());
        QVERIFY(lines);
        QCOMPARE(lines->indexOf(s.panTerm), 0);
        QCOMPARE(lines->indexOf(s.Criteria()), 1);
        QCOMPARE(tabOrder(), was);
    }

    // A column whose field the statement lacks is refused at the first search, never
    // shown shifted.
    void missingFieldRefused()
    {
        ModalScript script;
        script.answer("bbtOk");
        TInquiryPage s(kTSS021);
        showActive(&s);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{"frmTSS021: 조회문에 NO_SUCH 필드가 없습니다."});
        QVERIFY(!s.cdsQuery.active());
    }

    // The total row is shaded on the grid and on paper; the print header carries the
    // period with weekdays, the criteria and the order; the list prints by field name
    // with the count and the sums of the rows (the total line counts in neither).
    void printedList()
    {
        ModalScript script;
        TInquiryPage s(kTSS020);
        showActive(&s);
        s.Control<TwCombo>(QStringLiteral("cboCode"))->setCurrentIndex(1);
        press(&s, Qt::Key_F3);
        CellPaint paint;
        s.rgrGrid->OnDrawRow(s.rgrGrid->rowCount() - 1, paint);
        QCOMPARE(paint.color, InquiryLevelColor(2));
        CellPaint plain;
        s.rgrGrid->OnDrawRow(0, plain);
        QCOMPARE(plain.color, clWindow);
        shoot(s, QStringLiteral("TSS020"));

        press(&s, Qt::Key_F11);
        QVERIFY(script.shown().isEmpty());
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        for (const QString &part :
             {QStringLiteral("투숙 현황"), QStringLiteral("조회기간 : %1 ~ %1").arg(withDay(m_day)),
              QStringLiteral("조회조건 : 코드 : A1 고객명 :"), QStringLiteral("정렬순서 : 객실, 고객명"),
              QStringLiteral("영업일자 객실 고객명 금액 박수"), QStringLiteral("60101 다고객 2,500 1"),
              QStringLiteral("건 수 : 2"), QStringLiteral("합 계 : 2,485 4"), QStringLiteral("TSP020")})
            QVERIFY2(text.contains(PdfText::words(part)),
                     qPrintable(part + QStringLiteral("\n---\n") + text));
        // the hidden column does not print
        QVERIFY(!text.contains(QStringLiteral("코드 박수")));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("TSP020"));
    }

    // The printed list hands back each printed column's heading and detail cell by its
    // field: the heading shows the column's title over the cell, the cell prints the
    // field's value; a column it does not print, or no column at all, is refused.
    void printedColumnHandles()
    {
        ModalScript script;
        TInquiryPage s(kTSS020);
        showActive(&s);
        press(&s, Qt::Key_F3);
        std::unique_ptr<TfrmDZP002> report = s.CreateReport();
        report->CopyQuery(s.qryQuery);
        report->cdsQuery.open();
        const TQRContext first{.report = report->qrpReport, .record = 0};
        QStringList printed;
        for (const InquiryColumn &c : kColumns) {
            if (!(c.flags & col::Print)) {
                QVERIFY_THROWS_EXCEPTION(EAppError, report->Heading(c.field));
                QVERIFY_THROWS_EXCEPTION(EAppError, report->Cell(c.field));
                continue;
            }
            const TQRLabel *head = report->Heading(c.field);
            const TQRDBText *cell = report->Cell(c.field);
            QCOMPARE(head->parent(), report->qrbColumnHeader);
            QCOMPARE(cell->parent(), report->qrbDetail);
            QCOMPARE(head->geometry().left() + 2, cell->geometry().left());
            printed << head->caption() + u'=' + cell->printedText(first);
        }
        QCOMPARE(printed, (QStringList{"영업일자=" + FormatDate8(m_day), "객실=60101", "고객명=다고객",
                                       "금액=2,500", "박수=1"}));
        QVERIFY_THROWS_EXCEPTION(EAppError, report->Heading(u"NO_SUCH"));
        QVERIFY(script.shown().isEmpty());
    }

    // A member's own period and condition lines are the ones printed. Printed on a
    // workstation whose clock runs in another zone, the list says when by the hotel's clock.
    void ownLinesPrinted()
    {
        OtherZone zone;
        ModalScript script;
        TOwnLines s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        const QString before = OtherZone::hotelNow();
        press(&s, Qt::Key_F11);
        const QString after = OtherZone::hotelNow();
        QVERIFY(script.shown().isEmpty());
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        for (const QString &part :
             {QStringLiteral("조회기간 : ") + m_day, QStringLiteral("조회조건 : 자체 문구")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
        QVERIFY2(!text.contains(QStringLiteral("코드 :")), qPrintable(text));
        const auto minute = [](const QString &stamp) {
            return QDateTime::fromString(stamp, QStringLiteral("yyyyMMddHHmmss"))
                .toString(QStringLiteral("yyyy-MM-dd hh:mm:"));
        };
        QVERIFY2(text.contains(minute(before)) || text.contains(minute(after)),
                 qPrintable(minute(before) + QStringLiteral("\n---\n") + text));
    }

    // One date: the end of the period is hidden and follows the start; the header names
    // the one date and no order.
    void oneDate()
    {
        ModalScript script;
        TInquiryPage s(kTSS022);
        showActive(&s);
        QVERIFY(!s.medDateTo->isVisible());
        QVERIFY(!s.cboSort1->isVisible());
        s.medDateTo->setValue(QStringLiteral("20000101"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.medDateTo->value(), m_day);
        QCOMPARE(s.rgrGrid->rowCount(), 4);
        QCOMPARE(s.PeriodLine(), QStringLiteral("조회기간 : ") + withDay(m_day));
        QCOMPARE(s.SortLine(), QStringLiteral("정렬순서 : "));
        QCOMPARE(s.ConditionLine(), QStringLiteral("조회조건 : "));
    }

    // A search key and its word: the chosen key's line, its bind rule, and the word
    // written back as the key reads it (a room number widened).
    void searchKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("rooms");
        QTest::newRow("room widened") << 0 << "2"
                                      << "60102" << QStringList{"60102"};
        QTest::newRow("name prefix") << 1 << "나"
                                     << "나" << QStringList{"60103"};
        QTest::newRow("no word: no line")
            << 1 << QString() << QString() << QStringList{"60101", "60102", "60103"};
    }
    void searchKey()
    {
        QFETCH(int, key);
        QFETCH(QString, word);
        QFETCH(QString, shown);
        QFETCH(QStringList, rooms);
        const InquiryPage page{
            .name = QStringLiteral("frmTSS024"),
            .sql =
                QStringLiteral("SELECT ROOM_NO FROM T_INQ WHERE BIZ_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                               "ORDER BY ROOM_NO"),
            .criteria = {SearchKey(
                QString(), QStringLiteral("cboKey"),
                {{QStringLiteral("객실번호"), QStringLiteral("AND ROOM_NO = :AWORD"),
                  [](QString &w) { return w = QStringLiteral("601") + w.rightJustified(2, u'0'); }},
                 {QStringLiteral("고객명"), QStringLiteral("AND GUEST_NAME LIKE :AWORD"),
                  [](QString &w) { return w + u'%'; }}})},
            .columns = {TextCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO"))}};
        ModalScript script;
        TInquiryPage s(page);
        showActive(&s);
        s.Control<TwCombo>(QStringLiteral("cboKey"))->setCurrentIndex(key);
        typeInto(s.Control<TwEdit>(QStringLiteral("cboKeyWord")), word);
        press(&s, Qt::Key_F3);
        QCOMPARE(gridRows(s.rgrGrid, {0}), rooms);
        QCOMPARE(s.Control<TwEdit>(QStringLiteral("cboKeyWord"))->text(), shown);
        QCOMPARE(s.ConditionLine(),
                 shown.isEmpty()
                     ? QStringLiteral("조회조건 : ")
                     : QStringLiteral("조회조건 : %1 : %2")
                           .arg(key == 0 ? QStringLiteral("객실번호") : QStringLiteral("고객명"), shown));
    }

    // Columns built from the data (one per code, its value bound, never written into the
    // statement) under one title, printed with a two-level header; two lists printed as
    // one job on one PDF.
    void columnsFromDataAndOneJob()
    {
        const QStringList codes = TestDb::rows(QStringLiteral("SELECT DISTINCT CODE FROM T_INQ ORDER BY 1"));
        QCOMPARE(codes, (QStringList{"0012", "A1"}));
        InquiryPage page{
            .name = QStringLiteral("frmTSS023"),
            .report = {QStringLiteral("TSP023"), QStringLiteral("코드별 금액"), QPageLayout::Portrait}};
        page.columns << CenterCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO"), 60);
        QString sums;
        for (int i = 0; i < codes.size(); ++i) {
            sums += QStringLiteral(", SUM(CASE WHEN CODE = :ACODE%1 THEN AMT END) AS C_%1").arg(i);
            page.params << std::pair{QStringLiteral("ACODE%1").arg(i), codes[i]};
            page.columns
                << AmountCol(codes[i], QStringLiteral("C_%1").arg(i), 70).InGroup(QStringLiteral("코드별"));
        }
        page.sql = QStringLiteral("SELECT ROOM_NO") + sums +
                   QStringLiteral(" FROM T_INQ WHERE BIZ_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                                  "GROUP BY ROOM_NO\nORDER BY ROOM_NO");
        ModalScript script;
        TInquiryPage s(page);
        showActive(&s);
        press(&s, Qt::Key_F3);
        QCOMPARE(gridRows(s.rgrGrid, {0, 1, 2}), (QStringList{"60101||2500", "60102||-15", "60103|1500|"}));
        QCOMPARE(s.rgrGrid->column(1).group(), QStringLiteral("코드별"));
        shoot(s, QStringLiteral("TSS023"));

        TInquiryPage stays(kTSS020);
        showActive(&stays);
        press(&stays, Qt::Key_F3);
        TListReport first(page), second(kTSS020);
        for (auto [report, screen] : {std::pair{&first, &s}, std::pair{&second, &stays}}) {
            report->CopyQuery(screen->qryQuery);
            report->cdsQuery.open();
        }
        const QString file = PrintReportsAsOneJob({&first, &second}, false, &s);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(PdfText::pages(file), 2);
        const QString one = PdfText::words(PdfText::text(file, 1)),
                      two = PdfText::words(PdfText::text(file, 2));
        for (const QString &part : {QStringLiteral("코드별 금액"), QStringLiteral("코드별"),
                                    QStringLiteral("객실 0012 A1"), QStringLiteral("60103 1,500"),
                                    // the code column's sum would run into the record count: it
                                    // drops to the summary's second line
                                    QStringLiteral("건 수 : 3 2,485 1,500")})
            QVERIFY2(one.contains(PdfText::words(part)), qPrintable(part + QStringLiteral("\n---\n") + one));
        QVERIFY2(two.contains(QStringLiteral("투숙 현황")), qPrintable(two));
        PdfText::shootFirstPage(file, QStringLiteral("TSP023"));
    }

    // Runs of columns drawn from data: their columns stand where declared, follow the
    // table when a code is added and the start date when it moves, sum in the footer by
    // field, bind their values, and print as the grid titles them.
    void columnsDrawnFromRuns()
    {
        ModalScript script;
        TInquiryPage s(kTSS025);
        showActive(&s);
        const auto titles = [&] {
            QStringList out;
            for (int c = 0; c < s.rgrGrid->colCount(); ++c)
                out << s.rgrGrid->column(c).title();
            return out;
        };
        const QDate day = QDate::fromString(m_day, QStringLiteral("yyyyMMdd"));
        const auto md = [&](int n) { return day.addDays(n).toString(QStringLiteral("MM/dd")); };
        QCOMPARE(titles(),
                 (QStringList{"객실", "0012R", "0012G", "A1R", "A1G", "금액", md(0), md(1), md(2)}));
        press(&s, Qt::Key_F3);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(
            gridRows(s.rgrGrid, {0, 1, 2, 3, 4, 5, 6, 7}),
            (QStringList{"60101|0||1|1|2500|2500|", "60102|0||1|3|-15|-15|", "60103|1|2|0||1500|1500|"}));
        QCOMPARE(s.rgrGrid->footerText(s.ColumnOf(u"C1_G")), QStringLiteral("4"));
        QCOMPARE(s.rgrGrid->footerText(s.ColumnOf(u"D00")), QStringLiteral("3,985"));
        QCOMPARE(s.rgrGrid->column(1).group(), QStringLiteral("코드별"));
        // the codes are bound, never written into the statement
        QVERIFY2(!s.qryQuery.sql().contains(QStringLiteral("'A1'")), qPrintable(s.qryQuery.sql()));

        // a new code is a new pair of columns, summed; a day earlier moves the day titles
        dbText(QStringLiteral("INSERT INTO T_INQ (BIZ_DATE, ROOM_NO, GUEST_NAME, AMT, CODE, NIGHTS)"
                              " VALUES ('%1', '60104', '라고객', 700, 'B''7', 5)")
                   .arg(m_day));
        const QString before = day.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
        s.medDateFrom->setValue(before);
        press(&s, Qt::Key_F3);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(titles(), (QStringList{"객실", "0012R", "0012G", "A1R", "A1G", "B'7R", "B'7G", "금액",
                                        md(-1), md(0), md(1)}));
        QCOMPARE(gridRows(s.rgrGrid, {0, 5, 6, 7, 8, 9}),
                 (QStringList{"60101|0||2500||2500", "60102|0||-15||-15", "60103|0||1500||1500",
                              "60104|1|5|700||700"}));
        QCOMPARE(s.rgrGrid->footerText(s.ColumnOf(u"C2_G")) + u'|' +
                     s.rgrGrid->footerText(s.ColumnOf(u"D01")),
                 QStringLiteral("5|4,685"));
        shoot(s, QStringLiteral("TSS025"));

        press(&s, Qt::Key_F11);
        QVERIFY(script.shown().isEmpty());
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        for (const QString &part :
             {QStringLiteral("코드별 일자별"), QStringLiteral("코드별"),
              QStringLiteral("객실 금액 %1 %2 0012R 0012G A1R A1G B'7R B'7G").arg(md(-1), md(0)),
              QStringLiteral("60104 0 0 1 5 700 700"),
              // the amount's column has not the room for a sum of ten digits: its sum reaches
              // over the column before it, on the summary's second line; the first day's
              // column would run into the record count and drops there too
              QStringLiteral("건 수 : 4 2 2 4 1 5 0 4,685 1 4,685")})
            QVERIFY2(text.contains(PdfText::words(part)),
                     qPrintable(part + QStringLiteral("\n---\n") + text));
        // the third day is on the grid only
        QVERIFY2(!text.contains(md(1)), qPrintable(text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("TSP025"));
    }

    // A sheet of figures: a line per record over the 31 day cells of the month, the day
    // heads "m/d" over "(DAY)" ("()" past the month's end), zeros blank.
    void daySheet()
    {
        TSheetReport sheet(QStringLiteral("frmTSP030"), QStringLiteral("DAILY ROOMS"),
                           QStringLiteral("202611"), QStringLiteral("LINE_NAME"),
                           {{QStringLiteral("TOTAL"), QStringLiteral("D_TTL"), 50}});
        QString days;
        for (int d = 1; d <= 31; ++d)
            days += QStringLiteral(", CASE WHEN %1 %% 3 = 0 THEN 0 ELSE %1 * K END AS D_%2")
                        .arg(d)
                        .arg(d, 2, 10, QChar(u'0'))
                        .replace(QStringLiteral("%%"), QStringLiteral("%"));
        sheet.qryQuery.setSql(
            QStringLiteral("SELECT LINE_NAME") + days +
            QStringLiteral(", 0 AS D_TTL FROM (VALUES ('RMS ON THE BOOK', 1), ('OCCUPANCY %', 10))"
                           " AS L (LINE_NAME, K)"));
        sheet.cdsQuery.open();
        const QString file = sheet.Print();
        const QString text = PdfText::words(PdfText::text(file));
        QCOMPARE(sheet.DayHead(30)->caption(), QStringLiteral("11/30"));
        QCOMPARE(sheet.DayHead(31)->caption(), QString());
        QCOMPARE(sheet.WeekdayHead(1)->caption(), QStringLiteral("(SUN)"));
        QCOMPARE(sheet.WeekdayHead(31)->caption(), QStringLiteral("()"));
        for (const QString &part :
             {QStringLiteral("DAILY ROOMS"), QStringLiteral("11/1 11/2 11/3"),
              QStringLiteral("(SUN) (MON) (TUE)"), QStringLiteral("(MON) ()"),
              // days 3, 6, ... are zero: blank; the zero total too
              QStringLiteral("RMS ON THE BOOK 1 2 4 5 7"), QStringLiteral("28 29 31 OCCUPANCY %"),
              QStringLiteral("OCCUPANCY % 10 20 40 50")})
            QVERIFY2(text.contains(PdfText::words(part)),
                     qPrintable(part + QStringLiteral("\n---\n") + text));
        PdfText::shootFirstPage(file, QStringLiteral("TSP030"));
    }

    // Code criteria: a known code is bound, an empty one not; an unknown code or place is
    // refused with the system's text, the focus on its field and nothing searched; the
    // place replaces the workstation's and refills the combo that follows it; the
    // condition line names the code's name, nothing when empty.
    void codeCriteria_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("unknownAsMissing");
        QTest::addColumn<QStringList>("rows"); // room|place
        QTest::addColumn<QString>("refusal");  // focus on `field`
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("condition");
        const QStringList all{"60101|1001", "60102|1001", "60103|1001"};
        QTest::newRow("valid code") << "1001"
                                    << "0012" << false << QStringList{"60103|1001"} << QString() << QString()
                                    << "조회조건 : 객실 : [전 체], 코드 : 공일이";
        QTest::newRow("empty code") << "1001"
                                    << "" << false << all << QString() << QString()
                                    << "조회조건 : 객실 : [전 체], 코드 : ";
        QTest::newRow("unknown code") << "1001"
                                      << "0099" << false << QStringList{} << "코드이(가) 잘못 입력되었습니다."
                                      << "edtCode" << QString();
        QTest::newRow("unknown code as missing")
            << "1001"
            << "0099" << true << QStringList{} << "코드을(를) 입력하여 주십시요."
            << "edtCode" << QString();
        QTest::newRow("other place") << "1002"
                                     << "" << false << QStringList{"60101|1002", "60102|1002", "60103|1002"}
                                     << QString() << QString() << "조회조건 : 객실 : [전 체], 코드 : ";
        QTest::newRow("unknown place")
            << "9999"
            << "0012" << false << QStringList{} << "영업장코드이(가) 잘못 입력되었습니다."
            << "edtUpjang" << QString();
        QTest::newRow("empty place") << ""
                                     << "" << false << QStringList{} << "영업장코드을(를) 입력하여 주십시요."
                                     << "edtUpjang" << QString();
    }
    void codeCriteria()
    {
        QFETCH(QString, place);
        QFETCH(QString, code);
        QFETCH(bool, unknownAsMissing);
        QFETCH(QStringList, rows);
        QFETCH(QString, refusal);
        QFETCH(QString, field);
        QFETCH(QString, condition);
        const InquiryPage page = codePage(unknownAsMissing);
        ModalScript script;
        TInquiryPage s(page);
        showActive(&s);
        auto *upjang = s.Control<TwEdit>(QStringLiteral("edtUpjang"));
        auto *rooms = s.Control<TwCombo>(QStringLiteral("cboRoom"));
        QCOMPARE(upjang->text() + u'|' + s.Control<QLabel>(QStringLiteral("wlbUpjang"))->text(),
                 QStringLiteral("1001|") + GetUpjangName(QStringLiteral("1001"), false));
        QCOMPARE(rooms->count(), 2);
        QCOMPARE(s.lblTerm->text(), QStringLiteral("* 투 입 일 자"));
        // the code stands on the second line
        QVERIFY(s.Control<TwEdit>(QStringLiteral("edtCode"))->y() > upjang->y());

        typeInto(upjang, place);
        if (place.isEmpty())
            QTest::keyClick(upjang, Qt::Key_Delete);
        typeInto(s.Control<TwEdit>(QStringLiteral("edtCode")), code);
        // leaving the place refills the rooms of the place
        QCOMPARE(rooms->count(), place == QLatin1String("1001") ? 2 : 1);
        searchedOrRefused(s, script, refusal, field);
        if (QTest::currentTestFailed() || !refusal.isEmpty())
            return;
        QCOMPARE(gridRows(s.rgrGrid, {0, 1}), rows);
        QCOMPARE(s.ConditionLine(), condition);
    }

    // A second date range opens on the period's dates; an end left blank is open; an end
    // that is no date or an end before the start is refused before anything is searched,
    // the focus on that end.
    void secondDateRange_data()
    {
        QTest::addColumn<int>("from"); // days from the business date; 99: blank
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("typed"); // typed over the start when given
        QTest::addColumn<QStringList>("rooms");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("field");
        const QStringList today{"60101", "60102", "60103"};
        QTest::newRow("the period's dates") << 0 << 0 << QString() << today << QString() << QString();
        QTest::newRow("an earlier day")
            << -2 << -2 << QString() << QStringList{"60109"} << QString() << QString();
        QTest::newRow("start blank") << 99 << 0 << QString() << QStringList{"60109"} + today << QString()
                                     << QString();
        QTest::newRow("both blank") << 99 << 99 << QString() << QStringList{"60109"} + today << QString()
                                    << QString();
        QTest::newRow("start no date")
            << 0 << 0 << "20251340" << QStringList{} << "투숙일자 시작일자가 잘못 입력되었습니다."
            << "medStayFrom";
        QTest::newRow("end before start") << 0 << -2 << QString() << QStringList{}
                                          << "투숙일자 종료일자가 시작일자 이전으로 입력되었습니다."
                                          << "medStayTo";
    }
    void secondDateRange()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, typed);
        QFETCH(QStringList, rooms);
        QFETCH(QString, refusal);
        QFETCH(QString, field);
        dbText(QStringLiteral("INSERT INTO T_INQ (BIZ_DATE, ROOM_NO, GUEST_NAME, AMT, CODE, NIGHTS)"
                              " VALUES ('%1', '60109', '라고객', 100, 'A1', 1)")
                   .arg(AddDays(m_day, -2)));
        ModalScript script;
        TInquiryPage s(kTSS027);
        showActive(&s);
        auto *start = s.Control<TwMaskEdit>(QStringLiteral("medStayFrom"));
        auto *end = s.Control<TwMaskEdit>(QStringLiteral("medStayTo"));
        QCOMPARE(start->value() + u'~' + end->value(), m_day + u'~' + m_day);
        QCOMPARE(s.Control<QLabel>(QStringLiteral("wlbStayFrom"))->text(), GetDayOfWeekText(m_day, true));
        for (const auto &[edit, days] : {std::pair{start, from}, std::pair{end, to}}) {
            if (days == 99)
                edit->clear();
            else
                typeInto(edit, AddDays(m_day, days));
        }
        if (!typed.isEmpty())
            typeInto(start, typed);
        searchedOrRefused(s, script, refusal, field);
        if (QTest::currentTestFailed() || !refusal.isEmpty())
            return;
        QCOMPARE(gridRows(s.rgrGrid, {0}), rooms);
        if (from != 99 && to != 99)
            QCOMPARE(s.ConditionLine(), QStringLiteral("조회조건 : 투숙일자 : ") +
                                            FormatDate8(AddDays(m_day, from)) + QStringLiteral(" ~ ") +
                                            FormatDate8(AddDays(m_day, to)));
    }

    // A required range has both ends: a blank end or one that is no date is refused with
    // the standard texts before anything is searched, the focus on that end.
    void requiredDateRange_data()
    {
        QTest::addColumn<QString>("from"); // "today": the business date
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("field");
        QTest::newRow("both given") << "today"
                                    << "today" << QString() << QString();
        QTest::newRow("start blank") << ""
                                     << "today"
                                     << "등록일자을(를) 입력하여 주십시요."
                                     << "medStayFrom";
        QTest::newRow("end blank") << "today"
                                   << ""
                                   << "등록일자을(를) 입력하여 주십시요."
                                   << "medStayTo";
        QTest::newRow("start no date") << "20250230"
                                       << "today"
                                       << "등록일자이(가) 잘못 입력되었습니다."
                                       << "medStayFrom";
    }
    void requiredDateRange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, refusal);
        QFETCH(QString, field);
        ModalScript script;
        TPanelHost host(
            {Dates(QStringLiteral("* 등 록 일 자"), QStringLiteral("medStay"), QStringLiteral("ASTAY"))
                 .Required()
                 .Subject(QStringLiteral("등록일자"))});
        showActive(&host);
        TCriteriaPanel &panel = *host.panel;
        for (const auto &[name, text] :
             {std::pair{QStringLiteral("medStayFrom"), from}, std::pair{QStringLiteral("medStayTo"), to}}) {
            auto *edit = panel.control<TwMaskEdit>(name);
            if (text.isEmpty())
                edit->clear();
            else
                typeInto(edit, text == u"today" ? m_day : text);
        }
        hostSearchedOrRefused(host, script, refusal, field);
        if (!QTest::currentTestFailed() && refusal.isEmpty())
            QCOMPARE(host.rows, (QStringList{"60101", "60102", "60103"}));
    }

    // A button on the criteria row does what its declaration says and is no criterion:
    // nothing of it is searched or printed; a note stands after the criteria.
    void buttonOnCriteriaRow()
    {
        ModalScript script;
        TInquiryPage s(kTSS027);
        showActive(&s);
        auto *button = s.Control<QPushButton>(QStringLiteral("bbtRange"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("범위 보기"));
        QCOMPARE(button->parentWidget(), s.Control<QWidget>(QStringLiteral("panCriteria")));
        typeInto(s.Control<TwMaskEdit>(QStringLiteral("medStayTo")), AddDays(m_day, 3));
        button->click();
        QCOMPARE(s.property("range").toString(), m_day + u'~' + AddDays(m_day, 3));
        QVERIFY(script.shown().isEmpty());
        QVERIFY(!s.cdsQuery.active());
        auto *note = s.Control<QLabel>(QStringLiteral("lblNote"));
        QCOMPARE(note->text(), QStringLiteral("* 빈 일자는 제한이 없습니다."));
        QVERIFY(note->x() > button->x());
        QCOMPARE(s.ConditionLine(), QStringLiteral("조회조건 : 투숙일자 : ") + FormatDate8(m_day) +
                                        QStringLiteral(" ~ ") + FormatDate8(AddDays(m_day, 3)));
    }

    // A pick of the place refills its follower; a print after a criterion changed searches
    // again first, so the paper lists what its header names (a declaration without the
    // flag prints the list on screen).
    // A code field that takes any text (a name for its picker) and searches what its
    // picker chose at once; without the rule its edit takes digits only.
    void codeOfFreeTextSearchedOnPick_data()
    {
        QTest::addColumn<bool>("freeText");
        QTest::addColumn<QString>("typed");
        QTest::newRow("digits only") << false << "";
        QTest::newRow("free text, searched on pick") << true << "공일";
    }
    void codeOfFreeTextSearchedOnPick()
    {
        QFETCH(bool, freeText);
        QFETCH(QString, typed);
        InquiryPage page = codePage(false);
        page.criteria[2].freeText = freeText;
        page.criteria[2].searchOnPick = freeText;
        ModalScript script;
        TInquiryPage s(page);
        showActive(&s);
        auto *code = s.Control<TwEdit>(QStringLiteral("edtCode"));
        typeInto(code, QStringLiteral("공일"));
        QCOMPARE(code->text(), typed);
        code->setFocus();
        press(code, Qt::Key_F1);
        QCOMPARE(code->text() + u'|' + s.Control<QLabel>(QStringLiteral("wlbCode"))->text(),
                 QStringLiteral("0012|공일이"));
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(s.cdsQuery.active(), freeText);
        if (freeText)
            QCOMPARE(gridRows(s.rgrGrid, {0, 1}), QStringList{"60103|1001"});
    }

    // The criteria panel hosted by a screen of its own: the same refusals, the focus on the
    // refused field and nothing searched; the lines of the criteria given and their
    // bindings; a code picked searches at once.
    void panelOnAnotherHost_data()
    {
        QTest::addColumn<QString>("code"); // "...": picked with the button
        QTest::addColumn<QString>("guest");
        QTest::addColumn<int>("nights");
        QTest::addColumn<QString>("start"); // typed over the range's start when given
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("condition");
        QTest::newRow("required code empty")
            << ""
            << "" << 0 << "" << QStringList{} << "코드을(를) 입력하여 주십시요."
            << "edtCode" << QString();
        QTest::newRow("code unknown") << "0099"
                                      << "" << 0 << "" << QStringList{} << "코드이(가) 잘못 입력되었습니다."
                                      << "edtCode" << QString();
        QTest::newRow("start no date")
            << "0012"
            << "" << 0 << "20251340" << QStringList{} << "투숙일자 시작일자가 잘못 입력되었습니다."
            << "medStayFrom" << QString();
        QTest::newRow("code") << "0012"
                              << "" << 0 << "" << QStringList{"60103"} << QString() << QString()
                              << "조회조건 : 코드 : 공일이, 고객명 : , 박수 : [전 체], 투숙일자 : ";
        QTest::newRow("code picked, searched at once")
            << "..."
            << "" << 0 << "" << QStringList{"60103"} << QString() << QString() << QString();
        QTest::newRow("code and a name's start")
            << "0012"
            << "다" << 0 << "" << QStringList{} << QString() << QString() << QString();
        QTest::newRow("combo") << "0012"
                               << "나" << 2 << "" << QStringList{"60103"} << QString() << QString()
                               << "조회조건 : 코드 : 공일이, 고객명 : 나, 박수 : 2박, 투숙일자 : ";
    }
    void panelOnAnotherHost()
    {
        QFETCH(QString, code);
        QFETCH(QString, guest);
        QFETCH(int, nights);
        QFETCH(QString, start);
        QFETCH(QStringList, rows);
        QFETCH(QString, refusal);
        QFETCH(QString, field);
        QFETCH(QString, condition);
        ModalScript script;
        TPanelHost host(kHostCriteria);
        showActive(&host);
        TCriteriaPanel &panel = *host.panel;
        auto *edit = panel.control<TwEdit>(QStringLiteral("edtCode"));
        QCOMPARE(panel.codeField(QStringLiteral("edtCode"))->edit(), edit);
        typeInto(panel.control<TwEdit>(QStringLiteral("edtGuest")), guest);
        panel.control<TwCombo>(QStringLiteral("cboNights"))->setCurrentIndex(nights);
        if (!start.isEmpty())
            typeInto(panel.control<TwMaskEdit>(QStringLiteral("medStayFrom")), start);
        if (code == QLatin1String("...")) {
            panel.control<QToolButton>(QStringLiteral("sbtSearchCode"))->click();
            QCOMPARE(edit->text() + u'|' + panel.control<QLabel>(QStringLiteral("wlbCode"))->text(),
                     QStringLiteral("0012|공일이"));
            QVERIFY(script.shown().isEmpty());
            QVERIFY(host.searched);
            QCOMPARE(host.rows, rows);
            return;
        }
        typeInto(edit, code);
        hostSearchedOrRefused(host, script, refusal, field);
        if (QTest::currentTestFailed() || !refusal.isEmpty())
            return;
        QCOMPARE(host.rows, rows);
        // the lines of the criteria given, and nothing of those left empty
        QVERIFY(host.sql.contains(QStringLiteral("AND CODE = :ACODE")));
        QCOMPARE(host.sql.contains(QStringLiteral("GUEST_NAME LIKE :AGUEST_NAME")), !guest.isEmpty());
        QCOMPARE(host.sql.contains(QStringLiteral(":ANIGHTS")), nights > 0);
        QCOMPARE(panel.value(QStringLiteral("edtCode")) + u'|' + panel.place(),
                 QStringLiteral("0012|") + CurUpjangCode);
        // the range left blank ends the line
        if (!condition.isEmpty())
            QCOMPARE(panel.conditionLine(QStringLiteral(", ")).left(condition.size()), condition);
    }

    // A code nothing names, searched as typed where the criterion says so (refused
    // otherwise); a code field may go without its name label.
    void codeUnknownSearchedAsTyped_data()
    {
        QTest::addColumn<bool>("searched");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("refused") << false << "코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("searched as typed, unnamed") << true << "";
    }
    void codeUnknownSearchedAsTyped()
    {
        QFETCH(bool, searched);
        QFETCH(QString, refusal);
        InquiryPage page = codePage(false);
        page.criteria[2].freeText = true;
        page.criteria[2].unknownSearched = searched;
        page.criteria[2].unnamed = searched;
        ModalScript script;
        TInquiryPage s(page);
        showActive(&s);
        QCOMPARE(s.Control<QLabel>(QStringLiteral("wlbCode")) == nullptr, searched);
        typeInto(s.Control<TwEdit>(QStringLiteral("edtCode")), QStringLiteral("A1"));
        searchedOrRefused(s, script, refusal, QStringLiteral("edtCode"));
        if (QTest::currentTestFailed() || !refusal.isEmpty())
            return;
        QCOMPARE(gridRows(s.rgrGrid, {0, 1}), (QStringList{"60101|1001", "60102|1001"}));
        QCOMPARE(s.ConditionLine(), QStringLiteral("조회조건 : 객실 : [전 체], 코드 : "));
    }

    void codePickedAndSearchedBeforePrint()
    {
        const InquiryPage page = codePage(false);
        ModalScript script;
        TInquiryPage s(page);
        showActive(&s);
        auto *code = s.Control<TwEdit>(QStringLiteral("edtCode"));
        code->setFocus();
        press(code, Qt::Key_F1);
        QCOMPARE(s.Control<QLabel>(QStringLiteral("wlbCode"))->text(), QStringLiteral("공일이"));
        press(&s, Qt::Key_F3);
        QCOMPARE(gridRows(s.rgrGrid, {0, 1}), QStringList{"60103|1001"});

        s.Control<QToolButton>(QStringLiteral("sbtSearchUpjang"))->click();
        QCOMPARE(s.Control<TwEdit>(QStringLiteral("edtUpjang"))->text(), QStringLiteral("1002"));
        QCOMPARE(s.Control<TwCombo>(QStringLiteral("cboRoom"))->count(), 1);
        typeInto(code, QString());
        QTest::keyClick(code, Qt::Key_Delete);
        press(&s, Qt::Key_F11);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(gridRows(s.rgrGrid, {0, 1}), (QStringList{"60101|1002", "60102|1002", "60103|1002"}));
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        for (const QString &part :
             {QStringLiteral("코드 조회"), QStringLiteral("조회조건 : 객실 : [전 체], 코드 :"),
              QStringLiteral("60101 1002"), QStringLiteral("건 수 : 3")})
            QVERIFY2(text.contains(PdfText::words(part)),
                     qPrintable(part + QStringLiteral("\n---\n") + text));
        QVERIFY2(!text.contains(QStringLiteral("공일이")), qPrintable(text));
        shoot(s, QStringLiteral("TSS026"));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("TSP026"));

        // a print twice without a change searches no more
        typeInto(code, QStringLiteral("0012"));
        press(&s, Qt::Key_F3);
        dbText(QStringLiteral("DELETE FROM T_INQ WHERE CODE = '0012'"));
        press(&s, Qt::Key_F11);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(s.rgrGrid->rowCount(), 1);

        TInquiryPage plain(kTSS020);
        showActive(&plain);
        plain.Control<TwCombo>(QStringLiteral("cboCode"))->setCurrentIndex(1);
        press(&plain, Qt::Key_F3);
        plain.Control<TwCombo>(QStringLiteral("cboCode"))->setCurrentIndex(0);
        press(&plain, Qt::Key_F11);
        QCOMPARE(plain.rgrGrid->rowCount(), 3);
    }

    // A code of letters (room types, states) takes them typed in upper case; a code of
    // digits lets no letter in. A code printed as a code, not by its name.
    void codeOfLettersPrintedAsCode()
    {
        InquiryPage letters = codePage(false);
        letters.criteria[2].letters = true;
        const InquiryPage digits = codePage(false);
        ModalScript script;
        for (const auto &[page, typed] :
             {std::pair<const InquiryPage *, QString>{&letters, QStringLiteral("A1B")},
              std::pair<const InquiryPage *, QString>{&digits, QStringLiteral("1")}}) {
            TInquiryPage s(*page);
            showActive(&s);
            auto *code = s.Control<TwEdit>(QStringLiteral("edtCode"));
            typeInto(code, QStringLiteral("a1b"));
            QCOMPARE(code->text(), typed);
        }
        InquiryPage asCode = codePage(false);
        asCode.criteria[2].printsCode = true;
        TInquiryPage s(asCode);
        showActive(&s);
        typeInto(s.Control<TwEdit>(QStringLiteral("edtCode")), QStringLiteral("0012"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.ConditionLine(), QStringLiteral("조회조건 : 객실 : [전 체], 코드 : 0012"));
        QVERIFY(script.shown().isEmpty());
    }

    // The code field: F1 and the button run the picker, leaving the edit shows the name,
    // the check refuses with the two standard texts and gives the field the focus.
    void codeField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("known") << "DX" << true << "디럭스" << QString();
        QTest::newRow("unknown") << "ZZ" << false << QString() << "객실유형이(가) 잘못 입력되었습니다.";
        QTest::newRow("empty required")
            << QString() << true << QString() << "객실유형을(를) 입력하여 주십시요.";
        QTest::newRow("empty optional") << QString() << false << QString() << QString();
    }
    void codeField()
    {
        QFETCH(QString, typed);
        QFETCH(bool, required);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        const QMap<QString, QString> names{{"DX", "디럭스"}, {"ST", "스탠다드"}};
        int picks = 0;
        const CodeSource source{[&](const QString &c, bool) { return names.value(c); },
                                [&](QString &c, QString &n, bool) {
                                    ++picks;
                                    c = QStringLiteral("ST");
                                    n = names.value(c);
                                    return true;
                                }};
        QWidget form;
        auto *row = new QHBoxLayout(&form);
        auto *edit = new TwEdit(&form);
        edit->setObjectName(QStringLiteral("edtRoomType"));
        auto *button = new QToolButton(&form);
        auto *label = new QLabel(&form);
        auto *other = new TwEdit(&form);
        for (QWidget *w : {static_cast<QWidget *>(edit), static_cast<QWidget *>(button),
                           static_cast<QWidget *>(label), static_cast<QWidget *>(other)})
            row->addWidget(w);
        CodeField field(edit, button, label, source, {QStringLiteral("객실유형"), false, required});
        InstallFieldKeys(&form);
        showActive(&form);
        ModalScript script;

        typeInto(edit, typed);
        other->setFocus();
        QCOMPARE(field.name(), name);
        if (!refusal.isEmpty())
            script.answer("bbtOk");
        const bool passed = RunAction([&] { field.Check(); });
        QCOMPARE(passed, refusal.isEmpty());
        QCOMPARE(script.shown(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (!refusal.isEmpty())
            QCOMPARE(form.focusWidget(), edit);

        // F1 on the edit, and the button, pick
        edit->setFocus();
        press(edit, Qt::Key_F1);
        QCOMPARE(picks, 1);
        QCOMPARE(field.code() + u'|' + field.name(), QStringLiteral("ST|스탠다드"));
        button->click();
        QCOMPARE(picks, 2);
    }
};

QTEST_MAIN(TestInquiryPage)
#include "tst_inquirypage.moc"
