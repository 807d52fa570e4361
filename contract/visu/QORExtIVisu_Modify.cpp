// Notifications that are followed in place, without a rebuild.

#include <memory>
#include <type_traits>
#include <vector>

#include "contract/VisuFilter.h"
#include "contract/events/Announce.h"
#include "contract/visu/RepLook.h"
#include "qor/contract/QORExtIVisu.h"
#include "qor/contract/QORIAsmGraphicProperties.h"
#include "qor/contract/QORIEdgeGraphicProperties.h"
#include "qor/contract/QORIGraphicMaterial.h"
#include "qor/contract/QORIGraphicProperties.h"
#include "qor/contract/QORILineicGraphicProperties.h"
#include "qor/contract/QORIMeshGraphicProperties.h"
#include "qor/contract/QORIPointGraphicProperties.h"
#include "qor/contract/QORISurfacicGraphicProperties.h"
#include "qor/contract/QORModifications.h"
#include "qor/contract/QORModifyAttribut.h"
#include "qor/contract/QORModifyVisProperties.h"
#include "qor/manager/QORShowNotif.h"
#include "qor/system/QORKindTable.h"

namespace {

using Objects = std::vector<QORRef<QORBaseUnknown>>;

/// Takes over a children list. The objects are held, as telling one may delete another; an object whose inner reps
/// designate itself is not its own child.
Objects Hold(list<QORBaseUnknown>* children, const QORExtIVisu& father) {
    // Deletes the list itself on return; by then `objects` holds its own references to the
    // children.
    const std::unique_ptr<list<QORBaseUnknown>> owned(children);
    Objects objects;
    if (children)
        for (QORBaseUnknown* child : *children)
            if (child && child != father.GetImpl())
                objects.emplace_back(child);
    return objects;
}

// Copies the children before anyone is told, so a child that changes the father's list does not
// disturb the loop over it.
Objects ChildrenOf(QORExtIVisu& father) {
    return Hold(father.GetChildrenList(), father);
}

/// Who receives the attribute: the first element of the notification's path, or else `object`.
template <class Interface>
QORRef<Interface> TargetOf(const QORModifyAttribut& notification, const QORBaseUnknown& object) {
    // Only the first path element is looked at. The answer may still be null when neither it nor
    // `object` has the interface, and callers must test for that.
    auto target = Query<Interface>(notification.GetPathElement()[0]);
    return target ? target : Query<Interface>(object);
}

template <class Interface>
void SetShowModeOf(const QORBaseUnknown& object, QORShowMode mode) {
    if (auto properties = Query<Interface>(object))
        properties->SetShowMode(mode);
}

/// How one class of modification is followed: 1 when it was, else 0.
using Modification = int (*)(QORExtIVisu& visu, const QORModify& change);

// Left undefined, so a method that does not take exactly one const reference fails to compile in
// `Follow`.
template <class Method>
struct MethodOf;

template <class Result, class Change>
struct MethodOf<Result (QORExtIVisu::*)(const Change&)> {
    using ChangeType = Change;
    using ResultType = Result;
};

/// Has `method` follow the change, which is of the class that the method takes; one that answers nothing follows it.
template <auto method>
int Follow(QORExtIVisu& visu, const QORModify& change) {
    using Method = MethodOf<decltype(method)>;
    // Unchecked: it is valid only because each row of the table in `ModifyRep` pairs a class with
    // a method taking that same class. A row that mixes two classes would compile and then read
    // the wrong object.
    const auto& exact = static_cast<const typename Method::ChangeType&>(change);
    if constexpr (std::is_void_v<typename Method::ResultType>) {
        (visu.*method)(exact);
        return 1;
    } else {
        return (visu.*method)(exact);
    }
}

}  // namespace

/// Calls `ModifyRep` of each child with what `notificationFor` makes for it.
template <class Factory>
void QORExtIVisu::TellChildren(Factory notificationFor) {
    // The notification lives until `ModifyRep` returns, so a factory may build a new one for each
    // child or hand back a reference to an existing one. Children without a visu are skipped.
    for (const auto& child : ChildrenOf(*this))
        if (auto visu = VisuOf(child.Get()))
            visu->ModifyRep(notificationFor(child.Get()));
}

