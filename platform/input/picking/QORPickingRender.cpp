/*
 * Picks by drawing: the scene is traversed as for a frame, but each primitive is tested against a
 * pick volume instead of being painted. Begin builds the volume and a Pass for one bag of a
 * viewpoint, the push and pop calls keep the Pass in step with the traversal, the draw calls hand
 * it targets, and EndDraw turns its hits into paths. A viewpoint that yields no volume leaves
 * m_pass null, and the overrides then do nothing beyond the base class's work.
 */
#include "qor/input/QORPickingRender.h"

#include "platform/input/picking/HitList.h"
#include "qor/input/QORPickPathList.h"
#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DImagePixelGP.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORFont.h"
#include "qor/scene/QORSupport.h"
#include "qor/scene/QORVizBasePathElementRep.h"

QOR_IMPLEMENT_CLASS(QORPickingRender, QORRepRender)

namespace {

constexpr double kMarkerHalfSize = 4;

// Turns a corner and a size into limits: corner (-10, 2) with size (20, 5) gives x from -10 to 10
// and y from 2 to 7.
qor::PickWindow BoxOf(const QORMathVector2Df& corner, const QORMathVector2Df& size) {
    return {corner.x, corner.x + size.x, corner.y, corner.y + size.y};
}

}  // namespace

/// The pick of one viewpoint.
struct QORPickingRender::Pass {
    // Members are initialised in the order of their declaration, so `volume` has to stay declared
    // before `hits` and `toPick`, which are both built from it.
    Pass(const QORPickingRender& render, qor::PickVolume pickVolume)
        : volume(std::move(pickVolume)),
          hits(render, volume, render.m_style, render.m_within, render.m_paths.GetMaximumPickLimit()),
          toPick{volume.FromScene()} {}

    void ExamineSprites(std::span<const QORMathPointf> points, const qor::PickWindow& box, bool areMarkers) {
        hits.Examine(qor::SpriteTarget(volume, toPick.back(), scratch, points, box, areMarkers));
    }
    void ExamineSprite(const QORMathPoint2Df& point, const qor::PickWindow& box) {
        const QORMathPointf anchor(point.x, point.y, 0);
        ExamineSprites({&anchor, 1}, box, false);
    }

    qor::PickVolume volume;
    qor::HitList hits;
    // One entry for each open matrix, above a first one for the scene itself; the last leads from
    // the current coordinates to those of the pick volume.
    std::vector<QORMathTransformation> toPick;
    qor::PickShape scratch;
};

QORPickingRender::QORPickingRender(const QORSupport& support, float x, float y, float halfWidth, float halfHeight,
                                   QORPickPathList& paths, QORPickingStyle style)
    : QORRepRender(support),
      m_paths(paths),
      m_x(x),
      m_y(y),
      m_halfWidth(halfWidth),
      m_halfHeight(halfHeight),
      m_style(style) {
    SkipUnpickable();
    // The render is its own extent filter, so the traversal asks Accepts.
    SetExtentFilter(this);
}

QORPickingRender::~QORPickingRender() = default;

void QORPickingRender::SetRay(const QORMathLine& ray, float nearDistance, float farDistance) {
    m_ray = {ray, nearDistance, farDistance};
}

void QORPickingRender::Pick(QORViewpoint& viewpoint) {
    // Each bag gets a pass of its own. The furtive one is begun without the cut, so cutting planes
    // and the culling box hide nothing in it.
    for (QORRep* bag : {viewpoint.GetBag(), viewpoint.GetFurtiveBag()}) {
        if (bag->GetChildren()->IsEmpty())
            continue;
        Begin(viewpoint, bag == viewpoint.GetBag());
        bag->Draw(*this);
        EndDraw(viewpoint);
    }
}

void QORPickingRender::BeginDraw(QORViewpoint& viewpoint) {
    Begin(viewpoint, true);
}

void QORPickingRender::Begin(QORViewpoint& viewpoint, bool cut) {
    QORRepRender::BeginDraw(viewpoint);
    std::optional<qor::PickVolume> volume = MakeVolume(viewpoint);
    if (volume && cut && viewpoint.ShowsModel()) {
        for (const QORHalfSpace& plane : GetSupport().GetCuttingPlanes())
            volume->Cut(plane);
        for (const QORHalfSpace& plane : GetSupport().GetDisplayState().cullingBox)
            volume->Cull(plane);
    }
    // The planes have to be applied before this line, because the pass takes the volume over.
    m_pass = volume ? std::make_unique<Pass>(*this, std::move(*volume)) : nullptr;
    FollowMatrix();
}

