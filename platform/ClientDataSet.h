#pragma once

#include "DataSet.h"

#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class Query;
class QTimer;
class RowStream;

// Edit status of a row, the numbers the save paths send as AEDITSTATUS.
enum class RowStatus : quint8 { Unchanged = 0, Modified = 1, Inserted = 2, Deleted = 3 };

// The server's AEDITSTATUS of a status: '1' update, '2' insert, '3' delete; an
// unchanged row has none (NULL).
QString EditStatusCode(RowStatus status);

enum class DataSetState { Inactive, Browse, Edit, Insert };

// What a control bound to a TClientDataSet is told. Structural notices come in pairs
// around the change (models need both); value and cursor notices come after it.
class DataSetLink
{
public:
    virtual ~DataSetLink() = default;
    virtual void beginReset() {}
    virtual void endReset() {}
    virtual void beginInsertRows(int first, int last)
    {
        Q_UNUSED(first)
        Q_UNUSED(last)
    }
    virtual void endInsertRows() {}
    virtual void beginRemoveRows(int first, int last)
    {
        Q_UNUSED(first)
        Q_UNUSED(last)
    }
    virtual void endRemoveRows() {}
    virtual void fieldsChanged() {}
    virtual void rowChanged(int row) { Q_UNUSED(row) } // -1: every row
    virtual void currentChanged(int oldRow, int newRow)
    {
        Q_UNUSED(oldRow)
        Q_UNUSED(newRow)
    }
    virtual void posted(int row) { Q_UNUSED(row) }
    virtual void stateChanged() {}
    // The dataset is being destroyed: forget it.
    virtual void dataSetDestroyed() {}
};

// In-memory client dataset: the rows of a query (all fetched at once) or rows built in
// code, with a cursor, an edit state (edit, insert, post, cancel) and a change log: each
// row carries its status and deleted rows are kept until the log is merged. Values are
// texts under the server's binding rule (NULL reads as an empty text); they share
// storage with the query they came from, so opening costs no copy of the texts.
//
// Cursor semantics are the original datasets': the cursor never leaves the rows;
// next() on the last row sets eof(), prior() on the first sets bof(). Row numbers here
// are 0-based; recNo() is -1 when there are no rows.
//
// Leaving a row in edit or insert state (moving the cursor, inserting, appending) posts
// it when a value was written since edit()/insert(), and cancels it otherwise: an
// appended row nobody typed into disappears.
class TClientDataSet : public QObject
{
    Q_OBJECT

public:
    explicit TClientDataSet(QObject *parent = nullptr);
    ~TClientDataSet() override;

    // ---- structure ----
    void setFields(std::vector<FieldDef> fields); // rows keep their cells by position
    int addField(const QString &name, FieldType type = FieldType::String);
    void insertField(int at, const QString &name, FieldType type = FieldType::String);
    void removeField(int index);
    void setFieldType(int index, FieldType type);
    const std::vector<FieldDef> &fields() const { return m_data.fields(); }
    int fieldCount() const { return m_data.fieldCount(); }
    int fieldIndex(QStringView name) const { return m_data.fieldIndex(name); }

    // ---- opening ----
    // The provider chain of the forms (cdsQuery -> dspQuery -> qryQuery) in one step.
    void setQuery(Query *query) { m_query = query; }
    Query *query() const { return m_query; }
    // With a query: runs it and takes all its rows (the query is closed afterwards).
    // Without: opens with the fields defined in code and no rows.
    void open();
    // With a query: runs it and takes its first `first` rows now; the rest follows
    // `batch` rows at a time from the event loop (AfterFetch after each), so a long list
    // shows its first page at once. fetchAll() takes the rest at once (what needs the
    // whole result: totals, export, print); close() and every other opening drop the rest
    // (the server stops the statement). Without a query: as open().
    void openInBatches(int first, int batch);
    // Rows of the query are still to come.
    bool fetching() const { return m_stream != nullptr; }
    void fetchAll();
    void createDataSet() { open(); }
    void loadFrom(const DataSet &data, RowStatus status = RowStatus::Unchanged);
    void loadFrom(DataSet &&data, RowStatus status = RowStatus::Unchanged);
    void close();
    bool active() const { return m_state != DataSetState::Inactive; }
    void setActive(bool on) { on ? open() : close(); }
    // All rows and the change log gone; stays open with its fields.
    void emptyDataSet();

    // ---- cursor ----
    int recordCount() const { return m_data.recordCount(); }
    bool isEmpty() const { return m_data.isEmpty(); }
    int recNo() const { return m_cur; }
    void setRecNo(int row);
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    // Moves to the first row whose field equals the value; false (cursor kept) when none.
    bool locate(QStringView fieldName, const QString &value);

