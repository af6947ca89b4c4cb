#pragma once

#include "app/forms/DZI020.h"

class QPushButton;
class TwEdit;

// "사용자 정보관리": the room-management users, who may confirm writes as operators. Every
// search asks the operator's password; an administrator then manages every user (rights,
// use, new users, removal), any other operator sees and changes only his own password.
// Passwords are typed only to set a new one: the server keeps their keyed hash and no
// password is ever read back, so the password column shows asterisks and the field is
// empty until the clerk types a new one. An administrator also releases the day's count
// of wrong passwords of the current user or of a workstation's address.
class TfrmDXI030 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI030(QWidget *parent = nullptr);

    // The message of the first password rule a new password breaks; empty when it passes.
    // The same rules as the server's FN_DZ030MS_PASSWORD_RULE.
    static QString PasswordRuleMessage(const QString &password);

    // Whether the operator of the last search manages every user.
    bool AdminMode() const { return m_admin; }

    TwEdit *edtSearchEmpNo = nullptr; // the user searched
    TwEdit *edtEmpNo = nullptr;
    TwEdit *edtAdminYN = nullptr;
    TwEdit *edtUseYN = nullptr;
    TwEdit *edtPassWord = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    void bbtDeleteClick() override;
    bool CheckData() override;

private:
    void addReleasePanel(PanelRows &rows);
    void applyRights();
    void bbtReleaseUserClick();
    void bbtReleaseIPClick();
    // Releases the day's count of wrong passwords of a user or of an address.
    void releasePasswordCount(const QString &empNo, const QString &address);

    bool m_admin = false;
    QPushButton *bbtReleaseUser = nullptr;
    TwEdit *edtReleaseIP = nullptr;
    QPushButton *bbtReleaseIP = nullptr;
};
