// Boxes that block the calling thread until the user answers.
// With VEK_NO_DIALOGS=1, or without a display, they go to standard error and take their default answer.
#pragma once

#include <string>

namespace vek {

enum class BoxKind { Information, Warning, Error };

bool dialogsAvailable();

void showMessageBox(BoxKind kind, const std::string& title, const std::string& text);
/// True for Yes, which is the default.
bool askQuestion(BoxKind kind, const std::string& title, const std::string& text);

} // namespace vek
