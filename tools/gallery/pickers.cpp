// Developer gallery of the pickers and shared popups of the lookup library, over a
// database: a button per popup opens it as a screen does and shows what it handed back.
// Not a product screen. Started like the client:
//   gallery-pickers SERVICE DBUSER EMPNO NAME [--upjang 1001] [--shots DIR]
// (TAVO_HOME and PGSERVICEFILE as tools/run-demo sets them). With --shots it writes a
// PNG of each popup, searched and ready to pick, instead of opening a window.
#include "app/base/AppStartup.h"
#include "app/base/AppStyle.h"
#include "app/base/Helpers.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/CodeLookup.h"
#include "common/DZH031.h"
#include "common/DZP020.h"
#include "common/DZP021.h"
#include "common/DZP030.h"
#include "app/forms/DZP040.h"
#include "common/DZP050.h"
#include "common/DZP900.h"
#include "common/HAH011.h"
#include "app/base/Lookup.h"
#include "common/MasterLookup.h"
#include "common/Pickers.h"
#include "common/SAH090.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

// The UNION puts a row of column titles (ORD 0) ahead of the department rows (ORD 1), and ORDER BY
// ORD, CODE keeps it first whatever the codes are; both uses below pass this SQL with "Y".
const QString kHelpSql = QStringLiteral(
    "SELECT CODE, NAME FROM (SELECT '부서코드' AS CODE, '부서명' AS NAME, 0 AS ORD"
    " UNION ALL SELECT DEPT_CODE, DEPT_NAME, 1 FROM QA150MS WHERE USE_YN = :param AND DEPT_NAME LIKE :aParam) X"
    " ORDER BY ORD, CODE");

// One popup of the gallery: its PNG file stem, its button caption, how a screen opens it and, for
// the picture, how to build it bare.
struct Entry
{
    QString file;
    QString caption;
    // Opens the popup through its wrapper; returns what the caller got back.
    std::function<QString()> open;
    // The popup itself, for the picture; `word` is typed and searched when not empty.
    // None: the popup is a screen shown in a dialog of its own, and has no picture here.
    std::function<std::unique_ptr<QDialog>()> make;
    // Only pickers use it: writeShots types it into the search field and presses search before the
    // picture; dzp070, dzp100 and dzp140 set one.
    QString word;
};

// Prefixes the outcome and joins the values with " | ": ok true with {"A", "B"} gives "확인: A | B",
// false gives the same values after "취소: ".
QString joined(bool ok, const QStringList &values)
{
    return (ok ? QStringLiteral("확인: ") : QStringLiteral("취소: ")) + values.join(QStringLiteral(" | "));
}

