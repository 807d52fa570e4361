// Readers that survive any bytes fall over well-formed input with extreme numbers, which chance seldom spells.

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

// Weak, so that the file also links into a program without the fuzzer's library; the address is
// then null and the function must not be called.
extern "C" [[gnu::weak]] std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

using Limits = std::numeric_limits<float>;

constexpr std::array kWrittenNumbers{"0",    "-1",   "-3",    "65536", "2147483647", "-2147483648", "4294967296",
                                     "1e19", "3e38", "-3e38", "1e-20", "1e-45",      "1e999",       "nan"};
constexpr std::array kFloats{
    0.f, 1e-20f, 1e19f, Limits::denorm_min(), Limits::max(), -Limits::max(), Limits::infinity(), Limits::quiet_NaN()};

void ReplaceWrittenNumber(std::string& input, std::minstd_rand& random) {
    constexpr const char* kNumberCharacters = "0123456789.+-e";
    const std::size_t digit = input.find_first_of("0123456789", random() % input.size());
    if (digit == std::string::npos)
        return;
    // Widens the digit to the whole number around it: in "a 12.5 b", a search from the point finds
    // the 5, and the characters 2 to 5 are replaced. A number at the very start works too, as npos
    // + 1 is 0.
    const std::size_t first = input.find_last_not_of(kNumberCharacters, digit) + 1;
    input.replace(first, input.find_first_not_of(kNumberCharacters, digit) - first,
                  kWrittenNumbers[random() % kWrittenNumbers.size()]);
}

void OverwriteFloat(std::string& input, std::minstd_rand& random) {
    const auto bytes = std::bit_cast<std::array<char, sizeof(float)>>(kFloats[random() % kFloats.size()]);
    // The count is cut at the end of the input, so a float put 2 bytes before it replaces 2 and
    // lengthens the input by 2.
    input.replace(random() % input.size(), bytes.size(), bytes.data(), bytes.size());
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    if (size == 0 || random() % 3 != 0)
        return LLVMFuzzerMutate(data, size, room);
    std::string input(data, data + size);
    const bool isText = input.find('\0') == std::string::npos;
    (isText ? ReplaceWrittenNumber : OverwriteFloat)(input, random);
    return input.copy(reinterpret_cast<char*>(data), room);
}
