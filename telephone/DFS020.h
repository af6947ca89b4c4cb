#pragma once

#include "app/forms/DZS010.h"

class TwCombo;
class TwEdit;

// "전화료 부과내역": the rated calls of this business place's guest rooms in a period,
// by call type, area and room; printed as DFP020.
class TfrmDFS020 : public TfrmDZS010
{
    Q_OBJECT

public:
    explicit TfrmDFS020(QWidget *parent = nullptr);

    TwCombo *cboCallType = nullptr;
    TwCombo *cboAreaNo = nullptr;
    TwEdit *edtRoomNo = nullptr;
    // the file the last print wrote (a PDF printer), for the clerk's message
    QString LastPrintFile;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtPrintClick() override;
};

// "전화료 부과내역집계": the calls counted and summed per business place and call type.
class TfrmDFS030 : public TfrmDZS010
{
    Q_OBJECT

public:
    explicit TfrmDFS030(QWidget *parent = nullptr);

protected:
    void bbtSearchClick() override;
};

// The raw lines the telephone link wrote into the queue.
class TfrmDFS040 : public TfrmDZS010
{
    Q_OBJECT

public:
    explicit TfrmDFS040(QWidget *parent = nullptr);

protected:
    void bbtSearchClick() override;
};
