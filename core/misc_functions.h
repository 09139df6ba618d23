// Script functions that belong to no object.
#pragma once

#include <string>

// The game's identifier name.
std::string GetMidName();
// Asks the frame loop to close the window at the end of the current frame.
void TriggerExit();
