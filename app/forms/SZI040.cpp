/*
 * Builds the sales-target grid editor on its base with its own texts and adds print and preview
 * buttons to the button row.
 */
#include "SZI040.h"

#include <QHBoxLayout>
#include <QPushButton>

TfrmSZI040::TfrmSZI040(QWidget *parent)
    : TfrmZZI080(Variant{QStringLiteral("변경된 내용이 없습니다."), QStringLiteral("자료를 저장하였습니다."),
                         QStringLiteral("변경된 내용이 존재합니다. 정말 취소하시겠습니까?"), false, true},
                 parent)
{
    bbtPrint = FormKit::createButton(panButtons, QStringLiteral("bbtPrint"), QStringLiteral("출력(F11)"));
    bbtPreview = FormKit::createButton(panButtons, QStringLiteral("bbtPreview"), QStringLiteral("미리보기"));
    const int closeAt = buttonRow()->indexOf(bbtClose);
    buttonRow()->insertWidget(closeAt, bbtPreview);
    // Inserted last at the same index, print lands first: print, preview, close.
    buttonRow()->insertWidget(closeAt, bbtPrint);
}
