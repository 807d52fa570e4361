/*
 * Gathers the text line by line, indented by one tab for each open block. The closers still owed
 * are kept as a stack, whose size is the depth and whose top is what `Close` writes, so each
 * opened block needs its own `Close`, innermost first. Names already defined are remembered, so
 * that a shared node is written in full once and referred to afterwards.
 */
#include "plugins/vrml/common/Printer.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace qor::vrml {

namespace {

constexpr float kBrightest = 255;

/// The shortest text of each number that reads back as the same number, whatever the locale.
template <class Number>
std::string Join(std::span<const Number> numbers) {
    std::string text;
    for (const Number number : numbers) {
        char digits[32];
        // Infinities, NaN and negative zero all become a plain 0. The type counts too: the float
        // 0.1 gives "0.1", while the same value as a double would give "0.10000000149011612".
        const Number tidy = std::isfinite(number) && number != 0 ? number : 0;
        text.append(text.empty() ? "" : " ").append(digits, std::to_chars(digits, std::end(digits), tidy).ptr);
    }
    return text;
}

}  // namespace

const char* Printer::TypeOf(const QORTessellation& shape) {
    return !shape.triangles.empty() ? "IndexedFaceSet" : !shape.segments.empty() ? "IndexedLineSet" : "PointSet";
}

// Alpha is left out here, and goes through `Transparency`.
QORMathVectorf Printer::ToVector(QORRgba color) {
    return QORMathVectorf(color.r, color.g, color.b) / kBrightest;
}

std::string Printer::ToText(std::span<const float> numbers) {
    return Join(numbers);
}

std::string Printer::ToText(std::span<const double> numbers) {
    return Join(numbers);
}

void Printer::Indent() {
    m_text.append(m_closers.size(), '\t');
}

void Printer::Line(std::string_view text) {
    Indent();
    m_text.append(text) += '\n';
}

// The closer is added after the head is written, and taken off in `Close` before it is written, so
// that both lines stand at the same depth.
void Printer::Open(std::string_view head) {
    Line(head);
    m_closers += head.ends_with('[') ? ']' : '}';
}

void Printer::Close() {
    const char closer = m_closers.back();
    m_closers.pop_back();
    Line({&closer, 1});
}

// With two uses, the first call writes "DEF name type {" and the second "USE name". After false
// nothing is open, so the caller must write neither a body nor a `Close`. A node used once gets no
// name.
bool Printer::OpenShared(std::string_view field, const std::string& name, int uses, std::string_view type) {
    std::string head(field);
    if (uses > 1 && !m_defined.insert(name).second) {
        Line(head + "USE " + name);
        return false;
    }
    if (uses > 1)
        head += "DEF " + name + ' ';
    Open(head.append(type) + " {");
    return true;
}

void Printer::Field(std::string_view name, std::span<const float> numbers) {
    Line(std::string(name) + ' ' + ToText(numbers));
}

void Printer::Field(std::string_view name, std::span<const double> numbers) {
    Line(std::string(name) + ' ' + ToText(numbers));
}

void Printer::Field(std::string_view name, const QORMathVectorf& vector) {
    Field(name, std::array{vector.x, vector.y, vector.z});
}

// One or two numbers left over at the end are dropped: seven give two lines.
void Printer::Triples(std::string_view name, std::span<const float> numbers) {
    Open(std::string(name) + " [");
    for (; numbers.size() >= 3; numbers = numbers.subspan(3))
        Line(ToText(numbers.first(3)) + ',');
    Close();
}

void Printer::TriplesNode(std::string_view head, std::string_view name, std::span<const float> numbers) {
    if (numbers.empty())
        return;
    Open(std::string(head) + " {");
    Triples(name, numbers);
    Close();
}

void Printer::CoordIndex(const QORTessellation& shape) {
    const bool isSurface = !shape.triangles.empty();
    const std::vector<std::uint32_t>& indices = isSurface ? shape.triangles : shape.segments;
    if (indices.empty())
        return;
    const std::size_t corners = isSurface ? 3 : 2;
    Open("coordIndex [");
    std::string run;
    for (std::size_t next = 1; next <= indices.size(); ++next) {
        const bool endsPiece = next % corners == 0;
        // A segment's end is left out when the next segment starts there, as that start will write
        // it. Segments 0 1, 1 2, 5 6 give "0, 1, 2, -1," and "5, 6, -1,". The last index has no
        // successor to compare, and so ends its line.
        if (endsPiece && !isSurface && next < indices.size() && indices[next] == indices[next - 1])
            continue;
        run += std::to_string(indices[next - 1]) + ", ";
        if (endsPiece) {
            Line(run + "-1,");
            run.clear();
        }
    }
    Close();
}

void Printer::Material(QORRgba color, const QORTessellation& shape) {
    Field("diffuseColor", ToVector(color));
    if (shape.triangles.empty())
        Field("emissiveColor", ToVector(color));
    Transparency(color);
}

void Printer::Transparency(QORRgba color) {
    // Opaque colors write no field; an alpha of 51 gives 1 - 51 / 255, which is 0.8.
    if (color.a < kBrightest)
        Field("transparency", 1 - color.a / kBrightest);
}

}  // namespace qor::vrml
