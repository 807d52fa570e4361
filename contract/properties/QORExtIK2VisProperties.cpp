/*
 * Stores visual properties in one record per geometry type and gives access to them by geometry
 * type or by path. Calls by path go through OnPath, which finds the object that keeps the
 * property, runs the matching Att method on it and then notifies if asked. The Att methods first
 * hand over to another owner if GetPropertyOwner names one, and otherwise work on a copy of the
 * record. On reading, a property the record lacks is filled from the standard values, which the
 * result S_AUTOMATIC tells.
 */
#include "qor/contract/QORExtIK2VisProperties.h"

#include <span>

#include "qor/contract/QORDefaultAttributes.h"
#include "qor/contract/QORIModelEvents.h"
#include "qor/contract/QORISelectShow.h"
#include "qor/contract/QORModifyVisProperties.h"
#include "qor/manager/QORVisManager.h"
#include "qor/scene/QORGraphicAttributeSet.h"

QOR_IMPLEMENT_CLASS(QORExtIBasicVisProperties, QORIVisProperties)
QOR_IMPLEMENT_CLASS(QORExtIK2VisProperties, QORExtIBasicVisProperties)

namespace {

using Values = QORVisPropertiesValues;

// What QORVPAllPropertyType stands for in the Att methods. Show, pick, layer, LowInt and rendering
// style are not part of it there and have to be asked for one by one.
constexpr QORVisPropertyType kGeometryProperties[] = {QORVPColor,    QORVPOpacity, QORVPSymbol,
                                                      QORVPLineType, QORVPWidth,   QORVPInheritance};
constexpr QORVisPropertyType kAllProperties[] = {QORVPColor,  QORVPOpacity,        QORVPSymbol, QORVPLineType,
                                                 QORVPWidth,  QORVPInheritance,    QORVPShow,   QORVPPick,
                                                 QORVPLowInt, QORVPRenderingStyle, QORVPLayer};
// SetProperties follows this order, so the notifications of one call go out in it too.
constexpr QORVisPropertyType kSettingOrder[] = {QORVPColor, QORVPOpacity,     QORVPSymbol,        QORVPLineType,
                                                QORVPWidth, QORVPInheritance, QORVPShow,          QORVPPick,
                                                QORVPLayer, QORVPLowInt,      QORVPRenderingStyle};

/// `type` alone, or `all` when it stands for all types.
std::span<const QORVisPropertyType> Expand(const QORVisPropertyType& type, std::span<const QORVisPropertyType> all) {
    // The span points at the caller's own variable, which must outlive it; a temporary passed as
    // `type` would leave it dangling.
    return type == QORVPAllPropertyType ? all : std::span(&type, 1);
}

bool IsOneProperty(QORVisPropertyType type) {
    // Relies on the enumeration starting at QORVPColor and ending with QORVPAllPropertyType.
    // ResetOnePropertyAtt uses this test as the bounds check of its table.
    return type >= QORVPColor && type < QORVPAllPropertyType;
}

template <class Value, class Setter>
bool CopyValue(const Values& from, HRESULT (Values::*get)(Value&) const, Values& to, Setter set) {
    // S_OK from the getter is the sign that the property is set; otherwise `to` is not touched.
    Value value{};
    if ((from.*get)(value) != S_OK)
        return false;
    (to.*set)(value);
    return true;
}

/// Copies one property, and leaves the inheritance alone unless that is the one. False when it is not set.
bool CopyProperty(const Values& from, Values& to, QORVisPropertyType type) {
    switch (type) {
        case QORVPColor:
            // Color is three octets, which CopyValue with its single value cannot carry.
            if (from.IsColorOctetSet())
                to.SetColorOctet(from.GetRedOctet(), from.GetGreenOctet(), from.GetBlueOctet());
            return from.IsColorOctetSet();
        case QORVPInheritance:
            if (from.IsInheritanceOctetSet())
                to.SetInheritanceOctet(from.GetInheritanceOctet());
            return from.IsInheritanceOctetSet();
        case QORVPOpacity: return CopyValue(from, &Values::GetOpacity, to, &Values::SetOpacityOctet);
        case QORVPSymbol: return CopyValue(from, &Values::GetSymbol, to, &Values::SetSymbolOctet);
        case QORVPLineType: return CopyValue(from, &Values::GetLineType, to, &Values::SetLineTypeOctet);
        case QORVPWidth: return CopyValue(from, &Values::GetWidth, to, &Values::SetWidthOctet);
        case QORVPLayer: return CopyValue(from, &Values::GetLayer, to, &Values::SetLayer);
        case QORVPShow: return CopyValue(from, &Values::GetShow, to, &Values::SetShow);
        case QORVPPick: return CopyValue(from, &Values::GetPick, to, &Values::SetPick);
        case QORVPLowInt: return CopyValue(from, &Values::GetLowInt, to, &Values::SetLowInt);
        case QORVPRenderingStyle: return CopyValue(from, &Values::GetRenderingStyle, to, &Values::SetRenderingStyle);
        default: return false;
    }
}

bool Has(const Values& values, QORVisPropertyType type) {
    // Copying into a scratch record makes the test for presence follow the very rules of
    // CopyProperty.
    Values scratch;
    return CopyProperty(values, scratch, type);
}

HRESULT ReadStandard(int (*get)(int, unsigned*), int geometryType, Values& values, void (Values::*set)(unsigned char)) {
    // The library function returns zero when it has no value, and `value` must not be read then.
    // On success S_AUTOMATIC marks the value as a standard one rather than a stored one.
    unsigned value;
    if (!get(geometryType, &value))
        return E_FAIL;
    (values.*set)(value);
    return S_AUTOMATIC;
}

template <class Interface>
QORRef<Interface> FindOnPath(const QORPathElement& path) {
    return QORAdopt(static_cast<Interface*>(path.FindElement(Interface::ClassId())));
}

}  // namespace

