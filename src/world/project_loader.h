#pragma once

#include "base/watch.h"
#include "world/project_file.h"

namespace vek {

class Document3D;
class TextureSet;
class WaveBank;

/// Takes the files of a project from the open archive, into a new texture set, document and wave bank.
class ProjectLoader final : ProjectConsumer {
public:
    /// `progress` names a global Lua function, or is empty.
    ProjectLoader(const ProjectFile& project, std::string name, int group, std::string_view progress)
        : project_(project), name_(std::move(name)), group_(group), progress_(progress) {}

    /// False when it gave up because the program is stopping.
    bool load();

private:
    bool isLoaded(ProjectSection section, const std::string& item) const override;
    bool consume(ProjectSection section, const std::string& item) override;
    void beginSection(ProjectSection section) override;
    void endSection(ProjectSection section) override;

    void loadItem(ProjectSection section, const std::string& item);
    void loadTexture(const std::string& item);
    void loadScene(const std::string& item);
    void reportLoadProgress();

    // Each is made on first use, and again if a script has freed it in the meantime.
    TextureSet& textureSet();
    Document3D& document();
    WaveBank& waveBank();

    const ProjectFile& project_;
    std::string name_;
    int group_;
    std::string progress_;
    size_t done_ = 0;
    Watch<TextureSet> textureSet_;
    Watch<Document3D> document_;
    Watch<WaveBank> waveBank_;
};

} // namespace vek
