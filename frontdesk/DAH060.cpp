/*
 * Edits the cars of one stay in a popup grid and keeps the results in the shared CarInfoList. The
 * first activation loads the grid: from DA040MS when the list is empty, copying those rows into
 * the list, otherwise from the list's entries that are not deleted. It then pads the grid with new
 * rows up to five. Add and Delete append a row with the next free number or mark its list entry
 * deleted, and the key handlers allow only digits and regroup the telephone as it is typed. OK
 * checks the rows, updates or appends the list entries and counts cars and permits, which
 * OpenCarNumbers reads back through GetCarInfo.
 */
#include "DAH060.h"

#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/FieldKeys.h"
#include "app/base/RefuseField.h"
#include "app/forms/GridFields.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "ui_DAH060.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// The grid is padded to at least this many rows so cars can be typed without Add. Padding rows
// left without a car number are skipped by OK.
constexpr int PresetRows = 5;

// The three kinds of row kept in EDITSTATUS: StatusStored marks rows read from DA040MS, StatusNew
// rows added here, and StatusDeleted entries the clerk removed. entryOf matches on these codes.
const QString StatusStored = EditStatusCode(RowStatus::Modified);
const QString StatusNew = EditStatusCode(RowStatus::Inserted);
const QString StatusDeleted = EditStatusCode(RowStatus::Deleted);

// 01012345678 -> 010-1234-5678; 3 to 7 digits -> 010-1234; other lengths unformatted.
QString FormatTelNo(const QString &text)
{
    // Dashes are stripped first, so a number that is already grouped is regrouped from scratch.
    // Values of two or fewer, or twelve or more, characters come back without any dash.
    QString s = text;
    s.remove(u'-');
    const qsizetype n = s.size();
    if (n >= 3 && n <= 7)
        return s.left(3) + u'-' + s.mid(3);
    // The middle group takes whatever is left between the first three and the last four
    // characters: "12345678" becomes "123-4-5678".
    if (n >= 8 && n <= 11)
        return s.left(3) + u'-' + s.mid(3, n - 7) + u'-' + s.right(4);
    return s;
}

// The grid's columns: the fields of a car.
const std::pair<QStringView, QString TCarInfo::*> kCarFields[] = {
    {u"SEQ_NO", &TCarInfo::SEQ_NO},     {u"CAR_NO", &TCarInfo::CAR_NO},
    {u"TEL_NO", &TCarInfo::TEL_NO},     {u"PRINT_CNT", &TCarInfo::PRINT_CNT},
    {u"PRINT_YN", &TCarInfo::PRINT_YN}, {u"EDITSTATUS", &TCarInfo::EDITSTATUS},
};

// Adds a row with the given row status, copies every field of kCarFields (EDITSTATUS included)
// into it and returns the new row's index.
int appendCar(TRealGrid &g, RowStatus status, const TCarInfo &c)
{
    const int r = g.appendRow(status);
    for (const auto &[field, member] : kCarFields)
        SetGridCell(g, field, r, c.*member);
    return r;
}

// A car not yet written: its number, the telephone given and no permit.
TCarInfo newCar(int seqNo, const QString &telNo)
{
    TCarInfo c;
    c.SEQ_NO = QString::number(seqNo);
    c.TEL_NO = telNo;
    c.PRINT_CNT = QStringLiteral("0");
    c.PRINT_YN = QStringLiteral("N");
    // StatusNew makes OK append this car to the list, unless an entry of the same number and kind
    // already exists there.
    c.EDITSTATUS = StatusNew;
    return c;
}

// The reverse of appendCar: reads every kCarFields column of the row back as text.
TCarInfo rowCar(const TRealGrid &g, int row)
{
    TCarInfo c;
    for (const auto &[field, member] : kCarFields)
        c.*member = GridCell(g, field, row);
    return c;
}

bool hasCar(const TRealGrid &g, int row)
{
    // A row counts as a car only when its car number has text other than blanks. OK and CheckTelNo
    // ignore rows without one.
    return !GridCell(g, u"CAR_NO", row).trimmed().isEmpty();
}

// The list entry a grid row stands for: the same number and the same kind (a stored car,
// or a car added by an earlier opening); deleted entries never match.
TCarInfo *entryOf(const QString &seqNo, const QString &editStatus)
{
    for (TCarInfo &c : CarInfoList)
        if (c.SEQ_NO == seqNo && c.EDITSTATUS == editStatus)
            return &c;
    return nullptr;
}

