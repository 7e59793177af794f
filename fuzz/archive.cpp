// The data archive: stored blocks as they are on disk, or, after a first byte of 1, the inflated entry stream, which
// the target packs itself so that the sizes inside it are what gets explored.
#include "base/archive_format.h"
#include "base/data_archive.h"
#include "fuzz_target.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vek;
    if (size == 0) return 0;
    const ByteView body(data + 1, size - 1);
    const Bytes contents = data[0] == 1 ? packBlocks(body) : Bytes(body.begin(), body.end());

    static const std::string path =
        (std::filesystem::temp_directory_path() / ("vek-fuzz-archive-" + std::to_string(getpid()))).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(contents.data()), contents.size());
    if (DataArchive::open(path)) {
        // Every entry takes four bytes at least, so no archive of this size holds more.
        for (size_t entries = 0; entries <= size * ArchiveBlockSize / 4 && DataArchive::readEntrySize() > 0; ++entries)
            DataArchive::readEntry();
        DataArchive::close();
    }
    unlink(path.c_str());
    return 0;
}
