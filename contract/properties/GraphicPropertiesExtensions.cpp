/*
 * Implements the per-geometry property interfaces on top of QORIVisProperties. Each call makes a
 * short-lived GeometryProperties or AssemblyProperties from the extension, which looks the
 * interface up and does the reading or writing. Show and pick modes are addressed to
 * QORVPGlobalType, while the other properties use the geometry type of the extension or, for
 * assemblies, QORVPAsm. The SetValue methods leave the copying to the shared templates.
 */
#include "contract/properties/CopyProperties.h"
#include "contract/properties/GeometryProperties.h"
#include "qor/contract/QORExtIAsmGraphicProperties.h"
#include "qor/contract/QORExtIEdgeGraphicProperties.h"
#include "qor/contract/QORExtILineicGraphicProperties.h"
#include "qor/contract/QORExtIMeshGraphicProperties.h"
#include "qor/contract/QORExtIPointGraphicProperties.h"
#include "qor/manager/QORVisUtilities.h"

using qor::AssemblyProperties;
using qor::GeometryProperties;

QOR_IMPLEMENT_CLASS(QORExtIAsmGraphicProperties, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORExtIEdgeGraphicProperties, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORExtILineicGraphicProperties, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORExtIMeshGraphicProperties, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORExtIPointGraphicProperties, QORBaseUnknown)

void QORGraphicPropertiesExtension::SetShowMode(QORShowMode mode) {
    // Show is not among the types that SetNumber can fill in, so the values are prepared here
    // after converting the mode.
    QORVisPropertiesValues values;
    values.SetShow(ConvertFromShowMode(mode));
    GeometryProperties(this, QORVPGlobalType).Write(QORVPShow, values);
}

QORShowMode QORGraphicPropertiesExtension::GetShowMode() {
    QORVisPropertiesValues values;
    GeometryProperties(this, QORVPGlobalType).Read(QORVPShow, values);
    // Serves as the default: an object without the interface, or one that yields no show value, is
    // reported with the mode for QORShowAttr.
    QORShowAttribut show = QORShowAttr;
    values.GetShow(show);
    return ConvertFromShowAttribut(show);
}

void QORGraphicPropertiesExtension::SetPickMode(QORPickMode mode) {
    // The mode is stored as its number and cast straight back in GetPickMode, so the enumerators
    // must keep matching the stored pick values.
    GeometryProperties(this, QORVPGlobalType).SetNumber(QORVPPick, mode);
}

QORPickMode QORGraphicPropertiesExtension::GetPickMode() {
    // ReadNumber keeps this default when there is no value; GetNumber would give 0 instead.
    int pick = QORPick;
    GeometryProperties(this, QORVPGlobalType).ReadNumber(QORVPPick, pick);
    return static_cast<QORPickMode>(pick);
}

void QORColorPropertiesExtension::SetColor(int red, int green, int blue) {
    QORVisPropertiesValues values;
    values.SetColor(red, green, blue);
    GeometryProperties(this, GetGeometryType()).Write(QORVPColor, values);
}

int QORColorPropertiesExtension::GetColor(int& red, int& green, int& blue) {
    // Answers 1 for S_OK and 0 for other results, S_FALSE included. The colour may have been
    // written even with a 0, since ReadColor goes by the values it received.
    return GeometryProperties(this, GetGeometryType()).ReadColor(red, green, blue) == S_OK;
}

void QORLinePropertiesExtension::SetThickness(int thickness) {
    GeometryProperties(this, GetGeometryType()).SetNumber(QORVPWidth, thickness);
}

int QORLinePropertiesExtension::GetThickness() {
    // A 0 can also mean that no thickness was found, or that the object has no QORIVisProperties.
    return GeometryProperties(this, GetGeometryType()).GetNumber(QORVPWidth);
}

void QORLinePropertiesExtension::SetLineType(int lineType) {
    GeometryProperties(this, GetGeometryType()).SetNumber(QORVPLineType, lineType);
}

int QORLinePropertiesExtension::GetLineType() {
    return GeometryProperties(this, GetGeometryType()).GetNumber(QORVPLineType);
}

// A null handle changes nothing. The copied show and pick modes go to the global type, so they
// reach beyond the edges to the object as a whole.
void QORExtIEdgeGraphicProperties::SetValue(QORIEdgeGraphicProperties_var& other) {
    if (other)
        qor::CopyLineProperties(*other, *this);
}

