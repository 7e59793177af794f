// Packs files into a data archive: each becomes one entry, in the order given. A project is followed by the files
// that it lists, in the order in which the runtime loads them.
#include "base/archive_format.h"
#include "base/fatal.h"
#include "base/file.h"
#include "base/text.h"
#include "platform/files.h"
#include "world/project_file.h"

#include <cstdlib>
#include <filesystem>
#include <set>

using namespace vek;

namespace {

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

/// Collects the entries. Whatever fails has been reported.
class Packer final : ProjectConsumer {
public:
    bool add(const std::string& path) {
        return addFile(path) && (!endsWithIgnoreCase(path, ProjectFile::Extension) || addListedFiles(path));
    }
    const std::vector<Bytes>& entries() const { return entries_; }
    /// Whether the runtime will take each entry from an archive of that size. Whatever it will not take is reported.
    bool fitArchive(uintmax_t archiveSize) const {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!isBelievableEntrySize(entries_[i].size(), archiveSize)) {
                reportProblem("vekpack: %s compresses too well for an entry of its size", paths_[i].c_str());
                return false;
            }
        return true;
    }

private:
    bool addFile(const std::string& path) {
        std::optional<Bytes> contents = readFile(path);
        if (!contents) {
            reportProblem("vekpack: cannot read %s", path.c_str());
            return false;
        }
        entries_.push_back(std::move(*contents));
        paths_.push_back(path);
        return true;
    }

    bool addListedFiles(const std::string& projectPath) {
        const std::optional<ProjectFile> project = ProjectFile::parse(asText(entries_.back()));
        if (!project) {
            reportProblem("vekpack: a section of %s does not begin with \"{\"", projectPath.c_str());
            return false;
        }
        projectFolder_ = std::filesystem::path(projectPath).parent_path();
        return project->walk(*this);
    }

    /// Beside the project, or else from the working directory.
    std::string locate(const std::string& item) const {
        const std::string besideProject = resolvePath((projectFolder_ / item).string());
        return exists(besideProject) ? besideProject : resolvePath(item);
    }

    /// A document need not have companion materials, but their entry is always read.
    bool addCompanion(const std::string& documentPath) {
        const std::string path = resolvePath(documentPath + "mat");
        if (exists(path)) return addFile(path);
        entries_.emplace_back();
        paths_.push_back(path);
        return true;
    }

    bool isLoaded(ProjectSection section, const std::string& item) const override {
        return packed_.contains({section, lowerCase(item)});
    }

    bool consume(ProjectSection section, const std::string& item) override {
        packed_.emplace(section, lowerCase(item));
        const std::string path = locate(item);
        const bool hasCompanion = section == ProjectSection::Data3D && ProjectFile::isDocument(item);
        return addFile(path) && (!hasCompanion || addCompanion(path));
    }

    std::vector<Bytes> entries_;
    std::vector<std::string> paths_;
    std::set<std::pair<ProjectSection, std::string>> packed_;
    std::filesystem::path projectFolder_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        reportProblem("usage: vekpack OUT FILE...");
        return 2;
    }
    Packer packer;
    for (int i = 2; i < argc; ++i)
        if (!packer.add(argv[i])) return EXIT_FAILURE;
    const Bytes archive = packArchive(packer.entries());
    if (!packer.fitArchive(archive.size())) return EXIT_FAILURE;
    if (writeFile(argv[1], archive)) return EXIT_SUCCESS;
    reportProblem("vekpack: cannot write %s", argv[1]);
    return EXIT_FAILURE;
}
