/*
 * Flattens a scene into MBX bytes and hands them out in a malloc'ed buffer. QORWriteMbx makes one
 * Writer, whose Write puts down the header and then lets WriteRep and WriteBag call each other
 * down the tree. Everything is appended to one string; the total length and the counts that depend
 * on the setting are reserved first and filled in afterwards. A rep that has ended gets the number
 * the reader will give it, so that a shared rep is written once and then referred to. A failed
 * check throws Refusal, which ends the whole writing.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/meshes/MbxFormat.h"
#include "qor/scene/QOR3DBoundingGP.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DLineGP.h"
#include "qor/scene/QOR3DLodRep.h"
#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QOR3DPolylineGP.h"
#include "qor/scene/QORColorMap.h"
#include "qor/scene/QORMbx.h"
#include "qor/scene/QORRepSearch.h"
#include "qor/scene/QORSurfacicRep.h"

namespace qor::mbx {
namespace {

/// Gives each face of a body its own arrays for a while.
class OwnArrays {
public:
    // The old mode is saved before the new one is set. The destructor puts it back also when a
    // Refusal passes through; a copy would put it back too early.
    explicit OwnArrays(QORSurfacicRep& body) : m_body(body), m_mode(body.EditMode()) { body.SetEditMode(1); }
    OwnArrays(const OwnArrays&) = delete;
    OwnArrays& operator=(const OwnArrays&) = delete;
    ~OwnArrays() { m_body.SetEditMode(m_mode); }

private:
    QORSurfacicRep& m_body;
    int m_mode;
};

// Good for one Write: `m_known` is not emptied, so a second buffer would refer to reps that stand
// in the first.
class Writer {
public:
    // The bit for levels is not taken from the caller, because Write sets it from what the scene
    // holds.
    Writer(int setting, const QORColorMap* colors) : m_setting(setting & ~QORMbxHasLevelsBit), m_colors(colors) {}

    // The answer refers to a member, so it has to be copied while the Writer lives.
    const std::string& Write(QORRep& root, int version) {
        Require(version > 0 && version <= QORMbxHeader::kCurrentVersion);
        float coarsestSag = 0;
        bool hasLevels = false;
        // Goes through the bodies ahead of the writing, because the header needs both results.
        // Bodies with sags of 0.1 and 0.3 give 0.3; a scene without bodies gives 0.
        QORForEachSurfacicRep(&root, [&](const QORSurfacicRep& body) {
            coarsestSag = std::max(coarsestSag, body.GeomSag());
            hasLevels |= Wants(QORMbxLevelsBit) && body.NumberOfLODs() > 0;
        });

        m_bytes = kMagic;
        const std::size_t lengthPlace = ReserveWord();
        Int(version);
        // A version from before this bit gets the setting without it, though the levels themselves
        // are still written.
        Int(m_setting | (hasLevels && version >= QORMbxHeader::kVersionWithLevelsBit ? QORMbxHasLevelsBit : 0));
        if (version >= QORMbxHeader::kVersionWithSag)
            Float(coarsestSag);
        WriteRep(root, 1);
        // The length covers the magic and the word itself, as ReadHeader expects.
        FillWord(lengthPlace, m_bytes.size());
        return m_bytes;
    }

private:
    // What a later reference needs: the number to write, and the height to check the depth with.
    struct KnownRep {
        std::size_t number;
        int height;
    };

    bool Wants(QORSettingMbx bit) const { return m_setting & bit; }
    // Wires are left out in one case only: the bit for bodies only is set and the lineic bit is
    // not.
    bool WantsWires() const { return !Wants(QORMbxBodiesOnlyBit) || Wants(QORMbxLineicBit); }

    void Append(const void* data, std::size_t size) {
        // Keeps the total within an int, in which QORWriteMbx hands out the size. It is tested
        // before the string grows.
        Require(m_bytes.size() + size <= std::numeric_limits<int>::max());
        // An empty span may have a null pointer, which is not passed on.
        if (size > 0)
            m_bytes.append(static_cast<const char*>(data), size);
    }
    template <class T>
    void Put(T value) {
        Append(&value, sizeof value);
    }
    void Byte(unsigned value) { Put(static_cast<std::uint8_t>(value)); }
    void Word(std::size_t value) { Put(static_cast<std::uint32_t>(value)); }
    void Int(std::int32_t value) { Put(value); }
    void Float(float value) {
        // The reader refuses such a value as well, so the writing fails here rather than the
        // reading later. The items of arrays are not checked on either side.
        Require(std::isfinite(value));
        Put(value);
    }
    template <class T>
    void Array(std::span<const T> items) {
        Word(items.size());
        Append(items.data(), items.size_bytes());
    }

    // Answers an offset and not a pointer, because the string may move while it grows.
    std::size_t ReserveWord() {
        Word(0);
        return m_bytes.size() - sizeof(std::uint32_t);
    }
    void FillWord(std::size_t place, std::size_t value) {
        const auto word = static_cast<std::uint32_t>(value);
        std::memcpy(&m_bytes[place], &word, sizeof word);
    }

    /// Counts the numbers from `first` to before `end` for which `writeItem` writes something.
    template <class WriteItem>
    void Repeat(int first, int end, WriteItem writeItem) {
        // The count is not known yet, since the setting can make `writeItem` pass over items: of
        // ten elements with three passed over, 7 is filled in.
        const std::size_t countPlace = ReserveWord();
        std::size_t count = 0;
        for (int index = first; index < end; ++index) {
            const std::size_t before = m_bytes.size();
            writeItem(index);
            // Adds 1 if the string has grown. A callback that skips its item must therefore return
            // before it writes a single byte.
            count += m_bytes.size() > before;
        }
        FillWord(countPlace, count);
    }

    // Takes a copy, as the colour may be replaced below.
    void WriteLook(QORGraphicAttributeSet look) {
        // With a colour map, an indexed colour is written as the true colour it stands for, with
        // the alpha of the look, so the reader needs no map.
        if (m_colors && look.GetColor() != QORGraphicAttributeSet::kTrueColor) {
            const QORRgba color = m_colors->GetColor(static_cast<int>(look.GetColor()));
            look.SetColorRGBA(color.r, color.g, color.b, static_cast<int>(look.GetAlpha()));
            look.SetColor(QORGraphicAttributeSet::kTrueColor);
        }
        Word(look.GetColorRGBA());
        Int(look.GetInheritanceMode());
        // The order is that in which ReadLook takes the bytes; a change has to be made on both
        // sides.
        for (const unsigned value :
             {look.GetColor(), look.GetThickness(), look.GetLineType(), look.GetType(), look.GetPriority()})
            Byte(value);
        const auto flag = [](bool on, LookFlag bit) { return on ? bit : 0; };
        Byte(flag(look.IsHidden(), kHidden) | flag(look.IsShowFree(), kShowFree) |
             flag(!look.IsPickable(), kUnpickable) | flag(look.GetLowlightMode(), kLowlight) |
             flag(look.GetTransparentMode(), kTransparent) | flag(look.IsThicknessFixed(), kFixedThickness));
    }

    void WriteOptionalLook(const QORGraphicAttributeSet* look) {
        Byte(look != nullptr);
        if (look)
            WriteLook(*look);
    }

    void WriteMesh(const QORFaceArrays& mesh) {
        // The nine arrays follow each other as NewFace reads them. An empty one still writes its
        // count of 0.
        for (const auto floats : {mesh.vertices, mesh.normals, mesh.textureCoordinates, mesh.colors})
            Array(floats);
        for (const auto ints : {mesh.triangles, mesh.strips, mesh.stripLengths, mesh.fans, mesh.fanLengths})
            Array(ints);
    }

    void WritePoints(const QORPointsGP& primitive, int style) {
        Int(style);
        // Counts floats and not points, because the reader takes this as an array of floats: 2
        // points give 6.
        Word(3 * primitive.GetPoints().size());
        for (const QORMathPointf& point : primitive.GetPoints()) {
            for (const float coordinate : {point.x, point.y, point.z})
                Put(coordinate);
        }
    }

    void WritePrimitive(const QORGraphicPrimitive& primitive) {
        const auto begin = [&](PrimitiveKind kind) {
            Put(kind);
            Word(primitive.GetTKQId());
        };
        if (const auto* const face = QORKindCast<QOR3DFaceGP>(&primitive)) {
            begin(QORKindCast<QOR3DPlanarFaceGP>(face) ? PrimitiveKind::PlanarFace : PrimitiveKind::Face);
            WriteMesh(face->Get());
        } else if (const auto* const tube = QORKindCast<QOR3DBoundingGP>(&primitive)) {
            // A tube goes out as its mesh and comes back as a plain face.
            begin(PrimitiveKind::Face);
            WriteMesh(tube->GetMesh());
        } else if (const auto* const marker = QORKindCast<QOR3DMarkerGP>(&primitive)) {
            begin(PrimitiveKind::Marker);
            WritePoints(*marker, marker->GetSymbol());
        } else {
            const auto* const curve = QORKindCast<QORCurveGP>(&primitive);
            // A primitive that is neither face, tube, marker nor curve has no kind in the format,
            // so the scene is refused instead of losing it silently.
            Require(curve);
            begin(QORKindCast<QOR3DEdgeGP>(curve)       ? PrimitiveKind::Edge
                  : QORKindCast<QOR3DPolylineGP>(curve) ? PrimitiveKind::Polyline
                                                        : PrimitiveKind::Line);
            // The reader uses the join for a Line only; for the other two curves it fills the
            // place that NewPoints reads.
            WritePoints(*curve, curve->GetJoin());
        }
    }

    // Relies on elements being numbered from 0 without gaps, as it stops at the first null.
    static int CountElements(const QORRep& rep) {
        int count = 0;
        while (rep.GetGeomElement(count))
            ++count;
        return count;
    }

    void WriteBody(QORSurfacicRep& body) {
        // Must be a named object that comes before the faces are used: it lasts to the end of the
        // method, and a temporary would put the mode back at once.
        const OwnArrays ownArrays(body);
        Float(body.GeomSag());
        Repeat(0, Wants(QORMbxFacesBit) ? body.GeomNumberOfFaces() : 0, [&](int face) {
            WritePrimitive(*body.GeomFace(face));
            WriteOptionalLook(body.GeomFaceAttribut(face));
        });
        Repeat(0, Wants(QORMbxEdgesBit) ? body.GeomNumberOfEdges() : 0,
               [&](int edge) { WritePrimitive(*body.GeomEdge(edge)); });
        WriteOptionalLook(body.GeomEdgesAttribut());
        // Elements are numbered faces first, then edges, then the rest. With 10 faces and 20 edges
        // this starts at 30, also when the setting leaves those out.
        Repeat(body.GeomNumberOfFaces() + body.GeomNumberOfEdges(), CountElements(body), [&](int element) {
            const QORGeomType type = *body.GetGeomEltType(element);
            // Types from QORGeomFreePoint upwards go with the wires, those below it with the
            // edges.
            if (!(type >= QORGeomFreePoint ? WantsWires() : Wants(QORMbxEdgesBit)))
                return;
            const QORGraphicAttributeSet* const look = body.GetGraphicAttribut(element);
            Int(type);
            WritePrimitive(*body.GetGeomElement(element));
            // Compares addresses, not contents: an element that shares the look of the edges is
            // written without one, and the reader then passes a null look to AddGeomElt.
            WriteOptionalLook(look == body.GeomEdgesAttribut() ? nullptr : look);
        });
        Repeat(0, Wants(QORMbxLevelsBit) ? body.NumberOfLODs() : 0, [&](int level) {
            // The reader has the same limit. A body with more levels is refused rather than cut
            // short.
            Require(level < kMaxLevels);
            WritePrimitive(*body.LODFace(level));
            WriteOptionalLook(body.LODFaceAttribut(level));
            Float(body.LODSag(level));
        });
    }

    // Takes each rep that is neither body nor bag. If its elements can be listed, it is read back
    // as a QOR3DCustomRep, whatever it was.
    void WriteCustom(QORRep& rep) {
        // Any other rep without elements draws something that only it knows.
        Require(rep.GetGeomElement(0) || QORKindCast<QOR3DCustomRep>(&rep));
        Repeat(0, CountElements(rep), [&](int element) {
            if (!(rep.GetGPDimension(element) == 2 ? Wants(QORMbxFacesBit) : WantsWires()))
                return;
            const QORGraphicAttributeSet* const look = rep.GetGraphicAttribut(element);
            WritePrimitive(*rep.GetGeomElement(element));
            // The format has no optional look here, so an element without its own gets that of the
            // rep.
            WriteLook(look ? *look : rep.GetGraphicAttributeSet());
        });
    }

    /// Answers the height of the highest child.
    int WriteBag(const QOR3DBagRep& bag, int depth) {
        Byte(bag.GetMatrix() != nullptr);
        if (bag.GetMatrix()) {
            for (const float term : std::span(bag.GetMatrix()->GetMatrix(), 16))
                Float(term);
        }
        const auto* const levels = QORKindCast<QOR3DLodRep>(&bag);
        const list<QORRep>& children = *bag.GetChildren();
        int height = 0, levelCount = 0;
        Repeat(0, children.Size(), [&](int child) {
            // The child has to be written before its sag, which ReadBag reads after it.
            height = std::max(height, WriteRep(*children[child], depth + 1));
            if (!levels)
                return;
            const float sag = levels->GetSag(*children[child]);
            // Children with a negative sag have no level and do not count towards the limit.
            Require(sag < 0 || ++levelCount <= kMaxLevels);
            Float(sag);
        });
        return height;
    }

    /// Answers the rep's height: 1 for a leaf.
    int WriteRep(QORRep& rep, int depth) {
        if (const auto known = m_known.find(&rep); known != m_known.end()) {
            // The rep may hang deeper here than where it was written, so its height is checked
            // again from this depth.
            Require(depth + known->second.height - 1 <= kMaxDepth);
            Put(RepKind::Known);
            Word(known->second.number);
            return known->second.height;
        }
        // The depth also stops a rep that contains itself: it is not in `m_known` before it ends,
        // so the recursion goes on until it is refused here.
        Require(depth <= kMaxDepth && rep.IsA3DRep());
        auto* const body = QORKindCast<QORSurfacicRep>(&rep);
        const auto* const bag = QORKindCast<QOR3DBagRep>(&rep);
        Put(body                            ? RepKind::Body
            : !bag                          ? RepKind::Custom
            : QORKindCast<QOR3DLodRep>(bag) ? RepKind::LodBag
                                            : RepKind::Bag);
        WriteLook(rep.GetGraphicAttributeSet());
        Word(rep.GetTKQId());
        Int(rep.GetNamingContext());
        Word(rep.GetLayerNumber());

        int height = 1;
        if (body)
            WriteBody(*body);
        else if (bag)
            height += WriteBag(*bag, depth);
        else
            WriteCustom(rep);
        // The size is taken before the entry is added, which gives 0, 1, 2 in the order of ending.
        // Entering the rep any earlier would shift the numbers against those of the reader.
        m_known.emplace(&rep, KnownRep{m_known.size(), height});
        return height;
    }

    int m_setting;
    const QORColorMap* m_colors;
    std::string m_bytes;
    // Keyed by address, so the reps must stay alive and in place while the Writer works.
    std::unordered_map<const QORRep*, KnownRep> m_known;
};

}  // namespace
}  // namespace qor::mbx

// Answers 0, or 1 with a null buffer and a size of 0. Version 0 stands for the current one. The
// buffer comes from malloc, so the caller releases it with free.
int QORWriteMbx(QORRep* rep, char*& buffer, int& size, QORSettingMbx setting, const QORColorMap* colors, int version) {
    using namespace qor::mbx;
    buffer = nullptr;
    size = 0;
    try {
        Require(rep);
        Writer writer(setting, colors);
        const std::string& bytes = writer.Write(*rep, version ? version : QORMbxHeader::kCurrentVersion);
        buffer = static_cast<char*>(std::malloc(bytes.size()));
        // A failed allocation takes the same way out as a scene that is refused; `buffer` is null
        // then.
        Require(buffer);
        size = static_cast<int>(bytes.copy(buffer, bytes.size()));
        return 0;
    } catch (const Refusal&) {
        return 1;
    }
}
