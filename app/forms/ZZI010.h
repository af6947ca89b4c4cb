#pragma once

#include "ZZI000.h"

// The screen with a search panel, save and cancel: in search mode the criteria work and
// the work area is locked, in edit mode the reverse. Descendants put their criteria on
// panSearch (PlaceOnSearchPanel) and their work controls into panMain, and extend the
// three button handlers by calling the base handler first: its silent abort (button
// hidden or disabled) then stops the override too.
class TfrmZZI010 : public TfrmZZI000
{
    Q_OBJECT

public:
    explicit TfrmZZI010(QWidget *parent = nullptr);

    void SetSearchMode(bool search);
    void EnterEditMode();
    bool isSearchMode() const { return m_searchMode; }

    // Puts a criteria widget (laid out in the descendant's form) on panSearch, left of
    // bbtSearch.
    void PlaceOnSearchPanel(QWidget *criteria);

    QFrame *panSearch = nullptr;
    QPushButton *bbtSearch = nullptr;
    QPushButton *bbtSave = nullptr;
    QPushButton *bbtCancel = nullptr;
    QAction *popHotkeySearch = nullptr;
    QAction *popHotkeySave = nullptr;
    QAction *popHotkeyCancel = nullptr;

protected:
    void FormCreate() override;
    virtual void bbtSearchClick();
    virtual void bbtSaveClick();
    virtual void bbtCancelClick();

    void showEvent(QShowEvent *e) override;

private:
    bool m_searchMode = true;
    bool m_shown = false;
};
