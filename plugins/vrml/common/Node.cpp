#include "plugins/vrml/common/Node.h"

#include <algorithm>
#include <climits>
#include <cmath>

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

QOR4x4Matrix Node::GetRotation(std::string_view name) const {
    const Numbers numbers = GetNumbers(name);
    if (numbers.size() < 4 || numbers[3] == 0 || TripleAt(numbers, 0).IsZero())
        return {};
    return QOR4x4Matrix::Rotation(numbers[3], TripleAt(numbers, 0));
}

const Node& Node::GetNode(std::string_view name) const {
    const auto nodes = GetNodes(name);
    return nodes.empty() ? Empty() : *nodes[0];
}

QOR4x4Matrix Node::GetTransform(std::string_view scaleName) const {
    const QORMathVectorf center = GetVector("center"), scale = GetVector(scaleName, {1, 1, 1});
    const QOR4x4Matrix scaleAxes = GetRotation("scaleOrientation");
    return QOR4x4Matrix::Translation(-center) * scaleAxes.GetInverse() *
           QOR4x4Matrix::Scaling(scale.x, scale.y, scale.z) * scaleAxes * GetRotation("rotation") *
           QOR4x4Matrix::Translation(center + GetVector("translation"));
}

}  // namespace qor::vrml
