/*
 * Reads and writes whole files in binary mode. A regular file is replaced by writing a draft
 * beside it and renaming that over the target.
 */
#include "base/file.h"

#include "base/text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vek {

namespace fs = std::filesystem;

namespace {

bool writeInPlace(const fs::path& path, ByteView contents) {
    std::ofstream file(path, std::ios::binary);
    file << asText(contents);
    // Closing flushes the buffer, so an error that shows only then still reaches the state tested
    // below.
    file.close();
    return file.good();
}

} // namespace

std::optional<Bytes> readFile(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Bytes contents(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(contents.data()), std::streamsize(size))) return std::nullopt;
    return contents;
}

bool writeFile(const std::string& path, ByteView contents) {
    std::error_code error;
    const fs::file_status old = fs::status(path, error);
    const bool replacing = fs::exists(old);
    if (replacing && !fs::is_regular_file(old)) return writeInPlace(path, contents); // a device or a pipe
    // A rename needs rights to the directory only, so without this test a write-protected file
    // would be replaced.
    if (replacing && access(path.c_str(), W_OK) != 0) return false;

    // Resolves links, so that the rename replaces the file a link points to and not the link.
    const fs::path target = replacing ? fs::canonical(path, error) : fs::path(path);
    const fs::path draft = target.parent_path() / format(".vek-draft-%d", gettid());
    if (writeInPlace(draft, contents)) {
        if (replacing) fs::permissions(draft, old.permissions(), error);
        if (std::rename(draft.c_str(), target.c_str()) == 0) return true;
    }
    fs::remove(draft, error);
    return false;
}

} // namespace vek
