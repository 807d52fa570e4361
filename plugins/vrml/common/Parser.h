#pragma once

#include <deque>
#include <map>
#include <string>
#include <unordered_map>

#include "plugins/vrml/common/Grammar.h"
#include "plugins/vrml/common/Lexer.h"
#include "plugins/vrml/common/Node.h"

namespace qor::vrml {

/// Reads the syntax of both versions, as far as the grammar of the file's version allows it. A node that is used again
/// is shared; the nodes hold no cycle, and are not so deep that following them could exhaust the stack. Prototypes are
/// declared but not expanded, and routes are passed over.
class Parser {
public:
    struct PassedOver {
        int count = 0;
        /// Why, as "text is not read".
        std::string reason;
    };

    Parser(std::string_view text, const Grammar& grammar) : m_lexer(text), m_grammar(grammar) {}

    /// A node whose children are the top level of the file. It lasts as long as the parser. Throws `Error`.
    const Node& Parse();

    /// The nodes that would show something that the readers do not read, by type.
    const std::map<std::string, PassedOver>& GetPassedOver() const { return m_passedOver; }

private:
    bool SkipStatement(const std::string& word);
    void ReadPrototype(bool isExternal);
    void SkipRouteEnd();
    bool StartsNode(const std::string& word);
    void ReadNode(std::string word, std::vector<const Node*>& siblings);
    const NodeType& ReadOwnType(const std::string& type);
    void ReadBody(Node& node);
    void ReadMember(Node& node, const NodeType& type);
    void ReadDeclaration(Node& node, const std::string& kind);
    void ReadChecked(Node::Field& field, const FieldType& type, const std::string& name, const std::string& owner);
    void ReadValue(Node::Field& field);
    void ReadItem(Node::Field& field);
    void Finish(Node& node);
    void CountPiece();

    Lexer m_lexer;
    const Grammar& m_grammar;
    std::deque<Node> m_nodes;
    std::unordered_map<std::string, const Node*> m_names;
    /// Prototypes, and the nodes of the first version that declare their own fields.
    std::unordered_map<std::string, NodeType> m_ownTypes;
    std::map<std::string, PassedOver> m_passedOver;
    int m_depth = 0;
    int m_pieces = 0;
    /// The nodes in the defaults of a prototype's fields are not shown, nor passed over.
    int m_prototypeDepth = 0;
};

}  // namespace qor::vrml
