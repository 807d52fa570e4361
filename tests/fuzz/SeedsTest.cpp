#include <gtest/gtest.h>

#include <filesystem>

#include "qor/os/QORFiles.h"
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

// What once broke a target, in a folder named after it, keeps it from breaking again: any fault, a broken promise, or
// an input that took too long or too much memory.
TEST(Seeds, FindingsStayMended) {
    const test::ErrorCapture errors;
    int count = 0;
    for (const auto& folder : std::filesystem::directory_iterator(QOR_FINDINGS_DIR)) {
        const auto found = Targets().find(folder.path().filename());
        ASSERT_NE(found, Targets().end()) << folder.path();
        const test::FreshSettings settings;
        const std::unique_ptr<Target> target = found->second();
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::string bytes;
            ASSERT_FALSE(QORReadFile(file.path(), bytes));
            EXPECT_NO_THROW(target->Read(bytes)) << file.path();
            ++count;
        }
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace qor::fuzz
