/*
 * Builds a table of node types from rows of text, and checks the values of fields against their
 * types. The Grammar constructor reads the rows, with FieldType::Named turning a word such as
 * "SFVec3f" into a kind, an arity and flags. FieldType::Check first refuses lists and parentheses
 * where they do not belong, then leaves the rest to the check for its kind. Those answer the end
 * of an error message, or nothing for a value that fits.
 */
#include "plugins/vrml/common/Grammar.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace qor::vrml {

namespace {

using Kind = FieldType::Kind;

/// The types of either version, without their "SF" or "MF".
const std::map<std::string_view, FieldType, std::less<>> kTypes = {
    {"Bool", {Kind::Flag}},          {"Color", {Kind::Numbers, 3}}, {"Float", {Kind::Numbers}},
    {"Int32", {Kind::Numbers}},      {"Long", {Kind::Numbers}},     {"Time", {Kind::Numbers}},
    {"Vec2f", {Kind::Numbers, 2}},   {"Vec3f", {Kind::Numbers, 3}}, {"Rotation", {Kind::Numbers, 4}},
    {"Matrix", {Kind::Numbers, 16}}, {"String", {Kind::Text}},      {"Node", {Kind::Node}},
    {"Image", {Kind::Image}},        {"Enum", {Kind::Word}},        {"BitMask", {Kind::Mask}},
};

/// Those of one version only.
constexpr std::string_view kFirstVersionOnly[] = {"Long", "Matrix", "Enum", "BitMask"};
// A type in neither of the two lists belongs to both versions.
constexpr std::string_view kSecondVersionOnly[] = {"Int32", "Time", "Node"};

constexpr std::size_t kLongestWord = 60;

std::string Count(std::size_t count, const char* what) {
    return count == 1 ? std::string("one ") + what : std::to_string(count) + ' ' + what + 's';
}

// A multiple field may be empty, since 0 leaves no remainder, while a single value needs exactly
// as many numbers as the arity: an SFVec3f takes 3, an MFVec3f 0, 3, 6 and so on.
std::optional<std::string> CheckNumbers(const FieldType& type, const Node::Field& value) {
    const std::size_t count = value.numbers.size(), arity = type.arity;
    if (!value.words.empty() || value.texts > 0 || !value.nodes.empty())
        return type.isMulti || arity > 1 ? "takes numbers only" : "takes a number";
    if (type.isMulti && count % arity != 0)
        return "takes numbers in groups of " + std::to_string(arity) + ", and ends " + Count(count % arity, "number") +
               " short";
    if (!type.isMulti && count != arity)
        return arity == 1 ? std::string("takes a number") : "takes " + std::to_string(arity) + " numbers";
    return std::nullopt;
}

std::optional<std::string> CheckFlag(const FieldType& type, const Node::Field& value) {
    const bool isWord =
        value.words.size() == 1 && value.numbers.empty() && (value.words[0] == "TRUE" || value.words[0] == "FALSE");
    const bool isNumber = type.isFirstVersion && value.words.empty() && value.numbers.size() == 1 &&
                          (value.numbers[0] == 0 || value.numbers[0] == 1);
    if ((isWord || isNumber) && value.texts == 0 && value.nodes.empty())
        return std::nullopt;
    return "takes TRUE or FALSE";
}

/// Width, height and components, then a number for each pixel.
std::optional<std::string> CheckImage(const Node::Field& value) {
    // The numbers are doubles, so width times height cannot wrap round as an integer might. An
    // image of 2 by 3 needs 6 pixels, thus 9 numbers in all; one of 0 by 0 is just the head.
    const auto& numbers = value.numbers;
    constexpr std::size_t kHead = 3;
    if (value.words.empty() && value.texts == 0 && value.nodes.empty() && numbers.size() >= kHead && numbers[0] >= 0 &&
        numbers[1] >= 0 && numbers[0] * numbers[1] == double(numbers.size() - kHead))
        return std::nullopt;
    return "takes the width, the height and the components of an image, then a number for each pixel";
}

/// Texts, nodes, words and the names of bits, of which a single value holds one and a mask at least one.
std::optional<std::string> CheckOthers(const FieldType& type, const Node::Field& value) {
    const bool isText = type.kind == Kind::Text, isNode = type.kind == Kind::Node, isMask = type.kind == Kind::Mask;
    const std::size_t count = isText   ? value.texts + (type.isFirstVersion ? value.words.size() : 0)
                              : isNode ? value.nodes.size()
                                       : value.words.size();
    const std::size_t all = value.texts + value.nodes.size() + value.words.size() + value.numbers.size();
    // The two counts differ as soon as anything of another sort is mixed in, such as a number
    // among nodes. A multiple field that is not a mask may be empty.
    if (count != all || (type.isMulti || isMask ? isMask && count == 0 : count != 1)) {
        const char* what = isText ? "text" : isNode ? "node" : isMask ? "name of a bit" : "word";
        return type.isMulti || isMask ? std::string("takes ") + what + "s only" : "takes " + Count(1, what);
    }
    if (type.words.empty() || isText)
        return std::nullopt;
    const auto unknown = std::ranges::find_if(
        value.words, [&](const std::string& word) { return std::ranges::find(type.words, word) == type.words.end(); });
    if (unknown == value.words.end())
        return std::nullopt;
    return "takes no \"" + unknown->substr(0, kLongestWord) + '"';
}

}  // namespace

