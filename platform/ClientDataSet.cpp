/*
 * Keeps a table of string values in memory: the rows (m_data) with one edit status each
 * (m_status), the rows deleted since the last merge (m_deleted), a copy of the row being edited
 * (m_editBuffer) and a cursor (m_cur with bof/eof). Rows come from the query all at once (open) or
 * in batches on a zero-interval timer (openInBatches). Each change to rows, fields, cursor or
 * state is announced to the registered DataSetLink objects through paired begin/end calls and
 * currentChanged, stateChanged or fieldsChanged. Edits are written straight into the row; the
 * buffer exists only so cancel can restore it.
 */
#include "ClientDataSet.h"

#include "Errors.h"
#include "Query.h"

#include <QTimer>

#include <algorithm>
#include <climits>
#include <numeric>
#include <utility>

namespace {
// value() returns a reference, so the empty answer for an index out of range needs an object that
// outlives the call.
const QString kEmptyValue;
}

// Maps a row's status to its one-character code: modified "1", inserted "2", deleted "3", and an
// empty string for unchanged.
QString EditStatusCode(RowStatus status)
{
    switch (status) {
    case RowStatus::Modified:
        return QStringLiteral("1");
    case RowStatus::Inserted:
        return QStringLiteral("2");
    case RowStatus::Deleted:
        return QStringLiteral("3");
    case RowStatus::Unchanged:
        break;
    }
    return {};
}

TClientDataSet::TClientDataSet(QObject *parent) : QObject(parent) {}

TClientDataSet::~TClientDataSet()
{
    m_stream.reset();
    // The loops work on a copy, so a link that calls removeLink from one of its callbacks cannot
    // disturb them. Each link is first reset with the rows still present, then the rows are
    // cleared, and then each link is told the set is gone.
    const auto links = m_links;
    for (DataSetLink *l : links) {
        l->beginReset();
        l->endReset();
    }
    m_links.clear();
    m_data.clear();
    for (DataSetLink *l : links)
        l->dataSetDestroyed();
}

void TClientDataSet::addLink(DataSetLink *link)
{
    // Adding a link twice is ignored, so a link is notified once for each change.
    if (std::find(m_links.begin(), m_links.end(), link) == m_links.end())
        m_links.push_back(link);
}

void TClientDataSet::removeLink(DataSetLink *link)
{
    m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end());
}

void TClientDataSet::disableControls()
{
    // The calls nest. Only the first disable begins a reset on the links, and only the matching
    // last enable ends it. For example, disable, disable, enable leaves the count at 1 and does
    // nothing; the next enable brings it to 0, ends the reset and re-announces the cursor.
    if (m_disabled++ == 0)
        for (DataSetLink *l : std::vector<DataSetLink *>(m_links))
            l->beginReset();
}

void TClientDataSet::enableControls()
{
    // An enable without a pending disable is ignored rather than driving the count below zero.
    if (m_disabled == 0 || --m_disabled > 0)
        return;
    for (DataSetLink *l : std::vector<DataSetLink *>(m_links))
        l->endReset();
    notify([&](DataSetLink *l) { l->currentChanged(-1, m_cur); });
}

// ---- structure ----

void TClientDataSet::setFields(std::vector<FieldDef> fields)
{
    m_data.setFields(std::move(fields));
    // Live and deleted rows are cut or padded to the new field count, keeping their values by
    // position. The edit buffer is dropped because its shape no longer matches.
    for (int r = 0; r < recordCount(); ++r)
        m_data.row(r).resize(size_t(fieldCount()));
    for (DataSet::Row &row : m_deleted)
        row.resize(size_t(fieldCount()));
    m_editBuffer.clear();
    notify([](DataSetLink *l) { l->fieldsChanged(); });
}

