/*
 * A read-only SQL console for administrators. Before running a statement, a confirmed operator
 * records it through `PR_DXI999_01`. The statement then runs as a no-scroll cursor inside a
 * read-only transaction on a connection of its own. `ConsoleModel` shows the first packet of rows
 * and pulls later packets through a callback as the view scrolls. The transaction is rolled back,
 * closing the cursor, when a short packet arrives, the idle timer fires, a new search starts, or
 * the screen closes. `m_cursorOpen` tells every path whether a transaction is still open.
 */
#include "DXI999.h"

#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZP040.h"
#include "app/forms/SaveRunner.h"
#include "platform/Connection.h"
#include "platform/Errors.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

// ---- the rows ----

void ConsoleModel::clear()
{
    // Dropping the callback makes `canFetchMore` false, so the view stops asking for rows.
    beginResetModel();
    m_columns.clear();
    m_rows.clear();
    m_fetch = {};
    m_more = false;
    endResetModel();
}

// Column names come from the first packet's fields, and each value is kept as text. With a packet
// size of 100, a first packet of 100 rows means there may be more, while 37 rows means there is
// none.
void ConsoleModel::reset(const DataSet &first, Fetch fetch, int packet)
{
    beginResetModel();
    m_columns.clear();
    for (const FieldDef &f : first.fields())
        m_columns << f.name;
    m_rows.clear();
    m_fetch = std::move(fetch);
    m_packet = packet;
    for (int r = 0; r < first.recordCount(); ++r) {
        QStringList row;
        for (int c = 0; c < first.fieldCount(); ++c)
            row << first.value(r, c);
        m_rows.push_back(row);
    }
    m_more = first.recordCount() == m_packet;
    endResetModel();
}

void ConsoleModel::append(const DataSet &rows)
{
    if (rows.recordCount() > 0) {
        // An empty packet inserts nothing, and the check below then records that no more rows are
        // expected.
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size()) + rows.recordCount() - 1);
        for (int r = 0; r < rows.recordCount(); ++r) {
            QStringList row;
            for (int c = 0; c < rows.fieldCount(); ++c)
                row << rows.value(r, c);
            m_rows.push_back(row);
        }
        endInsertRows();
    }
    m_more = rows.recordCount() == m_packet;
}

int ConsoleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ConsoleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ConsoleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // `QStringList::value` gives an empty string for a column the row lacks.
    return m_rows[size_t(index.row())].value(index.column());
}

QVariant ConsoleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_columns.value(section);
    // The vertical header shows row numbers starting at 1.
    return section + 1;
}

bool ConsoleModel::canFetchMore(const QModelIndex &parent) const
{
    // Only the top level can fetch, and only while a full packet was last read and a callback is
    // set.
    return !parent.isValid() && m_more && m_fetch;
}

void ConsoleModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    m_more = false; // a failed fetch asks no more
    // the view asks while it lays out or scrolls: a failure is shown, never thrown on
    RunAction([this] { append(m_fetch()); });
}

// ---- the screen ----

TfrmDXI999::TfrmDXI999(QWidget *parent) : TfrmZZI000(parent)
{
    setObjectName(QStringLiteral("frmDXI999"));
    setWindowTitle(QStringLiteral("객실관리 관리자용"));

    auto *box = new QVBoxLayout(panMain);
    box->setContentsMargins(0, 0, 0, 0);
    RxSplitter1 = new QSplitter(Qt::Vertical, panMain);
    RxSplitter1->setObjectName(QStringLiteral("RxSplitter1"));
    redSQL = new QPlainTextEdit(RxSplitter1);
    redSQL->setObjectName(QStringLiteral("redSQL"));
    // Tab inserts a tab in the statement instead of moving focus.
    redSQL->setTabChangesFocus(false);
    redSQL->setLineWrapMode(QPlainTextEdit::NoWrap);
    rgrGrid = new QTableView(RxSplitter1);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    cdsQuery = new ConsoleModel(this);
    cdsQuery->setObjectName(QStringLiteral("cdsQuery"));
    rgrGrid->setModel(cdsQuery);
    rgrGrid->horizontalHeader()->setSectionsMovable(true);
    rgrGrid->verticalHeader()->setDefaultSectionSize(20);
    rgrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The statement editor gets one part of the height and the grid three.
    RxSplitter1->setStretchFactor(0, 1);
    RxSplitter1->setStretchFactor(1, 3);
    box->addWidget(RxSplitter1);

    bbtMainSearch =
        FormKit::createButton(panButtons, QStringLiteral("bbtMainSearch"), QStringLiteral("조회"));
    // Placed before the button row's last item.
    buttonRow()->insertWidget(buttonRow()->count() - 1, bbtMainSearch);
    FormKit::bind(bbtMainSearch, &QPushButton::clicked, this, &TfrmDXI999::bbtMainSearchClick);
    popHotkeySearch = FormKit::addHotkey(this, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"),
                                         QKeySequence(Qt::Key_F9));
    FormKit::bind(popHotkeySearch, &QAction::triggered, this, &TfrmDXI999::bbtMainSearchClick);
    m_idle = new QTimer(this);
    m_idle->setSingleShot(true);
    // Single-shot timer, restarted by each full packet read. Its timeout runs through `RunAction`
    // so that an error is shown rather than thrown out of the event loop.
    connect(m_idle, &QTimer::timeout, this, [this] { RunAction([this] { EndIdleRead(); }); });
}

