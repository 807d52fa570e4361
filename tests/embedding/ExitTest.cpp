/*
 * Exits the process while a viewer is open, a part is attached and highlighted and a press has no
 * release yet, and demands exit code 0 with nothing on stderr.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "qor/manager/QORHSO.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

[[noreturn]] void ExitInTheMiddleOfThings() {
    // Static, so that the leak checker can still reach them.
    static auto* desk = new Desk;
    static auto* highlighted = new QORHSO;
    ModelNode& part = desk->model.Part("part", kRed);
    desk->Attach(part);
    QORVisManager::GetVisManager()->AttachHSOTo(highlighted, &desk->viewer.GetMain3DViewpoint());
    highlighted->AddElement(PathOf({&part}).Get());
    desk->user.Press(desk->PixelOf(QORMathOf));
    desk->viewer.Draw();
    std::exit(0);
}

TEST(Exit, WithAViewerOpenAModelAttachedAndAFrameWaitingIsClean) {
    // Starts the dying child as a new process that runs this test from its beginning, instead of
    // merely forking this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitInTheMiddleOfThings(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace qor::test
