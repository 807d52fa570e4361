#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/vrml/common/Node.h"

namespace qor::vrml {

/// What a field holds, as its type in the file says.
struct FieldType {
    enum class Kind { Numbers, Flag, Text, Node, Image, Word, Mask };

    Kind kind = Kind::Numbers;
    /// Numbers in one value.
    int arity = 1;
    bool isMulti = false;
    /// The first version also writes a flag as 0 or 1, and a text without quotes.
    bool isFirstVersion = false;
    /// Those that a word or the bits of a mask may be; any when there are none.
    std::vector<std::string> words = {};

    /// As "SFVec3f" or "MFNode" in that version; nothing for another word.
    static std::optional<FieldType> Named(std::string_view name, int version);

    /// A sentence that says what is wrong with the value, or nothing when the type allows it.
    std::optional<std::string> Check(const Node::Field& value) const;
};

/// The fields of one type of node, and whether the readers show it.
struct NodeType {
    std::map<std::string, FieldType, std::less<>> fields;
    /// Nodes may stand in it outside fields, as in the groups of the first version.
    bool hasChildren = false;
    /// Why the readers pass over a node that would show something; null for one that they read, or that shows nothing.
    const char* passedOver = nullptr;
};

/// The node types that a version builds in.
class Grammar {
public:
    /// A row names a type, then gives its fields as pairs of a type and a name; "children" among them stands alone. The
    /// words that a field may hold follow its name, as in "SFEnum wrapS:REPEAT,CLAMP".
    struct Row {
        const char* type;
        const char* fields;
        const char* passedOver = nullptr;
    };

    Grammar(int version, std::span<const Row> rows);

    int GetVersion() const { return m_version; }
    /// Null for a type that is not built in.
    const NodeType* Find(std::string_view type) const;

private:
    int m_version;
    std::map<std::string, NodeType, std::less<>> m_types;
};

/// Those of the version of the library that calls it, which defines it.
const Grammar& BuiltInNodes();

}  // namespace qor::vrml
