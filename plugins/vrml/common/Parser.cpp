#include "plugins/vrml/common/Parser.h"

#include <algorithm>
#include <utility>

namespace qor::vrml {

namespace {

constexpr int kDeepest = 500;
constexpr const char* kTooDeep = "the nodes are nested too deeply";
/// Nodes, fields and words: each takes far more memory than it does text.
constexpr int kMostPieces = 20'000'000;

/// A name from the file, fit to stand in a message.
std::string Quoted(std::string name) {
    constexpr std::size_t kLongest = 60;
    name.resize(std::min(name.size(), kLongest));
    return '"' + name + '"';
}

}  // namespace

const Node& Parser::Parse() {
    Node& file = m_nodes.emplace_back();
    while (!m_lexer.AtEnd()) {
        if (std::string word = m_lexer.ReadWord(); !SkipStatement(word))
            ReadNode(std::move(word), file.children);
    }
    file.line = m_lexer.GetLine();
    return file;
}

bool Parser::SkipStatement(const std::string& word) {
    if (word == "ROUTE") {
        SkipRouteEnd();
        if (m_lexer.ReadWord() != "TO")
            m_lexer.Fail("a route lacks its TO");
        SkipRouteEnd();
        return true;
    }
    if (word != "PROTO" && word != "EXTERNPROTO")
        return false;

    m_lexer.ReadName();
    m_lexer.SkipBlock('[', ']');
    if (word == "PROTO")
        m_lexer.SkipBlock('{', '}');
    else if (m_lexer.Peek() == '[')
        m_lexer.SkipBlock('[', ']');
    else
        m_lexer.SkipText();
    return true;
}

/// "node.event", perhaps with blanks around the point.
void Parser::SkipRouteEnd() {
    std::string name = m_lexer.ReadName();
    if (name.find('.') == std::string::npos)
        name = m_lexer.ReadName();
    if (name.ends_with('.'))
        m_lexer.ReadName();
}

bool Parser::StartsNode(const std::string& word) {
    return word == "DEF" || word == "USE" || m_lexer.Peek() == '{';
}

void Parser::ReadNode(std::string word, std::vector<const Node*>& siblings) {
    if (word == "USE") {
        const std::string name = m_lexer.ReadName();
        const auto found = m_names.find(name);
        if (found == m_names.end())
            m_lexer.Fail("no node is named " + Quoted(name));
        // A script may name a node that it lies in.
        if (found->second->height > 0)
            siblings.push_back(found->second);
        return;
    }

    CountPiece();
    Node& node = m_nodes.emplace_back();
    if (word == "DEF") {
        m_names[m_lexer.ReadName()] = &node;
        word = m_lexer.ReadWord();
    }
    node.type = std::move(word);
    node.line = m_lexer.GetLine();
    ReadBody(node);
    siblings.push_back(&node);
}

void Parser::ReadBody(Node& node) {
    m_lexer.Expect('{');
    if (++m_depth > kDeepest)
        m_lexer.Fail(kTooDeep);
    while (!m_lexer.Take('}'))
        ReadMember(node);
    --m_depth;
    Finish(node);
}

void Parser::ReadMember(Node& node) {
    if (m_lexer.AtNumber())
        m_lexer.Fail("a number stands where a field should begin");
    std::string word = m_lexer.ReadWord();
    if (SkipStatement(word))
        return;
    if (StartsNode(word))
        return ReadNode(std::move(word), node.children);

    // A script declares its own events and fields, each with a type.
    const bool declaresEvent = word == "eventIn" || word == "eventOut";
    if (declaresEvent || word == "field" || word == "exposedField") {
        m_lexer.ReadWord();
        word = m_lexer.ReadWord();
    }
    CountPiece();
    if (!declaresEvent)
        ReadValue(node.fields[std::move(word)] = {});
}

void Parser::ReadValue(Node::Field& field) {
    if (m_lexer.Take('[')) {
        while (!m_lexer.Take(']'))
            ReadItem(field);
    } else if (m_lexer.Take('(')) {
        do
            ReadItem(field);
        while (m_lexer.Take('|'));
        m_lexer.Expect(')');
    } else {
        ReadItem(field);
    }
}

/// A run of numbers, a text, a word or a node.
void Parser::ReadItem(Node::Field& field) {
    if (m_lexer.Peek() == '"')
        return m_lexer.SkipText();
    if (m_lexer.AtNumber()) {
        do
            field.numbers.push_back(m_lexer.ReadNumber());
        while (m_lexer.AtNumber());
        return;
    }

    std::string word = m_lexer.ReadWord();
    if (SkipStatement(word))
        return;
    if (StartsNode(word))
        return ReadNode(std::move(word), field.nodes);
    if (!field.numbers.empty())
        m_lexer.Fail(Quoted(word) + " stands among numbers");
    CountPiece();
    // A null node keeps its place, for the sake of the numbers of a switch's choices.
    if (word == "NULL")
        field.nodes.push_back(&Node::Empty());
    else
        field.words.push_back(std::move(word));
}

void Parser::Finish(Node& node) {
    int below = 0;
    const auto measure = [&below](const std::vector<const Node*>& nodes) {
        for (const Node* child : nodes)
            below = std::max(below, child->height);
    };
    measure(node.children);
    for (const auto& [name, field] : node.fields)
        measure(field.nodes);
    if (below >= kDeepest)
        m_lexer.Fail(kTooDeep);
    node.height = below + 1;
}

void Parser::CountPiece() {
    if (++m_pieces > kMostPieces)
        m_lexer.Fail("the file has too many nodes");
}

}  // namespace qor::vrml
