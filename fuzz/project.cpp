// Project texts, walked as the loader walks them.
#include "fuzz_target.h"
#include "world/project_file.h"

namespace {

// Stands in for the loader, so that a walk needs none of the things that the items name.
class Everything final : public vek::ProjectConsumer {
public:
    // Items of odd length count as loaded and others not: "abc" is, "ab" is not. Both answers thus
    // occur, and an input always repeats its walk.
    bool isLoaded(vek::ProjectSection, const std::string& item) const override { return item.size() % 2; }
    bool consume(vek::ProjectSection, const std::string&) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto project = vek::ProjectFile::parse({reinterpret_cast<const char*>(data), size});
    if (project) {
        Everything consumer;
        project->walk(consumer);
        for (const std::string& item : project->items(vek::ProjectSection::Data3D)) vek::ProjectFile::isDocument(item);
    }
    return 0;
}
