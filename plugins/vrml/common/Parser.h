#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "plugins/vrml/common/Lexer.h"
#include "plugins/vrml/common/Node.h"

namespace qor::vrml {

/// Reads the syntax of both versions. A node that is used again is shared; the nodes hold no cycle, and are not so
/// deep that following them could exhaust the stack. Prototypes and routes are passed over.
class Parser {
public:
    explicit Parser(std::string_view text) : m_lexer(text) {}

    /// A node whose children are the top level of the file. It lasts as long as the parser. Throws `Error`.
    const Node& Parse();

private:
    bool SkipStatement(const std::string& word);
    void SkipRouteEnd();
    bool StartsNode(const std::string& word);
    void ReadNode(std::string word, std::vector<const Node*>& siblings);
    void ReadBody(Node& node);
    void ReadMember(Node& node);
    void ReadValue(Node::Field& field);
    void ReadItem(Node::Field& field);
    void Finish(Node& node);
    void CountPiece();

    Lexer m_lexer;
    std::deque<Node> m_nodes;
    std::unordered_map<std::string, const Node*> m_names;
    int m_depth = 0;
    int m_pieces = 0;
};

}  // namespace qor::vrml