void TClientDataSet::insertField(int at, const QString &name, FieldType type)
{
    // Clamped, so a negative position inserts first and one past the end appends.
    at = std::clamp(at, 0, fieldCount());
    std::vector<FieldDef> defs = fields();
    FieldDef def;
    def.name = name;
    def.type = type;
    defs.insert(defs.begin() + at, def);
    m_data.setFields(std::move(defs));
    reshapeRows([at](DataSet::Row &row) { row.insert(row.begin() + at, QString()); });
}

// Applies the same reshaping to live rows, deleted rows and a pending edit buffer, so every stored
// row keeps the field count of the definitions.
void TClientDataSet::reshapeRows(const std::function<void(DataSet::Row &)> &f)
{
    for (int r = 0; r < recordCount(); ++r)
        f(m_data.row(r));
    for (DataSet::Row &row : m_deleted)
        f(row);
    if (!m_editBuffer.empty())
        f(m_editBuffer);
    notify([](DataSetLink *l) { l->fieldsChanged(); });
}

int TClientDataSet::addField(const QString &name, FieldType type)
{
    insertField(fieldCount(), name, type);
    return fieldCount() - 1;
}

void TClientDataSet::removeField(int index)
{
    // An index out of range is ignored.
    if (index < 0 || index >= fieldCount())
        return;
    std::vector<FieldDef> defs = fields();
    defs.erase(defs.begin() + index);
    m_data.setFields(std::move(defs));
    reshapeRows([index](DataSet::Row &row) { row.erase(row.begin() + index); });
}

void TClientDataSet::setFieldType(int index, FieldType type)
{
    std::vector<FieldDef> defs = fields();
    defs[size_t(index)].type = type;
    // Only the definition changes; the stored strings stay as they are.
    m_data.setFields(std::move(defs));
    notify([](DataSetLink *l) { l->fieldsChanged(); });
}

// ---- opening ----

void TClientDataSet::resetRows(DataSet &&data, RowStatus status)
{
    // The reset starts before the swap, so links drop the old rows before they can see the new
    // ones.
    notify([](DataSetLink *l) { l->beginReset(); });
    // Fields are compared pairwise by name and type. fieldsChanged is sent only when these differ,
    // so reopening with the same shape keeps the links' column setup.
    const bool fieldsDiffer = data.fields().size() != fields().size() ||
                              !std::equal(data.fields().begin(), data.fields().end(), fields().begin(),
                                          [](const FieldDef &a, const FieldDef &b) {
                                              return a.name == b.name && a.type == b.type;
                                          });
    // The old rows are not freed here. releaseLater holds them until the event loop next runs.
    releaseLater(std::exchange(m_data, std::move(data)));
    m_status.assign(size_t(recordCount()), status);
    m_deleted.clear();
    m_editBuffer.clear();
    m_modified = false;
    m_state = DataSetState::Browse;
    // The cursor goes to the first row, or to -1 with no rows. bof is always true, and eof is true
    // only when there are no rows.
    m_cur = isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = isEmpty();
    if (fieldsDiffer)
        notify([](DataSetLink *l) { l->fieldsChanged(); });
    notify([](DataSetLink *l) { l->endReset(); });
    notify([](DataSetLink *l) { l->stateChanged(); });
    notify([&](DataSetLink *l) { l->currentChanged(-1, m_cur); });
    if (AfterScroll)
        AfterScroll();
}

void TClientDataSet::open()
{
    // Any batch stream still open is dropped first, so none of its rows can be appended to the new
    // result.
    dropStream();
    if (!m_query) {
        // Without a query the set still opens, with no rows and its current fields.
        resetRows(noRows());
        return;
    }
    m_query->open();
    DataSet data = std::move(m_query->data());
    m_query->close();
    resetRows(std::move(data));
}

