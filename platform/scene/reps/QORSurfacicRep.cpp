#include "qor/scene/QORSurfacicRep.h"

#include <algorithm>
#include <utility>

#include "qor/scene/QORRender.h"

QOR_IMPLEMENT_CLASS(QOR3DGeomRep, QOR3DRep)
QOR_IMPLEMENT_CLASS(QORSurfacicRep, QOR3DGeomRep)

namespace {

/// A line or a point of the body that is not a plain edge.
struct TypedElement {
    QORGeomType type;
    QORRef<QORGraphicPrimitive> primitive;
    std::unique_ptr<QORGraphicAttributeSet> attributes;

    bool LiesOnSurface() const { return type <= QORGeomSmoothEdge; }
    bool IsVertex() const { return type >= QORGeomBoundaryPoint && type <= QORGeomSurfacePoint; }

    bool ShowsIn(const QORRender& render) const {
        if (type == QORSurfacicRep::kIso)
            return render.ViewMode(QORViewMode::Isoparametrics);
        if (!LiesOnSurface() && !IsVertex())
            return true;
        const int leftOutBy = IsVertex()                  ? QORViewMode::NoVertices
                              : type == QORGeomSmoothEdge ? QORViewMode::NoSmoothEdges
                                                          : 0;
        return render.ViewMode(QORViewMode::Edges) && !render.ViewMode(leftOutBy);
    }
};

template <class T>
const T* At(const std::vector<T>& items, int index) {
    return index >= 0 && std::cmp_less(index, items.size()) ? &items[index] : nullptr;
}

}  // namespace

/// What a plain shaded body does without.
struct QORSurfacicRep::Details {
    std::vector<QORRef<QOR3DEdgeGP>> edges;
    std::unique_ptr<QORGraphicAttributeSet> edgeAttributes;
    std::vector<TypedElement> typed;
    std::vector<Face> levels;
    std::vector<float> levelSags;
    std::shared_ptr<QOR3DFaceGP::Pool> pool;
};

int QOR3DGeomRep::IsMonoWire() const {
    return GeomNumberOfFaces() == 0 && GeomNumberOfEdges() == 0 && GeomNumberOfElt(QORGeomWireEdge) == 1;
}

QORSurfacicRep::QORSurfacicRep(const QORModelIdentificator& identificator, QORVisuController* controller)
    : QOR3DGeomRep(identificator, controller) {
    GetGraphicAttributeSet().SetType(QORGraphicAttributeSet::SkinType);
}

QORSurfacicRep::~QORSurfacicRep() = default;

const QORSurfacicRep::Details& QORSurfacicRep::GetDetails() const {
    static const Details& none = *new Details;
    return m_details ? *m_details : none;
}

QORSurfacicRep::Details& QORSurfacicRep::EditDetails() {
    if (!m_details)
        m_details = std::make_unique<Details>();
    return *m_details;
}

void QORSurfacicRep::AddGeomFace(QOR3DFaceGP* face, QORGraphicAttributeSet* attributes) {
    Face added{QORAdopt(face), std::unique_ptr<QORGraphicAttributeSet>(attributes)};
    if (!face)
        return;
    if (GetDetails().pool)
        face->JoinPool(GetDetails().pool);
    m_faces.push_back(std::move(added));
    SetInvalid();
}

QOR3DFaceGP* QORSurfacicRep::GeomFace(int index) const {
    const Face* const face = At(m_faces, index);
    return face ? face->primitive.Get() : nullptr;
}

QORGraphicAttributeSet* QORSurfacicRep::GeomFaceAttribut(int index) const {
    const Face* const face = At(m_faces, index);
    return face ? face->attributes.get() : nullptr;
}

void QORSurfacicRep::AddGeomEdge(QOR3DEdgeGP* edge) {
    if (!edge)
        return;
    EditDetails().edges.push_back(QORAdopt(edge));
    SetInvalid();
}

int QORSurfacicRep::GeomNumberOfEdges() const {
    return static_cast<int>(GetDetails().edges.size());
}

