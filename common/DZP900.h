#pragma once

#include "app/forms/ZZH020.h"

#include "SearchOnActivation.h"

#include <QScopedPointer>

class TwEdit;
class TwLabel;

namespace Ui {
class TfrmDZP900;
}

// "공통코드 조회": the codes of one common-code family. Only PickCommonCode opens it.
// Room types and views list only those the rooms of the business place use.
class TfrmDZP900 : public TfrmZZH020
{
    Q_OBJECT

public:
    TfrmDZP900(QWidget *owner, const QString &head, bool onlyUsed, const QString &upjang);
    ~TfrmDZP900() override;

    TwLabel *wlbHead = nullptr;
    TwLabel *wlbDetail = nullptr;
    TwEdit *wlbDetailName = nullptr;

protected:
    void bbtSearchClick() override;
    bool event(QEvent *e) override;

private:
    QScopedPointer<Ui::TfrmDZP900> m_ui;
    QString m_head;
    bool m_onlyUsed = false;
    QString m_upjang;
    SearchOnActivation m_activation;
};
