#include "InquiryPage.h"

#include "DateEdit.h"

#include "Jumps.h"
#include "ReportColumns.h"
#include "ZZI000.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Dispatch.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool shownOnGrid(const InquiryColumn &c)
{
    return !(c.flags & col::Hidden) && (!(c.flags & col::MembershipOnly) || MembershipHotel);
}

bool numericFormat(const QString &format)
{
    return format.startsWith(u',') || format.startsWith(u'#') || format.startsWith(u'%');
}

QString radioValue(const QWidget *box, const InquiryCriterion &c)
{
    const auto buttons = box->findChildren<QRadioButton *>();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return c.values.value(i, c.items.value(i));
    return {};
}

// The refusals' subject of a code criterion.
QString subjectOf(const InquiryCriterion &c)
{
    return c.subject.isEmpty() ? QString(c.caption).remove(u'*').remove(u' ') : c.subject;
}

} // namespace

QString InquiryRow::operator[](QStringView field) const
{
    const int f = m_ds.fieldIndex(field);
    return f >= 0 && m_record >= 0 && m_record < m_ds.recordCount() ? m_ds.value(m_record, f) : QString();
}

TColor InquiryLevelColor(int level)
{
    // The yellow the totals always had on the grid; a subtotal a lighter one.
    if (level >= 2)
        return clYellow;
    if (level == 1)
        return 0xB0FFFF;
    return clWindow;
}

QString DateWithDay(const QString &date8)
{
    return FormatDate8(date8) + u'[' + GetDayOfWeekText(date8, true) + u']';
}

// ---- the printed list ----

TListReport::TListReport(const InquiryPage &page, QObject *parent) : TListReport(page, page.columns, parent)
{}

TListReport::TListReport(const InquiryPage &page, const QList<InquiryColumn> &columns, QObject *parent)
    : TfrmDZP002(QStringLiteral("frm") + page.report.id, parent)
{
    qrlTitle->setCaption(page.report.caption.isEmpty() ? page.caption : page.report.caption);
    if (page.report.orientation != QPageLayout::Landscape)
        SetOrientation(page.report.orientation);
    const QFont small = ReportFont(QStringLiteral("굴림"), 8);
    const double line = QFontMetricsF(small).height();
    QList<ReportColumn> printed;
    for (const InquiryColumn &c : columns) {
        if (!(c.flags & col::Print) || ((c.flags & col::MembershipOnly) && !MembershipHotel))
            continue;
        printed << ReportColumn{c.printTitle.isEmpty() ? c.title : c.printTitle,
                                c.field,
                                double(c.printWidth > 0 ? c.printWidth : c.width),
                                c.align,
                                c.format,
                                c.group,
                                bool(c.flags & col::Sum)};
    }
    const ReportColumnLayout layout = LayOutColumns(printed);
    if (layout.grouped()) {
        // two header lines: a group's title over its columns
        qrbColumnHeader->setHeight(2 * line + 14);
        qrsColumnHeader->setGeometry(0, 1, qrpReport->contentRect().width(), 2 * line + 11);
    }
    for (int i = 0; i < printed.size(); ++i) {
        const ReportColumn &c = printed[i];
        AddColumn(c.title, c.field, layout.lefts[i], layout.widths[i], c.align, c.format);
        if (layout.grouped()) {
            auto *head = qrbColumnHeader->findChild<TQRLabel *>(QStringLiteral("qrlHead") + c.field);
            head->setTop(c.group.isEmpty() ? (2 * line + 14 - line) / 2 : line + 9);
        }
    }
    for (const ReportGroupRun &run : layout.groups) {
        auto *head = new TQRLabel(qrbColumnHeader, QStringLiteral("qrlGroup%1").arg(int(run.left)), run.title);
        head->setFont(small);
        head->setAutoSize(false);
        head->setAlignment(Qt::AlignHCenter);
        head->setGeometry(run.left, 4, run.width, line);
        auto *rule = new TQRShape(qrbColumnHeader, QStringLiteral("qrsGroup%1").arg(int(run.left)),
                                  TQRShape::Shape::HorzLine);
        rule->setGeometry(run.left + 4, line + 5, run.width - 8, 2);
        rule->setPen(QColor(0x90, 0x90, 0x90), 0.5);
    }
    for (const int i : layout.sums) {
        const QString &field = printed[i].field;
        const double left = layout.lefts[i];
        auto *sum = new TQRExpr(qrbSummary, QStringLiteral("qreSum") + field, QStringLiteral("SUM(%1)").arg(field));
        sum->setFont(qrlRecordCnt->font());
        sum->setAutoSize(false);
        sum->setGeometry(left + 2, 6, layout.widths[i] - 4, qrlRecordCnt->geometry().height());
        sum->setAlignment(Qt::AlignRight);
        if (page.level)
            sum->Filter = [this, level = page.level](int record) { return level(InquiryRow(cdsQuery, record)) == 0; };
        Sums.insert(field, sum);
        // "합 계 :" ends where the first sum begins, clear of the record count
        if (Sums.size() == 1 && left >= 120) {
            qrlSumTitle = new TQRLabel(qrbSummary, QStringLiteral("qrlSumTitle"), QStringLiteral("합 계 :"));
            qrlSumTitle->setFont(qrlRecordCnt->font());
            qrlSumTitle->setAlignment(Qt::AlignRight);
            qrlSumTitle->setGeometry(left - 40, 6, 36, qrlRecordCnt->geometry().height());
        }
    }
    if (page.level) {
        qrbDetail->OnBackground = [this, level = page.level](const TQRContext &ctx) {
            const int l = level(InquiryRow(cdsQuery, ctx.record));
            return l > 0 ? ToQColor(InquiryLevelColor(l)) : QColor();
        };
        // the count is of the rows listed, as the grid's footer counts them
        QRExpr2->Filter = [this, level = page.level](int record) { return level(InquiryRow(cdsQuery, record)) == 0; };
    }
}

