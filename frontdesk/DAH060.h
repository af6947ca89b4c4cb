#pragma once

#include "app/forms/DZP000.h"

#include <QScopedPointer>

class TRealGrid;

namespace Ui {
class TfrmDAH060;
}

// "차량번호 입력": the cars of a stay and whether a parking permit is to be issued. It
// edits CarInfoList (app/base/Session.h); the screen that owns the stay stores the list with
// its own save, so nothing here writes to the database.
class TfrmDAH060 : public TfrmDZP000
{
    Q_OBJECT

public:
    TfrmDAH060(QWidget *owner, const QString &upjangCode, const QString &rsvNo, const QString &manageNo,
               const QString &telNo);
    ~TfrmDAH060() override;

    // After OK: the first car of CarInfoList, the cars entered and the permits asked for.
    void GetCarInfo(QString &carNo, QString &carCnt, QString &printCnt) const;

    TRealGrid *rgrGrid = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtAddClick() override;
    void bbtDeleteClick() override;
    void bbtOKClick() override;

    bool event(QEvent *e) override;

private:
    void rgrGridKeyDown(int &key);
    void rgrGridKeyPress(QChar &key);
    void CheckTelNo();

    QScopedPointer<Ui::TfrmDAH060> m_ui;
    QString m_upjang, m_rsvNo, m_manageNo, m_telNo;
    int m_carCnt = 0;
    int m_printCnt = 0;
    QString m_carNo;
    bool m_loaded = false;
};

// Shows TfrmDAH060 for the stay. On OK: the first car number, the number of cars and of
// permits (as texts); true on OK.
bool OpenCarNumbers(const QString &upjangCode, const QString &rsvNo, const QString &manageNo,
                    const QString &telNo, QString &carNo, QString &carCnt, QString &printCnt);
