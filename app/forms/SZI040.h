#pragma once

#include "ZZI080.h"

// The grid editor of the sales-target screens: its own texts, a cancel that asks
// before it drops changes and locks and empties the work area, and print and preview
// buttons that the descendants bind.
class TfrmSZI040 : public TfrmZZI080
{
    Q_OBJECT

public:
    explicit TfrmSZI040(QWidget *parent = nullptr);

    QPushButton *bbtPrint = nullptr;
    QPushButton *bbtPreview = nullptr;
};
