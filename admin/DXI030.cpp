/*
 * Manages the users of room management on one input page, and adds a panel for releasing the
 * counts of wrong passwords. Each search first confirms the operator's password. The result
 * (m_admin) decides which rows are bound, and applyRights then enables or disables the controls
 * that are reserved for administrators. Adding, deleting and releasing are refused unless m_admin
 * is set. A password typed for a save is checked against PasswordRuleMessage unless it is left
 * empty on a stored user or equals a new user's number, and it is cleared from every row once the
 * save succeeds.
 */
#include "DXI030.h"

#include "AnyPlace.h"

#include "app/base/FieldKeys.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/base/RefuseField.h"
#include "app/forms/DZP040.h"
#include "app/forms/SaveRunner.h"
#include "common/MasterLookup.h"
#include "common/PlaceCriteria.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The program id used to confirm the operator's password, both for searches and for releases.
const QString kProgram = QStringLiteral("DXI030");

// The employees, by number: their names and the user picker (`searched`: the users
// searched for, else the employees who may become users).
CodeSource Employees(bool searched)
{
    return {[](const QString &c, bool) { return GetEmpName(c, false); },
            [searched](QString &c, QString &n, bool) { return PickUser(c, n, searched); }};
}

// The users the operator may see: an administrator every user from the number searched
// on (all without one), any other operator himself; both bound at each search.
InputPage usersPage(TfrmDXI030 &f)
{
    // A non-administrator binds his own number with AFROM_NO N, so only his own row matches. An
    // administrator who searches 20230005 gets that number and every higher one, and rows are
    // sorted by name, not by number.
    return {
        .name = QStringLiteral("frmDXI030"),
        .caption = QStringLiteral("사용자 정보관리"),
        .sql = QStringLiteral(
            "SELECT  A.EMP_NO, B.EMP_NAME, '********' AS TMP_PASSWORD_CODE,"
            "        A.ADMIN_YN, A.USE_YN, CAST(NULL AS VARCHAR) AS PASSWORD_CODE"
            " FROM    DZ030MS A, ZA010MS B"
            " WHERE   A.EMP_NO = B.EMP_NO"
            " AND     (A.EMP_NO = :AEMP_NO"
            "          OR CAST(:AFROM_NO AS VARCHAR) = 'Y' AND A.EMP_NO >= COALESCE(CAST(:AEMP_NO AS VARCHAR), ''))"
            "\n ORDER BY B.EMP_NAME"),
        // the password column never holds a password: the server hands none back
        // clang-format off
        .fields = {
            InputField::Code("EMP_NO", "사원번호", 90, Employees(false), "EMP_NAME")
                .Key().Required().MaxLength(8).Digits().Center().Bind("edtEmpNo").Into(f.edtEmpNo)
                .At(0, "사 원 번 호", 90),
            InputField::Text("EMP_NAME", "성명", 110)
                .ReadOnly().Bind("wlbEmpName").At(1, "성          명", 120),
            InputField::Text("TMP_PASSWORD_CODE", "비밀번호", 90).ReadOnly().Center(),
            InputField::Text("ADMIN_YN", "관리자권한", 80)
                .MaxLength(1).Center().Bind("edtAdminYN").Into(f.edtAdminYN).At(2, "* 관리자권한", 30),
            InputField::Text("USE_YN", "사용여부", 70)
                .MaxLength(1).Center().Bind("edtUseYN").Into(f.edtUseYN).At(3, "* 사 용 여 부", 30),
            InputField::Text("PASSWORD_CODE", "새비밀번호", 80)
                .Hidden().MaxLength(10).Bind("edtPassWord").Into(f.edtPassWord).At(4, "* 비 밀 번 호", 100),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DXI030_01"),
        .flags = InputPage::DataPanel,
        .panelWidth = 260,
        .place = PlaceCodes(),
        // clang-format off
        .criteria = {CodeCriterion(QStringLiteral("* 조 회 사 번"), QStringLiteral("edtSearchEmpNo"),
                                   Employees(true))
                         .MaxLength(8).Width(90).Unnamed().UnknownSearched().SearchOnPick()
                         .Into(f.edtSearchEmpNo)},
        // clang-format on
    };
}

} // namespace

