// Flags: named, typed settings that modules define for themselves, set once at
// start-up from the settings file and then from the command line.
#pragma once

#include <map>
#include <string>

// The letters of a flag name, lower-cased; everything else is dropped.
std::string CanonicalFlagName(const std::string& name);

struct LinkData {
  int type = -1;  // 0 bool, 1 string, 2 int, 3 float
  std::string description;
  int* source_link = nullptr;  // 0 default, 1 settings file, 2 command line
  std::string str_default;
  int int_default = 0;
  bool bool_default = false;
  float float_default = 0;
  std::string* str_link = nullptr;
  int* int_link = nullptr;
  bool* bool_link = nullptr;
  float* float_link = nullptr;
};

// Defines one flag; create as a static object beside the variable it sets.
class FlagDefinition {
 public:
  FlagDefinition(const std::string& name, bool* link, int* source, bool def,
                 const std::string& description);
  FlagDefinition(const std::string& name, int* link, int* source, int def,
                 const std::string& description);
  FlagDefinition(const std::string& name, float* link, int* source, float def,
                 const std::string& description);
  FlagDefinition(const std::string& name, std::string* link, int* source, const std::string& def,
                 const std::string& description);
};

void SetSettingsFile(const std::string& path);
// Resets every flag, applies the settings file's lines and then the command
// line's flags (from argv[first + 1] up to the first argument that is no
// flag), and removes the command line's flags from argc and argv.
void ParseFlags(int* argc, char*** argv, int first, const std::string& path);
std::map<std::string, std::string> FlagDescriptions();