void TClientDataSet::openInBatches(int first, int batch)
{
    if (!m_query) {
        open();
        return;
    }
    dropStream();
    std::unique_ptr<RowStream> stream = m_query->openStream();
    DataSet data;
    stream->fetch(data, std::max(first, 1));
    // The stream is kept only when rows remain; otherwise no timer is started.
    if (!stream->atEnd()) {
        m_stream = std::move(stream);
        m_batch = std::max(batch, 1);
    }
    resetRows(std::move(data));
    if (m_stream) {
        // The timer is created once and reused by later opens.
        if (!m_fetchTimer) {
            m_fetchTimer = new QTimer(this);
            m_fetchTimer->setInterval(0);
            connect(m_fetchTimer, &QTimer::timeout, this, [this] { fetchTick(); });
        }
        m_fetchTimer->start();
    }
}

DataSet TClientDataSet::noRows() const
{
    DataSet none;
    none.setFields(fields());
    return none;
}

void TClientDataSet::releaseLater(DataSet &&rows)
{
    // An empty set is not held. Only one set is held, so a second release before the timer fires
    // frees the previous one at once.
    if (rows.isEmpty())
        return;
    m_released = std::move(rows);
    if (!m_releaseTimer) {
        m_releaseTimer = new QTimer(this);
        m_releaseTimer->setSingleShot(true);
        m_releaseTimer->setInterval(0);
        connect(m_releaseTimer, &QTimer::timeout, this, [this] { m_released = DataSet(); });
    }
    m_releaseTimer->start();
}

void TClientDataSet::dropStream()
{
    if (m_fetchTimer)
        m_fetchTimer->stop();
    m_stream.reset(); // cancels what is left
}

void TClientDataSet::fetchBatch(int max)
{
    if (!m_stream)
        return;
    DataSet more = noRows();
    // the batch's rows in one block, not grown row by row (each step a large allocation)
    more.reserve(size_t(std::min(max, 8192)));
    // A failed fetch drops the stream, stopping the timer, before rethrowing, so the next tick
    // does not try the broken stream again.
    try {
        m_stream->fetch(more, max);
    } catch (...) {
        dropStream();
        throw;
    }
    // Dropping the stream as soon as it ends leaves m_stream null, which is how the AfterFetch
    // test below knows the end has come.
    if (m_stream->atEnd())
        dropStream();
    const int from = recordCount(), n = more.recordCount();
    if (n > 0) {
        notify([&](DataSetLink *l) { l->beginInsertRows(from, from + n - 1); });
        for (int r = 0; r < n; ++r)
            m_data.appendRow(std::move(more.row(r)));
        m_status.resize(size_t(from + n), RowStatus::Unchanged);
        notify([](DataSetLink *l) { l->endInsertRows(); });
        // The first rows to reach an empty set place the cursor on row 0.
        if (m_cur < 0) {
            m_cur = 0;
            m_bof = true;
            m_eof = false;
            notify([&](DataSetLink *l) { l->currentChanged(-1, 0); });
        }
    }
    // Receives the index of the first new row. When a final fetch brings no rows, it is still
    // called once with the row count, so the listener learns the stream has ended.
    if (AfterFetch && (n > 0 || !m_stream))
        AfterFetch(from);
}

void TClientDataSet::fetchTick()
{
    // A failed tick closes the set and hands the exception to OnFetchError instead of letting it
    // escape the timer's slot.
    try {
        fetchBatch(m_batch);
    } catch (...) {
        close();
        if (OnFetchError)
            OnFetchError(std::current_exception());
    }
}

// Reads everything left, each batch asking for INT_MAX rows; the reservation in fetchBatch caps at
// 8192 rows, so this does not reserve INT_MAX rows. On failure the set is closed and the error
// rethrown.
void TClientDataSet::fetchAll()
{
    try {
        while (m_stream)
            fetchBatch(INT_MAX);
    } catch (...) {
        close();
        throw;
    }
}

void TClientDataSet::loadFrom(const DataSet &data, RowStatus status)
{
    dropStream();
    // This overload copies the caller's rows; the rvalue overload below takes them without a copy.
    DataSet copy = data;
    resetRows(std::move(copy), status);
}

void TClientDataSet::loadFrom(DataSet &&data, RowStatus status)
{
    dropStream();
    resetRows(std::move(data), status);
}

