#pragma once

#include "app/forms/DZI020.h"

class QToolButton;
class TwEdit;
class TwLabel;

// "자동매출이체": the menu codes and outlets whose charges a check-in at a business place
// routes automatically. The list of the place searched is shown, and saved under it.
class TfrmDXI070 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI070(QWidget *parent = nullptr);

    TwEdit *edtUpjang = nullptr;
    QToolButton *sbtSearchUpjang = nullptr;
    TwLabel *wlbUpjang = nullptr;
    TwEdit *edtMenuCode = nullptr;
    QToolButton *sbtSearchMenuCode = nullptr;
    TwLabel *wlbMenuCode = nullptr;

    // The place the list on the screen belongs to.
    QString SearchedPlace() const { return m_place; }

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;

private:
    void sbtSearchUpjangClick();
    void sbtSearchMenuCodeClick();
    QString menuName(const QString &code) const;

    QString m_place;
};
