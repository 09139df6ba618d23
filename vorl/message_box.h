// A modal message box with one button, for programs that have no window.
#pragma once

#include <string>

// Shows the box and returns once the user closed it; false when there is no
// display to show it on.
bool ShowMessageBox(const std::string& title, const std::string& text);