void TClientDataSet::close()
{
    dropStream();
    notify([](DataSetLink *l) { l->beginReset(); });
    // The field definitions stay, since noRows copies them, but the set becomes Inactive with the
    // cursor at -1 and both bof and eof true.
    releaseLater(std::exchange(m_data, noRows()));
    m_status.clear();
    m_deleted.clear();
    m_editBuffer.clear();
    m_modified = false;
    m_state = DataSetState::Inactive;
    m_cur = -1;
    m_eof = m_bof = true;
    notify([](DataSetLink *l) { l->endReset(); });
    notify([](DataSetLink *l) { l->stateChanged(); });
}

void TClientDataSet::emptyDataSet()
{
    // Unlike close, the set stays open in Browse state, with no rows.
    dropStream();
    resetRows(noRows());
}

void TClientDataSet::requireActive() const
{
    if (!active())
        throw EAppError(QStringLiteral("데이타셋이 열려 있지 않습니다."));
}

void TClientDataSet::requireRow() const
{
    requireActive();
    if (m_cur < 0)
        throw EAppError(QStringLiteral("자료가 없습니다."));
}

void TClientDataSet::setState(DataSetState s)
{
    // Links hear of a state change only when the state actually changes.
    if (m_state == s)
        return;
    m_state = s;
    notify([](DataSetLink *l) { l->stateChanged(); });
}

// ---- cursor ----

void TClientDataSet::moveTo(int row)
{
    const int before = recordCount();
    const int from = m_cur;
    // Settling a pending edit can cancel an untouched inserted row and shift the later rows up.
    // For example, with the cursor on new row 2 of 5, moveTo(4) removes row 2, and the target
    // becomes 3, which is the same row as before.
    checkBrowseMode();
    if (recordCount() < before && row > from)
        --row; // the untouched new row we left is gone
    row = std::clamp(row, isEmpty() ? -1 : 0, recordCount() - 1);
    // Staying on the same row sends no currentChanged and no AfterScroll.
    if (row == m_cur)
        return;
    const int old = m_cur;
    m_cur = row;
    notify([&](DataSetLink *l) { l->currentChanged(old, row); });
    if (AfterScroll)
        AfterScroll();
}

void TClientDataSet::setRecNo(int row)
{
    moveTo(row);
    // After a direct move, neither bof nor eof holds unless the set is empty.
    m_bof = m_eof = isEmpty();
}

void TClientDataSet::first()
{
    moveTo(0);
    m_bof = true;
    m_eof = isEmpty();
}

void TClientDataSet::last()
{
    moveTo(recordCount() - 1);
    m_eof = true;
    m_bof = isEmpty();
}

void TClientDataSet::next()
{
    // On the last row, the cursor stays put and only eof is set; a pending edit is still posted or
    // cancelled.
    if (m_cur < recordCount() - 1) {
        moveTo(m_cur + 1);
        m_bof = m_eof = false;
        // leaving an untouched new row may have left us on the last row already
        if (m_cur < 0)
            m_eof = true;
    } else {
        checkBrowseMode();
        m_eof = true;
    }
}

void TClientDataSet::prior()
{
    // On the first row, the cursor stays put and only bof is set.
    if (m_cur > 0) {
        moveTo(m_cur - 1);
        m_bof = m_eof = false;
    } else {
        checkBrowseMode();
        m_bof = true;
    }
}

bool TClientDataSet::locate(QStringView fieldName, const QString &value)
{
    // An unknown field returns false without moving. Otherwise the first row whose value equals
    // `value` becomes current.
    const int f = fieldIndex(fieldName);
    if (f < 0)
        return false;
    for (int r = 0; r < recordCount(); ++r) {
        if (m_data.value(r, f) == value || (value.isEmpty() && m_data.value(r, f).isEmpty())) {
            setRecNo(r);
            return true;
        }
    }
    return false;
}

// ---- values ----

