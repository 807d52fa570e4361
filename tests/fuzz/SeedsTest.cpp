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
            for (const std::string& input : {seed, seed.substr(0, seed.size() / 2)}) {
                try {
                    EXPECT_TRUE(target->Read(input) || input != seed) << name << ": " << testing::PrintToString(seed);
                } catch (const std::exception& broken) {
                    ADD_FAILURE() << name << ": " << broken.what() << ": " << testing::PrintToString(input);
                }
            }
        }
        EXPECT_NO_THROW(target->Read("")) << name;
    }
}

}  // namespace
}  // namespace qor::fuzz
