#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/vrml/common/Files.h"
#include "plugins/vrml/common/Printer.h"
#include "qor/maths/QORMathVector.h"
#include "qor/reps/QORVrmlViews.h"

namespace qor::vrml {

namespace {

using Axes = std::array<QORMathVector, 3>;

/// Any matrix scales three directions that are at right angles, and turns them to three others that are.
struct Decomposition {
    explicit Decomposition(const QOR4x4Matrix& matrix)
        : to{matrix.GetColumn(0), matrix.GetColumn(1), matrix.GetColumn(2)} {
        constexpr int kMostSweeps = 20;
        for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
            for (int axis = 0; axis < 3; ++axis)
                MakeSquare(axis, (axis + 1) % 3);
        }
        const Axes images = to;
        MakeRightHanded();
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = static_cast<float>(Dot(images[axis], to[axis]));
    }

    /// Turns two directions in their plane until their images are at right angles.
    void MakeSquare(int a, int b) {
        constexpr double kSquareEnough = 1e-6;
        const double overlap = Dot(to[a], to[b]);
        if (std::abs(overlap) <= kSquareEnough * to[a].Norm() * to[b].Norm())
            return;
        const double angle = std::atan(2 * overlap / (to[a].SquareNorm() - to[b].SquareNorm())) / 2;
        for (Axes* axes : {&from, &to}) {
            const QORMathVector first = (*axes)[a], second = (*axes)[b];
            (*axes)[a] = first * std::cos(angle) + second * std::sin(angle);
            (*axes)[b] = second * std::cos(angle) - first * std::sin(angle);
        }
    }

    /// A mirror leaves the shortest image with a negative scale; one that is flattened gets a direction.
    void MakeRightHanded() {
        std::array order{0, 1, 2};
        std::ranges::stable_sort(order, std::greater(), [&](int axis) { return to[axis].SquareNorm(); });
        const auto [longest, middle, shortest] = order;
        to[longest] = to[longest].IsZero() ? from[longest] : to[longest].Normalized();
        to[middle] = to[middle].IsZero() ? to[longest].Perpendicular() : to[middle].Normalized();
        to[shortest] = Cross(to[(shortest + 1) % 3], to[(shortest + 2) % 3]);
    }

    /// The turn that takes `from` to `to`.
    Axes GetRotation() const {
        const auto image = [&](int axis) {
            return to[0] * from[0][axis] + to[1] * from[1][axis] + to[2] * from[2][axis];
        };
        return {image(0), image(1), image(2)};
    }

    Axes from{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Axes to;
    QORMathVectorf scale;
};

class Writer : private Printer {
public:
    explicit Writer(const Scene& scene) : Printer("#VRML V2.0 utf8"), m_scene(scene) {}

    std::string Write() {
        Line("NavigationInfo { type [ \"EXAMINE\", \"ANY\" ] }");
        Open("Background {");
        Field("skyColor", ToVector(m_scene.background));
        Close();
        for (const Scene::View& view : m_scene.views) {
            Open("Viewpoint {");
            Line(std::string("description \"") + view.name + '"');
            Field("position", view.position);
            Field("orientation", view.orientation);
            Field("fieldOfView", view.angle);
            Close();
        }
        if (m_scene.root != Scene::kNone)
            WriteItem(m_scene.root);
        return TakeText();
    }

private:
    void WriteItem(int index) {
        const Scene::Item& item = m_scene.items[index];
        const bool isShape = item.mesh != Scene::kNone;
        const char* const type = isShape ? "Shape" : item.matrix.IsIdentity() ? "Group" : "Transform";
        if (!OpenShared("", "Item" + std::to_string(index), item.uses, type))
            return;
        if (isShape) {
            WriteShape(item);
        } else {
            WritePlacement(item.matrix);
            Open("children [");
            for (const int child : item.children)
                WriteItem(child);
            Close();
        }
        Close();
    }

    void WritePlacement(const QOR4x4Matrix& matrix) {
        if (!matrix.GetTranslation().IsZero())
            Field("translation", matrix.GetTranslation());
        const Decomposition parts(matrix);
        WriteRotation("rotation", parts.GetRotation());
        constexpr float kRounding = 1e-6f;
        if ((parts.scale - QORMathVectorf(1, 1, 1)).Norm() < kRounding)
            return;
        Field("scale", parts.scale);
        WriteRotation("scaleOrientation", parts.from);
    }

    void WriteRotation(std::string_view name, const Axes& axes) {
        std::array<float, 4> turn;
        QORVrmlConvertCameraModel(QORMathVectorf(-axes[2]), QORMathVectorf(axes[1]), turn.data());
        if (turn.back() != 0)
            Field(name, turn);
    }

    void WriteShape(const Scene::Item& item) {
        const auto& [shape, uses] = m_scene.meshes[item.mesh];
        Open("appearance Appearance {");
        Open("material Material {");
        Material(item.color, shape);
        Close();
        Close();

        if (!OpenShared("geometry ", "Mesh" + std::to_string(item.mesh), uses, TypeOf(shape)))
            return;
        if (!shape.triangles.empty())
            Line("solid FALSE");
        if (!shape.triangles.empty() && shape.normals.empty())
            Field("creaseAngle", kCreaseAngle);
        TriplesNode("coord Coordinate", "point", shape.vertices);
        TriplesNode("normal Normal", "vector", shape.normals);
        TriplesNode("color Color", "color", shape.colors);
        CoordIndex(shape);
        Close();
    }

    const Scene& m_scene;
};

}  // namespace

}  // namespace qor::vrml

extern "C" QOR_EXPORT int QORSaveVrml2(QORRep** reps, int count, QOR3DViewer* viewer, const QORUnicodeString& path,
                                       int) {
    using namespace qor::vrml;
    return Save(reps, count, viewer, path, [](const Scene& scene) { return Writer(scene).Write(); });
}