// The next free car number: above every number on the grid and in the list, deleted
// entries included (their rows are still stored until the stay is saved).
int nextSeqNo(const TRealGrid &g)
{
    // For example, grid numbers 1 and 2 plus a deleted list entry numbered 3 give 4. Text that is
    // not a number counts as 0.
    int top = 0;
    for (int r = 0; r < g.rowCount(); ++r)
        top = qMax(top, GridCell(g, u"SEQ_NO", r).toInt());
    for (const TCarInfo &c : std::as_const(CarInfoList))
        top = qMax(top, c.SEQ_NO.toInt());
    return top + 1;
}

} // namespace

TfrmDAH060::TfrmDAH060(QWidget *owner, const QString &upjangCode, const QString &rsvNo,
                       const QString &manageNo, const QString &telNo)
    : TfrmDZP000(owner), m_ui(new Ui::TfrmDAH060), m_upjang(upjangCode), m_rsvNo(rsvNo), m_manageNo(manageNo),
      m_telNo(telNo)
{
    setObjectName(QStringLiteral("frmDAH060"));
    setWindowTitle(QStringLiteral("차량번호 입력"));
    resize(560, 330);
    m_ui->setupUi(panMain);
    // With the search panel hidden and its hotkey off, the only load is the one event() runs on
    // the first activation.
    panSearch->hide();
    popHotkeySearch->setEnabled(false);
    rgrGrid = m_ui->rgrGrid;
    // The car number takes at most four characters, and rgrGridKeyPress lets only digits into it.
    // The hidden EDITSTATUS column carries each row's kind, which Delete and OK use to find its
    // list entry.
    rgrGrid->setColumnSpecs({QStringLiteral("순번;field=SEQ_NO;width=50;readonly;display;align=center"),
                             QStringLiteral("차량번호;field=CAR_NO;width=100;maxlen=4;upper;align=center"),
                             QStringLiteral("전화번호;field=TEL_NO;width=150;maxlen=20"),
                             QStringLiteral("발급횟수;field=PRINT_CNT;width=80;readonly;display;align=right"),
                             QStringLiteral("발급여부;field=PRINT_YN;width=80;check=Y/N;align=center"),
                             QStringLiteral("데이타처리방법;field=EDITSTATUS;hidden;readonly")});
    rgrGrid->setOptions(rgrGrid->options() | TCustomRealGrid::wgoEditing |
                        TCustomRealGrid::wgoAlwaysShowSelection);
    // Rows can be added and removed only through Add and Delete, which keep CarInfoList's delete
    // marks in step with the grid.
    rgrGrid->setOption(TCustomRealGrid::wgoInserting, false);
    rgrGrid->setOption(TCustomRealGrid::wgoDeleting, false);
    rgrGrid->OnKeyDown = [this](int &key, Qt::KeyboardModifiers) { rgrGridKeyDown(key); };
    rgrGrid->OnKeyPress = [this](QChar &key) { rgrGridKeyPress(key); };
}

TfrmDAH060::~TfrmDAH060() = default;

bool TfrmDAH060::event(QEvent *e)
{
    const bool result = TfrmDZP000::event(e);
    // the list is read once; later activations (after a message box) keep the edits
    if (e->type() == QEvent::WindowActivate && !m_loaded) {
        m_loaded = true;
        runHandler([this] { bbtSearchClick(); });
    }
    return result;
}

