/*
 * Writes the look of scene reps and reads properties of the model objects behind them. Colours and
 * opacity go to attribute sets, symbols and visibility to the rep itself. FilterOut and FilterIn
 * form a pair around the show-free flag: the first raises it and hides the rep, the second lowers
 * it and reads the object's own show state again.
 */
#include "contract/visu/RepLook.h"

#include "qor/contract/QORIVisProperties.h"
#include "qor/scene/QOR2DPointRep.h"
#include "qor/scene/QOR3DCloudOfPointsRep.h"
#include "qor/scene/QOR3DPointRep.h"

namespace qor {

QORGraphicAttributeSet* EdgeSetOf(QORSurfacicRep& body) {
    if (!body.GeomEdgesAttribut() && body.GeomNumberOfEdges() > 0) {
        QORGraphicAttributeSet set;
        set.SetType(QORGraphicAttributeSet::EdgeType);
        body.SetGeomEdgesAttribut(set);
    }
    // Asked of the body again, because `set` ended with the block above.
    return body.GeomEdgesAttribut();
}

void SetTrueColor(QORGraphicAttributeSet& set, int red, int green, int blue, int alpha) {
    set.SetColorRGBA(red, green, blue, alpha);
    set.SetColor(QORGraphicAttributeSet::kTrueColor);
}

void SetOpacity(QORGraphicAttributeSet& set, int opacity) {
    int red, green, blue, alpha;
    set.GetColorRGBA(red, green, blue, alpha);
    SetTrueColor(set, red, green, blue, opacity);
    // 255 turns transparency off, 254 or less turns it on.
    set.SetTransparentMode(opacity < kOpaque);
}

void SetSymbol(QORRep& rep, int symbol) {
    if (auto* points3D = QORKindCast<QOR3DPointRep>(&rep))
        points3D->SetSymbol(symbol);
    else if (auto* points2D = QORKindCast<QOR2DPointRep>(&rep))
        points2D->SetSymbol(symbol);
    else if (auto* cloud = QORKindCast<QOR3DCloudOfPointsRep>(&rep))
        cloud->SetSymbolType(symbol);
}

void SetShown(QORRep& rep, bool shown) {
    // The rep's mode counts the other way round: 0 is shown, 1 is hidden.
    rep.SetShowMode(!shown);
}

QORVisPropertiesValues ReadGlobalProperty(const QORBaseUnknown* object, QORVisPropertyType type) {
    auto properties = Query<QORIVisProperties>(object);
    return properties ? ReadGlobalProperty(*properties, type) : QORVisPropertiesValues();
}

QORVisPropertiesValues ReadGlobalProperty(QORIVisProperties& properties, QORVisPropertyType type) {
    QORVisPropertiesValues values;
    properties.GetPropertiesAtt(values, type, QORVPGlobalType, 0, 0);
    return values;
}

void FilterOut(QORRep& rep) {
    if (rep.IsShowFree())
        return;
    rep.SetShowFreeMode(1);
    SetShown(rep, false);
}

void FilterIn(QORRep& rep, const QORBaseUnknown* object) {
    // Show-free alone is not enough: a rep that is show-free yet visible was not put in that state
    // by FilterOut.
    if (!rep.IsShowFree() || !rep.IsHidden())
        return;
    rep.SetShowFreeMode(0);
    if (!Query<QORIVisProperties>(object))
        return;
    // Shown is the answer if GetShow leaves the variable as it is.
    QORShowAttribut show = QORShowAttr;
    ReadGlobalProperty(object, QORVPShow).GetShow(show);
    if (show == QORShowAttr || show == QORNoShowAttr)
        SetShown(rep, show == QORShowAttr);
}

}  // namespace qor
