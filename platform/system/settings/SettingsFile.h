#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qor {

using SettingValues = std::variant<std::vector<std::int64_t>, std::vector<double>, std::vector<std::string>>;

/// The content of one settings file.
struct Settings {
    std::map<std::string, SettingValues, std::less<>> values;
    std::set<std::string, std::less<>> locks;

    const SettingValues* Find(std::string_view key) const {
        const auto entry = values.find(key);
        return entry == values.end() ? nullptr : &entry->second;
    }
};

/// Where the user's file of that name belongs; empty when the user has no home.
std::string UserSettingsPath(const std::string& fileName);

/// A file that is missing, unreadable or damaged gives no settings. The last two are reported, and moved out of the
/// way of the next save.
Settings LoadUserSettings(const std::string& path);

/// Where the administrator's file of that name is.
std::string AdminSettingsPath(const std::string& fileName);

/// Like LoadUserSettings, but never touches the file.
Settings LoadAdminSettings(const std::string& path);

/// False, with a message, on failure.
bool SaveSettings(const std::string& path, const Settings& settings);

std::string SettingLine(std::string_view key, const SettingValues& values);

/// A number as a settings file holds it: the shortest text that reads back as the same value.
std::string Written(std::int64_t number);
std::string Written(double number);

}  // namespace qor
