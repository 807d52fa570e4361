#include "ModelView.h"

#include <algorithm>

#include "Model.h"
#include "ViewMenu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/dialogs/QORDlgMenu.h"
#include "qor/dialogs/QORDlgWindow.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/manager/QORSO.h"
#include "qor/manager/QORVisManager.h"
#include "qor/maths/QORMathTransformation.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DBoundingBoxRender.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/viewers/QOR3DViewer.h"

namespace {

/// The answer is a QORPathElement after a hover or a click, and a QORSO of them after a trap.
template <class Answer>
QORRef<Answer> AskForPath(QORCommand& sender, QORNotification* notification) {
    return QORAdopt(static_cast<Answer*>(sender.SendCommandSpecificObject(QORPathElement::ClassName(), notification)));
}

/// Reframing leaves room for any turn of the model; this goes on to fit its outline as it is seen now.
/// It moves the viewpoint itself, since the viewer would keep the camera from before the model in its history.
void FillView(QOR3DViewer& viewer) {
    constexpr float kFill = 0.88f;
    QOR3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
    QORSupport& support = viewer.GetSupport();
    const QORSupportMetrics metrics = support.GetMetrics();
    viewpoint.Reframe(metrics.width, metrics.height, metrics.mmInSupportUnit, metrics.ratioWH,
                      viewpoint.GetBoundingSphere());
    QOR3DBoundingBoxRender outline(support, viewpoint.GetInverseMatrix().GetTransformation());
    viewpoint.GetBag()->Draw(outline, 1);
    const QOR3DBoundingBox& box = outline.GetBoundingBox();
    if (box.IsEmpty())
        return;
    const float height = std::max(box.GetSize().y, box.GetSize().x * metrics.height / metrics.width);
    viewpoint.SetOrigin(viewpoint.GetMatrix() * QORMathPointf(box.GetCenter().x, box.GetCenter().y, 0));
    viewpoint.SetZoom(2 * kFill / height);
}

}  // namespace

ModelView::ModelView(QORBaseUnknown& root, QOR3DViewer& viewer)
    : m_root(QORMake<QORPathElement>(&root)), m_viewer(&viewer) {
    QORVisManager& manager = *QORVisManager::GetVisManager();
    QOR3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
    IID visu = IID_QORI3DGeoVisu;
    manager.AttachTo(m_root.Get(), &viewpoint, {&visu}, this);
    manager.AttachHSOTo(&m_highlighted, &viewpoint);
    manager.AttachPSOTo(&m_preselected, &viewpoint);

    FillView(viewer);

    // The model's selector reports to this command; so shall the indicator, which stands for empty space.
    viewer.GetDefaultBackgroundIndicator()->SetFather(this);
    AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORPreactivate(), &ModelView::Hover);
    AddAnalyseNotificationCB(nullptr, QORManipulator::GetQOREndPreactivate(), &ModelView::Leave);
    AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORMove(), &ModelView::Climb);
    AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORActivate(), &ModelView::Click);
    AddAnalyseNotificationCB(nullptr, QORIndicator::GetQORMultiSel(), &ModelView::Trap);
    AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORContext(), &ModelView::FillMenu);
}

ModelView::~ModelView() {
    m_preselected.Empty();
    m_highlighted.Empty();
    QORVisManager::GetVisManager()->DetachFrom(m_root.Get(), nullptr);
}

bool ModelView::IsDrilling() const {
    return m_viewer->GetNumberForStatusBar() != nullptr;
}

void ModelView::Hover(QORCommand* sender, QORNotification* notification, void*) {
    const auto path = AskForPath<QORPathElement>(*sender, notification);
    // Other parts hide the preselection, except while the user drills for a hidden one. A drill that is cancelled
    // switches this off, so it is set each time.
    QORVisManager::GetVisManager()->SetPSOFaceZ(!IsDrilling() || QORGetFaceHLDrill());
    m_preselected.AddElement(path.Get());
    m_viewer->SetStatusBarTemporaryText(path ? Describe(*path) : "");
}

void ModelView::Leave(QORCommand*, QORNotification*, void*) {
    m_preselected.Empty();
    m_viewer->SetStatusBarTemporaryText("");
}

/// While the drill selector is open, a move says that it has gone up or down the path.
void ModelView::Climb(QORCommand* sender, QORNotification* notification, void* data) {
    if (!IsDrilling())
        return;
    m_preselected.Empty();
    Hover(sender, notification, data);
}

void ModelView::Click(QORCommand* sender, QORNotification* notification, void*) {
    const auto path = AskForPath<QORPathElement>(*sender, notification);
    m_preselected.Empty();
    if (!(QORMouseDevice::GetModifierWord() & QORControlModifier))
        m_highlighted.Empty();
    m_highlighted.AddElement(path.Get());
    m_lastClick = path ? Describe(*path) : "nothing";
    m_viewer->GetFatherWindow()->SetStatusText(path ? m_lastClick : "");
}

void ModelView::Trap(QORCommand* sender, QORNotification* notification, void*) {
    const auto caught = AskForPath<QORSO>(*sender, notification);
    if (!caught)
        return;
    for (QORBaseUnknown* path : *caught)
        m_highlighted.AddElements(path);
    m_highlighted.EndAddElements();
}

void ModelView::FillMenu(QORCommand*, QORNotification* notification, void*) {
    QORDlgContextualMenu* menu = static_cast<QORContext*>(notification)->GetContextualMenu();
    // The model's selector asks, and then the indicator behind it.
    if (menu && !menu->Find("Parallel"))
        AddViewItems(*menu, *m_viewer.Get());
}
