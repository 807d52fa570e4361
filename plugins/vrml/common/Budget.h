#pragma once

#include <cstddef>

#include "plugins/vrml/common/Node.h"

namespace qor::vrml {

/// Keeps the time and memory that a file may take in proportion to its size, whatever it uses again and again. The unit
/// is about the cost of one corner of a face.
class Budget {
public:
    explicit Budget(std::size_t fileSize) : m_left(kAllowance + kUnitsPerByte * fileSize) {}

    /// Errors are laid at this node's line from now on.
    void Enter(const Node& node) {
        m_line = node.line > 0 ? node.line : m_line;
        Spend(1);
    }

    void Spend(std::size_t units) {
        if (units > m_left)
            Fail("the scene is too complex for the size of the file");
        m_left -= units;
    }

    [[noreturn]] void Fail(const std::string& reason) const { throw Error(m_line, reason); }

private:
    static constexpr std::size_t kAllowance = 2'000'000;
    static constexpr std::size_t kUnitsPerByte = 8;

    std::size_t m_left;
    int m_line = 1;
};

}  // namespace qor::vrml
