/*
 * Runs a modal lookup over a caller's statement and reports the chosen code and name. The
 * constructor places the designer's search row and a read-only grid, and adds a Cancel button with
 * F8. The first show runs one search. Each search clears the previous result, rebinds the
 * parameters, rebuilds columns from the title row, fills the data rows and widens the columns and
 * window to the longest value. OK copies the current row's first two cells into m_code and m_name
 * before the base dialog confirms. OpenHelpPopup wraps the dialog, and LookupNameToLabel fills a
 * label through the shared frmZZD000 query.
 */
#include "SAH090.h"

#include "app/base/Modal.h"
#include "app/base/ZZD000.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_SAH090.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr TColor kColumnColor = 0xABEBBA; // light green

} // namespace

TfrmSAH090::TfrmSAH090(QWidget *owner, const QString &caption, const QString &sql, const QString &paramValue)
    : TfrmZZH010(owner), m_ui(new Ui::TfrmSAH090), m_sql(sql), m_paramValue(paramValue)
{
    auto *criteria = new QWidget(panSearch);
    m_ui->setupUi(criteria);
    lbl_Help_Form = m_ui->lbl_Help_Form;
    edtR_Help_Form = m_ui->edtR_Help_Form;
    PlaceOnSearchPanel(criteria);
    setWindowTitle(QStringLiteral("기본 Help"));
    resize(530, 295);
    lbl_Help_Form->setText(caption);

    grdR_Help = new TRealGrid(panMain);
    grdR_Help->setObjectName(QStringLiteral("grdR_Help"));
    grdR_Help->setReadOnly(true);
    grdR_Help->setOption(wgoRowSelect, true);
    grdR_Help->setRowHeight(18);
    grdR_Help->view()->horizontalHeader()->setFixedHeight(21);
    auto *main = new QVBoxLayout(panMain);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(grdR_Help);

    bbtCancel = FormKit::createButton(panButtons, QStringLiteral("bbtCancel"), QStringLiteral("취소(F8)"));
    // Cancel is placed immediately before OK in the button row.
    buttonRow()->insertWidget(buttonRow()->indexOf(bbtOK), bbtCancel);
    N1 = FormKit::addHotkey(this, QStringLiteral("N1"), QStringLiteral("취소"), QKeySequence(Qt::Key_F8));
    connect(N1, &QAction::triggered, bbtCancel, &QPushButton::click);
    bindHandler(bbtCancel, &QPushButton::clicked, &TfrmSAH090::bbtCancelClick);

    // Enter in the search text searches and takes the first row at once (the default
    // button follows); Enter and a double-click in the grid confirm.
    connect(edtR_Help_Form, &QLineEdit::returnPressed, this,
            [this] { runHandler([this] { bbtSearchClick(); }); });
    grdR_Help->OnDblClick = [this] { bbtOK->click(); };
    // Clearing the key keeps the grid from handling Enter itself once OK has been clicked.
    grdR_Help->OnKeyPress = [this](QChar &key) {
        if (key == u'\r') {
            key = QChar();
            bbtOK->click();
        }
    };
}

TfrmSAH090::~TfrmSAH090() = default;

void TfrmSAH090::showEvent(QShowEvent *e)
{
    TfrmZZH010::showEvent(e);
    // Only the first show searches; showing the dialog again keeps the list as it stands.
    if (m_shown)
        return;
    m_shown = true;
    edtR_Help_Form->setFocus(Qt::OtherFocusReason);
    bbtSearch->click();
}

void TfrmSAH090::bbtCancelClick()
{
    m_code.clear();
    m_name.clear();
    panSearch->setEnabled(true);
    bbtClose->setEnabled(true);
    grdR_Help->clearRows();
    grdR_Help->clearColumns();
    edtR_Help_Form->setFocus(Qt::OtherFocusReason);
}