    // ---- values ----
    Field fieldByName(QStringView name) const; // throws EAppError when absent
    Field findField(QStringView name) const;   // invalid Field when absent
    Field fields(int index) const;
    const QString &value(int row, int field) const;
    // Writes a value as code does: the row is not put into edit state and its status is
    // kept (loading, copying between grids). Notifies the bound controls.
    void setValue(int row, int field, const QString &value);
    // Writes into the current row the way a user edit does: a browsing dataset enters
    // edit state first, and the row counts as modified when it is posted.
    void setFieldValue(int field, const QString &value);
    void setFieldValue(QStringView fieldName, const QString &value);

    // ---- editing ----
    DataSetState state() const { return m_state; }
    bool editing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
    bool modified() const { return m_modified; }
    void edit();
    void insert(); // a new row before the current one
    void append(); // a new row at the end
    void post();
    void cancel();
    void deleteRecord();
    // Post or cancel a pending edit (see the class comment).
    void checkBrowseMode();

    RowStatus rowStatus(int row) const { return m_status[size_t(row)]; }
    void setRowStatus(int row, RowStatus status);
    RowStatus updateStatus() const { return m_cur < 0 ? RowStatus::Unchanged : rowStatus(m_cur); }

    // ---- rows by code (no edit state, no change log) ----
    // A row's cells, to copy it into another dataset of the same fields.
    const DataSet::Row &rowCells(int row) const { return m_data.row(row); }
    int appendRow(DataSet::Row row, RowStatus status);
    void insertRow(int at, DataSet::Row row, RowStatus status);
    // Removes a row without logging it as deleted (a row that never reached the server).
    void removeRow(int row);
    void reserve(int rows);
    // Reorders the rows; `less` compares two row numbers. The cursor follows its row.
    void sortRows(const std::function<bool(int, int)> &less);

    // ---- change log ----
    int changeCount() const;
    int deletedCount() const { return int(m_deleted.size()); }
    const DataSet::Row &deletedRow(int i) const { return m_deleted[size_t(i)]; }
    // Every row unchanged, the deleted rows forgotten (after a successful save).
    void mergeChangeLog();

    // ---- bound controls ----
    // While disabled, bound controls see nothing (a grid stays put while code walks the
    // rows); enabling shows them the rows and the cursor as they are then.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }
    void addLink(DataSetLink *link);
    void removeLink(DataSetLink *link);

    // Events of the dataset itself (a grid over it has its own). A Before handler
    // refuses by throwing (EAbort); the refusal reaches the caller.
    std::function<void()> BeforePost, AfterPost, BeforeDelete, AfterDelete, AfterScroll, OnNewRecord;
    // Rows from `from` on came in a later batch (openInBatches).
    std::function<void(int from)> AfterFetch;
    // A later batch read from the event loop failed: the dataset is closed, and this gets
    // the failure (nothing else would see it).
    std::function<void(std::exception_ptr)> OnFetchError;

private:
    template <class F> void notify(F f)
    {
        if (m_disabled > 0)
            return;
        for (DataSetLink *l : std::vector<DataSetLink *>(m_links))
            f(l);
    }
    void requireActive() const;
    void requireRow() const;
    void moveTo(int row);
    void setState(DataSetState s);
    void resetRows(DataSet &&data, RowStatus status = RowStatus::Unchanged);
    void rowWritten(int row);
    // Applies a change of the fields to every row (the deleted and the edited one too).
    void reshapeRows(const std::function<void(DataSet::Row &)> &f);
    DataSet::Row emptyRow() const { return DataSet::Row(size_t(fieldCount())); }
    // No rows, this data set's fields.
    DataSet noRows() const;
    void insertAt(int at);
    void dropStream();
    // Appends up to `max` rows of the stream; throws its failure (the rest dropped).
    void fetchBatch(int max);
    void fetchTick();
    // Rows a search or a close replaced: freeing a long list one value at a time would
    // hold back the rows that replace it, so that waits for the event loop (one list at a
    // time: a second one frees the first at once).
    void releaseLater(DataSet &&rows);

    DataSet m_data;
    DataSet m_released;
    QTimer *m_releaseTimer = nullptr;
    std::vector<RowStatus> m_status;
    std::vector<DataSet::Row> m_deleted;
    Query *m_query = nullptr;
    DataSetState m_state = DataSetState::Inactive;
    int m_cur = -1;
    bool m_eof = true, m_bof = true;
    // Edit state: the row as it was, to restore on cancel.
    DataSet::Row m_editBuffer;
    RowStatus m_editStatus = RowStatus::Unchanged;
    bool m_modified = false;
    int m_disabled = 0;
    std::vector<DataSetLink *> m_links;
    std::unique_ptr<RowStream> m_stream;
    QTimer *m_fetchTimer = nullptr;
    int m_batch = 0;
};
