#include "platform/files.h"

#include "base/text.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>

namespace vek {

namespace fs = std::filesystem;

namespace {

/// Sorted, so that nothing depends on the order of the file system.
std::vector<std::string> namesIn(const fs::path& directory) {
    std::error_code error;
    fs::directory_iterator entry(directory.empty() ? "." : directory, error);
    if (error) return {};
    std::vector<std::string> names = {".", ".."};
    for (; entry != fs::directory_iterator(); entry.increment(error)) names.push_back(entry->path().filename());
    std::sort(names.begin() + 2, names.end());
    return names;
}

bool pathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

fs::path matchCase(const fs::path& directory, const fs::path& name) {
    if (pathExists(directory / name)) return name;
    for (const std::string& candidate : namesIn(directory))
        if (equalsIgnoreCase(candidate, name.native())) return candidate;
    return name;
}

bool matchesWildcards(std::string_view pattern, const std::string& name) {
    std::string escaped;
    for (const char c : pattern) escaped += c == '[' ? "\\[" : std::string(1, c);
    return fnmatch(escaped.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

bool matches(std::string_view pattern, const std::string& name) {
    if (matchesWildcards(pattern, name)) return true;
    // A name without an extension counts as ending in a dot, which "*.*" and "*." rely on.
    return name.find('.') == name.npos && matchesWildcards(pattern, name + '.');
}

} // namespace

std::string resolvePath(std::string_view path) {
    std::string native(path);
    std::ranges::replace(native, '\\', '/');
    if (pathExists(native)) return native;
    fs::path resolved;
    for (const fs::path& name : fs::path(native)) resolved /= matchCase(resolved, name);
    return resolved;
}

std::vector<std::string> listDirectory(std::string_view pattern) {
    const std::string_view namePattern = fileNamePart(pattern);
    std::vector<std::string> names = namesIn(resolvePath(pattern.substr(0, pattern.size() - namePattern.size())));
    std::erase_if(names, [&](const std::string& name) { return !matches(namePattern, name); });
    return names;
}

std::string programDirectory() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::string companionPath(std::string_view name) {
    const fs::path directory = programDirectory();
    const fs::path installed = directory / VEK_COMPANION_DIRECTORY / name;
    return pathExists(directory / name) || !pathExists(installed) ? directory / name : installed;
}

} // namespace vek
