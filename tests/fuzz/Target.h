#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/Environment.h"

namespace qor::fuzz {

/// One reader of outside bytes, and what an application would go on to do with the result.
class Target {
public:
    virtual ~Target() = default;

    /// Small, sound inputs to start from.
    virtual std::vector<std::string> Seeds() = 0;
    /// Takes any bytes, and answers whether the reader made something of them. The sanitizers find the faults.
    virtual bool Read(std::string_view bytes) = 0;

protected:
    /// Writes a file of `folder` without waiting for the disk, and answers its path.
    std::string Store(std::string_view name, std::string_view bytes) const;

    const test::TempFolder folder;
};

/// What makes each target, by its name.
std::map<std::string, std::unique_ptr<Target> (*)()>& Targets();

template <class T>
struct Registration {
    explicit Registration(const char* name) {
        Targets()[name] = []() -> std::unique_ptr<Target> { return std::make_unique<T>(); };
    }
};

/// Throws, which fails a test and makes the fuzzer keep the input, when a reader has broken a promise.
void Require(bool condition, const char* promise);

/// Takes a value off the front of `bytes`. Bytes that are missing count as 0.
template <class T = unsigned char>
T Take(std::string_view& bytes) {
    T value{};
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(&value), sizeof value));
    return value;
}

}  // namespace qor::fuzz
