/*
 * Parses a project's text into lists of items by section, and walks them in a fixed order for a
 * consumer. The text names a section, then holds its items between braces, one to a line. `parse`
 * only collects the lines; which of them count as entries is decided in `walk`, which also asks
 * the consumer what is already loaded. The section names, the `ProjectSection` values and the item
 * lists share one index, so their orders must agree.
 */
#include "world/project_file.h"

#include "base/text.h"

#include <algorithm>

namespace vek {

namespace {

/// In the order of `ProjectSection`.
constexpr std::string_view SectionNames[] = {
    "XML",          "DATA2D", "IMAGES", "EFFECTS", "DATA3D", "MATERIALS", "PARTICLESYSTEMS", "PARTICLEEMITTERS",
    "LIGHTSOLVERS", "SCENES", "SOUNDS", "SCRIPTS",
};

/// Takes the next line that is not blank off the text, without the spaces before it. The line break stays.
std::string_view takeLine(std::string_view& text) {
    // A search that finds nothing returns a huge position, and removing more than the text holds
    // is undefined, hence the minimum.
    text.remove_prefix(std::min(text.find_first_not_of("\n\r "), text.size()));
    const std::string_view line = text.substr(0, text.find_first_of("\n\r"));
    text.remove_prefix(line.size());
    return line;
}

// Effects and light solvers have no entry once they are loaded, and 3D data only counts for
// documents and `.x` files. The question is put when the item's turn comes, so the answer may
// depend on earlier items.
bool hasEntry(ProjectSection section, const std::string& item, const ProjectConsumer& consumer) {
    switch (section) {
    case ProjectSection::Effects:
    case ProjectSection::LightSolvers: return !consumer.isLoaded(section, item);
    case ProjectSection::Data3D: return ProjectFile::isDocument(item) || endsWithIgnoreCase(item, ".x");
    default: return true;
    }
}

} // namespace

std::optional<ProjectFile> ProjectFile::parse(std::string_view text) {
    ProjectFile project;
    std::vector<std::string>* section = nullptr;
    // A last line without a line break does not count; archives exist that hold no entry for it.
    for (auto line = takeLine(text); !text.empty() && !equalsIgnoreCase(line, "end"); line = takeLine(text)) {
        // Outside a section, lines that match no name are passed over, and so are the braces and
        // items of an unknown section. A name that occurs twice adds to the same list.
        if (!section) {
            for (size_t i = 0; i < SectionCount; ++i)
                if (equalsIgnoreCase(line, SectionNames[i])) section = &project.items_[i];
            // The opening brace must be the next line that is not blank, with nothing after it,
            // not even a space.
            if (section && takeLine(text) != "{") return std::nullopt;
        } else if (line == "}") {
            section = nullptr;
        } else {
            section->emplace_back(line);
        }
    }
    return project;
}

std::string ProjectFile::fullName(std::string_view name) {
    // The extension is compared without its first character, and a name no longer than the
    // extension is not taken as complete.
    const bool complete = name.size() > Extension.size() && endsWithIgnoreCase(name, Extension.substr(1));
    return std::string(name).append(complete ? "" : Extension);
}

bool ProjectFile::isDocument(std::string_view item) {
    return endsWithIgnoreCase(item, ".qz3D");
}

size_t ProjectFile::itemCount() const {
    size_t count = 0;
    for (const auto& section : items_) count += section.size();
    return count;
}

bool ProjectFile::isRead(ProjectSection section) const {
    // Relies on the order of the sections: everything from materials to scenes is skipped when the
    // project lists no 3D data.
    const bool needs3D = section >= ProjectSection::Materials && section <= ProjectSection::Scenes;
    return !needs3D || !items(ProjectSection::Data3D).empty();
}

bool ProjectFile::walk(ProjectConsumer& consumer) const {
    for (size_t i = 0; i < SectionCount; ++i) {
        const auto section = ProjectSection(i);
        if (!isRead(section)) continue;
        // An empty section still gets its begin and end. When the consumer refuses an item, the
        // walk stops at once and `endSection` is not called for that section.
        consumer.beginSection(section);
        for (const std::string& item : items(section))
            if (hasEntry(section, item, consumer) && !consumer.consume(section, item)) return false;
        consumer.endSection(section);
    }
    return true;
}

} // namespace vek