// ---- the screen ----

TInquiryPage::TInquiryPage(const InquiryPage &page, QWidget *parent)
    : TfrmDZS010(parent), m_page(page), m_columns(page.columns), m_runItems(page.runs.size())
{
    setObjectName(page.name);
    FetchInBatches = true; // a year's list shows its first page at once
    if (!page.caption.isEmpty())
        setWindowTitle(page.caption);
    if (!page.periodCaption.isEmpty())
        lblTerm->setText(page.periodCaption);
    buildCriteria();
    buildColumns();

    const bool sorted = std::any_of(page.columns.begin(), page.columns.end(),
                                    [](const InquiryColumn &c) { return c.flags & col::Sort; });
    QList<QWidget *> hidden;
    if (!sorted)
        hidden << lblOrder << cboSort1 << cboSort2;
    if (page.period == Period::OneDate || page.period == Period::None)
        hidden << medDateTo << wlbDateTo;
    if (page.period == Period::None)
        hidden << lblTerm << medDateFrom << wlbDateFrom;
    for (QWidget *w : hidden) {
        w->hide();
        if (w == cboSort1 || w == cboSort2)
            w->setEnabled(false);
    }
    if (page.period == Period::OneDate || page.period == Period::None)
        for (QLabel *l : lblTerm->parentWidget()->findChildren<QLabel *>())
            if (l->text() == QLatin1String("~"))
                l->hide();
    if (page.report.id.isEmpty()) {
        bbtPrint->hide();
        bbtPreview->hide();
    }

    if (page.level)
        rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
            if (paint.selected || !cdsQuery.active())
                return;
            if (const int l = m_page.level(InquiryRow(cdsQuery, row)); l > 0)
                paint.color = InquiryLevelColor(l);
        };
    if (page.drill.kind != InquiryDrill::Kind::None) {
        rgrGrid->OnDblClick = [this] { DrillDown(rgrGrid->row()); };
        const auto escape = rgrGrid->OnKeyDown;
        rgrGrid->OnKeyDown = [this, escape](int &key, Qt::KeyboardModifiers mods) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                key = 0;
                DrillDown(rgrGrid->row());
                return;
            }
            escape(key, mods);
        };
    }
}

