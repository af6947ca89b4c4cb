// The program index (docs/programs.md): every program of the factory has its row, the row
// names the class the registration builds and the header that declares it, and every
// procedure file it names exists. No database: the registry knows each id's class unbuilt.
#include "shell/Programs.h"
#include "app/base/ScreenRegistry.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

// One row of docs/programs.md as readIndex parses it, stored under the program id from the row's
// first cell.
struct IndexRow
{
    QString className;
    QString header;
    // Every backquoted text of the procedure cell, in order. A cell with no backquotes leaves the
    // list empty.
    QStringList procedureFiles;
};

const char *const kRegenerate = "\nRun tools/program-index and commit docs/programs.md.";

QString sourceDir()
{
    return qEnvironmentVariable("ROOM_SOURCE_DIR");
}

// Reads a file relative to ROOM_SOURCE_DIR and returns an empty string when it cannot be opened. A
// missing index therefore yields no rows, and a missing header declares nothing.
QString readText(const QString &rel)
{
    QFile f(QDir(sourceDir()).filePath(rel));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// "| `DAI010` | 입실등록 | `TfrmDAI010` | `frontdesk/DAI010.h` | `db/…/DAI010.sql`, … |"
QHash<QString, IndexRow> readIndex()
{
    QHash<QString, IndexRow> rows;
    static const QRegularExpression quoted(QStringLiteral("`([^`]*)`"));
    for (const QString &line : readText(QStringLiteral("docs/programs.md")).split(u'\n')) {
        const QStringList cells = line.split(u'|');
        // A table line split on '|' gives seven cells: an empty one before the first bar, the five
        // columns, and an empty one after the last bar. Requiring a backquote at the start of the
        // id cell skips the heading row and the "---" separator row.
        if (cells.size() != 7 || !cells[1].trimmed().startsWith(u'`'))
            continue;
        const QString id = cells[1].trimmed().remove(u'`');
        IndexRow row{cells[3].trimmed().remove(u'`'), cells[4].trimmed().remove(u'`'), {}};
        for (auto it = quoted.globalMatch(cells[5]); it.hasNext();)
            row.procedureFiles << it.next().captured(1);
        // If an id appears twice, the later row replaces the earlier one.
        rows.insert(id, row);
    }
    return rows;
}

// Joins every finding one per line, then adds the hint to regenerate the index.
QString problems(const QStringList &list)
{
    return list.join(u'\n') + QString::fromLatin1(kRegenerate);
}

} // namespace

class TestProgramIndex : public QObject
{
    Q_OBJECT

private slots:
    // Checked first so that a missing variable fails once, plainly, rather than as missing rows
    // and files.
    void initTestCase() { QVERIFY2(!sourceDir().isEmpty(), "ROOM_SOURCE_DIR names the source folder"); }

    void everyProgramHasItsRow()
    {
        const QHash<QString, IndexRow> index = readIndex();
        QStringList wrong;
        for (const QString &id : ScreenRegistry::KnownProgramIds())
            if (!index.contains(id))
                wrong << QStringLiteral("docs/programs.md has no row for %1").arg(id);
        // The reverse check: a row whose id the factory does not know is reported as well.
        for (auto it = index.cbegin(); it != index.cend(); ++it)
            if (!ScreenRegistry::IsKnownProgramId(it.key()))
                wrong << QStringLiteral("docs/programs.md lists %1, which the factory does not know")
                             .arg(it.key());
        QVERIFY2(wrong.isEmpty(), qPrintable(problems(wrong)));
    }

    // The class is the one the registration builds, declared in the header named.
    void classAndHeaderAreTheRegistrations()
    {
        const QHash<QString, IndexRow> index = readIndex();
        ScreenRegistry registry;
        RegisterAllScreens(registry);
        QStringList wrong;
        for (const QString &id : ScreenRegistry::KnownProgramIds()) {
            const auto row = index.constFind(id);
            if (row == index.cend())
                continue; // reported above
            const QString built = registry.screenClass(id);
            if (built.isEmpty()) {
                wrong
                    << QStringLiteral("%1: no screen class is registered (registry.add<Class>(id))").arg(id);
                continue;
            }
            if (built != row->className)
                wrong << QStringLiteral("%1: the index names %2, the registration builds %3")
                             .arg(id, row->className, built);
            // Matches a line that starts "class <name>" and has no ';' after it. "class TfrmDAI010
            // : public QWidget" matches, but the forward declaration "class TfrmDAI010;" does not.
            // The name is escaped so that regex characters in it match literally.
            const QRegularExpression declared(
                QStringLiteral("^class\\s+%1\\b[^;]*$").arg(QRegularExpression::escape(built)),
                QRegularExpression::MultilineOption);
            if (!readText(row->header).contains(declared))
                wrong << QStringLiteral("%1: %2 does not declare %3").arg(id, row->header, built);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(problems(wrong)));
    }

    void procedureFilesExist()
    {
        const QHash<QString, IndexRow> index = readIndex();
        QStringList wrong;
        for (auto it = index.cbegin(); it != index.cend(); ++it)
            for (const QString &file : it->procedureFiles)
                if (!file.startsWith(QLatin1String("db/procedures/")) ||
                    !QFile::exists(QDir(sourceDir()).filePath(file)))
                    wrong << QStringLiteral("%1: no procedure file %2").arg(it.key(), file);
        QVERIFY2(wrong.isEmpty(), qPrintable(problems(wrong)));
    }
};

QTEST_MAIN(TestProgramIndex)
#include "tst_programindex.moc"
