/*
 * Sets scene settings, saves them, changes one more and reloads, to see what survives.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "qor/scene/QORSceneSettings.h"
#include "qor/system/QORSettingRepository.h"
#include "tests/support/Environment.h"

namespace qor::test {
namespace {

TEST(SceneSettings, OutliveARestartOnlyWhenSaved) {
    const FreshSettings settings;
    QORSetOtherSelectionTimeout(0.5f);
    QORSetPreselectedElementRGB(1, 2, 300);
    QORSettingRepository::GetRepository("VisualizationRepository")->SaveRepository();
    QORSetPreSelectionMode(0);
    EXPECT_EQ(QORGetPreSelectionMode(), 0);

    QORSettingRepository::ReloadAll();
    int red, green, blue;
    QORGetPreselectedElementRGB(red, green, blue);
    // The blue value 300 was limited to 255. The preselection mode became 0 after the save, so the
    // reload brings back 1.
    EXPECT_EQ(std::tuple(red, green, blue), std::tuple(1, 2, 255));
    EXPECT_EQ(QORGetOtherSelectionTimeout(), 0.5f);
    EXPECT_EQ(QORGetPreSelectionMode(), 1);
}

}  // namespace
}  // namespace qor::test