void TInquiryPage::buildCriteria()
{
    if (m_page.criteria.isEmpty() && m_page.legends.isEmpty())
        return;
    m_criteria = new QWidget;
    m_criteria->setObjectName(QStringLiteral("panCriteria"));
    // one line of criteria, or lines under each other when a criterion begins one
    const bool lines = std::any_of(m_page.criteria.begin(), m_page.criteria.end(),
                                   [](const InquiryCriterion &c) { return c.newLine; });
    QVBoxLayout *lineBox = nullptr;
    QHBoxLayout *row = nullptr;
    if (lines) {
        lineBox = new QVBoxLayout(m_criteria);
        lineBox->setContentsMargins(0, 0, 0, 0);
        row = new QHBoxLayout;
        lineBox->addLayout(row);
        panSearch->setMinimumHeight(64);
    } else {
        row = new QHBoxLayout(m_criteria);
        row->setContentsMargins(0, 0, 0, 0);
    }
    for (const InquiryCriterion &c : m_page.criteria) {
        if (c.newLine) {
            row->addStretch(1);
            row = new QHBoxLayout;
            lineBox->addLayout(row);
        }
        if (!c.caption.isEmpty() && c.kind != InquiryCriterion::Kind::SearchKey &&
            c.kind != InquiryCriterion::Kind::Button) {
            auto *l = new QLabel(c.caption, m_criteria);
            l->setObjectName(QStringLiteral("lbl") + c.name.mid(3));
            row->addWidget(l);
        }
        switch (c.kind) {
        case InquiryCriterion::Kind::Combo: {
            auto *combo = new TwCombo(m_criteria);
            combo->setObjectName(c.name);
            combo->setMinimumWidth(c.width);
            combo->setMaxVisibleItems(15);
            row->addWidget(combo);
            break;
        }
        case InquiryCriterion::Kind::Edit: {
            auto *edit = new TwEdit(m_criteria);
            edit->setObjectName(c.name);
            if (c.maxLength > 0)
                edit->setMaxLength(c.maxLength);
            edit->setTag(c.tag);
            edit->setFixedWidth(c.width);
            row->addWidget(edit);
            break;
        }
        case InquiryCriterion::Kind::SearchKey: {
            auto *key = new TwCombo(m_criteria);
            key->setObjectName(c.name);
            QStringList items;
            for (const InquiryKey &k : c.keys)
                items << k.caption;
            key->setEntries(items, items);
            key->setCurrentIndex(0);
            row->addWidget(key);
            auto *word = new TwEdit(m_criteria);
            word->setObjectName(c.name + QStringLiteral("Word"));
            word->setFixedWidth(c.width);
            if (c.maxLength > 0)
                word->setMaxLength(c.maxLength);
            row->addWidget(word);
            break;
        }
        case InquiryCriterion::Kind::Radio: {
            auto *box = new QWidget(m_criteria);
            box->setObjectName(c.name);
            auto *line = new QHBoxLayout(box);
            line->setContentsMargins(0, 0, 0, 0);
            auto *group = new QButtonGroup(box);
            for (int i = 0; i < c.items.size(); ++i) {
                auto *b = new QRadioButton(c.items[i], box);
                b->setObjectName(c.name + QString::number(i));
                b->setChecked(i == 0);
                group->addButton(b, i);
                line->addWidget(b);
            }
            row->addWidget(box);
            break;
        }
        case InquiryCriterion::Kind::Code: {
            auto *edit = new TwEdit(m_criteria);
            edit->setObjectName(c.name);
            edit->setMaxLength(c.maxLength);
            if (c.freeText) {
                edit->setTag(c.tag);
            } else {
                edit->setTag(c.letters ? 15 : 11); // Latin input: digits, or letters and digits
                if (c.letters)
                    edit->setCharCase(TwEdit::UpperCase);
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(c.letters ? QStringLiteral("[0-9A-Za-z]*") : QStringLiteral("[0-9]*")), edit));
            }
            edit->setFixedWidth(14 + 9 * c.maxLength);
            auto *button = new QToolButton(m_criteria);
            button->setObjectName(QStringLiteral("sbtSearch") + c.name.mid(3));
            button->setText(QStringLiteral("..."));
            TwLabel *name = nullptr;
            if (!c.unnamed) {
                name = new TwLabel(m_criteria);
                name->setObjectName(c.nameLabel.isEmpty() ? QStringLiteral("wlb") + c.name.mid(3) : c.nameLabel);
                name->setMinimumWidth(c.width);
            }
            for (QWidget *w : {static_cast<QWidget *>(edit), static_cast<QWidget *>(button), static_cast<QWidget *>(name)})
                if (w)
                    row->addWidget(w);
            Q_ASSERT(c.source);
            auto *field = new CodeField(edit, button, name, c.source(*this), {subjectOf(c), c.onlyUsed, c.required}, this);
            if (c.searchOnPick)
                field->OnPick = [this] { bbtSearchClick(); };
            m_codes.insert(c.name, field);
            break;
        }
        case InquiryCriterion::Kind::Dates: {
            const QString day = QStringLiteral("wlb") + c.name.mid(3);
            TwMaskEdit *from = CreateDateEdit(m_criteria, c.name + QStringLiteral("From"));
            TwLabel *fromDay = NewWeekdayLabel(m_criteria, day + QStringLiteral("From"));
            TwMaskEdit *to = CreateDateEdit(m_criteria, c.name + QStringLiteral("To"));
            TwLabel *toDay = NewWeekdayLabel(m_criteria, day + QStringLiteral("To"));
            for (QWidget *w : {static_cast<QWidget *>(from), static_cast<QWidget *>(fromDay),
                               static_cast<QWidget *>(new QLabel(QStringLiteral("~"), m_criteria)),
                               static_cast<QWidget *>(to), static_cast<QWidget *>(toDay)})
                row->addWidget(w);
            FollowWeekday(from, fromDay);
            FollowWeekday(to, toDay);
            break;
        }
        case InquiryCriterion::Kind::Button: {
            auto *button = new QPushButton(c.caption, m_criteria);
            button->setObjectName(c.name);
            row->addWidget(button);
            Q_ASSERT(c.press);
            connect(button, &QPushButton::clicked, this, [this, press = c.press] { RunAction([&] { press(*this); }); });
            break;
        }
        }
        row->addSpacing(8);
    }
    for (const auto &[name, text] : m_page.legends) {
        auto *legend = new QLabel(text, m_criteria);
        legend->setObjectName(name);
        row->addWidget(legend);
        row->addSpacing(12);
    }
    row->addStretch(1);
    PlaceOnSearchPanel(m_criteria);

    QHash<QString, QList<std::pair<TwCombo *, std::function<void(TwCombo &, const QString &)>>>> followers;
    for (const InquiryCriterion &c : m_page.criteria) {
        if (c.follows.isEmpty())
            continue;
        auto *follower = findChild<TwCombo *>(c.name);
        Q_ASSERT(follower && c.fillFrom);
        if (m_codes.contains(c.follows)) {
            followers[c.follows] << std::pair{follower, c.fillFrom};
            continue;
        }
        auto *leader = findChild<TwCombo *>(c.follows);
        Q_ASSERT(leader);
        connect(leader, &QComboBox::currentIndexChanged, this, [this, leader, follower, fill = c.fillFrom] {
            RunAction([&] { fill(*follower, leader->value()); });
        });
    }
    // a combo following a code field is refilled when a pick or leaving the edit changes it
    for (auto it = followers.cbegin(); it != followers.cend(); ++it)
        m_codes[it.key()]->OnChange = [field = m_codes[it.key()], list = it.value()] {
            for (const auto &[combo, fill] : list)
                fill(*combo, field->code());
        };
}

