/*
 * Confirms who is operating by password and, optionally, that this person holds a program.
 * bbtOKClick refuses an empty entry, requires the connection and maps ProveOperator's result to a
 * refusal that ends the action with EAbort; only the proven case reaches the end of the handler.
 * With the rights check on, holdsProgram asks ProgramRightRefusal; on a refusal it releases the
 * operator, rejects the dialog and keeps the message so that ConfirmOperatorPassword can show it
 * once the popup is gone. CheckLoginProgramRight runs the same query for the signed-in user.
 */
#include "DZP040.h"

#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/ProgramHost.h"
#include "app/base/RefuseField.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Errors.h"
#include "platform/WControls.h"
#include "ui_DZP040.h"

#include <QKeyEvent>
#include <QScopeGuard>

namespace {

// A program is held when granted to the user's level in the project or added to him,
// and not taken from him; CNT is then 1. The set operators apply left to right.
const char16_t *const kCheckAuthoritySql =
    u"SELECT MAX(PROGRAM_NAME) AS PROGRAM_NAME, MAX(CNT) AS CNT"
    u" FROM (SELECT PROGRAM_NAME, 0 AS CNT FROM ZA050MS"
    u" WHERE PROJECT_ID = :APROJECT_ID AND PROGRAM_ID = :APROGRAM_ID"
    u" UNION ALL"
    u" SELECT '' AS PROGRAM_NAME, COUNT(*) AS CNT FROM ZA050MS"
    u" WHERE PROJECT_ID = :APROJECT_ID"
    u" AND PROGRAM_ID = ((SELECT PROGRAM_ID FROM ZA140MS"
    u" WHERE PROJECT_ID = :APROJECT_ID AND PROGRAM_ID = :APROGRAM_ID"
    u" AND PROJECT_LEVEL = (SELECT PROJECT_LEVEL FROM ZA130MS WHERE EMP_NO = :AEMP_NO AND PROJECT_ID = :APROJECT_ID)"
    u" UNION ALL"
    u" SELECT PROGRAM_ID FROM ZA150MS WHERE EMP_NO = :AEMP_NO AND PROGRAM_ID = :APROGRAM_ID AND ADD_YN = 'Y')"
    u" EXCEPT"
    u" SELECT PROGRAM_ID FROM ZA150MS WHERE EMP_NO = :AEMP_NO AND PROGRAM_ID = :APROGRAM_ID AND ADD_YN = 'N')) X";

} // namespace

TfrmDZP040::TfrmDZP040(QWidget *owner, const QString &programId, bool checkRights)
    : TfrmZZH000(owner), m_ui(new Ui::TfrmDZP040), m_programId(programId), m_checkRights(checkRights)
{
    m_ui->setupUi(panMain);
    edtPassWord = m_ui->edtPassWord;
    setWindowTitle(QStringLiteral("담당자 비밀번호 확인"));
    // The width stays as the base set it, and only the height is fixed at 100.
    resize(width(), 100);
    // A password is never typed in Korean mode.
    edtPassWord->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                                     Qt::ImhLatinOnly | Qt::ImhPreferLatin);
}

TfrmDZP040::~TfrmDZP040() = default;

bool TfrmDZP040::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    // The input method's processing key: back to alphanumeric input.
    if (sender == edtPassWord && e->nativeVirtualKey() == 229)
        edtPassWord->setAttribute(Qt::WA_InputMethodEnabled, false);
    return TfrmZZH000::edtKeyDown(sender, e);
}

void TfrmDZP040::refuse(const QString &text, bool clearEdit)
{
    RefuseField(edtPassWord, text);
    if (clearEdit)
        edtPassWord->clear();
    // refuse always throws, so each case of the switch ends inside refuse and never runs into the
    // next case.
    throw EAbort();
}

