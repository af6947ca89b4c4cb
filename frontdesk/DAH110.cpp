/*
 * Edits the remarks of a reservation in CA010MS through the shared remark popup. The SELECT reads
 * REMARKS by reservation number, and the save passes both the new text and the text as loaded to
 * PR_DAH110_01.
 */
#include "DAH110.h"

#include "common/PopupSave.h"

#include "app/base/Modal.h"
#include "platform/WControls.h"
#include "ui_DAH110.h"

TfrmDAH110::TfrmDAH110(QWidget *owner, const QString &rsvNo) : TRemarkPopup(owner), m_ui(new Ui::TfrmDAH110)
{
    setObjectName(QStringLiteral("frmDAH110"));
    setWindowTitle(QStringLiteral("예약참고사항 변경"));
    m_ui->setupUi(panMain);
    mmoRsvRemarks = m_ui->mmoRsvRemarks;
    // The manage-number edit is nullptr here, because a reservation's remarks are keyed by the
    // reservation number alone.
    setUpRemarks(m_ui->panCriteria, m_ui->edtRsvNo, nullptr, mmoRsvRemarks, m_ui->mmoBack);
    // The :ARSV_NO parameter is named the same as the procedure's reservation parameter.
    qryQuery.setSql(QStringLiteral("SELECT  REMARKS"
                                   " FROM    CA010MS"
                                   " WHERE   RSV_NO  = :ARSV_NO"));
    setRsvNo(rsvNo);
}

TfrmDAH110::~TfrmDAH110() = default;

// The booker's name and telephone go empty: this popup changes the remarks alone. The
// remark as loaded goes along, so another clerk's change since is never overwritten.
void TfrmDAH110::saveRemarks(const QString &remarks)
{
    ExecPopupProc(QStringLiteral("PR_DAH110_01"), {{QStringLiteral("ARSV_NO"), rsvNo()},
                                                   {QStringLiteral("AACCEPT_NAME"), QString()},
                                                   {QStringLiteral("AACCEPT_TEL_NO"), QString()},
                                                   {QStringLiteral("AREMARKS"), remarks},
                                                   {QStringLiteral("AORI_REMARKS"), mmoBack->toPlainText()}});
}

bool OpenRsvRemarks(const QString &rsvNo)
{
    // The popup lives on the stack with no owner; only an Accepted result counts as a stored
    // remark.
    TfrmDAH110 popup(nullptr, rsvNo);
    return RunModal(popup) == QDialog::Accepted;
}
