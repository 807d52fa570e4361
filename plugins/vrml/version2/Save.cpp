#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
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
        for (int sweep = 0; sweep < kMostSweeps && !IsSquare(); ++sweep) {
            for (int axis = 0; axis < 3; ++axis)
                MakeSquare(axis, (axis + 1) % 3);
        }
        const Axes images = to;
        MakeRightHanded();
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = Dot(images[axis], to[axis]);
    }

    /// Whether the images are at right angles to the last digits of a double.
    bool IsSquare() const {
        constexpr double kSquareEnough = 1e-17;
        for (int a = 0; a < 3; ++a) {
            const int b = (a + 1) % 3;
            if (std::abs(Dot(to[a], to[b])) > kSquareEnough * to[a].Norm() * to[b].Norm())
                return false;
        }
        return true;
    }

    /// Turns two directions in their plane until their images are at right angles.
    void MakeSquare(int a, int b) {
        const double overlap = Dot(to[a], to[b]);
        if (overlap == 0)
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
    QORMathVector scale;
};

/// The fields of a Transform, each with its numbers.
using Placement = std::vector<std::pair<std::string_view, std::vector<double>>>;

/// The axis and the angle of the turn whose matrix has the images of the axes as its columns, worked out from its
/// largest term so that a half turn keeps its axis to the last digit. Nothing for no turn.
std::optional<std::vector<double>> RotationOf(const Axes& images) {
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
    const double angle = 2 * std::atan2(sine, turn[3]);
    if (angle == 0)
        return std::nullopt;
    return std::vector{turn[0] / sine, turn[1] / sine, turn[2] / sine, angle};
}

/// What a reader takes `number` for once it is written with that many digits after the point, or that many
/// significant digits.
double Rounded(double number, std::chars_format format, int digits) {
    char text[64];
    const auto end = std::to_chars(text, std::end(text), number, format, digits).ptr;
    double read = 0;
    std::from_chars(text, end, read);
    return read;
}

/// What a reader takes the shortest text of a float for, which it rounds back to that float.
std::vector<double> AsWritten(const QORMathVectorf& vector) {
    std::vector<double> numbers;
    for (const float term : {vector.x, vector.y, vector.z}) {
        const std::string text = Printer::ToText({&term, 1});
        std::from_chars(text.data(), text.data() + text.size(), numbers.emplace_back());
    }
    return numbers;
}

/// The fields of the matrix, to the last digits of a double. The translation is that of the matrix.
Placement Describe(const QOR4x4Matrix& matrix) {
    Placement placement;
    if (const QORMathVectorf move = matrix.GetTranslation(); !move.IsZero())
        placement.push_back({"translation", AsWritten(move)});
    const Decomposition parts(matrix);
    if (auto turn = RotationOf(parts.GetRotation()))
        placement.push_back({"rotation", std::move(*turn)});
    placement.push_back({"scale", {parts.scale.x, parts.scale.y, parts.scale.z}});
    if (auto turn = RotationOf(parts.from))
        placement.push_back({"scaleOrientation", std::move(*turn)});
    return placement;
}

/// The numbers of a field written with `digits` digits: after the point for the terms of a turn, significant for a
/// scale; the translation is kept as it is.
std::vector<double> RoundedField(std::string_view name, std::vector<double> numbers, int digits) {
    const bool isTurn = name == "rotation" || name == "scaleOrientation";
    if (!isTurn && name != "scale")
        return numbers;
    for (double& number : numbers)
        number = isTurn ? Rounded(number, std::chars_format::fixed, digits)
                        : Rounded(number, std::chars_format::scientific, digits - 1);
    return numbers;
}

bool IsNoTurn(const std::vector<double>& turn) {
    return turn[3] == 0 || (turn[0] == 0 && turn[1] == 0 && turn[2] == 0);
}