void TfrmDAH060::bbtSearchClick()
{
    // the search panel is hidden: the load runs without the base's button check
    ShowMsg({});
    rgrGrid->clearRows();
    // An empty list means this is the first load for the stay. The stored rows are copied into the
    // list as StatusStored, so a later opening rebuilds the grid from the list and keeps earlier
    // edits. If the stay has no stored cars, the list stays empty and the next opening queries
    // again.
    if (CarInfoList.isEmpty()) {
        // PRINT_YN is always read as 'N', so the permit ticks start off on each load. NULLIF turns
        // an empty manage number into NULL, which matches no row.
        qryQuery.setSql(QStringLiteral("SELECT  SEQ_NO,"
                                       "        CAR_NO,"
                                       "        FN_ZA010MS_04(TEL_NO) AS TEL_NO,"
                                       "        PRINT_CNT,"
                                       "        'N' AS PRINT_YN,"
                                       "        :AEDIT_STATUS_UPDATE AS EDITSTATUS"
                                       " FROM    DA040MS"
                                       " WHERE   UPJANG_CODE = :AUPJANG_CODE"
                                       " AND     RSV_NO = :ARSV_NO"
                                       " AND     MANAGE_NO = CAST(NULLIF(:AMANAGE_NO, '') AS NUMERIC)"
                                       " ORDER BY SEQ_NO"));
        qryQuery.bind(u"AEDIT_STATUS_UPDATE", StatusStored)
            .bind(u"AUPJANG_CODE", m_upjang)
            .bind(u"ARSV_NO", m_rsvNo)
            .bind(u"AMANAGE_NO", m_manageNo);
        FillGridByField(*rgrGrid, qryQuery);
        for (int r = 0; r < rgrGrid->rowCount(); ++r)
            CarInfoList.append(rowCar(*rgrGrid, r));
    } else {
        // Every entry that is not deleted comes back as a Modified grid row. Its EDITSTATUS cell
        // still says whether it is stored or new.
        for (const TCarInfo &c : std::as_const(CarInfoList))
            if (c.EDITSTATUS != StatusDeleted)
                appendCar(*rgrGrid, RowStatus::Modified, c);
    }
    // Each call sees the row just added. For example, two stored cars give three new rows numbered
    // 3, 4 and 5, each with the stay's telephone.
    while (rgrGrid->rowCount() < PresetRows)
        appendCar(*rgrGrid, RowStatus::Inserted, newCar(nextSeqNo(*rgrGrid), m_telNo));
    SetSearchMode(false);
    rgrGrid->setFocus(Qt::OtherFocusReason);
    if (rgrGrid->rowCount() > 0)
        rgrGrid->setCell(GridColumn(*rgrGrid, u"CAR_NO"), 0);
}

// A car without a telephone stops the action, with the focus on that telephone.
void TfrmDAH060::CheckTelNo()
{
    // Committing the open editor means a telephone still being typed is counted. Only the current
    // row is checked.
    rgrGrid->commitEditor();
    const int r = rgrGrid->row();
    if (r < 0 || !hasCar(*rgrGrid, r) || !GridCell(*rgrGrid, u"TEL_NO", r).trimmed().isEmpty())
        return;
    RefuseField(rgrGrid, QStringLiteral("전화번호을(를) 입력하여 주십시요."));
    rgrGrid->setCell(GridColumn(*rgrGrid, u"TEL_NO"), r);
    throw EAbort();
}

void TfrmDAH060::bbtAddClick()
{
    TfrmDZP000::bbtAddClick();
    CheckTelNo();
    // Unlike the padding rows, a row added here starts with no telephone. CheckTelNo runs first,
    // so a current car without a telephone blocks the add.
    const int seq = nextSeqNo(*rgrGrid);
    const int r = appendCar(*rgrGrid, RowStatus::Inserted, newCar(seq, {}));
    rgrGrid->setFocus(Qt::OtherFocusReason);
    rgrGrid->setCell(GridColumn(*rgrGrid, u"CAR_NO"), r);
}

void TfrmDAH060::bbtDeleteClick()
{
    TfrmDZP000::bbtDeleteClick();
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    // the mark is kept even when the popup is then cancelled: the row is gone from it
    if (TCarInfo *c = entryOf(GridCell(*rgrGrid, u"SEQ_NO", r), GridCell(*rgrGrid, u"EDITSTATUS", r)))
        c->EDITSTATUS = StatusDeleted;
    rgrGrid->removeRow(r);
}

void TfrmDAH060::rgrGridKeyDown(int &key)
{
    Q_UNUSED(key);
    const int col = rgrGrid->col();
    // For the car and telephone columns, the input mode is switched to alphanumeric, on the cell
    // editor when one is open.
    if (col == GridColumn(*rgrGrid, u"CAR_NO") || col == GridColumn(*rgrGrid, u"TEL_NO"))
        SetImeAlpha(rgrGrid->editorWidget() ? rgrGrid->editorWidget() : rgrGrid);
}

