/*
 * Loads the defaults of line, edge, mesh and point attributes and copies graphic properties
 * between objects. The edge, lineic, mesh and point constructors fetch the current defaults and
 * pack them into words, so a later change of the defaults does not alter an attribute that already
 * exists. The SetValue methods take the values of another object, and an empty handle leaves the
 * attribute as it was.
 */
#include "contract/properties/CopyProperties.h"
#include "qor/contract/QORDefaultColors.h"
#include "qor/contract/QOREdgeGraphicAttribut.h"
#include "qor/contract/QORLineicGraphicAttribut.h"
#include "qor/contract/QORMeshGraphicAttribut.h"
#include "qor/contract/QORPointGraphicAttribut.h"
#include "qor/contract/QORSurfacicGraphicAttribut.h"

QOR_IMPLEMENT_CLASS(QORLineGraphicAttribut, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QOREdgeGraphicAttribut, QORLineGraphicAttribut)
QOR_IMPLEMENT_CLASS(QORLineicGraphicAttribut, QORLineGraphicAttribut)
QOR_IMPLEMENT_CLASS(QORMeshGraphicAttribut, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORPointGraphicAttribut, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORSurfacicGraphicAttribut, QORBaseUnknown)

void QORLineGraphicAttribut::LoadDefaults(void (*get)(unsigned*)) {
    // The getter fills these five in the order red, green, blue, line type, thickness. With the
    // factory values of "Edge", which are 255, 255, 255, 1 and 2, the attribute becomes white with
    // line type 1 and thickness 2.
    unsigned values[5];
    get(values);
    const auto [red, green, blue, lineType, thickness] = values;
    qor::PackColor(m_word, red, green, blue);
    kLineType.Set(m_word, lineType);
    kThickness.Set(m_word, thickness);
}

QOREdgeGraphicAttribut::QOREdgeGraphicAttribut() {
    LoadDefaults(QORGetEdgeValues);
}

void QOREdgeGraphicAttribut::SetValue(QORIEdgeGraphicProperties_var& other) {
    if (other)
        qor::CopyLineProperties(*other, *this);
}

QORLineicGraphicAttribut::QORLineicGraphicAttribut() {
    LoadDefaults(QORGetLineicValues);
}

void QORLineicGraphicAttribut::SetValue(QORILineicGraphicProperties_var& other) {
    if (other)
        qor::CopyLineProperties(*other, *this);
}

QORMeshGraphicAttribut::QORMeshGraphicAttribut() {
    unsigned values[4];
    QORGetMeshValues(values);
    const auto [red, green, blue, opacity] = values;
    qor::PackColor(m_words.rgba, red, green, blue);
    // The opacity goes into the same word as the colour, in bits of its own.
    qor::kPackedOpacity.Set(m_words.rgba, opacity);
}

void QORMeshGraphicAttribut::SetValue(QORIMeshGraphicProperties_var& other) {
    if (other)
        qor::CopyMeshProperties(*other, *this);
}

// The show and pick masks go to the base class, and the body then fills in the colour and the
// symbol.
QORPointGraphicAttribut::QORPointGraphicAttribut() : QORWireGraphicAttribut(kShow.Mask() | kPick.Mask()) {
    unsigned values[4];
    QORGetPointValues(values);
    const auto [red, green, blue, symbol] = values;
    qor::PackColor(m_word, red, green, blue);
    kPointType.Set(m_word, symbol);
}

void QORPointGraphicAttribut::SetValue(QORIPointGraphicProperties_var& other) {
    if (other)
        qor::CopyPointProperties(*other, *this);
}

void QORSurfacicGraphicAttribut::SetValue(QORISurfacicGraphicProperties_var& other) {
    if (!other)
        return;
    SetVisualizationMode(other->GetVisualizationMode());
    SetIsoparsNumberInU(other->GetIsoparsNumberInU());
    SetIsoparsNumberInV(other->GetIsoparsNumberInV());
}
