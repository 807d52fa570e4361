#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "qor/maths/QOR4x4Matrix.h"

namespace qor::vrml {

/// Why a file cannot be read.
class Error : public std::runtime_error {
public:
    Error(int line, const std::string& reason) : runtime_error("line " + std::to_string(line) + ": " + reason) {}
};

/// Each lies within the range of a float.
using Numbers = std::span<const double>;

/// A node of either version, as the file has it: nothing is known of what its type and its fields mean. The getters
/// answer `fallback`, or nothing, for a field that is absent or of another kind.
struct Node {
    struct Field {
        std::vector<double> numbers;
        /// Keywords and the names of a bit mask.
        std::vector<std::string> words;
        std::vector<const Node*> nodes;
        /// Quoted texts are of no use here, and are only counted.
        std::size_t texts = 0;
        /// Between brackets, or between parentheses.
        bool isList = false;
        bool isMask = false;
    };

    Numbers GetNumbers(std::string_view name) const { return GetField(name).numbers; }
    std::span<const std::string> GetWords(std::string_view name) const { return GetField(name).words; }
    std::span<const Node* const> GetNodes(std::string_view name) const { return GetField(name).nodes; }

    float GetFloat(std::string_view name, float fallback) const;
    int GetInt(std::string_view name, int fallback) const;
    bool GetFlag(std::string_view name, bool fallback) const;
    std::string_view GetWord(std::string_view name, std::string_view fallback = {}) const;
    QORMathVectorf GetVector(std::string_view name, const QORMathVectorf& fallback = {0, 0, 0}) const;
    /// An empty node when there is none.
    const Node& GetNode(std::string_view name) const;
    /// The matrix of a Transform. The versions differ in the name of its scale.
    QOR4x4Matrix GetTransform(std::string_view scaleName) const;

    static const Node& Empty();

    std::string type;
    int line = 0;
    std::map<std::string, Field, std::less<>> fields;
    /// Those that stand in no field: the children of a group in version 1, and the top level of a file.
    std::vector<const Node*> children;
    /// The longest way down from here, through USE too; 0 while the node is being read.
    int height = 0;

private:
    const Field& GetField(std::string_view name) const;
};

/// Saturates.
int ToInt(double number);
/// No term is infinite or not a number.
bool IsFinite(const QOR4x4Matrix& matrix);
/// The `index`th group of three.
QORMathVectorf TripleAt(Numbers numbers, std::size_t index);

}  // namespace qor::vrml
