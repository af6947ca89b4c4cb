/*
 * Grid input screen built from an InputPage. The field table gives each grid column its spec and
 * gives each placed field a control on the data panel, beside or under the grid; a code field also
 * gets a CodeField tying together its edit, picker button and name label. A search loads the
 * query's fields into the grid in the table's order and resets the change record ChangeGrid. A
 * grid or panel edit marks the row Modified and appends a snapshot of it, a deletion appends a
 * Deleted snapshot, and new rows are snapshotted as Inserted only at save time. Row exit, add and
 * save run CheckRow and CheckDuplicateKey, using DupCheckGrid as scratch; SaveChanges sends each
 * snapshot through prcDProc with its status and keeps the refused one so the cursor can be brought
 * back to its row.
 */
#include "DZI020.h"

#include "CriteriaPanel.h"
#include "DateEdit.h"
#include "GridFields.h"
#include "PanelKit.h"

#include <QToolButton>

#include "app/base/AppStyle.h"
#include "app/base/FieldKeys.h"
#include "app/base/FieldNames.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <utility>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

void paintBase(QWidget *w, TColor colour)
{
    // Only the Base role changes; the rest of the palette stays.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ToQColor(colour));
    w->setPalette(p);
}

bool isMemo(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

QString memoText(const QWidget *w)
{
    if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return m->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    // Controls that are not memos give an empty string.
    return {};
}

// The inputs a panel row is edited in (labels only show).
bool isPanelInput(const QWidget *w)
{
    return TfrmDZI000::WritesValue(w) || isMemo(w);
}

} // namespace

// ---- the field table ----

namespace {

InputField makeField(const QString &field, const QString &title, int width, InputField::Kind kind)
{
    // Every member the call does not set keeps its default.
    InputField f;
    f.field = field;
    f.title = title;
    f.width = width;
    f.kind = kind;
    return f;
}

} // namespace

InputField InputField::Text(const QString &field, const QString &title, int width)
{
    return makeField(field, title, width, Kind::Text);
}

InputField InputField::Date(const QString &field, const QString &title, int width)
{
    return makeField(field, title, width, Kind::Date);
}

InputField InputField::Number(const QString &field, const QString &title, int width)
{
    return makeField(field, title, width, Kind::Number);
}

InputField InputField::YesNo(const QString &field, const QString &title, int width)
{
    return makeField(field, title, width, Kind::YesNo);
}

InputField InputField::Code(const QString &field, const QString &title, int width, CodeSource source,
                            const QString &nameField)
{
    InputField f = makeField(field, title, width, Kind::Code);
    f.source = std::move(source);
    f.nameField = nameField;
    return f;
}

InputField InputField::Memo(const QString &field, const QString &title, int width)
{
    return makeField(field, title, width, Kind::Memo);
}

InputField InputField::Masked(const QString &field, const QString &title, int width, const QString &mask)
{
    InputField f = makeField(field, title, width, Kind::Masked);
    f.mask = mask;
    return f;
}

InputField InputField::Combo(const QString &field, const QString &title, int width)
{
    return makeField(field, title, width, Kind::Combo);
}

QString InputField::ColumnSpec() const
{
    // The spec is the title followed by key=value parts joined by ';'. For example, a key Date
    // field ARR_DATE titled "Arrival" with width 80 gives
    // "Arrival;field=ARR_DATE;width=80;align=center;format=9999-99-99;0;;key".
    QStringList parts{title, QStringLiteral("field=") + field,
                      QStringLiteral("width=") + QString::number(width)};
    switch (kind) {
    case Kind::Date:
        parts << QStringLiteral("align=center") << QStringLiteral("format=9999-99-99;0;");
        break;
    case Kind::Number:
        parts << QStringLiteral("type=num");
        break;
    case Kind::YesNo:
        parts << QStringLiteral("align=center") << QStringLiteral("upper") << QStringLiteral("maxlen=1");
        break;
    case Kind::Masked:
        parts << QStringLiteral("align=center") << QStringLiteral("format=") + mask + QStringLiteral(";0;");
        break;
    case Kind::Text:
    case Kind::Code:
    case Kind::Memo:
    case Kind::Combo:
        break;
    }
    if (key)
        parts << QStringLiteral("key");
    // A required code field gets no "required" part; CheckFields refuses an empty one itself.
    if (required && kind != Kind::Code)
        parts << QStringLiteral("required");
    if (readOnly)
        parts << QStringLiteral("readonly");
    if (hidden)
        parts << QStringLiteral("hidden");
    // A number field's maxLength is not sent to the grid; on the panel it sets the digits of the
    // number edit instead.
    if (maxLength > 0 && kind != Kind::Number)
        parts << QStringLiteral("maxlen=") + QString::number(maxLength);
    if (display)
        parts << QStringLiteral("display");
    if (upper)
        parts << QStringLiteral("upper");
    if (type == Type::Integer)
        parts << QStringLiteral("type=int");
    else if (type == Type::Numeric)
        parts << QStringLiteral("type=num");
    if (yesNoCheck)
        parts << QStringLiteral("check=Y/N");
    if (!format.isEmpty())
        parts << QStringLiteral("format=") + format;
    if (!items.isEmpty())
        parts << QStringLiteral("items=") + items.join(u',');
    if (!values.isEmpty())
        parts << QStringLiteral("values=") + values.join(u',');
    // Entry i names the value whose integer is i, so these arrays must follow the enum order;
    // entry 0 is never read because Default is skipped.
    static const char *const aligns[] = {nullptr, "left", "center", "right"};
    if (align != Align::Default)
        parts << QStringLiteral("align=") + QLatin1String(aligns[int(align)]);
    // The same holds here: None is skipped, so the null entry is never read.
    static const char *const footers[] = {nullptr, "count", "sum", "text"};
    if (footer != Footer::None)
        parts << QStringLiteral("footer=") + QLatin1String(footers[int(footer)]);
    if (!group.isEmpty())
        parts << QStringLiteral("group=") + group;
    return parts.join(u';');
}

TfrmDZI020::TfrmDZI020(QWidget *parent) : TfrmDZI000(parent)
{
    // panMain is a row: a left column holding the option panel over the grid with stretch 1, and
    // the data panel at the right, 8 pixels wide until Declare or DataPanelUnderGrid changes it.
    auto *work = m_workRow = new QHBoxLayout(panMain);
    work->setContentsMargins(0, 0, 0, 0);
    work->setSpacing(0);
    auto *left = m_workColumn = new QVBoxLayout;
    left->setSpacing(0);

    panOption = new QFrame(panMain);
    panOption->setObjectName(QStringLiteral("panOption"));
    auto *options = new QHBoxLayout(panOption);
    options->setContentsMargins(6, 2, 6, 2);
    ckbShowAll = new QCheckBox(QStringLiteral("전체보기"), panOption);
    ckbShowAll->setObjectName(QStringLiteral("ckbShowAll"));
    options->addWidget(ckbShowAll);
    options->addStretch(1);
    // The option panel stays hidden and disabled unless a screen turns it on.
    panOption->hide();
    panOption->setEnabled(false);

    panGrid = new QFrame(panMain);
    panGrid->setObjectName(QStringLiteral("panGrid"));
    auto *gridBox = new QVBoxLayout(panGrid);
    gridBox->setContentsMargins(0, 0, 0, 0);
    rgrGrid = new TRealGrid(panGrid);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    rgrGrid->setOptions(wgoAlwaysShowEditor | wgoAlwaysShowSelection | wgoArrowMove | wgoConfirmDelete |
                        wgoEnterToTab | wgoRowSelect);
    rgrGrid->setGridColor(clBtnFace);
    gridBox->addWidget(rgrGrid);

    left->addWidget(panOption);
    left->addWidget(panGrid, 1);
    work->addLayout(left, 1);
    panData = new QFrame(panMain);
    panData->setObjectName(QStringLiteral("panData"));
    panData->setFixedWidth(8);
    work->addWidget(panData);

    bbtAdd = FormKit::createButton(panButtons, QStringLiteral("bbtAdd"), QStringLiteral("신규(F4)"));
    bbtDelete = FormKit::createButton(panButtons, QStringLiteral("bbtDelete"), QStringLiteral("삭제(F9)"));
    // Both buttons are inserted at Save's old index, Delete first, so the row reads Add, Delete,
    // Save.
    const int saveAt = buttonRow()->indexOf(bbtSave);
    buttonRow()->insertWidget(saveAt, bbtDelete);
    buttonRow()->insertWidget(saveAt, bbtAdd);
    QPalette savePalette = bbtSave->palette();
    savePalette.setColor(QPalette::ButtonText, Qt::red);
    bbtSave->setPalette(savePalette);
    QFont saveFont = bbtSave->font();
    saveFont.setBold(true);
    bbtSave->setFont(saveFont);

    // F4 and F9 go through the same handlers as the buttons.
    popHotkeyAdd = FormKit::addHotkey(this, QStringLiteral("popHotkeyAdd"), QStringLiteral("신규"),
                                      QKeySequence(Qt::Key_F4));
    popHotkeyDelete = FormKit::addHotkey(this, QStringLiteral("popHotkeyDelete"), QStringLiteral("삭제"),
                                         QKeySequence(Qt::Key_F9));
    FormKit::bind(bbtAdd, &QPushButton::clicked, this, &TfrmDZI020::bbtAddClick);
    FormKit::bind(popHotkeyAdd, &QAction::triggered, this, &TfrmDZI020::bbtAddClick);
    FormKit::bind(bbtDelete, &QPushButton::clicked, this, &TfrmDZI020::bbtDeleteClick);
    FormKit::bind(popHotkeyDelete, &QAction::triggered, this, &TfrmDZI020::bbtDeleteClick);
    FormKit::bind(ckbShowAll, &QCheckBox::clicked, this, &TfrmDZI020::ckbShowAllClick);

    // The grid's callbacks are forwarded; only the value-change, post and key callbacks keep their
    // arguments.
    rgrGrid->OnRowChange = [this](int) { rgrGridRowChange(); };
    rgrGrid->OnCellEnter = [this](int, int) { rgrGridCellEnter(); };
    rgrGrid->OnRowEnter = [this](int) { rgrGridRowEnter(); };
    rgrGrid->OnRowExit = [this](int) { rgrGridRowExit(); };
    rgrGrid->OnValueChanged = [this](int c, int r) { rgrGridValueChanged(c, r); };
    rgrGrid->OnAfterPost = [this](int r) { rgrGridAfterPost(r); };
    // The key comes by reference, so the handler can set it to 0 to swallow it.
    rgrGrid->OnKeyDown = [this](int &key, Qt::KeyboardModifiers mods) { rgrGridKeyDown(key, mods); };
    rgrGrid->OnEnter = [this] { rgrGridEnter(); };
    rgrGrid->OnExit = [this] { rgrGridExit(); };

    // Both datasets belong to the form; their fields are set at each search.
    ChangeGrid = new TClientDataSet(this);
    ChangeGrid->setObjectName(QStringLiteral("ChangeGrid"));
    DupCheckGrid = new TClientDataSet(this);
    DupCheckGrid->setObjectName(QStringLiteral("DupCheckGrid"));
}

