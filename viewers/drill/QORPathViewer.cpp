/*
 * Makes the round picture of the picked path that stands inside the drill's ring. The constructor
 * turns its place into overlay coordinates and CreateViewer builds the ring and a filled disc with
 * a text; ChangePath then renders the path into a pixel image, rounds it and shows it instead of
 * the disc. The image comes from a temporary scene and a copy of the viewer's viewpoint, so the
 * viewer's own camera is not moved. When pictures are left to a panel, the constructor makes only
 * the ring.
 */
#include "qor/viewers/QORPathViewer.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "qor/input/QORPickPath.h"
#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DArcCircleGP.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DImagePixelGP.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/viewers/QOR3DViewer.h"
#include "viewers/drill/PickedElement.h"

namespace {

constexpr QORRgba kBlack{0, 0, 0};
constexpr QORRgba kRed{255, 0, 0};
constexpr int kSurroundingsOpacity = 50;
constexpr unsigned kBoldLine = 2;
constexpr unsigned kDottedLine = 2;
constexpr float kTextLinesInHeight = 6;
/// Reframing leaves this much room around a sphere.
constexpr float kReframeMargin = 1.05f;

QORGraphicAttributeSet Unpickable() {
    QORGraphicAttributeSet attributes;
    attributes.SetPickMode(QORRepUnpickable);
    return attributes;
}

QORGraphicAttributeSet Unpickable(QORRgba colour) {
    QORGraphicAttributeSet attributes = Unpickable();
    attributes.SetColor(QORGraphicAttributeSet::kTrueColor);
    attributes.SetColorRGBA(colour.r, colour.g, colour.b);
    return attributes;
}

QORGraphicAttributeSet BoldRed() {
    QORGraphicAttributeSet attributes = Unpickable(kRed);
    attributes.SetFixedThickness(kBoldLine);
    return attributes;
}

QOROwnedRep<QOR2DCustomRep> NewOverlayRep(QORGraphicPrimitive* primitive, const QORGraphicAttributeSet& attributes) {
    QOROwnedRep<QOR2DCustomRep> rep(new QOR2DCustomRep(primitive, attributes));
    QOR2DBoundingBox everywhere;
    everywhere.SetInfinite();
    rep->SetBoundingElement(everywhere);
    return rep;
}

QORRgba BackgroundOf(const QORViewer& viewer) {
    float red = 0, green = 0, blue = 0;
    viewer.GetBackgroundColor(&red, &green, &blue);
    return QORRgba::FromFloats(red, green, blue);
}

void SetSurroundingsLook(QORRep& rep, unsigned mode) {
    // In place, the picked rep is faded so that its sub-elements stand out: shaded, without edges,
    // and with opacity as the property named for inheritance.
    if (mode == QORPathViewer::InPlace) {
        rep.SetColorRGBA(0, 0, 0, kSurroundingsOpacity);
        rep.SetInheritanceMode(QORInheritance::Opacity);
        rep.SetTransparentMode(1);
        rep.SetViewMode(QORViewMode::Shading, 1);
        rep.SetViewMode(QORViewMode::Edges, 0);
    }
    rep.SetLowlightMode(mode == QORPathViewer::LowLit);
}

QORGraphicAttributeSet InPlaceLook(const QORPickPath& path, int element) {
    // Starts from the element's own look where it has one, copied so that the model's attributes
    // stay as they are.
    const QORGraphicAttributeSet* own = path.GetLeafRep()->GetGraphicAttribut(element);
    QORGraphicAttributeSet attributes = own ? *own : Unpickable();
    attributes.SetLineType(kDottedLine);
    attributes.SetType(QORGraphicAttributeSet::SkinType);
    if (QORGetFaceHLDrill())
        attributes.SetHighlightMode(1);
    if (path.GetDimension() == 1)
        attributes.SetFixedThickness(kBoldLine);
    return attributes;
}

void AddSubElements(const QORPickPath& path, unsigned mode, QOR3DCustomRep& rep) {
    // Framed pictures show no separate sub-elements, and a leaf that is not surfacic gets none in
    // any mode.
    if (mode == QORPathViewer::Framed || !QORKindCast<QORSurfacicRep>(path.GetLeafRep()))
        return;
    for (const int element : path.GetSubElementList()) {
        // Detach passes the reference on to the rep instead of dropping it at the end of the loop
        // body.
        QORRef<QORGraphicPrimitive> primitive(path.GetLeafRep()->GetGeomElement(element));
        rep.AddGP(primitive.Detach(), mode == QORPathViewer::InPlace ? InPlaceLook(path, element) : BoldRed());
    }
}

/// Narrows `camera`, a copy of the viewer's, to the square between two pixels of the viewer.
void NarrowTo(QOR3DViewpoint& camera, const QORViewer& viewer, QORMathPoint2Df corner, QORMathPoint2Df opposite) {
    const QOR3DViewpoint& main = viewer.GetMain3DViewpoint();
    // A pixel stands for a whole ray in the model; the middle of that ray serves as its point.
    const auto middleOfRay = [&](QORMathPoint2Df pixel) {
        QORMathPointf first, second;
        viewer.GetVizViewer()->ComputeModelFromPixel(main, pixel.x, pixel.y, first, second);
        return Midpoint(first, second);
    };
    const QORMathPointf centre = Midpoint(middleOfRay(corner), middleOfRay(opposite));
    const float side = std::abs(opposite.y - corner.y);
    const QORSupport& support = viewer.GetSupport();

    if (main.GetProjectionType() == QOR3DViewpoint::Parallel) {
        // The distance to the corner is half a diagonal. Dividing by the root of 2 gives half a
        // side, and dividing by the margin cancels the room that Reframe adds: 141.4 gives 100,
        // then 95.2, which Reframe widens to 100 again.
        const float radius = centre.DistanceTo(middleOfRay(corner)) / (std::numbers::sqrt2_v<float> * kReframeMargin);
        camera.Reframe(side, side, support.GetMMInSupportUnit(), support.GetRatioWH(), {centre, radius});
    } else {
        // With any other projection the eye stays in place. The angle shrinks with the share of
        // the height, so 120 pixels out of 600 take a fifth of it, and the camera turns towards
        // the centre of the square.
        camera.SetAngle(main.GetAngle() * side / static_cast<float>(main.GetProjection(support).viewport.height));
        camera.SetSightDirection(centre - main.GetOrigin());
    }
}

/// Makes the corners outside the disc transparent.
void RoundPicture(QORPixelImage& picture) {
    // The radius is half the width in both directions, so the picture is expected to be square.
    // For 100 by 100, x and y run from -50 to 49: the first corner gives 5000, more than 2500, and
    // gets alpha 0.
    const int halfWidth = picture.GetWidth() / 2;
    const int halfHeight = picture.GetHeight() / 2;
    // One pointer runs through the whole picture, so rows must follow each other without padding
    // and each pixel must be laid out as a QORRgba.
    unsigned char* pixel = picture.GetPixelsToModify();
    for (int y = -halfHeight; y < picture.GetHeight() - halfHeight; ++y) {
        for (int x = -halfWidth; x < picture.GetWidth() - halfWidth; ++x, pixel += sizeof(QORRgba))
            pixel[offsetof(QORRgba, a)] = x * x + y * y > halfWidth * halfWidth ? 0 : 255;
    }
}

}  // namespace

