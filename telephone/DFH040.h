#pragma once

#include "app/forms/DZP001.h"

// "업체조회": the carriers of the telephone site; the caller reads CODE and NAME of the
// confirmed row.
class TfrmDFH040 : public TfrmDZP001
{
    Q_OBJECT

public:
    explicit TfrmDFH040(QWidget *owner = nullptr);
};

// The carrier lookup; true with the code and name of the confirmed carrier.
bool PickCarrier(QString &code, QString &name);
