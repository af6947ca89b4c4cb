/*
 * Registers the telephone screens under their codes and routes the shared morning-call popup
 * opener to OpenMorningCallPopup.
 */
#include "Telephone.h"

#include "DFH010.h"
#include "DFI010.h"
#include "DFI020.h"
#include "DFS020.h"

#include "app/base/ScreenRegistry.h"
#include "common/PopupWrappers.h"

void registerTelephoneScreens(ScreenRegistry &registry)
{
    registry.add<TfrmDFI010>(QStringLiteral("DFI010"));
    registry.add<TfrmDFI020>(QStringLiteral("DFI020"));
    registry.add<TfrmDFI030>(QStringLiteral("DFI030"));
    registry.add<TfrmDFI040>(QStringLiteral("DFI040"));
    registry.add<TfrmDFI050>(QStringLiteral("DFI050"));
    registry.add<TfrmDFS020>(QStringLiteral("DFS020"));
    registry.add<TfrmDFS030>(QStringLiteral("DFS030"));
    registry.add<TfrmDFS040>(QStringLiteral("DFS040"));

    // The stored opener passes the room, the guest name and the direct-save flag through
    // unchanged.
    PopupOpeners().morningCall = [](const QString &roomNo, const QString &guestName, bool directSave) {
        OpenMorningCallPopup(roomNo, guestName, directSave);
    };
}