// The records

QORVisPropertiesValues* QORExtIK2VisProperties::GetValue(int geometryType) {
    if (geometryType < QORVPGlobalType || geometryType > QORVPAsm)
        return nullptr;
    // The global type has no record of its own. It is mapped to one of the others on first use and
    // the choice is kept, so later global calls reach the same record even if other records come
    // into use.
    if (geometryType == QORVPGlobalType) {
        if (m_globalRecord == QORVPGlobalType)
            m_globalRecord = ChooseGlobalRecord();
        geometryType = m_globalRecord;
    }
    // Reading counts as use too, because ReadAttributs also comes through here. The bits steer
    // ChooseGlobalRecord.
    m_usedRecords |= 1 << geometryType;
    return &m_records[geometryType - QORVPMesh];
}

int QORExtIK2VisProperties::ChooseGlobalRecord() {
    // A record already in use wins, in this order: with the bits of QORVPLine and QORVPMesh set,
    // the answer is QORVPMesh.
    for (int type : {QORVPAsm, QORVPEdge, QORVPMesh, QORVPLine, QORVPPoint})
        if (m_usedRecords & 1 << type)
            return type;
    // With no record in use, the first type the object defines is taken. Only S_OK counts, not
    // S_AUTOMATIC. The call gets a copy because it takes its argument by reference and could
    // change it.
    for (int type : {QORVPEdge, QORVPLine, QORVPPoint, QORVPMesh})
        if (int asked = type; IsGeomTypeDefined(asked) == S_OK)
            return type;
    return QORVPAsm;
}

HRESULT QORExtIK2VisProperties::ReadAttributs(int geometryType, Values& values) {
    const Values* stored = GetValue(geometryType);
    // Merging leaves alone whatever the record does not have set. The callers here pass an empty
    // `values`, so for them it amounts to a copy.
    if (stored)
        values += *stored;
    return stored ? S_OK : E_FAIL;
}

HRESULT QORExtIK2VisProperties::WriteAttributs(int geometryType, Values& values) {
    Values* stored = GetValue(geometryType);
    // Only fields set in `values` overwrite the record, so a property can't be cleared this way;
    // ResetPropertiesAtt therefore assigns the record whole.
    if (stored)
        *stored += values;
    return stored ? S_OK : E_FAIL;
}

// By geometry type

HRESULT QORExtIK2VisProperties::IsPropertyDefined(int, QORVisPropertyType type) {
    // Makes Accepts refuse the rendering style, and with it the Att methods on this object.
    return type == QORVPRenderingStyle ? E_FAIL : S_OK;
}

bool QORExtIK2VisProperties::Accepts(int& geometryType, QORVisPropertyType type) {
    // `geometryType` is passed on by reference, so if IsGeomTypeDefined replaces it, the caller
    // goes on with the replaced type.
    return SUCCEEDED(IsGeomTypeDefined(geometryType)) && SUCCEEDED(IsPropertyDefined(geometryType, type));
}