TfrmDXI030::TfrmDXI030(QWidget *parent) : TfrmDZI020(parent)
{
    InputPage page = usersPage(*this);
    // The release panel goes below the declared fields of the data panel.
    page.below = [this](PanelRows &rows) { addReleasePanel(rows); };
    Declare(page);
    for (TwEdit *yn : {edtAdminYN, edtUseYN})
        yn->setTag(FieldTag::YesNo); // Y or N
    // The typed password is masked.
    edtPassWord->setEchoMode(QLineEdit::Password);
    // a new user's first password is his employee number; the operator popup refuses
    // it until he has changed it
    CodeOf(edtEmpNo)->OnPick = [this] {
        // Both fields get their exit handling, as if the clerk had left them, before focus goes
        // back to the number.
        edtPassWord->setText(edtEmpNo->text());
        edtExit(edtEmpNo);
        edtExit(edtPassWord);
        edtEmpNo->setFocus(Qt::OtherFocusReason);
    };

    auto *note = new QLabel(
        QStringLiteral(
            "* 담당자 권한이 있는 사용자는 '조회사번'을 통하여 다른 사원의 정보를 관리할 수 있습니다.\n* 담당자 권한이 없는 사용자는 자신의 사번만 조회가 가능합니다."),
        panButtons);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setStyleSheet(QStringLiteral("color: blue;"));
    buttonRow()->insertWidget(0, note);
}

// Under the fields: the release of the day's wrong passwords of the current user or of
// an address, an administrator's only.
void TfrmDXI030::addReleasePanel(PanelRows &rows)
{
    QWidget *panel = rows.panel();
    const auto label = [panel](const QString &name, const QString &text) {
        auto *l = new QLabel(text, panel);
        l->setObjectName(name);
        return l;
    };
    const auto button = [panel](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, panel);
        b->setObjectName(name);
        // The release buttons take no focus and start disabled; applyRights enables them for an
        // administrator only.
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(false);
        return b;
    };
    bbtReleaseUser = button(QStringLiteral("bbtReleaseUser"), QStringLiteral("사용자 해제"));
    bbtReleaseIP = button(QStringLiteral("bbtReleaseIP"), QStringLiteral("주소 해제"));
    edtReleaseIP = new TwEdit(panel);
    edtReleaseIP->setObjectName(QStringLiteral("edtReleaseIP"));
    // 39 characters hold the full text form of an IPv6 address: eight groups of four hex digits
    // and seven colons.
    edtReleaseIP->setMaxLength(39);
    edtReleaseIP->setEnabled(false);
    QLabel *releaseNote = label(QStringLiteral("lblReleaseNote"),
                                QStringLiteral("(비밀번호 오류로 중지된 사용자 또는 단말기)"));
    releaseNote->setWordWrap(true);
    rows.Add(nullptr, {label(QStringLiteral("lblPassWordNote"), QStringLiteral("(변경할 때만 입력)"))});
    rows.Add(label(QStringLiteral("lblRelease"), QStringLiteral("오 류 해 제")), {bbtReleaseUser});
    rows.Add(label(QStringLiteral("lblReleaseIP"), QStringLiteral("I P 주 소")),
             {edtReleaseIP, bbtReleaseIP});
    rows.Add(nullptr, {releaseNote});
    FormKit::bind(bbtReleaseUser, &QPushButton::clicked, this, &TfrmDXI030::bbtReleaseUserClick);
    FormKit::bind(bbtReleaseIP, &QPushButton::clicked, this, &TfrmDXI030::bbtReleaseIPClick);
}

void TfrmDXI030::FormCreate()
{
    TfrmDZI020::FormCreate();
    LockPlace(*this);
}

