#include "Telephone.h"

#include "DFH010.h"
#include "DFI010.h"

#include "app/base/ScreenRegistry.h"
#include "common/PopupWrappers.h"

void registerTelephoneScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DFI010"), [] { return new TfrmDFI010; });

    PopupOpeners().morningCall = [](const QString &roomNo, const QString &guestName, bool directSave) {
        OpenMorningCallPopup(roomNo, guestName, directSave);
    };
}
