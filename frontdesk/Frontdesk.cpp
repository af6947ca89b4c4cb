#include "Frontdesk.h"

#include "DAI010.h"
#include "DAH110.h"
#include "DAH111.h"

#include "app/base/Modal.h"
#include "app/base/ScreenRegistry.h"
#include "common/DZH030.h"

void registerFrontdeskScreens(ScreenRegistry &registry)
{
    // The front desk's own screens register here as they come; its popups are opened
    // through their wrappers only.
    registry.add(QStringLiteral("DAI010"), [] { return new TfrmDAI010; });

    // The guest panel of the common library opens the front desk's remark popups.
    TfrmDZH030::SetRemarkEditors(
        {[](QWidget *owner, const QString &rsvNo) {
             TfrmDAH110 popup(owner, rsvNo);
             RunModal(popup);
         },
         [](QWidget *owner, const QString &rsvNo, const QString &manageNo) {
             TfrmDAH111 popup(owner, rsvNo, manageNo);
             RunModal(popup);
         }});
}
