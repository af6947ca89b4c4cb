/*
 * Does the same for one stay's remarks in DA010MS, keyed by the reservation and the manage number
 * and saved through PR_DAH120_01 along with the text as loaded.
 */
#include "DAH111.h"

#include "common/PopupSave.h"

#include "platform/WControls.h"
#include "ui_DAH111.h"

TfrmDAH111::TfrmDAH111(QWidget *owner, const QString &rsvNo, const QString &manageNo)
    : TRemarkPopup(owner), m_ui(new Ui::TfrmDAH111)
{
    setObjectName(QStringLiteral("frmDAH111"));
    setWindowTitle(QStringLiteral("등록참고사항 변경"));
    m_ui->setupUi(panMain);
    mmoRemarks = m_ui->mmoRemarks;
    // Unlike the reservation popup, this one passes a manage-number edit, because a stay is
    // identified by both keys.
    setUpRemarks(m_ui->panCriteria, m_ui->edtRsvNo, m_ui->edtManageNo, mmoRemarks, m_ui->mmoBack);
    qryQuery.setSql(QStringLiteral("SELECT  REMARKS"
                                   " FROM    DA010MS"
                                   " WHERE   RSV_NO    = :ARSV_NO"
                                   " AND     MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"));
    setRsvNo(rsvNo);
    // The manage number is set after the reservation number; both must be filled for the SELECT to
    // find the stay.
    edtManageNo->setText(manageNo);
}

TfrmDAH111::~TfrmDAH111() = default;

void TfrmDAH111::saveRemarks(const QString &remarks)
{
    ExecPopupProc(QStringLiteral("PR_DAH120_01"), {{QStringLiteral("ARSV_NO"), rsvNo()},
                                                   {QStringLiteral("AMANAGE_NO"), edtManageNo->text()},
                                                   {QStringLiteral("AREMARKS"), remarks},
                                                   {QStringLiteral("AORI_REMARKS"), mmoBack->toPlainText()}});
}