QList<Entry> entries()
{
    // The task date is read once, when the list is built, and copied into the entries that need
    // it, so entries() must run after the session is connected; CurUpjangCode is read inside each
    // lambda when it runs.
    const QString date = GetTaskDate();
    return {
        {"dzp060",
         "영업장",
         [] {
             QString c, n;
             const bool ok = PickUpjang(c, n, true);
             return joined(ok, {c, n});
         },
         [] { return std::make_unique<TfrmDZP060>(nullptr, true); },
         {}},
        {"dzp070", "사용자",
         [] {
             QString c, n;
             const bool ok = PickUser(c, n, false);
             return joined(ok, {c, n});
         },
         [] { return std::make_unique<TfrmDZP070>(nullptr, false); }, "9000"},
        {"dzp080",
         "부서",
         [] {
             QString c, n;
             const bool ok = PickDept(c, n);
             return joined(ok, {c, n});
         },
         [] { return std::make_unique<TfrmDZP080>(nullptr); },
         {}},
        {"dzp090",
         "메이드",
         [] {
             QString c, n;
             const bool ok = PickMaid(CurUpjangCode, c, n);
             return joined(ok, {c, n});
         },
         [] {
             auto p = std::make_unique<TfrmDZP090>(nullptr);
             p->UpjangCode = CurUpjangCode;
             return p;
         },
         {}},
        {"dzp100", "우편번호",
         [] {
             // Unlike the other pickers, the code starts filled in before the wrapper is called.
             QString c = "232950", n;
             const bool ok = PickZipCode(c, n);
             return joined(ok, {c, n});
         },
         [] { return std::make_unique<TfrmDZP100>(nullptr); }, "대관령"},
        {"dzp110",
         "품목(미니바)",
         [] {
             QString c, n;
             Decimal s, t, v;
             const bool ok = PickFixture(CurUpjangCode, "16", c, n, s, t, v);
             // The three Decimal outputs join the result as text, after the code and the name.
             return joined(ok, {c, n, s.toString(), t.toString(), v.toString()});
         },
         [] { return std::make_unique<TfrmDZP110>(nullptr, CurUpjangCode, QStringLiteral("16")); },
         {}},
        {"dzp120",
         "골프 내장객",
         [] {
             QString c, n;
             const bool ok = PickGolfGuest(c, n);
             return joined(ok, {c, n});
         },
         [] { return std::make_unique<TfrmDZP120>(nullptr); },
         {}},
        {"dzp130",
         "구매/자재",
         [] {
             QString c, n;
             const bool ok = PickPurchaseItem(c, n);
             return joined(ok, {c, n});
         },
         [] { return std::make_unique<TfrmDZP130>(nullptr); },
         {}},
        {"dzp140", "단체",
         [date] {
             QString c, n, k, p;
             const bool ok = PickGroup(date, c, n, k, p);
             return joined(ok, {c, n, k, p});
         },
         [date] { return std::make_unique<TfrmDZP140>(nullptr, date); }, "5110"},
        {"dzp150",
         "외상고객",
         [date] {
             QString c, n, t, r;
             const bool ok = PickCreditCustomer(date, c, n, t, r);
             return joined(ok, {c, n, t, r});
         },
         [date] { return std::make_unique<TfrmDZP150>(nullptr, date); },
         {}},
        {"dzp160",
         "선납사",
         [date] {
             QString c, n, t, r, k, b;
             const bool ok = PickPrepaidCompany(date, c, n, t, r, k, b);
             return joined(ok, {c, n, t, r, k, b});
         },
         [date] { return std::make_unique<TfrmDZP160>(nullptr, date); },
         {}},
        {"dzp900",
         "공통코드(객실유형)",
         [] {
             QString c, n;
             const bool ok = PickCommonCode("DA009", c, n, false, CurUpjangCode);
             return joined(ok, {c, n});
         },
         [] { return std::make_unique<TfrmDZP900>(nullptr, QStringLiteral("DA009"), false, CurUpjangCode); },
         {}},
        {"dzp030",
         "재실 객실",
         [] {
             // Run as a dialog directly rather than through a wrapper, so its results are read
             // from it after it closes.
             TfrmDZP030 popup(nullptr);
             popup.ensurePolished();
             // ensurePolished comes first, then the business place goes onto the combo; the
             // factory below does the same in the same order.
             popup.cboUpjang->setValue(CurUpjangCode);
             const bool ok = RunModal(popup) == QDialog::Accepted;
             return joined(ok, {popup.result(u"UPJANG_CODE"), popup.result(u"RSV_NO"),
                                popup.result(u"MANAGE_NO"), popup.result(u"ROOM_NO"),
                                popup.result(popup.pageShown() == 0 ? u"GUEST_NAME" : u"EVENT_NAME")});
         },
         [] {
             auto p = std::make_unique<TfrmDZP030>(nullptr);
             p->ensurePolished();
             p->cboUpjang->setValue(CurUpjangCode);
             return p;
         },
         {}},
        {"sah090",
         "기본 Help",
         [] {
             QString c, n;
             OpenHelpPopup("부서", kHelpSql, c, n, "Y");
             // OpenHelpPopup's outcome is not used; a non-empty code counts as confirmed.
             return joined(!c.isEmpty(), {c, n});
         },
         [] {
             return std::make_unique<TfrmSAH090>(nullptr, QStringLiteral("부서"), kHelpSql,
                                                 QStringLiteral("Y"));
         },
         {}},
        {"dzp040",
         "담당자 비밀번호",
         [] {
             const bool ok = ConfirmOperatorPassword(QStringLiteral("DAI010"));
             // The operator's number and name are shown whatever the answer, as they stand after
             // the check.
             return joined(ok, {OperatorEmpNo, OperatorName});
         },
         [] { return std::make_unique<TfrmDZP040>(nullptr, QStringLiteral("DAI010"), true); },
         {}},
        // the demo's two-round golf package (db/demo/20_packages.sql)
        {"hah011",
         "패키지 쿠폰발송",
         [] {
             // No factory: writeShots skips this entry and only its button opens it; the result
             // text is fixed since nothing comes back.
             OpenPackageCouponSend(QStringLiteral("9900070101"));
             return QStringLiteral("닫힘");
         },
         {},
         {}},
        {"dzp050",
         "작업사유",
         [] {
             QString r;
             const bool ok = InputWorkReason("객실변경", r);
             return joined(ok, {r});
         },
         [] {
             auto p = std::make_unique<TfrmDZP050>(nullptr);
             p->setWindowTitle(QStringLiteral("객실변경"));
             return p;
         },
         {}},
        // the 부산산악회 rooms and the dining bill of 60601 (db/demo/21_guest_panel.sql)
        {"dzp020",
         "메인객실 매출이체설정",
         [] {
             // The bool OpenMasterTransferSetup returns is the outcome; the room number shown is
             // the one passed in.
             return joined(OpenMasterTransferSetup(QStringLiteral("60302"), {}), {QStringLiteral("60302")});
         },
         [] { return std::make_unique<TfrmDZP020>(nullptr, QStringLiteral("60302"), QString()); },
         {}},
        {"dzp021",
         "일반객실 매출이체설정",
         [] {
             const bool ok = OpenRoomTransferSetup(QStringLiteral("60303"), QStringLiteral("60302"), {});
             return joined(ok, {QStringLiteral("60303"), QStringLiteral("60302")});
         },
         [] {
             return std::make_unique<TfrmDZP021>(nullptr, QStringLiteral("60303"), QStringLiteral("60302"),
                                                 QString());
         },
         {}},
        {"dzh031",
         "식음료 매출현황",
         [] {
             // The date is the day before the task date, worked out at each click rather than when
             // the list is built.
             TfrmDZH031 popup(nullptr, AddDays(GetTaskDate(), -1), QStringLiteral("3002"),
                              QStringLiteral("01"), QStringLiteral("0000123"), QStringLiteral("45000"));
             RunModal(popup);
             return QStringLiteral("닫힘");
         },
         [] {
             return std::make_unique<TfrmDZH031>(nullptr, AddDays(GetTaskDate(), -1), QStringLiteral("3002"),
                                                 QStringLiteral("01"), QStringLiteral("0000123"),
                                                 QStringLiteral("45000"));
         },
         {}},
    };
}

