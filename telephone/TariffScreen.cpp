/*
 * Common frame of the tariff screens. The constructor puts a form layout on the data panel.
 * addField and addCriterion then build edits, and every code field is recorded in m_codes with its
 * head, name label and optional name column. A picker click and leaving a code edit both end in
 * showName, which looks the code up and shows or stores its name. Searches and saves always bind
 * the site '01' before the base runs.
 */
#include "TariffScreen.h"

#include "DFH040.h"

#include "app/base/FieldNames.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "common/CodeLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TfrmDFTariff::TfrmDFTariff(const QString &objectName, const QString &caption, QWidget *parent)
    : TfrmDZI020(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    DataPanelMode = true;
    EditAfterEmptySearch = true;
    panData->setFixedWidth(300);
    // m_fields must exist before any addField call, so derived constructors call SetFields and
    // addField only after this constructor has run.
    m_fields = new QFormLayout(panData);
}

TwEdit *TfrmDFTariff::addField(const QString &label, const QString &name, const QString &field, int maxLength,
                               const QString &head, const QString &nameField)
{
    auto *edit = new TwEdit(panData);
    edit->setObjectName(name);
    edit->setHint(field);
    edit->setMaxLength(maxLength);
    // A plain field gets one form row and no m_codes entry, so edtExit never looks up a name for
    // it.
    if (head.isEmpty()) {
        m_fields->addRow(label, edit);
        return edit;
    }
    // A code field shares one form row with a fixed 60-pixel edit, a picker button and a name
    // label that takes the remaining width.
    auto *row = new QWidget(panData);
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    edit->setParent(row);
    edit->setFixedWidth(60);
    box->addWidget(edit);
    auto *button = new QToolButton(row);
    button->setObjectName(FieldNames::pickerOf(name));
    button->setText(QStringLiteral("…"));
    // The button takes no focus, so clicking it leaves focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    box->addWidget(button);
    auto *nameLabel = new TwLabel(row);
    nameLabel->setObjectName(FieldNames::labelOfStem(FieldNames::stem(name) + QStringLiteral("Name")));
    box->addWidget(nameLabel, 1);
    // the name shows the row's name field, as the list read it
    if (!nameField.isEmpty())
        nameLabel->setHint(nameField);
    m_fields->addRow(label, row);
    // Keyed by the edit's pointer. An empty nameField means the name is only shown, never written
    // into the grid.
    m_codes.insert(edit, {head, nameLabel, nameField});
    connect(button, &QToolButton::clicked, this, [this, edit] { RunAction([&] { pick(edit); }); });
    return edit;
}

// All criteria share one row widget, created and placed on the search panel on the first call;
// later calls append to it.
TwEdit *TfrmDFTariff::addCriterion(const QString &label, const QString &name, const QString &head)
{
    if (!m_criteria) {
        m_criteria = new QWidget;
        new QHBoxLayout(m_criteria);
        m_criteria->layout()->setContentsMargins(0, 0, 0, 0);
        PlaceOnSearchPanel(m_criteria);
    }
    auto *box = static_cast<QHBoxLayout *>(m_criteria->layout());
    box->addWidget(new QLabel(label, m_criteria));
    auto *edit = new TwEdit(m_criteria);
    edit->setObjectName(name);
    edit->setFixedWidth(60);
    box->addWidget(edit);
    auto *button = new QToolButton(m_criteria);
    button->setObjectName(FieldNames::pickerOf(name));
    button->setText(QStringLiteral("…"));
    button->setFocusPolicy(Qt::NoFocus);
    box->addWidget(button);
    auto *nameLabel = new TwLabel(m_criteria);
    nameLabel->setMinimumWidth(100);
    box->addWidget(nameLabel);
    m_codes.insert(edit, {head, nameLabel, {}});
    connect(button, &QToolButton::clicked, this, [this, edit] { RunAction([&] { pick(edit); }); });
    return edit;
}

// Blank codes return empty without a query. "CORP" reads the carrier's name from SMDRCORP of site
// '01'. Any other head goes through GetCodeName.
QString TfrmDFTariff::CodeName(const QString &head, const QString &code)
{
    if (code.trimmed().isEmpty())
        return {};
    if (head == QLatin1String("CORP"))
        return LookupText(
            QStringLiteral("SELECT NAME FROM SMDRCORP WHERE SAUPJANGCD = '01' AND CODE = :ACODE"),
            {{u"ACODE", code}});
    return GetCodeName(head, code);
}

// The label is always updated. The row cell is written only when there is a name column, a current
// row and an edit bound to a grid column.
void TfrmDFTariff::showName(TwEdit *edit)
{
    const CodeField f = m_codes.value(edit);
    const QString name = CodeName(f.head, edit->text().trimmed());
    f.name->setText(name);
    const int r = rgrGrid->row();
    if (!f.nameField.isEmpty() && r >= 0 && BoundColumn(edit) >= 0)
        SetCell(f.nameField, name, r);
}

// Disabled or read-only edits are not picked. The picker starts from the trimmed text, and a
// cancelled pick leaves the edit unchanged.
void TfrmDFTariff::pick(TwEdit *edit)
{
    if (!edit->isEnabled() || edit->isReadOnly())
        return;
    const CodeField f = m_codes.value(edit);
    QString code = edit->text().trimmed(), name;
    const bool picked =
        f.head == QLatin1String("CORP") ? PickCarrier(code, name) : PickCommonCode(f.head, code, name);
    if (!picked)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->setText(code);
    showName(edit);
}

// Only edits registered in m_codes trigger a name lookup; the base edtExit runs in every case.
void TfrmDFTariff::edtExit(QWidget *sender)
{
    if (auto *edit = qobject_cast<TwEdit *>(sender); edit && m_codes.contains(edit))
        showName(edit);
    TfrmDZI020::edtExit(sender);
}

void TfrmDFTariff::bbtSearchClick()
{
    qryQuery.bind(u"ASAUPJANGCD", QStringLiteral("01"));
    TfrmDZI020::bbtSearchClick();
}

void TfrmDFTariff::SaveChanges()
{
    prcDProc.bind(u"ASAUPJANGCD", QStringLiteral("01"));
    TfrmDZI020::SaveChanges();
}

// Reads the grid cell of the current row, not the edit's text. With no current row it returns an
// empty string.
QString TfrmDFTariff::Typed(QStringView field) const
{
    const int r = rgrGrid->row();
    return r < 0 ? QString() : Cell(field, r).trimmed();
}
