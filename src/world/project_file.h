// The text of a project, and the one rule for the order in which its files lie in an archive.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

/// In the order of loading.
enum class ProjectSection {
    Xml,
    Data2D,
    Images,
    Effects,
    Data3D,
    Materials,
    ParticleSystems,
    ParticleEmitters,
    LightSolvers,
    Scenes,
    Sounds,
    Scripts,
};

/// Who takes the files of a project in the archive's order: the loader, or the packer.
class ProjectConsumer {
public:
    /// Asked about effects and shader sets, which the whole program shares: one that is there already has no entry.
    virtual bool isLoaded(ProjectSection section, const std::string& item) const = 0;
    /// Takes the item's entry, and after that of a 3D document its companion's. False ends the walk.
    virtual bool consume(ProjectSection section, const std::string& item) = 0;
    /// Around every section that is read, also an empty one.
    virtual void beginSection(ProjectSection) {}
    virtual void endSection(ProjectSection) {}

protected:
    ~ProjectConsumer() = default;
};

class ProjectFile {
public:
    static constexpr std::string_view Extension = ".qzproject";

    /// Nothing when a section's name is not followed by "{".
    static std::optional<ProjectFile> parse(std::string_view text);
    /// The name with the extension, which scripts may leave out.
    static std::string fullName(std::string_view name);
    /// Whether an item of DATA3D is a 3D document, whose entry is followed by that of its companion materials.
    static bool isDocument(std::string_view item);

    const std::vector<std::string>& items(ProjectSection section) const { return items_[size_t(section)]; }
    /// Of all sections, whether they have an entry or not.
    size_t itemCount() const;

    /// Hands over every item that has an entry. Returns whether the consumer took them all.
    bool walk(ProjectConsumer& consumer) const;

private:
    static constexpr size_t SectionCount = size_t(ProjectSection::Scripts) + 1;

    bool isRead(ProjectSection section) const;

    std::array<std::vector<std::string>, SectionCount> items_;
};

} // namespace vek
