// From QORIVisProperties to the rep.

#include <initializer_list>

#include "contract/VisuFilter.h"
#include "contract/visu/RepLook.h"
#include "qor/contract/QORExtIVisu.h"
#include "qor/contract/QORIGraphicMaterial.h"
#include "qor/manager/QORShowNotif.h"
#include "qor/manager/l_QORVisManager.h"

namespace {

using Types = std::initializer_list<QORVisPropertyType>;

// Used both to read and to apply a mesh look, so a type added here is handled on both sides.
// Colour comes before opacity.
constexpr Types kMeshTypes = {QORVPColor, QORVPOpacity};
// Shared by edges and lines, which are read from different geometry types but end up on the same
// attribute sets.
constexpr Types kLineTypes = {QORVPColor, QORVPLineType, QORVPWidth};

/// The properties that an assembly node may impose, and the codes that impose each or stop imposing it.
struct Inheritable {
    QORVisPropertyType type;
    int mode;
    int stop;
};
// `SetAsmGraphicAttribute` walks these rows in order.
constexpr Inheritable kInheritables[] = {{QORVPColor, QORInheritance::Color, QORInheritance::StopColor},
                                         {QORVPLineType, QORInheritance::LineType, QORInheritance::StopLineType},
                                         {QORVPWidth, QORInheritance::Width, QORInheritance::StopWidth},
                                         {QORVPOpacity, QORInheritance::Opacity, QORInheritance::StopOpacity}};

// With `QORVPAllPropertyType` as the selection, each type passes. With `QORVPShow`, only
// `QORVPShow` does.
bool Selects(QORVisPropertyType selection, QORVisPropertyType type) {
    return selection == type || selection == QORVPAllPropertyType;
}

bool IsInherited(const QORVisPropertiesValues& values, QORVisPropertyType type) {
    // The answer of `GetInheritance` is not looked at, so the zero is what makes a type without
    // inheritance data count as not inherited. Any other number counts as inherited.
    unsigned inherited = 0;
    values.GetInheritance(type, inherited);
    return inherited;
}

// Adds to `values` one type at a time. A read that brings nothing is not reported here: it shows
// up later, when the getter of that value does not answer `S_OK`.
void Read(QORIVisProperties* properties, int geometryType, Types types, QORVisPropertiesValues& values) {
    if (!properties)
        return;
    for (QORVisPropertyType type : types)
        properties->GetPropertiesAtt(values, type, geometryType, 0, 0);
}

// Writes one property, and only if `values` holds it; otherwise the set keeps what it had. Types
// other than these four, `QORVPAllPropertyType` included, match no branch and do nothing. A new
// colour is written with the alpha already in the set, so changing the colour alone does not lose
// the opacity.
void ApplyOne(QORGraphicAttributeSet& set, QORVisPropertyType type, const QORVisPropertiesValues& values) {
    // Left without a value on purpose: each is read only after the getter in the same condition
    // has answered `S_OK`.
    unsigned red, green, blue, value;
    if (type == QORVPColor && values.GetColor(red, green, blue) == S_OK)
        qor::SetTrueColor(set, red, green, blue, set.GetAlpha());
    else if (type == QORVPOpacity && values.GetOpacity(value) == S_OK)
        qor::SetOpacity(set, value);
    else if (type == QORVPLineType && values.GetLineType(value) == S_OK)
        set.SetLineType(value);
    else if (type == QORVPWidth && values.GetWidth(value) == S_OK)
        set.SetThickness(value);
}

/// Applies `selection`, where all types mean those in `all`.
void Apply(QORGraphicAttributeSet& set, QORVisPropertyType selection, Types all, const QORVisPropertiesValues& values) {
    // A single type is not checked against `all`. The point setter relies on this being harmless
    // for `QORVPSymbol`, which `ApplyOne` ignores.
    if (selection != QORVPAllPropertyType)
        return ApplyOne(set, selection, values);
    for (QORVisPropertyType type : all)
        ApplyOne(set, type, values);
}

// Outline excludes the other two, which can be combined: 5 (1 + 4) gives Outline alone, 6 (2 + 4)
// gives Edges and Shading, and 0 gives no mode at all.
int ViewModeOf(int style) {
    constexpr int kOutlineStyle = 1, kEdgesStyle = 2, kShadingStyle = 4;
    if (style & kOutlineStyle)
        return QORViewMode::Outline;
    return (style & kEdgesStyle ? int{QORViewMode::Edges} : 0) |
           (style & kShadingStyle ? int{QORViewMode::Shading} : 0);
}

}  // namespace