void TInquiryPage::buildColumns()
{
    rgrGrid->clearColumns();
    for (const InquiryColumn &c : std::as_const(m_columns)) {
        TRealGridColumn &g = rgrGrid->addColumn(c.title);
        g.setFieldName(c.field).setWidth(c.width).setAlignment(c.align).setVisible(shownOnGrid(c));
        if (numericFormat(c.format))
            g.setDataType(FieldType::Numeric);
        if (!c.format.isEmpty())
            g.setDisplayFormat(c.format);
        if (c.flags & col::Sum)
            g.setFooterStyle(wcsDown);
        if (!c.group.isEmpty())
            g.setGroup(c.group);
        if (c.flags & col::Sort)
            g.setRadioColumns(m_page.sorts.value(0) == c.field   ? 991
                              : m_page.sorts.value(1) == c.field ? 992
                                                                 : 999);
    }
    rgrGrid->setFooterVisible(true);
}

void TInquiryPage::drawRuns()
{
    if (m_page.runs.isEmpty())
        return;
    QList<InquiryColumn> columns;
    m_runParams.clear();
    QList<QList<InquiryRunColumn>> drawn;
    for (int r = 0; r < m_page.runs.size(); ++r) {
        drawn << m_page.runs[r].columns(*this);
        m_runItems[r].clear();
        for (const InquiryRunColumn &c : std::as_const(drawn.last())) {
            if (!c.sql.isEmpty())
                m_runItems[r] << c.sql;
            m_runParams << c.params;
        }
    }
    const auto placeRuns = [&](const QString &after) {
        for (int r = 0; r < m_page.runs.size(); ++r)
            if (m_page.runs[r].after == after)
                for (const InquiryRunColumn &c : std::as_const(drawn[r]))
                    columns << c.column;
    };
    placeRuns(QString());
    for (const InquiryColumn &c : m_page.columns) {
        columns << c;
        placeRuns(c.field);
    }

    const auto fields = [](const QList<InquiryColumn> &list) {
        QStringList out;
        for (const InquiryColumn &c : list)
            out << c.field;
        return out;
    };
    const bool rebuild = fields(columns) != fields(m_columns);
    m_columns = columns;
    if (rebuild) {
        buildColumns();
        m_fieldsChecked = false;
    } else {
        for (int c = 0; c < m_columns.size(); ++c)
            rgrGrid->column(c).setTitle(m_columns[c].title);
    }
    for (int c = 0; c < m_columns.size(); ++c)
        rgrGrid->column(c).setVisible(shownOnGrid(m_columns[c]));
    if (rebuild)
        GridColumnsChanged();
}

