#include "plugins/vrml/common/Node.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "qor/maths/QORMathLine.h"
#include "qor/maths/QORMathTransformation.h"

namespace qor::vrml {

int ToInt(double number) {
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

bool IsFinite(const QOR4x4Matrix& matrix) {
    return std::all_of(matrix.GetMatrix(), matrix.GetMatrix() + 16, [](float term) { return std::isfinite(term); });
}

QORMathVectorf TripleAt(Numbers numbers, std::size_t index) {
    return {float(numbers[3 * index]), float(numbers[3 * index + 1]), float(numbers[3 * index + 2])};
}

namespace {

QORMathVector VectorOf(Numbers numbers, const QORMathVector& fallback) {
    return numbers.size() < 3 ? fallback : QORMathVector(numbers[0], numbers[1], numbers[2]);
}

/// The turn of a rotation field, or of its opposite for a `sense` of -1.
QORMathTransformation TurnOf(Numbers numbers, int sense) {
    if (numbers.size() < 4 || numbers[3] == 0 || TripleAt(numbers, 0).IsZero())
        return {};
    return {sense * numbers[3], QORMathLine({}, QORMathDirection(VectorOf(numbers, {})))};
}

/// The product in floats. A term below half a float's precision of the length of its column may be the rounding of
/// the turns alone: it is dropped, which moves no point by a float's last digit, and a writer's numbers then read back
/// as the same floats.
QOR4x4Matrix Rounded(const QORMathTransformation& product) {
    constexpr double kPrecision = 0x1p-24;
    QORMathVector columns[] = {product.GetU(), product.GetV(), product.GetW()};
    for (QORMathVector& column : columns) {
        const double least = kPrecision * column.Norm();
        for (int axis = 0; axis < 3; ++axis)
            column[axis] = std::abs(column[axis]) < least ? 0 : column[axis];
    }
    return QOR4x4Matrix(QORMathTransformation(columns[0], columns[1], columns[2], product.GetVector()));
}

}  // namespace

const Node& Node::Empty() {
    static const Node empty;
    return empty;
}

const Node::Field& Node::GetField(std::string_view name) const {
    static const Field absent;
    const auto found = fields.find(name);
    return found == fields.end() ? absent : found->second;
}

float Node::GetFloat(std::string_view name, float fallback) const {
    const Numbers numbers = GetNumbers(name);
    return numbers.empty() ? fallback : static_cast<float>(numbers[0]);
}

int Node::GetInt(std::string_view name, int fallback) const {
    const Numbers numbers = GetNumbers(name);
    return numbers.empty() ? fallback : ToInt(numbers[0]);
}

bool Node::GetFlag(std::string_view name, bool fallback) const {
    return GetWords(name).empty() ? GetInt(name, fallback) != 0 : GetWord(name) != "FALSE";
}

std::string_view Node::GetWord(std::string_view name, std::string_view fallback) const {
    const auto words = GetWords(name);
    return words.empty() ? fallback : std::string_view(words[0]);
}

QORMathVectorf Node::GetVector(std::string_view name, const QORMathVectorf& fallback) const {
    const Numbers numbers = GetNumbers(name);
    return numbers.size() < 3 ? fallback : TripleAt(numbers, 0);
}

const Node& Node::GetNode(std::string_view name) const {
    const auto nodes = GetNodes(name);
    return nodes.empty() ? Empty() : *nodes[0];
}

QOR4x4Matrix Node::GetTransform(std::string_view scaleName) const {
    // In double, and rounded once: a writer can then choose numbers that read back as the very floats it holds.
    const QORMathVector center = VectorOf(GetNumbers("center"), {0, 0, 0});
    const QORMathVector scale = VectorOf(GetNumbers(scaleName), {1, 1, 1});
    const Numbers scaleAxes = GetNumbers("scaleOrientation");
    const QORMathTransformation product =
        QORMathTransformation(-center) * TurnOf(scaleAxes, -1) *
        QORMathTransformation({scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, {0, 0, 0}) * TurnOf(scaleAxes, 1) *
        TurnOf(GetNumbers("rotation"), 1) *
        QORMathTransformation(center + VectorOf(GetNumbers("translation"), {0, 0, 0}));
    return Rounded(product);
}

}  // namespace qor::vrml
