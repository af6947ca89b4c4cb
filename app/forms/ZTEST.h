#pragma once

#include "ZZI080.h"

// The employee room requests of CA070MS in a plain grid editor.
class TfrmZTEST : public TfrmZZI080
{
    Q_OBJECT

public:
    explicit TfrmZTEST(QWidget *parent = nullptr);
};
