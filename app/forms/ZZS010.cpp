/*
 * Builds the inquiry base screen: it inserts the search panel at the top of the frame, puts Print
 * and Preview before Close, and maps F3, F11 and Shift+F11 to the three handlers. Each handler
 * clears the status message and then aborts through requireUsable when its button cannot be used,
 * so the hotkey of a hidden or disabled button does nothing. The first show focuses the search
 * panel.
 */
#include "ZZS010.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmZZS010::TfrmZZS010(QWidget *parent) : TfrmZZI000(parent)
{
    panSearch = FormKit::createSearchPanel(this, &bbtSearch);
    frameLayout()->insertWidget(0, panSearch);

    bbtPrint = FormKit::createButton(panButtons, QStringLiteral("bbtPrint"), QStringLiteral("출력(F11)"));
    bbtPreview = FormKit::createButton(panButtons, QStringLiteral("bbtPreview"), QStringLiteral("미리보기"));
    // Both buttons are inserted at Close's index, Preview first, so Print ends up before Preview
    // and both before Close.
    const int closeAt = buttonRow()->indexOf(bbtClose);
    buttonRow()->insertWidget(closeAt, bbtPreview);
    buttonRow()->insertWidget(closeAt, bbtPrint);
    setTabOrder(bbtPrint, bbtPreview);
    setTabOrder(bbtPreview, bbtClose);

    popHotkeySearch = FormKit::addHotkey(this, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"),
                                         QKeySequence(Qt::Key_F3));
    popHotkeyPrint = FormKit::addHotkey(this, QStringLiteral("popHotkeyPrint"), QStringLiteral("출력"),
                                        QKeySequence(Qt::Key_F11));
    popHotkeyPreview = FormKit::addHotkey(this, QStringLiteral("popHotkeyPreview"),
                                          QStringLiteral("미리보기"), QKeySequence(Qt::SHIFT | Qt::Key_F11));

    FormKit::bind(bbtSearch, &QPushButton::clicked, this, &TfrmZZS010::bbtSearchClick);
    FormKit::bind(popHotkeySearch, &QAction::triggered, this, &TfrmZZS010::bbtSearchClick);
    FormKit::bind(bbtPrint, &QPushButton::clicked, this, &TfrmZZS010::bbtPrintClick);
    FormKit::bind(popHotkeyPrint, &QAction::triggered, this, &TfrmZZS010::bbtPrintClick);
    FormKit::bind(bbtPreview, &QPushButton::clicked, this, &TfrmZZS010::bbtPreviewClick);
    FormKit::bind(popHotkeyPreview, &QAction::triggered, this, &TfrmZZS010::bbtPreviewClick);
}

void TfrmZZS010::PlaceOnSearchPanel(QWidget *criteria)
{
    FormKit::placeOnSearchPanel(panSearch, criteria);
}

void TfrmZZS010::bbtSearchClick()
{
    // The status line is cleared before the check, so even an aborted click removes the previous
    // message.
    ShowStatusMessage({});
    FormKit::requireUsable(bbtSearch);
}

void TfrmZZS010::bbtPrintClick()
{
    ShowStatusMessage({});
    FormKit::requireUsable(bbtPrint);
}

void TfrmZZS010::bbtPreviewClick()
{
    ShowStatusMessage({});
    FormKit::requireUsable(bbtPreview);
}

void TfrmZZS010::showEvent(QShowEvent *e)
{
    TfrmZZI000::showEvent(e);
    // Only the first show moves focus to the search panel; later shows do not move it.
    if (!m_shown)
        FormKit::focusSearchPanel(this, panSearch);
    m_shown = true;
}
