#pragma once

#include "ZZP010.h"

// The report form on an A4 landscape page, with the smaller footer.
class TfrmZZP020 : public TfrmZZP010
{
    Q_OBJECT

public:
    explicit TfrmZZP020(const QString &formName = QStringLiteral("frmZZP020"), QObject *parent = nullptr);
};
