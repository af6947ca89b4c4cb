/*
 * Builds the search-save-cancel screen on top of the base frame. The constructor puts the search
 * panel above panMain and inserts Save and Cancel left of Close. It binds each button and its F3,
 * F2 or F8 hot key to the same virtual handler through RunAction, so a key and a click run the
 * same override. m_searchMode is the one mode flag: SetSearchMode records it and applies it, and
 * PlaceOnSearchPanel reapplies it after creation. FormCreate starts in search mode, and the first
 * show focuses the criteria.
 */
#include "ZZI010.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmZZI010::TfrmZZI010(QWidget *parent) : TfrmZZI000(parent)
{
    panSearch = FormKit::createSearchPanel(this, &bbtSearch);
    // Index 0 puts the panel at the top of the frame layout, above panMain.
    frameLayout()->insertWidget(0, panSearch);

    bbtSave = FormKit::createButton(panButtons, QStringLiteral("bbtSave"), QStringLiteral("저장(F2)"));
    bbtCancel = FormKit::createButton(panButtons, QStringLiteral("bbtCancel"), QStringLiteral("취소(F8)"));
    // Both buttons go in at the same index, so bbtSave, inserted last, pushes bbtCancel right: the
    // row reads Save, Cancel, Close.
    const int closeAt = buttonRow()->indexOf(bbtClose);
    buttonRow()->insertWidget(closeAt, bbtCancel);
    buttonRow()->insertWidget(closeAt, bbtSave);
    setTabOrder(bbtSave, bbtCancel);
    setTabOrder(bbtCancel, bbtClose);

    popHotkeySearch = FormKit::addHotkey(this, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"),
                                         QKeySequence(Qt::Key_F3));
    popHotkeySave = FormKit::addHotkey(this, QStringLiteral("popHotkeySave"), QStringLiteral("저장"),
                                       QKeySequence(Qt::Key_F2));
    popHotkeyCancel = FormKit::addHotkey(this, QStringLiteral("popHotkeyCancel"), QStringLiteral("취소"),
                                         QKeySequence(Qt::Key_F8));

    FormKit::bind(bbtSearch, &QPushButton::clicked, this, &TfrmZZI010::bbtSearchClick);
    FormKit::bind(popHotkeySearch, &QAction::triggered, this, &TfrmZZI010::bbtSearchClick);
    FormKit::bind(bbtSave, &QPushButton::clicked, this, &TfrmZZI010::bbtSaveClick);
    FormKit::bind(popHotkeySave, &QAction::triggered, this, &TfrmZZI010::bbtSaveClick);
    FormKit::bind(bbtCancel, &QPushButton::clicked, this, &TfrmZZI010::bbtCancelClick);
    FormKit::bind(popHotkeyCancel, &QAction::triggered, this, &TfrmZZI010::bbtCancelClick);
}

void TfrmZZI010::PlaceOnSearchPanel(QWidget *criteria)
{
    FormKit::placeOnSearchPanel(panSearch, criteria);
    // Before creation FormCreate applies the mode to every control. Criteria added later need it
    // reapplied, or they would keep their own enabled state.
    if (created())
        SetSearchMode(m_searchMode);
}

void TfrmZZI010::FormCreate()
{
    TfrmZZI000::FormCreate();
    SetSearchMode(true);
}

void TfrmZZI010::SetSearchMode(bool search)
{
    m_searchMode = search;
    FormKit::applySearchMode(this, panMain, panButtons, bbtClose, panSearch, search);
}

void TfrmZZI010::EnterEditMode()
{
    SetSearchMode(false);
    panMain->setFocus(Qt::OtherFocusReason);
}

void TfrmZZI010::bbtSearchClick()
{
    // The status is cleared before the usability check, so the message goes even when
    // requireUsable then ends the action.
    ShowStatusMessage({});
    FormKit::requireUsable(bbtSearch);
    EnterEditMode();
}

void TfrmZZI010::bbtSaveClick()
{
    // The base save only clears and checks; descendants do the saving after calling it.
    ShowStatusMessage({});
    FormKit::requireUsable(bbtSave);
}

void TfrmZZI010::bbtCancelClick()
{
    ShowStatusMessage({});
    FormKit::requireUsable(bbtCancel);
    SetSearchMode(true);
}

void TfrmZZI010::showEvent(QShowEvent *e)
{
    TfrmZZI000::showEvent(e);
    // Only the first show moves the focus to the criteria; a later show leaves it where it is.
    if (!m_shown && m_searchMode)
        FormKit::focusSearchPanel(this, panSearch);
    m_shown = true;
}