Field TClientDataSet::fields(int index) const
{
    // An index out of range gives a default Field, and no current row gives a Field without a
    // value.
    if (index < 0 || index >= fieldCount())
        return {};
    const QString *v = m_cur < 0 ? nullptr : &m_data.value(m_cur, index);
    return Field(&m_data.fields()[size_t(index)], v);
}

Field TClientDataSet::findField(QStringView name) const
{
    return fields(fieldIndex(name));
}

// Unlike findField, which hands back a default Field, a missing name throws here.
Field TClientDataSet::fieldByName(QStringView name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw EAppError(QStringLiteral("%1: 필드를 찾을 수 없습니다.").arg(name.toString()));
    return fields(i);
}

const QString &TClientDataSet::value(int row, int field) const
{
    if (row < 0 || row >= recordCount() || field < 0 || field >= fieldCount())
        return kEmptyValue;
    return m_data.value(row, field);
}

void TClientDataSet::rowWritten(int row)
{
    notify([&](DataSetLink *l) { l->rowChanged(row); });
}

void TClientDataSet::setValue(int row, int field, const QString &value)
{
    // Writes go straight into the row, without entering the edit state or changing the row's
    // status. They count as a modification only on the current row while it is being edited.
    if (row < 0 || row >= recordCount() || field < 0 || field >= fieldCount())
        return;
    m_data.row(row)[size_t(field)] = value;
    if (row == m_cur && editing())
        m_modified = true;
    rowWritten(row);
}

void TClientDataSet::setFieldValue(int field, const QString &value)
{
    requireActive();
    if (field < 0 || field >= fieldCount())
        throw EAppError(QStringLiteral("%1: 필드를 찾을 수 없습니다.").arg(field));
    // Writing to a field starts an edit if none is pending; on an empty set that edit is an
    // append.
    if (!editing())
        edit();
    m_data.row(m_cur)[size_t(field)] = value;
    m_modified = true;
    rowWritten(m_cur);
}

void TClientDataSet::setFieldValue(QStringView fieldName, const QString &value)
{
    const int f = fieldIndex(fieldName);
    if (f < 0)
        throw EAppError(QStringLiteral("%1: 필드를 찾을 수 없습니다.").arg(fieldName.toString()));
    setFieldValue(f, value);
}

// ---- editing ----

void TClientDataSet::edit()
{
    requireActive();
    if (editing())
        return;
    // Editing an empty set appends a new row instead, so the set ends up in Insert state.
    if (isEmpty()) {
        append();
        return;
    }
    // The row and its status are copied so that cancel, or a deletion during the edit, can restore
    // them.
    m_editBuffer = m_data.row(m_cur);
    m_editStatus = m_status[size_t(m_cur)];
    m_modified = false;
    setState(DataSetState::Edit);
}

// The new row is empty and marked Inserted. OnNewRecord runs only after the set is in Insert state
// with the cursor on that row, so any defaults it writes land in this row.
void TClientDataSet::insertAt(int at)
{
    notify([&](DataSetLink *l) { l->beginInsertRows(at, at); });
    m_data.insertRow(at, emptyRow());
    m_status.insert(m_status.begin() + at, RowStatus::Inserted);
    notify([](DataSetLink *l) { l->endInsertRows(); });
    const int old = m_cur;
    m_cur = at;
    m_bof = m_eof = false;
    m_editBuffer.clear();
    m_editStatus = RowStatus::Inserted;
    setState(DataSetState::Insert);
    notify([&](DataSetLink *l) { l->currentChanged(old, at); });
    if (OnNewRecord)
        OnNewRecord();
    m_modified = false; // defaults alone do not keep a new row
}

void TClientDataSet::insert()
{
    requireActive();
    checkBrowseMode();
    // The new row goes before the current row, or first when there is none.
    insertAt(m_cur < 0 ? 0 : m_cur);
}

void TClientDataSet::append()
{
    requireActive();
    checkBrowseMode();
    insertAt(recordCount());
}

