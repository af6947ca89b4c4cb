/*
 * Builds the sales-target upload screen and its twin with visit counts. The constructor adds the
 * month and business-place fields, the sheet-name and row-count labels and the upload button, and
 * hides the grid's own save, add, delete and print. Loading reads the first worksheet through
 * ReadFirstWorksheet into read-only grid rows, and m_lines records the sheet line of each grid
 * row. The upload checks the month and the place, then calls PR_STI010MS_01 once per row inside
 * one save. Any refusal throws the whole pass away; if the clerk agrees, a second pass stores only
 * the accepted rows, and m_inserted and m_refused keep the outcome.
 */
#include "STI020.h"

#include "SheetReader.h"

#include "app/base/CommonFuncs.h"
#include "app/base/FieldKeys.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/base/RefuseField.h"
#include "app/forms/GridFields.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// The fields every target row sends, each as "A" + field.
const char16_t *const kTargetFields[] = {u"SALE_DATE", u"UPJANG_CODE", u"DIVISION",
                                         u"ROOMS",     u"GUESTS",      u"SALE_AMT"};
// Refusals listed in one message; the rest are counted.
constexpr int kListed = 20;

} // namespace

TfrmSTI020::TfrmSTI020(QWidget *parent) : TfrmSTI020(QStringLiteral("STI020"), false, parent) {}

// The twin passes visits = true, which adds the VISIT_QTY column and sends its rows to JH010MS
// instead of JH020MS.
TfrmSTI030::TfrmSTI030(QWidget *parent) : TfrmSTI020(QStringLiteral("STI030"), true, parent) {}

TfrmSTI020::TfrmSTI020(const QString &programId, bool visits, QWidget *parent)
    : TfrmSZI040(parent), m_programId(programId), m_visits(visits)
{
    setObjectName(QStringLiteral("frm") + programId);
    setWindowTitle(visits ? QStringLiteral("영업목표 업로드(방문객수)") : QStringLiteral("영업목표 업로드"));

    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(QStringLiteral("목표등록 월"), criteria));
    mdtWorkDate = new TwMaskEdit(criteria);
    mdtWorkDate->setObjectName(QStringLiteral("mdtWorkDate"));
    // FormCreate fills this with the first six characters of today's text, and btnSave1Click
    // accepts only six characters that form a valid yyyyMM.
    mdtWorkDate->setEditMask(QStringLiteral("9999-99;0; "));
    mdtWorkDate->setMinimumWidth(70);
    mdtWorkDate->setMaximumWidth(80);
    row->addWidget(mdtWorkDate);
    row->addWidget(new QLabel(QStringLiteral("영업장"), criteria));
    edt_Upjang_No = new TwEdit(criteria);
    edt_Upjang_No->setObjectName(QStringLiteral("edt_Upjang_No"));
    // Four digits at most: the name lookup at the textChanged handler runs only once the code has
    // exactly four characters.
    edt_Upjang_No->setMaxLength(4);
    edt_Upjang_No->setTag(FieldTag::Digits);
    edt_Upjang_No->setMinimumWidth(50);
    edt_Upjang_No->setMaximumWidth(60);
    bbt_Upjang_No = new QToolButton(criteria);
    bbt_Upjang_No->setObjectName(QStringLiteral("bbt_Upjang_No"));
    bbt_Upjang_No->setText(QStringLiteral("..."));
    bbt_Upjang_No->setFocusPolicy(Qt::NoFocus);
    wlb_Upjang_No = new TwLabel(criteria);
    wlb_Upjang_No->setObjectName(QStringLiteral("wlb_Upjang_No"));
    wlb_Upjang_No->setMinimumWidth(140);
    wlb_Upjang_No->setBorderStyle(TwLabel::Single);
    row->addWidget(edt_Upjang_No);
    row->addWidget(bbt_Upjang_No);
    row->addWidget(wlb_Upjang_No);
    panName = new QLabel(QStringLiteral("[테이블명]"), criteria);
    panName->setObjectName(QStringLiteral("panName"));
    panName->setMinimumWidth(120);
    panCnt = new QLabel(QStringLiteral("[입력건수]"), criteria);
    panCnt->setObjectName(QStringLiteral("panCnt"));
    panCnt->setMinimumWidth(60);
    row->addWidget(panName);
    row->addWidget(panCnt);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);
    bbtSearch->setText(QStringLiteral("불러오기(F3)"));

    btnSave1 = FormKit::createButton(panButtons, QStringLiteral("btnSave1"), QStringLiteral(" 업데이트"));
    // Index 0 puts the upload button first in the button row.
    buttonRow()->insertWidget(0, btnSave1);
    // the upload is this screen's only write: the grid's own save, add and delete stay off
    for (QWidget *w :
         {static_cast<QWidget *>(bbtSave), static_cast<QWidget *>(bbtAdd), static_cast<QWidget *>(bbtDelete)})
        w->hide();
    bbtPrint->hide();
    bbtPreview->hide();
    // The hotkeys go off as well as the buttons, so a shortcut cannot reach the hidden actions.
    popHotkeySave->setEnabled(false);
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);

    // The order of these specs is the order of the sheet's columns, because LoadFile maps sheet
    // column c to grid column c. SALE_DATE is A and SALE_AMT is F; REMARKS is G here, and H in the
    // twin, where VISIT_QTY takes G.
    QStringList specs{
        QStringLiteral("목표등록일자;field=SALE_DATE;width=90;align=center;readonly"),
        QStringLiteral("업장코드;field=UPJANG_CODE;width=70;align=center;readonly"),
        QStringLiteral("Division;field=DIVISION;width=90;readonly"),
        QStringLiteral("Rooms;field=ROOMS;width=60;align=right;readonly"),
        QStringLiteral("Guests;field=GUESTS;width=60;align=right;readonly"),
        QStringLiteral("목표금액;field=SALE_AMT;width=120;align=right;type=num;format=#,##0;readonly")};
    if (visits)
        specs << QStringLiteral("Visit_Qty;field=VISIT_QTY;width=70;align=right;readonly");
    specs << QStringLiteral("REMARK;field=REMARKS;width=200;readonly");
    rgrGrid->setColumnSpecs(specs);

    FormKit::bind(btnSave1, &QPushButton::clicked, this, &TfrmSTI020::btnSave1Click);
    FormKit::bind(bbt_Upjang_No, &QToolButton::clicked, this, &TfrmSTI020::bbt_Upjang_NoClick);
    // Every edit looks the name up again. A code that is not four characters long empties the
    // label, and btnSave1Click takes an empty label as an invalid place.
    connect(edt_Upjang_No, &QLineEdit::textChanged, this, [this](const QString &code) {
        RunAction([this, code] {
            wlb_Upjang_No->setText(code.size() == 4 ? GetUpjangName(code, true) : QString());
        });
    });
}

