/*
 * Builds a tree of nodes from the text by recursive descent: a body is read member by member, a
 * member's value item by item, and an item may be a node with a body again. Values are read by the
 * look of their tokens, and held against the declared type only afterwards. Names and prototypes
 * are entered as they come up, so a node can refer only to what has begun before it in the text.
 * The nodes lie in a deque, which leaves them in place as it grows, so that they can point to each
 * other.
 */
#include "plugins/vrml/common/Parser.h"

#include <algorithm>
#include <utility>

namespace qor::vrml {

namespace {

// Holds twice over: for the bodies open while reading, which bounds the recursion here, and for
// the height of a finished node, since USE can pile up more levels than the text shows.
constexpr int kDeepest = 500;
constexpr const char* kTooDeep = "the nodes are nested too deeply";
/// Nodes, fields and words: each takes far more memory than it does text.
constexpr int kMostPieces = 20'000'000;
constexpr const char* kNotExpanded = "prototypes are not expanded";
constexpr const char* kNotBuiltIn = "nodes of their own are not read";

/// A name from the file, fit to stand in a message.
std::string Quoted(std::string name) {
    constexpr std::size_t kLongest = 60;
    name.resize(std::min(name.size(), kLongest));
    return '"' + name + '"';
}

bool IsEvent(const std::string& kind) {
    return kind == "eventIn" || kind == "eventOut";
}

bool IsDeclaration(const std::string& kind) {
    return IsEvent(kind) || kind == "field" || kind == "exposedField";
}

}  // namespace

// The root is no node of the text: it has no type and does not go through `Finish`, so its height
// stays 0. Its line is the one where the reading ended.
const Node& Parser::Parse() {
    Node& file = m_nodes.emplace_back();
    while (!m_lexer.AtEnd()) {
        if (std::string word = m_lexer.ReadWord(); !SkipStatement(word))
            ReadNode(std::move(word), file.children);
    }
    file.line = m_lexer.GetLine();
    return file;
}

/// Routes and prototypes, which only the second version has.
bool Parser::SkipStatement(const std::string& word) {
    // To the first version these are plain words, which go on to be read as the type of a node or
    // the name of a field.
    if (m_grammar.GetVersion() == 1)
        return false;
    if (word == "ROUTE") {
        SkipRouteEnd();
        if (m_lexer.ReadWord() != "TO")
            m_lexer.Fail("a route lacks its TO");
        SkipRouteEnd();
        return true;
    }
    if (word != "PROTO" && word != "EXTERNPROTO")
        return false;
    ReadPrototype(word == "EXTERNPROTO");
    return true;
}

/// Keeps the fields that the prototype declares, by which its nodes are read, and passes over the rest.
void Parser::ReadPrototype(bool isExternal) {
    const std::string name = m_lexer.ReadName();
    NodeType type{.fields = {}, .passedOver = kNotExpanded};
    // A count rather than a flag: a node in a default may declare a prototype of its own, and the
    // end of that one must not end the outer one.
    ++m_prototypeDepth;
    m_lexer.Expect('[');
    while (!m_lexer.Take(']')) {
        const std::string kind = m_lexer.ReadWord();
        if (!IsDeclaration(kind))
            m_lexer.Fail(Quoted(kind) + " declares nothing");
        const std::string typeName = m_lexer.ReadWord();
        const std::optional<FieldType> field = FieldType::Named(typeName, m_grammar.GetVersion());
        if (!field)
            m_lexer.Fail(Quoted(typeName) + " is not a field type");
        const std::string fieldName = m_lexer.ReadWord();
        // An event has no value to read, and does not become a field that a node of this type
        // could set.
        if (IsEvent(kind))
            continue;
        type.fields[fieldName] = *field;
        if (!isExternal) {
            // Read only to check it and to get past it; the value itself is dropped.
            Node::Field value;
            ReadChecked(value, *field, fieldName, name);
        }
    }
    --m_prototypeDepth;

    // The body is skipped unread, so a DEF in it names nothing for the rest of the file. An
    // external prototype has a list of texts, or a single one, in its place.
    if (!isExternal)
        m_lexer.SkipBlock('{', '}');
    else if (m_lexer.Peek() == '[')
        m_lexer.SkipBlock('[', ']');
    else
        m_lexer.SkipText();
    m_ownTypes[name] = std::move(type);
}

/// "node.event", perhaps with blanks around the point.
void Parser::SkipRouteEnd() {
    // "a.b" is done after one name. "a. b" ends with the point and takes one more, "a .b" lacks it
    // and takes one more, and "a . b" takes all three.
    std::string name = m_lexer.ReadName();
    if (name.find('.') == std::string::npos)
        name = m_lexer.ReadName();
    if (name.ends_with('.'))
        m_lexer.ReadName();
}

// The word has been read already, so a brace next to come tells the type of a node from a field or
// a keyword.
bool Parser::StartsNode(const std::string& word) {
    return word == "DEF" || word == "USE" || m_lexer.Peek() == '{';
}

void Parser::ReadNode(std::string word, std::vector<const Node*>& siblings) {
    if (word == "USE") {
        const std::string name = m_lexer.ReadName();
        // A name that a later DEF gives again stands for the newer node from there on. A height of
        // 0 marks a node whose body is still open; an empty node stands in for it, which keeps
        // cycles out.
        const auto found = m_names.find(name);
        if (found == m_names.end())
            m_lexer.Fail("no node is named " + Quoted(name));
        // A script may name a node that it lies in, which is not followed.
        siblings.push_back(found->second->height > 0 ? found->second : &Node::Empty());
        return;
    }

    CountPiece();
    Node& node = m_nodes.emplace_back();
    if (word == "DEF") {
        // Entered before the body is read, so that a USE inside the node finds the name and does
        // not fail.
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
    // Checked before anything inside is read: 500 open bodies pass, and one more fails.
    if (++m_depth > kDeepest)
        m_lexer.Fail(kTooDeep);
    // The grammar goes first, so a prototype with the name of a built-in type does not change how
    // that type is read.
    const NodeType* builtIn = m_grammar.Find(node.type);
    const NodeType& type = builtIn ? *builtIn : ReadOwnType(node.type);
    while (!m_lexer.Take('}'))
        ReadMember(node, type);
    --m_depth;
    Finish(node);
    if (type.passedOver && m_prototypeDepth == 0) {
        PassedOver& passed = m_passedOver[node.type];
        ++passed.count;
        passed.reason = type.passedOver;
    }
}

/// A prototype's, or in the first version the one that the node declares first of all.
const NodeType& Parser::ReadOwnType(const std::string& name) {
    if (const auto known = m_ownTypes.find(name); known != m_ownTypes.end() && m_grammar.GetVersion() == 2)
        return known->second;
    // The tests run from left to right, so a word is taken from the text only in the first
    // version, and only when neither a closing brace nor a number comes next.
    if (m_grammar.GetVersion() == 2 || m_lexer.Peek() == '}' || m_lexer.AtNumber() || m_lexer.ReadWord() != "fields")
        m_lexer.Fail(Quoted(name) + " is not a node type");

    // Nothing tells whether such a node is a group, so nodes are let in as its children.
    NodeType type{.fields = {}, .hasChildren = true, .passedOver = kNotBuiltIn};
    m_lexer.Expect('[');
    while (!m_lexer.Take(']')) {
        const std::string typeName = m_lexer.ReadWord();
        const std::optional<FieldType> field = FieldType::Named(typeName, m_grammar.GetVersion());
        if (!field)
            m_lexer.Fail(Quoted(typeName) + " is not a field type");
        type.fields[m_lexer.ReadWord()] = *field;
    }
    return m_ownTypes[name] = std::move(type);
}

// Statements, nodes and a script's declarations are sorted out before the fields: a child such as
// "Cube {" would otherwise be looked up as a field and refused.
void Parser::ReadMember(Node& node, const NodeType& type) {
    if (m_lexer.AtNumber())
        m_lexer.Fail("a number stands where a field of " + node.type + " should begin");
    std::string word = m_lexer.ReadWord();
    if (SkipStatement(word))
        return;
    if (StartsNode(word)) {
        if (!type.hasChildren)
            m_lexer.Fail("a node stands where a field of " + node.type + " should begin");
        return ReadNode(std::move(word), node.children);
    }
    if (node.type == "Script" && IsDeclaration(word))
        return ReadDeclaration(node, word);

    const auto field = type.fields.find(word);
    if (field == type.fields.end())
        m_lexer.Fail(node.type + " has no field " + Quoted(word));
    CountPiece();
    // A field given twice keeps its later value, as the empty one put in here wipes the earlier.
    ReadChecked(node.fields[std::move(word)] = {}, field->second, field->first, node.type);
}

/// A script declares its own events and fields, each with a type.
void Parser::ReadDeclaration(Node& node, const std::string& kind) {
    const std::string typeName = m_lexer.ReadWord();
    const std::optional<FieldType> type = FieldType::Named(typeName, m_grammar.GetVersion());
    if (!type)
        m_lexer.Fail(Quoted(typeName) + " is not a field type");
    std::string name = m_lexer.ReadWord();
    CountPiece();
    if (!IsEvent(kind))
        ReadChecked(node.fields[name] = {}, *type, name, node.type);
}

void Parser::ReadChecked(Node::Field& field, const FieldType& type, const std::string& name, const std::string& owner) {
    // `ReadValue` takes numbers, words and nodes without knowing the type, so a value that does
    // not fit is noticed only once it has been read whole.
    ReadValue(field);
    if (const std::optional<std::string> problem = type.Check(field))
        m_lexer.Fail("the field " + Quoted(name) + " of " + owner + ' ' + *problem);
}

void Parser::ReadValue(Node::Field& field) {
    if (m_lexer.Take('[')) {
        field.isList = true;
        while (!m_lexer.Take(']'))
            ReadItem(field);
    } else if (m_grammar.GetVersion() == 1 && m_lexer.Take('(')) {
        field.isMask = true;
        // A list may be empty, but a mask has at least one item: "(SIDES | TOP)" leaves two words.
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
    if (m_lexer.Peek() == '"') {
        ++field.texts;
        return m_lexer.SkipText();
    }
    // Takes as many numbers as follow, whatever the type wants: "1 2 3 center" gives three and
    // stops at the word. This is how a vector without brackets is read as one item.
    if (m_lexer.AtNumber()) {
        do
            field.numbers.push_back(m_lexer.ReadNumber());
        while (m_lexer.AtNumber());
        return;
    }

    std::string word = m_lexer.ReadWord();
    // Exporters put routes among the children that they concern.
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

// A node without others below it gets 1, and one above heights 1 and 3 gets 4. If a chain of 250
// nodes ends in a USE of one that is 300 high, the text is never too deep, but the height reaches
// the limit on the way up and the reading fails.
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

// Callers count before they store, so the limit is met before the memory is taken. The count runs
// through the whole file, the defaults of prototypes included.
void Parser::CountPiece() {
    if (++m_pieces > kMostPieces)
        m_lexer.Fail("the file has too many nodes");
}

}  // namespace qor::vrml