void TfrmDAH060::rgrGridKeyPress(QChar &key)
{
    const int col = rgrGrid->col();
    const int r = rgrGrid->row();
    if ((col != GridColumn(*rgrGrid, u"CAR_NO") && col != GridColumn(*rgrGrid, u"TEL_NO")) || r < 0)
        return;
    // Backspace and Enter pass through unchanged in both columns.
    if (key == u'\b' || key == u'\r')
        return;
    if (col == GridColumn(*rgrGrid, u"CAR_NO")) {
        // The car number takes digits only. A null QChar swallows any other key.
        if (!key.isDigit())
            key = QChar();
        return;
    }
    if (!key.isDigit() && key != u'-') {
        key = QChar();
        return;
    }
    // the telephone is regrouped at every character, so the editor gets the whole text
    if (!rgrGrid->editorVisible())
        rgrGrid->showEditor();
    auto *editor = qobject_cast<QLineEdit *>(rgrGrid->editorWidget());
    // The new text is the current editor text (or the cell) with the key added, then regrouped.
    // For example, "010-1234" plus '5' becomes "01012345", which comes out as "010-1-2345".
    const QString text = FormatTelNo((editor ? editor->text() : GridCell(*rgrGrid, u"TEL_NO", r)) + key);
    if (editor) {
        editor->setText(text);
        editor->setCursorPosition(int(text.size()));
    } else {
        SetGridCell(*rgrGrid, u"TEL_NO", r, text);
    }
    // The key is swallowed because the regrouped text already contains it.
    key = QChar();
}

void TfrmDAH060::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
    CheckTelNo();
    rgrGrid->post();
    bool anyCar = false;
    // First pass: a permit ticked on a row with no car number refuses and aborts, with the cursor
    // on that row's car number.
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        if (hasCar(*rgrGrid, r)) {
            anyCar = true;
        } else if (GridCell(*rgrGrid, u"PRINT_YN", r) == u"Y") {
            RefuseField(rgrGrid,
                        QStringLiteral("차량번호가 입력되지 않는 항목에 발급여부가 체크되었습니다."));
            rgrGrid->setCell(GridColumn(*rgrGrid, u"CAR_NO"), r);
            throw EAbort();
        }
    }
    if (!anyCar) {
        ShowErrorDialog(QStringLiteral("입력된 차량번호가 없습니다."));
        throw EAbort();
    }

    // Second pass: each row with a car is counted, and those whose permit is ticked add to the
    // permit count.
    m_carCnt = 0;
    m_printCnt = 0;
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        if (!hasCar(*rgrGrid, r))
            continue;
        const TCarInfo car = rowCar(*rgrGrid, r);
        ++m_carCnt;
        if (car.PRINT_YN == u"Y")
            ++m_printCnt;
        // a new car added by an earlier opening is updated, not appended a second time
        if (TCarInfo *entry = entryOf(car.SEQ_NO, car.EDITSTATUS))
            *entry = car;
        else if (car.EDITSTATUS == StatusNew)
            CarInfoList.append(car);
    }
    // The car number handed back is the first list entry that is not deleted, in list order rather
    // than grid order.
    m_carNo.clear();
    for (const TCarInfo &c : std::as_const(CarInfoList))
        if (c.EDITSTATUS != StatusDeleted) {
            m_carNo = c.CAR_NO;
            break;
        }
}

void TfrmDAH060::GetCarInfo(QString &carNo, QString &carCnt, QString &printCnt) const
{
    carNo = m_carNo;
    // The counts are returned as decimal text.
    carCnt = QString::number(m_carCnt);
    printCnt = QString::number(m_printCnt);
}

bool OpenCarNumbers(const QString &upjangCode, const QString &rsvNo, const QString &manageNo,
                    const QString &telNo, QString &carNo, QString &carCnt, QString &printCnt)
{
    // The popup lives on the stack with no owner. The out values are written only on accept, but
    // delete marks made in CarInfoList stay even when the popup is cancelled.
    TfrmDAH060 popup(nullptr, upjangCode, rsvNo, manageNo, telNo);
    if (RunModal(popup) != QDialog::Accepted)
        return false;
    if (popup.rgrGrid->rowCount() > 0)
        carNo = GridCell(*popup.rgrGrid, u"CAR_NO", 0);
    popup.GetCarInfo(carNo, carCnt, printCnt);
    return true;
}