void QORExtIVisu::SetGraphicMaterial() {
    QORRep* rep = GetStoredRep();
    auto stack = Query<QORIGraphicMaterial>(this);
    if (!rep || !stack)
        return;
    QORGraphicMaterial* material = stack->GetGraphicMaterial();
    // A null material is handed over too, so the rep does not keep a material that the object no
    // longer has.
    rep->SetGraphicMaterial(material);
    rep->SetMaterialInheritance(stack->GetInheritanceMode());
    if (material)
        rep->SetIsValidTC(0);
}

/// False when the object has none of the standard geometry types.
bool QORExtIVisu::ApplyVisProperties(QORIVisProperties& properties) {
    // Collects the answer: one defined geometry type is enough to make it true. The caller falls
    // back on the whole object's interface when it stays false.
    bool applied = false;
    // Tests and records in one step, so a geometry type must be tested through this lambda to
    // count in the answer.
    const auto has = [&](int geometryType) {
        const bool defined = properties.IsGeomTypeDefined(geometryType) == S_OK;
        applied |= defined;
        return defined;
    };
    if (has(QORVPGlobalType)) {
        // Unlike SetGlobalGraphicAttribute, this sends no QORShowNotif: nothing has changed for the listeners.
        QORVisPropertiesValues values;
        // One read serves the five setters below. Each of them asks for the stored rep afresh and
        // accepts null, because the layer filter may destroy the rep between two steps.
        GetGlobalGraphicAttribute(&properties, values);
        SetShowGraphicAttribute(GetStoredRep(), values);
        // Without this test, an object with no layer of its own would still be put through the
        // layer filter, as `kNoLayer`.
        if (values.IsLayerOctetSet())
            SetLayerGraphicAttribute(GetStoredRep(), values);
        SetPickGraphicAttribute(GetStoredRep(), values);
        SetLowIntGraphicAttribute(GetStoredRep(), values);
        SetRenderingGraphicAttribute(GetStoredRep(), values);
    }
    if (has(QORVPPoint))
        SetPointGraphicAttribute(&properties);
    if (has(QORVPLine))
        SetLineGraphicAttribute(&properties);
    if (has(QORVPMesh))
        SetMeshGraphicAttribute(&properties);
    // Edges come after lines because both may write the same attribute sets: where an object
    // defines the two, the edge values are the ones that stay.
    if (has(QORVPEdge))
        SetEdgeGraphicAttribute(&properties);
    // Writes the rep's own attribute set, as the point step does, so an imposed colour replaces a
    // point colour set above.
    if (has(QORVPAsm))
        SetAsmGraphicAttribute(&properties);
    // Called whatever was found above, and without effect on the answer.
    SetOtherGeomTypeGraphicAttribute(&properties);
    return applied;
}

void QORExtIVisu::GetGlobalGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values) {
    Read(properties, QORVPGlobalType, {QORVPShow, QORVPLayer, QORVPPick, QORVPLowInt, QORVPRenderingStyle}, values);
}

// Reads everything, then applies everything through the overload that takes a rep. The other
// geometry types follow the same pattern; this one also sends the show notification.
void QORExtIVisu::SetGlobalGraphicAttribute(QORIVisProperties* properties) {
    QORVisPropertiesValues values;
    GetGlobalGraphicAttribute(properties, values);
    SetGlobalGraphicAttribute(GetStoredRep(), QORVPAllPropertyType, values);
}

void QORExtIVisu::GetMeshGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values) {
    Read(properties, QORVPMesh, kMeshTypes, values);
}

void QORExtIVisu::SetMeshGraphicAttribute(QORIVisProperties* properties) {
    QORVisPropertiesValues values;
    GetMeshGraphicAttribute(properties, values);
    SetMeshGraphicAttribute(GetStoredRep(), QORVPAllPropertyType, values);
}

void QORExtIVisu::GetEdgeGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values) {
    Read(properties, QORVPEdge, kLineTypes, values);
}

void QORExtIVisu::SetEdgeGraphicAttribute(QORIVisProperties* properties) {
    QORVisPropertiesValues values;
    GetEdgeGraphicAttribute(properties, values);
    SetEdgeGraphicAttribute(GetStoredRep(), QORVPAllPropertyType, values);
}

void QORExtIVisu::GetLineGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values) {
    Read(properties, QORVPLine, kLineTypes, values);
}

void QORExtIVisu::SetLineGraphicAttribute(QORIVisProperties* properties) {
    QORVisPropertiesValues values;
    GetLineGraphicAttribute(properties, values);
    SetLineGraphicAttribute(GetStoredRep(), QORVPAllPropertyType, values);
}