QORPathViewer::QORPathViewer(QORViewer* viewer, float left, float top, float width, float height, QORPickPath* path,
                             unsigned mode)
    : m_viewer(viewer), m_left(left), m_width(width), m_height(height), m_mode(mode) {
    if (!viewer)
        return;
    // Given from the top, kept from the bottom: top 100 and height 200 in a support of 600 give
    // 300. CreateViewer needs it for the centre of the circle, so it comes first.
    m_bottom = static_cast<float>(viewer->GetSupport().GetHeight()) - top - height;
    CreateViewer();
    if (!LeavesPicturesToPanel())
        ChangePath(path);
}

QORPathViewer::~QORPathViewer() = default;

bool QORPathViewer::LeavesPicturesToPanel() const {
    return QORGetAuxiliaryDrillViewer() && QORKindCast<QOR3DViewer>(m_viewer.Get());
}

void QORPathViewer::CreateViewer() {
    if (m_width == 0 || m_height == 0)
        return;
    const QORMathPoint2Df centre(m_left + m_width / 2, m_bottom + m_height / 2);
    const auto newCircle = [&](bool filled) {
        return new QOR2DArcCircleGP({std::trunc(centre.x), std::trunc(centre.y)}, std::trunc(m_width / 2), 0, QOR2PI,
                                    filled);
    };
    m_ring = NewOverlayRep(newCircle(false), BoldRed());
    if (LeavesPicturesToPanel())
        return;

    const QORUnicodeString text = QORMsgCatalog("QORPathViewer").BuildMessage("Background");
    m_background = NewOverlayRep(newCircle(true), Unpickable(BackgroundOf(*m_viewer.Get())));
    m_background->AddGP(new QOR2DAnnotationTextGP(centre, text, QORAnchorCenter, m_height / kTextLinesInHeight),
                        Unpickable(kBlack));
}

// The disc with its text stands in while there is no picture. The result is null when there is
// neither, so callers must be ready for that.
QOR2DRep* QORPathViewer::GetPathViewerMainRep() const {
    return m_picture ? m_picture.get() : m_background.get();
}