void TInquiryPage::FormCreate()
{
    // the session's kind of hotel is known by now
    for (int c = 0; c < m_columns.size(); ++c)
        rgrGrid->column(c).setVisible(shownOnGrid(m_columns[c]));
    for (const InquiryCriterion &c : m_page.criteria)
        if (c.membershipOnly) {
            QList<QWidget *> shown{findChild<QWidget *>(c.name), findChild<QWidget *>(QStringLiteral("lbl") + c.name.mid(3))};
            if (const CodeField *field = m_codes.value(c.name))
                shown << findChild<QWidget *>(QStringLiteral("sbtSearch") + c.name.mid(3)) << field->nameLabel();
            for (QWidget *w : shown)
                if (w)
                    w->setVisible(MembershipHotel);
        }
    qryQuery.setSql(statement());
    TfrmDZS010::FormCreate();
    for (const InquiryCriterion &c : m_page.criteria)
        if (c.place)
            m_codes.value(c.name)->setCode(CurUpjangCode);
    // A declaration names both default sorts: the second combo takes its own, whatever
    // the columns' order on the grid (the marks alone let the first carry the second).
    if (SortCombosUsed() && m_page.sorts.size() > 1 && cboSort2->values().contains(m_page.sorts[1]))
        cboSort2->setValue(m_page.sorts[1]);
    for (const InquiryCriterion &c : m_page.criteria) {
        if (c.kind == InquiryCriterion::Kind::Combo && c.fill)
            c.fill(*findChild<TwCombo *>(c.name));
        else if (c.kind == InquiryCriterion::Kind::Combo && c.fillFrom)
            c.fillFrom(*findChild<TwCombo *>(c.name), CriterionValue(c.follows));
    }
    if (m_page.period == Period::MonthStart && TaskDate.size() == 8)
        medDateFrom->setValue(TaskDate.left(6) + QStringLiteral("01"));
    for (const InquiryCriterion &c : m_page.criteria)
        if (c.kind == InquiryCriterion::Kind::Dates) {
            findChild<TwMaskEdit *>(c.name + QStringLiteral("From"))->setValue(medDateFrom->value());
            findChild<TwMaskEdit *>(c.name + QStringLiteral("To"))->setValue(medDateTo->value());
        }
    // drawn once the dates and criteria hold their first values
    drawRuns();
}

int TInquiryPage::ColumnOf(QStringView field) const
{
    const int c = rgrGrid->columnOfField(field);
    if (c < 0)
        throw EAppError(QStringLiteral("%1: 화면에 %2 열이 없습니다.").arg(objectName(), field.toString()));
    return c;
}

QString TInquiryPage::CriterionValue(const QString &name) const
{
    for (const InquiryCriterion &c : m_page.criteria) {
        if (c.name != name)
            continue;
        switch (c.kind) {
        case InquiryCriterion::Kind::Combo:
            return findChild<TwCombo *>(name)->value();
        case InquiryCriterion::Kind::Edit:
            return findChild<TwEdit *>(name)->text().trimmed();
        case InquiryCriterion::Kind::SearchKey:
            return findChild<TwEdit *>(name + QStringLiteral("Word"))->text().trimmed();
        case InquiryCriterion::Kind::Radio:
            return radioValue(findChild<QWidget *>(name), c);
        case InquiryCriterion::Kind::Code:
            return m_codes.value(name)->code();
        case InquiryCriterion::Kind::Dates:
            return findChild<TwMaskEdit *>(name + QStringLiteral("From"))->value() + u'~' +
                   findChild<TwMaskEdit *>(name + QStringLiteral("To"))->value();
        case InquiryCriterion::Kind::Button:
            return {};
        }
    }
    return {};
}