TfrmDZI020::TfrmDZI020(const InputPage &page, QWidget *parent) : TfrmDZI020(parent)
{
    // a handle would reach a member the screen's constructor has not made yet
    const bool handles = std::any_of(page.fields.cbegin(), page.fields.cend(),
                                     [](const InputField &f) { return f.take || f.takeCaption; }) ||
                         std::any_of(page.criteria.cbegin(), page.criteria.cend(),
                                     [](const InquiryCriterion &c) { return bool(c.take); });
    // The check runs before Declare, so no handle is called.
    if (handles)
        throw EAppError(
            QStringLiteral("%1: 핸들을 주는 선언은 화면의 생성자에서 Declare로 만듭니다.").arg(page.name));
    Declare(page);
}

void TfrmDZI020::DataPanelUnderGrid(int height)
{
    // The panel moves from the right of the grid to below it in the left column, gives up its
    // fixed width and takes the given height.
    m_workRow->removeWidget(panData);
    panData->setMinimumWidth(0);
    panData->setMaximumWidth(QWIDGETSIZE_MAX);
    panData->setFixedHeight(height);
    m_workColumn->addWidget(panData);
}

void TfrmDZI020::Declare(const InputPage &page)
{
    // m_declared lets CheckFields run; an undeclared screen passes that check.
    m_declared = true;
    setObjectName(page.name);
    setWindowTitle(page.caption);
    DataPanelMode = page.flags & InputPage::DataPanel;
    EditAfterEmptySearch = page.flags & InputPage::EditWhenEmpty;
    ListAfterSave = page.flags & InputPage::ListAfterSave;
    SaveNewRowsOnly = page.flags & InputPage::NewRowsOnly;
    KeepRowsAfterFailedSave = page.flags & InputPage::KeepRowsOnFailure;
    NoWriteBack = page.flags & InputPage::NoWriteBack;
    // A width above 0 replaces the 8-pixel width; 0 keeps it.
    if (page.panelWidth > 0)
        panData->setFixedWidth(page.panelWidth);
    QList<InquiryCriterion> criteria = page.criteria;
    // When the place source has a name lookup, a required place-code criterion named edtUpjang
    // goes first; PlaceCriterion and SaveChanges find it by that name.
    if (page.place.name)
        criteria.prepend(
            CodeCriterion(QStringLiteral("* 영업장코드"), QStringLiteral("edtUpjang"), page.place)
                .Width(120)
                .MaxLength(4)
                .NotPrinted()
                .Required()
                .SearchedPlace()
                .SearchOnPick(page.flags & InputPage::SearchOnPick));
    if (!criteria.isEmpty()) {
        m_criteria = new TCriteriaPanel(criteria, this);
        m_criteria->setHost({this, &TaskDate});
        m_criteria->OnSearch = [this] { bbtSearchClick(); };
        // More than one criteria line makes the search panel at least 64 pixels high.
        if (m_criteria->lineCount() > 1)
            panSearch->setMinimumHeight(64);
        PlaceOnSearchPanel(m_criteria);
        if (page.place.name && (page.flags & InputPage::PlaceDoubleClick))
            PlaceCriterion()->PickOnDoubleClick(PlaceCriterion()->edit());
        const QList<QWidget *> inputs = FormKit::formControls(m_criteria);
        // The last criteria input is where AddToSearchLine continues the tab order.
        m_searchLast = inputs.isEmpty() ? nullptr : inputs.last();
    }
    m_pageSql = page.sql;
    m_sections = page.sections;
    m_headings = page.headings;
    // SetFields runs before page.below, so the extra rows start after the last placed row, in its
    // grid.
    SetFields(page.fields);
    if (page.below) {
        PanelRows rows(panData, m_lastGrid, m_lastRow + 1);
        page.below(rows);
    }
    // the handles the declaration asked for, now that the screen's members exist
    for (const InputField &f : std::as_const(m_fields))
        if (f.take && !f.take(findChild<QWidget *>(f.control), m_codes.value(f.field.toUpper())))
            controlMissing(f.field);
    rgrGrid->setFooterVisible(page.flags & InputPage::Footer);
    // The criteria may replace this statement at each search; the page's own SQL stays in
    // m_pageSql.
    qryQuery.setSql(page.sql);
    prcDProc.setProcName(page.procedure);
}

void TfrmDZI020::SetFields(const QList<InputField> &fields)
{
    QStringList specs;
    for (const InputField &f : fields)
        specs << f.ColumnSpec();
    // The grid takes its columns first; buildPanel then writes the default control names into
    // m_fields, which the map built below relies on.
    rgrGrid->setColumnSpecs(specs);
    m_fields = fields;
    buildPanel();
    m_controlField.clear();
    // The old CodeFields are deleted before the new ones are built.
    qDeleteAll(m_codes);
    m_codes.clear();
    // the table as the panel named it: a placed field without a name has its default one
    for (const InputField &f : std::as_const(m_fields))
        if (!f.control.isEmpty())
            m_controlField.insert(f.control, f.field);
    for (const InputField &f : std::as_const(m_fields)) {
        if (f.kind != InputField::Kind::Code || f.control.isEmpty())
            continue;
        auto *edit = findChild<QLineEdit *>(f.control);
        if (!edit)
            continue; // the search names what is missing
        auto *button = findChild<QAbstractButton *>(FieldNames::pickerOf(f.control));
        QLabel *name = nullptr;
        // When several fields match nameField, the last one with a control gives the label.
        for (const InputField &n : std::as_const(m_fields))
            if (!f.nameField.isEmpty() && n.field.compare(f.nameField, Qt::CaseInsensitive) == 0 &&
                !n.control.isEmpty())
                name = findChild<QLabel *>(n.control);
        // Keyed by upper-case field name, which is how Code and Declare's handles look it up.
        m_codes.insert(f.field.toUpper(), new CodeField(edit, button, name, f.source,
                                                        {f.RefusalSubject(), f.onlyUsed, f.required}, this));
    }
}

