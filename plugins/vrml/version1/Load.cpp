// VRML 1.0, in which a node changes the state in which the nodes after it are shown.

#include <algorithm>
#include <map>
#include <utility>

#include "plugins/vrml/common/Assembler.h"
#include "plugins/vrml/common/Files.h"
#include "qor/reps/QORVrmlSettings.h"

namespace qor::vrml {

namespace {

// The grey for a material without one whole diffuse colour.
constexpr double kDefaultColor[] = {0.8, 0.8, 0.8};
// Values of whichChild that are not positions: -1, also used when the field is missing, shows
// nothing, and -3 shows all children.
constexpr int kNoChild = -1, kAllChildren = -3;

/// The latest node of each kind that shapes depend on.
struct Properties {
    // None of these pointers is ever null: a kind not met yet points to the empty node, from which
    // the getters return their fallbacks.
    const Node* coordinates = &Node::Empty();
    const Node* normals = &Node::Empty();
    const Node* normalBinding = &Node::Empty();
    const Node* material = &Node::Empty();
    const Node* materialBinding = &Node::Empty();
    const Node* hints = &Node::Empty();

    // Compares addresses, not contents, so two Material nodes with equal fields still make
    // different keys in the Translator's maps.
    auto operator<=>(const Properties&) const = default;
};

// Visit stores a node through the member pointer found here. A new kind of property needs a field
// above and a row here.
const std::map<std::string_view, const Node* Properties::*> kPropertyOfType = {
    {"Coordinate3", &Properties::coordinates},         {"Normal", &Properties::normals},
    {"NormalBinding", &Properties::normalBinding},     {"Material", &Properties::material},
    {"MaterialBinding", &Properties::materialBinding}, {"ShapeHints", &Properties::hints},
};

/// Pieces that follow each other under one matrix.
struct Run {
    QOR4x4Matrix matrix;
    std::vector<Piece> pieces;
};

/// What lies in one separator so far.
struct State {
    /// A group for each run keeps the levels of the file, which writing it again gives back.
    void Add(const Piece& piece) {
        // Only the last run is compared, which keeps the order of the file: shapes under matrices
        // A, B, A make three runs, not two.
        if (runs.empty() || !(runs.back().matrix == matrix))
            runs.push_back({matrix, {}});
        runs.back().pieces.push_back(piece);
    }