QString TInquiryPage::Place() const
{
    for (const InquiryCriterion &c : m_page.criteria)
        if (c.place)
            return CriterionValue(c.name);
    return CurUpjangCode;
}

void TInquiryPage::checkDates()
{
    for (const InquiryCriterion &c : m_page.criteria) {
        if (c.kind != InquiryCriterion::Kind::Dates || (c.membershipOnly && !MembershipHotel))
            continue;
        const QString day = QStringLiteral("wlb") + c.name.mid(3);
        const struct
        {
            TwMaskEdit *edit;
            TwLabel *label;
            QString error;
        } ends[] = {{findChild<TwMaskEdit *>(c.name + QStringLiteral("From")), findChild<TwLabel *>(day + QStringLiteral("From")),
                     subjectOf(c) + QStringLiteral(" 시작일자가 잘못 입력되었습니다.")},
                    {findChild<TwMaskEdit *>(c.name + QStringLiteral("To")), findChild<TwLabel *>(day + QStringLiteral("To")),
                     subjectOf(c) + QStringLiteral(" 종료일자가 잘못 입력되었습니다.")}};
        for (const auto &e : ends) {
            if (!e.edit->isBlank() && !IsDate8(e.edit->value())) {
                ShowErrorDialog(e.error);
                e.label->clear();
                e.edit->setFocus();
                throw EAbort();
            }
        }
        const auto &[from, to] = ends;
        if (!from.edit->isBlank() && !to.edit->isBlank() && from.edit->value() > to.edit->value()) {
            ShowErrorDialog(subjectOf(c) + QStringLiteral(" 종료일자가 시작일자 이전으로 입력되었습니다."));
            to.label->clear();
            to.edit->setFocus();
            throw EAbort();
        }
    }
}

void TInquiryPage::checkCodes()
{
    for (const InquiryCriterion &c : m_page.criteria) {
        if (c.kind != InquiryCriterion::Kind::Code || (c.membershipOnly && !MembershipHotel))
            continue;
        CodeField *field = m_codes.value(c.name);
        if (field->edit()->text() != field->code())
            field->edit()->setText(field->code());
        // the name looked up afresh, as leaving the field does
        field->Exit();
        QString refusal;
        if (field->code().isEmpty()) {
            if (c.required)
                refusal = subjectOf(c) + QStringLiteral("을(를) 입력하여 주십시요.");
        } else if (field->name().isEmpty() && !c.unknownSearched) {
            refusal = subjectOf(c) + (c.unknownAsMissing ? QStringLiteral("을(를) 입력하여 주십시요.")
                                                         : QStringLiteral("이(가) 잘못 입력되었습니다."));
        }
        if (refusal.isEmpty())
            continue;
        ShowErrorDialog(refusal);
        field->edit()->setFocus();
        throw EAbort();
    }
}

QString TInquiryPage::criteriaKey() const
{
    QStringList parts{medDateFrom->value(), medDateTo->value()};
    if (SortCombosUsed())
        parts << cboSort1->value() << cboSort2->value();
    for (const InquiryCriterion &c : m_page.criteria) {
        if (c.kind == InquiryCriterion::Kind::SearchKey)
            parts << QString::number(findChild<TwCombo *>(c.name)->currentIndex());
        parts << CriterionValue(c.name);
    }
    return parts.join(u'\x1f');
}

