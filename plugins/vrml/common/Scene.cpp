#include "plugins/vrml/common/Scene.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "plugins/vrml/common/Files.h"
#include "plugins/vrml/common/MeshOrder.h"
#include "plugins/vrml/common/Node.h"
#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/reps/QORVrmlSettings.h"
#include "qor/reps/QORVrmlViews.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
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

/// Readers close a flat face of more triangles than this before a triangle of another plane.
constexpr std::size_t kLargestOpenFlatRun = 10;

constexpr const char* kPointOutOfRange = "a shape has a point beyond the range of a float";

/// Farther off, in the coordinates of its own shape, a triangle may have an area beyond the range of a float, from
/// which a reader would work out normals that are not numbers.
constexpr float kFarthestCorner = 1e18f;

/// A file could not hold it, and leaving it out would lose it without a word. A reader would show a face whose normals
/// it cannot work out, and write it again, in ways of its own.
void RequireBounded(const QORTessellation& shape) {
    for (const auto indices : {&QORTessellation::triangles, &QORTessellation::segments}) {
        for (const std::uint32_t vertex : shape.*indices) {
            const QORMathPointf point(&shape.vertices[3 * vertex]);
            if (!point.IsFinite())
                throw std::runtime_error(kPointOutOfRange);
            if (indices == &QORTessellation::triangles &&
                std::max({std::abs(point.x), std::abs(point.y), std::abs(point.z)}) > kFarthestCorner)
                throw std::runtime_error("a face is too large for its normals to be worked out");
        }
    }
}

/// Goes through the reps as a frame would. Primitives that follow each other in a rep, and are alike, become one mesh,
/// as far as a reader would make the same faces of it again.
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
        Add(entry->second, primitive.GetDimension(), ClosesGroup(primitive, entry->second));
    }

    void DrawMarkers(QORMarkerGP& markers) override {
        const auto [entry, isNew] = m_parts.try_emplace(markers.GetVersion());
        for (const QORMathPointf& point : markers.GetPoints()) {
            if (isNew && !point.IsFinite())
                throw std::runtime_error(kPointOutOfRange);
            if (isNew)
                entry->second.vertices.insert(entry->second.vertices.end(), {point.x, point.y, point.z});
        }
        Add(entry->second, 0, false);
    }

private:
    using Parts = std::vector<const QORTessellation*>;
    using MatrixBits = std::array<std::uint32_t, 16>;

    QORTessellation Tessellate(const QORGraphicPrimitive& primitive) const {
        QORTessellation shape = primitive.Tessellate();
        RequireBounded(shape);
        if (shape.opacity == 0)
            shape.triangles.clear();
        if (shape.triangles.empty() && shape.segments.empty())
            return {};
        if (!shape.triangles.empty())
            shape.segments.clear();
        if (!m_writesNormals || shape.triangles.empty() || shape.normals.size() != shape.vertices.size())
            shape.normals.clear();
        MakeSteady(shape.normals);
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

    /// Whether a reader that meets this face in a mesh would make the triangles that follow it another face. It groups
    /// them by the first of each run: a flat run closes before a triangle of another plane once it holds more than a
    /// few, and any other run goes on into the triangles that follow.
    static bool ClosesGroup(const QORGraphicPrimitive& primitive, const QORTessellation& shape) {
        return QORKindCast<QOR3DPlanarFaceGP>(&primitive) && shape.triangles.size() / 3 > kLargestOpenFlatRun;
    }

    /// `closes` tells whether a reader would end a face after this part, so that one may follow it in the same mesh.
    void Add(const QORTessellation& part, int dimension, bool closes) {
        if (part.vertices.empty())
            return;
        const auto format = [](const QORTessellation& shape) {
            return std::tuple(shape.triangles.empty(), shape.segments.empty(), shape.normals.empty(),
                              shape.colors.empty());
        };
        const QORRgba color = GetColor(dimension);
        const bool isFace = !part.triangles.empty();
        if (!m_run.empty() &&
            (color != m_runColor || format(part) != format(*m_run.front()) || (isFace && !m_runCloses)))
            EndRun();
        m_run.push_back(&part);
        m_runColor = color;
        m_runCloses = closes;
    }

    void EndRun() {
        if (m_run.empty())
            return;
        const Parts run = std::exchange(m_run, {});
        if (const int mesh = MeshOf(run); mesh != Scene::kNone) {
            Place(Intern({mesh, m_runColor}));
            return;
        }
        // A reader would make other faces of them together, so each goes on its own.
        for (const QORTessellation* part : run)
            Place(Intern({MeshOf({part}), m_runColor}));
    }

    /// The mesh of the parts, made once; none when a reader would make other faces of them than the parts.
    int MeshOf(const Parts& parts) {
        const auto [mesh, isNew] = m_meshes.try_emplace(parts, Scene::kNone);
        if (!isNew)
            return mesh->second;
        QORTessellation whole;
        std::vector<std::size_t> pieces;
        for (const QORTessellation* part : parts) {
            Append(whole, *part);
            pieces.push_back(part->triangles.size() / 3);
        }
        const std::vector<std::size_t> kept = PutInOrder(whole, pieces);
        if (!kept.empty())
            KeepLastFaceWhole(whole, kept.back());
        if (parts.size() > 1 && !ReadsBackAs(whole, kept))
            return Scene::kNone;
        mesh->second = static_cast<int>(m_scene.meshes.size());
        m_scene.meshes.push_back({std::move(whole)});
        return mesh->second;
    }

    void Open(const QOR4x4Matrix& matrix) {
        EndRun();
        m_open.push_back({.matrix = matrix});
    }

    int Close() {
        EndRun();
        Scene::Item group = std::move(m_open.back());
        m_open.pop_back();
        if (group.children.empty())
            return Scene::kNone;
        if (!IsFinite(group.matrix))
            throw std::runtime_error("a placement is beyond the range of a float");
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
    bool m_runCloses = false;
};

/// `target` and `distance` become metres through `toMetres`.
Scene::View MakeView(const char* name, const QORMathPointf& target, const QORMathDirectionf& sight,
                     const QORMathVectorf& up, float distance, float angle, float toMetres) {
    Scene::View view{name, (target.AsVector() - sight * distance) * toMetres, {}, distance * toMetres, angle};
    QORVrmlConvertCameraModel(sight, up, view.orientation.data());
    return view;
}

/// `sphere` is in metres.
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
        views.push_back(MakeView(kNames[view], sphere.GetCenter(), sight.Normalized(), up, distance, kAngle, 1));
    }
}

