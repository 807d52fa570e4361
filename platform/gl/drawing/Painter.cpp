#include "platform/gl/drawing/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/gl/device/Context.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/scene/QORVisInfiniteEnvironment.h"

namespace qor::gl {
namespace {

constexpr int kClipDistances = QORSupport::kMaxClippingPlanes + 1;

/// Faces are pushed back by so many pixels' worth of their slope and steps of the depth buffer, so that the lines that
/// lie on them show. Each unit of lift takes two of the steps away.
constexpr float kFaceSlopeOffset = 1.25f;
constexpr float kFaceStepOffset = 24;
/// Outlines are wide triangle sides, pushed back by so many pixels that only what sticks out past a silhouette shows.
constexpr float kOutlineSetback = 12;
/// Fewer instances do not repay sorting out their front triangles.
constexpr std::uint32_t kSmallestCrowd = 32;
/// The software driver keeps every triangle and segment that it is given until it has drawn them, which it does when
/// the picture is read or when it is told to flush. Flushing after about so many bounds what it keeps to what it can
/// draw while it is given the next ones, at the price of one more pass over the picture's tiles.
constexpr std::size_t kPrimitivesPerFlush = 20'000;
/// See-through faces are taken apart into at most so many layers, nearest first; what lies behind the last is blended
/// in the order of the instances.
constexpr int kMostLayers = 8;
/// Every layer draws all see-through triangles once more; the layers of a frame draw at most so many, which the
/// software driver draws in about 12 ms. Where there are more see-through triangles than that, they are only blended
/// in the order of the instances.
constexpr std::size_t kLayeredTriangles = 100'000;

void Set(GLint location, const QORMathVectorf& vector) {
    glUniform3f(location, vector.x, vector.y, vector.z);
}

void Set(GLint location, QORRgba colour) {
    Set(location, QORMathVectorf(colour.r, colour.g, colour.b) / 255);
}

void EnableAttribute(GLuint attribute, bool on) {
    if (on)
        glEnableVertexAttribArray(attribute);
    else
        glDisableVertexAttribArray(attribute);
}

void EnableClipping(std::size_t planeCount) {
    for (std::size_t i = 0; i < kClipDistances; ++i)
        Enable(GLenum(GL_CLIP_DISTANCE0 + i), i < planeCount);
}

void PointAtInstances(GLuint buffer, std::size_t first) {
    auto point = [first](GLuint attribute, GLint size, GLenum type, std::size_t offset) {
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Instance),
                              Offset(first * sizeof(Instance) + offset));
    };
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    point(InstanceColourAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Instance, colour));
    point(InstanceOriginAttribute, 3, GL_FLOAT, offsetof(Instance, origin));
    for (GLuint axis = 0; axis < 3; ++axis)
        point(InstanceAxesAttribute + axis, 3, GL_FLOAT, offsetof(Instance, axes) + axis * 3 * sizeof(float));
}

/// Moves things away from the eye without moving them in the picture.
QOR4x4Matrix Setback(const QORProjection& projection, float pixels) {
    const auto distance = float(pixels * projection.UnitsPerPixel(1));
    return projection.perspective ? QOR4x4Matrix::Scaling(1 + distance, 1 + distance, 1 + distance)
                                  : QOR4x4Matrix::Translation({0, 0, -distance});
}

/// The z axis of eye space, as the normals of a mesh with those axes meet it.
QORMathVectorf TowardsViewer(const Axes& axes) {
    return Cross(QORMathVectorf(axes[0], axes[3], axes[6]), QORMathVectorf(axes[1], axes[4], axes[7]));
}

/// Keeps drawing to a part of the pixels that it may reach already, while it lives.
class Confinement {
public:
    Confinement(const QORPixelRect& area, const QORPixelRect& whole) : m_wasOn(glIsEnabled(GL_SCISSOR_TEST)) {
        GLint box[4] = {};
        glGetIntegerv(GL_SCISSOR_BOX, box);
        m_box = {box[0], box[1], box[2], box[3]};
        m_inside = area.Within(m_wasOn ? m_box : whole);
        glEnable(GL_SCISSOR_TEST);
        glScissor(m_inside.x, m_inside.y, m_inside.width, m_inside.height);
    }
    Confinement(const Confinement&) = delete;
    Confinement& operator=(const Confinement&) = delete;
    ~Confinement() {
        Enable(GL_SCISSOR_TEST, m_wasOn);
        glScissor(m_box.x, m_box.y, m_box.width, m_box.height);
    }

