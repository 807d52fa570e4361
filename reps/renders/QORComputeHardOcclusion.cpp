/*
 * Finds the reps that are not hidden behind others by drawing the scene twice from a clone of the
 * viewpoint. The first pass fills a depth picture, and the second tests the reps against it and
 * fills the list. If Compute returns early, the list keeps its former contents.
 */
#include "qor/reps/QORComputeHardOcclusion.h"

#include <cstddef>
#include <memory>
#include <new>

#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "reps/renders/QORHardOcclusionCullingRender.h"

QORComputeHardOcclusion::QORComputeHardOcclusion(QOR3DViewpoint* viewpoint, list<QORRepPath>* visible)
    : m_visible(visible) {
    if (!viewpoint)
        return;
    // Whichever of the two viewpoints ends first unlinks the bag from the clone.
    m_camera = QORAdopt(viewpoint->Clone());
    m_camera->AddRep(viewpoint->GetBag());
}

QORComputeHardOcclusion::~QORComputeHardOcclusion() = default;

void QORComputeHardOcclusion::SetComputeSize(int width, int height) {
    m_width = width;
    m_height = height;
}

void QORComputeHardOcclusion::Compute() {
    if (!m_camera || !m_visible || m_width < 1 || m_height < 1)
        return;
    QORSupport model(m_width, m_height);
    const std::size_t pixels = static_cast<std::size_t>(model.GetWidth()) * model.GetHeight();
    // Declared before the support that is given its address, so that it is freed after it.
    const std::unique_ptr<float[]> depths(new (std::nothrow) float[pixels]);
    const auto support = QORAdopt(createHardOcclusionSupport(model, depths.get(), m_camera.Get()));
    if (!support)
        return;

    support->SetBackgroundColor(0, 0, 0);
    // All modes go off before shading comes on; the other way round, none would be left.
    support->SetViewMode(QORViewMode::All, 0);
    support->SetViewMode(QORViewMode::Shading, 1);
    support->Draw();

    QORHardOcclusionCullingRender render(*support, *m_visible, {depths.get(), pixels});
    const list<QORViewpoint> viewpoints{m_camera.Get()};
    support->DrawWithRender(render, viewpoints);
    support->ResetDL(viewpoints);
}
