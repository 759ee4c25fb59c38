#include "pages/machine/preset_zoom_link.h"

#include "pages/machine/user_set_dlg.h"

void LinkPresetZoom(CTreePage& page, CTreePage& other)
{
    auto* user = qobject_cast<CUserSetDlg*>(&page);
    auto* follower = dynamic_cast<PresetZoomFollower*>(&other);
    if (!user || !follower)
        return;
    // The follower page is the context: the connection ends with it.
    QObject::connect(user, &CUserSetDlg::presetZoomChanged, &other, [follower] { follower->RefillPaperSizeLists(); });
}
