// qor-fuzz TARGET CORPUS [OPTION | FOLDER]...   fuzzes a target, after adding its seeds to the folder CORPUS
// qor-fuzz TARGET FILE...                       gives it these inputs again
// qor-fuzz                                      lists the targets

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>

#include "qor/system/QORErrorReport.h"
#include "tests/fuzz/Target.h"

using namespace qor::fuzz;

namespace {

constexpr const char* kTargetVariable = "QOR_FUZZ_TARGET";

Target* target = nullptr;

void AddSeeds(const std::filesystem::path& corpus) {
    int number = 0;
    for (const std::string& seed : target->Seeds())
        std::ofstream(corpus / ("seed" + std::to_string(++number)), std::ios::binary) << seed;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    // The fuzzer starts itself again without the name to merge corpora, and then finds it in the environment.
    const char* const inherited = std::getenv(kTargetVariable);
    const bool named = *count > 1 && Targets().contains((*arguments)[1]);
    const auto found = Targets().find(named ? (*arguments)[1] : inherited ? inherited : "");
    if (found == Targets().end()) {
        for (const auto& [name, make] : Targets())
            std::puts(name.c_str());
        std::exit(*count > 1 ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    if (named) {
        setenv(kTargetVariable, found->first.c_str(), 1);
        // The rest of the line is the fuzzer's.
        (*arguments)[1] = (*arguments)[0];
        ++*arguments;
        --*count;
    }

    QORSetErrorSink([](std::string_view) {});
    static const qor::test::FreshSettings sparesTheUsersSettings;
    static const std::unique_ptr<Target> owner = found->second();
    target = owner.get();
    if (*count > 1 && std::filesystem::is_directory((*arguments)[1]))
        AddSeeds((*arguments)[1]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        target->Read({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception& broken) {
        // Says which promise, and dies as a crash does, so that the fuzzer keeps the input.
        std::fprintf(stderr, "%s\n", broken.what());
        std::abort();
    }
    return 0;
}
