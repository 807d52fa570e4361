#include <array>

#include "qor/scene/QOR2DAnnotationTextRep.h"
#include "qor/scene/QOR2DImagePixelRep.h"
#include "qor/scene/QOR2DLineRep.h"
#include "qor/scene/QOR2DPointRep.h"
#include "qor/scene/QOR3DCloudOfPointsRep.h"
#include "qor/scene/QOR3DCurvedPipeRep.h"
#include "qor/scene/QOR3DCylinderRep.h"
#include "qor/scene/QOR3DPointRep.h"

QOR_IMPLEMENT_CLASS(QOR2DAnnotationTextRep, QOR2DRep)
QOR_IMPLEMENT_CLASS(QOR2DImagePixelRep, QOR2DRep)
QOR_IMPLEMENT_CLASS(QOR2DLineRep, QOR2DRep)
QOR_IMPLEMENT_CLASS(QOR2DPointRep, QOR2DRep)
QOR_IMPLEMENT_CLASS(QOR3DCloudOfPointsRep, QOR3DRep)
QOR_IMPLEMENT_CLASS(QOR3DCurvedPipeRep, QOR3DRep)
QOR_IMPLEMENT_CLASS(QOR3DCylinderRep, QOR3DRep)
QOR_IMPLEMENT_CLASS(QOR3DPointRep, QOR3DRep)

namespace {

QOR2DLineGP* NewSegment(const QORMathPoint2Df& start, const QORMathPoint2Df& end) {
    const float points[] = {start.x, start.y, end.x, end.y};
    return new QOR2DLineGP(points, 2);
}

}  // namespace

QOR2DAnnotationTextRep::QOR2DAnnotationTextRep(const QORMathPoint2Df& position, const QORUnicodeString& text,
                                               int anchor, float height)
    : QORSinglePrimitiveRep(new QOR2DAnnotationTextGP(position, text, anchor, height)) {}

QOR2DImagePixelRep::QOR2DImagePixelRep(const QORMathPoint2Df& position, QORPixelImage* image, int zoomable, int offsetX,
                                       int offsetY, int alphaMode)
    : QORSinglePrimitiveRep(new QOR2DImagePixelGP(position, image, zoomable, offsetX, offsetY, alphaMode)) {}

QOR2DLineRep::QOR2DLineRep(const QORMathPoint2Df& start, const QORMathPoint2Df& end)
    : QORSinglePrimitiveRep(NewSegment(start, end)) {}

void QOR2DLineRep::Modify(const QORMathPoint2Df& start, const QORMathPoint2Df& end) {
    SetPrimitive(NewSegment(start, end));
}

QOR2DPointRep::QOR2DPointRep(const QORMathPoint2Df& point, int symbol)
    : QORSinglePrimitiveRep(new QOR2DMarkerGP(std::array{point.x, point.y}.data(), 1, symbol)) {}

QOR3DPointRep::QOR3DPointRep(const QORMathPointf& point, int symbol)
    : QORSinglePrimitiveRep(new QOR3DMarkerGP(std::array{point.x, point.y, point.z}.data(), 1, symbol)) {}

QOR3DCloudOfPointsRep::QOR3DCloudOfPointsRep(const float* points, int count, int symbol)
    : QORSinglePrimitiveRep(new QOR3DMarkerGP(points, count, symbol)) {}

QOR3DCylinderRep::QOR3DCylinderRep(const QORMathPointf& start, const QORMathPointf& end, float radius,
                                   const QORGraphicAttributeSet* attributes)
    : QORSinglePrimitiveRep(new QOR3DCylinderGP(start, end - start, radius)) {
    if (attributes)
        SetGraphicAttributeSet(*attributes);
    else
        GetGraphicAttributeSet().SetType(QORGraphicAttributeSet::VolumeType);
}

QOR3DCurvedPipeRep::QOR3DCurvedPipeRep(const QORMathPointf& center, const QORMathDirectionf& axis,
                                       const QORMathPointf& start, float angle, float radius)
    : QORSinglePrimitiveRep(new QOR3DCurvedPipeGP(center, axis, start, angle, radius)) {
    GetGraphicAttributeSet().SetType(QORGraphicAttributeSet::VolumeType);
}
