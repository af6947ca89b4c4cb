#pragma once

#include "app/forms/ZZH000.h"

#include <QScopedPointer>

class TwEdit;

namespace Ui {
class TfrmDZP040;
}

// "담당자 비밀번호 확인": who is operating. The operator types his room-management
// password alone; the server finds the user by its keyed hash. Accounts out of use and
// passwords still at their initial value are refused; with the rights check the user
// must hold the program. The confirmed user becomes the acting operator (OperatorEmpNo,
// the AU_EMP_NO of the saves that follow).
class TfrmDZP040 : public TfrmZZH000
{
    Q_OBJECT

public:
    TfrmDZP040(QWidget *owner, const QString &programId, bool checkRights);
    ~TfrmDZP040() override;

    TwEdit *edtPassWord = nullptr;
    // Why the confirmed user was refused the program; shown once the popup is gone.
    QString rightRefusal() const { return m_rightRefusal; }

protected:
    void bbtOKClick() override;
    bool edtKeyDown(QWidget *sender, QKeyEvent *e) override;

private:
    // Shows the refusal, puts the focus back into the edit and ends the action.
    [[noreturn]] void refuse(const QString &text, bool clearEdit = false);
    bool holdsProgram();

    QScopedPointer<Ui::TfrmDZP040> m_ui;
    QString m_programId;
    bool m_checkRights = false;
    QString m_rightRefusal;
};

// Shows TfrmDZP040; true exactly when it closed with OK (the operator values are then
// set). Callers pass the program id whose rights apply, as a rule with the check on. A
// user refused for the program reads why after the popup has closed.
bool ConfirmOperatorPassword(const QString &programId, bool checkRights = true);

// The refusal of a program to an employee who does not hold it, in the popup's words
// ("<name>님은 '<program>[<id>]' 프로그램의 권한이 없습니다."); empty when he holds it.
QString ProgramRightRefusal(const QString &empNo, const QString &empName, const QString &programId);

// For a popup that ends in another program's save: the signed-in clerk must hold that
// program before anything is typed. Without it she reads the refusal and gets false.
bool CheckLoginProgramRight(const QString &programId);
