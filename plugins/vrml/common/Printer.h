#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "plugins/vrml/common/Scene.h"

namespace qor::vrml {

/// Lays out the text of a file. Numbers are the shortest that read back the same, whatever the locale.
class Printer {
public:
    /// Written where faces go without normals.
    static constexpr float kCreaseAngle = 0.5f;

    explicit Printer(std::string_view header) { Line(header); }

    std::string TakeText() { return std::move(m_text); }

    void Line(std::string_view text);
    /// `head` ends with a brace or a bracket, which `Close` matches.
    void Open(std::string_view head);
    void Close();
    /// Opens a node that may be used again, and answers true; or else refers to its earlier self. `field` is empty, or
    /// a field's name and a blank.
    bool OpenShared(std::string_view field, const std::string& name, int uses, std::string_view type);

    void Field(std::string_view name, std::span<const float> numbers);
    void Field(std::string_view name, std::span<const double> numbers);
    void Field(std::string_view name, float number) { Field(name, std::span(&number, 1)); }
    void Field(std::string_view name, const QORMathVectorf& vector);
    void Triples(std::string_view name, std::span<const float> numbers);
    /// A node with that one field, unless there are no numbers.
    void TriplesNode(std::string_view head, std::string_view name, std::span<const float> numbers);
    /// The triangles, or the segments joined into polylines; nothing for points.
    void CoordIndex(const QORTessellation& shape);
    /// The fields of a material. Lines and points are not lit, so they glow.
    void Material(QORRgba color, const QORTessellation& shape);
    void Transparency(QORRgba color);

    /// The node that holds such a mesh.
    static const char* TypeOf(const QORTessellation& shape);
    static QORMathVectorf ToVector(QORRgba color);
    static std::string ToText(std::span<const float> numbers);
    static std::string ToText(std::span<const double> numbers);

private:
    void Indent();

    std::string m_text;
    std::string m_closers;
    std::set<std::string> m_defined;
};

}  // namespace qor::vrml