void QORExtIVisu::GetPointGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values) {
    Read(properties, QORVPPoint, {QORVPColor, QORVPSymbol}, values);
}

void QORExtIVisu::SetPointGraphicAttribute(QORIVisProperties* properties) {
    QORVisPropertiesValues values;
    GetPointGraphicAttribute(properties, values);
    SetPointGraphicAttribute(GetStoredRep(), QORVPAllPropertyType, values);
}

void QORExtIVisu::GetAsmGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values) {
    // The inheritance flags are read along with the values, as `SetAsmGraphicAttribute` needs both
    // to decide what is imposed.
    Read(properties, QORVPAsm, {QORVPInheritance, QORVPColor, QORVPOpacity, QORVPLineType, QORVPWidth}, values);
}

void QORExtIVisu::SetAsmGraphicAttribute(QORIVisProperties* properties) {
    QORVisPropertiesValues values;
    GetAsmGraphicAttribute(properties, values);
    SetAsmGraphicAttribute(GetStoredRep(), QORVPAllPropertyType, values);
}

// The entry for a change of one property, used by `ModifyAttribute`. A geometry type without a
// case goes to `SetOtherGeomTypeGraphicAttribute` with its number.
void QORExtIVisu::SetGraphicAttribute(QORRep* rep, int geometryType, QORVisPropertyType type,
                                      QORVisPropertiesValues& values) {
    switch (geometryType) {
        case QORVPGlobalType: return SetGlobalGraphicAttribute(rep, type, values);
        case QORVPMesh: return SetMeshGraphicAttribute(rep, type, values);
        case QORVPEdge: return SetEdgeGraphicAttribute(rep, type, values);
        case QORVPLine: return SetLineGraphicAttribute(rep, type, values);
        case QORVPPoint: return SetPointGraphicAttribute(rep, type, values);
        case QORVPAsm: return SetAsmGraphicAttribute(rep, type, values);
        default: return SetOtherGeomTypeGraphicAttribute(rep, geometryType, type, values);
    }
}

// Takes one type at a time: `QORVPAllPropertyType` changes nothing here, since no list says what
// "all" would mean for a bare set.
void QORExtIVisu::SetGraphicAttributeSet(QORGraphicAttributeSet* attributes, QORVisPropertyType type,
                                         const QORVisPropertiesValues& values) {
    if (attributes)
        ApplyOne(*attributes, type, values);
}

void QORExtIVisu::SetGlobalGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values) {
    if (!rep)
        return;
    // A listener of the show notification, or the layer filter, may destroy the rep.
    const auto weak = QORAdopt(rep->GetRepWeakRef());
    // The only step that may use `rep` directly, as nothing has run yet that could destroy it.
    // Those below go back to the weak reference, and the setters return at once on null.
    if (Selects(type, QORVPShow))
        SetShowGraphicAttributeAndNotif(rep, values);
    if (Selects(type, QORVPLayer))
        SetLayerGraphicAttribute(weak->GetRep(), values);
    if (Selects(type, QORVPPick))
        SetPickGraphicAttribute(weak->GetRep(), values);
    if (Selects(type, QORVPLowInt))
        SetLowIntGraphicAttribute(weak->GetRep(), values);
    if (Selects(type, QORVPRenderingStyle))
        SetRenderingGraphicAttribute(weak->GetRep(), values);
}

void QORExtIVisu::SetMeshGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values) {
    if (rep)
        qor::ForEachFaceSet(*rep, [&](QORGraphicAttributeSet& set) { Apply(set, type, kMeshTypes, values); });
}

void QORExtIVisu::SetEdgeGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values) {
    if (!rep)
        return;
    const auto apply = [&](QORGraphicAttributeSet& set) { Apply(set, type, kLineTypes, values); };
    // A surfacic rep keeps its edges in one set of its own, and is left alone when it has none.
    // For other reps each line set is written.
    auto* body = QORKindCast<QORSurfacicRep>(rep);
    if (!body)
        qor::ForEachLineSet(*rep, apply);
    else if (QORGraphicAttributeSet* set = qor::EdgeSetOf(*body))
        apply(*set);
}

void QORExtIVisu::SetLineGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values) {
    QORExtIVisu::SetEdgeGraphicAttribute(rep, type, values);  // an override for edges leaves lines alone
}

void QORExtIVisu::SetPointGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values) {
    if (!rep)
        return;
    // The symbol belongs to the rep and not to the attribute set, so it is handled apart from the
    // colour.
    if (unsigned symbol; Selects(type, QORVPSymbol) && values.GetSymbol(symbol) == S_OK)
        qor::SetSymbol(*rep, symbol);
    Apply(rep->GetGraphicAttributeSet(), type, {QORVPColor}, values);
}

