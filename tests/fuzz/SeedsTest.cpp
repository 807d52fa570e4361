#include <gtest/gtest.h>

#include "tests/fuzz/Target.h"
#include "tests/support/Capture.h"

namespace qor::fuzz {
namespace {

// A seed that its reader refuses would leave the fuzzer standing at the door.
TEST(Seeds, AreSoundAndMayBeCutShort) {
    const test::ErrorCapture errors;
    for (const auto& [name, make] : Targets()) {
        const test::FreshSettings settings;
        const std::unique_ptr<Target> target = make();
        for (const std::string& seed : target->Seeds()) {
            EXPECT_TRUE(target->Read(seed)) << name << ": " << testing::PrintToString(seed);
            target->Read(seed.substr(0, seed.size() / 2));
        }
        target->Read("");
    }
}

}  // namespace
}  // namespace qor::fuzz
