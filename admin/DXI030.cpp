#include "DXI030.h"

#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZI000.h"
#include "app/forms/DZP040.h"
#include "app/forms/SaveRunner.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DXI030.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

const QString kProgram = QStringLiteral("DXI030");

} // namespace

TfrmDXI030::TfrmDXI030(QWidget *parent) : TfrmDZI020(parent), m_ui(new Ui::TfrmDXI030)
{
    setObjectName(QStringLiteral("frmDXI030"));
    setWindowTitle(QStringLiteral("사용자 정보관리"));
    DataPanelMode = true;
    panData->setFixedWidth(260);
    m_ui->setupUi(panData);
    PlaceOnSearchPanel(m_ui->panCriteria);
    wlbUpjang = m_ui->wlbUpjang;
    wlbUpjangName = m_ui->wlbUpjangName;
    sbtSearchUpjang = m_ui->sbtSearchUpjang;
    edtSearchEmpNo = m_ui->edtSearchEmpNo;
    sbtSearchSearchEmpNo = m_ui->sbtSearchSearchEmpNo;
    edtEmpNo = m_ui->edtEmpNo;
    sbtSearchEmpNo = m_ui->sbtSearchEmpNo;
    wlbEmpName = m_ui->wlbEmpName;
    edtAdminYN = m_ui->edtAdminYN;
    edtUseYN = m_ui->edtUseYN;
    edtPassWord = m_ui->edtPassWord;
    bbtReleaseUser = m_ui->bbtReleaseUser;
    edtReleaseIP = m_ui->edtReleaseIP;
    bbtReleaseIP = m_ui->bbtReleaseIP;

    auto *note = new QLabel(
        QStringLiteral("* 담당자 권한이 있는 사용자는 '조회사번'을 통하여 다른 사원의 정보를 관리할 수 "
                       "있습니다.\n* 담당자 권한이 없는 사용자는 자신의 사번만 조회가 가능합니다."),
        panButtons);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setStyleSheet(QStringLiteral("color: blue;"));
    buttonRow()->insertWidget(0, note);

    // the password column never holds a password: the server hands none back
    SetFields({
        InputField::Text("EMP_NO", "사원번호", 90).Key().MaxLength(8).Center(),
        InputField::Text("EMP_NAME", "성명", 110).ReadOnly(),
        InputField::Text("TMP_PASSWORD_CODE", "비밀번호", 90).ReadOnly().Center(),
        InputField::Text("ADMIN_YN", "관리자권한", 80).MaxLength(1).Center(),
        InputField::Text("USE_YN", "사용여부", 70).MaxLength(1).Center(),
        InputField::Text("PASSWORD_CODE", "새비밀번호", 80).Hidden(),
    });
    prcDProc.setProcName(QStringLiteral("PR_DXI030_01"));

    FormKit::bind(sbtSearchEmpNo, &QToolButton::clicked, this, &TfrmDXI030::sbtSearchEmpNoClick);
    FormKit::bind(sbtSearchSearchEmpNo, &QToolButton::clicked, this, &TfrmDXI030::sbtSearchSearchEmpNoClick);
    FormKit::bind(bbtReleaseUser, &QPushButton::clicked, this, &TfrmDXI030::bbtReleaseUserClick);
    FormKit::bind(bbtReleaseIP, &QPushButton::clicked, this, &TfrmDXI030::bbtReleaseIPClick);
}

TfrmDXI030::~TfrmDXI030() = default;

void TfrmDXI030::FormCreate()
{
    TfrmDZI020::FormCreate();
    wlbUpjang->setText(CurUpjangCode);
    wlbUpjangName->setText(GetUpjangName(CurUpjangCode, false));
    sbtSearchUpjang->setEnabled(false);
}

QString TfrmDXI030::PasswordRuleMessage(const QString &password)
{
    static const QRegularExpression digitsOnly(QStringLiteral("^-?[0-9]+$"));
    static const QRegularExpression threeInARow(QStringLiteral("(.)\\1\\1"));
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
    if (!m_admin)
        throw EAbort();
    SaveOptions save;
    save.owner = this;
    save.passwordProgram = kProgram;
    if (!RunSave(save, [&](const WriteAuthor &author) {
            StoredProc proc(&frmZZD000->dbsDB);
            proc.setProcName(QStringLiteral("PR_DXI030_02"));
            proc.paramByName(u"AEMP_NO").setValue(empNo);
            proc.paramByName(u"ACLIENT_IP").setValue(address);
            proc.paramByName(u"AUPJANG_CODE").setValue(CurUpjangCode);
            proc.execChecked(author);
        }))
        return;
    edtReleaseIP->clear();
    ShowInfoDialog(QStringLiteral("비밀번호 오류횟수를 해제하였습니다."));
}