QString TfrmDXI030::PasswordRuleMessage(const QString &password)
{
    // An optional leading minus still counts as digits only, so -1234 is refused just like 1234.
    static const QRegularExpression digitsOnly(QStringLiteral("^-?[0-9]+$"));
    // A backreference that matches any character followed by two more copies of it: ab111c is
    // refused, ab11c passes.
    static const QRegularExpression threeInARow(QStringLiteral("(.)\\1\\1"));
    // The rules are checked in order and the first failure wins: abc gets the length message,
    // 123456 gets the letter message, and aaab12 gets the repeat message.
    if (password.isEmpty())
        return QStringLiteral("비밀번호을(를) 입력하여 주십시요.");
    if (password.size() < 4 || password.size() > 8)
        return QStringLiteral("비밀번호는 4~8자리로 입력하셔야 합니다.");
    if (digitsOnly.match(password).hasMatch())
        return QStringLiteral("비밀번호에는 영문자가 포함되어야 합니다.");
    if (threeInARow.match(password).hasMatch())
        return QStringLiteral("같은 글자를 3번 이상 반복해서 사용할 수 없습니다.");
    return {};
}

void TfrmDXI030::applyRights()
{
    // Only an administrator may edit the rights and use columns, add or delete rows (buttons and
    // hotkeys alike), or release counts.
    rgrGrid->column(Col(u"ADMIN_YN")).setReadOnly(!m_admin);
    rgrGrid->column(Col(u"USE_YN")).setReadOnly(!m_admin);
    for (QWidget *w : {static_cast<QWidget *>(bbtAdd), static_cast<QWidget *>(bbtDelete)})
        w->setEnabled(m_admin);
    popHotkeyAdd->setEnabled(m_admin);
    popHotkeyDelete->setEnabled(m_admin);
    for (QWidget *w : {static_cast<QWidget *>(bbtReleaseUser), static_cast<QWidget *>(edtReleaseIP),
                       static_cast<QWidget *>(bbtReleaseIP)})
        w->setEnabled(m_admin);
}

