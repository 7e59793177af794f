// Packs files into a data archive: each becomes one entry, in the order given.
#include "base/archive_format.h"
#include "base/fatal.h"
#include "base/file.h"

#include <cstdlib>
#include <limits>

using namespace vek;

int main(int argc, char** argv) {
    if (argc < 3) {
        reportProblem("usage: vekpack OUT FILE...");
        return 2;
    }
    std::vector<Bytes> entries;
    for (int i = 2; i < argc; ++i) {
        std::optional<Bytes> contents = readFile(argv[i]);
        if (!contents || contents->size() > size_t(std::numeric_limits<int32_t>::max())) {
            reportProblem(contents ? "vekpack: %s is too large for an entry" : "vekpack: cannot read %s", argv[i]);
            return EXIT_FAILURE;
        }
        entries.push_back(std::move(*contents));
    }
    if (writeFile(argv[1], packArchive(entries))) return EXIT_SUCCESS;
    reportProblem("vekpack: cannot write %s", argv[1]);
    return EXIT_FAILURE;
}
