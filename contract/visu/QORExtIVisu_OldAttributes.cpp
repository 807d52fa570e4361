// The choice between the two ways of describing a look, and the older one: from the per-geometry interfaces to the rep.

#include <optional>

#include "contract/visu/RepLook.h"
#include "platform/system/objects/ClassAnswers.h"
#include "qor/contract/QORExtIVisu.h"
#include "qor/contract/QORIAsmGraphicProperties.h"
#include "qor/contract/QORIEdgeGraphicProperties.h"
#include "qor/contract/QORIGraphicMaterial.h"
#include "qor/contract/QORIGraphicProperties.h"
#include "qor/contract/QORILineicGraphicProperties.h"
#include "qor/contract/QORIMeshGraphicProperties.h"
#include "qor/contract/QORIPointGraphicProperties.h"

namespace {

constexpr int kNotInherited = QORIAsmGraphicProperties::kNotInherited;

/// Every interface through which an object may describe its look.
const IID* const kLookInterfaces[] = {
    &IID_QORIVisProperties,          &IID_QORIAsmGraphicProperties,    &IID_QORIGraphicProperties,
    &IID_QORIPointGraphicProperties, &IID_QORILineicGraphicProperties, &IID_QORIEdgeGraphicProperties,
    &IID_QORIMeshGraphicProperties,  &IID_QORIGraphicMaterial,
};

/// What `GetColor` answers. White where it writes nothing.
struct Color {
    template <class Interface>
    explicit Color(Interface& properties) : answer(properties.GetColor(red, green, blue)) {}

    void ApplyTo(QORGraphicAttributeSet& set) const { qor::SetTrueColor(set, red, green, blue, qor::kOpaque); }
    void ApplyTo(QORGraphicAttributeSet& set, int opacity) const {
        ApplyTo(set);
        qor::SetOpacity(set, opacity);
    }

    int red = 255, green = 255, blue = 255;
    int answer;
};

template <class Interface>
void ApplyStroke(Interface& properties, QORGraphicAttributeSet& set) {
    set.SetLineType(properties.GetLineType());
    set.SetThickness(properties.GetThickness());
}

template <class Interface>
void ApplyPickMode(Interface& properties, QORGraphicAttributeSet& set) {
    set.SetPickMode(qor::RepPickMode(properties.GetPickMode()));
}

void ApplyPoint(QORIPointGraphicProperties& point, QORRep& rep) {
    Color(point).ApplyTo(rep.GetGraphicAttributeSet());
    qor::SetSymbol(rep, point.GetPointType());
    ApplyPickMode(point, rep.GetGraphicAttributeSet());
}

void ApplyLineic(QORILineicGraphicProperties& lineic, QORRep& rep) {
    const Color color(lineic);
    qor::ForEachLineSet(rep, [&](QORGraphicAttributeSet& set) {
        color.ApplyTo(set);
        ApplyStroke(lineic, set);
    });
    ApplyPickMode(lineic, rep.GetGraphicAttributeSet());
}

void ApplyEdge(QORIEdgeGraphicProperties& edge, QORRep& rep) {
    auto* body = QORKindCast<QORSurfacicRep>(&rep);
    QORGraphicAttributeSet* set = body ? qor::EdgeSetOf(*body) : &rep.GetGraphicAttributeSet();
    if (!set)
        return;
    Color(edge).ApplyTo(*set);
    ApplyStroke(edge, *set);
    ApplyPickMode(edge, *set);
}

void ApplyMesh(QORIMeshGraphicProperties& mesh, QORRep& rep) {
    const Color color(mesh);
    const int opacity = mesh.GetOpacity();
    const int pickMode = qor::RepPickMode(mesh.GetPickMode());
    qor::ForEachFaceSet(rep, [&](QORGraphicAttributeSet& set) {
        color.ApplyTo(set, opacity);
        set.SetPickMode(pickMode);
    });
}

void ApplyAssembly(QORIAsmGraphicProperties& assembly, QORGraphicAttributeSet& set) {
    set.SetInheritanceMode(QORInheritance::None);
    if (const Color color(assembly); color.answer != kNotInherited) {
        color.ApplyTo(set, assembly.GetOpacity());
        set.SetInheritanceMode(QORInheritance::Color | QORInheritance::Opacity);
    }
    if (int lineType = set.GetLineType(); assembly.GetLineType(lineType) != kNotInherited) {
        set.SetLineType(lineType);
        set.SetInheritanceMode(QORInheritance::LineType);
    }
    if (int thickness = set.GetThickness(); assembly.GetThickness(thickness) != kNotInherited) {
        set.SetThickness(thickness);
        set.SetInheritanceMode(QORInheritance::Width);
    }
    ApplyPickMode(assembly, set);
}

void ApplyWholeObject(QORIGraphicProperties& properties, QORGraphicAttributeSet& set) {
    if (const Color color(properties); color.answer) {
        color.ApplyTo(set, properties.GetOpacity());  // with the true-colour index, or it would never show
        set.SetInheritanceMode(QORInheritance::Color | QORInheritance::Opacity);
    } else {
        set.SetInheritanceMode(QORInheritance::None);
    }
    ApplyStroke(properties, set);
    ApplyPickMode(properties, set);
}

/// None for an assembly node that only groups others. The whole object's properties count only without an assembly.
std::optional<QORShowMode> ShowModeOf(QORIAsmGraphicProperties* assembly, QORIGraphicProperties* properties) {
    if (assembly)
        return assembly->IsAssociatedToShape() ? std::optional(assembly->GetShowMode()) : std::nullopt;
    return properties ? std::optional(properties->GetShowMode()) : std::nullopt;
}

void ApplyShowMode(std::optional<QORShowMode> mode, QORRep& rep) {
    if (!rep.IsShowFree() && (mode == QORNoShow || mode == QORShow || mode == QORShowModeFree))
        qor::SetShown(rep, mode != QORNoShow);
}

}  // namespace