void TClientDataSet::post()
{
    if (!editing())
        return;
    if (BeforePost)
        BeforePost();
    const int row = m_cur;
    // Only an edited, changed row that was Unchanged becomes Modified. Inserted and already
    // Modified rows keep their status, so a new row edited before its save is still inserted.
    if (m_state == DataSetState::Edit && m_modified && m_status[size_t(row)] == RowStatus::Unchanged)
        m_status[size_t(row)] = RowStatus::Modified;
    // The values are already in the row, so posting only drops the saved copy.
    m_editBuffer.clear();
    m_modified = false;
    setState(DataSetState::Browse);
    rowWritten(row);
    notify([&](DataSetLink *l) { l->posted(row); });
    if (AfterPost)
        AfterPost();
}

void TClientDataSet::cancel()
{
    // An edit gets its saved copy and status back. An insert removes the new row, and the cursor
    // goes to the same index or the new last row; for example, a row added at 3 to three rows
    // leaves the cursor at 2.
    if (m_state == DataSetState::Edit) {
        m_data.row(m_cur) = m_editBuffer;
        m_status[size_t(m_cur)] = m_editStatus;
        m_editBuffer.clear();
        m_modified = false;
        setState(DataSetState::Browse);
        rowWritten(m_cur);
    } else if (m_state == DataSetState::Insert) {
        const int at = m_cur;
        m_modified = false;
        m_state = DataSetState::Browse; // before the removal: links must not see an edit
        notify([&](DataSetLink *l) { l->beginRemoveRows(at, at); });
        m_data.removeRow(at);
        m_status.erase(m_status.begin() + at);
        notify([](DataSetLink *l) { l->endRemoveRows(); });
        m_cur = std::min(at, recordCount() - 1);
        m_eof = m_bof = isEmpty();
        notify([](DataSetLink *l) { l->stateChanged(); });
        notify([&](DataSetLink *l) { l->currentChanged(at, m_cur); });
    }
}

void TClientDataSet::checkBrowseMode()
{
    if (!editing())
        return;
    // A row with changes is kept and an untouched one is cancelled, so a new row holding only its
    // defaults disappears.
    if (m_modified)
        post();
    else
        cancel();
}

void TClientDataSet::deleteRecord()
{
    requireActive();
    // Deleting a row that is being inserted only cancels it.
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_cur < 0)
        return;
    if (BeforeDelete)
        BeforeDelete();
    if (m_state == DataSetState::Edit) {
        // edits not posted never reached the row
        m_data.row(m_cur) = m_editBuffer;
        m_status[size_t(m_cur)] = m_editStatus;
        m_editBuffer.clear();
        m_modified = false;
        setState(DataSetState::Browse);
    }
    const int at = m_cur;
    // Only rows that existed before go to the deleted log; an inserted row is gone without a
    // trace.
    if (m_status[size_t(at)] != RowStatus::Inserted)
        m_deleted.push_back(m_data.row(at));
    notify([&](DataSetLink *l) { l->beginRemoveRows(at, at); });
    m_data.removeRow(at);
    m_status.erase(m_status.begin() + at);
    notify([](DataSetLink *l) { l->endRemoveRows(); });
    m_cur = std::min(at, recordCount() - 1);
    m_eof = m_bof = isEmpty();
    notify([&](DataSetLink *l) { l->currentChanged(at, m_cur); });
    if (AfterDelete)
        AfterDelete();
}

void TClientDataSet::setRowStatus(int row, RowStatus status)
{
    // The status changes without touching the values; an index out of range is ignored.
    if (row < 0 || row >= recordCount())
        return;
    m_status[size_t(row)] = status;
    rowWritten(row);
}

// ---- rows by code ----

void TClientDataSet::reserve(int rows)
{
    m_data.reserve(size_t(rows));
    m_status.reserve(size_t(rows));
}

