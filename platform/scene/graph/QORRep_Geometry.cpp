/*
 * Gives the base rep its bounds and its drawing, both from the elements that GetGeomElement
 * answers from index 0 up to the first null. The base answers none, so a subclass has to supply
 * them. Bounds are cached: SetInvalid marks them stale and climbs through the parents, and
 * RefitExtent computes them anew.
 */
#include "platform/scene/graph/RepDetails.h"
#include "qor/scene/QORGraphicPrimitive.h"
#include "qor/scene/QORRender.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORRepChildren.h"

QORGraphicPrimitive* QORRep::GetGeomElement(int) const {
    return nullptr;
}

QORGraphicAttributeSet* QORRep::GetGraphicAttribut(int) {
    return nullptr;
}

int QORRep::GetGPDimension(int index) const {
    const QORGraphicPrimitive* const element = GetGeomElement(index);
    return element ? element->GetDimension() : -1;
}

bool QORRep::GetPlacement(QOR4x4Matrix&) const {
    return false;
}

void QORRep::SetInvalid() {
    // Whatever depends on stale bounds has been told already.
    if (m_staleExtent && m_staleBoundingElement)
        return;
    m_staleExtent = true;
    m_staleBoundingElement = true;
    // Each move climbs this way to the viewpoint, mostly through one parent at each step: the links are read here.
    if (!m_firstLink.parent)
        return;
    // An empty first link means no parents at all, since RemoveLink refills it from the further
    // ones.
    m_firstLink.parent->m_children->ChildMoved(*this, m_firstLink.treeSlot);
    if (const FurtherLinks* further = m_rare ? m_rare->furtherLinks.get() : nullptr) {
        for (std::size_t index = 0; index < further->links.size(); ++index) {
            const Link& link = further->links[index];
            link.parent->m_children->ChildMoved(*this, link.treeSlot);
        }
    }
}

void QORRep::RefitExtent() const {
    m_extent = ComputeExtent();
    m_staleExtent = false;
}

QORExtent QORRep::ComputeExtent() const {
    QORExtent extent;
    int count = 0;
    for (; const QORGraphicPrimitive* const element = GetGeomElement(count); ++count)
        extent += element->GetExtent();
    // Without elements the size is unknown: an empty extent would vanish in a parent's sum, while
    // an unbounded one does not.
    return count > 0 ? extent : QORExtent::Unbounded();
}

void QORRep::Draw(QORRender& render, int inside) {
    void* context = nullptr;
    if (render.DrawRepresentation(*this, inside, context)) {
        render.PushReference(*this);
        DrawShading(render, inside);
        render.PopReference();
    }
    // Called even when the drawing was refused, so that the render gets its context back either
    // way.
    render.EndDrawRepresentation(*this, context);
}

void QORRep::DrawShading(QORRender& render, int inside) {
    if (!OkToDraw(render, &inside))
        return;
    for (int index = 0; DrawGeomElement(render, index);)
        ++index;
}

bool QORRep::DrawGeomElement(QORRender& render, int index) {
    QORGraphicPrimitive* const element = GetGeomElement(index);
    if (!element)
        return false;
    const QORGraphicAttributeSet* const attributes = GetGraphicAttribut(index);
    DrawPrimitive(render, *element, attributes ? *attributes : m_attributes, index);
    // Says that the element exists, not that it was drawn: answering false for one that
    // DrawPrimitive skips would end the loop in DrawShading early.
    return true;
}

void QORRep::DrawPrimitive(QORRender& render, QORGraphicPrimitive& primitive, const QORGraphicAttributeSet& attributes,
                           int index) {
    if (!render.IsDrawable(attributes))
        return;
    render.SetCurrentElement(index);
    primitive.Draw(render);
    render.SetCurrentElement(-1);
}