namespace {

// A placed field's control name when the table gives none: the kind's prefix and the
// field in words ("MAID_NAME" -> "edtMaidName").
QString defaultControlName(const InputField &f)
{
    QString prefix;
    switch (f.kind) {
    case InputField::Kind::Date:
    case InputField::Kind::Masked:
        prefix = QStringLiteral("med");
        break;
    case InputField::Kind::Number:
        prefix = f.readOnly ? QStringLiteral("nlb") : QStringLiteral("ned");
        break;
    case InputField::Kind::Memo:
        prefix = QStringLiteral("mmo");
        break;
    case InputField::Kind::Combo:
        prefix = QStringLiteral("cbo");
        break;
    default:
        prefix = f.readOnly ? QStringLiteral("wlb") : QStringLiteral("edt");
        break;
    }
    // The field is split on '_' with empty parts dropped; each word is capitalised and joined onto
    // the prefix.
    for (const QString &word : f.field.split(u'_', Qt::SkipEmptyParts))
        prefix += word.left(1).toUpper() + word.mid(1).toLower();
    return prefix;
}

TwEdit *panelEdit(QWidget *panel, const InputField &f, int width)
{
    // A maxLength of 0 means 32767.
    TwEdit *e = PanelKit::Edit(panel, {}, f.maxLength > 0 ? f.maxLength : 32767, f.digits, width);
    if (f.upper)
        e->setCharCase(TwEdit::UpperCase);
    // The validator belongs to the edit and is removed with it.
    if (!f.accept.isEmpty())
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(f.accept), e));
    return e;
}

int editWidth(const InputField &f)
{
    if (f.controlWidth > 0)
        return f.controlWidth;
    // For example, maxLength 4 gives 14 + 36 = 50; maxLength 30 gives 284, capped at 200. With
    // neither width nor length set the result is 0.
    return f.maxLength > 0 ? qMin(14 + 9 * f.maxLength, 200) : 0;
}

} // namespace

QGridLayout *TfrmDZI020::panelGrid(int row, QHash<int, QGridLayout *> &grids)
{
    // Without sections there is one grid, under key -1; an existing grid layout of panData is
    // reused.
    if (m_sections.isEmpty()) {
        QGridLayout *&grid = grids[-1];
        if (!grid)
            grid = qobject_cast<QGridLayout *>(panData->layout());
        if (!grid) {
            grid = new QGridLayout(panData);
            grid->setContentsMargins(6, 6, 6, 6);
        }
        return grid;
    }
    // With sections, the layout is built on the first call only: a top grid for the rows before
    // every box, then one group box per section sorted by its first row.
    if (grids.isEmpty()) {
        // the rows before the first box, then the boxes in the order of their rows
        auto *box = new QVBoxLayout(panData);
        box->setContentsMargins(4, 4, 4, 4);
        auto *top = new QWidget(panData);
        grids[-1] = new QGridLayout(top);
        grids[-1]->setContentsMargins(2, 2, 2, 2);
        box->addWidget(top);
        QList<std::pair<int, QString>> sections = m_sections;
        std::sort(sections.begin(), sections.end());
        for (const auto &[from, title] : std::as_const(sections)) {
            auto *group = new QGroupBox(title, panData);
            grids[from] = new QGridLayout(group);
            box->addWidget(group);
        }
        box->addStretch(1);
    }
    // The chosen box is the section with the greatest first row not above row. For example, with
    // sections at 3 and 7, row 5 goes to 3, row 8 to 7, and row 1 to the top grid -1.
    int start = -1;
    for (const auto &section : std::as_const(m_sections))
        if (section.first <= row && section.first > start)
            start = section.first;
    return grids.value(start);
}

void PanelRows::Add(QWidget *caption, std::initializer_list<QWidget *> widgets)
{
    // Each added row drops its own stretch and gives stretch 1 to the next row, so the spare
    // height always sits below the last row.
    m_grid->setRowStretch(m_row, 0);
    if (caption)
        m_grid->addWidget(caption, m_row, 0);
    // The caption goes in column 0 and the widgets in column 1, in a line with a trailing stretch.
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets)
        line->addWidget(w);
    line->addStretch();
    m_grid->addLayout(line, m_row, 1);
    m_grid->setRowStretch(++m_row, 1);
}

void PanelRows::AddAcross(QWidget *widget)
{
    m_grid->setRowStretch(m_row, 0);
    m_grid->addWidget(widget, m_row, 0, 1, 2);
    m_grid->setRowStretch(++m_row, 1);
}

void TfrmDZI020::buildPanel()
{
    QHash<int, QGridLayout *> grids; // by the first row of their box (-1: no box)
    QSet<int> widens;                // rows whose control takes the row's width
    int lastRow = -1;
    // each row's widgets in order: the line and the tab order
    QMap<int, QList<QWidget *>> rows;
    QHash<QString, std::pair<int, QWidget *>> lastOf; // upper-case field -> its row and last widget
    const auto build = [&](InputField &f) {
        // A field with "after" takes the row of the named field; the name must belong to a field
        // already built, looked up in upper case.
        const int row = f.after.isEmpty() ? f.panelRow : lastOf.value(f.after.toUpper(), {-1, nullptr}).first;
        // An "after" naming an unplaced or not yet built field throws.
        if (row < 0)
            throw EAppError(QStringLiteral("%1: 필드 %2 뒤에 둘 %3의 자리가 없습니다.")
                                .arg(objectName(), f.after, f.field));
        f.panelRow = row;
        QGridLayout *grid = panelGrid(row, grids);
        lastRow = qMax(lastRow, row);
        if (!f.caption.isEmpty()) {
            // A required field's caption gets "* " unless it already starts with '*'.
            const bool mark = f.required && !f.caption.startsWith(u'*');
            auto *caption = new QLabel(mark ? QStringLiteral("* ") + f.caption : f.caption, panData);
            grid->addWidget(caption, row, 0);
            if (f.takeCaption)
                f.takeCaption(caption);
        }
        // f is a reference into m_fields, so the default name is written back into the table.
        if (f.control.isEmpty())
            f.control = defaultControlName(f);
        const QString rest = FieldNames::stem(f.control);
        // the name's prefix tells a label from an edit; unnamed, a read-only field is shown only
        const bool label = f.control.startsWith(u"wlb") || f.control.startsWith(u"nlb");
        QList<QWidget *> built;
        switch (f.kind) {
        case InputField::Kind::Text:
            if (label)
                built << PanelKit::ValueLabel(panData, {}, f.controlWidth > 0 ? f.controlWidth : 80);
            else
                built << panelEdit(panData, f, editWidth(f));
            break;
        case InputField::Kind::YesNo:
            built << PanelKit::YesNoEdit(panData, {});
            break;
        case InputField::Kind::Code: {
            built << panelEdit(panData, f, editWidth(f));
            // The picker's name derives from the stem of the control name.
            built << PanelKit::PickButton(panData, FieldNames::pickerOfStem(rest));
            // the name's label unless its field is placed itself
            for (InputField &n : m_fields) {
                if (f.nameField.isEmpty() || n.field.compare(f.nameField, Qt::CaseInsensitive) != 0 ||
                    n.panelRow >= 0 || !n.after.isEmpty())
                    continue;
                if (n.control.isEmpty())
                    n.control = FieldNames::labelOfStem(rest);
                TwLabel *name = PanelKit::ValueLabel(panData, {}, n.controlWidth > 0 ? n.controlWidth : 100);
                name->setObjectName(n.control);
                built << name;
            }
            break;
        }
        case InputField::Kind::Date: {
            TwMaskEdit *date = PanelKit::DateEdit(panData, f.control);
            built << date;
            if (f.weekday)
                built << PanelKit::WeekdayOf(date, FieldNames::labelOfStem(rest));
            break;
        }
        case InputField::Kind::Number:
            if (label) {
                TwNumLabel *number = PanelKit::NumberLabel(panData, {});
                if (f.controlWidth > 0)
                    number->setFixedWidth(f.controlWidth);
                built << number;
            } else {
                built << PanelKit::NumberEdit(panData, {}, f.maxLength > 0 ? f.maxLength : 9,
                                              f.controlWidth > 0 ? f.controlWidth : 100);
            }
            break;
        case InputField::Kind::Memo: {
            auto *memo = new QPlainTextEdit(panData);
            memo->setFixedHeight(f.lines > 0 ? f.lines : 60);
            built << memo;
            widens << row;
            break;
        }
        case InputField::Kind::Combo: {
            auto *combo = new TwCombo(panData);
            combo->setMinimumWidth(f.controlWidth > 0 ? f.controlWidth : 120);
            built << combo;
            break;
        }
        case InputField::Kind::Masked: {
            auto *masked = new TwMaskEdit(panData);
            masked->setEditMask(f.mask + QStringLiteral(";0; "));
            masked->setFixedWidth(f.controlWidth > 0 ? f.controlWidth : 120);
            built << masked;
            break;
        }
        }
        // Only the first widget takes f.control, and only when it has no name yet; a date edit is
        // named on creation.
        if (built.first()->objectName().isEmpty())
            built.first()->setObjectName(f.control);
        if (f.beside)
            built << f.beside(panData);
        if (!f.suffix.isEmpty())
            built << new QLabel(f.suffix, panData);
        QList<QWidget *> &inRow = rows[row];
        // A field placed after another goes right after that field's last widget. Both entries
        // then point at the new last widget: with A as [a], B after A gives [a,b], and C after A
        // gives [a,b,c].
        qsizetype at = inRow.size();
        if (!f.after.isEmpty())
            at = inRow.indexOf(lastOf.value(f.after.toUpper()).second) + 1;
        for (QWidget *w : std::as_const(built))
            inRow.insert(at++, w);
        lastOf.insert(f.field.toUpper(), {row, built.last()});
        if (!f.after.isEmpty()) // another field placed after the same one follows this one
            lastOf[f.after.toUpper()].second = built.last();
    };
    // First the fields placed by row, then the "after" fields in table order, so an "after" field
    // can follow another "after" field only if that one comes earlier in the table.
    for (InputField &f : m_fields)
        if (f.panelRow >= 0 && f.after.isEmpty())
            build(f);
    for (InputField &f : m_fields)
        if (!f.after.isEmpty())
            build(f);
    // Headings become captions at their rows.
    for (const auto &[row, title] : std::as_const(m_headings)) {
        QGridLayout *grid = panelGrid(row, grids);
        PanelKit::Caption(grid, row, title);
        lastRow = qMax(lastRow, row);
    }
    QWidget *previous = nullptr;
    // QMap keeps the rows in ascending order, so the tab order runs row by row, left to right.
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        panelGrid(it.key(), grids)->addLayout(line, it.key(), 1);
        bool wide = false; // from a memo on, the row's widgets share its width
        for (QWidget *w : it.value()) {
            wide = wide || (widens.contains(it.key()) && qobject_cast<QPlainTextEdit *>(w));
            line->addWidget(w, wide ? 1 : 0);
            // Plain QLabels such as captions and suffixes are left out of the tab order; TwLabel
            // and TwNumLabel stay in it.
            if (qobject_cast<QLabel *>(w) && !qobject_cast<TwLabel *>(w) && !qobject_cast<TwNumLabel *>(w))
                continue; // a suffix takes no part in the tab order
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
        // A widened row gets no trailing stretch, so its memo fills the width.
        if (!widens.contains(it.key()))
            line->addStretch();
    }
    m_lastRow = lastRow;
    // The grid of the last row is where page.below continues.
    m_lastGrid = lastRow >= 0 ? panelGrid(lastRow, grids) : nullptr;
    // Without sections, the row below the last one takes the spare height.
    if (QGridLayout *grid = grids.value(-1); grid && m_sections.isEmpty())
        grid->setRowStretch(lastRow + 1, 1);
}

