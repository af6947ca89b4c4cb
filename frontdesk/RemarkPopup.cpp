#include "RemarkPopup.h"

#include "app/base/RefuseField.h"
#include "common/PopupSave.h"

#include "app/base/AppStyle.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/forms/DZP040.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

TRemarkPopup::TRemarkPopup(QWidget *owner) : TfrmDZP000(owner)
{
    resize(520, 300);
}

void TRemarkPopup::setUpRemarks(QWidget *criteria, TwEdit *rsvNo, TwEdit *manageNo, QPlainTextEdit *memo,
                                QPlainTextEdit *back)
{
    PlaceOnSearchPanel(criteria);
    edtRsvNo = rsvNo;
    edtManageNo = manageNo;
    m_memo = memo;
    mmoBack = back;
    mmoBack->hide();
    // the remark popups only change a text: nothing to add or delete
    for (QPushButton *b : {bbtAdd, bbtDelete}) {
        b->hide();
        b->setEnabled(false);
    }
}

void TRemarkPopup::FormCreate()
{
    TfrmDZP000::FormCreate();
    ApplyFormStyle(this);
}

void TRemarkPopup::setRsvNo(const QString &rsvNo)
{
    static const QRegularExpression full(QStringLiteral("^99[0-9]{8}$"));
    if (full.match(rsvNo).hasMatch()) {
        edtRsvNo->setText(QString::number(rsvNo.mid(2).toLongLong()));
        return;
    }
    // a number of another form (a walk-in's "R…") is shown and searched whole, never cut
    // to the field's eight digits
    if (rsvNo.size() > edtRsvNo->maxLength())
        edtRsvNo->setMaxLength(int(rsvNo.size()));
    edtRsvNo->setText(rsvNo);
}

QString TRemarkPopup::rsvNo() const
{
    static const QRegularExpression shortForm(QStringLiteral("^[0-9]{1,8}$"));
    const QString text = edtRsvNo->text();
    return shortForm.match(text).hasMatch() ? MakeNo99(text) : text;
}

bool TRemarkPopup::changed() const
{
    return m_memo->toPlainText() != mmoBack->toPlainText();
}

// The search runs on the first activation only: later ones follow the popup's own
// dialogs (the password, an error) and must not reload over the clerk's edit.
bool TRemarkPopup::event(QEvent *e)
{
    const bool result = TfrmDZP000::event(e);
    if (e->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        if (!edtRsvNo->text().trimmed().isEmpty())
            runHandler([this] { bbtSearchClick(); });
    }
    return result;
}

void TRemarkPopup::bbtSearchClick()
{
    FormKit::requireUsable(bbtSearch);
    edtRsvNo->setText(edtRsvNo->text().trimmed());
    if (edtManageNo)
        edtManageNo->setText(edtManageNo->text().trimmed());
    if (edtRsvNo->text().isEmpty()) {
        RefuseField(edtRsvNo, QStringLiteral("예약번호를 입력하여 주십시요."));
        throw EAbort();
    }
    qryQuery.bind(u"ARSV_NO", rsvNo());
    if (edtManageNo)
        qryQuery.bind(u"AMANAGE_NO", edtManageNo->text());
    qryQuery.open();
    // edit mode only once the remark is read: a failed read must not let OK store over it
    TfrmDZP000::bbtSearchClick();
    const QString remarks = qryQuery.isEmpty() ? QString() : qryQuery.fieldByName(u"REMARKS").asString();
    m_memo->setPlainText(remarks);
    mmoBack->setPlainText(remarks);
    m_memo->setFocus();
    qryQuery.close();
}

void TRemarkPopup::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
    if (!changed() && !AskDialog(QStringLiteral("변경된 데이타가 존재하지 않습니다."))) {
        m_memo->setFocus();
        throw EAbort();
    }
    if (!ConfirmOperatorPassword(programId(), false))
        throw EAbort();
    ShowMsg({});
    const QString remarks = m_memo->toPlainText();
    SavePopupChanges(this, [&] { saveRemarks(remarks); });
    ShowInfo(QStringLiteral("정상적으로 저장 되었습니다."));
}

void TRemarkPopup::bbtCloseClick()
{
    if (changed() && !AskDialog(QStringLiteral("변경된 자료가 있습니다.\r\r작업을 취소하시겠습니까?")))
        throw EAbort();
    TfrmDZP000::bbtCloseClick();
}
