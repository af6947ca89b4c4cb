/*
 * Makes a picker on TfrmZZH020 that hides the record navigation buttons and the grid indicator and
 * centres status panels 0, 2 and 3. Each window activation runs the search while the search button
 * is enabled. The search reopens cdsQuery under a wait cursor. On an empty result it shows a
 * message and returns to the first criterion; otherwise it writes the record count into the first
 * footer and focuses the grid. Esc in the grid goes to the first criterion, and Esc in a criterion
 * goes to the grid.
 */
#include "DZP001.h"

#include "app/base/AppStyle.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

TfrmDZP001::TfrmDZP001(QWidget *parent) : TfrmZZH020(4, parent)
{
    enableFieldNavigation();
    for (QToolButton *b : {sbtFirst, sbtPrior, sbtNext, sbtLast})
        b->hide();
    rgrGrid->setIndicator(false);
    for (int i : {0, 2, 3})
        stbMessage->setPanelAlignment(i, Qt::AlignHCenter);
}

void TfrmDZP001::FormCreate()
{
    TfrmZZH020::FormCreate();
    ApplyFormStyle(this);
}

void TfrmDZP001::FormActivate()
{
    // A search that failed has shown its error box; coming back from that box must not
    // search (and fail) again without end.
    if (m_searchFailed) {
        m_searchFailed = false;
        return;
    }
    // runHandler gives false when the search failed, and the flag then swallows the next
    // activation, which is the return from the error box.
    if (bbtSearch->isEnabled())
        m_searchFailed = !runHandler([this] { bbtSearchClick(); });
}

void TfrmDZP001::bbtSearchClick()
{
    TfrmZZH020::bbtSearchClick();
    cdsQuery.close();
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor even when open throws, and it does so before the empty
        // check shows its message.
        auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        cdsQuery.open();
    }
    if (cdsQuery.isEmpty()) {
        ShowStatusMessage(QStringLiteral("검색된 결과가 없습니다."));
        FormKit::focusFirstIn(this, panSearch);
        return;
    }
    // The count goes into the footer only when the grid has at least one column to hold it.
    if (rgrGrid->colCount() > 0)
        rgrGrid->setFooterText(0, QString::number(cdsQuery.recordCount()));
    focusGrid();
}

void TfrmDZP001::rgrGridKeyDown(int &key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Escape)
        return;
    key = 0;
    FormKit::focusFirstIn(this, panSearch);
}

bool TfrmDZP001::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        return focusGrid();
    return TfrmZZH020::edtKeyDown(sender, e);
}

bool TfrmDZP001::focusGrid()
{
    // A grid that cannot take the focus gives false, so Esc in a criterion then falls out of
    // edtKeyDown unhandled.
    if (rgrGrid->focusPolicy() == Qt::NoFocus || !rgrGrid->isEnabled() || !rgrGrid->isVisible())
        return false;
    rgrGrid->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TfrmDZP001::event(QEvent *e)
{
    // The base class handles the event first, and FormActivate then runs on every WindowActivate,
    // including the one after a modal box closes.
    const bool result = TfrmZZH020::event(e);
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return result;
}
