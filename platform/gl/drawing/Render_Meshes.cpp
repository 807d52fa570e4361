/*
 * Turns primitives into entries of the draw list: a mesh with a style and an instance. Surfaces
 * pass through `GatherSurface`, which reads the view mode and may add the same mesh several times,
 * as faces, occluder, facets and outline. Curves and flat shapes pass through `DrawTessellated`;
 * in a picture that is not 3D, both kinds go to the sketch instead. `GatherFilledFaces` decides
 * last, by the final alpha, how faces are made see-through. The surfaces of a rep have to come
 * before its lines, because `GatherLines` darkens edges according to the rep of the last surface.
 */
#include <algorithm>

#include "platform/gl/device/Programs.h"
#include "platform/gl/drawing/Render.h"
#include "qor/scene/QOR3DCurvedPipeGP.h"
#include "qor/scene/QOR3DCylinderGP.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/scene/QORRep.h"

namespace qor::gl {
namespace {

constexpr unsigned kHighestPriority = 6;
constexpr unsigned kHighlightLift = 4;
constexpr std::uint8_t kOutlineWidth = 3;
constexpr std::uint8_t kHiddenLineType = 2;
/// The alpha of all faces in the transparent view mode.
constexpr std::uint8_t kGhostAlpha = 110;
constexpr std::uint8_t kOpaque = 255;
/// The dimension of a primitive that has faces.
constexpr int kSurface = 2;

// Takes two fifths of each channel and keeps the alpha: 200 becomes 80. The product is computed as
// an int, so 255 * 2 does not overflow the byte.
QORRgba Darkened(QORRgba colour) {
    return {std::uint8_t(colour.r * 2 / 5), std::uint8_t(colour.g * 2 / 5), std::uint8_t(colour.b * 2 / 5), colour.a};
}

}  // namespace

void Render::Draw3DFace(QOR3DFaceGP& face) {
    GatherSurface(face);
}

void Render::Draw3DPlanarFace(QOR3DPlanarFaceGP& face) {
    GatherSurface(face);
}

void Render::Draw3DCylinder(QOR3DCylinderGP& cylinder, int /*levelOfDetail*/) {
    GatherSurface(cylinder);
}

void Render::Draw3DCurvedPipe(QOR3DCurvedPipeGP& pipe) {
    GatherSurface(pipe);
}

/// Curves and flat shapes, which no light and no view mode changes.
void Render::DrawTessellated(QORGraphicPrimitive& primitive) {
    // Only surfaces count for depths; curves and flat shapes leave none.
    if (m_goal == Goal::Depths)
        return;
    if (!m_view.is3D) {
        SketchShape(Mesh::InMemory(primitive));
        return;
    }
    Mesh& mesh = Mesh::InBuffer(primitive, m_context);
    Paint paint = GetPaint();
    if (mesh.Has(Mesh::Part::Segments))
        GatherLines(mesh, paint);
    if (mesh.Has(Mesh::Part::Triangles)) {
        Style style = StartStyle(paint);
        if (mesh.HasColours() && !paint.isSignal)
            style.features |= Feature::VertexColours;
        // The opacity of the mesh has to be in the alpha before `GatherFilledFaces` sees it, as
        // that chooses blending by it. An opacity of 0.5 takes 255 to 127. The lines above keep
        // the alpha of the attributes.
        paint.colour.a = std::uint8_t(paint.colour.a * mesh.GetOpacity());
        GatherFilledFaces(mesh, style, MakeInstance(paint.colour));
    }
}

// Starts from a plain style, so cutting planes and priorities do not touch these lines. The
// current world matrix still applies, so no rep that moves its contents may be pushed at the time.
void Render::GatherGuide(QORGraphicPrimitive& lines, QORRgba colour) {
    m_list.Add(Mesh::InBuffer(lines, m_context), {.purpose = Purpose::Lines}, MakeInstance(colour));
}

void Render::GatherSurface(QORGraphicPrimitive& primitive) {
    if (!m_view.is3D) {
        DrawTessellated(primitive);
        return;
    }
    // Noted even when the mesh turns out to have no triangles; `GatherLines` compares it with the
    // rep of the lines.
    m_lastSurfaceRep = GetRep();
    const int mode = ViewMode(~0);
    Mesh& mesh = Mesh::InBuffer(primitive, m_context);
    if (!mesh.Has(Mesh::Part::Triangles))
        return;
    const Paint paint = GetPaint();
    Style style = StartStyle(paint);
    Instance instance = MakeInstance(paint.colour);
    if (m_goal == Goal::Depths) {
        style.features |= Feature::LinearDepth;
        if (paint.colour.a == kOpaque && (mode & QORViewMode::NeedingFaces))
            m_list.Add(mesh, style, instance);
        return;
    }

    // Hidden removal wins over shading when the mode has both bits.
    const bool isShaded = (mode & QORViewMode::Shading) && !(mode & QORViewMode::HiddenRemoval);
    const bool isFilled = m_view.state.polygonDrawingMode == QORSupport::Filled;
    // Of the style only the features pass on, and here they hold nothing but clipping. The
    // instance is captured by reference, so facets and outlines added after the darkening below
    // are dark.
    auto add = [&](Purpose purpose, std::uint8_t lineWidth = 1) {
        m_list.Add(mesh, {.purpose = purpose, .lineWidth = lineWidth, .features = style.features}, instance);
    };
    if (isShaded && isFilled) {
        // Style and instance go by value: the material colour, lighting and texture chosen in
        // there do not reach the facets and the outline, which use a darkened form of the paint's
        // own colour.
        GatherShadedFaces(primitive, mesh, paint, style, instance);
        instance.colour = Darkened(instance.colour);
    } else if (mode & (QORViewMode::HiddenLines | QORViewMode::HiddenRemoval)) {
        add(Purpose::Occluder);
    }
    if (isShaded && (!isFilled || (mode & QORViewMode::Polygons)))
        add(Purpose::Facets);
    // An outline needs its faces to hide what is behind them.
    const bool isSeeThrough = isShaded && (paint.colour.a < kOpaque || (mode & QORViewMode::Transparent));
    if ((mode & QORViewMode::Outline) && !isSeeThrough)
        add(Purpose::Outline, kOutlineWidth);
}

void Render::GatherShadedFaces(const QORGraphicPrimitive& primitive, Mesh& mesh, Paint paint, Style style,
                               Instance instance) {
    const bool isBlackedOut = m_view.state.logicalOperation == QORSupport::Clear;
    if (!isBlackedOut && !m_view.state.lightingDisabled)
        style.features |= mesh.IsFaceted() ? Feature::Lit : Feature::Lit | Feature::PerPixel;
    if (ViewMode(QORViewMode::Toon))
        style.features |= Feature::Toon;

    if (const QORGraphicMaterial* material = GetMaterial();
        material && !paint.isSignal && ViewMode(QORViewMode::Material)) {
        const QORGraphicMaterial::Parameters& given = material->GetParameters();
        // Multiplying by the opacity first keeps the division out of integers, where any alpha
        // below 255 would give 0. An opacity of 0.5 with an alpha of 128 gives about 0.25.
        instance.colour = QORRgba::FromFloats(given.diffuse[0], given.diffuse[1], given.diffuse[2],
                                              given.opacity * paint.colour.a / kOpaque);
        style.material = material;
        if (material->GetTextureImage() && mesh.HasTextureCoordinates())
            style.features |= Feature::Textured;
    } else if (mesh.HasColours() && !paint.isSignal) {
        style.features |= Feature::VertexColours;
    }
    // Only ever lowers the alpha: 255 becomes 110, while 80 stays 80. It has to precede the
    // culling test, which lets back faces go only for opaque colours.
    if (ViewMode(QORViewMode::Transparent) && !isBlackedOut)
        instance.colour.a = std::min(instance.colour.a, kGhostAlpha);

    // A mirror turns the triangles round.
    style.cullsBacks = m_seesOnlyOutsides && instance.colour.a == kOpaque && GetWorldMatrix().GetDeterminant() > 0 &&
                       (mesh.IsClosed() || IsPartOfClosedRep(primitive));
    GatherFilledFaces(mesh, style, instance);
}

/// A body whose faces differ in colour has a surface for each, none of them closed by itself.
bool Render::IsPartOfClosedRep(const QORGraphicPrimitive& primitive) {
    // The primitive must be the very element that the rep holds at the current index; for anything
    // else the joint answer about the rep's surfaces says nothing.
    const int element = GetCurrentElement();
    if (!GetRep() || element < 0 || GetRep()->GetGeomElement(element) != &primitive)
        return false;
    if (!m_repIsClosed)
        m_repIsClosed = AreSurfacesOfRepClosed();
    return *m_repIsClosed;
}

/// Surfaces close each other off only while all of them show and hide what lies behind them.
bool Render::AreSurfacesOfRepClosed() {
    const Level& level = GetLevels().back();
    m_surfaces.clear();
    for (int index = 0; const QORGraphicPrimitive* element = level.rep->GetGeomElement(index); ++index) {
        // Edges and points do not bound a volume, so they neither count nor spoil the result.
        if (element->GetDimension() != kSurface)
            continue;
        const QORGraphicAttributeSet* own = level.rep->GetGraphicAttribut(index);
        const QORGraphicAttributeSet look = (own ? *own : level.rep->GetGraphicAttributeSet()).Under(level.attributes);
        // One hidden or see-through surface is enough to open the body, as the backs of the others
        // can then be seen through it.
        if (!look.IsVisibleIn(IsShowSpace()) || (look.GetTransparentMode() && look.GetAlpha() < kOpaque))
            return false;
        m_surfaces.push_back(element);
    }
    // A lone surface is left to `IsClosed`, which the caller has asked already.
    return m_surfaces.size() > 1 && Mesh::AreClosedTogether(m_surfaces);
}

void Render::GatherFilledFaces(Mesh& mesh, Style style, const Instance& instance) {
    if (instance.colour.a == 0)
        return;
    // Screen-door faces keep the purpose they came with, whereas blended ones move to the
    // see-through faces. Faces with an alpha of 0 never get this far.
    if (instance.colour.a < kOpaque && m_view.state.transparencyMode == QORSupport::ScreenDoor) {
        style.features |= Feature::ScreenDoor;
    } else if (instance.colour.a < kOpaque) {
        style.features |= Feature::Blended;
        style.purpose = Purpose::SeeThroughFaces;
    }
    m_list.Add(mesh, style, instance);
}

void Render::GatherLines(Mesh& mesh, const Paint& paint) {
    const Pen pen = GetPen(paint);
    // Edges in the very colour of their signalling faces would be lost in them.
    const bool isOnSignallingFaces = paint.isSignal && ViewMode(QORViewMode::Shading) && m_lastSurfaceRep == GetRep();
    const Instance instance = MakeInstance(isOnSignallingFaces ? Darkened(pen.colour) : pen.colour);

    Style style = StartStyle(paint);
    style.purpose = ViewMode(QORViewMode::LineOnLine) ? Purpose::LinesOnTop : Purpose::Lines;
    style.lineWidth = std::uint8_t(pen.width);
    if (pen.colour.a < kOpaque)
        style.features |= Feature::Blended;
    if (pen.dashes.pattern != QORLineType().pattern) {
        style.features |= Feature::Dashed;
        style.lineType = std::uint8_t(paint.attributes.GetLineType());
    }
    m_list.Add(mesh, style, instance);

    // The same mesh goes in a second time for its hidden parts, with a line type of its own.
    // Clipping and blending carry over through the features; width and lift do not.
    if (ViewMode(QORViewMode::HiddenEdges)) {
        const std::uint32_t features = style.features | Feature::Dashed;
        m_list.Add(mesh, {.purpose = Purpose::HiddenLines, .lineType = kHiddenLineType, .features = features},
                   instance);
    }
}

Style Render::StartStyle(const Paint& paint) const {
    // Priorities above 6 count as 6, and highlights add 4: a priority of 9 gives a lift of 6 in
    // the ordinary bag and 10 among the highlights.
    const unsigned lift = std::min(paint.attributes.GetPriority(), kHighestPriority);
    const bool isClipped = !m_view.cuttingPlanes.empty() && GetClippingMode();
    return {.lift = std::uint8_t(m_bag == QORViewpoint::Highlights ? lift + kHighlightLift : lift),
            .features = isClipped ? Feature::Clipped : 0u};
}

Instance Render::MakeInstance(QORRgba colour) const {
    const float* world = GetWorldMatrix().GetMatrix();
    const float* view = m_viewMatrix.GetMatrix();
    // In double, so that a model far from its origin does not shake.
    Instance instance{QORMathPointf(m_view.projection.ToEye({world[12], world[13], world[14]})), colour, {}};
    // Multiplies the upper 3 by 3 parts of the view and world matrices, both stored by columns;
    // column 1 reads `world[4]` to `world[6]` and fills `axes[3]` to `axes[5]`. The view's
    // translation is left out because the position above already includes it.
    for (int column = 0; column < 3; ++column) {
        const float* axis = world + 4 * column;
        for (int row = 0; row < 3; ++row)
            instance.axes[3 * column + row] = view[row] * axis[0] + view[4 + row] * axis[1] + view[8 + row] * axis[2];
    }
    return instance;
}

}  // namespace qor::gl
