// The inheritance modes that an assembly node's rep is given, call by call: most of them leave the picture as it is,
// so the calls themselves are watched.

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "qor/manager/QORVisManager.h"
#include "qor/scene/QORGraphicAttributeSet.h"
#include "tests/support/Stage.h"
#include "tests/support/library/Model.h"

namespace {

std::vector<std::pair<const QORGraphicAttributeSet*, int>>* watchedModes = nullptr;

}  // namespace

// The test program's definition comes before the platform's for the library's calls; it notes them and passes them on.
void QORGraphicAttributeSet::SetInheritanceMode(int mode) {
    using Platform = void (*)(QORGraphicAttributeSet*, int);
    static const auto platform =
        reinterpret_cast<Platform>(dlsym(RTLD_NEXT, "_ZN22QORGraphicAttributeSet18SetInheritanceModeEi"));
    if (watchedModes)
        watchedModes->emplace_back(this, mode);
    platform(this, mode);
}

namespace qor::test {
namespace {

using testing::ElementsAre;
using enum QORInheritance::Code;

class InheritanceModes : public testing::Test {
protected:
    InheritanceModes() { watchedModes = &m_modes; }
    ~InheritanceModes() override {
        watchedModes = nullptr;
        QORVisManager::GetVisManager()->DetachFrom(&stage.camera);
    }

    /// What the group's present rep has been given since the last call.
    std::vector<int> Modes() {
        std::vector<int> modes;
        for (const auto& [set, mode] : std::exchange(m_modes, {}))
            if (set == &group.Rep()->GetGraphicAttributeSet())
                modes.push_back(mode);
        return modes;
    }

    Stage stage;
    Model model;
    StyledNode& group = model.Group("group", {&model.Part("part", kBlue)});

private:
    std::vector<std::pair<const QORGraphicAttributeSet*, int>> m_modes;
};

TEST_F(InheritanceModes, TheWholeLookStopsWhatItDoesNotImposeAndAChangeOfInheritanceOnlyImposes) {
    QORVisManager::GetVisManager()->AttachTo(PathOf({&group}).Get(), &stage.camera, Visu3D());
    EXPECT_THAT(Modes(), ElementsAre(None, StopColor, StopLineType, StopWidth, StopOpacity));

    group.Paint(kRed);  // the colour, then its inheritance
    EXPECT_THAT(Modes(), ElementsAre(None, Color));
    EXPECT_TRUE(IsShadeOf(stage.ColourAt(QORMathOf), kRed));

    group.Touch();
    EXPECT_THAT(Modes(), ElementsAre(None, Color, StopLineType, StopWidth, StopOpacity));
    EXPECT_TRUE(IsShadeOf(stage.ColourAt(QORMathOf), kRed));
}

}  // namespace
}  // namespace qor::test
