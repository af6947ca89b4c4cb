#include "Telephone.h"

#include "DFH010.h"
#include "DFI010.h"
#include "DFI020.h"
#include "DFS020.h"

#include "app/base/ScreenRegistry.h"
#include "common/PopupWrappers.h"

void registerTelephoneScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DFI010"), [] { return new TfrmDFI010; });
    registry.add(QStringLiteral("DFI020"), [] { return new TfrmDFI020; });
    registry.add(QStringLiteral("DFI030"), [] { return new TfrmDFI030; });
    registry.add(QStringLiteral("DFI040"), [] { return new TfrmDFI040; });
    registry.add(QStringLiteral("DFI050"), [] { return new TfrmDFI050; });
    registry.add(QStringLiteral("DFS020"), [] { return new TfrmDFS020; });
    registry.add(QStringLiteral("DFS030"), [] { return new TfrmDFS030; });
    registry.add(QStringLiteral("DFS040"), [] { return new TfrmDFS040; });

    PopupOpeners().morningCall = [](const QString &roomNo, const QString &guestName, bool directSave) {
        OpenMorningCallPopup(roomNo, guestName, directSave);
    };
}