TfrmDXI999::~TfrmDXI999()
{
    try {
        // `closeCursor` may throw from its ROLLBACK, and nothing may escape a destructor.
        closeCursor();
    } catch (...) {
    }
}

// the administrator starts typing the statement at once
void TfrmDXI999::FormCreate()
{
    TfrmZZI000::FormCreate();
    redSQL->setFocus(Qt::OtherFocusReason);
}

void TfrmDXI999::FormClose()
{
    // The transaction is rolled back before the connection is dropped.
    closeCursor();
    m_console.reset();
    TfrmZZI000::FormClose();
}

// A session of the workstation's login of its own, for reading only: every transaction
// read-only, each statement bounded in time. A typed SET cannot undo that, since the
// statement runs inside a read-only transaction as a cursor's query (one statement).
void TfrmDXI999::openConsole()
{
    // The open connection is reused across searches. A new one copies the main connection's
    // parameters.
    if (m_console && m_console->connected())
        return;
    m_console = std::make_unique<Connection>();
    m_console->copyParams(frmZZD000->dbsDB);
    m_console->open();
    m_console->exec(QStringLiteral("SET default_transaction_read_only = on"));
    // A value of 0 would turn PostgreSQL's statement timeout off, so at least 1 ms is set.
    m_console->exec(QStringLiteral("SET statement_timeout = %1").arg(qMax(1, StatementTimeoutMs)));
    m_console->exec(QStringLiteral("SET search_path = public, oracle"));
    m_console->exec(QStringLiteral("SET application_name = 'DXI999'"));
}

void TfrmDXI999::closeCursor()
{
    // Stopped first, so a pending timeout cannot end a read that a later search opens.
    m_idle->stop();
    if (!m_console || !m_console->connected())
        return;
    if (m_cursorOpen) {
        // Cleared before the ROLLBACK, so that a failed ROLLBACK does not leave the cursor marked
        // open. Ending the transaction also closes the cursor declared in it.
        m_cursorOpen = false;
        m_console->exec(QStringLiteral("ROLLBACK"));
    }
}

namespace {

// The server's text, but for a command that is not a query: the cursor it runs in takes
// queries only, and the server's "syntax error" at the command's first word would mislead.
QString consoleErrorText(const EDatabaseError &e, const QString &sql)
{
    // Skips leading whitespace and opening parentheses: "  (delete from t" gives "DELETE".
    static const QRegularExpression firstWord(QStringLiteral("^[\\s(]*([A-Za-z_]+)"));
    const QString word = firstWord.match(sql).captured(1).toUpper();
    static const QStringList commands =
        QStringLiteral(
            "INSERT UPDATE DELETE MERGE SET RESET CREATE DROP ALTER TRUNCATE GRANT REVOKE CALL DO COPY BEGIN START"
            " COMMIT END ROLLBACK ABORT SAVEPOINT RELEASE LOCK VACUUM ANALYZE EXPLAIN DISCARD COMMENT REFRESH REINDEX"
            " CLUSTER LISTEN NOTIFY UNLISTEN PREPARE EXECUTE DEALLOCATE SHOW DECLARE FETCH MOVE CLOSE IMPORT LOAD"
            " CHECKPOINT REASSIGN SECURITY")
            .split(u' ');
    // 42601 is the SQLSTATE for a syntax error. A statement such as UPDATE fails this way after
    // "DECLARE … CURSOR FOR", while a query's own syntax error keeps the server's text.
    if (e.sqlState() == QLatin1String("42601") && commands.contains(word))
        return QStringLiteral("조회문(SELECT)만 실행할 수 있습니다.");
    return e.message();
}

} // namespace

