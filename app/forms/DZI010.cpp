/*
 * Single-record screen. A search runs the base check and then LoadRecord, which fills the controls
 * whose Hint names a query field, but only when exactly one record comes back. An empty result
 * either opens a new record when AllowNew is set or refuses on the search panel. A save runs the
 * base check and then RunSave with the night-audit date, the program whose password is asked, and
 * CheckRecord after confirmation. SaveRecord then binds each writing control to "A" plus its
 * upper-case Hint and runs prcDProc under the confirmed author.
 */
#include "DZI010.h"

#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "SaveRunner.h"
#include "platform/Errors.h"

#include <QScopeGuard>

TfrmDZI010::TfrmDZI010(QWidget *parent) : TfrmDZI000(parent) {}

QList<QWidget *> TfrmDZI010::boundControls(const std::function<bool(const QString &)> &accepts) const
{
    QList<QWidget *> out;
    // findChildren walks every descendant; controls with an empty Hint are skipped.
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString hint = HintOf(w);
        if (!hint.isEmpty() && accepts(hint))
            out << w;
    }
    return out;
}

void TfrmDZI010::bbtSearchClick()
{
    TfrmDZI000::bbtSearchClick();
    LoadRecord();
}

void TfrmDZI010::LoadRecord()
{
    WaitCursor wait;
    // The guard closes the query on every exit, a throw from RefuseField included; the values are
    // copied into the controls before that happens.
    auto close = qScopeGuard([this] { qryQuery.close(); });
    qryQuery.open();
    const int count = qryQuery.recordCount();
    if (count == 0) {
        if (AllowNew) {
            EnterEditMode();
            if (QWidget *first = FormKit::firstTabStopIn(this, panMain))
                first->setFocus(Qt::OtherFocusReason);
            ShowInfoDialog(QStringLiteral("새로운 데이타를 생성합니다."));
        } else {
            RefuseField(FormKit::firstTabStopIn(this, panSearch), QStringLiteral("검색된 결과가 없습니다."));
        }
        return;
    }
    if (count > 1)
        return; // not one record: nothing is loaded
    EnterEditMode();
    if (QWidget *first = FormKit::firstTabStopIn(this, panMain))
        first->setFocus(Qt::OtherFocusReason);
    // Only row 0 is read, and the field index is looked up again for each control.
    qryQuery.first();
    const DataSet &data = qryQuery.data();
    for (QWidget *w : boundControls([&](const QString &hint) { return data.fieldIndex(hint) >= 0; }))
        SetBoundValue(w, data.value(0, data.fieldIndex(HintOf(w))));
}

bool TfrmDZI010::CheckRecord()
{
    // By default every record is accepted.
    return true;
}

void TfrmDZI010::bbtSaveClick()
{
    TfrmZZI010::bbtSaveClick();
    SaveOptions save;
    save.owner = this;
    save.nightAuditDate = TaskDate;
    save.passwordProgram = stbMessage->panelText(0);
    save.checksAfterConfirm = [this] { return CheckRecord(); };
    save.showStatus = [this](const QString &text) { ShowSaveStatus(text); };
    save.savedText = QStringLiteral("자료를 저장했습니다.");
    // a failure leaves the controls with the input for another try
    RunSave(save, [this](const WriteAuthor &author) { SaveRecord(author); });
}

void TfrmDZI010::SaveRecord(const WriteAuthor &author)
{
    const QStringList &params = prcDProc.inputNames();
    // A procedure without input parameters binds nothing and is not run.
    if (params.isEmpty())
        return;
    for (QWidget *w : boundControls(
             [&](const QString &hint) { return params.contains(QStringLiteral("A") + hint.toUpper()); })) {
        // Bound labels, check boxes and memos match by name but are skipped here.
        if (WritesValue(w))
            prcDProc.bind(QStringLiteral("A") + HintOf(w).toUpper(), BoundInputValue(w));
    }
    prcDProc.execChecked(author);
}