QString TInquiryPage::statement() const
{
    QStringList lines;
    for (const InquiryCriterion &c : m_page.criteria) {
        if (c.kind == InquiryCriterion::Kind::SearchKey) {
            const auto *key = findChild<TwCombo *>(c.name);
            const int k = key ? key->currentIndex() : -1;
            if (k >= 0 && k < c.keys.size() && !CriterionValue(c.name).isEmpty())
                lines << c.keys[k].sql;
        } else if (c.lineFor) {
            if (const QString line = c.lineFor(CriterionValue(c.name)); !line.isEmpty())
                lines << line;
        } else if (!c.sql.isEmpty() && !CriterionValue(c.name).isEmpty()) {
            lines << c.sql;
        }
    }
    QString sql = m_page.sql;
    for (int r = 0; r < m_page.runs.size(); ++r) {
        QString items;
        for (const QString &item : m_runItems[r])
            items += item + QStringLiteral(",\n");
        sql.replace(m_page.runs[r].marker, items);
    }
    const QString marker = QStringLiteral("/*criteria*/");
    const QString added = lines.join(u'\n');
    if (sql.contains(marker))
        return sql.replace(marker, added);
    if (added.isEmpty())
        return sql;
    QStringList all = sql.split(u'\n');
    const bool ordered = !all.isEmpty() && all.last().toUpper().contains(QLatin1String("ORDER BY"));
    all.insert(ordered ? all.size() - 1 : all.size(), added);
    return all.join(u'\n');
}

void TInquiryPage::bbtSearchClick()
{
    FormKit::requireUsable(bbtSearch);
    DropUnfinished();
    checkDates();
    checkCodes();
    if (m_page.period == Period::OneDate)
        medDateTo->setValue(medDateFrom->value());
    drawRuns();
    qryQuery.setSql(statement());
    const QStringList present = qryQuery.paramNames();
    const auto bindIf = [&](const QString &name, const QString &value) {
        if (present.contains(name))
            qryQuery.bind(name, value);
    };
    bindIf(QStringLiteral("ADATE_FROM"), medDateFrom->value());
    bindIf(QStringLiteral("ADATE_TO"), medDateTo->value());
    bindIf(QStringLiteral("ATASK_DATE"), medDateFrom->value());
    bindIf(QStringLiteral("AUPJANG_CODE"), Place());
    for (const auto &[name, value] : m_page.params)
        qryQuery.bind(name, value);
    for (const auto &[name, value] : std::as_const(m_runParams))
        qryQuery.bind(name, value);
    for (const InquiryCriterion &c : m_page.criteria) {
        QString value = CriterionValue(c.name);
        if (c.kind == InquiryCriterion::Kind::SearchKey) {
            const int k = findChild<TwCombo *>(c.name)->currentIndex();
            if (value.isEmpty() || k < 0 || k >= c.keys.size())
                continue;
            const QString bound = c.keys[k].bind ? c.keys[k].bind(value) : value;
            // the word as the key reads it (a member number widened)
            findChild<TwEdit *>(c.name + QStringLiteral("Word"))->setText(value);
            bindIf(c.param.isEmpty() ? QStringLiteral("AWORD") : c.param, bound);
            continue;
        }
        if (c.kind == InquiryCriterion::Kind::Button)
            continue;
        if (c.kind == InquiryCriterion::Kind::Dates) {
            // an end left blank is open
            const auto *from = findChild<TwMaskEdit *>(c.name + QStringLiteral("From"));
            const auto *to = findChild<TwMaskEdit *>(c.name + QStringLiteral("To"));
            bindIf(c.param + QStringLiteral("_FROM"), from->isBlank() ? QStringLiteral("11111111") : from->value());
            bindIf(c.param + QStringLiteral("_TO"), to->isBlank() ? QStringLiteral("99991231") : to->value());
            continue;
        }
        if (c.kind == InquiryCriterion::Kind::Combo) {
            // a combo still without entries: nothing to search yet
            const auto *combo = findChild<TwCombo *>(c.name);
            if (combo->count() == 0 || combo->currentIndex() < 0)
                throw EAbort();
        }
        if (c.param.isEmpty() || (!c.sql.isEmpty() && value.isEmpty()))
            continue;
        if (c.lineFor)
            bindIf(c.param, c.bind ? c.bind(value) : value);
        else
            qryQuery.bind(c.param, c.bind ? c.bind(value) : value);
    }
    BindCriteria(qryQuery);
    if (!m_fieldsChecked)
        checkFields();
    TfrmDZS010::bbtSearchClick();
    m_searchedKey = criteriaKey();
}

void TInquiryPage::checkFields()
{
    const QStringList fields = QueryFieldNames(qryQuery);
    for (const InquiryColumn &c : std::as_const(m_columns))
        if (!fields.contains(c.field))
            throw EAppError(QStringLiteral("%1: 조회문에 %2 필드가 없습니다.").arg(objectName(), c.field));
    m_fieldsChecked = true;
}

