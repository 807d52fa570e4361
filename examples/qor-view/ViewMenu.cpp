#include "ViewMenu.h"

#include "qor/dialogs/QORDlgMenu.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QOR3DViewer.h"

void AddViewItems(QORDlgMenu& menu, QOR3DViewer& viewer) {
    const auto add = [&](const char* title, auto action) {
        auto* item = menu.Add<QORDlgPushItem>(title);
        item->SetTitle(title);
        menu.OnAction(item, action);
    };
    add("Show Everything", [&viewer] { viewer.Reframe(); });
    add("Parallel", [&viewer] { viewer.GetMain3DViewpoint().SetProjectionType(QOR3DViewpoint::Parallel); });
    add("Perspective", [&viewer] { viewer.GetMain3DViewpoint().SetProjectionType(QOR3DViewpoint::Perspective); });
    // In full screen the viewer itself puts the way back into the contextual menu.
    if (!viewer.IsFullScreen())
        add("Full Screen", [&viewer] { viewer.SetFullScreen(!viewer.IsFullScreen()); });
}