// Uses the same copy as the edges, but colour, line type and thickness land on this extension's
// own geometry type.
void QORExtILineicGraphicProperties::SetValue(QORILineicGraphicProperties_var& other) {
    if (other)
        qor::CopyLineProperties(*other, *this);
}

void QORExtIMeshGraphicProperties::SetOpacity(int opacity) {
    GeometryProperties(this, GetGeometryType()).SetNumber(QORVPOpacity, opacity);
}

int QORExtIMeshGraphicProperties::GetOpacity() {
    return GeometryProperties(this, GetGeometryType()).GetNumber(QORVPOpacity);
}

// Copies the opacity where the line copy has line type and thickness.
void QORExtIMeshGraphicProperties::SetValue(QORIMeshGraphicProperties_var& other) {
    if (other)
        qor::CopyMeshProperties(*other, *this);
}

// The point type is kept as the symbol property, and GetPointType reads it from there.
void QORExtIPointGraphicProperties::SetPointType(int symbol) {
    GeometryProperties(this, GetGeometryType()).SetNumber(QORVPSymbol, symbol);
}

int QORExtIPointGraphicProperties::GetPointType() {
    return GeometryProperties(this, GetGeometryType()).GetNumber(QORVPSymbol);
}

void QORExtIPointGraphicProperties::SetValue(QORIPointGraphicProperties_var& other) {
    if (other)
        qor::CopyPointProperties(*other, *this);
}

void QORExtIAsmGraphicProperties::SetColor(int red, int green, int blue, int inheritance) {
    AssemblyProperties(this).SetColor(red, green, blue, inheritance);
}

int QORExtIAsmGraphicProperties::GetColor(int& red, int& green, int& blue) {
    const AssemblyProperties properties(this);
    // White is supplied only when the interface is missing, and the answer is then kNotInherited
    // because the reading fails. With the interface but no colour, the caller's numbers stay.
    if (!properties)
        red = green = blue = 255;
    return properties.GetColor(red, green, blue);
}

void QORExtIAsmGraphicProperties::ResetColor() {
    // Clears the flags of both colour and opacity; the stored colour itself is not rewritten.
    AssemblyProperties(this).StopInheriting(QORVPColor);
}

void QORExtIAsmGraphicProperties::SetOpacity(int opacity) {
    // This method has no inheritance argument, so each call turns the flag of the opacity on,
    // including the call that SetValue leads to.
    AssemblyProperties(this).SetInheritable(QORVPOpacity, opacity, /*inheritance=*/1);
}

int QORExtIAsmGraphicProperties::GetOpacity() {
    const AssemblyProperties properties(this);
    // Without the interface the answer is 255, but with an interface that has no opacity value it
    // is the 0 from GetNumber.
    return properties ? properties.GetNumber(QORVPOpacity) : 255;
}

void QORExtIAsmGraphicProperties::SetLineType(int lineType, int inheritance) {
    AssemblyProperties(this).SetInheritable(QORVPLineType, lineType, inheritance);
}

void QORExtIAsmGraphicProperties::ResetLineType() {
    AssemblyProperties(this).StopInheriting(QORVPLineType);
}

int QORExtIAsmGraphicProperties::GetLineType(int& lineType) {
    // Unlike GetColor, this puts in no default when the interface is missing.
    // CopyAssemblyProperties counts on that to keep the target's line type.
    return AssemblyProperties(this).GetInheritable(QORVPLineType, lineType);
}

void QORExtIAsmGraphicProperties::SetThickness(int thickness, int inheritance) {
    AssemblyProperties(this).SetInheritable(QORVPWidth, thickness, inheritance);
}

void QORExtIAsmGraphicProperties::ResetThickness() {
    // Clears the width's flag alone; unlike the colour, it takes no second property with it.
    AssemblyProperties(this).StopInheriting(QORVPWidth);
}

int QORExtIAsmGraphicProperties::GetThickness(int& thickness) {
    // Answers 1 when the width is inherited, and kNotInherited when it is not or could not be
    // read.
    return AssemblyProperties(this).GetInheritable(QORVPWidth, thickness);
}

void QORExtIAsmGraphicProperties::SetValue(QORIAsmGraphicProperties_var& other) {
    // With Opacity::Copy the target's opacity is replaced too, through SetOpacity and thus marked
    // as inherited whatever the source had.
    if (other)
        qor::CopyAssemblyProperties(*other, *this, qor::Opacity::Copy);
}