void TfrmSTI020::FormCreate()
{
    // The base setup runs first; then the month defaults to the current year-month and the place
    // to the session's own business place.
    TfrmSZI040::FormCreate();
    mdtWorkDate->setValue(GetTodayText().left(6));
    edt_Upjang_No->setText(CurUpjangCode);
}

void TfrmSTI020::bbt_Upjang_NoClick()
{
    QString code, name;
    // A cancelled picker changes nothing. Setting the text fires the textChanged lookup, which
    // fills the name label.
    if (!PickUpjang(code, name, true))
        return;
    edt_Upjang_No->setText(code);
}

void TfrmSTI020::clearSheet()
{
    rgrGrid->clearRows();
    m_lines.clear();
    panName->setText({});
    panCnt->setText(QStringLiteral("0"));
    // With m_loaded false, btnSave1Click returns at once without doing anything.
    m_loaded = false;
}

void TfrmSTI020::bbtSearchClick()
{
    FormKit::requireUsable(bbtSearch);
    QFileDialog dialog(this, QString(), QString(), QStringLiteral("Excel 파일(*.xlsx *.xls)"));
    dialog.setObjectName(QStringLiteral("dlgOpen"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    // A cancelled dialog keeps the sheet already on the screen, since the clear happens only in
    // LoadFile.
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    LoadFile(dialog.selectedFiles().constFirst());
}

void TfrmSTI020::LoadFile(const QString &fileName)
{
    // The screen is cleared before the read, so a file that cannot be read leaves an empty grid
    // rather than the old sheet.
    clearSheet();
    Sheet sheet;
    try {
        sheet = ReadFirstWorksheet(fileName);
    } catch (const EAppError &e) {
        ShowErrorDialog(e.message());
        // After the message, EAbort ends the action quietly.
        throw EAbort();
    }
    const int columns = rgrGrid->colCount();
    DataSet rows;
    std::vector<FieldDef> fields;
    // The data set takes the grid's field names in grid order; sheet cells beyond the grid's
    // column count are cut off by the mid call below.
    for (int c = 0; c < columns; ++c)
        fields.push_back(FieldDef{rgrGrid->column(c).fieldName()});
    rows.setFields(fields);
    // the first row holds the titles; rows without any cell are not data either, but
    // count as lines of the sheet
    for (size_t r = 1; r < sheet.rows.size(); ++r) {
        QStringList cells = sheet.rows[r].mid(0, columns);
        if (cells.join(QString()).trimmed().isEmpty())
            continue;
        // Lines are 1-based and include the title row. Example: sheet rows 0 (titles), 1 (data), 2
        // (blank), 3 (data) give grid rows 0 and 1 with m_lines {2, 4}.
        m_lines << int(r) + 1;
        // Short rows are padded with empty cells so that each row has a value for every field.
        while (cells.size() < columns)
            cells << QString();
        for (QString &c : cells)
            c = c.trimmed();
        rows.appendRow(std::vector<QString>(cells.begin(), cells.end()));
    }
    rgrGrid->loadRows(rows, RowStatus::Unchanged);
    panName->setText(sheet.name);
    panCnt->setText(QString::number(rows.recordCount()));
    m_loaded = true;
    // Edit mode greys the search panel, which is why keepUploadFieldsUsable runs right after it.
    if (bbtSearch->isEnabled() && bbtSearch->isVisible())
        EnterEditMode();
    keepUploadFieldsUsable();
}

// A disabled parent disables its children, so the walk enables each control and every ancestor up
// to the form. The load button itself is not touched.
void TfrmSTI020::keepUploadFieldsUsable()
{
    // the edit mode greys the search panel and its every control: the panel (the load
    // button stays off) and these three come back
    for (QWidget *w : {static_cast<QWidget *>(mdtWorkDate), static_cast<QWidget *>(edt_Upjang_No),
                       static_cast<QWidget *>(bbt_Upjang_No)})
        for (QWidget *p = w; p && p != this; p = p->parentWidget())
            p->setEnabled(true);
}

void TfrmSTI020::bbtCancelClick()
{
    // The base cancel runs first, then the sheet is dropped and both labels return to their
    // placeholders.
    TfrmSZI040::bbtCancelClick();
    clearSheet();
    // the screen as it opened: no sheet, no count
    panName->setText(QStringLiteral("[테이블명]"));
    panCnt->setText(QStringLiteral("[입력건수]"));
}

void TfrmSTI020::btnSave1Click()
{
    // With nothing loaded, or no rows to send, the click does nothing.
    if (!m_loaded || rgrGrid->rowCount() == 0)
        return;
    const QString month = mdtWorkDate->value().trimmed();
    // "01" is appended so that a month can be checked as a date: "202402" becomes 20240201, which
    // is valid, while "202413" fails.
    if (month.size() != 6 ||
        !QDate::fromString(month + QStringLiteral("01"), QStringLiteral("yyyyMMdd")).isValid()) {
        RefuseField(mdtWorkDate, QStringLiteral("목표등록 월이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    const QString upjang = edt_Upjang_No->text().trimmed();
    // An empty name label means the code is not four characters long or the lookup found no place.
    if (upjang.isEmpty() || wlb_Upjang_No->text().isEmpty()) {
        RefuseField(edt_Upjang_No, upjang.isEmpty()
                                       ? QStringLiteral("영업장코드을(를) 입력하여 주십시요.")
                                       : QStringLiteral("영업장코드이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    ShowStatusMessage(QStringLiteral("영업장 목표 정보를 업데이트 합니다."));
    // The outcome is reset first, so any early return reports 0 inserted and none refused.
    m_inserted = 0;
    m_refused.clear();
    // One pass over the grid rows `which` in one transaction: stored when every row is
    // taken; a refused row rolls the pass back, its line and reason listed.
    QStringList refused;
    QList<int> good;
    bool refusedAny = false;
    // The pass writes into refused, good and refusedAny by reference. refusedAny tells a pass
    // ended by refused rows apart from one that failed for any other reason.
    const auto pass = [&](const QList<int> &which, SaveOptions::Confirm confirm) {
        SaveOptions save;
        save.owner = this;
        save.passwordProgram = m_programId;
        save.report = SaveOptions::Report::InputScreen;
        save.confirm = confirm;
        refusedAny = false;
        return RunSave(save, [&](const WriteAuthor &author) {
            // Both lists are cleared at the start of the body, so they describe only the rows of
            // this pass.
            refused.clear();
            good.clear();
            StoredProc proc(&frmZZD000->dbsDB);
            proc.setProcName(QStringLiteral("PR_STI010MS_01"));
            // ATARGET picks the target table: JH010MS for the visits twin, JH020MS otherwise.
            proc.paramByName(u"ATARGET")
                .setValue(m_visits ? QStringLiteral("JH010MS") : QStringLiteral("JH020MS"));
            proc.bind(u"AWORK_MONTH", month);
            proc.bind(u"AWORK_UPJANG", upjang);
            proc.bind(u"AU_EMP_NO", author.empNo);
            proc.bind(u"AU_IP", author.ip);
            // The same procedure object is reused for each row. Each field is bound under "A" plus
            // its name, for example ASALE_DATE, and the per-pass values stay bound.
            for (int r : which) {
                for (const char16_t *field : kTargetFields)
                    proc.bind(u'A' + QString::fromUtf16(field), GridCell(*rgrGrid, field, r));
                proc.bind(u"AVISIT_QTY", m_visits ? GridCell(*rgrGrid, u"VISIT_QTY", r) : QString());
                proc.bind(u"AREMARKS", GridCell(*rgrGrid, u"REMARKS", r));
                proc.execProc();
                // A non-empty message is that row's refusal. The loop continues, so one pass
                // collects every refusal before the rollback.
                const QString refusal = proc.errorMsg();
                if (refusal.isEmpty())
                    good << r;
                else
                    refused << QStringLiteral("%1행: %2").arg(m_lines.value(r, r + 2)).arg(refusal);
            }
            if (!refused.isEmpty()) {
                // nothing of a sheet with refused rows stays before the clerk says so
                refusedAny = true;
                throw EAbort();
            }
        });
    };
    // Example: 30 accepted and 25 refused give "입력가능 30건, 오류 25건", then the first 20 refusals and
    // "외 5건", each on its own \r-separated line.
    const auto reportOf = [&] {
        QStringList listed = refused.mid(0, kListed);
        if (refused.size() > kListed)
            listed << QStringLiteral("외 %1건").arg(refused.size() - kListed);
        return QStringLiteral("입력가능 %1건, 오류 %2건\r\r").arg(good.size()).arg(refused.size()) +
               listed.join(u'\r');
    };
    QList<int> all;
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        all << r;
    // The first pass covers every grid row and asks for the operator's password.
    bool saved = pass(all, SaveOptions::Confirm::OperatorPassword);
    ShowStatusMessage({});
    // Only a pass ended by refused rows reaches the question; any other failure returns at the
    // check after this block.
    if (!saved && refusedAny) {
        // the question comes after the transaction has ended: nothing waits on the clerk
        const QString report = reportOf();
        // When every row was refused there is nothing left to offer, so no question is asked.
        if (good.isEmpty()) {
            ShowErrorDialog(report + QStringLiteral("\r\r저장된 자료가 없습니다."));
            ShowStatusMessage(QStringLiteral("저장된 자료가 없습니다."));
            return;
        }
        if (!AskDialog(report + QStringLiteral("\r\r오류 행을 제외하고 저장하시겠습니까?"))) {
            ShowStatusMessage(QStringLiteral("저장된 자료가 없습니다."));
            return;
        }
        // The first pass's refusals are saved here because the second pass clears refused; they
        // are restored below so the outcome counts the excluded rows.
        const QStringList excluded = refused;
        ShowStatusMessage(QStringLiteral("영업장 목표 정보를 업데이트 합니다."));
        // The second pass sends only the accepted rows, with Confirm::Given in place of the
        // password prompt.
        saved = pass(QList<int>(good), SaveOptions::Confirm::Given);
        ShowStatusMessage({});
        if (!saved && refusedAny) {
            // another workstation stored some of them meanwhile
            ShowErrorDialog(reportOf() + QStringLiteral("\r\r저장된 자료가 없습니다."));
            ShowStatusMessage(QStringLiteral("저장된 자료가 없습니다."));
            return;
        }
        refused = excluded;
    }
    if (!saved)
        return;
    // After a stored pass, good holds exactly the rows that pass inserted.
    m_inserted = int(good.size());
    m_refused = refused;
    QString done = QStringLiteral("업데이트가 완료 되었습니다.\r\r입력 %1건").arg(m_inserted);
    // Example: 30 stored and 25 left out show "입력 30건, 제외 25건".
    if (!m_refused.isEmpty())
        done += QStringLiteral(", 제외 %1건").arg(m_refused.size());
    ShowInfo(done);
}
