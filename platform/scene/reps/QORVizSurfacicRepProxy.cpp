#include "qor/scene/QORVizSurfacicRepProxy.h"

QOR_IMPLEMENT_CLASS(QORVizSurfacicRepProxy, QORSurfacicRep)

QORSurfacicRep* QORVizSurfacicRepProxy::SwitchToFull() {
    QORSurfacicRep* const full = m_loader && !IsDestroyed() ? m_loader() : nullptr;
    if (!full)
        return nullptr;

    full->SetGraphicAttributeSet(GetGraphicAttributeSet());
    for (QORRep* parent : GetParents()) {
        parent->AddChild(full);
        list<QORRep>& siblings = *parent->GetChildren();
        if (parent->HasChild(*full))
            siblings.Swap(siblings.IndexOf(this), siblings.IndexOf(full));
    }
    HandWeakRefTo(*full);
    Destroy();
    return full;
}
