#pragma once

#include "ZZH010.h"

// The edit popup: in search mode only the criteria work; a search switches to edit mode
// (the work area, OK, Add and Delete). Descendants extend the handlers by calling the
// base handler first.
class TfrmDZP000 : public TfrmZZH010
{
    Q_OBJECT

public:
    explicit TfrmDZP000(QWidget *parent = nullptr);

    void ShowMsg(const QString &text);
    void SetSearchMode(bool search);
    bool isSearchMode() const { return m_searchMode; }

    QPushButton *bbtAdd = nullptr;
    QPushButton *bbtDelete = nullptr;
    QAction *popHotkeyAdd = nullptr;
    QAction *popHotkeyDelete = nullptr;
    TStatusBar *stbMessage = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    virtual void bbtAddClick();
    virtual void bbtDeleteClick();

    void showEvent(QShowEvent *e) override;

private:
    bool m_searchMode = true;
    bool m_shown = false;
};