QOR3DEdgeGP* QORSurfacicRep::GeomEdge(int index) const {
    const auto* const edge = At(GetDetails().edges, index);
    return edge ? edge->Get() : nullptr;
}

QORGraphicAttributeSet* QORSurfacicRep::GeomEdgesAttribut() const {
    return GetDetails().edgeAttributes.get();
}

void QORSurfacicRep::SetGeomEdgesAttribut(QORGraphicAttributeSet* attributes) {
    if (attributes != GeomEdgesAttribut())
        EditDetails().edgeAttributes.reset(attributes);
}

void QORSurfacicRep::SetGeomEdgesAttribut(const QORGraphicAttributeSet& attributes) {
    SetGeomEdgesAttribut(new QORGraphicAttributeSet(attributes));
}

void QORSurfacicRep::AddGeomElt(QORGeomType type, QORGraphicPrimitive* primitive, QORGraphicAttributeSet* attributes) {
    TypedElement added{type, QORAdopt(primitive), std::unique_ptr<QORGraphicAttributeSet>(attributes)};
    if (!primitive)
        return;
    EditDetails().typed.push_back(std::move(added));
    SetInvalid();
}

int QORSurfacicRep::GeomNumberOfElt(QORGeomType type) const {
    return static_cast<int>(std::ranges::count(GetDetails().typed, type, &TypedElement::type));
}

std::optional<QORGeomType> QORSurfacicRep::GetGeomEltType(int element) const {
    const TypedElement* const typed = At(GetDetails().typed, element - GeomNumberOfFaces() - GeomNumberOfEdges());
    return typed ? std::optional(typed->type) : std::nullopt;
}

void QORSurfacicRep::AddGeomIso(QOR3DEdgeGP* curve) {
    AddGeomElt(kIso, curve);
}

int QORSurfacicRep::GeomNumberOfIsos() const {
    return GeomNumberOfElt(kIso);
}

void QORSurfacicRep::AddLOD(QOR3DFaceGP* face, QORGraphicAttributeSet* attributes, float sag) {
    Face added{QORAdopt(face), std::unique_ptr<QORGraphicAttributeSet>(attributes)};
    if (!face)
        return;
    Details& details = EditDetails();
    const auto place = std::ranges::upper_bound(details.levelSags, sag) - details.levelSags.begin();
    details.levels.insert(details.levels.begin() + place, std::move(added));
    details.levelSags.insert(details.levelSags.begin() + place, sag);
    SetInvalid();
}

void QORSurfacicRep::RemoveLODs() {
    if (!m_details)
        return;
    m_details->levels.clear();
    m_details->levelSags.clear();
    SetInvalid();
}

int QORSurfacicRep::NumberOfLODs() const {
    return static_cast<int>(GetDetails().levels.size());
}

QOR3DFaceGP* QORSurfacicRep::LODFace(int index) const {
    const Face* const level = At(GetDetails().levels, index);
    return level ? level->primitive.Get() : nullptr;
}

QORGraphicAttributeSet* QORSurfacicRep::LODFaceAttribut(int index) const {
    const Face* const level = At(GetDetails().levels, index);
    return level ? level->attributes.get() : nullptr;
}

float QORSurfacicRep::LODSag(int index) const {
    const float* const sag = At(GetDetails().levelSags, index);
    return sag ? *sag : 0;
}

int QORSurfacicRep::EditMode() const {
    return !GetDetails().pool;
}

void QORSurfacicRep::SetEditMode(int mode) {
    if ((mode != 0) == (EditMode() != 0))
        return;
    auto& pool = EditDetails().pool;
    pool = mode ? nullptr : std::make_shared<QOR3DFaceGP::Pool>();
    for (const Face& face : m_faces) {
        if (pool)
            face.primitive->JoinPool(pool);
        else
            face.primitive->LeavePool();
    }
}

const float* QORSurfacicRep::GetVertices() const {
    return EditMode() ? nullptr : GetDetails().pool->vertices.data();
}

int QORSurfacicRep::GetNumberOfVertices() const {
    return EditMode() ? 0 : static_cast<int>(GetDetails().pool->vertices.size());
}

