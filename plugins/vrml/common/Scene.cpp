#include "plugins/vrml/common/Scene.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "plugins/vrml/common/Files.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/reps/QORVrmlSettings.h"
#include "qor/reps/QORVrmlViews.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/scene/QORPointsGP.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORRepRender.h"
#include "qor/scene/QORSupport.h"
#include "qor/viewers/QOR3DViewer.h"

namespace qor::vrml {

namespace {

constexpr float kToMetres = 1 / kMillimetresPerMetre;

/// Drops the triangles or segments that have a corner which no file could hold.
void DropUnbounded(std::vector<std::uint32_t>& indices, std::size_t corners, const std::vector<float>& vertices) {
    const auto isFinite = [&](std::uint32_t vertex) { return QORMathPointf(&vertices[3 * vertex]).IsFinite(); };
    std::vector<std::uint32_t> kept;
    for (auto first = indices.begin(); first != indices.end(); first += corners) {
        if (std::all_of(first, first + corners, isFinite))
            kept.insert(kept.end(), first, first + corners);
    }
    indices = std::move(kept);
}

void Append(QORTessellation& whole, const QORTessellation& part) {
    const auto offset = static_cast<std::uint32_t>(whole.vertices.size() / 3);
    for (const auto indices : {&QORTessellation::triangles, &QORTessellation::segments}) {
        for (const std::uint32_t vertex : part.*indices)
            (whole.*indices).push_back(offset + vertex);
    }
    for (const auto triples : {&QORTessellation::vertices, &QORTessellation::normals, &QORTessellation::colors})
        (whole.*triples).insert((whole.*triples).end(), (part.*triples).begin(), (part.*triples).end());
}

/// Goes through the reps as a frame would. Primitives that follow each other in a rep, and are alike, become one mesh.
class CaptureRender : public QORRepRender {
public:
    CaptureRender(const QORSupport& support, Scene& scene) : QORRepRender(support), m_scene(scene) {
        Open(QOR4x4Matrix::Scaling(kToMetres, kToMetres, kToMetres));
    }

    int Finish() { return Close(); }

    /// The settings decide what is written, not the way in which the viewer happens to show it.
    int ViewMode(int mask) const override {
        return mask & (QORViewMode::Shading | (m_writesEdges ? QORViewMode::Edges : 0));
    }

    void PushReference(QORRep& rep) override {
        QORRepRender::PushReference(rep);
        Open({});
    }
    void PopReference() override {
        Place(Close());
        QORRepRender::PopReference();
    }

    using QORRepRender::PushMatrix;
    QORRender* PushMatrix(const QOR4x4Matrix& matrix) override {
        Open(matrix);
        return QORRepRender::PushMatrix(matrix);
    }
    void PopMatrix() override {
        Place(Close());
        QORRepRender::PopMatrix();
    }

    void Draw3DEdge(QOR3DEdgeGP& edge) override {
        if (m_writesEdges)
            QORRepRender::Draw3DEdge(edge);
    }

    void DrawTessellated(QORGraphicPrimitive& primitive) override {
        const auto [entry, isNew] = m_parts.try_emplace(primitive.GetVersion());
        if (isNew)
            entry->second = Tessellate(primitive);
        Add(entry->second, primitive.GetDimension());
    }

    void DrawMarkers(QORMarkerGP& markers) override {
        const auto [entry, isNew] = m_parts.try_emplace(markers.GetVersion());
        for (const QORMathPointf& point : markers.GetPoints()) {
            if (isNew && point.IsFinite())
                entry->second.vertices.insert(entry->second.vertices.end(), {point.x, point.y, point.z});
        }
        Add(entry->second, 0);
    }

private:
    using Parts = std::vector<const QORTessellation*>;
    using MatrixBits = std::array<std::uint32_t, 16>;

    QORTessellation Tessellate(const QORGraphicPrimitive& primitive) const {
        QORTessellation shape = primitive.Tessellate();
        DropUnbounded(shape.triangles, 3, shape.vertices);
        DropUnbounded(shape.segments, 2, shape.vertices);
        if (shape.opacity == 0)
            shape.triangles.clear();
        if (shape.triangles.empty() && shape.segments.empty())
            return {};
        if (!shape.triangles.empty())
            shape.segments.clear();
        if (!m_writesNormals || shape.triangles.empty() || shape.normals.size() != shape.vertices.size())
            shape.normals.clear();
        if (shape.colors.size() != shape.vertices.size() || shape.triangles.empty())
            shape.colors.clear();
        return shape;
    }

    QORRgba GetColor(int dimension) const {
        if (const QORGraphicMaterial* material = GetMaterial();
            material && dimension == 2 && QORRepRender::ViewMode(QORViewMode::Material)) {
            const auto& [red, green, blue] = material->GetParameters().diffuse;
            return QORRgba::FromFloats(red, green, blue, material->GetParameters().opacity);
        }
        const QORGraphicAttributeSet look = GetLook();
        QORRgba color = look.GetColor() == QORGraphicAttributeSet::kTrueColor
                            ? QORRgba::FromWord(look.GetColorRGBA())
                            : GetSupport().GetColorMap().GetColor(static_cast<int>(look.GetColor()));
        color.a = look.GetTransparentMode() ? static_cast<std::uint8_t>(look.GetAlpha()) : QORRgba().a;
        return color;
    }

