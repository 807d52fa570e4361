/*
 * Lends a test its own environment variables and folders, and puts the former state back at the
 * end of the scope. FreshSettings joins the two: its folders are created first, the variables then
 * point to them, and the repositories reload last.
 */
#include "tests/support/Environment.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "qor/os/QORFiles.h"
#include "qor/system/QORSettingRepository.h"

namespace qor::test {
namespace {

void SetVariable(const char* name, const char* value) {
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

}  // namespace

ScopedEnv::ScopedEnv(const char* name, const char* value) : m_name(name) {
    // Copied before the change, since setenv may invalidate the pointer. An unset variable leaves
    // `m_previous` empty and is unset again at the end.
    if (const char* previous = std::getenv(name))
        m_previous = previous;
    SetVariable(name, value);
}

ScopedEnv::~ScopedEnv() {
    SetVariable(m_name.c_str(), m_previous ? m_previous->c_str() : nullptr);
}

TempFolder::TempFolder() {
    std::string path = std::filesystem::temp_directory_path() / "qor-test-XXXXXX";
    // mkdtemp replaces the six X in place, so `path` then names the new folder.
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
    m_path = std::filesystem::canonical(path);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports instead of throwing, which would end the process from
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
    const std::string path = *this / name;
    if (const auto error = QORReplaceFile(path, content))
        throw std::system_error(error, path);
    return path;
}

std::string TempFolder::Read(std::string_view name) const {
    std::string content;
    return QORReadFile(*this / name, content) ? std::string() : content;
}

FreshSettings::FreshSettings()
    : m_userVariable("QOR_SETTINGS_DIR", user.Path().c_str()),
      m_adminVariable("QOR_ADMIN_SETTINGS_DIR", admin.Path().c_str()) {
    QORSettingRepository::ReloadAll();
}

FreshSettings::ReloadAtEnd::~ReloadAtEnd() {
    QORSettingRepository::ReloadAll();
}

}  // namespace qor::test
