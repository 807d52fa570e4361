/*
 * Keeps at most one drawing in a viewpoint: moving or rebuilding destroys the old rep first.
 */
#include "manager/diagnostics/DiagnosticView.h"

#include "qor/scene/QORRep.h"
#include "qor/scene/QORViewpoint.h"
#include "qor/viewers/QORViewer.h"

namespace qor {

void DiagnosticView::MoveTo(QORViewpoint* viewpoint, float x, float y) {
    DestroyRep();
    m_viewpoint = viewpoint;
    m_x = x;
    m_y = y;
}

void DiagnosticView::Rebuild(const Builder& build) {
    DestroyRep();
    if (!IsOn())
        return;
    if (QORRep* rep = build(m_x, m_y)) {
        // Holds a weak reference, because the rep may be destroyed elsewhere; `DestroyRep` then
        // finds null and only drops the reference.
        m_rep = QORAdopt(rep->GetRepWeakRef());
        m_viewpoint->AddRep(rep);
    }
    if (QORViewer* viewer = m_viewpoint->GetViewer())
        viewer->Draw();
}

void DiagnosticView::DestroyRep() {
    if (QORRep* rep = m_rep ? m_rep->GetRep() : nullptr)
        rep->Destroy();
    m_rep.Reset();
}

}  // namespace qor