QWidget *TfrmDZI020::ControlOf(QStringView field) const
{
    // Takes the first field with a control whose name matches in any case; an unknown field, or a
    // control name with no child, gives null.
    for (const InputField &f : m_fields)
        if (!f.control.isEmpty() && f.field.compare(field, Qt::CaseInsensitive) == 0)
            return findChild<QWidget *>(f.control);
    return nullptr;
}

void TfrmDZI020::controlMissing(QStringView field) const
{
    throw EAppError(
        QStringLiteral("%1: 필드 %2의 입력 컨트롤이 없습니다.").arg(objectName(), field.toString()));
}

int TfrmDZI020::Col(QStringView field) const
{
    return GridColumn(*rgrGrid, field);
}

QString TfrmDZI020::Cell(QStringView field, int row) const
{
    // A negative row means the current row; the same holds for SetCell and CellDecimal.
    return GridCell(*rgrGrid, field, row < 0 ? rgrGrid->row() : row);
}

void TfrmDZI020::SetCell(QStringView field, const QString &value, int row)
{
    SetGridCell(*rgrGrid, field, row < 0 ? rgrGrid->row() : row, value);
}

Decimal TfrmDZI020::CellDecimal(QStringView field, int row) const
{
    return GridDecimal(*rgrGrid, field, row < 0 ? rgrGrid->row() : row);
}

CodeField *TfrmDZI020::Code(QStringView field) const
{
    // An unknown field throws here, where CodeOf returns null.
    CodeField *code = m_codes.value(field.toString().toUpper());
    if (!code)
        throw EAppError(
            QStringLiteral("%1: 코드 필드 %2이(가) 없습니다.").arg(objectName(), field.toString()));
    return code;
}

CodeField *TfrmDZI020::CodeOf(const QWidget *edit) const
{
    for (CodeField *code : m_codes)
        if (code->edit() == edit)
            return code;
    return nullptr;
}

DataSet TfrmDZI020::searchedRows()
{
    const DataSet &found = qryQuery.data();
    QStringList missing;
    std::vector<int> from;
    std::vector<FieldDef> defs;
    // The rows are rebuilt with the table's field order. For example, table [NO, NAME] over query
    // fields [NAME, X, NO] gives from = [2, 0].
    for (const InputField &f : std::as_const(m_fields)) {
        const int i = found.fieldIndex(f.field);
        if (i < 0)
            missing << f.field;
        from.push_back(i);
        defs.push_back(i < 0 ? FieldDef{} : found.fields()[size_t(i)]);
    }
    // Controls named in the table but not found are added to the same list, so one error names
    // every gap.
    for (const InputField &f : std::as_const(m_fields))
        if (!f.control.isEmpty() && !findChild<QWidget *>(f.control))
            missing << f.control;
    if (!missing.isEmpty()) {
        // The query is closed before the throw.
        qryQuery.close();
        throw EAppError(QStringLiteral("%1: 검색 결과나 화면에 필드 %2이(가) 없습니다.")
                            .arg(objectName(), missing.join(QStringLiteral(", "))));
    }
    DataSet rows;
    rows.setFields(std::move(defs));
    for (int r = 0; r < found.recordCount(); ++r) {
        const DataSet::Row &source = found.row(r);
        DataSet::Row cells(from.size());
        // Only the table's fields are copied; other query fields are dropped.
        for (size_t c = 0; c < from.size(); ++c)
            cells[c] = source[size_t(from[c])];
        rows.appendRow(std::move(cells));
    }
    return rows;
}

// ---- binding of the data panel ----

int TfrmDZI020::BoundColumn(const QObject *control) const
{
    auto *w = qobject_cast<const QWidget *>(control);
    // Only input controls and TwLabels bind; everything else gives -1.
    if (!w || !(FormKit::isInputControl(w) || qobject_cast<const TwLabel *>(w)))
        return -1;
    // The object name is tried through the field table first, then the Hint; -1 when neither names
    // a grid column.
    if (!m_controlField.isEmpty() && !w->objectName().isEmpty()) {
        const auto named = m_controlField.constFind(w->objectName());
        if (named != m_controlField.cend())
            return rgrGrid->columnOfField(*named);
    }
    const QString hint = HintOf(w);
    return hint.isEmpty() ? -1 : rgrGrid->columnOfField(hint);
}

QList<QWidget *> TfrmDZI020::BoundControls() const
{
    QList<QWidget *> out;
    for (QWidget *w : findChildren<QWidget *>())
        if (BoundColumn(w) >= 0)
            out << w;
    return out;
}

void TfrmDZI020::setBoundEditable(QWidget *control, bool editable)
{
    // A combo is only enabled or disabled; it keeps its colour and tab stop.
    if (qobject_cast<QComboBox *>(control)) {
        control->setEnabled(editable);
        return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->setReadOnly(!editable);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(control))
        m->setReadOnly(!editable);
    else if (auto *t = qobject_cast<QTextEdit *>(control))
        t->setReadOnly(!editable);
    SetTabStop(control, editable);
    // A locked control turns grey, a focused editable one yellow, and any other editable one
    // window-coloured.
    paintBase(control, !editable ? clBtnFace : control->hasFocus() ? clYellow : clWindow);
    // An edit's picker button is enabled or disabled with it.
    if (qobject_cast<TwEdit *>(control)) {
        const QString button = FieldNames::pickerOf(control->objectName());
        if (auto *b = findChild<QAbstractButton *>(button))
            b->setEnabled(editable);
    }
}

// ---- showing the current row ----

void TfrmDZI020::rgrGridRowChange()
{
    // The panel is cleared first, so an empty grid or a row of -1 leaves it blank.
    ClearPanel(panData);
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0)
        return;
    // The cursor is moved off a column the row may not take before the panel is filled.
    rgrGridCellEnter();
    if (!panData->isEnabled())
        return;
    for (QWidget *w : BoundControls()) {
        const int c = BoundColumn(w);
        const bool combo = qobject_cast<TwCombo *>(w) != nullptr;
        // Combos get the raw cell value, which is their code; other controls get the displayed
        // text. A combo keeps its entry when the code is missing.
        SetBoundValue(w, combo ? rgrGrid->cellValue(c, r) : rgrGrid->cells(c, r), true);
        if (DataPanelMode && isPanelInput(w)) {
            const TRealGridColumn &col = rgrGrid->column(c);
            // In panel mode, key and read-only columns are editable only on rows whose status is
            // Inserted or later.
            setBoundEditable(w, (!col.readOnly() && !col.isKey()) ||
                                    rgrGrid->rowStatus(r) >= RowStatus::Inserted);
        }
    }
}

bool TfrmDZI020::mayRestOn(int col, int row) const
{
    const TRealGridColumn &c = rgrGrid->column(col);
    // A key column may take the cursor only on a new row.
    return c.visible() && !c.readOnly() && !c.isDisplay() &&
           (!c.isKey() || rgrGrid->rowStatus(row) >= RowStatus::Inserted);
}

