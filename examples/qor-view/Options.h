/*
 * Carries what the command line asked for from Parse to its caller; an empty string or list means
 * that the option was not given.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

struct Options {
    struct Pair {
        int x = 0;
        int y = 0;
    };

    /// Nothing, after a message, for wrong usage.
    static std::optional<Options> Parse(std::span<char*> arguments);
    static const char* const kUsage;

    std::string file;
    std::string exportTo;
    std::string picture;
    std::string dialog;
    Pair size{1024, 640};
    std::vector<Pair> picks;
    bool listDialogs = false;
    bool help = false;
};
