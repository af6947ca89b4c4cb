/*
 * Adds a search panel above the popup's main panel, holding bbtSearch with an F3 hotkey, and a
 * query on frmZZD000's database when that exists. Descendants place their criteria on the panel
 * and override bbtSearchClick.
 */
#include "ZZH010.h"

#include "app/base/ZZD000.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmZZH010::TfrmZZH010(QWidget *parent)
    : TfrmZZH000(parent), qryQuery(frmZZD000 ? &frmZZD000->dbsDB : nullptr)
{
    panSearch = FormKit::createSearchPanel(this, &bbtSearch);
    // Index 0 puts the search panel above panMain and the button strip.
    frameLayout()->insertWidget(0, panSearch);

    popHotkeySearch = FormKit::addHotkey(this, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"),
                                         QKeySequence(Qt::Key_F3));
    bindHandler(bbtSearch, &QPushButton::clicked, &TfrmZZH010::bbtSearchClick);
    bindHandler(popHotkeySearch, &QAction::triggered, &TfrmZZH010::bbtSearchClick);
}

void TfrmZZH010::PlaceOnSearchPanel(QWidget *criteria)
{
    FormKit::placeOnSearchPanel(panSearch, criteria);
}

void TfrmZZH010::bbtSearchClick()
{
    // Only the usability check is done here: descendants call this first, so a hidden or disabled
    // button aborts before their search runs.
    FormKit::requireUsable(bbtSearch);
}