void TfrmDXI030::bbtReleaseUserClick()
{
    // The user released is the employee number of the current row.
    const QString empNo = edtEmpNo->text().trimmed();
    if (empNo.isEmpty()) {
        RefuseField(edtEmpNo, QStringLiteral("사원번호을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    releasePasswordCount(empNo, {});
}

void TfrmDXI030::bbtReleaseIPClick()
{
    const QString address = edtReleaseIP->text().trimmed();
    if (address.isEmpty()) {
        RefuseField(edtReleaseIP, QStringLiteral("IP 주소을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    releasePasswordCount({}, address);
}

void TfrmDXI030::releasePasswordCount(const QString &empNo, const QString &address)
{
    // Refused here as well, so a call that gets past the disabled buttons still does nothing for a
    // non-administrator.
    if (!m_admin)
        throw EAbort();
    SaveOptions save;
    save.owner = this;
    save.passwordProgram = kProgram;
    // RunSave confirms the operator for this program and gives the procedure that author. On false
    // the address stays in the field and no message is shown.
    if (!RunSave(save, [&](const WriteAuthor &author) {
            // Runs on the dbsDB connection of frmZZD000, not on the page query's connection.
            StoredProc proc(&frmZZD000->dbsDB);
            proc.setProcName(QStringLiteral("PR_DXI030_02"));
            proc.bind(u"AEMP_NO", empNo);
            proc.bind(u"ACLIENT_IP", address);
            proc.bind(u"AUPJANG_CODE", CurUpjangCode);
            proc.execChecked(author);
        }))
        return;
    edtReleaseIP->clear();
    ShowInfoDialog(QStringLiteral("비밀번호 오류횟수를 해제하였습니다."));
}

void TfrmDXI030::bbtSearchClick()
{
    // Ignores a search started while the button is hidden or disabled, for example by a hotkey.
    if (!bbtSearch->isVisible() || !bbtSearch->isEnabled())
        return;
    // the operator confirmed here decides what the screen lets him do; the server asks
    // the same binding at every save
    if (!ConfirmOperatorPassword(kProgram, true))
        throw EAbort();
    // Rights are taken once per search, from the operator who has just confirmed.
    m_admin = OperatorIsAdmin;
    const QString searchNo = edtSearchEmpNo->text().trimmed();
    if (m_admin && !searchNo.isEmpty()) {
        // a whole employee number, as long as the suite's numbers are
        const QString width = LookupText(QStringLiteral("SELECT MAX(LENGTH(EMP_NO)) FROM ZA010MS"), {});
        if (searchNo.size() != width.toInt()) {
            RefuseField(edtSearchEmpNo,
                        QStringLiteral("정확한 사원번호 %1자리를 입력하여 주십시요").arg(width));
            throw EAbort();
        }
    }
    qryQuery.bind(u"AEMP_NO", m_admin ? searchNo : OperatorEmpNo)
        .bind(u"AFROM_NO", m_admin ? QStringLiteral("Y") : QStringLiteral("N"));
    // Applied again once the base search has finished, so the rights have the last word on these
    // controls.
    applyRights();
    TfrmDZI020::bbtSearchClick();
    applyRights();

    // Moves to the searched user's row, or to the operator's own row, and loads it into the panel.
    const QString wanted = !searchNo.isEmpty() && m_admin ? searchNo : OperatorEmpNo;
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        if (Cell(u"EMP_NO", r) == wanted) {
            rgrGrid->setRow(r);
            rgrGridRowChange();
            return;
        }
    }
    // Only an administrator's explicit search reports a missing row; otherwise the grid is left on
    // its first row.
    if (m_admin && !searchNo.isEmpty())
        RefuseField(rgrGrid, QStringLiteral("조회사번에 해당하는 데이타가 없습니다."));
}

void TfrmDXI030::bbtAddClick()
{
    if (!m_admin)
        throw EAbort();
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    SetCell(u"TMP_PASSWORD_CODE", QStringLiteral("********"), r);
    // A new user starts without administrator rights and in use.
    SetCell(u"ADMIN_YN", QStringLiteral("N"), r);
    SetCell(u"USE_YN", QStringLiteral("Y"), r);
    rgrGridRowChange();
    edtEmpNo->setFocus(Qt::OtherFocusReason);
}

void TfrmDXI030::bbtDeleteClick()
{
    if (!m_admin)
        throw EAbort();
    TfrmDZI020::bbtDeleteClick();
}

bool TfrmDXI030::CheckData()
{
    const int r = rgrGrid->row();
    if (r < 0)
        return true;
    const QString empNo = Cell(u"EMP_NO", r).trimmed();
    const QString password = Cell(u"PASSWORD_CODE", r);
    // A row whose status is Inserted, or any status ordered after it, counts as added.
    const bool added = rgrGrid->rowStatus(r) >= RowStatus::Inserted;
    // a stored user keeps his password unless a new one is typed; a new user's first
    // password may be his employee number
    if (!added && password.isEmpty())
        return true;
    // This exception lets an all-digit employee number serve as the first password, which the
    // letter rule would otherwise refuse.
    if (added && password == empNo)
        return true;
    const QString refusal = PasswordRuleMessage(password);
    if (!refusal.isEmpty())
        return RefuseField(edtPassWord, refusal);
    return true;
}

void TfrmDXI030::bbtSaveClick()
{
    // When the save fails, the typed passwords stay in place so the save can be retried.
    if (!SaveGrid())
        return;
    // a typed password stays nowhere once it is stored
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        SetCell(u"PASSWORD_CODE", QString(), r);
    edtPassWord->clear();
}

void TfrmDXI030::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    // The base cancel enables the criteria again, so the place is locked once more.
    LockPlace(*this);
}
