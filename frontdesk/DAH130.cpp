/*
 * Lists and replaces the member cards handed to the guests of the stay now in a room. The first
 * window activation runs the search, which finds the in-house stay in any business place, fills
 * the one-column grid from DA080MS and reads a list key through FN_DAH130_LIST. Add appends a row
 * preset to the next card number, and leaving a row rewrites its cell through NormalizeNo10. OK
 * confirms the operator, refuses duplicate numbers, and then inside SavePopupChanges sends one
 * delete call followed by an insert for every row. Every call carries the stay's keys and the list
 * key.
 */
#include "DAH130.h"

#include "app/base/LookupQuery.h"
#include "app/base/RefuseField.h"
#include "common/PopupSave.h"

#include "app/base/GridFill.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/forms/DZP040.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DAH130.h"

#include <QEvent>
#include <QSet>

#include <limits>

namespace {

// This is the grid's only column, the card number.
constexpr int ColCard = 0;

} // namespace

TfrmDAH130::TfrmDAH130(QWidget *owner, const QString &roomNo, const QString &empNo)
    : TfrmDZP000(owner), m_ui(new Ui::TfrmDAH130), m_empNo(empNo)
{
    setObjectName(QStringLiteral("frmDAH130"));
    setWindowTitle(QStringLiteral("발급 회원카드 입력"));
    resize(360, 420);
    m_ui->setupUi(panMain);
    PlaceOnSearchPanel(m_ui->panHeader);
    wlbRoomNo = m_ui->wlbRoomNo;
    wlbGuestName = m_ui->wlbGuestName;
    rgrGrid = m_ui->rgrGrid;
    wlbRoomNo->setText(roomNo);
    // Card numbers are at most 10 characters and are forced to upper case; the footer shows the
    // row count.
    rgrGrid->setColumnSpecs({QStringLiteral("카드번호;width=200;maxlen=10;upper;align=center;footer=count")});
    rgrGrid->setFooterVisible(true);
    rgrGrid->setOptions(rgrGrid->options() | TCustomRealGrid::wgoEditing |
                        TCustomRealGrid::wgoAlwaysShowSelection);
    // The grid's own inserting and deleting are off, so rows come and go only through the form's
    // Add and Delete, which also recount the footer.
    rgrGrid->setOption(TCustomRealGrid::wgoInserting, false);
    rgrGrid->setOption(TCustomRealGrid::wgoDeleting, false);
    rgrGrid->OnRowExit = [this](int row) { rgrGridRowExit(row); };
    // Enter is swallowed (key set to 0) and becomes Add, so pressing Enter on a card appends the
    // next number; the IME is switched to alphabet on the editor, or on the grid when no editor is
    // open.
    rgrGrid->OnKeyDown = [this](int &key, Qt::KeyboardModifiers) {
        SetImeAlpha(rgrGrid->editorWidget() ? rgrGrid->editorWidget() : rgrGrid);
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            bbtAddClick();
        }
    };
}

TfrmDAH130::~TfrmDAH130() = default;

bool TfrmDAH130::event(QEvent *e)
{
    const bool result = TfrmDZP000::event(e);
    // read on the first activation only: a later one (after the password popup or an
    // error box) must not drop the rows being edited; F3 reloads on purpose
    if (e->type() == QEvent::WindowActivate && !m_loaded) {
        m_loaded = true;
        runHandler([this] { bbtSearchClick(); });
    }
    return result;
}

void TfrmDAH130::bbtSearchClick()
{
    TfrmDZP000::bbtSearchClick();
    // keys of an earlier search must not survive a failed one: OK would write to them
    m_upjang.clear();
    m_rsvNo.clear();
    m_manageNo.clear();
    rgrGrid->clearRows();
    QString guestName;
    // On success this fills the three stay keys and the guest name; on failure the form is given a
    // Rejected result after the error box.
    if (!FindInHouseStayAnyUpjang(wlbRoomNo->text(), m_upjang, m_rsvNo, m_manageNo, guestName)) {
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다."));
        ModalResult = QDialog::Rejected;
        return;
    }
    wlbGuestName->setText(guestName);
    qryQuery.setSql(QStringLiteral("SELECT  CARD_NO"
                                   " FROM    DA080MS"
                                   " WHERE   UPJANG_CODE = :AUPJANG_CODE"
                                   " AND     RSV_NO = :ARSV_NO"
                                   " AND     MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"
                                   " ORDER BY CARD_NO"));
    qryQuery.bind(u"AUPJANG_CODE", m_upjang).bind(u"ARSV_NO", m_rsvNo).bind(u"AMANAGE_NO", m_manageNo);
    FillGridFromQuery(*rgrGrid, qryQuery);
    // The key is kept as read and is sent unchanged as AORI_LIST with every procedure call made by
    // OK.
    m_listKey = LookupText(QStringLiteral("SELECT FN_DAH130_LIST(:AUPJANG_CODE, :ARSV_NO, :AMANAGE_NO)"),
                           {{u"AUPJANG_CODE", m_upjang}, {u"ARSV_NO", m_rsvNo}, {u"AMANAGE_NO", m_manageNo}});
    // F3 stays usable in edit mode: it reloads the list and drops what was typed
    panSearch->setEnabled(true);
    bbtSearch->setEnabled(true);
}