HRESULT QORExtIK2VisProperties::SetPropertiesAtt(Values& values, QORVisPropertyType type, int geometryType,
                                                 unsigned subType, int flag) {
    // This comes before any check, so another owner applies its own rules and the record here is
    // neither read nor marked as used.
    if (auto owner = QORAdopt(GetPropertyOwner(QORVPSet, geometryType, subType)))
        return owner->SetPropertiesAtt(values, type, geometryType, subType, flag);
    Values working;
    if (!Accepts(geometryType, type) || FAILED(ReadAttributs(geometryType, working)))
        return E_FAIL;
    // Results are dropped on purpose of the merge: a property missing from `values` keeps its
    // stored value. With only color and width set in `values`, asking for all types changes just
    // those two and still returns S_OK.
    for (QORVisPropertyType one : Expand(type, kGeometryProperties))
        SetOnePropertyAtt(values, working, one, flag);
    return WriteAttributs(geometryType, working);
}

HRESULT QORExtIK2VisProperties::ResetPropertiesAtt(QORVisPropertyType type, int geometryType, unsigned subType,
                                                   int flag) {
    if (auto owner = QORAdopt(GetPropertyOwner(QORVPReset, geometryType, subType)))
        return owner->ResetPropertiesAtt(type, geometryType, subType, flag);
    Values working;
    if (!Accepts(geometryType, type) || FAILED(ReadAttributs(geometryType, working)))
        return E_FAIL;
    // The properties are cleared in the copy, which then replaces the record. Going through
    // WriteAttributs would bring them back, since a merge skips unset fields. ReadAttributs
    // succeeded above, so the type has a record.
    for (QORVisPropertyType one : Expand(type, kGeometryProperties))
        ResetOnePropertyAtt(working, one, flag);
    *GetValue(geometryType) = working;
    return S_OK;
}

HRESULT QORExtIK2VisProperties::GetPropertiesAtt(Values& values, QORVisPropertyType type, int geometryType,
                                                 unsigned subType, int flag) {
    if (auto owner = QORAdopt(GetPropertyOwner(QORVPGet, geometryType, subType)))
        return owner->GetPropertiesAtt(values, type, geometryType, subType, flag);
    if (!Accepts(geometryType, type))
        return E_FAIL;
    Values working;
    // Without a record everything comes from the standard values; for QORVPAllPropertyType that
    // fills the full list in kAllProperties, not only the geometry properties.
    if (FAILED(ReadAttributs(geometryType, working)))
        return GetStandardProperties(values, type, geometryType);

    if (type != QORVPAllPropertyType) {
        const HRESULT result = GetOnePropertyAtt(working, values, type, flag);
        return result != E_FAIL ? result : GetStandardProperties(values, type, geometryType);
    }
    // One standard value is enough to make the whole answer S_AUTOMATIC. If the record has just a
    // color, the color comes from it, the other five are looked up in the standards, and
    // S_AUTOMATIC is returned. A property found in neither place stays unset and does not change
    // the result.
    HRESULT result = S_OK;
    for (QORVisPropertyType one : kGeometryProperties)
        if (FAILED(GetOnePropertyAtt(working, values, one, flag)) &&
            GetStandardProperties(values, one, geometryType) == S_AUTOMATIC)
            result = S_AUTOMATIC;
    return result;
}

HRESULT QORExtIK2VisProperties::SetOnePropertyAtt(Values& source, Values& stored, QORVisPropertyType type, int) {
    // A type that is not a single property is accepted without doing anything. E_FAIL means that
    // `source` does not have the property set.
    return !IsOneProperty(type) || CopyProperty(source, stored, type) ? S_OK : E_FAIL;
}

HRESULT QORExtIK2VisProperties::GetOnePropertyAtt(Values& stored, Values& values, QORVisPropertyType type, int) {
    return CopyProperty(stored, values, type) ? S_OK : E_FAIL;
}

HRESULT QORExtIK2VisProperties::ResetOnePropertyAtt(Values& stored, QORVisPropertyType type, int) {
    // Indexed by the property type, so the order must be that of the enumeration, where layer
    // comes before show, unlike in kAllProperties.
    static constexpr HRESULT (Values::*kResets[])() = {
        &Values::ResetColor, &Values::ResetOpacity,     &Values::ResetSymbol,        &Values::ResetLineType,
        &Values::ResetWidth, &Values::ResetInheritance, &Values::ResetLayer,         &Values::ResetShow,
        &Values::ResetPick,  &Values::ResetLowInt,      &Values::ResetRenderingStyle};
    return IsOneProperty(type) ? (stored.*kResets[type])() : S_OK;
}