int QORExtIVisu::ModifyRep(const QORNotification& notification) {
    // Keeps the object alive to the end of the call, as following a change runs listeners and
    // filters that may drop the last other reference.
    const QORRef<QORBaseUnknown> alive(GetImpl());
    const auto* modify = QORKindCast<QORModify>(&notification);
    if (!alive || !modify)
        return 0;

    // Built once, on the first call, and shared by all objects. To follow another class of
    // modification in place, add a row with a method that takes that class.
    static const QORKindTable<Modification> kModifications{
        {QORModifyVisProperties::MetaObject(), &Follow<&QORExtIVisu::ModifyAttribute>},
        {QORModifyAttribut::MetaObject(), &Follow<&QORExtIVisu::OldModifyAttribut>},
        {QORModifyReloadVisProperties::MetaObject(), &Follow<&QORExtIVisu::ReloadProperties>},
        {QORModifyShowAttribut::MetaObject(), &Follow<&QORExtIVisu::ModifyShow>},
        {QORModifyPickAttribut::MetaObject(), &Follow<&QORExtIVisu::ModifyPick>},
        {QORModifyLayer::MetaObject(), &Follow<&QORExtIVisu::ModifyLayer>},
        {QORModifyLayerFilter::MetaObject(), &Follow<&QORExtIVisu::FilterLayersAgain>},
    };
    // The answer of a method found here is final: a 0 from it does not lead to the full refresh
    // below.
    if (const Modification* modification = kModifications.Find(*modify))
        return (*modification)(*this, *modify);
    // Modifications without a row are followed only when they concern the whole object's
    // interface, by reading the entire look again.
    if (modify->GetInterfaceIID() != IID_QORIGraphicProperties)
        return 0;
    SetGraphicAttribut();
    return 1;
}

int QORExtIVisu::ModifyAttribute(const QORModifyVisProperties& notification) {
    // A copy, because the setters take the values by non-const reference.
    QORVisPropertiesValues values = notification.GetPropertyValue();
    SetGraphicAttribute(GetStoredRep(), notification.GetGeomType(), notification.GetPropertyType(), values);
    return 1;
}

void QORExtIVisu::ReloadProperties(const QORModifyReloadVisProperties& notification) {
    const int type = notification.GetType();
    // A negative type means the whole look. Among the others only `kShow` has an effect here, and
    // only for an object with the newer properties interface.
    if (type < 0) {
        SetGraphicAttribut();
    } else if (type == QORModifyReloadVisProperties::kShow && Query<QORIVisProperties>(this)) {
        QORVisPropertiesValues values = qor::ReadGlobalProperty(this, QORVPShow);
        SetShowGraphicAttributeAndNotif(GetStoredRep(), values);
    }
}

void QORExtIVisu::ModifyShow(const QORModifyShowAttribut& notification) {
    // Objects that have not migrated keep their show mode in the older interfaces, which
    // `ModifyOldShow` writes.
    if (!IsMigrated())
        return ModifyOldShow(notification.GetShowAttribut());
    QORVisPropertiesValues values;
    // The notification's value is the default. An undo replaces it with what the object stores, a
    // forced writing stores it in the object, and otherwise the object is left as it was and only
    // the rep follows.
    values.SetShow(notification.GetShowAttribut());
    if (auto properties = Query<QORIVisProperties>(this)) {
        if (notification.IsUndo())
            properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType, 0, 0);
        else if (notification.IsWrittingForced())
            properties->SetPropertiesAtt(values, QORVPShow, QORVPGlobalType, 0, 0);
    }
    SetShowGraphicAttributeAndNotif(GetStoredRep(), values);
}

void QORExtIVisu::ModifyOldShow(QORShowAttribut show) {
    const bool shown = show == QORShowAttr;
    const QORShowMode mode = shown ? QORShow : QORNoShow;
    // A node that only groups others keeps the mode and passes it to its children with writing
    // forced, so that each child stores it too. Its own rep is not touched.
    if (auto assembly = Query<QORIAsmGraphicProperties>(this); assembly && !assembly->IsAssociatedToShape()) {
        assembly->SetShowMode(mode);
        TellChildren([&](QORBaseUnknown* child) { return QORModifyShowAttribut(child, show, /*writingForced=*/1); });
        return qor::Announce(this, QORShowNotif(GetImpl(), show));
    }

    auto properties = Query<QORIGraphicProperties>(this);
    // Beyond this point only plain show and no-show are followed; "show free" stops here.
    if (!properties || (!shown && show != QORNoShowAttr))
        return;
    // The object and its rep are compared separately, as either may lag behind. Asked to show, an
    // object already in `QORShow` whose rep is hidden gives false here and true below, so the
    // change goes on.
    const bool modeDiffers = properties->GetShowMode() == (shown ? QORNoShow : QORShow);
    const bool repDiffers = GetStoredRep() && bool(GetStoredRep()->IsHidden()) == shown;
    // Nothing is written or announced when both already agree, which also spares the listeners
    // repeated notifications.
    if (!modeDiffers && !repDiffers)
        return;
    auto filter = qor::VisuFilter();
    // Asked before anything is written, so a refusal leaves both the object and the rep as they
    // were.
    if (!filter || FAILED(filter->FilterLayer(this, QORIVisuFilter::kNoLayer)))
        return;

    properties->SetShowMode(mode);
    // Fetched only now, as the filter may have destroyed the rep that was there before.
    if (QORRep* rep = GetStoredRep())
        qor::SetShown(*rep, shown);
    qor::Announce(this, QORShowNotif(GetImpl(), show));
}