QString TInquiryPage::PeriodLine() const
{
    QString line = m_page.periodTitle + QStringLiteral(" : ") + DateWithDay(medDateFrom->value());
    if (m_page.period == Period::Range || m_page.period == Period::MonthStart)
        line += QStringLiteral(" ~ ") + DateWithDay(medDateTo->value());
    return line;
}

QString TInquiryPage::ConditionLine() const
{
    QList<std::pair<int, QString>> parts; // by print order, else the panel's
    for (const InquiryCriterion &c : m_page.criteria) {
        if (!c.printed)
            continue;
        QString text;
        switch (c.kind) {
        case InquiryCriterion::Kind::Combo:
            text = findChild<TwCombo *>(c.name)->currentText();
            break;
        case InquiryCriterion::Kind::Edit:
            text = CriterionValue(c.name);
            break;
        case InquiryCriterion::Kind::SearchKey:
            if (CriterionValue(c.name).isEmpty())
                continue;
            parts << std::pair{c.printOrder, findChild<TwCombo *>(c.name)->currentText() + QStringLiteral(" : ") +
                                                 CriterionValue(c.name)};
            continue;
        case InquiryCriterion::Kind::Radio:
            for (auto *b : findChild<QWidget *>(c.name)->findChildren<QRadioButton *>())
                if (b->isChecked())
                    text = b->text();
            break;
        case InquiryCriterion::Kind::Code:
            // the chosen code's name
            if (const CodeField *field = m_codes.value(c.name); !field->code().isEmpty())
                text = c.printsCode ? field->code() : field->name();
            break;
        case InquiryCriterion::Kind::Dates:
            text = FormatDate8(findChild<TwMaskEdit *>(c.name + QStringLiteral("From"))->value()) +
                   QStringLiteral(" ~ ") + FormatDate8(findChild<TwMaskEdit *>(c.name + QStringLiteral("To"))->value());
            break;
        case InquiryCriterion::Kind::Button:
            continue;
        }
        parts << std::pair{c.printOrder, (c.printCaption.isEmpty() ? c.caption : c.printCaption) +
                                             QStringLiteral(" : ") + text};
    }
    std::stable_sort(parts.begin(), parts.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList texts;
    for (const auto &part : std::as_const(parts))
        texts << part.second;
    return QStringLiteral("조회조건 : ") + texts.join(m_page.conditionSeparator);
}

QString TInquiryPage::SortLine() const
{
    if (!SortCombosUsed())
        return QStringLiteral("정렬순서 : ") + m_page.sortText;
    return QStringLiteral("정렬순서 : ") + cboSort1->currentText() + QStringLiteral(", ") + cboSort2->currentText();
}

std::unique_ptr<TfrmDZP002> TInquiryPage::CreateReport()
{
    return std::make_unique<TListReport>(m_page, m_columns);
}

void TInquiryPage::bbtPrintClick()
{
    if (m_page.searchBeforePrint && criteriaKey() != m_searchedKey) {
        FormKit::requireUsable(IsPreview() ? bbtPreview : bbtPrint);
        bbtSearchClick();
    }
    TfrmDZS010::bbtPrintClick();
    const std::unique_ptr<TfrmDZP002> report = CreateReport();
    report->qrlSearchDuration->setCaption(PeriodLine());
    report->qrlCondition->setCaption(m_page.conditionPrinted ? ConditionLine() : QString());
    report->qrlSearchSort->setCaption(SortLine());
    report->CopyQuery(qryQuery);
    {
        WaitCursor wait;
        report->cdsQuery.open();
    }
    if (IsPreview()) {
        report->Preview();
        return;
    }
    WaitCursor wait;
    LastPrintFile = report->Print();
}

bool TInquiryPage::CountsInSums(int record) const
{
    return !m_page.level || m_page.level(InquiryRow(cdsQuery, record)) == 0;
}

void TInquiryPage::DrillDown(int row)
{
    if (!cdsQuery.active() || row < 0 || row >= cdsQuery.recordCount())
        return;
    const InquiryRow values(cdsQuery, row);
    if (m_page.drill.kind == InquiryDrill::Kind::ByOutYn) {
        if (values[u"OUT_YN"] == QLatin1String("N"))
            OpenDAI020With(values[u"ROOM_NO"]);
        else
            OpenDCI050With(values[u"RSV_NO"], values[u"MANAGE_NO"]);
    } else if (m_page.drill.open) {
        m_page.drill.open(*this, values);
    }
}