HRESULT QORExtIK2VisProperties::GetGraphicAttributSet(QORGraphicAttributeSet& attributes, int geometryType,
                                                      unsigned subType) {
    Values values;
    const HRESULT result = GetPropertiesAtt(values, QORVPAllPropertyType, geometryType, subType, 0);
    if (FAILED(result))
        return result;

    if (unsigned red, green, blue; values.GetColor(red, green, blue) == S_OK) {
        attributes.SetColor(QORGraphicAttributeSet::kTrueColor);
        attributes.SetColorRGBA(red, green, blue);
    }
    unsigned value;
    // 255 is fully opaque; 254 and below switch the transparent mode on.
    if (values.GetOpacity(value) == S_OK)
        attributes.SetTransparentMode(value < 255);
    if (geometryType != QORVPPoint) {
        // The thickness of 1 is only a start value that goes with a line type. The width has to be
        // applied afterwards, or it would be overwritten.
        if (values.GetLineType(value) == S_OK) {
            attributes.SetLineType(value);
            attributes.SetThickness(1);
        }
        if (values.GetWidth(value) == S_OK)
            attributes.SetThickness(value);
    } else if (values.GetSymbol(value) == S_OK) {
        // For points the thickness slot carries the symbol, with line type 0, and line type and
        // width are not applied.
        attributes.SetLineType(0);
        attributes.SetThickness(value);
    }
    // Show and pick are not geometry properties, so a plain read of the record leaves them unset
    // and the attributes keep what they had.
    if (QORShowAttribut show; values.GetShow(show) == S_OK)
        attributes.SetShowMode(show == QORShowAttr);
    if (values.GetPick(value) == S_OK)
        attributes.SetPickMode(value ? QORRepPickable : QORRepUnpickable);
    return result;
}

// Standard values

HRESULT QORExtIK2VisProperties::GetStandardProperties(Values& values, QORVisPropertyType type, int geometryType) {
    if (type != QORVPAllPropertyType)
        return GetOneStandardProperty(values, type, geometryType);
    // Single failures are dropped, so a type without a standard value stays unset although the
    // answer is S_AUTOMATIC. Asked for alone, the same type gives E_FAIL.
    for (QORVisPropertyType one : kAllProperties)
        GetOneStandardProperty(values, one, geometryType);
    return S_AUTOMATIC;
}

HRESULT QORExtIK2VisProperties::GetOneStandardProperty(Values& values, QORVisPropertyType type, int geometryType) {
    switch (type) {
        case QORVPColor: {
            unsigned red, green, blue;
            // The three variables have values only if the call succeeds, so `values` is left as it
            // was on failure.
            if (!QORGetColor(geometryType, &red, &green, &blue))
                return E_FAIL;
            values.SetColorOctet(red, green, blue);
            break;
        }
        case QORVPOpacity: return ReadStandard(QORGetOpacity, geometryType, values, &Values::SetOpacityOctet);
        case QORVPSymbol: return ReadStandard(QORGetSymbol, geometryType, values, &Values::SetSymbolOctet);
        case QORVPLineType: return ReadStandard(QORGetDashed, geometryType, values, &Values::SetLineTypeOctet);
        case QORVPWidth: return ReadStandard(QORGetWeight, geometryType, values, &Values::SetWidthOctet);
        case QORVPInheritance: values.SetInheritance(QORVPInheritance, 0); break;
        case QORVPLayer: values.SetLayer(QORGetLayer()); break;
        case QORVPShow: values.SetShow(QORShowAttr); break;
        case QORVPPick: values.SetPick(QORPickAttr); break;
        case QORVPLowInt: values.SetLowInt(0); break;
        case QORVPRenderingStyle: values.SetRenderingStyle(0); break;
        default: break;
    }
    return S_AUTOMATIC;
}

// By path

HRESULT QORExtIK2VisProperties::GetSubTypeFromPath(QORPathElement&, QORVisPropertyType type, int& geometryType,
                                                   unsigned& subType) {
    geometryType = QORVPGlobalType;
    subType = 0;
    // By enumeration order this lets layer, show, pick, LowInt and rendering style through. For
    // the geometry properties it gives E_FAIL, which OnPath then returns without running its
    // operation.
    return type >= QORVPLayer && type <= QORVPRenderingStyle ? S_OK : E_FAIL;
}

QORIModelEvents* QORExtIK2VisProperties::FindSender(QORPathElement& path) {
    // Detach hands the reference to the caller, which has to adopt it, as SendNotification does.
    return FindOnPath<QORIModelEvents>(path).Detach();
}

QORIVisProperties* QORExtIK2VisProperties::GetNoShowOwner(QORPathElement& path) {
    auto selector = FindOnPath<QORISelectShow>(path);
    // Answers this object's own interface when the selector found on the path names it as show
    // owner; null otherwise, which makes OnPath fail.
    return selector && selector->IsShowOwner(path) ? Query<QORIVisProperties>(this).Detach() : nullptr;
}