void TClientDataSet::insertRow(int at, DataSet::Row row, RowStatus status)
{
    // Opens an inactive set first.
    if (!active())
        open();
    at = std::clamp(at, 0, recordCount());
    // The row is padded or cut to the field count. No Insert state is entered and OnNewRecord does
    // not run.
    row.resize(size_t(fieldCount()));
    notify([&](DataSetLink *l) { l->beginInsertRows(at, at); });
    m_data.insertRow(at, std::move(row));
    m_status.insert(m_status.begin() + at, status);
    notify([](DataSetLink *l) { l->endInsertRows(); });
    const int old = m_cur;
    // The cursor keeps its row: with the cursor at 2, a row inserted at 1 moves the cursor to 3.
    if (m_cur < 0) {
        m_cur = 0;
        m_bof = m_eof = false;
    } else if (at <= m_cur) {
        ++m_cur; // the cursor stays on its row
    }
    if (old != m_cur)
        notify([&](DataSetLink *l) { l->currentChanged(old, m_cur); });
}

int TClientDataSet::appendRow(DataSet::Row row, RowStatus status)
{
    insertRow(recordCount(), std::move(row), status);
    return recordCount() - 1;
}

void TClientDataSet::removeRow(int row)
{
    // Unlike deleteRecord, this does not log the row as deleted, and it drops any edit pending on
    // it without restoring it.
    if (row < 0 || row >= recordCount())
        return;
    if (row == m_cur && editing()) {
        m_editBuffer.clear();
        m_modified = false;
        m_state = DataSetState::Browse;
        notify([](DataSetLink *l) { l->stateChanged(); });
    }
    notify([&](DataSetLink *l) { l->beginRemoveRows(row, row); });
    m_data.removeRow(row);
    m_status.erase(m_status.begin() + row);
    notify([](DataSetLink *l) { l->endRemoveRows(); });
    const int old = m_cur;
    if (row < m_cur)
        --m_cur;
    m_cur = std::min(m_cur, recordCount() - 1);
    m_eof = m_bof = isEmpty();
    // Links are also told when the removed row was the current one, even if the cursor index stays
    // the same.
    if (old != m_cur || row == old)
        notify([&](DataSetLink *l) { l->currentChanged(old, m_cur); });
}

void TClientDataSet::sortRows(const std::function<bool(int, int)> &less)
{
    // Pending edits are settled first, so an untouched new row does not take part.
    checkBrowseMode();
    const int n = recordCount();
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // The comparison receives the rows' old indices. The stable sort keeps equal rows in their
    // order, and each row moves together with its status.
    std::stable_sort(order.begin(), order.end(), less);
    notify([](DataSetLink *l) { l->beginReset(); });
    std::vector<DataSet::Row> rows(static_cast<size_t>(n));
    std::vector<RowStatus> status(static_cast<size_t>(n));
    int cur = -1;
    for (int i = 0; i < n; ++i) {
        rows[size_t(i)] = std::move(m_data.row(order[size_t(i)]));
        status[size_t(i)] = m_status[size_t(order[size_t(i)])];
        // The cursor follows its row to the row's new position.
        if (order[size_t(i)] == m_cur)
            cur = i;
    }
    for (int i = 0; i < n; ++i)
        m_data.row(i) = std::move(rows[size_t(i)]);
    m_status = std::move(status);
    m_cur = cur;
    notify([](DataSetLink *l) { l->endReset(); });
    notify([&](DataSetLink *l) { l->currentChanged(-1, m_cur); });
}

// ---- change log ----

int TClientDataSet::changeCount() const
{
    // Counts live rows that are not Unchanged plus the rows logged as deleted.
    return int(std::count_if(m_status.begin(), m_status.end(),
                             [](RowStatus s) { return s != RowStatus::Unchanged; })) +
           deletedCount();
}

void TClientDataSet::mergeChangeLog()
{
    // All rows become Unchanged and the deleted log is emptied; links then get rowChanged with -1
    // rather than a row index.
    std::fill(m_status.begin(), m_status.end(), RowStatus::Unchanged);
    m_deleted.clear();
    rowWritten(-1);
}
