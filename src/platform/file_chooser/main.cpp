// The file dialog. It reads "open" or "save", a title and a filter, separated by NULs, and writes the chosen path.
#include <FL/Fl_Native_File_Chooser.H>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/prctl.h>

namespace vek {

namespace {

std::string nextField(std::istream& input, char separator) {
    std::string field;
    std::getline(input, field, separator);
    return field;
}

/// "*.png;*.jpg" becomes "{*.png,*.jpg}", and "*.*" is every name.
std::string toolkitPattern(const std::string& patterns) {
    std::istringstream input(patterns);
    std::string result;
    for (std::string pattern; std::getline(input >> std::ws, pattern, ';');)
        result += (result.empty() ? "" : ",") + (pattern == "*.*" ? "*" : pattern);
    return result.find(',') == std::string::npos ? result : "{" + result + "}";
}

/// The toolkit appends the pattern to the description in parentheses, and is confused by any that are there already.
std::string toolkitFilter(std::istream& input) {
    std::string filter;
    for (std::string description; std::getline(input, description, '|');) {
        const std::string pattern = toolkitPattern(nextField(input, '|'));
        if (!pattern.empty()) filter += description.substr(0, description.find('(')) + '\t' + pattern + '\n';
    }
    return filter;
}

void run() {
    prctl(PR_SET_PDEATHSIG, SIGKILL); // the dialog goes with the game
    const bool forSaving = nextField(std::cin, '\0') == "save";

    using Chooser = Fl_Native_File_Chooser;
    Chooser chooser(forSaving ? Chooser::BROWSE_SAVE_FILE : Chooser::BROWSE_FILE);
    chooser.title(nextField(std::cin, '\0').c_str());
    chooser.filter(toolkitFilter(std::cin).c_str());
    chooser.options(forSaving ? Chooser::SAVEAS_CONFIRM | Chooser::NEW_FOLDER : Chooser::NO_OPTIONS);
    std::error_code ignored;
    chooser.directory(std::filesystem::current_path(ignored).c_str());
    if (chooser.show() == 0) std::cout << std::filesystem::absolute(chooser.filename(), ignored).native();
}

} // namespace

} // namespace vek

int main() {
    vek::run();
}