/// Runs `operation` where the property of `path` is kept, and announces it if that worked and `notify` asks for it.
template <class Operation>
HRESULT QORExtIK2VisProperties::OnPath(QORPathElement& path, QORVisPropertyType type, int notify, Operation operation) {
    int geometryType = QORVPGlobalType;
    unsigned subType = 0;
    HRESULT result = E_FAIL;
    // Show, layer and pick belong to the show owner and keep the global geometry type. The other
    // types stay on this object, with the geometry type and subtype that GetSubTypeFromPath gives.
    if (type == QORVPShow || type == QORVPLayer || type == QORVPPick) {
        if (auto owner = QORAdopt(GetNoShowOwner(path)))
            result = operation(*owner, geometryType, subType);
    } else if (result = GetSubTypeFromPath(path, type, geometryType, subType); result == S_OK) {
        result = operation(*this, geometryType, subType);
    }
    // The result of the notification replaces that of the operation. E_FAIL can therefore mean
    // that the change was made but could not be announced; it is not undone.
    return SUCCEEDED(result) && notify ? SendNotification(path, type, geometryType, subType) : result;
}

HRESULT QORExtIK2VisProperties::SetOneProperty(Values& values, QORVisPropertyType type, QORPathElement& path,
                                               int notify) {
    return OnPath(path, type, notify, [&](QORIVisProperties& owner, int geometryType, unsigned subType) {
        return owner.SetPropertiesAtt(values, type, geometryType, subType, 1);
    });
}

HRESULT QORExtIK2VisProperties::ResetOneProperty(QORVisPropertyType type, QORPathElement& path, int notify) {
    return OnPath(path, type, notify, [&](QORIVisProperties& owner, int geometryType, unsigned subType) {
        return owner.ResetPropertiesAtt(type, geometryType, subType, 1);
    });
}

HRESULT QORExtIK2VisProperties::GetOneProperty(Values& values, QORVisPropertyType type, QORPathElement& path) {
    return OnPath(path, type, /*notify=*/0, [&](QORIVisProperties& owner, int geometryType, unsigned subType) {
        return owner.GetPropertiesAtt(values, type, geometryType, subType, 1);
    });
}

HRESULT QORExtIK2VisProperties::SetProperties(Values& values, QORVisPropertyType type, QORPathElement& path,
                                              int notify) {
    if (type != QORVPAllPropertyType)
        return SetOneProperty(values, type, path, notify);
    // One property stored with S_OK is enough for success. Properties not set in `values` are
    // skipped, so they are neither written nor announced.
    bool stored = false;
    for (QORVisPropertyType one : kSettingOrder)
        stored |= Has(values, one) && SetOneProperty(values, one, path, notify) == S_OK;
    return stored ? S_OK : E_FAIL;
}

HRESULT QORExtIK2VisProperties::ResetProperties(QORVisPropertyType type, QORPathElement& path, int notify) {
    if (type != QORVPAllPropertyType)
        return ResetOneProperty(type, path, notify);
    // Results are ignored: types that cannot be reset through this path are passed over, and the
    // answer is S_OK in every case.
    for (QORVisPropertyType one : kAllProperties)
        ResetOneProperty(one, path, notify);
    return S_OK;
}

HRESULT QORExtIK2VisProperties::GetProperties(Values& values, QORVisPropertyType type, QORPathElement& path) {
    if (type != QORVPAllPropertyType)
        return GetOneProperty(values, type, path);
    // Only S_OK counts as found. Standard values answered with S_AUTOMATIC are still written to
    // `values`, so E_FAIL here does not mean that `values` is empty.
    bool found = false;
    for (QORVisPropertyType one : kAllProperties)
        found |= GetOneProperty(values, one, path) == S_OK;
    return found ? S_OK : E_FAIL;
}

HRESULT QORExtIK2VisProperties::SendNotification(QORPathElement& path, QORVisPropertyType type, int geometryType,
                                                 unsigned subType) {
    // The values are read back instead of taken from the caller, so that after a reset the
    // notification carries what now applies, standard values included.
    Values values;
    if (FAILED(GetPropertiesAtt(values, type, geometryType, subType, 0)))
        return E_FAIL;
    auto sender = QORAdopt(FindSender(path));
    if (!sender)
        return E_FAIL;
    QORModifyVisProperties notification(this, path, geometryType, type, values);
    // The commit follows the dispatch, once the receivers have been told. Without a manager the
    // call still succeeds.
    sender->Dispatch(notification);
    if (QORVisManager* manager = QORVisManager::GetVisManager())
        manager->Commit();
    return S_OK;
}