void TfrmDXI030::bbtSearchClick()
{
    if (!bbtSearch->isVisible() || !bbtSearch->isEnabled())
        return;
    // the operator confirmed here decides what the screen lets him do; the server asks
    // the same binding at every save
    if (!ConfirmOperatorPassword(kProgram, true))
        throw EAbort();
    m_admin = OperatorIsAdmin;
    const QString searchNo = edtSearchEmpNo->text().trimmed();
    QString sql = QStringLiteral("SELECT  A.EMP_NO, B.EMP_NAME, '********' AS TMP_PASSWORD_CODE,"
                                 "        A.ADMIN_YN, A.USE_YN, CAST(NULL AS VARCHAR) AS PASSWORD_CODE"
                                 " FROM    DZ030MS A, ZA010MS B"
                                 " WHERE   A.EMP_NO = B.EMP_NO");
    if (m_admin && !searchNo.isEmpty()) {
        // a whole employee number, as long as the suite's numbers are
        const QString width = LookupText(QStringLiteral("SELECT MAX(LENGTH(EMP_NO)) FROM ZA010MS"), {});
        if (searchNo.size() != width.toInt()) {
            RefuseField(edtSearchEmpNo, QStringLiteral("정확한 사원번호 %1자리를 입력하여 주십시요").arg(width));
            throw EAbort();
        }
        sql += QStringLiteral(" AND     A.EMP_NO >= :AEMP_NO");
    } else if (!m_admin) {
        sql += QStringLiteral(" AND     A.EMP_NO = :AEMP_NO");
    }
    sql += QStringLiteral(" ORDER BY B.EMP_NAME");
    qryQuery.setSql(sql);
    if (m_admin && !searchNo.isEmpty())
        qryQuery.bind(u"AEMP_NO", searchNo);
    else if (!m_admin)
        qryQuery.bind(u"AEMP_NO", OperatorEmpNo);
    applyRights();
    TfrmDZI020::bbtSearchClick();
    applyRights();

    const QString wanted = !searchNo.isEmpty() && m_admin ? searchNo : OperatorEmpNo;
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        if (Cell(u"EMP_NO", r) == wanted) {
            rgrGrid->setRow(r);
            rgrGridRowChange();
            return;
        }
    }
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

void TfrmDXI030::edtExit(QWidget *sender)
{
    if (sender == edtEmpNo) {
        ShowStatusMessage({});
        const QString name = GetEmpName(edtEmpNo->text().trimmed(), false);
        wlbEmpName->setText(name);
        const int r = rgrGrid->row();
        if (r >= 0 && rgrGrid->rowStatus(r) >= RowStatus::Inserted)
            SetCell(u"EMP_NAME", name, r);
    }
    TfrmDZI020::edtExit(sender);
}

void TfrmDXI030::sbtSearchEmpNoClick()
{
    QString empNo, name;
    if (!PickUser(empNo, name, false))
        return;
    edtEmpNo->setText(empNo);
    wlbEmpName->setText(name);
    // a new user's first password is his employee number; the operator popup refuses
    // it until he has changed it
    edtPassWord->setText(empNo);
    edtExit(edtEmpNo);
    edtExit(edtPassWord);
    edtEmpNo->setFocus(Qt::OtherFocusReason);
}

void TfrmDXI030::sbtSearchSearchEmpNoClick()
{
    QString empNo, name;
    if (!PickUser(empNo, name, true)) {
        edtSearchEmpNo->setFocus(Qt::OtherFocusReason);
        return;
    }
    edtSearchEmpNo->setText(empNo);
    bbtSearchClick();
}

bool TfrmDXI030::CheckData()
{
    const int r = rgrGrid->row();
    if (r < 0)
        return true;
    const QString empNo = Cell(u"EMP_NO", r).trimmed();
    if (empNo.isEmpty())
        return RefuseField(edtEmpNo, QStringLiteral("사원번호을(를) 입력하여 주십시요."));
    if (GetEmpName(empNo, false).isEmpty())
        return RefuseField(edtEmpNo, QStringLiteral("사원번호이(가) 잘못 입력되었습니다."));
    const QString password = Cell(u"PASSWORD_CODE", r);
    const bool added = rgrGrid->rowStatus(r) >= RowStatus::Inserted;
    // a stored user keeps his password unless a new one is typed; a new user's first
    // password may be his employee number
    if (!added && password.isEmpty())
        return true;
    if (added && password == empNo)
        return true;
    const QString refusal = PasswordRuleMessage(password);
    if (!refusal.isEmpty())
        return RefuseField(edtPassWord, refusal);
    return true;
}

void TfrmDXI030::bbtSaveClick()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(CurUpjangCode);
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
    sbtSearchUpjang->setEnabled(false);
}