void QORPathViewer::ChangePath(QORPickPath* path) {
    // The former picture goes first, so a path that cannot be drawn brings the disc back and not a
    // stale picture. Putting the new rep in the overlay is left to the caller.
    m_picture.reset();
    if (!m_viewer || !path || !path->GetViewpoint() || !path->GetLeafRep())
        return;

    const auto repPath = QORMake<QORRepPath>(&m_viewer->GetMain3DViewpoint());
    repPath->SetFurtive();
    const QOROwnedRep<QORRep> highlight = qor::PutInHighlight(*path, *repPath);
    const QORRef<QORPixelImage> picture =
        path->GetViewpoint()->Is3D() ? PictureIn3D(*path, highlight.get()) : PictureIn2D(*path, highlight.get());
    if (!picture)
        return;

    RoundPicture(*picture);
    auto* primitive = new QOR2DImagePixelGP({m_left, m_bottom}, picture.Get());
    primitive->SetAlphaMode(1);
    m_picture = NewOverlayRep(primitive, Unpickable());
    m_picture->SetViewMode(QORViewMode::Material, 0);
}

// The scenes of the pictures are locals: they let go of the model's rep, and destroy nothing.

QORRef<QORPixelImage> QORPathViewer::PictureIn3D(const QORPickPath& path, QORRep* highlight) const {
    QOR3DBagRep scene, placed, object;
    QOR2DTo3DRep flat;
    QOR3DCustomRep subElements;
    scene.AddChild(placed);
    scene.AddChild(highlight);
    placed.SetMatrix(path.GetMatrix());

    if (QORRep* picked = path.GetLeafRep(); picked->IsA3DRep()) {
        object.AddChild(picked);
        SetSurroundingsLook(object, m_mode);
        AddSubElements(path, m_mode, subElements);
        placed.AddChild(object);
        placed.AddChild(subElements);
        // The scene is put in the space, shown or hidden, that the viewer displays, since the
        // camera copied from the viewer draws that one.
        scene.SetShowMode(!m_viewer->GetMain3DViewpoint().IsShowSpace());
    } else {
        flat.AddChild(picked);
        placed.AddChild(flat);
    }
    return CreatePixelImageFromRep(scene);
}

QORRef<QORPixelImage> QORPathViewer::PictureIn2D(const QORPickPath& path, QORRep* highlight) const {
    // The highlight brings the matrices of its path along, so it lies beside the placed rep.
    QOR2DBagRep scene, placed;
    placed.SetMatrix(path.Get2DMatrix());
    placed.AddChild(path.GetLeafRep());
    scene.AddChild(placed);
    scene.AddChild(highlight);
    return CreatePixelImageFromRep(scene);
}

QORRef<QORPixelImage> QORPathViewer::CreatePixelImageFromRep(QOR3DRep& rep) const {
    const QORSupport& support = m_viewer->GetSupport();
    QOR3DViewpoint camera(m_viewer->GetMain3DViewpoint());
    // NarrowTo wants pixels counted from the top, so the bottom is turned back: 600 - 300 = 300
    // for the lower edge, then 300 - 200 = 100 for the upper one.
    const float lower = static_cast<float>(support.GetHeight()) - m_bottom;
    if (m_mode == InPlace)
        NarrowTo(camera, *m_viewer.Get(), {m_left, lower}, {m_left + m_width, lower - m_height});
    else
        camera.Reframe(m_width, m_height, support.GetMMInSupportUnit(), support.GetRatioWH(),
                       rep.GetVisibleSphere(camera.IsShowSpace()));
    return QORAdopt(m_viewer->CreatePictureWithRep(&camera, &rep, int(m_width), int(m_height)));
}

QORRef<QORPixelImage> QORPathViewer::CreatePixelImageFromRep(QOR2DRep& rep) const {
    const QORSupport& support = m_viewer->GetSupport();
    const QOR2DViewpoint& main = m_viewer->GetMain2DViewpoint();
    const auto modelPoint = [&](float x, float y) {
        QORMathPointf point, same;
        m_viewer->GetVizViewer()->ComputeModelFromPixel(main, x, float(support.GetHeight()) - y, point, same);
        return point;
    };
    const QORMathPointf low = modelPoint(m_left, m_bottom), high = modelPoint(m_left + m_width, m_bottom + m_height);
    // In place, the box is the part of the model under the square; in the other modes it is the
    // whole extent of the scene.
    const QOR2DBoundingBox box =
        m_mode == InPlace ? QOR2DBoundingBox(low.x, high.x, low.y, high.y) : rep.GetBoundingElement();

    QOR2DViewpoint camera(main);
    // The picture's millimetre need not be the viewer's.
    camera.SetZoomType(QOR2DViewpoint::HalfHeight);
    // The copy brings the viewer's zoom bounds along; they are replaced before ReframeOn works out
    // the zoom of the picture.
    camera.SetZoomBounds(0, 0);
    camera.ReframeOn(box.GetMin().x, box.GetMax().x, box.GetMin().y, box.GetMax().y, m_width, m_height,
                     support.GetMMInSupportUnit(), support.GetRatioWH());
    return QORAdopt(m_viewer->CreatePictureWithRep(&camera, &rep, int(m_width), int(m_height)));
}
