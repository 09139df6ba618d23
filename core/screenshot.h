// Screenshots of the window as PNG files.
#pragma once

#include <string>

// Writes the frame last shown to an RGBA PNG at `path`, its first row the top
// of the window. False when the file can't be opened or the image can't be written.
bool ScreenshotTo(const std::string& path);