DataSet TfrmDXI999::fetchPacket()
{
    DataSet rows;
    // With no cursor, for example after the idle limit, an empty packet comes back, and the
    // model's append then stops further fetching.
    if (!m_cursorOpen)
        return rows;
    try {
        m_console->exec(QStringLiteral("FETCH FORWARD %1 FROM DXI999_CURSOR").arg(PacketRows), {}, &rows);
    } catch (const EDatabaseError &e) {
        // The transaction is unusable after an error, so it is ended before the error is passed
        // on.
        closeCursor();
        throw EAppError(QStringLiteral("오류가 발생되었습니다.\r\r") + e.message());
    }
    packetRead(rows);
    return rows;
}

void TfrmDXI999::packetRead(const DataSet &rows)
{
    // the last rows read end the transaction at once; otherwise it lasts while someone
    // scrolls, no longer than the idle limit
    if (rows.recordCount() < PacketRows)
        closeCursor();
    else
        m_idle->start(IdleLimitMs);
}

void TfrmDXI999::EndIdleRead()
{
    // The read may already have ended with its last packet.
    if (!m_cursorOpen)
        return;
    closeCursor();
    ShowStatusMessage(
        QStringLiteral("사용하지 않은 시간이 길어 조회를 마쳤습니다. 나머지 자료는 다시 조회하여 주십시요."));
}

void TfrmDXI999::bbtMainSearchClick()
{
    ShowStatusMessage({});
    // Cleared before the cursor closes, so the view cannot fetch from the old read.
    cdsQuery->clear();
    closeCursor();
    static const QRegularExpression trailing(QStringLiteral("[\\s;]+$"));
    // Strips trailing semicolons and whitespace, because the text is appended to the DECLARE as
    // one query: "select 1;\n" becomes "select 1".
    const QString sql = redSQL->toPlainText().remove(trailing);
    if (sql.trimmed().isEmpty())
        return;

    // the server records the statement with its author, and refuses anyone else
    // the password once; again after the server refused the operator it had bound
    if (!m_confirmed && !ConfirmOperatorPassword(QStringLiteral("DXI999"), true))
        throw EAbort();
    m_confirmed = true;
    SaveOptions save;
    save.owner = this;
    save.confirm = SaveOptions::Confirm::Given;
    save.report = SaveOptions::Report::InputScreen;
    if (!RunSave(save, [&](const WriteAuthor &author) {
            StoredProc proc(&frmZZD000->dbsDB);
            proc.setProcName(QStringLiteral("PR_DXI999_01"));
            proc.bind(u"AUPJANG_CODE", CurUpjangCode);
            proc.bind(u"ASQL_TEXT", sql);
            proc.execChecked(author);
        })) {
        m_confirmed = false;
        return;
    }

    try {
        openConsole();
        m_console->exec(QStringLiteral("BEGIN TRANSACTION READ ONLY"));
        // Marked open right after BEGIN, so a failing DECLARE or FETCH still gets the transaction
        // rolled back in the catch below.
        m_cursorOpen = true;
        m_console->exec(QStringLiteral("DECLARE DXI999_CURSOR NO SCROLL CURSOR FOR ") + sql);
        DataSet first;
        // The first packet is read here rather than through `fetchPacket`, so its error reaches
        // the catch below with `consoleErrorText`'s wording.
        m_console->exec(QStringLiteral("FETCH FORWARD %1 FROM DXI999_CURSOR").arg(PacketRows), {}, &first);
        packetRead(first);
        cdsQuery->reset(
            first, [this] { return fetchPacket(); }, PacketRows);
    } catch (const EDatabaseError &e) {
        closeCursor();
        cdsQuery->clear();
        ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r") + consoleErrorText(e, sql));
        // Ends the action after the dialog, so no further error is shown.
        throw EAbort();
    }
    // Sizes the columns to the first packet's rows.
    rgrGrid->resizeColumnsToContents();
}