void TfrmDZP040::bbtOKClick()
{
    TfrmZZH000::bbtOKClick();
    const QString typed = edtPassWord->text();
    if (typed.trimmed().isEmpty())
        refuse(QStringLiteral("비밀번호을(를) 입력하여 주십시요."));
    RequireConnection();
    switch (ProveOperator(typed)) {
    case OperatorProof::RoomUseStopped:
        refuse(QStringLiteral("해당 사원번호는 객실관리 시스템에서 사용이 중지되었습니다."));
    case OperatorProof::SystemUseStopped:
        refuse(QStringLiteral("해당 사원번호는 시스템관리 시스템에서 사용이 중지되었습니다."));
    case OperatorProof::InitialPassword:
        refuse(QStringLiteral("초기화된 비밀번호가 변경되지 않았습니다.\r\r"
                              "객실관리 시스템 비밀번호를 변경후 사용하십시요."));
    case OperatorProof::NotFound:
        // The count is a byte: after 255 it starts again at 0.
        PasswordErrorCount = (PasswordErrorCount + 1) % 256;
        // Only this refusal clears the typed text; the account refusals above leave it in the
        // edit.
        refuse(
            QStringLiteral("비밀번호를 다시 확인하여 주십시요.\r\r비밀번호%1회 오류").arg(PasswordErrorCount),
            true);
    case OperatorProof::Proven:
        break;
    }
    // Reached only by Proven, which resets the failure count.
    PasswordErrorCount = 0;
    // A user without the program ends with Rejected as the modal result, and the reason is held in
    // m_rightRefusal.
    if (m_checkRights && !holdsProgram())
        ModalResult = Rejected;
}

bool TfrmDZP040::holdsProgram()
{
    // The text is stored so that rightRefusal can still report it after the popup has closed.
    m_rightRefusal = ProgramRightRefusal(OperatorEmpNo, OperatorName, m_programId);
    if (m_rightRefusal.isEmpty())
        return true;
    // A user without the right does not stay the acting operator, on the server either.
    ReleaseOperator();
    return false;
}

QString ProgramRightRefusal(const QString &empNo, const QString &empName, const QString &programId)
{
    Query check(&frmZZD000->dbsDB);
    check.setSql(QString::fromUtf16(kCheckAuthoritySql));
    // Only the first 6 characters of the program id are matched, while the message shows the whole
    // id; for an id such as ABC123X the query uses ABC123.
    check.bind(u"APROJECT_ID", ProjectId()).bind(u"APROGRAM_ID", programId.left(6)).bind(u"AEMP_NO", empNo);
    check.open();
    // The guard closes the query on every way out, including when fieldByName throws.
    auto close = qScopeGuard([&check] { check.close(); });
    // A non-zero CNT gives the empty string that means the program is held. Otherwise the name
    // comes from the program's own row, and it is empty when ZA050MS has no row for the program.
    if (check.fieldByName(u"CNT").asInteger() != 0)
        return {};
    return empName + QStringLiteral("님은 '") + check.fieldByName(u"PROGRAM_NAME").asString() + u'[' +
           programId + QStringLiteral("]' 프로그램의 권한이 없습니다.");
}

bool CheckLoginProgramRight(const QString &programId)
{
    // The connection is required before the query runs, as in bbtOKClick.
    RequireConnection();
    const QString refusal = ProgramRightRefusal(LoginEmpNo, LoginUserName, programId);
    if (refusal.isEmpty())
        return true;
    ShowErrorDialog(refusal);
    return false;
}

bool ConfirmOperatorPassword(const QString &programId, bool checkRights)
{
    TfrmDZP040 popup(nullptr, programId, checkRights);
    // RunModal returns only after the popup has closed, and the popup lives on the stack, so its
    // refusal can still be read here; it is non-empty only when the rights check was on and
    // refused.
    const bool confirmed = RunModal(popup) == QDialog::Accepted;
    // the refusal stands alone: the popup it answers is closed first
    if (!popup.rightRefusal().isEmpty())
        ShowErrorDialog(popup.rightRefusal());
    return confirmed;
}
