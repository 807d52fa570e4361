#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "plugins/vrml/common/Files.h"
#include "plugins/vrml/common/Node.h"
#include "plugins/vrml/common/Printer.h"
#include "qor/maths/QORMathVector.h"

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
        constexpr double kSquareEnough = 1e-12;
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

/// The fields of a Transform, each with its numbers.
using Placement = std::vector<std::pair<std::string_view, std::vector<float>>>;

/// The axis and the angle of the turn whose matrix has the images of the axes as its columns, worked out from its
/// largest term so that a half turn keeps its axis to the last digit.
std::optional<std::vector<float>> RotationOf(const Axes& images) {
    const auto term = [&](int row, int column) { return images[column][row]; };
    const double trace = term(0, 0) + term(1, 1) + term(2, 2);
    std::array<double, 4> turn;  // x, y, z, w
    int largest = 3;
    for (int axis = 0; axis < 3; ++axis) {
        if (term(axis, axis) > (largest == 3 ? trace : term(largest, largest)))
            largest = axis;
    }
    if (largest == 3) {
        const double s = 2 * std::sqrt(trace + 1);
        turn = {(term(2, 1) - term(1, 2)) / s, (term(0, 2) - term(2, 0)) / s, (term(1, 0) - term(0, 1)) / s, s / 4};
    } else {
        const int a = largest, b = (a + 1) % 3, c = (a + 2) % 3;
        const double s = 2 * std::sqrt(1 + term(a, a) - term(b, b) - term(c, c));
        turn[a] = s / 4;
        turn[b] = (term(b, a) + term(a, b)) / s;
        turn[c] = (term(c, a) + term(a, c)) / s;
        turn[3] = (term(c, b) - term(b, c)) / s;
    }
    if (turn[3] < 0)
        std::ranges::transform(turn, turn.begin(), std::negate());
    const double sine = std::hypot(turn[0], turn[1], turn[2]);
    const auto angle = static_cast<float>(2 * std::atan2(sine, turn[3]));
    if (angle == 0)
        return std::nullopt;
    return std::vector{float(turn[0] / sine), float(turn[1] / sine), float(turn[2] / sine), angle};
}

Placement Describe(const QOR4x4Matrix& matrix) {
    Placement placement;
    if (const QORMathVectorf move = matrix.GetTranslation(); !move.IsZero())
        placement.push_back({"translation", {move.x, move.y, move.z}});
    const Decomposition parts(matrix);
    if (auto turn = RotationOf(parts.GetRotation()))
        placement.push_back({"rotation", std::move(*turn)});
    constexpr float kRounding = 1e-6f;
    if ((parts.scale - QORMathVectorf(1, 1, 1)).Norm() < kRounding)
        return placement;
    placement.push_back({"scale", {parts.scale.x, parts.scale.y, parts.scale.z}});
    if (auto turn = RotationOf(parts.from))
        placement.push_back({"scaleOrientation", std::move(*turn)});
    return placement;
}

/// The matrix that a reader makes of the placement as it is written.
QOR4x4Matrix Compose(const Placement& placement) {
    Node node;
    for (const auto& [name, numbers] : placement) {
        std::vector<double>& read = node.fields[std::string(name)].numbers;
        for (const float number : numbers) {
            const std::string text = Printer::ToText({&number, 1});
            std::from_chars(text.data(), text.data() + text.size(), read.emplace_back());
        }
    }
    return node.GetTransform("scale");
}

/// A placement that reads back as a matrix whose placement is itself. Rounding may instead lead round a few
/// placements, of which the least is taken: reading it leads into the same round, so it is written again.
Placement SteadyPlacement(const QOR4x4Matrix& matrix) {
    constexpr int kMostRounds = 16;
    std::vector<Placement> seen{Describe(matrix)};
    for (int round = 0; round < kMostRounds; ++round) {
        Placement next = Describe(Compose(seen.back()));
        if (const auto known = std::ranges::find(seen, next); known != seen.end())
            return *std::min_element(known, seen.end());
        seen.push_back(std::move(next));
    }
    return seen.back();
}

/// The steady placement, moved so that it takes `anchor` where the matrix does: the rounding of a turn and a scale
/// would move what lies far from the origin. A placement that reads back as it is written is not moved, so writing it
/// again gives the same.
Placement AnchoredPlacement(const QOR4x4Matrix& matrix, const QORMathPointf& anchor) {
    Placement placement = SteadyPlacement(matrix);
    const QORMathVectorf shift = matrix * anchor - Compose(placement) * anchor;
    if (shift.IsZero() || !shift.IsFinite())
        return placement;
    const bool isMoved = !placement.empty() && placement.front().first == "translation";
    const QORMathVectorf move =
        (isMoved ? QORMathVectorf(placement.front().second.data()) : QORMathVectorf::Zero()) + shift;
    if (!move.IsFinite())
        return placement;
    if (isMoved)
        placement.erase(placement.begin());
    if (!move.IsZero())
        placement.insert(placement.begin(), {"translation", {move.x, move.y, move.z}});
    return placement;
}

class Writer : private Printer {
public:
    explicit Writer(const Scene& scene) : Printer("#VRML V2.0 utf8"), m_scene(scene) {}

    std::string Write() {
        Line("NavigationInfo { type [ \"EXAMINE\", \"ANY\" ] }");
        Open("Background {");
        Field("skyColor", ToVector(m_scene.background));
        Close();
        const auto asRead = [this](int index, const QOR4x4Matrix& matrix) {
            return Compose(PlacementOf(index, matrix));
        };
        for (const Scene::View& view : m_scene.GetViews(asRead)) {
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
        const Scene::Item item = m_scene.Flatten(index);
        const bool isShape = item.mesh != Scene::kNone;
        const char* const type = isShape ? "Shape" : item.matrix.IsIdentity() ? "Group" : "Transform";
        if (!OpenShared("", "Item" + std::to_string(index), item.uses, type))
            return;
        if (isShape) {
            WriteShape(item);
        } else {
            WritePlacement(index, item.matrix);
            Open("children [");
            for (const int child : item.children)
                WriteItem(child);
            Close();
        }
        Close();
    }

    /// `index` is that of the item that the matrix places.
    Placement PlacementOf(int index, const QOR4x4Matrix& matrix) {
        const QOR3DBoundingBox content = m_scene.GetContentBounds(index, m_contents);
        return AnchoredPlacement(matrix, content.IsEmpty() ? QORMathPointf() : content.GetCenter());
    }

    void WritePlacement(int index, const QOR4x4Matrix& matrix) {
        for (const auto& [name, numbers] : PlacementOf(index, matrix))
            Field(name, numbers);
    }

    void WriteShape(const Scene::Item& item) {
        const auto& [shape, uses] = m_scene.meshes[item.mesh];
        Open("appearance Appearance {");
        Open("material Material {");
        // Colours of the vertices hide the diffuse one.
        if (shape.colors.empty())
            Material(item.color, shape);
        else
            Transparency(item.color);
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
    std::unordered_map<int, QOR3DBoundingBox> m_contents;
};

}  // namespace

}  // namespace qor::vrml

extern "C" QOR_EXPORT int QORSaveVrml2(QORRep** reps, int count, QOR3DViewer* viewer, const QORUnicodeString& path,
                                       int) {
    using namespace qor::vrml;
    return Save(reps, count, viewer, path, [](const Scene& scene) { return Writer(scene).Write(); });
}
