#include "plugins/vrml/common/Assembler.h"

#include <algorithm>
#include <cmath>

#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DLodRep.h"
#include "qor/scene/QORSurfacicRep.h"

namespace qor::vrml {

namespace {

/// What a frame goes through grows with each node that uses another again, and drawing and picking take their time for
/// each instance and each triangle. So a file may show some of both for each of its bytes, up to a whole that is never
/// exceeded.
constexpr std::size_t kInstanceAllowance = 8192, kBytesPerInstance = 2, kMostInstances = 4'000'000;
constexpr std::size_t kTriangleAllowance = 262'144, kTrianglesPerByte = 16, kMostTriangles = 1'000'000'000;
constexpr std::size_t kRepCost = 8, kElementCost = 2;
/// About the size of a pixel at a distance of 1, which turns the distance of a level into its sag.
constexpr double kPixelAngle = 0.001;
/// A flat solid keeps this share of its size as thickness, so that its matrix has an inverse.
constexpr float kThinnest = 1e-5f;
constexpr std::uint8_t kOpaque = 255;

QORGraphicAttributeSet LookOf(const Geometry::Element& element, QORRgba shapeColor) {
    const QORRgba color = element.color.value_or(shapeColor);
    const std::uint8_t alpha = std::min(color.a, shapeColor.a);
    QORGraphicAttributeSet look;
    look.SetColor(QORGraphicAttributeSet::kTrueColor);
    look.SetColorRGBA(color.r, color.g, color.b, alpha);
    look.SetTransparentMode(alpha < kOpaque);
    if (element.primitive->GetDimension() == 2)
        look.SetType(QORGraphicAttributeSet::SkinType);
    return look;
}

}  // namespace

Assembler::Assembler(std::size_t fileSize, float scale)
    : budget(fileSize),
      mesher(budget),
      m_mostInstances(std::min(kInstanceAllowance + fileSize / kBytesPerInstance, kMostInstances)),
      m_mostTriangles(std::min(kTriangleAllowance + fileSize * kTrianglesPerByte, kMostTriangles)),
      m_scale(scale) {}

Assembler::~Assembler() {
    for (const QORWeak<QOR3DRep>& rep : m_reps) {
        if (rep && rep->GetNbParents() == 0)
            rep->Destroy();
    }
}

template <class Rep>
Rep* Assembler::New() {
    budget.Spend(kRepCost);
    QORWeak<QOR3DRep>& entry = m_reps.emplace_back();
    auto* const rep = new Rep;
    entry = rep;
    return rep;
}

Piece Assembler::MakeShape(const Geometry& geometry, QORRgba color) {
    if (geometry.elements.empty())
        return {};
    budget.Spend(kElementCost * geometry.elements.size());
    const Geometry::Element& first = geometry.elements.front();
    auto* const surface = first.primitive->GetDimension() == 2 ? New<QORSurfacicRep>() : nullptr;
    auto* const wires = surface ? nullptr : New<QOR3DCustomRep>();
    for (const Geometry::Element& element : geometry.elements) {
        QORGraphicPrimitive* const shared = QORRef(element.primitive).Detach();
        if (surface)
            surface->AddGeomFace(static_cast<QOR3DFaceGP*>(shared), new QORGraphicAttributeSet(LookOf(element, color)));
        else
            wires->AddGP(shared, LookOf(element, color));
    }
    QOR3DRep* const rep = surface ? static_cast<QOR3DRep*>(surface) : wires;
    rep->SetGraphicAttributeSet(LookOf(first, color));
    return {rep, 1, geometry.size};
}

Piece Assembler::MakeSolid(const Solid& solid, const QORMathVectorf& halfSize, QORRgba color) {
    if (halfSize.IsZero())
        return {};
    // In millimetres its corners would lie at no number, and where it is drawn no one could tell.
    if (!(halfSize * m_scale).IsFinite())
        budget.Fail("a solid is beyond the range of a float");
    if (!m_solids.contains(solid))
        m_solids[solid] = solid.Make(mesher);
    const auto scale = [&](int axis) { return std::max(std::abs(halfSize[axis]), (kThinnest * halfSize).Norm()); };
    return MakeGroup({{MakeShape(m_solids[solid], color)}}, QOR4x4Matrix::Scaling(scale(0), scale(1), scale(2)));
}

/// Counts `part` in, and answers the rep to hang into `whole`.
QOR3DRep* Assembler::Join(Piece& whole, const Piece& part) {
    whole.instances += part.instances;
    whole.triangles += part.triangles;
    if (whole.instances > m_mostInstances || whole.triangles > m_mostTriangles)
        budget.Fail("the scene repeats its nodes too often");
    if (part.rep && !whole.rep->HasChild(*part.rep))
        return part.rep;
    // A bag holds a rep only once, and an empty level needs a rep too.
    auto* const holder = New<QOR3DBagRep>();
    holder->AddChild(part.rep);
    return holder;
}

Piece Assembler::MakeGroup(std::span<const Piece> pieces, const QOR4x4Matrix& matrix) {
    const auto count = std::ranges::count_if(pieces, &Piece::rep);
    if (count == 0)
        return {};
    if (count == 1 && matrix.IsIdentity())
        return *std::ranges::find_if(pieces, &Piece::rep);
    // Once the file's unit becomes millimetres, too.
    if (!IsFinite(matrix) || !IsFinite(matrix * QOR4x4Matrix::Scaling(m_scale, m_scale, m_scale)))
        budget.Fail("a transformation is out of range");

    auto* const bag = New<QOR3DBagRep>();
    if (!matrix.IsIdentity())
        bag->SetMatrix(matrix);
    Piece group{bag, 1};
    for (const Piece& piece : pieces) {
        if (piece.rep)
            bag->AddChild(Join(group, piece));
    }
    return group;
}

Piece Assembler::MakeLevels(std::span<const Piece> levels, Numbers distances) {
    levels = levels.first(std::min(levels.size(), distances.size() + 1));
    if (levels.size() < 2)
        return MakeGroup(levels);
    // Each level that is added is compared with all the others.
    budget.Spend(levels.size() * levels.size());
    auto* const bag = New<QOR3DLodRep>();
    Piece all{bag, 1};
    for (std::size_t level = 0; level < levels.size(); ++level)
        bag->AddLod(Join(all, levels[level]), level == 0 ? 0 : static_cast<float>(distances[level - 1] * kPixelAngle));
    return all;
}

QOR3DRep* Assembler::Finish(const Piece& scene) {
    auto* const root = new QOR3DBagRep;
    if (m_scale != 1)
        root->SetMatrix(QOR4x4Matrix::Scaling(m_scale, m_scale, m_scale));
    root->AddChild(scene.rep);
    return root;
}

}  // namespace qor::vrml
