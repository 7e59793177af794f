#include "app/command_line.h"

#include "base/text.h"

#include <cstdlib>

namespace vek {

CommandLine::CommandLine(std::string_view line) {
    const std::string word = lowerCase(line.substr(0, line.find(' ')));
    if (word == "/license") {
        writesLicense = true;
    } else if (word == "/s") {
        screenSaver = ScreenSaverMode::Run;
    } else if (word == "/c") {
        screenSaver = ScreenSaverMode::Configure;
    } else if (word == "/p" || word.starts_with("/p:")) {
        screenSaver = ScreenSaverMode::Preview;
        std::string_view parent = line.substr(2);
        if (parent.starts_with(' ')) parent.remove_prefix(1);
        if (parent.starts_with(':')) parent.remove_prefix(1);
        previewParent = std::strtoul(std::string(parent).c_str(), nullptr, 10);
    }
}

} // namespace vek
