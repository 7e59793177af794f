#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vek {

/// The native form of a path from a script. A backslash separates like a slash, and a name that does not exist as
/// given is matched without regard to case. Every file that the runtime opens for a script is found this way.
std::string resolvePath(std::string_view path);

/// The names that match the last component of the pattern, "." and ".." included. "*" stands for any characters and
/// "?" for one, case does not count, and "*.*" is every name.
std::vector<std::string> listDirectory(std::string_view pattern);

std::string programDirectory();

/// The path of a part of the runtime that is a file of its own: beside the program, or where installing put it.
std::string companionPath(std::string_view name);

} // namespace vek
