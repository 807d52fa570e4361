/*
 * Shows a picked rep alone in a viewer of its own, placed and coloured as in the scene it was
 * picked in. UpdateDrillView clears the former content, builds a chain of bags around the model's
 * rep and then adds a highlight on top. The rep itself is borrowed, so Clear has to unhook it
 * before the bags are destroyed. After CleanPanel the viewer is gone and the calls that need it do
 * nothing.
 */
#include "qor/panels/QORDrillPanel.h"

#include <utility>

#include "qor/input/QORPickPath.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "viewers/drill/PickedElement.h"
#include "viewers/pictures/OffScreen.h"

QOR_IMPLEMENT_CLASS(QORDrillPanel, QORDlgDialog)

namespace {

constexpr QORDlgStyle kViewerStyle = 0x400000 | QORDlgFrameUntitled;
constexpr int kViewerSide = 300;

/// Hangs the last rep of `path` under `root`, through empty bags that pass down what it inherits in the scene.
/// Answers the bag that holds it.
template <class Bag>
QORRep* TransformRepPathIntoBagRep(const QORPickPath& path, Bag& root) {
    // A path of P0, P1 and a leaf becomes root, a bag like P0, a bag like P1, leaf. Null levels
    // are skipped, and a path with the leaf alone puts it straight under the root.
    QORRep* innermost = &root;
    for (int level = 0; level < path.Size() - 1; ++level) {
        if (!path[level])
            continue;
        auto* bag = new Bag;
        bag->SetGraphicAttributeSet(path[level]->GetGraphicAttributeSet());
        // The new bag becomes the innermost one, and the former innermost, which exchange returns,
        // takes it as its child.
        std::exchange(innermost, bag)->AddChild(bag);
    }
    innermost->AddChild(path.GetLeafRep());
    return innermost;
}

}  // namespace

QORDrillPanel::QORDrillPanel(QORDialog* parent, QORViewer* fatherViewer, const QORString& name, QORDlgStyle)
    : QORDlgDialog(parent, name, QORDlgWithoutButtons),
      m_viewer(Add<QORNavigation3DViewer>("ModelView", kViewerStyle, kViewerSide, kViewerSide)) {
    m_viewer->AttachToFourSides();
    qor::CopyAppearance(*fatherViewer, *GetViewer());
    // Assigns the viewpoint's value, so the drill view starts with the father's camera.
    m_viewer->GetMain3DViewpoint() = fatherViewer->GetMain3DViewpoint();
}

QORDrillPanel::~QORDrillPanel() {
    Clear();
}

QOR3DViewer* QORDrillPanel::GetViewer() const {
    return m_viewer.Get();
}

void QORDrillPanel::SetDrillSelectorOn(int permission) {
    if (m_viewer)
        m_viewer->SetDrillSelectorOn(permission);
}

void QORDrillPanel::SetDrillSelector(QORDrillSelector* selector) {
    if (m_viewer)
        m_viewer->SetDrillSelector(selector);
}

void QORDrillPanel::UnrefDrillSelector(QORDrillSelector* selector) {
    if (m_viewer)
        m_viewer->UnrefDrillSelector(selector);
}

void QORDrillPanel::UpdateDrillView(QORPickPath* path) {
    if (!path || !m_viewer)
        return;
    Clear();
    // Shows the emptied view at once, which is also what remains if the path has no top rep.
    m_viewer->Draw();
    const QORRep* top = path->GetTopRep();
    if (top && top->IsA3DRep())
        Show<QOR3DBagRep>(*path, path->GetMatrix());
    else if (top)
        Show<QOR2DBagRep>(*path, path->Get2DMatrix());
}

template <class Bag, class Matrix>
void QORDrillPanel::Show(const QORPickPath& path, const Matrix& matrix) {
    auto* bag = new Bag;
    // The panel owns the root bag from here on, and with it the chain below.
    m_shownBag.reset(bag);
    // The root carries the whole placement of the path. The bags below it copy graphic attributes
    // and no matrices, or the rep would be moved twice.
    bag->SetMatrix(matrix);
    m_innermostBag = TransformRepPathIntoBagRep(path, *bag);
    m_viewer->AddRep(bag);
    PutInHighlight(path);
}

void QORDrillPanel::PutInHighlight(const QORPickPath& path) {
    // The highlight is computed for a path that begins at this panel's viewpoint, not at that of
    // the viewer where the pick was made.
    const auto repPath = QORMake<QORRepPath>(&m_viewer->GetMain3DViewpoint());
    repPath->SetPSOFaceZ(QORGetFaceHLDrill());
    m_highlight = qor::PutInHighlight(path, *repPath);
    // The model may have rebuilt a rep meanwhile, which ends the drill and cleans this panel.
    if (!m_highlight || !m_viewer)
        return;
    m_highlight->SetHighlightMode(1);
    if (m_highlight->IsA3DRep())
        m_viewer->AddRep(static_cast<QOR3DRep*>(m_highlight.get()));
    else
        m_viewer->AddRep(static_cast<QOR2DRep*>(m_highlight.get()));
}

void QORDrillPanel::Clear() {
    // The model's rep may have no other parent by now, and is still not ours to destroy.
    if (QORRep* bag = std::exchange(m_innermostBag, nullptr))
        bag->RemoveAllChildren();
    // Only now, with the model's rep unhooked, may the bags go.
    m_shownBag.reset();
    m_highlight.reset();
}

// Clear comes first, while the viewer that shows the reps is still known.
void QORDrillPanel::CleanPanel() {
    Clear();
    m_viewer = nullptr;
}
