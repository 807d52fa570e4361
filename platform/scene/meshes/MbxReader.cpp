/*
 * Builds a scene of reps out of MBX bytes. The entry functions at the end make one Reader for a
 * buffer and call ReadHeader, then ReadScene, in that order because both eat from the same
 * remaining bytes. From there ReadNewRep, ReadBag and ReadChild call each other down the tree,
 * while bodies and custom reps read their primitives and looks. A rep that has ended is entered in
 * `m_known`, from which later references and the totals of its parent are taken. A failed check
 * throws Refusal, which the entry function turns into null.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/meshes/MbxFormat.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DLineGP.h"
#include "qor/scene/QOR3DLodRep.h"
#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QOR3DPolylineGP.h"
#include "qor/scene/QORMbx.h"
#include "qor/scene/QOROwnedRep.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/scene/QORSurfacicRep.h"

QOR_IMPLEMENT_CLASS(QORMbxHeader, QORVizBaseIUnknown)

namespace qor::mbx {
namespace {

/// What a frame goes through grows with each bag that holds a rep again, and drawing and picking take their time for
/// each instance and each corner. So a buffer may show some of both for each of its bytes.
constexpr std::uint64_t kInstanceAllowance = 8192, kBytesPerInstance = 2;
constexpr std::uint64_t kCornerAllowance = 786'432, kCornersPerByte = 48;

/// Nothing is allocated on the word of a count: an array is checked against the bytes that are left, and every other
/// item uses some of them up before the next is made. What the scene shows is counted as it grows.
class Reader {
public:
    // The limits follow from the size handed in, before ReadHeader cuts it down. With 1,000 bytes
    // they are 8,192 + 500 = 8,692 instances and 786,432 + 48,000 = 834,432 corners.
    explicit Reader(std::span<const char> bytes)
        : m_rest(bytes),
          m_mostInstances(kInstanceAllowance + bytes.size() / kBytesPerInstance),
          m_mostCorners(kCornerAllowance + bytes.size() * kCornersPerByte) {}

    QORRef<QORMbxHeader> ReadHeader() {
        // Kept before the first Take, because the length word counts the magic and itself too.
        const std::size_t size = m_rest.size();
        Require(std::ranges::equal(Take(kMagic.size()), kMagic));
        const std::size_t readSoFar = kMagic.size() + sizeof(std::uint32_t), length = Word();
        Require(length >= readSoFar && length <= size);
        // With a length of 100 in a buffer of 120 bytes, 8 are read by now, 92 stay, and the 20
        // behind them are ignored.
        m_rest = m_rest.first(length - readSoFar);

        // Declarators are initialized from left to right, so the version is read before the
        // setting. The arrays in NewFace rely on the same rule.
        const int version = Int(), setting = Int();
        Require(version > 0 && version <= QORMbxHeader::kCurrentVersion);
        return QORMake<QORMbxHeader>(version, setting, version >= QORMbxHeader::kVersionWithSag ? Float() : 0);
    }

    // The root must be a new rep, as NewRep refuses Known, and it must use up the bytes to the
    // last. The holder keeps the root until that is checked.
    QORRep* ReadScene() {
        QOROwnedRep<QORRep> root = ReadNewRep(Read<RepKind>(), 1);
        Require(m_rest.empty());
        return root.release();
    }

private:
    // What a finished rep costs wherever it is hung in again. The pointer does not own the rep; a
    // height of 1 is a leaf.
    struct KnownRep {
        QORRep* rep;
        int height;
        /// Drawn for each way to the rep: itself and the reps below it, and the corners of their faces and curves.
        std::uint64_t instances = 1, corners = 0;
    };

    // Apart from the cut in ReadHeader, `m_rest` shrinks only here, so this one check bounds the
    // other readings.
    std::span<const char> Take(std::size_t size) {
        Require(size <= m_rest.size());
        const auto taken = m_rest.first(size);
        m_rest = m_rest.subspan(size);
        return taken;
    }

    // Copies the bytes because items in the buffer are not aligned. An enum read this way can hold
    // any byte, so a switch over it needs its default.
    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    std::uint8_t Byte() { return Read<std::uint8_t>(); }
    std::uint32_t Word() { return Read<std::uint32_t>(); }
    int Int() { return Read<std::int32_t>(); }
    float Float() {
        const auto value = Read<float>();
        Require(std::isfinite(value));
        return value;
    }

    template <class T>
    std::vector<T> Array() {
        // The count is widened before it is multiplied: where size_t has 64 bits, 0x40000000
        // floats ask for 4 GiB instead of wrapping to 0. The vector is made after Take has agreed.
        const auto bytes = Take(std::size_t{Word()} * sizeof(T));
        std::vector<T> items(bytes.size() / sizeof(T));
        std::ranges::copy(bytes, reinterpret_cast<char*>(items.data()));
        return items;
    }

    template <class ReadItem>
    void Repeat(ReadItem readItem) {
        for (std::uint32_t left = Word(); left > 0; --left)
            readItem();
    }

    QORGraphicAttributeSet ReadLook() {
        QORGraphicAttributeSet look;
        look.SetColorRGBA(Word());
        look.SetInheritanceMode(Int());
        look.SetColor(Byte());
        look.SetThickness(Byte());
        look.SetLineType(Byte());
        look.SetType(Byte());
        look.IncreasePriority(Byte());
        const unsigned flags = Byte();
        look.SetShowMode(flags & kHidden);
        look.SetShowFreeMode(flags & kShowFree);
        // As with the hidden bit, a set bit marks the exception: the writer sets it when
        // IsPickable is false.
        look.SetPickMode(flags & kUnpickable);
        look.SetLowlightMode(flags & kLowlight);
        look.SetTransparentMode(flags & kTransparent);
        // Has to follow SetThickness, since it passes on the thickness that was just stored.
        if (flags & kFixedThickness)
            look.SetFixedThickness(look.GetThickness());
        return look;
    }

    std::unique_ptr<QORGraphicAttributeSet> ReadOptionalLook() {
        return Byte() ? std::make_unique<QORGraphicAttributeSet>(ReadLook()) : nullptr;
    }

    /// A face copes with any indices and lengths.
    QORGraphicPrimitive* NewFace(bool planar) {
        const auto vertices = Array<float>(), normals = Array<float>(), texture = Array<float>(),
                   colors = Array<float>();
        const auto triangles = Array<int>(), strips = Array<int>(), stripLengths = Array<int>(), fans = Array<int>(),
                   fanLengths = Array<int>();
        // Counts indices, so a box listed as 12 triangles adds 36. The strip and fan lengths only
        // divide up indices that are counted already.
        m_corners += triangles.size() + strips.size() + fans.size();
        const QORFaceArrays arrays{vertices, normals,    triangles, strips, stripLengths,
                                   fans,     fanLengths, texture,   colors};
        return planar ? new QOR3DPlanarFaceGP(arrays) : new QOR3DFaceGP(arrays);
    }

    QORGraphicPrimitive* NewPoints(PrimitiveKind kind) {
        // Read for each kind, though edges and polylines make no use of it; otherwise the array
        // behind it would be read from the wrong place.
        const int style = Int();
        const auto coordinates = Array<float>();
        // Rounds down: 7 floats give 2 points, and the last float is left out.
        const int count = static_cast<int>(coordinates.size() / 3);
        m_corners += count;
        switch (kind) {
            case PrimitiveKind::Edge: return new QOR3DEdgeGP(coordinates.data(), count);
            case PrimitiveKind::Line: return new QOR3DLineGP(coordinates.data(), count, 1, style);
            case PrimitiveKind::Polyline: return new QOR3DPolylineGP(coordinates.data(), count);
            case PrimitiveKind::Marker: return new QOR3DMarkerGP(coordinates.data(), count, style);
            default: throw Refusal();
        }
    }

    template <class Primitive = QORGraphicPrimitive>
    QORRef<Primitive> ReadPrimitive() {
        const auto kind = Read<PrimitiveKind>();
        const unsigned id = Word();
        const bool planar = kind == PrimitiveKind::PlanarFace;
        // Adopted before its kind is checked, so that a primitive of the wrong kind is let go when
        // Require throws.
        const auto primitive = QORAdopt(planar || kind == PrimitiveKind::Face ? NewFace(planar) : NewPoints(kind));
        primitive->SetTKQId(id);
        auto* const wanted = QORKindCast<Primitive>(primitive.Get());
        Require(wanted);
        return QORRef<Primitive>(wanted);
    }

    void ReadBody(QORSurfacicRep& body) {
        body.SetGeomSag(Float());
        Repeat([&] {
            auto face = ReadPrimitive<QOR3DFaceGP>();
            // Read while `face` still owns the primitive. Both are handed over together once
            // nothing more can be refused, which keeps a cut-off buffer from leaking either.
            auto look = ReadOptionalLook();
            body.AddGeomFace(face.Detach(), look.release());
        });
        Repeat([&] { body.AddGeomEdge(ReadPrimitive<QOR3DEdgeGP>().Detach()); });
        body.SetGeomEdgesAttribut(ReadOptionalLook().release());
        Repeat([&] {
            const auto type = static_cast<QORGeomType>(Int());
            Require(type >= QORSurfacicRep::kIso && type <= QORGeomOther);
            auto element = ReadPrimitive();
            auto look = ReadOptionalLook();
            body.AddGeomElt(type, element.Detach(), look.release());
        });
        Repeat([&] {
            auto face = ReadPrimitive<QOR3DFaceGP>();
            auto look = ReadOptionalLook();
            const float sag = Float();
            // Checked before the level is added, so 256 levels pass and one more refuses the whole
            // buffer.
            Require(body.NumberOfLODs() < kMaxLevels);
            body.AddLOD(face.Detach(), look.release(), sag);
        });
    }

    void ReadCustom(QOR3DCustomRep& custom) {
        Repeat([&] {
            auto primitive = ReadPrimitive();
            const QORGraphicAttributeSet look = ReadLook();
            custom.AddGP(primitive.Detach(), look);
        });
    }

    // Hangs one child into the parent and answers its entry as a copy, because `m_known` may move
    // its entries when it grows.
    KnownRep ReadChild(QORRep& parent, int depth) {
        const auto kind = Read<RepKind>();
        if (kind != RepKind::Known) {
            parent.AddChild(ReadNewRep(kind, depth).release());
            // ReadNewRep enters a rep after everything below it, so the last entry is this child.
            return m_known.back();
        }
        // A rep that has not ended has no number yet, so there can be no cycle.
        const std::size_t number = Word();
        // The number is tested first, as it is the index in the second test. A rep of height 3 put
        // at depth 254 reaches down to 254 + 3 - 1 = 256 and passes; at 255 it is refused.
        Require(number < m_known.size() && depth + m_known[number].height - 1 <= kMaxDepth);
        parent.AddChild(m_known[number].rep);
        return m_known[number];
    }

    /// Answers the height of the highest child, and counts what the children show into `known`.
    int ReadBag(QOR3DBagRep& bag, int depth, KnownRep& known) {
        if (Byte()) {
            float terms[16];
            std::ranges::generate(terms, [this] { return Float(); });
            bag.SetMatrix(QOR4x4Matrix(terms));
        }
        // Null for a plain bag, whose children have no sag in the buffer.
        auto* const levels = QORKindCast<QOR3DLodRep>(&bag);
        int height = 0, levelCount = 0;
        Repeat([&] {
            const KnownRep child = ReadChild(bag, depth + 1);
            height = std::max(height, child.height);
            // A shared rep counts again for each place it hangs in. When each bag holds the one
            // below twice, the counts go 1, 3, 7 and reach 16,383 at height 14, from a few hundred
            // bytes.
            known.instances += child.instances;
            known.corners += child.corners;
            // Checked after each child, so that the sums stop growing long before they could
            // overflow.
            Require(known.instances <= m_mostInstances && known.corners <= m_mostCorners);
            // A negative sag leaves the child in the bag without a level. It is still read, since
            // each child of a LodBag has one.
            if (const float sag = levels ? Float() : -1; sag >= 0) {
                Require(++levelCount <= kMaxLevels);
                levels->AddLod(child.rep, sag);
            }
        });
        return height;
    }

    static QORRep* NewRep(RepKind kind) {
        switch (kind) {
            case RepKind::Bag: return new QOR3DBagRep;
            case RepKind::LodBag: return new QOR3DLodRep;
            case RepKind::Custom: return new QOR3DCustomRep;
            case RepKind::Body: return new QORSurfacicRep;
            // Reached by Known, which names no new rep, and by bytes beyond the enum.
            default: throw Refusal();
        }
    }

    QOROwnedRep<QORRep> ReadNewRep(RepKind kind, int depth) {
        // Comes before anything is made, and ends the recursion before it can exhaust the stack.
        Require(depth <= kMaxDepth);
        QOROwnedRep<QORRep> rep(NewRep(kind));
        rep->SetGraphicAttributeSet(ReadLook());
        if (const unsigned id = Word())
            rep->SetTKQId(id);
        if (const int context = Int())
            rep->SetNamingContext(context);
        rep->SetLayerNumber(Word());

        KnownRep known{rep.get(), 1};
        // Starts the count for a leaf. A bag adds nothing of its own, as its children bring their
        // corners through `known`.
        m_corners = 0;
        if (kind == RepKind::Body)
            ReadBody(static_cast<QORSurfacicRep&>(*rep));
        else if (kind == RepKind::Custom)
            ReadCustom(static_cast<QOR3DCustomRep&>(*rep));
        else
            known.height += ReadBag(static_cast<QOR3DBagRep&>(*rep), depth, known);
        known.corners += m_corners;
        // Without this, the bag above would add the corners of its last leaf a second time.
        m_corners = 0;
        // Numbers follow the order of ending, as in the writer. For a root that holds leaf A and a
        // bag B with leaf C, they are A 0, C 1, B 2 and root 3.
        m_known.push_back(known);
        return rep;
    }

    std::span<const char> m_rest;
    std::vector<KnownRep> m_known;
    const std::uint64_t m_mostInstances, m_mostCorners;
    /// Of the leaf being read.
    std::uint64_t m_corners = 0;
};

/// 0 for what does not start like a buffer, which is looked at no further than its first wrong byte.
int DeclaredSize(const char* buffer) {
    if (!buffer || std::mismatch(kMagic.begin(), kMagic.end(), buffer).first != kMagic.end())
        return 0;
    // Signed on purpose of the callers' `int`: a length above 2,147,483,647 turns negative, and
    // QORReadMbxWithHeader answers null for it.
    std::int32_t size;
    std::memcpy(&size, buffer + kMagic.size(), sizeof size);
    return size;
}

}  // namespace
}  // namespace qor::mbx

QORRep* QORReadMbxWithHeader(const char* buffer, int size, QORRef<QORMbxHeader>& header) {
    header = nullptr;
    if (!buffer || size < 1)
        return nullptr;
    try {
        qor::mbx::Reader reader({buffer, static_cast<std::size_t>(size)});
        header = reader.ReadHeader();
        return reader.ReadScene();
    } catch (const qor::mbx::Refusal&) {
        // The header may be set already when the scene is refused. Clearing it means that a caller
        // gets both or neither.
        header = nullptr;
        return nullptr;
    }
}

QORRep* QORReadMbx(const char* buffer, int size) {
    QORRef<QORMbxHeader> header;
    return QORReadMbxWithHeader(buffer, size, header);
}

// Gives one entry for each buffer, null for one that is refused, so that indices match. No size is
// passed in, so a buffer that starts with the magic must really have the bytes its length word
// declares.
std::vector<QORRep*> QORReadMbx(const char* const* buffers, int count) {
    std::vector<QORRep*> scenes;
    for (int index = 0; buffers && index < count; ++index)
        scenes.push_back(QORReadMbx(buffers[index], qor::mbx::DeclaredSize(buffers[index])));
    return scenes;
}

HRESULT CompareMbxHeaderWithSession(const QORMbxHeader* header) {
    // Apart from a missing header, this fails only in accuracy mode 1 and for a coarser sag: 0.2
    // fails against a fixed accuracy of 0.1, while an equal one passes.
    return !header || (QORGet3DAccuracyMode() == 1 && header->GetSag() > QORGet3DFixedAccuracy()) ? E_FAIL : S_OK;
}