int QORSurfacicRep::GetNumberOfNormals() const {
    return EditMode() ? 0 : static_cast<int>(GetDetails().pool->normals.size());
}

QORGraphicPrimitive* QORSurfacicRep::GetGeomElement(int index) const {
    if (index < GeomNumberOfFaces())
        return GeomFace(index);
    index -= GeomNumberOfFaces();
    if (index < GeomNumberOfEdges())
        return GeomEdge(index);
    const TypedElement* const element = At(GetDetails().typed, index - GeomNumberOfEdges());
    return element ? element->primitive.Get() : nullptr;
}

QORGraphicAttributeSet* QORSurfacicRep::GetGraphicAttribut(int index) {
    if (index < GeomNumberOfFaces())
        return GeomFaceAttribut(index);
    index -= GeomNumberOfFaces();
    if (index < GeomNumberOfEdges())
        return GeomEdgesAttribut();
    const TypedElement* const element = At(GetDetails().typed, index - GeomNumberOfEdges());
    if (!element)
        return nullptr;
    return !element->attributes && element->LiesOnSurface() ? GeomEdgesAttribut() : element->attributes.get();
}

void QORSurfacicRep::UpdateTextureCoordinates(QORMappingOperator* mapping) {
    QOR3DGeomRep::UpdateTextureCoordinates(mapping);
    for (const Face& level : GetDetails().levels)
        level.primitive->ComputeTextureCoordinates(mapping);
}

QORExtent QORSurfacicRep::ComputeExtent() const {
    QORExtent extent = GetGeomElement(0) ? QOR3DGeomRep::ComputeExtent() : QORExtent();
    for (const Face& level : GetDetails().levels)
        extent += level.primitive->GetExtent();
    return extent;
}

void QORSurfacicRep::DrawShading(QORRender& render, int inside) {
    if (!OkToDraw(render, &inside))
        return;
    if (render.ViewMode(QORViewMode::NeedingFaces) && !DrawLevelOfDetail(render))
        DrawFaces(render);
    if (m_details)
        DrawWires(render);
}

void QORSurfacicRep::DrawFaces(QORRender& render) {
    for (int index = 0; const Face* const face = At(m_faces, index); ++index)
        DrawPrimitive(render, *face->primitive, face->attributes ? *face->attributes : GetGraphicAttributeSet(), index);
}

bool QORSurfacicRep::DrawLevelOfDetail(QORRender& render) {
    if (!m_details || m_details->levels.empty())
        return false;
    const Face* const level =
        At(m_details->levels, render.Get3DLODNumber(m_details->levelSags, GetBoundingElement()) - 1);
    if (level)
        DrawPrimitive(render, *level->primitive, level->attributes ? *level->attributes : GetGraphicAttributeSet(), -1);
    return level != nullptr;
}

void QORSurfacicRep::DrawWires(QORRender& render) {
    const auto draw = [&](int index, bool faint) {
        const QORGraphicAttributeSet* const own = GetGraphicAttribut(index);
        QORGraphicAttributeSet attributes = own ? *own : GetGraphicAttributeSet();
        if (own && own == GeomEdgesAttribut() && !m_faces.empty() && render.ViewMode(QORViewMode::EdgesFromFaces)) {
            const QORGraphicAttributeSet& face = GeomFaceAttribut(0) ? *GeomFaceAttribut(0) : GetGraphicAttributeSet();
            attributes.SetColor(face.GetColor());
            attributes.SetColorRGBA(face.GetColorRGBA());
        }
        if (faint)
            attributes.SetLowlightMode(1);
        DrawPrimitive(render, *GetGeomElement(index), attributes, index);
    };

    const int firstTyped = GeomNumberOfFaces() + GeomNumberOfEdges();
    if (render.ViewMode(QORViewMode::Edges)) {
        for (int index = GeomNumberOfFaces(); index < firstTyped; ++index)
            draw(index, false);
    }
    for (int index = 0; const TypedElement* const element = At(m_details->typed, index); ++index) {
        if (element->ShowsIn(render))
            draw(firstTyped + index,
                 element->type == QORGeomSmoothEdge && render.ViewMode(QORViewMode::HalfSmoothEdges));
    }
}
