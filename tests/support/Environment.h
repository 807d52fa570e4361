#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qor::test {

/// Sets an environment variable, or unsets it when `value` is null, until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv();

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

/// A new, empty folder that goes, with its content, at the end of the scope.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path / name; }

    /// Makes the file, and the folders on its way, and answers its path.
    std::string Write(std::string_view name, std::string_view content) const;

    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path m_path;
};

/// Gives a test empty setting and preference repositories of its own. Every test process runs under one of these
/// already; a test that writes settings takes another, so that those after it do not see them.
/// `QORSettingRepository::ReloadAll()` stands in for a restart.
class FreshSettings {
public:
    FreshSettings();

    const TempFolder user;
    const TempFolder admin;

private:
    /// Stands before the variables, so that it reloads after they have been restored.
    struct ReloadAtEnd {
        ~ReloadAtEnd();
    } m_reload;
    ScopedEnv m_userVariable;
    ScopedEnv m_adminVariable;
};

}  // namespace qor::test