    bool IsEmpty() const { return m_inside.IsEmpty(); }

private:
    bool m_wasOn;
    QORPixelRect m_box;
    QORPixelRect m_inside;
};

bool IsMirror(const Axes& axes) {
    const QORMathVectorf x(axes[0], axes[1], axes[2]), y(axes[3], axes[4], axes[5]), z(axes[6], axes[7], axes[8]);
    return Dot(x, Cross(y, z)) < 0;
}

/// Leaves the state as everybody else expects it.
void Tidy() {
    for (GLenum capability : {GL_POLYGON_OFFSET_FILL, GL_CULL_FACE, GL_DEPTH_CLAMP, GL_BLEND})
        glDisable(capability);
    EnableClipping(0);
    DisableAttributes();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace

void Painter::Paint(const DrawList& list) {
    const std::vector<DrawList::Run> runs = UploadInstances(list);
    if (runs.empty())
        return;
    const QORProjection& projection = m_view.projection;
    glViewport(projection.viewport.x, projection.viewport.y, projection.viewport.width, projection.viewport.height);
    glEnable(GL_DEPTH_TEST);
    // Planes that follow the scene must cut nothing, not even what has no known extent.
    Enable(GL_DEPTH_CLAMP, !projection.nearIsFixed && !projection.farIsFixed);
    glFrontFace(projection.left < projection.right ? GL_CCW : GL_CW);
    glEnableVertexAttribArray(PositionAttribute);
    for (GLuint attribute = InstanceColourAttribute; attribute < AttributeCount; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }

    auto purposeOf = [](const DrawList::Run& run) { return run.batch->style.purpose; };
    const auto others = std::ranges::upper_bound(runs, Purpose::Outline, {}, purposeOf);
    if (others != runs.begin())
        PaintOutlines({runs.begin(), others}, others != runs.end() && purposeOf(*others) <= Purpose::Faces);
    const auto seeThrough = std::ranges::equal_range(others, runs.end(), Purpose::SeeThroughFaces, {}, purposeOf);
    for (const DrawList::Run& run : Runs(others, seeThrough.begin()))
        PaintRun(run, run.batch->style);
    PaintSeeThrough(seeThrough, list);
    for (const DrawList::Run& run : Runs(seeThrough.end(), runs.end()))
        PaintRun(run, run.batch->style);
    Tidy();
}

std::vector<DrawList::Run> Painter::UploadInstances(const DrawList& list) const {
    const std::size_t size = list.GetInstanceCount() * sizeof(Instance);
    if (size == 0)
        return {};
    m_context.BindStreamBuffer(size);
    void* memory =
        glMapBufferRange(GL_ARRAY_BUFFER, 0, GLsizeiptr(size), GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!memory)
        return {};
    std::vector<DrawList::Run> runs = list.Arrange(static_cast<Instance*>(memory));
    glUnmapBuffer(GL_ARRAY_BUFFER);
    return runs;
}

void Painter::PaintOutlines(Runs outlines, bool keepsDepths) {
    for (const DrawList::Run& run : outlines)
        PaintRun(run, {.purpose = Purpose::Occluder, .features = run.batch->style.features});
    for (const DrawList::Run& run : outlines)
        PaintRun(run, run.batch->style);
    if (!keepsDepths)
        glClear(GL_DEPTH_BUFFER_BIT);
}

/// Each layer holds the nearest of the faces behind the one before, so that every face is blended over exactly what
/// lies behind it, whatever the order of the triangles and the instances.
void Painter::PaintSeeThrough(Runs runs, const DrawList& list) {
    if (runs.empty())
        return;
    const int most = CountLayersToTake(runs);
    // The layers are copied and blended only where the faces may show.
    const QORPixelRect whole{0, 0, m_view.support.GetWidth(), m_view.support.GetHeight()};
    const Confinement confined(FindArea(list.GetSeeThroughExtent()).value_or(whole), whole);
    if (confined.IsEmpty())
        return;
    Layers& layers = m_context.GetLayers();
    if (most == 0 || !layers.FitBoundPicture(m_view.support.GetWidth(), m_view.support.GetHeight())) {
        PaintBacksFirst(runs, 0);
        return;
    }

    layers.Begin();
    int taken = 0;
    for (; taken < most; ++taken) {
        layers.BeginLayer(taken);
        m_isTakingLayer = true;
        PaintRuns(runs, taken > 0 ? layers.GetPeeledFeatures() : 0);
        m_isTakingLayer = false;
        if (!layers.EndLayer())
            break;
        layers.AddLayer(m_context.GetPrograms());
        Forget();
    }
    layers.BeginBehind();
    if (taken == most)
        PaintBacksFirst(runs, layers.GetPeeledFeatures());
    layers.BlendOver(m_context.GetPrograms());
    Forget();
}

/// Of the viewport, with a margin for the samples of the pixels at the rim. Nothing where some of `extent` lies behind
/// the eye, or it is not known.
std::optional<QORPixelRect> Painter::FindArea(const std::optional<QOR3DBoundingBox>& extent) const {
    constexpr int kMargin = 2;
    if (!extent)
        return std::nullopt;
    const QORProjection& projection = m_view.projection;
    const QOR4x4Matrix toClip = projection.ClipMatrix();
    const float* clip = toClip.GetMatrix();
    QOR3DBoundingBox seen;
    for (int corner = 0; !extent->IsEmpty() && corner < 8; ++corner) {
        const QORMathPointf eye(corner & 1 ? extent->max.x : extent->min.x, corner & 2 ? extent->max.y : extent->min.y,
                                corner & 4 ? extent->max.z : extent->min.z);
        auto row = [&](int index) {
            return clip[index] * eye.x + clip[4 + index] * eye.y + clip[8 + index] * eye.z + clip[12 + index];
        };
        const float w = row(3);
        if (!(w > 0))
            return std::nullopt;
        seen += QORMathPointf(row(0) / w, row(1) / w, 0);
    }
    if (seen.IsEmpty())
        return QORPixelRect{};
    const QORPixelRect& viewport = projection.viewport;
    auto toColumn = [&](float x) { return float(viewport.x) + (x + 1) / 2 * float(viewport.width); };
    auto toRow = [&](float y) { return float(viewport.y) + (y + 1) / 2 * float(viewport.height); };
    const int left = int(std::floor(toColumn(std::max(seen.min.x, -1.f)))) - kMargin;
    const int bottom = int(std::floor(toRow(std::max(seen.min.y, -1.f)))) - kMargin;
    const int right = int(std::ceil(toColumn(std::min(seen.max.x, 1.f)))) + kMargin;
    const int top = int(std::ceil(toRow(std::min(seen.max.y, 1.f)))) + kMargin;
    return QORPixelRect{left, bottom, right - left, top - bottom}.Within(viewport);
}

int Painter::CountLayersToTake(Runs runs) const {
    std::size_t triangles = 0;
    for (const DrawList::Run& run : runs)
        triangles += run.batch->mesh->GetTriangleCount() * run.count;
    return int(std::min<std::size_t>(kLayeredTriangles / std::max<std::size_t>(triangles, 1), kMostLayers));
}

void Painter::PaintRuns(Runs runs, std::uint32_t features) {
    m_style.reset();
    for (const DrawList::Run& run : runs) {
        Style style = run.batch->style;
        style.features |= features;
        PaintRun(run, style);
    }
    m_style.reset();
}

/// Without layers, a body shows its far side through its near side where its backs are drawn first, which is right for
/// a convex body. The backs of each instance are known where a parallel camera sees all alike, or where it is alone.
void Painter::PaintBacksFirst(Runs runs, std::uint32_t features) {
    m_style.reset();
    for (const DrawList::Run& run : runs) {
        Style style = run.batch->style;
        style.features |= features;
        const DrawList::Batch& batch = *run.batch;
        const bool isParallel = !m_view.projection.perspective;
        if (!batch.sharedAxes || (run.count > 1 && !(isParallel && batch.mesh->HasFacets()))) {
            PaintRun(run, style);
            continue;
        }
        if (style != m_style)
            Apply(style);
        PointAtInstances(m_context.GetStreamBuffer(), run.first);
        if (isParallel && batch.mesh->HasFacets()) {
            batch.mesh->DrawBacksFirst(TowardsViewer(*batch.sharedAxes), style.features, GLsizei(run.count));
            continue;
        }
        // A mirror turns the triangles round.
        const bool isMirror = IsMirror(*batch.sharedAxes);
        glEnable(GL_CULL_FACE);
        for (GLenum culled : {GL_FRONT, GL_BACK}) {
            glCullFace(isMirror ? (culled == GL_FRONT ? GL_BACK : GL_FRONT) : culled);
            batch.mesh->Draw(Mesh::Part::Triangles, style.features, 1);
        }
        glCullFace(GL_BACK);
        Enable(GL_CULL_FACE, style.cullsBacks);
    }
    m_style.reset();
}

void Painter::Forget() {
    m_style.reset();
    m_program = nullptr;
}

void Painter::PaintRun(const DrawList::Run& run, const Style& style) {
    if (style != m_style)
        Apply(style);
    // A parallel camera sees the same sides of all instances that are turned alike.
    const DrawList::Batch& batch = *run.batch;
    const Mesh& mesh = *batch.mesh;
    if (style.cullsBacks && batch.sharedAxes && run.count >= kSmallestCrowd && !m_view.projection.perspective) {
        const QORMathVectorf towardsViewer = TowardsViewer(*batch.sharedAxes);
        PaintInstances(run, mesh.CountFronts(towardsViewer),
                       [&](GLsizei count) { mesh.DrawFronts(towardsViewer, style.features, count); });
    } else {
        PaintInstances(run, mesh.Count(style.GetPart()),
                       [&](GLsizei count) { mesh.Draw(style.GetPart(), style.features, count); });
    }
}

void Painter::PaintInstances(const DrawList::Run& run, std::size_t primitivesPerInstance,
                             const std::function<void(GLsizei)>& draw) {
    const std::size_t slice =
        std::max<std::size_t>(kPrimitivesPerFlush / std::max<std::size_t>(primitivesPerInstance, 1), 1);
    for (std::uint32_t done = 0; done < run.count;) {
        const auto count = std::uint32_t(std::min<std::size_t>(slice, run.count - done));
        const std::size_t primitives = count * primitivesPerInstance;
        // The last ones need no flush of their own: reading the picture flushes them.
        if (m_unflushed > 0 && m_unflushed + primitives > kPrimitivesPerFlush) {
            glFlush();
            m_unflushed = 0;
        }
        PointAtInstances(m_context.GetStreamBuffer(), run.first + done);
        draw(GLsizei(count));
        m_unflushed += primitives;
        done += count;
    }
}

void Painter::Apply(const Style& style) {
    const Program& program = m_context.GetPrograms().Get(AllFeatures(style));
    if (&program != m_program) {
        m_program = &program;
        program.Use();
        SetViewUniforms(program);
        glUniform1i(program["u_peeled"], Layers::kPeeledUnit);
        if (style.features & Feature::Lit)
            SetLightUniforms(program);
    }
    m_style = style;
    ApplyPurpose(style);
    EnableAttribute(NormalAttribute, style.features & Feature::Lit);
    EnableAttribute(ColourAttribute, style.features & Feature::VertexColours);
    EnableAttribute(TextureAttribute, style.features & Feature::Textured);
    EnableClipping(style.features & Feature::Clipped ? m_view.cuttingPlanes.size() : 0);
    Enable(GL_CULL_FACE, style.cullsBacks);
    Enable(GL_BLEND, style.features & Feature::Blended);
    glLineWidth(style.lineWidth);
    const QOR4x4Matrix setback = Setback(m_view.projection, style.purpose == Purpose::Outline ? kOutlineSetback : 0);
    glUniformMatrix4fv(program["u_clip"], 1, GL_FALSE, (setback * m_view.projection.ClipMatrix()).GetMatrix());
    SetMaterialUniforms(program, style);
    if (style.features & Feature::Dashed) {
        const QORLineType& type = m_view.state.lineTypes[style.lineType];
        glUniform2i(program["u_dashes"], type.pattern, std::max<int>(type.repeat, 1));
    }
}

void Painter::ApplyPurpose(const Style& style) const {
    const Purpose purpose = style.purpose;
    const bool corners = purpose == Purpose::Facets && m_view.state.polygonDrawingMode == QORSupport::Points;
    const bool sides = purpose == Purpose::Facets || purpose == Purpose::Outline;
    glPolygonMode(GL_FRONT_AND_BACK, corners ? GL_POINT : sides ? GL_LINE : GL_FILL);
    glPointSize(3);

    Enable(GL_POLYGON_OFFSET_FILL, !sides && style.GetPart() == Mesh::Part::Triangles);

    glPolygonOffset(kFaceSlopeOffset, kFaceStepOffset - 2.f * style.lift);

    const bool shows = purpose != Purpose::Occluder;
    glColorMask(shows, shows, shows, shows);
    glDepthMask(purpose != Purpose::HiddenLines && (purpose != Purpose::SeeThroughFaces || m_isTakingLayer));
    glDepthFunc(purpose == Purpose::HiddenLines ? GL_GREATER : purpose == Purpose::LinesOnTop ? GL_ALWAYS : GL_LEQUAL);
}

std::uint32_t Painter::AllFeatures(const Style& style) const {
    std::uint32_t features = style.features;
    if (m_view.showsModel && m_view.state.fog && m_view.state.logicalOperation == QORSupport::Copy)
        features |= Feature::Fog;
    if (!(features & Feature::Lit))
        return features;

    features |= Feature::Lights(m_view.lights.size());
    if (std::ranges::any_of(m_view.lights, &Light::isPlaced))
        features |= Feature::PlacedLights | Feature::PerPixel;
    if (m_view.state.localViewer && m_view.projection.perspective)
        features |= Feature::LocalViewer | Feature::PerPixel;
    if (QORKindCast<QORNeonMap>(m_view.support.GetGraphicMaterial()))
        features |= Feature::Neon;
    if (m_view.support.GetInfiniteEnvironment())
        features |= Feature::Surroundings;
    return features;
}

void Painter::SetViewUniforms(const Program& program) const {
    const QORProjection& projection = m_view.projection;
    const float halfWidth = float(projection.viewport.width) / 2;
    const float halfHeight = float(projection.viewport.height) / 2;
    const double range = projection.farPlane - projection.nearPlane;

    glUniform4f(program["u_viewport"], float(projection.viewport.x) + halfWidth,
                float(projection.viewport.y) + halfHeight, halfWidth, halfHeight);
    glUniform1f(program["u_perspective"], projection.perspective);
    glUniform2f(program["u_depths"], float(projection.nearPlane), range > 0 ? float(1 / range) : 0.f);
    glUniform3fv(program["u_fog"], 1, m_view.state.background.data());

    float planes[kClipDistances][4] = {};
    for (std::size_t i = 0; i < m_view.cuttingPlanes.size(); ++i) {
        const QORHalfSpace& plane = m_view.cuttingPlanes[i];
        planes[i][0] = float(Dot(plane.normal, projection.xAxis));
        planes[i][1] = float(Dot(plane.normal, projection.yAxis));
        planes[i][2] = float(Dot(plane.normal, projection.zAxis));
        planes[i][3] = float(plane.Side(projection.eye));
    }
    glUniform4fv(program["u_planes"], kClipDistances, planes[0]);
}

void Painter::SetLightUniforms(const Program& program) const {
    QORMathVectorf ambient(m_view.state.ambient.data());
    for (std::size_t i = 0; i < m_view.lights.size(); ++i) {
        const Light& light = m_view.lights[i];
        auto element = [&](const std::string& array) {
            return program[(array + '[' + std::to_string(i) + ']').c_str()];
        };
        const QORMathVectorf place = light.isPlaced ? light.position.AsVector() : light.towards;
        glUniform4f(element("u_lightPlace"), place.x, place.y, place.z, light.isPlaced);
        glUniform4f(element("u_lightCone"), light.towards.x, light.towards.y, light.towards.z, light.coneCosine);
        Set(element("u_lightHalfway"), (light.towards + QORMathVectorf(0, 0, 1)).Normalized());
        Set(element("u_lightDiffuse"), light.diffuse);
        Set(element("u_lightSpecular"), light.specular);
        ambient += light.ambient;
    }
    Set(program["u_ambient"], ambient);
    if (const QORVisInfiniteEnvironment* surroundings = m_view.support.GetInfiniteEnvironment()) {
        Set(program["u_sky"], surroundings->GetSkyColor());
        Set(program["u_ground"], surroundings->GetGroundColor());
    }
}

void Painter::SetMaterialUniforms(const Program& program, const Style& style) const {
    constexpr float kSharpestExponent = 128;
    constexpr QORGraphicMaterial::Parameters kPaint{.ambient = {0, 0, 0}, .specular = {0.4f, 0.4f, 0.4f}};
    const QORGraphicMaterial::Parameters& material = style.material ? style.material->GetParameters() : kPaint;
    glUniform4f(program["u_gloss"], material.specular[0], material.specular[1], material.specular[2],
                std::max(material.shininess * kSharpestExponent, 1.f));

    // The diffuse colour already answers the ambient light; the ambient colour adds a tint to it.
    constexpr float kTint = 0.25f;
    QORMathVectorf glow(material.emissive.data());
    for (int i = 0; i < 3; ++i)
        glow[i] += kTint * material.ambient[i] * m_view.state.ambient[i];
    Set(program["u_glow"], glow);

    if (style.features & Feature::Textured) {
        const QORPixelImage& image = *style.material->GetTextureImage();
        glBindTexture(GL_TEXTURE_2D, m_context.GetTextures().Get(image, Textures::Use::SurfaceDetail));
    }
}

}  // namespace qor::gl
