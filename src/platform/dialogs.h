// Boxes that block the calling thread until the user answers.
// With VEK_NO_DIALOGS=1, or without a display, they go to standard error and take their default answer.
#pragma once

#include <optional>
#include <string>

namespace vek {

enum class BoxKind { Information, Warning, Error };

bool dialogsAvailable();

void showMessageBox(BoxKind kind, const std::string& title, const std::string& text);
/// True for Yes, which is the default.
bool askQuestion(BoxKind kind, const std::string& title, const std::string& text);

/// The full path that the user chose; nothing for a cancel, which is the default. The filter has a description and its
/// patterns for each kind of file, as in "Pictures|*.png;*.jpg|All files|*.*|".
std::optional<std::string> chooseFile(const std::string& title, std::string_view filter, bool forSaving);

} // namespace vek
