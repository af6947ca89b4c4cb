/*
 * Configures the grid editor: cancel asks first, failures stop at their message, and cancel leaves
 * the panel enabled.
 */
#include "ZZI090.h"

TfrmZZI090::TfrmZZI090(QWidget *parent)
    : TfrmZZI080(Variant{QStringLiteral("변경된 데이타가 존재하지 않습니다."),
                         QStringLiteral("자료를 저장했습니다."),
                         QStringLiteral("변경된 자료가 있습니다. 정말 취소하시겠습니까?"), false, false},
                 parent)
{}