/// The placement written with `digits` digits. A turn that becomes none, and a scale that becomes none with its
/// orientation, are left out.
Placement Rounded(const Placement& exact, int digits) {
    const std::vector<double> kNoScale = {1, 1, 1};
    Placement placement;
    bool isScaled = false;
    for (const auto& [name, numbers] : exact) {
        std::vector<double> rounded = RoundedField(name, numbers, digits);
        if (name == "scale")
            isScaled = rounded != kNoScale;
        const bool isKept = name == "translation" || (name == "rotation" && !IsNoTurn(rounded)) ||
                            (isScaled && (name == "scale" || !IsNoTurn(rounded)));
        if (isKept)
            placement.push_back({name, std::move(rounded)});
    }
    return placement;
}

/// The matrix that a reader makes of the placement as it is written.
QOR4x4Matrix Compose(const Placement& placement) {
    Node node;
    for (const auto& [name, numbers] : placement) {
        std::vector<double>& read = node.fields[std::string(name)].numbers;
        for (const double number : numbers) {
            const std::string text = Printer::ToText({&number, 1});
            std::from_chars(text.data(), text.data() + text.size(), read.emplace_back());
        }
    }
    return node.GetTransform("scale");
}

/// The placement with the fewest digits that reads back as the matrix itself, if any.
std::optional<Placement> ExactPlacement(const QOR4x4Matrix& matrix) {
    const Placement exact = Describe(matrix);
    for (int digits = 1; digits <= std::numeric_limits<double>::max_digits10; ++digits) {
        if (Placement placement = Rounded(exact, digits); Compose(placement) == matrix)
            return placement;
    }
    return std::nullopt;
}

/// The matrix with the terms of its turn and scale that a reader cannot pin down rounded to a grain that it can. A
/// scale far larger than the others, when turned, leaks into their columns terms of its own that cancel out: the turns
/// of a placement, in double, give these only to about that scale times 2^-53 in each row, so each time that the
/// placement is written and read they come back otherwise. The grain of a row is a power of two four to eight times
/// that of its largest term. A term that a float holds no finer than the grain is a multiple of it already and stays
/// as it is, so an ordinary placement is not changed, a row that the large scale does not reach keeps what the small
/// ones give it, and a matrix that is settled stays so when it is settled again.
QOR4x4Matrix Settled(const QOR4x4Matrix& matrix) {
    constexpr double kGrainOfOne = 4 * std::numeric_limits<double>::epsilon();
    QOR4x4Matrix settled = matrix;
    for (int row = 0; row < 3; ++row) {
        float largest = 0;
        for (int column = 0; column < 3; ++column)
            largest = std::max(largest, std::abs(matrix(row, column)));
        if (largest == 0 || !std::isfinite(largest))
            continue;
        const double grain = std::ldexp(kGrainOfOne, std::ilogb(largest));
        const double coarse = std::ldexp(grain, std::numeric_limits<float>::digits);
        for (int column = 0; column < 3; ++column) {
            if (float& term = settled(row, column); std::abs(term) < coarse)
                term = float(std::nearbyint(term / grain) * grain);
        }
    }
    return settled;
}

/// A placement that reads back as the matrix that it was worked out from, so that writing it again gives the same.
/// Where the rounding of the reader leaves no such placement, the matrix is settled, and reading and writing it again
/// leads from one settled matrix to another, until it comes round to one already met. The least of that round is
/// described: reading what is written leads into the same round, so it is written again. Each matrix on the way, as it
/// is read and as it is settled, is tried first: one that reads back as itself is written so, when it is met again.
Placement SteadyPlacement(const QOR4x4Matrix& matrix) {
    constexpr int kMostRounds = 32, kAllDigits = std::numeric_limits<double>::max_digits10;
    const auto byTerms = [](const QOR4x4Matrix& a, const QOR4x4Matrix& b) {
        return std::ranges::lexicographical_compare(std::span(a.GetMatrix(), 16), std::span(b.GetMatrix(), 16));
    };
    std::vector<QOR4x4Matrix> seen;
    QOR4x4Matrix near = matrix;
    for (int round = 0; round < kMostRounds; ++round) {
        if (std::optional<Placement> placement = ExactPlacement(near))
            return *placement;
        const QOR4x4Matrix settled = Settled(near);
        if (std::optional<Placement> placement = settled == near ? std::nullopt : ExactPlacement(settled))
            return *placement;
        if (const auto known = std::ranges::find(seen, settled); known != seen.end())
            return Rounded(Describe(*std::min_element(known, seen.end(), byTerms)), kAllDigits);
        seen.push_back(settled);
        near = Compose(Rounded(Describe(settled), kAllDigits));
    }
    return Rounded(Describe(near), kAllDigits);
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
        (isMoved ? QORMathVectorf(float(placement.front().second[0]), float(placement.front().second[1]),
                                  float(placement.front().second[2]))
                 : QORMathVectorf::Zero()) +
        shift;
    if (!move.IsFinite())
        return placement;
    if (isMoved)
        placement.erase(placement.begin());
    if (!move.IsZero())
        placement.insert(placement.begin(), {"translation", AsWritten(move)});
    return placement;
}