    Properties properties;
    QOR4x4Matrix matrix = {};
    std::vector<Run> runs = {};
};

// Gives nothing for a node that is no transform and for a MatrixTransform with fewer than 16
// terms, which then leaves the state's matrix alone.
std::optional<QOR4x4Matrix> MatrixOf(const Node& node) {
    if (node.type == "Transform" || node.type == "Translation" || node.type == "Rotation" || node.type == "Scale")
        return node.GetTransform("scaleFactor");
    const Numbers terms = node.GetNumbers("matrix");
    if (node.type != "MatrixTransform" || terms.size() < 16)
        return std::nullopt;
    // Dividing by the last term brings it to 1: a last row of 4 0 0 2 moves by 2 along x. The test
    // is on the float, since a tiny double can turn into zero when narrowed.
    const float weight = float(terms[15]) != 0 ? float(terms[15]) : 1;
    const auto row = [&](int index) { return TripleAt(terms.subspan(4 * index), 0) / weight; };
    return QOR4x4Matrix(row(0), row(1), row(2), row(3));
}

/// Files that bring their own lighting have emissive colours only.
Numbers ColorsOf(const Node& material) {
    const Numbers diffuse = material.GetNumbers("diffuseColor"), emissive = material.GetNumbers("emissiveColor");
    // A missing diffuse colour or a single black one counts as dark. Diffuse 0 0 0 with emissive 1
    // 0 0 thus gives red, while a list of several diffuse colours is kept even if all are black.
    const bool isDark = diffuse.size() < 3 || (diffuse.size() == 3 && TripleAt(diffuse, 0).IsZero());
    if (isDark && (emissive.size() > 3 || !material.GetVector("emissiveColor").IsZero()))
        return emissive;
    return diffuse.size() < 3 ? kDefaultColor : diffuse;
}

QORRgba FirstColorOf(const Node& material) {
    return ToColor(TripleAt(ColorsOf(material), 0), material.GetFloat("transparency", 0));
}

// Turns a binding word into a Binding. Words without PER_ leave the default binding, PER_VERTEX
// goes by corner, and PER_PART and PER_FACE both go by run.
Binding Bind(Numbers values, std::string_view mode, const Node& set, std::string_view indexField) {
    if (!mode.starts_with("PER_"))
        return {values};
    Binding binding{values, mode.starts_with("PER_VERTEX") ? Binding::Per::Corner : Binding::Per::Run};
    if (!mode.ends_with("_INDEXED"))
        return binding;
    // A missing index list, or one that starts with -1, counts as not given. Corners then go by
    // coordIndex, so a corner at point 7 takes value 7; values per run stay without indices and
    // follow the order of the runs.
    if (set.GetInt(indexField, -1) >= 0)
        binding.indices = set.GetNumbers(indexField);
    else if (binding.per == Binding::Per::Corner)
        binding.indices = set.GetNumbers("coordIndex");
    return binding;
}

// A colour is three numbers, so more than 3 means at least two. SetOf, GeometryOf and MakePiece
// must all decide by this test, or a mesh with its own colours could be stored under a key that
// leaves out its material.
bool HasManyColors(const Properties& properties) {
    return properties.materialBinding->GetWord("value").starts_with("PER_") &&
           ColorsOf(*properties.material).size() > 3;
}

IndexedSet SetOf(const Node& node, const Properties& properties) {
    IndexedSet set{properties.coordinates->GetNumbers("point"), node.GetNumbers("coordIndex")};
    // Without a NormalBinding, or with DEFAULT, normals go by corner and index.
    const std::string_view normalMode = properties.normalBinding->GetWord("value", "DEFAULT");
    set.normals = Bind(properties.normals->GetNumbers("vector"),
                       normalMode == "DEFAULT" ? "PER_VERTEX_INDEXED" : normalMode, node, "normalIndex");
    if (HasManyColors(properties)) {
        // Transparencies go into the set only along with colours; otherwise FirstColorOf puts the
        // transparency into the colour of the whole shape.
        set.colors =
            Bind(ColorsOf(*properties.material), properties.materialBinding->GetWord("value"), node, "materialIndex");
        set.transparencies = properties.material->GetNumbers("transparency");
    }
    set.isClockwise = properties.hints->GetWord("vertexOrdering") == "CLOCKWISE";
    set.creaseAngle = properties.hints->GetFloat("creaseAngle", QORGetVrmlImportCreaseAngle());
    return set;
}

// Cuts the set to the range that the node asks for, kept within the points there are. With 10
// points, startIndex 8 and numPoints 5 leave points 8 and 9; a negative numPoints takes all from
// the start on.
IndexedSet PointsOf(const Node& node, IndexedSet set) {
    const int first = std::clamp(node.GetInt("startIndex", 0), 0, set.GetPointCount());
    const int left = set.GetPointCount() - first, wanted = node.GetInt("numPoints", -1);
    set.points = set.points.subspan(3 * first, 3 * (wanted < 0 ? left : std::min(wanted, left)));
    return set;
}

// No words at all mean the whole solid, as does ALL. Only the first four words are looked at,
// which bounds the work on a long list.
Solid WithParts(Solid::Kind kind, const Node& node) {
    constexpr std::size_t kPartNames = 4;
    const auto parts = node.GetWords("parts").first(std::min(node.GetWords("parts").size(), kPartNames));
    const auto has = [&](std::string_view part) {
        return parts.empty() || std::ranges::any_of(parts, [&](auto& word) { return word == part || word == "ALL"; });
    };
    return {kind, has("SIDES"), has("TOP"), has("BOTTOM")};
}

// Separate and PieceOf call each other down the tree: Separate gathers pieces in a State, and
// PieceOf makes each piece once for a node and its properties. The maps are keyed by node address,
// so the nodes must outlive the Translator.
class Translator {
public:
    explicit Translator(Assembler& assembler) : m_assembler(assembler) {}

    /// What the nodes show, in a state of their own.
    Piece Separate(std::span<const Node* const> nodes, const Properties& properties) {
        // Properties are handed down, but the matrix starts afresh: the caller's State puts the
        // finished piece under its own matrix, and handing that down too would apply it twice.
        State state{properties};
        VisitAll(nodes, state);
        std::vector<Piece> pieces;
        for (const Run& run : state.runs)
            pieces.push_back(m_assembler.MakeGroup(run.pieces, run.matrix));
        return m_assembler.MakeGroup(pieces);
    }

private:
    /// A node looks the same wherever it is used with the same properties.
    using Use = std::pair<const Node*, Properties>;

    void VisitAll(std::span<const Node* const> nodes, State& state) {
        for (const Node* node : nodes)
            Visit(*node, state);
    }