void TfrmDZI020::rgrGridCellEnter()
{
    const int r = rgrGrid->row(), n = rgrGrid->colCount(), c0 = rgrGrid->col();
    // This runs only while the data panel is hidden; with the panel shown, entry happens there
    // instead.
    if (r < 0 || n == 0 || c0 < 0 || panData->isVisibleTo(this))
        return;
    bool allReadOnly = true;
    for (int c = 0; c < n; ++c)
        allReadOnly = allReadOnly && rgrGrid->column(c).readOnly();
    // When every column is read-only, or the current cell is allowed, the cursor stays.
    if (allReadOnly || mayRestOn(c0, r))
        return;
    const int step = MovingLeft ? -1 : 1;
    for (int i = 1; i < n; ++i) {
        // The search wraps in the direction of the last move. For example, with n = 5, c0 = 1 and
        // moving left, the columns tried are 0, 4, 3, 2; when none is allowed the cursor stays.
        const int c = ((c0 + step * i) % n + n) % n;
        if (mayRestOn(c, r)) {
            rgrGrid->setCol(c);
            return;
        }
    }
}

void TfrmDZI020::rgrGridRowEnter()
{
    // The cell-enter step that follows every row enter passes over the columns the row
    // may not take; moving the cursor here would end the move before the row change.
}

void TfrmDZI020::rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers)
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Right:
        MovingLeft = false;
        break;
    case Qt::Key_Left:
        MovingLeft = true;
        break;
    case Qt::Key_Escape:
        // Escape moves to the first panel input, and the key is zeroed only when there is one.
        if (panData->isVisibleTo(this) && panData->isEnabled()) {
            if (QWidget *first = FormKit::firstTabStopIn(this, panData)) {
                first->setFocus(Qt::OtherFocusReason);
                key = 0;
            }
        }
        break;
    default:
        break;
    }
}

void TfrmDZI020::rgrGridEnter()
{
    // The grid's line colour shows whether it has focus.
    rgrGrid->setGridColor(clWindow);
}

void TfrmDZI020::rgrGridExit()
{
    rgrGrid->setGridColor(clBtnFace);
}

void TfrmDZI020::focusGrid()
{
    if (rgrGrid->isVisible() && rgrGrid->isEnabled())
        rgrGrid->setFocus(Qt::OtherFocusReason);
}

void TfrmDZI020::focusFirstData()
{
    if (QWidget *first = FormKit::firstTabStopIn(this, panData))
        first->setFocus(Qt::OtherFocusReason);
}

// ---- recording changes ----

void TfrmDZI020::rgrGridValueChanged(int col, int row)
{
    // Only an Unchanged row becomes Modified; Inserted rows stay Inserted until the save records
    // them.
    Q_UNUSED(col)
    if (rgrGrid->rowStatus(row) == RowStatus::Unchanged)
        rgrGrid->setRowStatus(row, RowStatus::Modified);
}

void TfrmDZI020::rgrGridAfterPost(int row)
{
    // Only Modified rows are snapshotted on post; new rows are recorded at save time.
    if (rgrGrid->rowStatus(row) == RowStatus::Modified)
        RecordRowChange(RowStatus::Modified, row);
}

void TfrmDZI020::edtExit(QWidget *sender)
{
    TfrmDZI000::edtExit(sender);
    // A panel field's value reaches the grid when it loses focus.
    writeBack(sender);
}

void TfrmDZI020::completePendingExit()
{
    QWidget *field = LastActiveControl;
    // A panel field still holding focus when a button or hotkey fires has not run its exit; doing
    // it here puts the typed value into the grid.
    if (!field || !field->hasFocus() || !panData->isAncestorOf(field))
        return;
    edtExit(field);
    SetFocusColor(field, true); // it keeps the focus
}

void TfrmDZI020::writeBack(QWidget *control)
{
    const int r = rgrGrid->row();
    const int c = BoundColumn(control);
    // Nothing is written when write-back is off, when there is no row or column, for labels and
    // check boxes, or when the panel is hidden or disabled.
    if (NoWriteBack || r < 0 || c < 0 || !isPanelInput(control) || !panData->isVisibleTo(this) ||
        !panData->isEnabled())
        return;
    QString value;
    bool differs = false;
    // Numbers compare as decimals, so "1.0" and "1" are the same value; combos and masks compare
    // raw values; other text compares with the displayed cell.
    if (auto *num = qobject_cast<TwNumEdit *>(control)) {
        value = num->value().toString();
        differs = num->value() != rgrGrid->cellDecimal(c, r);
    } else if (auto *combo = qobject_cast<TwCombo *>(control)) {
        value = combo->value();
        differs = value != rgrGrid->cellValue(c, r);
    } else if (auto *mask = qobject_cast<TwMaskEdit *>(control)) {
        value = mask->value();
        differs = value != rgrGrid->cellValue(c, r);
    } else {
        value = isMemo(control) ? memoText(control) : static_cast<QLineEdit *>(control)->text();
        differs = value != rgrGrid->cells(c, r);
    }
    if (!differs)
        return;
    rgrGrid->setCells(c, r, value);
    // Only a TwEdit posts the grid at once.
    if (qobject_cast<TwEdit *>(control))
        rgrGrid->post();
    // Rows with status Inserted or later get no Modified snapshot; the save records them as
    // Inserted.
    if (rgrGrid->rowStatus(r) < RowStatus::Inserted)
        RecordRowChange(RowStatus::Modified, r);
    // looked-up values shown beside the inputs follow into their cells
    for (QWidget *w : BoundControls()) {
        if (auto *numLabel = qobject_cast<TwNumLabel *>(w))
            rgrGrid->setCells(BoundColumn(w), r, numLabel->value().toString());
        else if (auto *label = qobject_cast<TwLabel *>(w))
            rgrGrid->setCells(BoundColumn(w), r, label->text());
    }
}

void TfrmDZI020::RecordRowChange(RowStatus status, int row)
{
    // A negative row means the current one; a row outside the grid records nothing.
    if (row < 0)
        row = rgrGrid->row();
    if (row < 0 || row >= rgrGrid->rowCount())
        return;
    // field c is the query's field c, which the search loaded into column c
    DataSet::Row cells(size_t(ChangeGrid->fieldCount()));
    // A snapshot has ChangeGrid's field count; any field beyond the grid's columns stays default.
    for (int c = 0; c < ChangeGrid->fieldCount() && c < rgrGrid->colCount(); ++c)
        cells[size_t(c)] = rgrGrid->cellValue(c, row);
    ChangesPending = true;
    if (status == RowStatus::Modified && m_failedSnapshots > 0) {
        // After a failed save the row's snapshot of that try is replaced, so the fix
        // the user made is what the next try sends. Existing rows are known by their
        // keys, which only new rows may change.
        QList<int> keys;
        for (int c = 0; c < rgrGrid->colCount() && c < ChangeGrid->fieldCount(); ++c)
            if (rgrGrid->column(c).isKey())
                keys << c;
        bool replaced = false;
        // Only the snapshots kept from the failed try are candidates, and every one with the same
        // keys is updated. Without key columns nothing is replaced and the snapshot is appended.
        for (int s = 0; s < m_failedSnapshots && !keys.isEmpty(); ++s) {
            if (ChangeGrid->rowStatus(s) != RowStatus::Modified)
                continue;
            bool same = true;
            for (int c : keys)
                same = same && ChangeGrid->value(s, c) == cells[size_t(c)];
            if (!same)
                continue;
            for (int c = 0; c < int(cells.size()); ++c)
                ChangeGrid->setValue(s, c, cells[size_t(c)]);
            replaced = true;
        }
        if (replaced)
            return;
    }
    ChangeGrid->appendRow(std::move(cells), status);
}

// ---- checks ----

bool TfrmDZI020::CheckData()
{
    return true;
}

bool TfrmDZI020::refuseAt(const InputField &f, const QString &text)
{
    QWidget *control = f.control.isEmpty() ? nullptr : findChild<QWidget *>(f.control);
    // A shown, enabled panel takes the refusal at the field's control; otherwise it goes to the
    // grid, with the cursor moved only to a visible column.
    if (control && panData->isVisibleTo(this) && panData->isEnabled() && isPanelInput(control))
        return RefuseField(control, text);
    const int c = Col(f.field);
    if (rgrGrid->column(c).visible())
        rgrGrid->setCol(c);
    return RefuseField(rgrGrid, text);
}