// Each search starts from a cleared grid, because bbtCancelClick removes both rows and columns.
// Without that, the columns would be added again after the old ones.
void TfrmSAH090::bbtSearchClick()
{
    bbtCancelClick();
    TfrmZZH010::bbtSearchClick();
    // Reset so that widths come from this result alone and do not only grow across searches.
    m_longest = 19;
    qryQuery.setSql(m_sql);
    // Parameters are matched exactly as "PARAM" and "APARAM"; any other parameter is left unbound.
    for (const QString &name : qryQuery.paramNames()) {
        if (name == QLatin1String("PARAM"))
            qryQuery.bind(name, m_paramValue);
        else if (name == QLatin1String("APARAM"))
            qryQuery.bind(name, u'%' + edtR_Help_Form->text() + u'%');
    }
    qryQuery.open();
    const DataSet &rows = qryQuery.data();
    // The first row holds the titles. OK is offered when the row after it (or, with no
    // data, the title row itself) has a code.
    const int probe = rows.recordCount() > 1 ? 1 : 0;
    bbtOK->setEnabled(rows.recordCount() > 0 && !rows.value(probe, 0).isEmpty());

    for (int f = 0; f < rows.fieldCount(); ++f) {
        // With no records there is no title row, so the statement's field names serve as titles.
        const QString title = rows.recordCount() > 0 ? rows.value(0, f) : rows.fields()[size_t(f)].name;
        grdR_Help->addColumn(title)
            .setWidth(120)
            .setDataWidth(30)
            .setColor(kColumnColor)
            .setAlignment(Qt::AlignLeft | Qt::AlignVCenter)
            .setReadOnly(true);
    }
    // Starts at 1 to skip the title row, so titles never count toward m_longest.
    for (int r = 1; r < rows.recordCount(); ++r) {
        QStringList cells;
        for (int f = 0; f < rows.fieldCount(); ++f) {
            cells << rows.value(r, f);
            m_longest = qMax(m_longest, int(rows.value(r, f).size()));
        }
        grdR_Help->appendRow(RowStatus::Unchanged, cells);
    }
    qryQuery.close();
    // With no value longer than 19 characters the width is int(19*6.25) = 118. A 32-character
    // value gives 200, and three such columns resize the window to 3*200+50 = 650.
    const int width = int(m_longest * 6.25);
    for (int c = 0; c < grdR_Help->colCount(); ++c)
        grdR_Help->column(c).setWidth(width);
    resize(width * grdR_Help->colCount() + 50, height());
    if (grdR_Help->rowCount() > 0)
        grdR_Help->setRow(0);
}

void TfrmSAH090::bbtOKClick()
{
    // An empty list has nothing to pick: OK does nothing, as in every other picker.
    if (grdR_Help->rowCount() == 0)
        throw EAbort();
    // No current row (-1) is taken as the first row.
    const int row = qMax(0, grdR_Help->row());
    m_code = grdR_Help->cells(0, row);
    // A single-column result leaves the name empty.
    m_name = grdR_Help->colCount() > 1 ? grdR_Help->cells(1, row) : QString();
    TfrmZZH010::bbtOKClick();
}

void OpenHelpPopup(const QString &caption, const QString &sql, QString &code, QString &name,
                   const QString &paramValue)
{
    TfrmSAH090 popup(nullptr, caption, sql, paramValue);
    const bool ok = RunModal(popup) == QDialog::Accepted;
    // A cancelled popup leaves the caller's code as it was but clears the name.
    if (ok)
        code = popup.code();
    name = ok ? popup.name() : QString();
}

void LookupNameToLabel(QLabel *label, const QString &sql, const QString &paramValue)
{
    Query &q = frmZZD000->qryQuery;
    // The shared connection is opened on demand before the query runs.
    if (!frmZZD000->dbsDB.connected())
        frmZZD000->dbsDB.open();
    q.close();
    q.setSql(sql);
    // "param" is bound only when the statement declares it, so a statement without it still runs.
    if (q.findParam(u"param"))
        q.bind(u"param", paramValue);
    q.open();
    label->setText(q.fieldByName(u"name").asString());
}