int writeShots(const QString &folder)
{
    QDir dir(folder);
    // mkpath(".") creates the folder with its parents and succeeds when it is already there;
    // otherwise nothing is written and the exit code is 1.
    if (!dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << folder << '\n';
        return 1;
    }
    QTextStream out(stdout);
    // No one answers a box here: it is written out and closed.
    SetModalHook([](QDialog &d) {
        QTextStream(stderr) << "box: " << DialogText(d) << '\n';
        return int(QDialog::Rejected);
    });
    for (const Entry &e : entries()) {
        // Entries without a factory (hah011) have no picture.
        if (!e.make)
            continue;
        const std::unique_ptr<QDialog> dialog = e.make();
        dialog->show();
        // The popup is made active and its events run before the search word is typed, so it is on
        // screen when the search runs.
        QApplication::setActiveWindow(dialog.get());
        QApplication::processEvents();
        // qobject_cast yields null for popups that are not TfrmPicker, so only pickers with a word
        // get a search; clicking the search button runs it as a user would.
        if (auto *picker = qobject_cast<TfrmPicker *>(dialog.get()); picker && !e.word.isEmpty()) {
            picker->edtSearchWord->setText(e.word);
            picker->bbtSearch->click();
        }
        // Events run again so the search results are painted before grab().
        QApplication::processEvents();
        const QString path = dir.filePath(e.file + QStringLiteral(".png"));
        // A failed save is reported on the same line and the loop goes on with the next popup.
        out << (dialog->grab().save(path) ? path : QStringLiteral("cannot write ") + path) << "  "
            << dialog->width() << 'x' << dialog->height() << '\n';
        // Hidden, then deleted by its unique_ptr when the iteration ends.
        dialog->hide();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartApplicationServices(); // as the program starts: the grid services included
    QCoreApplication::setApplicationName(QStringLiteral("Tavo_D")); // the rights' project id
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pickers and shared popups of the room client"));
    parser.addHelpOption();
    const QCommandLineOption shots(QStringLiteral("shots"), QStringLiteral("Write PNG screenshots into DIR."),
                                   QStringLiteral("DIR"));
    const QCommandLineOption upjang(QStringLiteral("upjang"),
                                    QStringLiteral("Business place (default 1001)."), QStringLiteral("CODE"),
                                    QStringLiteral("1001"));
    // --upjang defaults to 1001, so CurUpjangCode below is not empty unless an empty value is
    // given.
    parser.addOptions({shots, upjang});
    parser.addPositionalArgument(QStringLiteral("SERVICE DBUSER EMPNO NAME"),
                                 QStringLiteral("as the launcher passes them"));
    parser.process(app);
    EnsureHouseFonts();

    TfrmZZD000 dataModule;
    // The positional arguments go to the data module as they came; without a connection the
    // program ends with 1 before any popup or window.
    dataModule.DataModuleCreate(parser.positionalArguments());
    if (!dataModule.dbsDB.connected())
        return 1;
    // Set before LoadUpjangInfo and before entries() is first built, since the lambdas and the
    // popup factories read CurUpjangCode.
    CurUpjangCode = parser.value(upjang);
    LoadUpjangInfo();
    if (parser.isSet(shots))
        return writeShots(parser.value(shots));

    QWidget window;
    window.setWindowTitle(QStringLiteral("객실관리 갤러리 - 선택 화면"));
    auto *grid = new QGridLayout(&window);
    auto *result = new QLabel(&window);
    // Selectable so a returned value can be copied from the label.
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    int i = 0;
    for (const Entry &e : entries()) {
        auto *b = new QPushButton(e.caption, &window);
        // result is the connection's context, and open is copied out of the temporary list
        // entries() returned; each click replaces the label with the new outcome.
        QObject::connect(b, &QPushButton::clicked, result,
                         [open = e.open, result] { result->setText(open()); });
        // Four buttons a row: with the 20 entries, i runs 0 to 19, filling rows 0 to 4, and the
        // label spans all four columns from row 6 (20 / 4 + 1).
        grid->addWidget(b, i / 4, i % 4);
        ++i;
    }
    grid->addWidget(result, i / 4 + 1, 0, 1, 4);
    window.show();
    return app.exec();
}
