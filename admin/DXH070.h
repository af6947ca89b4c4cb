#pragma once

#include "app/forms/DZP001.h"

class TwEdit;

// "메뉴코드/영업장조회": the menus of a business place that a check-in may route (its other
// charges eligible on the business date), then the other directly managed outlets,
// filtered by the beginning of their name.
class TfrmDXH070 : public TfrmDZP001
{
    Q_OBJECT

public:
    TfrmDXH070(QWidget *owner, const QString &upjang);

    TwEdit *edtMenuName = nullptr;
    QString result(QStringView field) const;

protected:
    void bbtSearchClick() override;

private:
    QString m_upjang;
};

// The business date of a business place (a place without one: the workstation's).
QString TaskDateOf(const QString &upjang);

// The lookup for a business place; true with the code and name of the confirmed row.
bool PickTransferMenu(const QString &upjang, QString &code, QString &name);