    void Visit(const Node& node, State& state) {
        // Comes before any work on the node. What lies under a reused separator is taken from
        // m_pieces and not entered again.
        m_assembler.budget.Enter(node);
        if (const auto property = kPropertyOfType.find(node.type); property != kPropertyOfType.end()) {
            state.properties.*property->second = &node;
        } else if (const std::optional<QOR4x4Matrix> matrix = MatrixOf(node)) {
            // The newer matrix goes on the left, so it acts on the shape first. After a
            // translation by 5 along x and then a scale of 2, the point x = 1 lands at 7.
            state.matrix = *matrix * state.matrix;
        } else if (node.type == "Group") {
            // A Group has no state of its own: what its children change still holds for the nodes
            // after it. The same goes for a Switch.
            VisitAll(node.children, state);
        } else if (node.type == "Switch") {
            VisitAll(ChosenChildren(node), state);
        } else if (node.type == "TransformSeparator") {
            // Only the matrix is put back; properties set inside stay in force afterwards.
            const QOR4x4Matrix before = state.matrix;
            VisitAll(node.children, state);
            state.matrix = before;
        } else if (const Piece piece = PieceOf(node, state.properties); piece.rep) {
            // Nodes that show nothing, such as Info, end up as a piece without a rep and add no
            // run.
            state.Add(piece);
        }
    }

    // With three children, whichChild 1 gives the second alone; 3 is past the end and gives none.
    static std::span<const Node* const> ChosenChildren(const Node& node) {
        const std::span all(node.children);
        const int choice = node.GetInt("whichChild", kNoChild);
        return choice == kAllChildren                    ? all
               : choice >= 0 && choice < std::ssize(all) ? all.subspan(choice, 1)
                                                         : all.first(0);
    }

    Piece PieceOf(const Node& node, const Properties& properties) {
        const Use use{&node, properties};
        if (const auto known = m_pieces.find(use); known != m_pieces.end())
            return known->second;
        const Piece piece = MakePiece(node, properties);
        // Empty pieces are kept too, so a node that shows nothing is not tried again with the same
        // properties.
        return m_pieces[use] = piece;
    }

    Piece MakePiece(const Node& node, const Properties& properties) {
        if (node.type == "Separator" || node.type == "WWWAnchor")
            return Separate(node.children, properties);
        if (node.type == "LOD") {
            // Each level starts from the same properties, so that a Material in one does not
            // colour the next.
            std::vector<Piece> levels;
            for (const Node* level : node.children)
                levels.push_back(Separate({&level, 1}, properties));
            return m_assembler.MakeLevels(levels, node.GetNumbers("range"));
        }
        if (node.type == "IndexedFaceSet" || node.type == "IndexedLineSet" || node.type == "PointSet") {
            return m_assembler.MakeShape(GeometryOf(node, properties),
                                         HasManyColors(properties) ? QORRgba() : FirstColorOf(*properties.material));
        }
        return MakeSolid(node, FirstColorOf(*properties.material));
    }

    // Takes the properties by value to blank the material in the key when it has no say in the
    // mesh. A face set used once in red and once in blue is then meshed once.
    const Geometry& GeometryOf(const Node& node, Properties properties) {
        if (!HasManyColors(properties))
            properties.material = properties.materialBinding = &Node::Empty();
        // Returning a reference into the map is sound, as a std::map never moves its entries when
        // others are added.
        const auto [entry, isNew] = m_geometries.try_emplace({&node, properties});
        if (!isNew)
            return entry->second;
        Mesher& mesher = m_assembler.mesher;
        const IndexedSet set = SetOf(node, properties);
        return entry->second = node.type == "IndexedFaceSet"   ? mesher.MakeFaces(set)
                               : node.type == "IndexedLineSet" ? mesher.MakeLines(set)
                                                               : mesher.MakePoints(PointsOf(node, set));
    }

    Piece MakeSolid(const Node& node, QORRgba color) {
        const float radius = node.GetFloat(node.type == "Cone" ? "bottomRadius" : "radius", 1);
        // The solids reach 1 from the centre, so full sizes are halved to give the scale: a width
        // of 4 gives 2, a missing one 1. A radius is used as it is.
        const auto half = [&](std::string_view size) { return node.GetFloat(size, 2) / 2; };
        if (node.type == "Cube")
            return m_assembler.MakeSolid({Solid::Box}, {half("width"), half("height"), half("depth")}, color);
        if (node.type == "Sphere")
            return m_assembler.MakeSolid({Solid::Sphere}, {radius, radius, radius}, color);
        if (node.type != "Cone" && node.type != "Cylinder")
            return {};
        return m_assembler.MakeSolid(WithParts(node.type == "Cone" ? Solid::Cone : Solid::Cylinder, node),
                                     {radius, half("height"), radius}, color);
    }

    Assembler& m_assembler;
    std::map<Use, Piece> m_pieces;
    std::map<Use, Geometry> m_geometries;
};

// The whole file acts as one separator that starts with empty properties.
Piece Translate(const Node& file, Assembler& assembler) {
    return Translator(assembler).Separate(file.children, {});
}

}  // namespace

}  // namespace qor::vrml

extern "C" QOR_EXPORT QOR3DRep* QORLoadVrml(char* path) {
    return qor::vrml::Load(path, qor::vrml::Translate);
}
