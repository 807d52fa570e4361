/*
 * Draws one LED model twice, once as its file has it and once with the dome made opaque, and
 * compares the two pictures pixel by pixel. The test reads the file as text, MadeOpaque edits a
 * copy, and pictureOf takes each text through a temporary file, the VRML reader and one shared
 * viewer. Both pictures use the same size, camera direction and reframing, so that what differs
 * between them comes from the transparency of the dome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "qor/reps/QORVrml.h"
#include "qor/scene/QOR3DRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/viewers/QOR3DViewer.h"
#include "tests/support/Environment.h"
#include "tests/support/Picture.h"

namespace {

using namespace qor::test;

/// A 5 mm LED whose dome lets a tenth of the light through, over see-through inner parts.
const std::string kLedPath = QOR_SOURCE_DIR "/../shared/data/LED_D5.0mm_IRGrey.wrl";
constexpr std::string_view kDome = "transparency 0.10";
/// A tenth of the colour range.
constexpr int kTenth = 26;
/// Where the outline of the dome crosses a pixel, the samples of the pixel may take apart its layers differently.
constexpr int kOutlinePixels = 8;
constexpr int kWidth = 640;
constexpr int kHeight = 400;

std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string MadeOpaque(std::string text) {
    // The search goes on from the place just replaced, which no longer matches kDome, so the loop
    // ends.
    for (std::size_t at = text.find(kDome); at != std::string::npos; at = text.find(kDome, at))
        text.replace(at, kDome.size(), "transparency 0.0");
    return text;
}

int Distance(QORRgba one, QORRgba other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

TEST(SeeThroughModel, ADomeThatLetsATenthThroughChangesNoPixelByMoreThanATenth) {
    const std::string text = ReadText(kLedPath);
    ASSERT_NE(text.find(kDome), std::string::npos) << kLedPath;
    TempFolder folder;
    QOR3DViewer viewer(nullptr, "LED", QORDlgFramePlain, kWidth, kHeight);
    viewer.SetAntiAliasingMode(1);
    QOR3DViewpoint& camera = viewer.GetMain3DViewpoint();
    auto pictureOf = [&](const std::string& model) {
        QORRep* led = QORReadVrml(folder.Write("led.wrl", model).c_str());
        camera.AddRep(led);
        camera.Set(QORMathOf, {-0.5f, -0.42f, -0.76f}, {0, 1, 0});
        viewer.Reframe();
        const Picture picture(*QORAdopt(viewer.GrabPixelImage()));
        // Both models are added to the same viewpoint, so the first has to go before the second is
        // drawn.
        led->Destroy();
        return picture;
    };
    const Picture seeThrough = pictureOf(text);
    const Picture opaque = pictureOf(MadeOpaque(text));

    int farOff = 0;
    int changed = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int distance = Distance(seeThrough.At(x, y), opaque.At(x, y));
            // A tenth of 255 is 25.5, rounded up to 26: a difference of 26 still passes, and 27
            // counts as far off.
            farOff += distance > kTenth;
            changed += distance > 2;
        }
    }
    EXPECT_LE(farOff, kOutlinePixels);
    EXPECT_GT(changed, 100) << "the dome shows nothing of what is inside it";
}

}  // namespace