void TfrmDAH130::bbtAddClick()
{
    TfrmDZP000::bbtAddClick();
    // The typed text is committed and normalised first, so the preset is computed from the value
    // that will be stored.
    rgrGrid->commitEditor();
    // the next number follows the widened one that will be stored
    rgrGridRowExit(rgrGrid->row());
    // For example, an empty grid presets "1", a last row of "41" presets "42", and a last row of
    // "A12" or of INT_MAX leaves the new row empty, so the increment cannot overflow.
    const int n = rgrGrid->rowCount();
    QString preset = QStringLiteral("1");
    if (n > 0) {
        // a card number that is no whole number leaves the new row empty
        bool ok = false;
        const int last = rgrGrid->cellValue(ColCard, n - 1).trimmed().toInt(&ok);
        preset = ok && last < std::numeric_limits<int>::max() ? QString::number(last + 1) : QString();
    }
    // The new row is marked Inserted; the footer count is redone and the cursor is put on its card
    // cell.
    const int r = rgrGrid->appendRow(RowStatus::Inserted, {preset});
    rgrGrid->recalcFooters();
    rgrGrid->setFocus(Qt::OtherFocusReason);
    rgrGrid->setCell(ColCard, r);
}

void TfrmDAH130::bbtDeleteClick()
{
    TfrmDZP000::bbtDeleteClick();
    const int r = rgrGrid->row();
    // When there is no current row (-1), nothing is removed.
    if (r < 0)
        return;
    rgrGrid->removeRow(r);
    rgrGrid->recalcFooters();
}

void TfrmDAH130::rgrGridRowExit(int row)
{
    // The row may be -1 or past the end after a removal; such calls do nothing.
    if (row >= 0 && row < rgrGrid->rowCount())
        rgrGrid->setCells(ColCard, row, NormalizeNo10(rgrGrid->cellValue(ColCard, row)));
}

void TfrmDAH130::execProc(const QString &cardNo, RowStatus editStatus)
{
    ExecPopupProc(QStringLiteral("PR_DAH130_01"),
                  {{QStringLiteral("AUPJANG_CODE"), m_upjang},
                   {QStringLiteral("ARSV_NO"), m_rsvNo},
                   {QStringLiteral("AMANAGE_NO"), m_manageNo},
                   {QStringLiteral("ACARD_NO"), cardNo},
                   {QStringLiteral("AEDITSTATUS"), EditStatusCode(editStatus)},
                   {QStringLiteral("AORI_LIST"), m_listKey}});
}

void TfrmDAH130::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
    // The edit is posted and the current row normalised, so the duplicate test sees the values as
    // they will be saved.
    rgrGrid->post();
    rgrGridRowExit(rgrGrid->row());
    // A given operator number is used without any prompt; otherwise a refused password throws
    // EAbort and nothing is written.
    if (!m_empNo.isEmpty())
        OperatorEmpNo = m_empNo;
    else if (!ConfirmOperatorPassword(programId(), true))
        throw EAbort();

    // Cells are compared as exact strings, so two empty rows count as duplicates too; the first
    // repeat found stops the save.
    QSet<QString> seen;
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        const QString card = rgrGrid->cellValue(ColCard, r);
        if (seen.contains(card)) {
            RefuseField(rgrGrid, QStringLiteral("동일한 카드번호가 입력되었습니다."));
            throw EAbort();
        }
        seen.insert(card);
    }

    // The delete with an empty card number runs first and every row is then inserted, so the
    // stay's list is replaced as a whole; with no rows, only the delete runs.
    SavePopupChanges(this, [this] {
        execProc({}, RowStatus::Deleted);
        for (int r = 0; r < rgrGrid->rowCount(); ++r)
            execProc(rgrGrid->cellValue(ColCard, r), RowStatus::Inserted);
    });
}

bool OpenMemberCardIssue(const QString &roomNo, const QString &empNo)
{
    // The popup lives on the stack with no owner; it returns true only when it closed with OK.
    TfrmDAH130 popup(nullptr, roomNo, empNo);
    return RunModal(popup) == QDialog::Accepted;
}
