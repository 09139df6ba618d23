// The host's spine: start-up, the frame loop and shutdown.
#pragma once

#include <string>
#include <vector>

class TableauFrame;

// The window's root tableau; the root layer and every script-owned top-level
// frame are its children.
extern TableauFrame* root_tableau;
// Set by TriggerExit; the frame loop closes the window at the end of the frame.
extern bool exit_requested;
// OpenGL names released by script objects, deleted at the end of the frame.
extern std::vector<unsigned> pending_list_deletes;
extern std::vector<unsigned> pending_shader_deletes;
extern std::vector<unsigned> pending_program_deletes;

void HostLogSink(const std::string& line);
void RunHost(const std::string& title, const std::string& font_path, int width, int height,
             int argc, char** argv);
