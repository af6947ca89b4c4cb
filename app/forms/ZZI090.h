#pragma once

#include "ZZI080.h"

// The grid editor whose cancel asks before it drops changes, and whose failed save
// ends with its message.
class TfrmZZI090 : public TfrmZZI080
{
    Q_OBJECT

public:
    explicit TfrmZZI090(QWidget *parent = nullptr);
};
