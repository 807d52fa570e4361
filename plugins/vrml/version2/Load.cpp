// VRML 2.0, in which a node looks the same wherever it is used.

#include <algorithm>
#include <unordered_map>

#include "plugins/vrml/common/Assembler.h"
#include "plugins/vrml/common/Files.h"
#include "qor/reps/QORVrmlSettings.h"

namespace qor::vrml {

namespace {

// Stands in when a material gives no diffuseColor, or a shape has no material to give one.
constexpr QORMathVectorf kDefaultColor{0.8f, 0.8f, 0.8f};

/// A rep has one colour. What is not lit takes the emissive one; a face, the brighter of the two.
QORRgba ColorOf(const Node& material, bool isLit) {
    QORMathVectorf color = material.GetVector("diffuseColor", kDefaultColor);
    const QORMathVectorf emissive = material.GetVector("emissiveColor");
    // Tells a colour written in the file from the default, which GetVector alone would hide.
    const bool isGiven = !material.GetNumbers("diffuseColor").empty();
    // On a face, a given diffuse 0.8 0.8 0.8 (square 1.92) beats an emissive 1 0 0 (square 1), but
    // without a given diffuse even an emissive 0.1 0 0 wins. A black emissive is passed over.
    if (!emissive.IsZero() && (!isLit || !isGiven || emissive.SquareNorm() > color.SquareNorm()))
        color = emissive;
    return ToColor(color, material.GetFloat("transparency", 0));
}

Binding Bind(const Node& set, Numbers values, std::string_view perVertexField, std::string_view indexField) {
    const Numbers indices = set.GetNumbers(indexField);
    // No fallback to coordIndex here: it numbers points, while these values go one to a run.
    if (!set.GetFlag(perVertexField, true))
        return {values, Binding::Per::Run, indices};
    // Without indices of its own, a corner takes the value with the number of its point: in
    // coordIndex 0 1 2 -1 the second corner takes value 1.
    return {values, Binding::Per::Corner, indices.empty() ? set.GetNumbers("coordIndex") : indices};
}

// Serves faces, lines and points alike; a field that the type lacks, such as ccw of a PointSet,
// takes its default.
IndexedSet SetOf(const Node& node) {
    return {.points = node.GetNode("coord").GetNumbers("point"),
            .indices = node.GetNumbers("coordIndex"),
            .normals = Bind(node, node.GetNode("normal").GetNumbers("vector"), "normalPerVertex", "normalIndex"),
            .colors = Bind(node, node.GetNode("color").GetNumbers("color"), "colorPerVertex", "colorIndex"),
            .isClockwise = !node.GetFlag("ccw", true),
            .creaseAngle = node.GetFloat("creaseAngle", QORGetVrmlImportCreaseAngle())};
}

class Translator {
public:
    explicit Translator(Assembler& assembler) : m_assembler(assembler) {}

    // Keeps an empty piece for a node that gives nothing, so the levels of an LOD stay in step
    // with its ranges.
    std::vector<Piece> PiecesOf(std::span<const Node* const> nodes) {
        std::vector<Piece> pieces;
        for (const Node* node : nodes)
            pieces.push_back(PieceOf(*node));
        return pieces;
    }

private:
    Piece PieceOf(const Node& node) {
        // Comes before the lookup, so a node that is used again is entered again.
        m_assembler.budget.Enter(node);
        if (const auto known = m_pieces.find(&node); known != m_pieces.end())
            return known->second;
        const Piece piece = MakePiece(node);
        // Looked up afresh, since MakePiece comes back here for the children and may have added to
        // the map.
        return m_pieces[&node] = piece;
    }

    Piece MakePiece(const Node& node) {
        if (node.type == "Shape")
            return MakeShape(node.GetNode("geometry"), node.GetNode("appearance").GetNode("material"));
        if (node.type == "Transform")
            return m_assembler.MakeGroup(PiecesOf(node.GetNodes("children")), node.GetTransform("scale"));
        if (node.type == "Group" || node.type == "Anchor" || node.type == "Billboard" || node.type == "Collision")
            return m_assembler.MakeGroup(PiecesOf(node.GetNodes("children")));
        if (node.type == "LOD")
            return m_assembler.MakeLevels(PiecesOf(node.GetNodes("level")), node.GetNumbers("range"));
        if (node.type != "Switch")
            return {};
        const auto choices = node.GetNodes("choice");
        const int choice = node.GetInt("whichChoice", -1);
        // With three choices, 0 to 2 pick one; 3, or the default -1, gives an empty piece.
        return choice >= 0 && choice < std::ssize(choices) ? PieceOf(*choices[choice]) : Piece();
    }

    Piece MakeShape(const Node& node, const Node& material) {
        m_assembler.budget.Enter(node);
        const QORRgba color = ColorOf(material, node.type != "IndexedLineSet" && node.type != "PointSet");
        const float radius = node.GetFloat(node.type == "Cone" ? "bottomRadius" : "radius", 1);
        // Solids are sized from the centre, so a size of 2 2 2 becomes 1 1 1.
        if (node.type == "Box")
            return m_assembler.MakeSolid({Solid::Box}, node.GetVector("size", {2, 2, 2}) / 2, color);
        if (node.type == "Sphere")
            return m_assembler.MakeSolid({Solid::Sphere}, {radius, radius, radius}, color);
        if (node.type != "Cone" && node.type != "Cylinder")
            return m_assembler.MakeShape(GeometryOf(node), color);
        const Solid solid{node.type == "Cone" ? Solid::Cone : Solid::Cylinder, node.GetFlag("side", true),
                          node.GetFlag("top", true), node.GetFlag("bottom", true)};
        return m_assembler.MakeSolid(solid, {radius, node.GetFloat("height", 2) / 2, radius}, color);
    }

    // Shapes with different materials can share one geometry, so it is kept apart from colour.
    // Other types, such as Text, get an empty one.
    const Geometry& GeometryOf(const Node& node) {
        const auto [entry, isNew] = m_geometries.try_emplace(&node);
        if (isNew && node.type == "IndexedFaceSet")
            entry->second = m_assembler.mesher.MakeFaces(SetOf(node));
        else if (isNew && node.type == "IndexedLineSet")
            entry->second = m_assembler.mesher.MakeLines(SetOf(node));
        else if (isNew && node.type == "PointSet")
            entry->second = m_assembler.mesher.MakePoints(SetOf(node));
        // The reference outlives later insertions: an unordered_map does not move its elements
        // when it grows.
        return entry->second;
    }

    Assembler& m_assembler;
    std::unordered_map<const Node*, Piece> m_pieces;
    std::unordered_map<const Node*, Geometry> m_geometries;
};

Piece Translate(const Node& file, Assembler& assembler) {
    // The temporary Translator, with its maps, lives until MakeGroup has returned.
    return assembler.MakeGroup(Translator(assembler).PiecesOf(file.children));
}

}  // namespace

}  // namespace qor::vrml

extern "C" QOR_EXPORT QOR3DRep* QORLoadVrml2(char* path) {
    return qor::vrml::Load(path, qor::vrml::Translate);
}