void QORExtIVisu::ModifyPick(const QORModifyPickAttribut& notification) {
    const QORPickAttribut pick = notification.GetPickAttribut();
    QORVisPropertiesValues values;
    // Any value other than `QORPickAttr` counts as not pickable, here and in the older interface
    // below.
    values.SetPick(pick == QORPickAttr);
    if (!IsMigrated()) {
        if (auto properties = Query<QORIGraphicProperties>(this))
            properties->SetPickMode(pick == QORPickAttr ? QORPick : QORNoPick);
    } else if (auto properties = Query<QORIVisProperties>(this)) {
        // Stored only where the object already defines global properties. The rep gets the new
        // mode either way.
        if (int global = QORVPGlobalType; properties->IsGeomTypeDefined(global) == S_OK)
            properties->SetPropertiesAtt(values, QORVPPick, QORVPGlobalType, 0, 0);
    }
    SetPickGraphicAttribute(GetStoredRep(), values);
    // Children are reached by announcing a notification for each, not by calling their `ModifyRep`
    // as `TellChildren` does.
    for (const auto& child : ChildrenOf(*this))
        qor::Announce(this, QORModifyPickAttribut(child.Get(), pick));
}

// Changes the rep only; the layer is not written to the object's properties. The filter is asked
// again for the new layer.
void QORExtIVisu::ModifyLayer(const QORModifyLayer& notification) {
    QORVisPropertiesValues values;
    values.SetLayer(notification.GetLayer());
    SetLayerGraphicAttribute(GetStoredRep(), values);
}

void QORExtIVisu::FilterLayersAgain(const QORModifyLayerFilter&) {
    auto filter = qor::VisuFilter();
    if (!filter || !GetStoredRep())
        return;
    // The layer given to the filter when the object has none to read.
    unsigned layer = QORLayerNumber::GetNoneLayerNumber();
    qor::ReadGlobalProperty(this, QORVPLayer).GetLayer(layer);
    const bool passes = SUCCEEDED(filter->FilterLayer(this, layer));

    // Fetched again because the filter may have destroyed the rep tested above.
    QORRep* rep = GetStoredRep();
    if (rep && !passes)
        qor::FilterOut(*rep);
    else if (rep && Query<QORIVisProperties>(this))
        qor::FilterIn(*rep, this);
    TellChildren([](QORBaseUnknown* child) { return QORModifyLayerFilter(child, IID_QORBaseUnknown); });
}

int QORExtIVisu::PropagateAttribut(QORBaseUnknown_var attribute, const IID& interfaceId) {
    // Qualified, so an override of `GetChildrenList` in a derived class is not used here. A null
    // list means that there is nobody to pass the attribute to, and the 0 tells
    // `ApplyOldInterface` to apply it to this rep.
    list<QORBaseUnknown>* children = QORExtIVisu::GetChildrenList();
    if (!children)
        return 0;
    for (const auto& child : Hold(children, *this))
        if (auto visu = VisuOf(child.Get()))
            visu->ModifyRep(QORModifyAttribut(child.Get(), attribute, interfaceId));
    // The list alone decides: the answer is 1 even if it was empty or no child had a visu.
    return 1;
}