bool TfrmDZI020::CheckFields()
{
    const int r = rgrGrid->row();
    // An undeclared screen, or a position with no row, passes.
    if (!m_declared || r < 0 || r >= rgrGrid->rowCount())
        return true;
    // A row counts as blank only while the grid is editing and every cell is empty.
    bool blank = rgrGrid->editing();
    for (int c = 0; c < rgrGrid->colCount() && blank; ++c)
        blank = rgrGrid->cellValue(c, r).isEmpty();
    if (blank)
        return true; // a row the grid opened and nobody typed into: the required-cell check drops it
    for (const InputField &f : std::as_const(m_fields)) {
        const QString value = Cell(f.field, r).trimmed();
        if (value.isEmpty()) {
            // in the cells the required-cell check refuses it, the cursor on the cell
            if (f.required && (DataPanelMode || f.kind == InputField::Kind::Code))
                return refuseAt(f, f.RefusalSubject() + QStringLiteral("을(를) 입력하여 주십시요."));
            continue;
        }
        bool wrong = false;
        // A date must be a valid 8-digit date.
        if (f.kind == InputField::Kind::Date)
            wrong = !IsValidDate8(value);
        else if (f.kind == InputField::Kind::Code && f.source.name) {
            // An existing row with keepRetired and an empty name cell is not looked up, so a code
            // that no longer resolves may stay.
            const bool retired = f.keepRetired && rgrGrid->rowStatus(r) < RowStatus::Inserted &&
                                 !f.nameField.isEmpty() && Cell(f.nameField, r).isEmpty();
            wrong = !retired && f.source.name(value, f.onlyUsed).isEmpty();
        }
        if (wrong)
            return refuseAt(f, f.RefusalSubject() + (f.unknownAsMissing
                                                         ? QStringLiteral("을(를) 입력하여 주십시요.")
                                                         : QStringLiteral("이(가) 잘못 입력되었습니다.")));
    }
    return true;
}

bool TfrmDZI020::currentRowChanged() const
{
    const int r = rgrGrid->row();
    if (r < 0 || r >= rgrGrid->rowCount())
        return false;
    // An open edit, or a status other than Unchanged, counts as changed.
    if (rgrGrid->editing() || rgrGrid->rowStatus(r) != RowStatus::Unchanged)
        return true;
    // a change written from the panel is recorded as the row then stood: its last
    // snapshot is the row as it stands, but for the looked-up values shown beside the
    // inputs, which follow after it
    QSet<int> shown;
    for (QWidget *w : BoundControls())
        if (qobject_cast<TwLabel *>(w) || qobject_cast<TwNumLabel *>(w))
            shown.insert(BoundColumn(w));
    const int fields = std::min(ChangeGrid->fieldCount(), rgrGrid->colCount());
    // A Modified snapshot equal to the row in every column except the label columns means the row
    // was changed from the panel while its status stayed Unchanged.
    for (int s = 0; s < ChangeGrid->recordCount(); ++s) {
        if (ChangeGrid->rowStatus(s) != RowStatus::Modified)
            continue;
        bool same = true;
        for (int c = 0; c < fields && same; ++c)
            same = shown.contains(c) || ChangeGrid->value(s, c) == rgrGrid->cellValue(c, r);
        if (same)
            return true;
    }
    return false;
}

bool TfrmDZI020::CheckRequiredCells(bool report)
{
    const int r = rgrGrid->row();
    // Unchanged rows and the no-row position pass as having nothing missing.
    if (r < 0 || !currentRowChanged())
        return false;
    for (int c = 0; c < rgrGrid->colCount(); ++c) {
        const TRealGridColumn &col = rgrGrid->column(c);
        // Only key and required columns are checked, and a cell holding only spaces counts as
        // empty.
        if (!(col.isKey() || col.required()) || !rgrGrid->cellValue(c, r).trimmed().isEmpty())
            continue;
        rgrGrid->setCol(c);
        const QList<QWidget *> bound = BoundControls();
        // Focus goes to the first bound control that is not a TwLabel, and only when it is a panel
        // input.
        for (QWidget *w : bound) {
            if (qobject_cast<TwLabel *>(w))
                continue; // the first windowed one
            if (isPanelInput(w))
                w->setFocus(Qt::OtherFocusReason);
            break;
        }
        bool blank = rgrGrid->editing();
        for (int k = 0; k < rgrGrid->colCount() && blank; ++k)
            blank = rgrGrid->cellValue(k, r).isEmpty();
        // An untouched row the grid opened is posted and removed without a message; true is still
        // returned, so the caller stops.
        if (blank) {
            // a row the grid itself opened and nobody typed into
            rgrGrid->post();
            rgrGrid->removeRow(r);
        } else if (report) {
            ShowErrorDialog(col.title() + QStringLiteral("을(를) 입력하여 주십시요."));
        }
        return true;
    }
    return false;
}

bool TfrmDZI020::CheckDuplicateKey()
{
    // A missing required cell ends the action with the cursor in the grid.
    if (CheckRequiredCells(true)) {
        focusGrid();
        throw EAbort();
    }
    const int r = rgrGrid->row();
    QList<int> keys;
    for (int c = 0; c < rgrGrid->colCount(); ++c)
        if (rgrGrid->column(c).isKey())
            keys << c;
    if (keys.isEmpty() || r < 0)
        return true;
    // The scratch columns are rebuilt only when their count differs from the grid's.
    if (DupCheckGrid->fieldCount() != rgrGrid->colCount()) {
        // the query's field names once a search has run, the column numbers before
        std::vector<FieldDef> defs(size_t(rgrGrid->colCount()));
        for (int c = 0; c < rgrGrid->colCount(); ++c)
            defs[size_t(c)].name =
                c < ChangeGrid->fieldCount() && ChangeGrid->fieldCount() == rgrGrid->colCount()
                    ? ChangeGrid->fields()[size_t(c)].name
                    : QString::number(c);
        DupCheckGrid->close();
        DupCheckGrid->setFields(std::move(defs));
    }
    // The scratch rows are emptied on every exit, a throw included.
    auto emptyScratch = qScopeGuard([this] { DupCheckGrid->emptyDataSet(); });
    // Rows sharing the current row's first key value are collected, the current row among them.
    for (int i = 0; i < rgrGrid->rowCount(); ++i) {
        if (rgrGrid->cellValue(keys[0], i) != rgrGrid->cellValue(keys[0], r))
            continue;
        DataSet::Row cells(size_t(rgrGrid->colCount()));
        for (int c = 0; c < rgrGrid->colCount(); ++c)
            cells[size_t(c)] = rgrGrid->cellValue(c, i);
        DupCheckGrid->appendRow(std::move(cells), RowStatus::Unchanged);
    }
    // With two or more keys, rows differing in any key are dropped, walking backwards so the
    // indices stay valid. For example, with keys (DATE, ROOM) and current (0101, 12), rows
    // (0101,12), (0101,14), (0101,12) leave two rows, which is a duplicate.
    if (DupCheckGrid->recordCount() > 1 && keys.size() >= 2) {
        for (int i = DupCheckGrid->recordCount() - 1; i >= 0; --i) {
            for (int c : keys) {
                if (DupCheckGrid->value(i, c) != rgrGrid->cellValue(c, r)) {
                    DupCheckGrid->removeRow(i);
                    break;
                }
            }
        }
    }
    // Only the current row itself left: no duplicate.
    if (DupCheckGrid->recordCount() < 2)
        return true;

    // The key columns and panel inputs are unlocked, so a duplicate key can be changed even on an
    // existing row.
    for (int c : keys)
        rgrGrid->column(c).setReadOnly(false);
    for (QWidget *w : BoundControls())
        if (isPanelInput(w))
            setBoundEditable(w, true);
    const int last = keys.last();
    const QString refusal = rgrGrid->column(last).title() + QStringLiteral("이(가) 중복입력되었습니다.");
    QWidget *lastKeyControl = nullptr;
    for (QWidget *w : BoundControls())
        if (!lastKeyControl && BoundColumn(w) == last && isPanelInput(w))
            lastKeyControl = w;
    // In panel mode the refusal goes to the last key's control; otherwise a dialog is shown and
    // the cursor is put on the last key column.
    if (DataPanelMode && panData->isVisibleTo(this) && panData->isEnabled() && lastKeyControl)
        return RefuseField(lastKeyControl, refusal);
    ShowErrorDialog(refusal);
    rgrGrid->setCol(last);
    focusGrid();
    return false;
}

void TfrmDZI020::rgrGridRowExit()
{
    // A false from either check throws EAbort, which refuses the row exit.
    if (!CheckRow() || !CheckDuplicateKey())
        throw EAbort();
}

bool TfrmDZI020::hasNewRow() const
{
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (rgrGrid->rowStatus(r) == RowStatus::Inserted)
            return true;
    return false;
}

// ---- keys of the data panel ----

bool TfrmDZI020::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape runs the base navigation, then always goes back to the grid and counts as taken.
        TfrmDZI000::edtKeyDown(sender, e);
        focusGrid();
        return true;
    }
    const bool vertical = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
    if (DataPanelMode && vertical && e->modifiers() == Qt::NoModifier && panData->isAncestorOf(sender)) {
        // The row moves under the panel: what was typed goes into the row it belongs to.
        writeBack(sender);
        const int r = rgrGrid->row();
        if (r >= 0)
            rgrGrid->setRow(r + (e->key() == Qt::Key_Up ? -1 : 1));
        return true;
    }
    return TfrmDZI000::edtKeyDown(sender, e);
}