// Cuts off the prefix and looks up the rest, so "MFVec3f" becomes the entry for Vec3f with isMulti
// set. A type of the other version is refused like an unknown word: "SFLong" gives nothing in
// version 2.
std::optional<FieldType> FieldType::Named(std::string_view name, int version) {
    const bool isMulti = name.starts_with("MF");
    if (!isMulti && !name.starts_with("SF"))
        return std::nullopt;
    const std::string_view base = name.substr(2);
    const auto found = kTypes.find(base);
    const std::span<const std::string_view> otherVersion =
        version == 1 ? std::span<const std::string_view>(kSecondVersionOnly) : kFirstVersionOnly;
    if (found == kTypes.end() || std::ranges::find(otherVersion, base) != otherVersion.end())
        return std::nullopt;
    FieldType type = found->second;
    type.isMulti = isMulti;
    type.isFirstVersion = version == 1;
    return type;
}

std::optional<std::string> FieldType::Check(const Node::Field& value) const {
    // The reverse is allowed: a multiple field accepts a value that is not written as a list.
    if (value.isList && !isMulti)
        return "takes one value, not a list";
    if (value.isMask && kind != Kind::Mask)
        return "takes no parentheses";
    switch (kind) {
        case Kind::Numbers: return CheckNumbers(*this, value);
        case Kind::Flag: return CheckFlag(*this, value);
        case Kind::Image: return CheckImage(value);
        default: return CheckOthers(*this, value);
    }
}

// Takes the words of a row in pairs of type and name. From "SFEnum wrapS:REPEAT,CLAMP" the name is
// first read as "wrapS:REPEAT,CLAMP"; then REPEAT and CLAMP go into the allowed words and the name
// is cut to "wrapS". Blanks part the words of a row, so there must be none around the colon or the
// commas.
Grammar::Grammar(int version, std::span<const Row> rows) : m_version(version) {
    for (const Row& row : rows) {
        NodeType& type = m_types[row.type];
        type.passedOver = row.passedOver;
        std::istringstream fields(row.fields);
        for (std::string word, name; fields >> word;) {
            // Has to be looked at before Named, which would refuse a word without a prefix; no
            // name follows it either.
            if (word == "children") {
                type.hasChildren = true;
                continue;
            }
            // Types of the other version come back empty too, so a row that uses one throws while
            // the table is built.
            std::optional<FieldType> field = FieldType::Named(word, version);
            if (!field || !(fields >> name))
                throw std::logic_error(std::string("The fields of ") + row.type + " are mistyped.");
            if (const std::size_t colon = name.find(':'); colon != std::string::npos) {
                std::istringstream words(name.substr(colon + 1));
                for (std::string allowed; std::getline(words, allowed, ',');)
                    field->words.push_back(allowed);
                name.resize(colon);
            }
            type.fields[name] = std::move(*field);
        }
    }
}

// The pointer holds as long as the Grammar does, since nothing changes the map once the
// constructor is done.
const NodeType* Grammar::Find(std::string_view type) const {
    const auto found = m_types.find(type);
    return found == m_types.end() ? nullptr : &found->second;
}

}  // namespace qor::vrml