/// A rep with children passes the properties on to their objects, and keeps its own look.
template <class Interface>
bool QORExtIVisu::ApplyOldInterface(void (*apply)(Interface&, QORRep&)) {
    auto properties = Query<Interface>(GetImpl());
    if (!properties)
        return false;
    if (!PropagateAttribut(properties, Interface::ClassId()))
        if (QORRep* rep = GetStoredRep())
            apply(*properties, *rep);
    return true;
}

/// False when the object answers none of the per-geometry interfaces. The caller asks once for what more than one step
/// reads: the newer properties interface, the assembly interface and, without one, the whole-object interface.
bool QORExtIVisu::ApplyOldProperties(QORIVisProperties* visProperties, QORIAsmGraphicProperties* assembly,
                                     QORIGraphicProperties* properties) {
    ApplyShowMode(ShowModeOf(assembly, properties), *GetStoredRep());
    if (visProperties) {
        QORVisPropertiesValues layer = qor::ReadGlobalProperty(*visProperties, QORVPLayer);
        SetLayerGraphicAttribute(GetStoredRep(), layer);
    }

    bool applied = ApplyOldInterface(ApplyPoint);
    applied |= ApplyOldInterface(ApplyLineic);
    applied |= ApplyOldInterface(ApplyEdge);
    applied |= ApplyOldInterface(ApplyMesh);

    if (QORRep* rep = GetStoredRep(); rep && assembly)
        ApplyAssembly(*assembly, rep->GetGraphicAttributeSet());
    return applied || assembly;
}

void QORExtIVisu::SetGraphicAttribut() {
    if (!GetStoredRep())
        return;
    const QORBaseUnknown* object = GetImpl();
    // Many objects describe no look and keep the one their rep was built with; their class tells that at once.
    if (object && qor::ClassAnswers::RefusesAll(*object, kLookInterfaces)) {
        if (m_migration == Migration::Unknown)
            DecideMigration(nullptr);
        return;
    }
    const auto visProperties = Query<QORIVisProperties>(object);
    const bool migrated =
        m_migration == Migration::Unknown ? DecideMigration(visProperties.Get()) : m_migration == Migration::Done;
    bool applied = false;
    QORRef<QORIGraphicProperties> properties;
    if (!migrated) {
        const auto assembly = Query<QORIAsmGraphicProperties>(object);
        if (!assembly)
            properties = Query<QORIGraphicProperties>(object);
        applied = ApplyOldProperties(visProperties.Get(), assembly.Get(), properties.Get());
    } else if (visProperties) {
        applied = ApplyVisProperties(*visProperties);
    } else {
        return;
    }

    QORRep* rep = GetStoredRep();
    if (!rep)
        return;
    if (rep->IsA3DRep() && Query<QORIGraphicMaterial>(object))
        return SetGraphicMaterial();
    if (applied)
        return;
    // The older form has asked for the whole object's interface already.
    if (migrated)
        properties = Query<QORIGraphicProperties>(object);
    if (properties)
        ApplyWholeObject(*properties, rep->GetGraphicAttributeSet());
}
