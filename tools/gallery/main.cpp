// Developer gallery: the room-management message dialogs and the edit controls, to
// look at them. Not a product screen. With --shots DIR it writes a PNG of each
// instead of opening a window (run it with QT_QPA_PLATFORM=offscreen).
#include "ui_GalleryPanel.h"

#include "app/base/AppStartup.h"
#include "app/base/AppStyle.h"
#include "app/base/DZP910.h"
#include "app/base/DZP911.h"
#include "app/base/DZP912.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// One gallery case: the stem of its PNG file, the caption of its button and a factory that builds
// a new dialog at each call.
struct Sample
{
    QString file;
    QString caption;
    std::function<std::unique_ptr<TMessageDialog>()> make;
};

// The text is captured by value, so the factory outlives the call; D must derive from
// TMessageDialog and take the text in its constructor. Captions are Korean, hence fromUtf8; file
// stems are ASCII.
template <class D> Sample sample(const char *file, const char *caption, const QString &text)
{
    return {QString::fromLatin1(file), QString::fromUtf8(caption),
            [text] { return std::unique_ptr<TMessageDialog>(new D(text)); }};
}

QList<Sample> samples()
{
    // Each of the three dialog classes appears twice; the longer texts split their lines with \r.
    return {
        sample<TfrmDZP910>("dzp910-one-line", "정보 (한 줄)", QStringLiteral("자료를 저장했습니다.")),
        sample<TfrmDZP910>("dzp910-three-lines", "정보 (세 줄)",
                           QStringLiteral("객실 1203호의 퇴실 처리가 끝났습니다.\r영수증을 출력합니다.\r"
                                          "카드 승인번호 : 30012345")),
        sample<TfrmDZP911>("dzp911-one-line", "오류 (한 줄)", QStringLiteral("검색된 결과가 없습니다.")),
        sample<TfrmDZP911>("dzp911-three-lines", "오류 (세 줄)",
                           QStringLiteral("오류가 발생되었습니다.\r\r이미 입실 처리된 예약번호입니다.")),
        sample<TfrmDZP912>("dzp912-one-line", "질문 (한 줄)", QStringLiteral("저장 하시겠습니까?")),
        sample<TfrmDZP912>("dzp912-three-lines", "질문 (세 줄)",
                           QStringLiteral("변경된 자료가 있습니다.\r\r작업을 취소하시겠습니까?")),
    };
}

// The edit controls as a screen's .ui holds them.
class GalleryPanel : public QWidget
{
public:
    GalleryPanel()
    {
        m_ui.setupUi(this);
        InstallFieldKeys(this);
        // Connected before the values below are set, so a setValue that changes the date's text
        // fills the day-of-week label too, not only later typing.
        connect(m_ui.medCheckInDate, &QLineEdit::textChanged, this, [this] {
            m_ui.wlbCheckInDate->setText(GetDayOfWeekText(m_ui.medCheckInDate->value(), true));
        });
        m_ui.medCheckInDate->setValue(QStringLiteral("20240105"));
        m_ui.medCallTime->setValue(QStringLiteral("0630"));
        m_ui.cboRoomType->setValue(QStringLiteral("STD"));
        // A key column (its colour marks it), a read-only one and two summed amounts.
        const QList<QStringList> rows{{"01203", "STD", "120000", "12000"},
                                      {"01204", "DLX", "185000", "18500"},
                                      {"02101", "STE", "1250000", "125000"}};
        // All rows go in before recalcFooters, so the footer sums take in every row.
        for (const QStringList &r : rows)
            m_ui.rgrGrid->appendRow(RowStatus::Unchanged, r);
        m_ui.rgrGrid->recalcFooters();
        ApplyFormStyle(this);
    }

    // Public so that writeShots can put the focus on one of its fields.
    Ui::GalleryPanel m_ui;
};

QString shoot(QWidget &w, const QDir &dir, const QString &file)
{
    // Pending layout and paint events run first, so grab() does not catch the widget half laid
    // out.
    QApplication::processEvents();
    const QString path = dir.filePath(file + QStringLiteral(".png"));
    // The path or an error text comes back and is printed as it stands; a failed file does not
    // stop the other shots.
    if (!w.grab().save(path))
        return QStringLiteral("cannot write ") + path;
    return path;
}

int writeShots(const QString &folder)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << folder << '\n';
        return 1;
    }
    QTextStream out(stdout);
    // Nothing may wait for a click here: a dialog the panel raises is reported instead.
    SetModalHook([](QDialog &d) {
        QTextStream(stderr) << "dialog: " << DialogText(d) << '\n';
        return int(QDialog::Rejected);
    });
    // Each dialog is shown, shot and hidden, then deleted by its unique_ptr at the end of the
    // iteration.
    for (const Sample &s : samples()) {
        const auto dialog = s.make();
        dialog->show();
        out << shoot(*dialog, dir, s.file) << "  " << dialog->width() << 'x' << dialog->height() << '\n';
        dialog->hide();
    }
    GalleryPanel panel;
    panel.show();
    // Made the active window so that the focused field draws with its focus colour in the picture.
    QApplication::setActiveWindow(&panel);
    panel.m_ui.edtGuestName->setFocus(); // shows the focus colour
    out << shoot(panel, dir, QStringLiteral("edit-controls")) << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartApplicationServices(); // as the program starts: the grid services included
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Message dialogs and edit controls of the room client"));
    parser.addHelpOption();
    const QCommandLineOption shots(QStringLiteral("shots"), QStringLiteral("Write PNG screenshots into DIR."),
                                   QStringLiteral("DIR"));
    parser.addOption(shots);
    parser.process(app);
    // After process(), so --help exits before the fonts are loaded.
    EnsureHouseFonts();
    if (parser.isSet(shots))
        return writeShots(parser.value(shots));

    QWidget window;
    window.setWindowTitle(QStringLiteral("객실관리 갤러리"));
    auto *layout = new QVBoxLayout(&window);
    auto *buttons = new QHBoxLayout;
    for (const Sample &s : samples()) {
        auto *b = new QPushButton(s.caption);
        // The factory is copied into the slot because samples() returns a temporary list that is
        // gone after the loop; each click builds a new dialog, runs it modally and deletes it on
        // return.
        QObject::connect(b, &QPushButton::clicked, [make = s.make] {
            const auto dialog = make();
            RunModal(*dialog);
        });
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // Made without a parent; addWidget gives it to the window, which deletes it.
    layout->addWidget(new GalleryPanel);
    window.show();
    return app.exec();
}
