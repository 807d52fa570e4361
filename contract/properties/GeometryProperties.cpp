/*
 * Translates plain colours and numbers to and from the value sets that QORIVisProperties reads and
 * writes for one geometry type. For assemblies there is a second property to keep in step, the
 * inheritance flags, which are read before they are changed so that those of other types are kept.
 */
#include "contract/properties/GeometryProperties.h"

#include "qor/contract/QORIAsmGraphicProperties.h"

namespace qor {

namespace {

constexpr int kNotInherited = QORIAsmGraphicProperties::kNotInherited;

// Types other than these five leave the values untouched; colour, for one, has a setter with three
// numbers.
void PutNumber(QORVisPropertiesValues& values, QORVisPropertyType type, int number) {
    switch (type) {
        case QORVPOpacity: values.SetOpacity(number); break;
        case QORVPSymbol: values.SetSymbol(number); break;
        case QORVPLineType: values.SetLineType(number); break;
        case QORVPWidth: values.SetWidth(number); break;
        case QORVPPick: values.SetPick(number); break;
        default: break;
    }
}

// The E_FAIL for other types makes ReadNumber leave its argument alone.
HRESULT TakeNumber(const QORVisPropertiesValues& values, QORVisPropertyType type, unsigned& number) {
    switch (type) {
        case QORVPOpacity: return values.GetOpacity(number);
        case QORVPSymbol: return values.GetSymbol(number);
        case QORVPLineType: return values.GetLineType(number);
        case QORVPWidth: return values.GetWidth(number);
        case QORVPPick: return values.GetPick(number);
        default: return E_FAIL;
    }
}

}  // namespace

HRESULT GeometryProperties::Read(QORVisPropertyType type, QORVisPropertiesValues& values) const {
    return m_properties ? m_properties->GetPropertiesAtt(values, type, m_geometryType, 0, 0) : E_FAIL;
}

void GeometryProperties::Write(QORVisPropertyType type, QORVisPropertiesValues& values) const {
    if (m_properties)
        m_properties->SetPropertiesAtt(values, type, m_geometryType, 0, 0);
}

HRESULT GeometryProperties::ReadColor(int& red, int& green, int& blue) const {
    QORVisPropertiesValues values;
    const HRESULT result = Read(QORVPColor, values);
    // The test is on the values and not on the result, so the caller's colour is replaced exactly
    // when octets are present.
    if (values.IsColorOctetSet()) {
        red = values.GetRedOctet();
        green = values.GetGreenOctet();
        blue = values.GetBlueOctet();
    }
    return result;
}

HRESULT GeometryProperties::ReadNumber(QORVisPropertyType type, int& number) const {
    QORVisPropertiesValues values;
    const HRESULT result = Read(type, values);
    // Only S_OK counts as a value; otherwise number keeps what the caller put there, which lets
    // GetPickMode supply its own default.
    if (unsigned value; TakeNumber(values, type, value) == S_OK)
        number = value;
    return result;
}

int GeometryProperties::GetNumber(QORVisPropertyType type) const {
    // The reading's result is dropped, so a stored 0 and a missing value look the same to the
    // caller.
    int number = 0;
    ReadNumber(type, number);
    return number;
}

void GeometryProperties::SetNumber(QORVisPropertyType type, int number) const {
    QORVisPropertiesValues values;
    PutNumber(values, type, number);
    Write(type, values);
}

void AssemblyProperties::SetColor(int red, int green, int blue, int inheritance) const {
    QORVisPropertiesValues values;
    // Loads the present flags first, because WriteWithInheritance writes the inheritance property
    // back as a whole and changes just one flag in it.
    Read(QORVPInheritance, values);
    values.SetColor(red, green, blue);
    WriteWithInheritance(QORVPColor, inheritance, values);
}

void AssemblyProperties::SetInheritable(QORVisPropertyType type, int number, int inheritance) const {
    QORVisPropertiesValues values;
    // Needed for the same reason as in SetColor: the flags of the other types must be in the
    // values before they are written back.
    Read(QORVPInheritance, values);
    PutNumber(values, type, number);
    WriteWithInheritance(type, inheritance, values);
}

/// Writes the property `type` of `values`, then whether it is inherited.
void AssemblyProperties::WriteWithInheritance(QORVisPropertyType type, int inheritance,
                                              QORVisPropertiesValues& values) const {
    // Every argument but kNotInherited turns the flag on, so the 1 that SetOpacity passes and the
    // 0 that CopyAssemblyProperties passes both mean inherited.
    values.SetInheritance(type, inheritance != kNotInherited);
    Write(type, values);
    Write(QORVPInheritance, values);
}

int AssemblyProperties::GetColor(int& red, int& green, int& blue) const {
    return InheritanceAfter(ReadColor(red, green, blue), QORVPColor);
}

int AssemblyProperties::GetInheritable(QORVisPropertyType type, int& number) const {
    return InheritanceAfter(ReadNumber(type, number), type);
}

int AssemblyProperties::InheritanceAfter(HRESULT reading, QORVisPropertyType type) const {
    QORVisPropertiesValues values;
    // Starting at 0 makes a failed reading, or flags that could not be read, end as kNotInherited.
    unsigned inherited = 0;
    if (SUCCEEDED(reading) && Read(QORVPInheritance, values) == S_OK)
        values.GetInheritance(type, inherited);
    return inherited ? 1 : kNotInherited;
}

void AssemblyProperties::StopInheriting(QORVisPropertyType type) const {
    QORVisPropertiesValues values;
    Read(QORVPInheritance, values);
    values.SetInheritance(type, 0);
    if (type == QORVPColor)
        values.SetInheritance(QORVPOpacity, 0);
    // Calls the interface directly because Write would address QORVPAsm, the geometry type fixed
    // by the constructor, whereas the cleared flags go to QORVPGlobalType. That is why the null
    // test is repeated here.
    if (m_properties)
        m_properties->SetPropertiesAtt(values, QORVPInheritance, QORVPGlobalType, 0, 0);
}

}  // namespace qor