void QORExtIVisu::SetAsmGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values) {
    if (!rep)
        return;
    QORGraphicAttributeSet& set = rep->GetGraphicAttributeSet();
    // A single value, such as a new width, is written without touching what the node imposes.
    if (!Selects(type, QORVPInheritance))
        return ApplyOne(set, type, values);

    // Clears the modes of the previous look first. The calls in the loop add to one another, so an
    // old mode would otherwise stay on.
    rep->SetInheritanceMode(QORInheritance::None);
    for (const Inheritable& property : kInheritables) {
        const bool inherited = IsInherited(values, property.type);
        if (type == QORVPInheritance) {
            // A change of inheritance alone only imposes; the whole look also says what is not imposed.
            if (inherited)
                rep->SetInheritanceMode(property.mode);
            continue;
        }
        // For a whole look with only the colour inherited, the modes set are Color, StopLineType,
        // StopWidth and StopOpacity.
        rep->SetInheritanceMode(inherited ? property.mode : property.stop);
        // A value that is not imposed is not written, even if the object holds one.
        if (!inherited)
            continue;
        ApplyOne(set, property.type, values);
        // An imposed colour brings its opacity along, since `ApplyOne` would otherwise leave the
        // alpha the set had before. This holds even when opacity is not inherited itself.
        if (property.type == QORVPColor)
            ApplyOne(set, QORVPOpacity, values);
    }
}

void QORExtIVisu::SetShowGraphicAttribute(QORRep* rep, QORVisPropertiesValues& values) {
    QORShowAttribut show;
    // A show-free rep keeps its state. Both "show" and "show free" make other reps visible, and
    // any other value hides them.
    if (rep && !rep->IsShowFree() && values.GetShow(show) == S_OK)
        qor::SetShown(*rep, show == QORShowAttr || show == QORShowFreeAttr);
}

void QORExtIVisu::SetShowGraphicAttributeAndNotif(QORRep* rep, QORVisPropertiesValues& values) {
    SetShowGraphicAttribute(rep, values);
    l_QORVisManager* manager = l_QORVisManager::GetLetterVisManager();
    // Depends on the value alone: listeners are told even when there is no rep or when the rep is
    // show free. The rep is not used after the dispatch, as a listener may have destroyed it.
    if (QORShowAttribut show; manager && values.GetShow(show) == S_OK) {
        QORShowNotif notification(GetImpl(), show);
        manager->Dispatch(notification);
    }
}

void QORExtIVisu::SetLayerGraphicAttribute(QORRep* rep, QORVisPropertiesValues& values) {
    auto filter = qor::VisuFilter();
    if (!rep || !filter)
        return;
    // Stays when `values` holds no layer: the rep then keeps its layer number, but the filter is
    // still asked.
    unsigned layer = QORIVisuFilter::kNoLayer;
    if (values.GetLayer(layer) == S_OK)
        rep->SetLayerNumber(layer);

    // The filter is the application's, and may destroy the rep.
    const auto weak = QORAdopt(rep->GetRepWeakRef());
    // Only `S_OK` lets the rep in; another success code such as `S_FALSE` filters it out.
    const bool passes = filter->FilterLayer(this, layer) == S_OK;
    rep = weak->GetRep();
    if (rep && passes)
        qor::FilterIn(*rep, this);
    else if (rep)
        qor::FilterOut(*rep);
}

void QORExtIVisu::SetPickGraphicAttribute(QORRep* rep, QORVisPropertiesValues& values) {
    if (unsigned pick; rep && values.GetPick(pick) == S_OK)
        rep->SetPickMode(qor::RepPickMode(pick));
}

void QORExtIVisu::SetLowIntGraphicAttribute(QORRep* rep, QORVisPropertiesValues& values) {
    if (unsigned lowIntensity; rep && values.GetLowInt(lowIntensity) == S_OK)
        rep->SetLowlightMode(lowIntensity);
}

void QORExtIVisu::SetRenderingGraphicAttribute(QORRep* rep, QORVisPropertiesValues& values) {
    int style;
    if (!rep || values.GetRenderingStyle(style) != S_OK)
        return;
    // Switches all modes off before switching the wanted ones on, or modes of the former style
    // would remain: going from 6 to 4 must drop the edges.
    rep->SetViewMode(QORViewMode::All, /*on=*/0, /*asStyle=*/1);
    rep->SetViewMode(ViewModeOf(style), /*on=*/1, /*asStyle=*/1);
}
