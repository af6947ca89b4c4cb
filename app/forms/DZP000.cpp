/*
 * Builds the edit popup on TfrmZZH010. The constructor puts Add and Delete buttons before OK,
 * binds F4 and F9 hotkeys to the same handlers as the buttons, and adds a two-panel status bar
 * under the frame. FormCreate styles the form, starts it in search mode and writes the program id
 * into the first panel. bbtSearchClick clears the message, runs the base search and then switches
 * to edit mode. The add and delete handlers only check that their buttons can be used, and delete
 * also asks for confirmation, so a descendant calls them first and does its own work after.
 */
#include "DZP000.h"

#include "app/base/AppStyle.h"
#include "app/base/MessageBoxes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDZP000::TfrmDZP000(QWidget *parent) : TfrmZZH010(parent)
{
    enableFieldNavigation();
    bbtAdd = FormKit::createButton(panButtons, QStringLiteral("bbtAdd"), QStringLiteral("신규(F4)"));
    bbtDelete = FormKit::createButton(panButtons, QStringLiteral("bbtDelete"), QStringLiteral("삭제(F9)"));
    // Both inserts use the same index, so Delete lands just before OK and Add then lands before
    // Delete, giving the order Add, Delete, OK.
    const int okAt = buttonRow()->indexOf(bbtOK);
    buttonRow()->insertWidget(okAt, bbtDelete);
    buttonRow()->insertWidget(okAt, bbtAdd);

    popHotkeyAdd = FormKit::addHotkey(this, QStringLiteral("popHotkeyAdd"), QStringLiteral("신규"),
                                      QKeySequence(Qt::Key_F4));
    popHotkeyDelete = FormKit::addHotkey(this, QStringLiteral("popHotkeyDelete"), QStringLiteral("삭제"),
                                         QKeySequence(Qt::Key_F9));
    bindHandler(bbtAdd, &QPushButton::clicked, &TfrmDZP000::bbtAddClick);
    bindHandler(popHotkeyAdd, &QAction::triggered, &TfrmDZP000::bbtAddClick);
    bindHandler(bbtDelete, &QPushButton::clicked, &TfrmDZP000::bbtDeleteClick);
    bindHandler(popHotkeyDelete, &QAction::triggered, &TfrmDZP000::bbtDeleteClick);

    // Panel 0 holds the program id set in FormCreate, and panel 1 holds the texts ShowMsg writes.
    stbMessage = new TStatusBar(2, this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    stbMessage->setPanelAlignment(0, Qt::AlignHCenter);
    stbMessage->setPanelWidth(0, 120);
    stbMessage->setPanelWidth(1, 650);
    frameLayout()->addWidget(stbMessage);
}

void TfrmDZP000::FormCreate()
{
    TfrmZZH010::FormCreate();
    ApplyFormStyle(this);
    SetSearchMode(true);
    stbMessage->setPanelText(0, programId());
}

void TfrmDZP000::ShowMsg(const QString &text)
{
    stbMessage->setPanelText(1, text);
}

void TfrmDZP000::SetSearchMode(bool search)
{
    m_searchMode = search;
    FormKit::applySearchMode(this, panMain, panButtons, bbtClose, panSearch, search);
}

void TfrmDZP000::bbtSearchClick()
{
    ShowMsg({});
    TfrmZZH010::bbtSearchClick();
    // The switch comes after the base search, so a base search that throws leaves the form in
    // search mode.
    SetSearchMode(false);
    panMain->setFocus(Qt::OtherFocusReason);
}

void TfrmDZP000::bbtAddClick()
{
    ShowMsg({});
    // Adding is part of editing: it needs the OK button as well as its own.
    FormKit::requireUsable(bbtAdd);
    FormKit::requireUsable(bbtOK);
}

void TfrmDZP000::bbtDeleteClick()
{
    ShowMsg({});
    FormKit::requireUsable(bbtDelete);
    // Answering no throws EAbort, so a descendant's delete code placed after its call to this
    // handler never runs.
    if (!AskDialog(QStringLiteral("데이타를 삭제하시겠습니까?")))
        throw EAbort();
}

void TfrmDZP000::showEvent(QShowEvent *e)
{
    TfrmZZH010::showEvent(e);
    // m_shown limits the move into the search panel to the first show while in search mode; later
    // shows leave the focus to the base class.
    if (!m_shown && m_searchMode)
        FormKit::focusSearchPanel(this, panSearch);
    m_shown = true;
}