// ---- search ----

void TfrmDZI020::buildChangeColumns(std::vector<FieldDef> defs)
{
    // A fresh change record has no snapshots left from a failed try.
    m_failedSnapshots = 0;
    for (size_t i = 0; i < defs.size(); ++i)
        defs[i].type = rgrGrid->column(int(i)).dataType();
    ChangeGrid->close();
    // DupCheckGrid gets the same fields, so the duplicate check names its columns by field.
    ChangeGrid->setFields(defs);
    ChangeGrid->open();
    DupCheckGrid->close();
    DupCheckGrid->setFields(std::move(defs));
}

void TfrmDZI020::FormCreate()
{
    TfrmDZI000::FormCreate();
    // The criteria open after the base creation has run.
    if (m_criteria) {
        m_criteria->showForHotel();
        m_criteria->open();
        m_criteria->openDates();
    }
}

CodeField *TfrmDZI020::PlaceCriterion() const
{
    // Null without criteria, or without the edtUpjang criterion.
    return m_criteria ? m_criteria->codeField(QStringLiteral("edtUpjang")) : nullptr;
}

QWidget *TfrmDZI020::SearchLine() const
{
    return m_criteria;
}

void TfrmDZI020::AddToSearchLine(const QString &caption, std::initializer_list<QWidget *> widgets,
                                 QWidget *after)
{
    auto *line = qobject_cast<QBoxLayout *>(SearchLine()->layout());
    // In a vertical layout of several lines, the line holding after is used; otherwise the first.
    if (line && line->direction() == QBoxLayout::TopToBottom) {
        QBoxLayout *first = qobject_cast<QBoxLayout *>(line->itemAt(0)->layout());
        for (int i = 0; after && i < line->count(); ++i)
            if (auto *l = qobject_cast<QBoxLayout *>(line->itemAt(i)->layout()); l && l->indexOf(after) >= 0)
                first = l;
        line = first;
    }
    // An after that is not in the chosen line counts as absent, and the widgets are appended.
    if (after && line->indexOf(after) < 0)
        after = nullptr;
    int at = line->count();
    // With no caption, the widgets go right after after. With a caption, they go past the
    // following gap, and an 8-pixel gap goes after them. With no after, they go before a trailing
    // stretch.
    if (after && caption.isEmpty()) {
        at = line->indexOf(after) + 1; // right beside it, as part of it
    } else if (after) {
        // past the gap that follows it; the same gap after the new ones
        at = line->indexOf(after) + 1;
        if (at < line->count() && line->itemAt(at)->spacerItem())
            ++at;
        line->insertSpacing(at, 8);
    } else if (at > 0 && line->itemAt(at - 1)->spacerItem()) {
        --at; // before the stretch
    }
    QWidget *previous = after ? after : m_searchLast;
    if (!caption.isEmpty())
        line->insertWidget(at++, new QLabel(caption, SearchLine()));
    for (QWidget *w : widgets) {
        line->insertWidget(at++, w);
        setTabOrder(previous, w);
        previous = w;
    }
    // The tab-order end moves only when the widgets went to the end of the line.
    if (!after || after == m_searchLast)
        m_searchLast = previous;
}

QString TfrmDZI020::CheckPlace()
{
    // Without criteria there is no place, and nothing is checked.
    if (!m_criteria)
        return {};
    m_criteria->check();
    return m_criteria->place();
}

