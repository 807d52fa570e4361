/*
 * Checks free functions that stand alone: the word of display modes, the conversion between show
 * codes, the visibility of a rep in a viewpoint and the flattening of a face into float arrays.
 * The mode word is global, so its test puts back the value 0xFA that it found.
 */
#include <span>
#include <utility>

#include "qor/manager/QORShowGraphNotification.h"
#include "qor/manager/QORVisMode.h"
#include "qor/manager/QORVisUtilities.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "tests/manager/ManagerFixture.h"

namespace qor::test {
namespace {

TEST(VisMode, EachSetterOwnsOneBitOfTheWord) {
    EXPECT_EQ(QORVisGetSettings(), 0xFAu);
    unsigned bit = 0x80;
    // The pairs must run from the highest bit to the lowest, since bit is halved after each. For
    // the first, 0xFF without 0x80 leaves 0x7F.
    for (auto [set, get] : {std::pair(&QORVisSetFreePointMode, &QORVisGetFreePointMode),
                            {QORVisSetSurfacePointMode, QORVisGetSurfacePointMode},
                            {QORVisSetFreeEdgeMode, QORVisGetFreeEdgeMode},
                            {QORVisSetEdgeMode, QORVisGetEdgeMode},
                            {QORVisSetG2EdgeMode, QORVisGetG2EdgeMode},
                            {QORVisSetTesselationMode, QORVisGetTesselationMode},
                            {QORVisSetAxisMode, QORVisGetAxisMode},
                            {QORVisSetLODMode, QORVisGetLODMode}}) {
        // Nine bits go in, but only eight are kept.
        QORVisSetSettings(0x1FF);
        set(0);
        EXPECT_EQ(QORVisGetSettings(), 0xFF & ~bit);
        set(2);
        EXPECT_EQ(get(), 1u);
        bit >>= 1;
    }
    QORVisSetSettings(0xFA);
}

TEST(ShowCodes, ConvertBothWays) {
    // Modes 1 and 2 both give attribute 0, which leads back to mode 1, so mode 2 does not survive
    // the round trip.
    const int attributeOfMode[] = {1, 0, 0, 2};
    const int modeOfAttribute[] = {1, 0, 3, 2};
    for (int code = 0; code < 4; ++code) {
        EXPECT_EQ(ConvertFromShowMode(QORShowMode(code)), attributeOfMode[code]);
        EXPECT_EQ(ConvertFromShowAttribut(QORShowAttribut(code)), modeOfAttribute[code]);
    }
    const QORShowGraphNotification notification(nullptr, QORShow);
    EXPECT_TRUE(notification.IsAKindOf("QORShowGraphNotification") && notification.IsAKindOf("QORNotification"));
}

using Visibility = ManagerFixture;

TEST_F(Visibility, NeedsAChainOfParentsUpToTheViewpoint) {
    View other;
    view.Attach(root);
    other.Attach(arm);
    EXPECT_EQ(IsRepVisible(bolt.Rep(), &other), S_OK);
    EXPECT_EQ(IsRepVisible(nut.Rep(), &other), E_FAIL);
    EXPECT_EQ(IsRepVisible(nut.Rep(), view.Camera()), S_OK);
    EXPECT_EQ(IsRepVisible(nullptr, view.Camera()), E_FAIL);
}

TEST(FaceVertices, ListsTrianglesThenStripsAndRefusesWhatItCannotRead) {
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    const float up[] = {0, 0, 1};
    // Indices are offsets into the floats, so 9 is the fourth corner, (1, 1, 0). The triangle
    // gives 3 vertices and the strip its 4 as they stand, 21 floats in all.
    const int triangle[] = {9, 6, 3};
    const int strip[] = {0, 3, 6, 9};
    const int length[] = {4};
    QORFaceArrays arrays{corners, up, triangle, strip, length};

    float* vertices = nullptr;
    float* normals = nullptr;
    int vertexFloats = 0;
    int normalFloats = 0;
    const auto flatten = [&] {
        const QOR3DFaceGP face(arrays);
        return Get3DFaceVertices(&face, vertices, vertexFloats, normals, normalFloats);
    };
    ASSERT_EQ(flatten(), S_OK);
    EXPECT_THAT(std::vector(vertices, vertices + vertexFloats),
                testing::ElementsAre(1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0));
    EXPECT_EQ(normals[normalFloats - 1], 1);
    delete[] vertices;
    delete[] normals;

    arrays.normals = {};
    EXPECT_EQ(flatten(), E_FAIL);
    arrays.normals = up;
    // Nine floats hold three corners, so offset 9 points past the end.
    arrays.vertices = std::span(corners).first(9);
    EXPECT_EQ(flatten(), E_FAIL);
}

}  // namespace
}  // namespace qor::test