std::optional<qor::PickVolume> QORPickingRender::MakeVolume(const QORViewpoint& viewpoint) const {
    const QORProjection projection = viewpoint.GetProjection(GetSupport());
    if (!m_ray)
        return qor::PickVolume::ThroughWindow(projection, m_x, m_y, m_halfWidth, m_halfHeight);
    const auto* camera = QORKindCast<QOR3DViewpoint>(&viewpoint);
    // A ray has a meaning only in a 3D viewpoint; any other gets no volume, and so no hits.
    if (!camera)
        return std::nullopt;
    // The half sizes come in pixels, so the ray also needs the length of a pixel, taken here at
    // the focus distance.
    return qor::PickVolume::AlongRay(m_ray->line, m_ray->nearDistance, m_ray->farDistance,
                                     projection.UnitsPerPixel(camera->GetFocusDistance()), m_halfWidth, m_halfHeight);
}

void QORPickingRender::EndDraw(QORViewpoint& viewpoint) {
    // Paths go in front of those already found, so what is drawn later comes earlier in the list.
    if (m_pass)
        m_paths.PutInFront(m_pass->hits.MakePaths());
    m_pass.reset();
    QORRepRender::EndDraw(viewpoint);
}

int QORPickingRender::DrawRepresentation(QORRep& rep) {
    if (!m_pass)
        return 0;
    // Highlights, which hang right under a viewpoint, only show other reps again.
    return GetLevels().size() > 1 ||
           !(QORKindCast<QORVizBasePathElementRep>(&rep) || QORKindCast<QORVizBasePathElement2DRep>(&rep));
}

void QORPickingRender::PushReference(QORRep& rep) {
    QORRepRender::PushReference(rep);
    // The hits are told after the base class has entered the rep and, in PopReference, before it
    // leaves, so both calls see the rep among the current levels.
    if (m_pass)
        m_pass->hits.EnterRep();
}

void QORPickingRender::PopReference() {
    if (m_pass)
        m_pass->hits.LeaveRep();
    QORRepRender::PopReference();
}

QORRender* QORPickingRender::PushMatrix(const QOR4x4Matrix& matrix) {
    // The new entry combines the matrix with the last one, so nested matrices add up and PopMatrix
    // only has to drop an entry.
    if (m_pass)
        m_pass->toPick.push_back(matrix.GetTransformation() * m_pass->toPick.back());
    FollowMatrix();
    return QORRepRender::PushMatrix(matrix);
}

void QORPickingRender::PopMatrix() {
    if (m_pass)
        m_pass->toPick.pop_back();
    FollowMatrix();
    QORRepRender::PopMatrix();
}

void QORPickingRender::FollowMatrix() {
    // The sight depends on the current coordinates, hence the call after each change of the stack.
    // It is set only when the nearest hit alone is wanted.
    if (m_pass && m_pass->hits.WantsNearestOnly())
        SetSight(QORMathVectorf(qor::SightOf(m_pass->toPick.back())));
}

bool QORPickingRender::Accepts(const QORExtent& extent) {
    return m_pass && m_pass->volume.MayTouch(extent, m_pass->toPick.back());
}

bool QORPickingRender::Approaches(const QORGraphicPrimitive& primitive) {
    // A primitive with an empty extent is dropped silently, while one that fails the extent test
    // is reported through PassOver.
    if (!m_pass || primitive.GetExtent().IsEmpty())
        return false;
    if (Passes(primitive.GetExtent()))
        return true;
    m_pass->hits.PassOver();
    return false;
}

void QORPickingRender::DrawTessellated(QORGraphicPrimitive& primitive) {
    if (!Approaches(primitive))
        return;
    m_pass->hits.Examine(
        qor::MeshTarget(m_pass->volume, m_pass->toPick.back(), m_pass->scratch, qor::PickMesh::Of(primitive)));
}

void QORPickingRender::DrawMarkers(QORMarkerGP& markers) {
    constexpr qor::PickWindow kBox{-kMarkerHalfSize, kMarkerHalfSize, -kMarkerHalfSize, kMarkerHalfSize};
    if (Approaches(markers))
        m_pass->ExamineSprites(markers.GetPoints(), kBox, true);
}

void QORPickingRender::Draw2DAnnotationText(QOR2DAnnotationTextGP& text) {
    if (!Approaches(text))
        return;
    const QORTextExtent size = QORMeasureText(text.GetText(), text.GetHeight());
    // A text without width covers nothing and cannot be hit.
    if (size.width > 0)
        m_pass->ExamineSprite(text.GetPosition(),
                              BoxOf(text.GetCornerOffset(size.width, size.height), {size.width, size.height}));
}

void QORPickingRender::Draw2DImagePixel(QOR2DImagePixelGP& image) {
    if (!Approaches(image))
        return;
    if (!image.IsZoomable())
        return m_pass->ExamineSprite(image.GetPosition(), BoxOf(image.GetOffset(), image.GetSize()));
    // A zoomable image is sized in model units, so it is examined as a filled rectangle: position
    // (100, 50), offset (-8, -8) and size (16, 16) give the corners (92, 42) and (108, 58).
    const QORMathPoint2Df corner = image.GetPosition() + image.GetOffset();
    QOR2DRectangleGP area(corner, corner + image.GetSize(), QOR2DRectangleGP::Filled);
    DrawTessellated(area);
}