void TfrmDZI020::bbtSearchClick()
{
    if (m_criteria) {
        m_criteria->check();
        const QString sql = m_criteria->statement(m_pageSql);
        // The statement is replaced only when the criteria changed it.
        if (sql != qryQuery.sql())
            qryQuery.setSql(sql);
        m_criteria->bind(qryQuery);
        // The searched place is kept for SaveChanges, so a save writes to the place of the search
        // even if the criterion is edited afterwards.
        m_searchedPlace = m_criteria->place();
        if (qryQuery.paramNames().contains(QStringLiteral("AUPJANG_CODE")))
            qryQuery.bind(u"AUPJANG_CODE", m_searchedPlace);
    }
    // The base step checks the button, aborts on an empty statement, closes the query and rereads
    // the date.
    TfrmDZI000::bbtSearchClick();
    ShowStatusMessage({});
    WaitCursor wait;
    // On both paths the query closes; when focus is in the grid, the cursor goes back to column 0
    // as a user action.
    auto finish = [this] {
        qryQuery.close();
        QWidget *focus = QApplication::focusWidget();
        if (focus && (focus == rgrGrid || rgrGrid->isAncestorOf(focus))) {
            MovingLeft = false;
            RunAction([this] { rgrGrid->setCol(0); });
        }
    };
    try {
        qryQuery.open();
        DataSet rows = searchedRows();
        std::vector<FieldDef> fields = rows.fields();
        rgrGrid->loadRows(std::move(rows), RowStatus::Unchanged);
        // a fresh search starts a fresh record of changes: nothing older may be sent
        buildChangeColumns(std::move(fields));
        AddPending = false;
        ChangesPending = false;
        // Rows found: edit mode, the panel or grid focused, and the first row shown. None found:
        // either edit mode on an empty grid, or a status message with focus sent to the search
        // panel.
        if (rgrGrid->rowCount() > 0) {
            EnterEditMode();
            if (EditAfterEmptySearch) {
                if (DataPanelMode) {
                    SetPanelEditable(panData, true);
                    focusFirstData();
                } else {
                    focusGrid();
                }
            }
            rgrGrid->recalcFooters();
            rgrGridRowChange();
            rgrGridCellEnter();
            if (!EditAfterEmptySearch)
                DataPanelMode ? focusFirstData() : focusGrid();
        } else if (EditAfterEmptySearch) {
            EnterEditMode();
            if (DataPanelMode)
                SetPanelEditable(panData, false);
            else
                focusGrid();
        } else {
            ShowStatusMessage(QStringLiteral("검색된 결과가 없습니다."));
            if (QWidget *first = FormKit::firstTabStopIn(this, panSearch))
                first->setFocus(Qt::OtherFocusReason);
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

// ---- new row, delete ----

void TfrmDZI020::bbtAddClick()
{
    ShowStatusMessage({});
    FormKit::requireUsable(bbtAdd);
    completePendingExit();
    // The current row is checked and posted before a new one is added; either refusal aborts.
    if (rgrGrid->rowCount() > 0) {
        if (!CheckRow())
            throw EAbort();
        rgrGrid->post();
        if (!CheckDuplicateKey())
            throw EAbort();
    }
    const int added = rgrGrid->appendRow(RowStatus::Inserted);
    if (rgrGrid->row() == added)
        rgrGridRowChange(); // an empty grid's cursor is already on it: no move, no event
    else
        rgrGrid->setRow(added);
    // AddPending lets Delete drop this row without asking.
    AddPending = true;
    rgrGrid->recalcFooters();
    MovingLeft = false;
    rgrGrid->setCol(0);
    if (DataPanelMode && panData->isVisibleTo(this) && panData->isEnabled()) {
        SetPanelEditable(panData, true);
        ClearPanel(panData);
        SetPanelEditable(panData, true);
        focusFirstData();
    } else {
        focusGrid();
        rgrGridCellEnter();
    }
}

void TfrmDZI020::removeCurrentRow()
{
    rgrGrid->removeRow(rgrGrid->row());
}

void TfrmDZI020::bbtDeleteClick()
{
    ShowStatusMessage({});
    FormKit::requireUsable(bbtDelete);
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    if (AddPending && rgrGrid->rowStatus(r) == RowStatus::Inserted) {
        // the new row being entered never reached the server: it goes without a question
        removeCurrentRow();
        // After the new row goes, the cursor moves to the last row.
        if (rgrGrid->rowCount() > 0)
            rgrGrid->dataSet()->setRecNo(rgrGrid->rowCount() - 1);
        AddPending = false;
    } else {
        if (!AskDialog(QStringLiteral("데이타를 삭제하시겠습니까?")))
            throw EAbort();
        // posted first, so a change made to the row is sent before its deletion
        rgrGrid->post();
        // Only existing rows get a Deleted snapshot; a new row is removed with no record.
        if (rgrGrid->rowStatus(r) < RowStatus::Inserted)
            RecordRowChange(RowStatus::Deleted, r);
        removeCurrentRow();
    }
    rgrGrid->recalcFooters();
    focusGrid();
    // The panel is refreshed for whatever row the cursor lands on.
    rgrGridRowChange();
    rgrGridCellEnter();
}

// ---- save ----

void TfrmDZI020::bbtSaveClick()
{
    // The list is reloaded only after a successful save.
    if (SaveGrid() && ListAfterSave)
        ListAgain();
}

bool TfrmDZI020::SaveGrid()
{
    TfrmZZI010::bbtSaveClick();
    SaveOptions steps;
    steps.nightAuditDate = TaskDate;
    steps.checks = [this] {
        // The last panel value is flushed and the grid posted before the row checks.
        completePendingExit();
        if (LastActiveControl)
            writeBack(LastActiveControl);
        rgrGrid->post();
        if (!CheckRow() || !CheckDuplicateKey())
            return false;
        rgrGridCellEnter();
        if (DataPanelMode) {
            // In panel mode a new row counts as a change, so an add alone can be saved.
            if (hasNewRow())
                ChangesPending = true;
            if (ChangeGrid->recordCount() == 0 && !ChangesPending) {
                ShowErrorDialog(QStringLiteral("변경된 데이타가 존재하지 않습니다."));
                return false;
            }
        }
        return true;
    };
    steps.passwordProgram = stbMessage->panelText(0);
    return SaveRecordedChanges(std::move(steps));
}

bool TfrmDZI020::SaveRecordedChanges(SaveOptions steps)
{
    bool confirmed = false;
    m_refusedChange.clear();
    // The screen is restored only when the save got past confirmation: the cursor returns to the
    // refused row and the panel is refreshed.
    auto always = qScopeGuard([&] {
        if (!confirmed)
            return; // refused or declined before the save began
        Saving = false;
        try {
            goToRefusedRow();
        } catch (const EAbort &) {
            // the row left refused to go (its message shown): the cursor stays
        }
        rgrGridRowChange();
        focusGrid();
    });
    steps.owner = this;
    // The assignment also returns true, so confirmation always lets the save go on.
    steps.checksAfterConfirm = [&] { return confirmed = true; };
    steps.showStatus = [this](const QString &text) { ShowSaveStatus(text); };
    steps.savedText = QStringLiteral("자료를 저장했습니다.");
    // recorded stays -1 until the write begins; a failure then drops the Inserted snapshots
    // appended after it. For example, 3 Modified snapshots plus 2 new rows send 5; a failure
    // leaves 3 and sets m_failedSnapshots to 3.
    int recorded = -1;
    steps.onFailure = [&] {
        // Nothing of this try reached the database. The new rows are recorded afresh
        // by the next try; the other snapshots stay for it.
        while (recorded >= 0 && ChangeGrid->recordCount() > recorded)
            ChangeGrid->removeRow(ChangeGrid->recordCount() - 1);
        m_failedSnapshots = ChangeGrid->recordCount();
    };
    const bool saved = RunSave(steps, [&](const WriteAuthor &author) {
        // With SaveNewRowsOnly the earlier snapshots are dropped, so only new rows are sent.
        if (SaveNewRowsOnly) {
            ChangeGrid->emptyDataSet();
            m_failedSnapshots = 0;
        }
        recorded = ChangeGrid->recordCount();
        for (int r = 0; r < rgrGrid->rowCount(); ++r)
            if (rgrGrid->rowStatus(r) == RowStatus::Inserted)
                RecordRowChange(RowStatus::Inserted, r);
        // Saving keeps a cancel run during the save from asking its question.
        Saving = true;
        m_author = author;
        SaveChanges();
    });
    if (saved) {
        changesSaved();
        ChangesPending = false;
    } else if (DataPanelMode && !KeepRowsAfterFailedSave && frmZZD000->dbsDB.connected()) {
        // a refusal: the screen is read again; a server out of reach (its box said so)
        // keeps the clerk's change for the retry, and reads nothing it would fail again
        ChangesPending = false;
        RunAction([this] { bbtCancelClick(); });
    }
    return saved;
}

void TfrmDZI020::changesSaved()
{
    ChangeGrid->emptyDataSet();
    m_failedSnapshots = 0;
    rgrGrid->dataSet()->mergeChangeLog(); // every row now as the server holds it
    AddPending = false;
}

void TfrmDZI020::SaveChanges()
{
    if (ChangeGrid->recordCount() == 0)
        return;
    // With no snapshots or no procedure parameters, nothing runs.
    const QStringList &params = prcDProc.inputNames();
    if (params.isEmpty())
        return;
    if (PlaceCriterion() && params.contains(QStringLiteral("AUPJANG_CODE")))
        prcDProc.bind(u"AUPJANG_CODE", m_searchedPlace);
    // the parameter each snapshot field fills, found by name once for the whole save
    QList<QPair<int, QString>> fields;
    // Each snapshot field maps to "A" plus its upper-case name; fields with no such parameter are
    // not bound.
    for (int c = 0; c < ChangeGrid->fieldCount(); ++c) {
        const QString name = QStringLiteral("A") + ChangeGrid->fields()[size_t(c)].name.toUpper();
        if (params.contains(name))
            fields.append({c, name});
    }
    for (int r = 0; r < ChangeGrid->recordCount(); ++r) {
        const RowStatus status = ChangeGrid->rowStatus(r);
        if (status == RowStatus::Unchanged)
            continue; // not a change
        for (const auto &[c, name] : std::as_const(fields))
            prcDProc.bind(name, ChangeGrid->value(r, c));
        // Each snapshot runs with its own status: Inserted, Modified or Deleted.
        prcDProc.setEditStatus(status);
        try {
            prcDProc.execChecked(m_author);
        } catch (const EProcRefusal &) {
            m_refusedChange.clear();
            for (int c = 0; c < ChangeGrid->fieldCount(); ++c)
                m_refusedChange.push_back(ChangeGrid->value(r, c));
            throw;
        }
    }
}

void TfrmDZI020::goToRefusedRow()
{
    // The member is emptied whatever happens next.
    const DataSet::Row refused = std::exchange(m_refusedChange, {});
    if (refused.empty() || int(refused.size()) != rgrGrid->colCount())
        return;
    // the row as it was sent; a row changed on since by its keys
    QList<int> keys;
    for (int c = 0; c < rgrGrid->colCount(); ++c)
        if (rgrGrid->column(c).isKey())
            keys << c;
    const auto matches = [&](int r, bool keysOnly) {
        for (int c = 0; c < rgrGrid->colCount(); ++c)
            if ((!keysOnly || keys.contains(c)) && rgrGrid->cellValue(c, r) != refused[size_t(c)])
                return false;
        return true;
    };
    // An exact match of the whole row is tried first, then a match on the keys alone, for a row
    // edited since it was sent; when nothing matches, the cursor stays.
    for (bool keysOnly : {false, true}) {
        if (keysOnly && keys.isEmpty())
            break;
        for (int r = 0; r < rgrGrid->rowCount(); ++r)
            if (matches(r, keysOnly)) {
                if (r != rgrGrid->row())
                    rgrGrid->setRow(r);
                return;
            }
    }
}

// ---- cancel, close, show all ----

void TfrmDZI020::clearChanges()
{
    ChangeGrid->close();
    // Without fields, the record stays empty until the next search builds its columns.
    ChangeGrid->setFields({});
    DupCheckGrid->emptyDataSet();
    m_failedSnapshots = 0;
}

void TfrmDZI020::ListAgain()
{
    // Cancel then search reloads the list; the Backtab then moves focus one control back from
    // where the search left it.
    bbtCancelClick();
    bbtSearchClick();
    if (QWidget *focus = QApplication::focusWidget()) {
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::sendEvent(focus, &back);
    }
}

void TfrmDZI020::bbtCancelClick()
{
    FormKit::requireUsable(bbtCancel);
    // The last field is written back first, so the question below sees its change.
    if (LastActiveControl)
        writeBack(LastActiveControl);
    if (DataPanelMode) {
        if (hasNewRow())
            ChangesPending = true;
        // The question is skipped while a save is running.
        if (ChangesPending && !Saving &&
            !AskDialog(QStringLiteral("변경된 자료가 있습니다.\r\r작업을 취소하시겠습니까?")))
            throw EAbort();
    }
    rgrGrid->clearRows();
    rgrGrid->recalcFooters();
    ShowStatusMessage({});
    ChangesPending = false;
    TfrmDZI000::bbtCancelClick();
    AddPending = false;
    clearChanges();
}

bool TfrmDZI020::CloseQuery()
{
    if (LastActiveControl)
        writeBack(LastActiveControl);
    // Outside panel mode the base decides.
    if (!DataPanelMode)
        return TfrmDZI000::CloseQuery();
    if (hasNewRow())
        ChangesPending = true;
    // Pending changes, new rows included, need a yes before the screen closes.
    return !ChangesPending ||
           AskDialog(QStringLiteral("변경된 자료가 있습니다.\r\r작업을 종료하시겠습니까?"));
}

void TfrmDZI020::ckbShowAllClick()
{
    if (!DataPanelMode)
        return;
    // Showing all hides the panel and disables Add, Delete and Save; unchecking brings them back.
    const bool all = ckbShowAll->isChecked();
    panData->setVisible(!all);
    for (QWidget *b :
         {static_cast<QWidget *>(bbtAdd), static_cast<QWidget *>(bbtDelete), static_cast<QWidget *>(bbtSave)})
        b->setEnabled(!all);
}
