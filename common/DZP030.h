#pragma once

#include "app/forms/ZZH010.h"

#include "platform/ClientDataSet.h"

#include "SearchOnActivation.h"

#include <QScopedPointer>

class QTabWidget;
class TRealDBGrid;
class TStatusBar;
class TwCombo;

namespace Ui {
class TfrmDZP030;
}

// "재실중인 객실": the rooms in house at a business place, and on the second page those
// of groups. F8 switches the pages. The caller selects the business place in cboUpjang
// (and may lock it) before showing; after OK it reads the row of the page shown.
class TfrmDZP030 : public TfrmZZH010
{
    Q_OBJECT

public:
    explicit TfrmDZP030(QWidget *owner);
    ~TfrmDZP030() override;

    TwCombo *cboUpjang = nullptr;
    QTabWidget *PageControl1 = nullptr;
    TRealDBGrid *rgrRoom = nullptr;
    TRealDBGrid *rgrGroup = nullptr;
    TStatusBar *stbMessage = nullptr;
    QAction *popHotkeyToggle = nullptr;
    Query qryGroup;
    TClientDataSet cdsGrid;  // rooms page, over qryQuery
    TClientDataSet cdsGroup; // groups page, over qryGroup

    // 0 the rooms page, 1 the groups page.
    int pageShown() const;
    // A field of the current row of the page shown (ROOM_NO, RSV_NO, MANAGE_NO, UPJANG_CODE,
    // GUEST_NAME or EVENT_NAME, MASTER_NO, the dates, MAIN_YN): what the wrappers read.
    QString result(QStringView field) const;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtOKClick() override;
    bool event(QEvent *e) override;
    virtual void popHotkeyToggleClick();

private:
    void setUpGrids();
    const TClientDataSet &shownDataSet() const;

    QScopedPointer<Ui::TfrmDZP030> m_ui;
    SearchOnActivation m_activation;
};
