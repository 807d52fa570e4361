/*
 * Checks the visual properties at three levels. The record itself packs values, set marks and
 * inheritance into octets. The standard properties keep one record per geometry type and answer
 * defaults until a value is set. On a path, SetProperties and ResetProperties first find the
 * geometry type and the owner, then store there and, if asked, send a notification to the path's
 * listener.
 */
#include <gmock/gmock.h>

#include "qor/contract/QORExtIK2VisProperties.h"
#include "qor/contract/QORModifyVisProperties.h"
#include "tests/contract/Listener.h"
#include "tests/support/library/Model.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Values = QORVisPropertiesValues;

// Makes a record in which nothing but the colour is set; by default it is not inherited.
Values Colour(unsigned red, unsigned green, unsigned blue, unsigned inheritance = 0) {
    Values values;
    values.SetColor(red, green, blue, inheritance);
    return values;
}

TEST(PropertiesRecord, PacksTheGlobalPropertiesWithoutOverlap) {
    Values values;
    // Too large on purpose, like the layer and the style below, to show that each value is cut to
    // its own bits. Show 6 is 110 and keeps 10; layer 0x6AB keeps ten bits, 0x2AB, with the upper
    // two in octet 1 and 0xAB in octet 2; style 17 is 10001 and keeps 0001.
    values.SetShow(static_cast<QORShowAttribut>(6));
    values.SetPick(1);
    values.SetLayer(0x6AB);
    values.SetLowInt(1);
    values.SetRenderingStyle(17);
    EXPECT_EQ(values.GetGlobalOctet(1), 0b10'1'10'111);
    EXPECT_EQ(values.GetGlobalOctet(2), 0xAB);
    EXPECT_EQ(values.GetGlobalOctet(3), 0b0'0001'1'1'1);
    EXPECT_EQ(values.GetGlobalOctet(4), 0);
    // The global properties do not use this octet; it stays 0 although all five have been set.
    EXPECT_EQ(values.GetSetOctet(), 0);

    unsigned layer = 0;
    EXPECT_EQ(values.GetLayer(layer), S_OK);
    EXPECT_EQ(layer, 0x2ABu);
}

TEST(PropertiesRecord, AResetOnlyUnsets) {
    Values values = Colour(10, 20, 30, 1);
    values.SetWidth(3, 1);
    EXPECT_EQ(values.GetSetOctet(), 0b110001);
    values.ResetColor();
    // The getter must not write to its outputs when it fails, so the value has to survive the
    // call.
    unsigned untouched = 99;
    EXPECT_EQ(values.GetColor(untouched, untouched, untouched), E_FAIL);
    EXPECT_EQ(untouched, 99u);
    // The reset takes away the mark that the colour is set; the octets and the inheritance bit
    // keep their old contents.
    EXPECT_EQ(values.GetRedOctet(), 10);
    EXPECT_EQ(values.GetInheritanceOctet(), 0b10001);
    EXPECT_EQ(values.SetInheritance(QORVPSymbol, 1), E_FAIL);
    // Applied to all properties, the call turns 0b10001 into 0b11011: the bits already there stay
    // and one of the five remains 0.
    values.SetInheritance(QORVPAllPropertyType, 1);
    EXPECT_EQ(values.GetInheritanceOctet(), 0b11011);
}

TEST(PropertiesRecord, AMergedValueIsInheritedOnlyIfItsSourceSaysSo) {
    Values target = Colour(1, 2, 3, 1);
    target.SetWidth(4, 1);
    Values source;
    // Sets the colour without inheritance. The merge therefore brings in 7, 8, 9 and clears the
    // colour's bit, 0b10001 becoming 0b10000, while the width, which the source does not set,
    // keeps its value 4 and its bit.
    source.SetColorOctet(7, 8, 9);
    source.SetLayer(1023);
    target += source;
    EXPECT_EQ(target.GetBlueOctet(), 9);
    EXPECT_EQ(target.GetWidthOctet(), 4);
    EXPECT_EQ(target.GetInheritanceOctet(), 0b10000);
    EXPECT_EQ(target.GetGlobalOctet(1), source.GetGlobalOctet(1));

    target += Colour(0, 0, 0, 1);
    EXPECT_EQ(target.GetInheritanceOctet(), 0b1);
}

TEST(PropertiesRecord, NamesUnknownCodesSafely) {
    EXPECT_STREQ(QORVPGetPropertyTypeName(QORVPAllPropertyType), "QORVPAllPropertyType");
    EXPECT_STREQ(QORVPGetPropertyTypeName(static_cast<QORVisPropertyType>(-1)), "Unknown QORVisPropertyType");
    // A result without a name of its own is called "E_FAIL" too, so the text alone does not
    // identify the code.
    EXPECT_STREQ(QORVPGetHRESULTName(E_POINTER), "E_FAIL");
}

TEST(StandardProperties, ServeUntilAValueIsSetAndAfterItIsReset) {
    QORExtIK2VisProperties properties;
    // Reads into a fresh record each time, so the octet comes from this call. The result tells a
    // default, S_AUTOMATIC, from a value that was set, S_OK.
    const auto meshRed = [&](HRESULT expected) {
        Values values;
        EXPECT_EQ(properties.GetPropertiesAtt(values, QORVPColor, QORVPMesh, 0, 0), expected);
        return values.GetRedOctet();
    };
    EXPECT_EQ(meshRed(S_AUTOMATIC), 210);

    Values own = Colour(5, 6, 7);
    own.SetShow(QORNoShowAttr);
    EXPECT_EQ(properties.SetPropertiesAtt(own, QORVPAllPropertyType, QORVPMesh, 0, 0), S_OK);
    EXPECT_EQ(meshRed(S_OK), 5);
    // Setting all properties on the mesh stores the colour there but not the show value, and no
    // other geometry type gets the colour.
    EXPECT_FALSE(properties.GetValue(QORVPMesh)->IsShowOctetSet());
    EXPECT_FALSE(properties.GetValue(QORVPEdge)->IsColorOctetSet());

    EXPECT_EQ(properties.ResetPropertiesAtt(QORVPColor, QORVPMesh, 0, 0), S_OK);
    EXPECT_EQ(meshRed(S_AUTOMATIC), 210);
}

TEST(StandardProperties, RefuseUnknownGeometryTypesAndTheRenderingStyle) {
    QORExtIK2VisProperties properties;
    Values values = Colour(1, 2, 3);
    // One value below and one above the accepted types; all three operations have to refuse both.
    for (int geometryType : {-1, 6}) {
        EXPECT_EQ(properties.SetPropertiesAtt(values, QORVPColor, geometryType, 0, 0), E_FAIL);
        EXPECT_EQ(properties.ResetPropertiesAtt(QORVPColor, geometryType, 0, 0), E_FAIL);
        EXPECT_EQ(properties.GetPropertiesAtt(values, QORVPColor, geometryType, 0, 0), E_FAIL);
    }
    EXPECT_EQ(properties.SetPropertiesAtt(values, QORVPRenderingStyle, QORVPGlobalType, 0, 0), E_FAIL);
}

TEST(StandardProperties, TheGlobalRecordIsChosenOnce) {
    QORExtIK2VisProperties fresh, withEdges;
    // Asked first on a fresh object, the global type shares the record of the assembly. If the
    // edge record exists first, the global type takes that one.
    const Values* global = fresh.GetValue(QORVPGlobalType);
    EXPECT_EQ(global, fresh.GetValue(QORVPAsm));

    const Values* edge = withEdges.GetValue(QORVPEdge);
    EXPECT_EQ(withEdges.GetValue(QORVPGlobalType), edge);
    // Called for its effect alone: an assembly record that appears later must not change the
    // choice already made.
    withEdges.GetValue(QORVPAsm);
    EXPECT_EQ(withEdges.GetValue(QORVPGlobalType), edge);
}

TEST(StandardProperties, FillAnAttributeSet) {
    QORExtIK2VisProperties properties;
    Values values = Colour(1, 2, 3);
    values.SetOpacity(100);
    values.SetSymbol(QORSymbolStar);
    properties.WriteAttributs(QORVPPoint, values);

    QORGraphicAttributeSet set;
    EXPECT_TRUE(SUCCEEDED(properties.GetGraphicAttributSet(set, QORVPPoint, 0)));
    // The colour 1, 2, 3 comes out as 0x010203 with FF as the last octet. The opacity of 100 does
    // not appear there, but turns the transparent mode on.
    EXPECT_EQ(set.GetColorRGBA(), 0x010203FFu);
    EXPECT_TRUE(set.GetTransparentMode());
    // For a point, the thickness of the set carries the symbol.
    EXPECT_EQ(set.GetThickness(), unsigned{QORSymbolStar});
}

/// Keeps every property of a path under the mesh, and leaves those to another object.
struct Borrower : QORExtIK2VisProperties {
    // Always names the mesh, whatever the path holds; the result is a field so that a test can
    // make this step fail.
    HRESULT GetSubTypeFromPath(QORPathElement&, QORVisPropertyType, int& geometryType, unsigned&) override {
        geometryType = QORVPMesh;
        return subTypeResult;
    }
    QORIVisPropertiesAbstract* GetPropertyOwner(QORVisPropertyAction, int, unsigned) override {
        // Detach hands the caller a reference of its own, so that its release does not take away
        // the one that `owner` has as a member.
        return QORRef(&owner).Detach();
    }

    HRESULT subTypeResult = S_OK;
    QORExtIK2VisProperties owner;
};

// `node` comes before `path` and `listener`, because both are initialized from it.
struct PathProperties : testing::Test {
    Model model;
    ModelNode& node = model.Make<ModelNode>();
    QORPathElement path{&node};
    Borrower properties;
    Listener listener{node};
    Values red = Colour(255, 0, 0);
};

TEST_F(PathProperties, AreStoredByTheirOwnerAndAnnouncedWhenAsked) {
    // The last argument asks for the notification: 0 here stores in silence, 1 below announces.
    EXPECT_EQ(properties.SetProperties(red, QORVPAllPropertyType, path, 0), S_OK);
    EXPECT_EQ(properties.owner.GetValue(QORVPMesh)->GetRedOctet(), 255);
    EXPECT_FALSE(properties.GetValue(QORVPMesh)->IsColorOctetSet());
    EXPECT_THAT(listener.Take(), IsEmpty());

    EXPECT_EQ(properties.ResetProperties(QORVPColor, path, 1), S_OK);
    ASSERT_THAT(listener.Take(), ElementsAre("QORModifyVisProperties"));
    EXPECT_EQ(listener.Last<QORModifyVisProperties>()->GetGeomType(), QORVPMesh);
    // The notification carries the value now in force, which after the reset is the default of 210
    // and not the former 255.
    EXPECT_EQ(listener.Last<QORModifyVisProperties>()->GetPropertyValue().GetRedOctet(), 210);
}

TEST_F(PathProperties, AFailureIsAnsweredAndNotAnnounced) {
    Values hidden;
    hidden.SetShow(QORNoShowAttr);
    EXPECT_EQ(properties.SetProperties(hidden, QORVPShow, path, 1), E_FAIL) << "nothing on the path selects an owner";

    properties.subTypeResult = E_INVALIDARG;
    // The error from finding the geometry type is returned unchanged, and nothing is sent.
    EXPECT_EQ(properties.SetProperties(red, QORVPColor, path, 1), E_INVALIDARG);
    EXPECT_EQ(properties.ResetProperties(QORVPColor, path, 1), E_INVALIDARG);
    EXPECT_THAT(listener.Take(), IsEmpty());
}

TEST_F(PathProperties, StayStoredWhenThereIsNoSender) {
    QORPathElement silent;
    // A failure does not mean that nothing was stored: the value reaches the owner first, and only
    // the announcement fails on the empty path. The read below finds it.
    EXPECT_EQ(properties.SetProperties(red, QORVPColor, silent, 1), E_FAIL);
    Values values;
    EXPECT_EQ(properties.GetProperties(values, QORVPColor, silent), S_OK);
    EXPECT_EQ(values.GetRedOctet(), 255);
}

}  // namespace
}  // namespace qor::test