int QORExtIVisu::OldModifyAttribut(const QORModifyAttribut& notification) {
    using Point = QORIPointGraphicProperties;
    using Lineic = QORILineicGraphicProperties;
    using Mesh = QORIMeshGraphicProperties;
    using Edge = QORIEdgeGraphicProperties;
    struct Handler {
        const IID& interfaceId;
        bool (QORExtIVisu::*modify)(const QORModifyAttribut&);  ///< False when nobody here answers the interface.
    };
    // The first type of each `ModifyThrough` must be the interface of its row. The types after it
    // receive show mode changes as well: hiding a mesh also hides its edges, lines and points.
    static constexpr Handler kHandlers[] = {
        {IID_QORIPointGraphicProperties, &QORExtIVisu::ModifyThrough<Point, Lineic>},
        {IID_QORILineicGraphicProperties, &QORExtIVisu::ModifyThrough<Lineic, Point, Edge>},
        {IID_QORIMeshGraphicProperties, &QORExtIVisu::ModifyThrough<Mesh, Edge, Lineic, Point>},
        {IID_QORIEdgeGraphicProperties, &QORExtIVisu::ModifyThrough<Edge, Mesh>},
        {IID_QORISurfacicGraphicProperties, &QORExtIVisu::ModifySurfacic},
        {IID_QORIAsmGraphicProperties, &QORExtIVisu::ModifyAssembly},
        {IID_QORIGraphicMaterial, &QORExtIVisu::ModifyMaterial},
    };
    for (const Handler& handler : kHandlers) {
        if (handler.interfaceId != notification.GetInterfaceIID())
            continue;
        // When neither the path nor this object answers the interface, the same notification goes
        // down unchanged, so each child looks for a target in its turn.
        if (!(this->*handler.modify)(notification))
            TellChildren([&](QORBaseUnknown*) -> const QORNotification& { return notification; });
        // The interface is known, so the change counts as followed even if no child took it.
        return 1;
    }
    return 0;
}

/// A change of show mode also goes to the target's `SameShow` interfaces.
template <class Interface, class... SameShow>
bool QORExtIVisu::ModifyThrough(const QORModifyAttribut& notification) {
    auto target = TargetOf<Interface>(notification, *this);
    if (!target)
        return false;
    // Null when the attribute sent does not answer this interface; nothing is then written to the
    // target.
    QORHandle<Interface> attribute = notification.GetAttribut();
    const QORAttributKind kind = notification.GetAttributKind();
    if (attribute && kind == QORWholeAttributKind) {
        target->SetValue(attribute);
    } else if (attribute && kind == QORPickAttributKind) {
        target->SetPickMode(attribute->GetPickMode());
    } else if (attribute && kind == QORShowAttributKind) {
        const QORShowMode mode = attribute->GetShowMode();
        target->SetShowMode(mode);
        (SetShowModeOf<SameShow>(*target, mode), ...);
    }
    // Whole and pick changes are brought to the rep by reading the look again. A show change stops
    // at the interfaces.
    if (kind == QORWholeAttributKind || kind == QORPickAttributKind)
        SetGraphicAttribut();
    return true;
}

bool QORExtIVisu::ModifySurfacic(const QORModifyAttribut& notification) {
    auto target = TargetOf<QORISurfacicGraphicProperties>(notification, *this);
    if (!target)
        return false;
    QORISurfacicGraphicProperties_var attribute = notification.GetAttribut();
    if (attribute && notification.GetAttributKind() == QORWholeAttributKind)
        target->SetValue(attribute);
    // Done for any kind of change, though only a whole attribute is written to the target.
    SetGraphicAttribut();
    return true;
}

bool QORExtIVisu::ModifyAssembly(const QORModifyAttribut& notification) {
    if (!ModifyThrough<QORIAsmGraphicProperties>(notification))
        return false;
    // Only a show change goes further down. The other kinds have been dealt with on the node's own
    // rep.
    if (notification.GetAttributKind() == QORShowAttributKind)
        TellChildren([&](QORBaseUnknown* child) {
            // The child is put in the path so that `TargetOf` finds it first. A child that is
            // itself an assembly does the same for its own children, and the change goes down the
            // whole tree.
            return QORModifyAttribut(this, notification.GetAttribut(), IID_QORIAsmGraphicProperties,
                                     QORShowAttributKind, QORPathElement(child));
        });
    return true;
}

bool QORExtIVisu::ModifyMaterial(const QORModifyAttribut& notification) {
    // The target is only tested for: `SetGraphicMaterial` asks this object for its material
    // itself.
    if (!TargetOf<QORIGraphicMaterial>(notification, *this))
        return false;
    if (notification.GetAttributKind() == QORWholeAttributKind)
        SetGraphicMaterial();
    else if (QORRep* rep = GetStoredRep(); rep && notification.GetAttributKind() == QORTextureAttributKind)
        rep->SetIsValidTC(0);
    return true;
}
