/*
 * Checks graphic attributes in two forms: attribute objects that pack their whole value into one
 * number, and property extensions that work on the visual properties of a model object. The first
 * tests pin the packed bits and the copying from one object to another through the property
 * interfaces. The later ones check the getters' answers, which tell an own value from a standard
 * or a not inherited one, and what is left when there are no visual properties to work on.
 */
#include <gtest/gtest.h>

#include <bit>

#include "qor/contract/QORAsmGraphicAttribut.h"
#include "qor/contract/QOREdgeGraphicAttribut.h"
#include "qor/contract/QORExtIAsmGraphicProperties.h"
#include "qor/contract/QORExtIEdgeGraphicProperties.h"
#include "qor/contract/QORExtIK2VisProperties.h"
#include "qor/contract/QORMeshGraphicAttribut.h"
#include "qor/contract/QORPointGraphicAttribut.h"
#include "qor/contract/QORSurfacicGraphicAttribut.h"
#include "tests/contract/OldStyleModel.h"

namespace qor::test {
namespace {

// Setters take this as their inheritance argument, and getters answer it while still giving the
// stored value.
constexpr int kNotInherited = QORIAsmGraphicProperties::kNotInherited;

template <class Attribute>
std::uint64_t BitsOf(const Attribute& attribute) {
    // Compares bits, not numbers: read as a double, a value whose upper half is 0xFFFFFFFF is a
    // NaN, which is not even equal to itself.
    return std::bit_cast<std::uint64_t>(attribute.GetValue());
}

/// What `GetColor` answers, and the red that it gives.
template <class Properties>
std::pair<int, int> RedOf(Properties& properties) {
    // No colour has a red of -1, so a getter that leaves its output alone is noticed.
    int red = -1, green, blue;
    const int answer = properties.GetColor(red, green, blue);
    return {answer, red};
}

TEST(AttributeObjects, KeepTheLayoutsThatApplicationsStore) {
    QORAsmGraphicAttribut assembly;
    EXPECT_EQ(BitsOf(assembly), 0xFFFFFFFF'00001105u);
    assembly.SetColor(1, 2, 3, 0);
    assembly.SetOpacity(4);
    assembly.SetLineType(5, 0);
    // Of the 14 only the lower three bits are kept, which gives the 6 in 0xD613.
    assembly.SetThickness(8 + 6, kNotInherited);
    assembly.SetShowMode(QORShowModeFree);
    assembly.SetPickMode(QORNoPick);
    // Building a second object from the value checks that the constructor takes back what GetValue
    // gives.
    EXPECT_EQ(BitsOf(QORAsmGraphicAttribut(assembly.GetValue())), 0x01020304'0000D613u);

    EXPECT_EQ(BitsOf(QORMeshGraphicAttribut()), 0xFFFFFFFF'00020002u);
    EXPECT_EQ(QOREdgeGraphicAttribut().GetValue(), 0xFFFFFF2Bu);
    EXPECT_EQ(QORPointGraphicAttribut().GetValue(), 0xFFFFFF07u);

    QORSurfacicGraphicAttribut surface;
    surface.SetVisualizationMode(2);
    // A negative number is stored as 1. From the low end, the expected 0x01090102 holds the mode
    // 2, this 1 and the 9 for V.
    surface.SetIsoparsNumberInU(-5);
    surface.SetIsoparsNumberInV(9);
    EXPECT_EQ(surface.GetValue(), 0x01090102u);
}

// Each setter must clear its byte before writing it. From the low end the bytes 02, 04 and 06 are
// the mode, U and V, and the upper half is the colour 1, 2, 3 with FF after it.
TEST(AttributeObjects, AModelAttributesSettersReplaceTheirByte) {
    QORModelGraphicAttribut record;
    record.SetVisualizationMode(2);
    record.SetIsoparsNumberInU(4);
    record.SetIsoparsNumberInV(6);
    record.SetPickMode(QORNoPick);
    record.SetColor(1, 2, 3);
    EXPECT_EQ(BitsOf(record), 0x010203FF'15060402u);
}

TEST(AttributeObjects, CopyEachOtherButForAnAssemblysOpacity) {
    QOREdgeGraphicAttribut from(0x102030B6), to;
    QORIEdgeGraphicProperties_var edge(&from);
    to.SetValue(edge);
    EXPECT_EQ(to.GetValue(), from.GetValue());

    QORAsmGraphicAttribut source(std::bit_cast<double>(0x01020304'0000D613ul)), target;
    QORIAsmGraphicProperties_var assembly(&source);
    target.SetValue(assembly);
    // The source has 04 as its opacity byte, while the target keeps its initial FF. Colour and
    // lower half are copied unchanged.
    EXPECT_EQ(BitsOf(target), 0x010203FF'0000D613u);
}

/// Stands for an object that has no QORIVisProperties.
struct BareEdges : QORExtIEdgeGraphicProperties {
    QOR_DECLARE_CLASS(BareEdges)
};
QOR_IMPLEMENT_CLASS(BareEdges, QORExtIEdgeGraphicProperties)
QOR_BIND(QORIEdgeGraphicProperties, BareEdges)

struct BareAssembly : QORExtIAsmGraphicProperties {
    QOR_DECLARE_CLASS(BareAssembly)
};
QOR_IMPLEMENT_CLASS(BareAssembly, QORExtIAsmGraphicProperties)
QOR_BIND(QORIAsmGraphicProperties, BareAssembly)

TEST(AttributeObjects, KeepTheirValuesWhereTheSourceHasNone) {
    BareEdges bare;
    QORIEdgeGraphicProperties_var source(&bare), none;
    QOREdgeGraphicAttribut target(0x102030FF);
    // An empty source must be accepted too. After both calls the colour 0x102030 is still there,
    // while the low byte has gone from FF to 03.
    target.SetValue(none);
    target.SetValue(source);
    EXPECT_EQ(target.GetValue(), 0x10203003u);

    BareAssembly bareAssembly;
    QORIAsmGraphicProperties_var assemblySource(&bareAssembly);
    QORAsmGraphicAttribut assembly;
    assembly.SetLineType(5, 0);
    assembly.SetThickness(6, 0);
    assembly.SetValue(assemblySource);
    int lineType = 0, thickness = 0;
    // The copy turns the inheritance from 0 into kNotInherited but leaves the numbers 5 and 6 in
    // place.
    EXPECT_EQ(assembly.GetLineType(lineType), kNotInherited);
    EXPECT_EQ(assembly.GetThickness(thickness), kNotInherited);
    EXPECT_EQ(std::pair(lineType, thickness), std::pair(5, 6));
}

// An assembly attribute that, unlike the plain class, has visual properties, supplied by the
// extension AttributeStyle.
struct StyledAttribute : QORAsmGraphicAttribut {
    QOR_DECLARE_CLASS(StyledAttribute)
};
struct AttributeStyle : QORExtIK2VisProperties {
    QOR_DECLARE_CLASS(AttributeStyle)
};
QOR_IMPLEMENT_CLASS(StyledAttribute, QORAsmGraphicAttribut)
QOR_IMPLEMENT_DATA_EXTENSION(AttributeStyle, QORExtIK2VisProperties, StyledAttribute)
QOR_BIND(QORIVisProperties, AttributeStyle)

TEST(AttributeObjects, AnAssemblyThatHasVisualPropertiesKeepsItsLookThere) {
    // The setters write to the visual properties here. The thickness 20 therefore comes back
    // whole, though the packed form has no room for it, and the object's own bits remain those of
    // a new one.
    StyledAttribute assembly;
    assembly.SetColor(9, 9, 9, 0);
    assembly.SetOpacity(4);
    assembly.SetThickness(20, 0);
    assembly.ResetColor();
    int thickness = 0;
    EXPECT_EQ(RedOf(assembly), std::pair(kNotInherited, 9));
    EXPECT_EQ(assembly.GetOpacity(), 4);
    EXPECT_EQ(assembly.GetThickness(thickness), 1);
    EXPECT_EQ(thickness, 20);
    EXPECT_EQ(BitsOf(assembly), BitsOf(QORAsmGraphicAttribut()));
}

// The answer is 0 while the standard value is used and 1 once the object has its own. A colour
// belongs to one kind of geometry, so painting the mesh leaves the edges at 255, whereas the show
// mode set through the mesh is also read through the edges.
TEST(PropertyExtensions, TellAnObjectsOwnColourFromTheStandardOne) {
    Model model;
    auto& solid = model.Make<OldSolid>();
    const auto mesh = Query<QORIMeshGraphicProperties>(solid);
    const auto edge = Query<QORIEdgeGraphicProperties>(solid);
    EXPECT_EQ(RedOf(*mesh), std::pair(0, 210));
    EXPECT_EQ(edge->GetThickness(), 2);

    mesh->SetColor(9, 9, 9);
    mesh->SetShowMode(QORNoShow);
    EXPECT_EQ(RedOf(*mesh), std::pair(1, 9));
    EXPECT_EQ(RedOf(*edge), std::pair(0, 255));
    EXPECT_EQ(edge->GetShowMode(), QORNoShow) << "show belongs to the whole object";
}

// Inheritance is kept per value: colour and line type are set with 0 and answer 1, while the
// thickness answers kNotInherited and still gives its 4. Resetting the colour changes only the
// colour's answer; red stays 9 and the line type still answers 1.
TEST(PropertyExtensions, AnAssemblyInheritsEachValueOnItsOwn) {
    Model model;
    const auto assembly = Query<QORIAsmGraphicProperties>(model.Make<OldAssembly>());
    assembly->SetColor(9, 9, 9, 0);
    assembly->SetLineType(3, 0);
    assembly->SetThickness(4, kNotInherited);
    int number = 0;
    EXPECT_EQ(RedOf(*assembly), std::pair(1, 9));
    EXPECT_EQ(assembly->GetThickness(number), kNotInherited);
    EXPECT_EQ(number, 4);

    assembly->ResetColor();
    EXPECT_EQ(RedOf(*assembly), std::pair(kNotInherited, 9));
    EXPECT_EQ(assembly->GetLineType(number), 1);
}

TEST(PropertyExtensions, AnswerNeutralValuesWithoutVisualProperties) {
    // This extension belongs to no model object, so the colour set next has nowhere to go and red
    // is read as 255.
    QORExtIAsmGraphicProperties assembly;
    assembly.SetColor(1, 2, 3, 0);
    EXPECT_EQ(RedOf(assembly), std::pair(kNotInherited, 255));
    EXPECT_EQ(assembly.GetOpacity(), 255);
    EXPECT_EQ(assembly.GetShowMode(), QORShow);
    EXPECT_EQ(assembly.GetPickMode(), QORPick);
}

}  // namespace
}  // namespace qor::test