QOR3DBoundingBox BoundsOf(const QORTessellation& shape) {
    QOR3DBoundingBox box;
    for (std::size_t first = 0; first + 3 <= shape.vertices.size(); first += 3)
        box += QORMathPointf(&shape.vertices[first]);
    return box;
}

QORRgba GetBackground() {
    unsigned red = 0, green = 0, blue = 0;
    QORGetVrmlBackgroundColor(&red, &green, &blue);
    return {std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
}

}  // namespace

Scene::Item Scene::Flatten(int& index) const {
    Item item = items[index];
    while (item.mesh == kNone && item.children.size() == 1) {
        const int only = item.children[0];
        if (item.matrix.IsIdentity() && item.uses <= 1) {
            index = only;
            item = items[only];
            continue;
        }
        // A product is rounded, and would move what lies far off: only matrices that undo each other are joined.
        const QOR4x4Matrix product = items[only].matrix * item.matrix;
        if (items[only].uses != 1 || items[only].mesh != kNone || !product.IsIdentity())
            break;
        item.matrix = product;
        item.children = items[only].children;
    }
    return item;
}

std::vector<Scene::View> Scene::GetViews(const AsRead& asRead) const {
    std::vector<View> all = views;
    AddNamedViews(all, QOR3DBoundingSphere(GetBounds(asRead)));
    return all;
}

/// Goes through the items as they are written, each use of one in its place.
QOR3DBoundingBox Scene::GetBounds(const AsRead& asRead) const {
    std::vector<QOR3DBoundingBox> meshBounds(meshes.size());
    std::ranges::transform(meshes, meshBounds.begin(), [](const Mesh& mesh) { return BoundsOf(mesh.shape); });
    std::unordered_map<int, QOR4x4Matrix> placements;
    QOR3DBoundingBox bounds;
    const auto add = [&](const auto& self, int index, const QOR4x4Matrix& outer) -> void {
        const Item item = Flatten(index);
        QOR4x4Matrix world = outer;
        if (!item.matrix.IsIdentity()) {
            const auto [placement, isNew] = placements.try_emplace(index);
            if (isNew)
                placement->second = asRead(index, item.matrix);
            world = placement->second * outer;
        }
        if (item.mesh != kNone)
            bounds += QOR3DBoundingBox(meshBounds[item.mesh]) *= world;
        for (const int child : item.children)
            self(self, child, world);
    };
    if (root != kNone)
        add(add, root, {});
    return bounds;
}

QOR3DBoundingBox Scene::GetContentBounds(int index, std::unordered_map<int, QOR3DBoundingBox>& known) const {
    if (const auto found = known.find(index); found != known.end())
        return found->second;
    const Item item = Flatten(index);
    QOR3DBoundingBox bounds;
    if (item.mesh != kNone)
        bounds += BoundsOf(meshes[item.mesh].shape);
    for (int child : item.children) {
        const QOR3DBoundingBox inner = GetContentBounds(child, known);
        bounds += QOR3DBoundingBox(inner) *= Flatten(child).matrix;
    }
    return known[index] = bounds;
}

Scene Capture(std::span<QORRep* const> reps, QOR3DViewer* viewer) {
    const QORSupport plainSupport;
    QOR3DViewpoint plainCamera;
    QOR3DViewpoint& camera = viewer ? viewer->GetMain3DViewpoint() : plainCamera;

    Scene scene;
    CaptureRender render(viewer ? viewer->GetSupport() : plainSupport, scene);
    render.BeginDraw(camera);
    for (QORRep* rep : reps) {
        if (rep)
            rep->Draw(render);
    }
    render.EndDraw(camera);
    scene.root = render.Finish();

    if (viewer) {
        scene.views.push_back(MakeView("Main", camera.GetTarget(), camera.GetSightDirection(), camera.GetUpDirection(),
                                       camera.GetFocusDistance(), float(2 * camera.GetAngle() * QORDegreeToRadian),
                                       kToMetres));
    }
    scene.background = GetBackground();
    return scene;
}

}  // namespace qor::vrml
