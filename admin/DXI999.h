#pragma once

#include "app/forms/ZZI000.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

class Connection;
class QPlainTextEdit;
class QSplitter;
class QTableView;
class QTimer;

// The rows of a console statement: its columns as the result names them, fetched from
// the open cursor a packet at a time as the view scrolls.
class ConsoleModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Fetch = std::function<DataSet()>;

    explicit ConsoleModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // Replaces columns and rows; `fetch` gives the next packet (empty: no more).
    void reset(const DataSet &first, Fetch fetch, int packet);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    QStringList columnNames() const { return m_columns; }

private:
    void append(const DataSet &rows);

    QStringList m_columns;
    std::vector<QStringList> m_rows;
    Fetch m_fetch;
    int m_packet = 100;
    bool m_more = false;
};

// "객실관리 관리자용": an administrator types a statement and sees its rows. The server
// records each statement with its author before it runs and refuses anyone but an
// administrator holding the program; the statement then runs on a session of its own
// that cannot write (read-only transactions, a statement time limit), through a cursor
// read 100 rows at a time.
class TfrmDXI999 : public TfrmZZI000
{
    Q_OBJECT

public:
    explicit TfrmDXI999(QWidget *parent = nullptr);
    ~TfrmDXI999() override;

    static constexpr int PacketRows = 100;

    QPlainTextEdit *redSQL = nullptr;
    QSplitter *RxSplitter1 = nullptr;
    QTableView *rgrGrid = nullptr;
    ConsoleModel *cdsQuery = nullptr;
    QPushButton *bbtMainSearch = nullptr;
    QAction *popHotkeySearch = nullptr;

    // The longest a statement may run, in milliseconds.
    int StatementTimeoutMs = 30000;
    // The longest the rows not yet read stay ready while nobody scrolls, in milliseconds:
    // the read's transaction holds back the server's clean-up and schema changes.
    int IdleLimitMs = 60000;

    // Ends the read of a statement whose remaining rows nobody asked for within the
    // idle limit (the timer's slot): the transaction ends, the rows read stay.
    void EndIdleRead();
    bool ReadOpen() const { return m_cursorOpen; }
    const QTimer *IdleTimer() const { return m_idle; }

protected:
    void FormCreate() override;
    void FormClose() override;

private:
    void bbtMainSearchClick();
    void openConsole();
    void closeCursor();
    DataSet fetchPacket();

    // After a packet: the read ended when it was the last, else the idle limit restarted.
    void packetRead(const DataSet &rows);

    std::unique_ptr<Connection> m_console;
    QTimer *m_idle = nullptr;
    bool m_cursorOpen = false;
    bool m_confirmed = false;
};
