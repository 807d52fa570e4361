#include "ViewMenu.h"

#include <string>

#include "qor/dialogs/QORDlgMenu.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QOR3DViewer.h"

namespace {

void AddProjectionItem(QORDlgMenu& menu, QOR3DViewpoint& viewpoint, const char* title,
                       QOR3DViewpoint::ProjectionType type) {
    auto* item = menu.Add<QORDlgCheckItem>(title);
    item->SetTitle(title);
    // The check mark follows the viewpoint, whatever changes its projection. A click on a checked item would take
    // the mark away, so it is put back.
    const auto showProjection = [item, &viewpoint, type] {
        if (const bool isCurrent = viewpoint.GetProjectionType() == type; item->IsChecked() != isCurrent)
            item->SetChecked(isCurrent);
    };
    showProjection();
    menu.OnAction(item, [&viewpoint, type, showProjection] {
        viewpoint.SetProjectionType(type);
        showProjection();
    });
    item->AddCallback(&viewpoint, QORViewpoint::VIEWPOINT_MODIFIED(), showProjection);
}

}  // namespace

void AddViewItems(QORDlgMenu& menu, QOR3DViewer& viewer) {
    auto* everything = menu.Add<QORDlgPushItem>("Show Everything");
    // The viewer takes the key itself; a tab puts it where menus show their shortcuts.
    everything->SetTitle(std::string("Show Everything\t") + kShowEverythingKeyName);
    menu.OnAction(everything, [&viewer] { viewer.Reframe(); });

    QOR3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
    AddProjectionItem(menu, viewpoint, "Parallel", QOR3DViewpoint::Parallel);
    AddProjectionItem(menu, viewpoint, "Perspective", QOR3DViewpoint::Perspective);

    // In full screen the viewer itself puts the way back into the contextual menu.
    if (!viewer.IsFullScreen()) {
        auto* fullScreen = menu.Add<QORDlgPushItem>("Full Screen");
        fullScreen->SetTitle("Full Screen");
        menu.OnAction(fullScreen, [&viewer] { viewer.SetFullScreen(!viewer.IsFullScreen()); });
    }
}