    void Add(const QORTessellation& part, int dimension) {
        if (part.vertices.empty())
            return;
        const auto format = [](const QORTessellation& shape) {
            return std::tuple(shape.triangles.empty(), shape.segments.empty(), shape.normals.empty(),
                              shape.colors.empty());
        };
        const QORRgba color = GetColor(dimension);
        if (!m_run.empty() && (color != m_runColor || format(part) != format(*m_run.front())))
            EndRun();
        m_run.push_back(&part);
        m_runColor = color;
    }

    void EndRun() {
        if (m_run.empty())
            return;
        const auto [mesh, isNew] = m_meshes.try_emplace(std::exchange(m_run, {}), std::ssize(m_scene.meshes));
        if (isNew) {
            QORTessellation& whole = m_scene.meshes.emplace_back().shape;
            for (const QORTessellation* part : mesh->first)
                Append(whole, *part);
        }
        Place(Intern({mesh->second, m_runColor}));
    }

    void Open(const QOR4x4Matrix& matrix) {
        EndRun();
        m_open.push_back({.matrix = matrix});
    }

    int Close() {
        EndRun();
        Scene::Item group = std::move(m_open.back());
        m_open.pop_back();
        if (group.children.empty() || !std::isfinite(group.matrix.GetDeterminant()))
            return Scene::kNone;
        return group.children.size() == 1 && group.matrix.IsIdentity() ? group.children[0] : Intern(std::move(group));
    }

    void Place(int item) {
        if (item != Scene::kNone)
            m_open.back().children.push_back(item);
    }

    int Intern(Scene::Item item) {
        const auto [entry, isNew] = m_items.try_emplace({item.mesh, std::bit_cast<std::uint32_t>(item.color),
                                                         std::bit_cast<MatrixBits>(item.matrix), item.children},
                                                        std::ssize(m_scene.items));
        if (!isNew)
            return entry->second;
        if (item.mesh != Scene::kNone)
            ++m_scene.meshes[item.mesh].uses;
        for (const int child : item.children)
            ++m_scene.items[child].uses;
        m_scene.items.push_back(std::move(item));
        return entry->second;
    }

    const bool m_writesEdges = QORGetVrmlSaveEdges();
    const bool m_writesNormals = QORGetVrmlSaveNormals();
    Scene& m_scene;
    /// By the version of the primitive, which may not outlive its turn.
    std::unordered_map<std::uint64_t, QORTessellation> m_parts;
    std::map<Parts, int> m_meshes;
    std::map<std::tuple<int, std::uint32_t, MatrixBits, std::vector<int>>, int> m_items;
    std::vector<Scene::Item> m_open;
    Parts m_run;
    QORRgba m_runColor;
};

/// `target` and `distance` are in millimetres.
Scene::View MakeView(const char* name, const QORMathPointf& target, const QORMathDirectionf& sight,
                     const QORMathVectorf& up, float distance, float angle) {
    Scene::View view{name, (target.AsVector() - sight * distance) * kToMetres, {}, distance * kToMetres, angle};
    QORVrmlConvertCameraModel(sight, up, view.orientation.data());
    return view;
}

void AddNamedViews(std::vector<Scene::View>& views, const QOR3DBoundingSphere& sphere) {
    constexpr std::array<const char*, QORVrmlViewCount> kNames{"Isometric", "Front", "Back",  "Left",
                                                               "Right",     "Top",   "Bottom"};
    constexpr auto kAngle = static_cast<float>(QORPI / 4);
    QORMathDirectionf directions[QORVrmlViewCount][2];
    if (!sphere.IsProper() || !QORVrmlComputeViewpoints(directions))
        return;
    const float distance = sphere.GetRadius() / std::sin(kAngle / 2);
    for (int view = 0; view < QORVrmlViewCount; ++view) {
        const auto& [sight, up] = directions[view];
        views.push_back(MakeView(kNames[view], sphere.GetCenter(), sight.Normalized(), up, distance, kAngle));
    }
}

QORRgba GetBackground() {
    unsigned red = 0, green = 0, blue = 0;
    QORGetVrmlBackgroundColor(&red, &green, &blue);
    return {std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
}

}  // namespace

Scene Capture(std::span<QORRep* const> reps, QOR3DViewer* viewer) {
    const QORSupport plainSupport;
    QOR3DViewpoint plainCamera;
    QOR3DViewpoint& camera = viewer ? viewer->GetMain3DViewpoint() : plainCamera;

    Scene scene;
    QOR3DBoundingSphere sphere;
    CaptureRender render(viewer ? viewer->GetSupport() : plainSupport, scene);
    render.BeginDraw(camera);
    for (QORRep* rep : reps) {
        if (!rep)
            continue;
        rep->Draw(render);
        if (const QOR3DBoundingSphere own = rep->GetVisibleSphere(camera.IsShowSpace()); own.IsProper())
            sphere += own;
    }
    render.EndDraw(camera);
    scene.root = render.Finish();

    if (viewer) {
        scene.views.push_back(MakeView("Main", camera.GetTarget(), camera.GetSightDirection(), camera.GetUpDirection(),
                                       camera.GetFocusDistance(), float(2 * camera.GetAngle() * QORDegreeToRadian)));
    }
    AddNamedViews(scene.views, sphere);
    scene.background = GetBackground();
    return scene;
}

}  // namespace qor::vrml
