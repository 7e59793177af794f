#pragma once

#include <string>

namespace vek {

enum class ScreenSaverMode { None, Run, Preview, Configure };

/// What the command line asks for. Only its first word is a switch.
struct CommandLine {
    /// The arguments without the program's name, joined by blanks.
    explicit CommandLine(std::string_view line);

    bool writesLicense = false;
    ScreenSaverMode screenSaver = ScreenSaverMode::None;
    unsigned long previewParent = 0; ///< an X11 window id
};

} // namespace vek