/// The placement of the matrix of an item of the scene, around what the item holds.
Placement PlacementOf(const Scene& scene, int index, const QOR4x4Matrix& matrix,
                      std::unordered_map<int, QOR3DBoundingBox>& contents) {
    const QOR3DBoundingBox content = scene.GetContentBounds(index, contents);
    return AnchoredPlacement(matrix, content.IsEmpty() ? QORMathPointf() : content.GetCenter());
}

/// The scene with the matrix of each item as a reader makes it of what is written, and the items that then look the
/// same there once, as a reader of the file finds them; nothing when every matrix reads back as itself. Two matrices
/// that are not the same may be written alike where neither reads back as itself: the file then holds one item, used
/// twice, and so does the file written from it.
std::optional<Scene> AsReadBack(const Scene& scene) {
    std::unordered_map<int, QOR3DBoundingBox> contents;
    std::vector<QOR4x4Matrix> matrices;
    for (int index = 0; index < std::ssize(scene.items); ++index) {
        const QOR4x4Matrix& matrix = scene.items[index].matrix;
        matrices.push_back(matrix.IsIdentity() ? matrix : Compose(PlacementOf(scene, index, matrix, contents)));
    }
    if (std::ranges::equal(matrices, scene.items, {}, {}, &Scene::Item::matrix))
        return std::nullopt;
    using MatrixBits = std::array<std::uint32_t, 16>;
    std::map<std::tuple<int, std::uint32_t, MatrixBits, std::vector<int>>, int> known;
    Scene read = scene;
    read.items.clear();
    for (Scene::Mesh& mesh : read.meshes)
        mesh.uses = 0;
    // The children of an item come before it.
    std::vector<int> renamed(scene.items.size());
    for (int index = 0; index < std::ssize(scene.items); ++index) {
        Scene::Item item = scene.items[index];
        item.matrix = matrices[index];
        item.uses = 0;
        std::ranges::transform(item.children, item.children.begin(), [&](int child) { return renamed[child]; });
        const auto [entry, isNew] = known.try_emplace({item.mesh, std::bit_cast<std::uint32_t>(item.color),
                                                       std::bit_cast<MatrixBits>(item.matrix), item.children},
                                                      std::ssize(read.items));
        renamed[index] = entry->second;
        if (!isNew)
            continue;
        if (item.mesh != Scene::kNone)
            ++read.meshes[item.mesh].uses;
        for (const int child : item.children)
            ++read.items[child].uses;
        read.items.push_back(std::move(item));
    }
    read.root = scene.root == Scene::kNone ? Scene::kNone : renamed[scene.root];
    return read;
}

class Writer : private Printer {
public:
    explicit Writer(const Scene& scene)
        : Printer("#VRML V2.0 utf8"), m_readBack(AsReadBack(scene)), m_scene(m_readBack ? *m_readBack : scene) {}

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
        return vrml::PlacementOf(m_scene, index, matrix, m_contents);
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

    const std::optional<Scene> m_readBack;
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
