#pragma once

// Where each kind of rep keeps its look, and how properties are written there.

#include "qor/contract/QORIVisProperties.h"
#include "qor/contract/QORVisPropertyType.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QORSurfacicRep.h"

class QORVisPropertiesValues;

namespace qor {

constexpr int kOpaque = 255;

/// Visits the sets of the faces and levels of detail of a surfacic rep; the rep's own for any other rep, and for faces
/// that have none.
template <class Visitor>
void ForEachFaceSet(QORRep& rep, Visitor visit) {
    QORGraphicAttributeSet& own = rep.GetGraphicAttributeSet();
    const auto* body = QORKindCast<QORSurfacicRep>(&rep);
    if (!body)
        return visit(own);
    const auto visitOrOwn = [&](QORGraphicAttributeSet* set) { visit(set ? *set : own); };
    for (int face = body->GeomNumberOfFaces(); face-- > 0;)
        visitOrOwn(body->GeomFaceAttribut(face));
    for (int level = body->NumberOfLODs(); level-- > 0;)
        visitOrOwn(body->LODFaceAttribut(level));
}

/// Visits the set of each primitive of a custom rep; the rep's own for any other rep.
template <class Visitor>
void ForEachLineSet(QORRep& rep, Visitor visit) {
    const auto visitPrimitives = [&](auto& custom) {
        for (int index = custom.GetGPSize(); index-- > 0;)
            visit(*custom.GetAttribut(index));
    };
    if (auto* custom3D = QORKindCast<QOR3DCustomRep>(&rep))
        visitPrimitives(*custom3D);
    else if (auto* custom2D = QORKindCast<QOR2DCustomRep>(&rep))
        visitPrimitives(*custom2D);
    else
        visit(rep.GetGraphicAttributeSet());
}

/// The set of the body's edges, made now if they had none; null for a body with neither edges nor such a set.
QORGraphicAttributeSet* EdgeSetOf(QORSurfacicRep& body);

void SetTrueColor(QORGraphicAttributeSet& set, int red, int green, int blue, int alpha);
/// Keeps red, green and blue.
void SetOpacity(QORGraphicAttributeSet& set, int opacity);
/// Does nothing to a rep that is not made of points.
void SetSymbol(QORRep& rep, int symbol);
void SetShown(QORRep& rep, bool shown);

/// What a rep or a set takes for a model object's pick mode, which counts the other way round.
inline QORRepPickMode RepPickMode(int pickable) {
    return pickable ? QORRepPickable : QORRepUnpickable;
}

/// One property of the whole of `object`. Not set when the object has no QORIVisProperties.
QORVisPropertiesValues ReadGlobalProperty(const QORBaseUnknown* object, QORVisPropertyType type);
QORVisPropertiesValues ReadGlobalProperty(QORIVisProperties& properties, QORVisPropertyType type);

/// Takes the rep out of both the shown and the hidden space, as its layer is not visible.
void FilterOut(QORRep& rep);
/// Gives a rep that was filtered out the show state of `object` back.
void FilterIn(QORRep& rep, const QORBaseUnknown* object);

}  // namespace qor
