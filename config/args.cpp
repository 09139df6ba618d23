/*
 * Keeps a registry of typed flag records, keyed by canonical name, which FlagDefinition objects
 * fill during static initialisation with a variable pointer, a default, an optional source pointer
 * and a description. ParseFlags first resets every linked variable to its default. It then gathers
 * the settings file's lines and the leading "--" arguments and removes those arguments from argv.
 * It applies them in that order, so the command line overrides the file. Each text is matched by
 * canonical name and converted by its record's type, and an unknown name or an ill-formed value
 * fails a CHECK.
 */
#include "config/args.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "config/parse.h"
#include "core/initializer.h"
#include "diag/debug.h"

static const char kLogModule[] = "args";

using std::string;

namespace {

enum FlagType { kBoolFlag = 0, kStringFlag = 1, kIntFlag = 2, kFloatFlag = 3 };

enum FlagSource { kFromDefault = 0, kFromSettingsFile = 1, kFromCommandLine = 2 };

// Created on first use so that definitions from any module's static
// initialisation find it ready.
std::map<string, LinkData>& Registry() {
  static std::map<string, LinkData> registry;
  return registry;
}

string& SettingsPath() {
  static string path;
  return path;
}

// Replaces any earlier record under the same canonical name.
LinkData& NewRecord(const string& name, FlagType type, int* source, const string& description) {
  // Keyed by canonical name, so "Window-Width" and "windowwidth" share one record; the reset
  // clears any link or default of another type left by an earlier definition.
  LinkData& ld = Registry()[CanonicalFlagName(name)];
  ld = LinkData();
  ld.type = type;
  ld.source_link = source;
  ld.description = description;
  return ld;
}

// Called for each record at the start of ParseFlags; until then a variable holds its own initial
// value. Null links are skipped.
void ResetToDefault(const LinkData& ld) {
  switch (ld.type) {
    case kBoolFlag:
      if (ld.bool_link) *ld.bool_link = ld.bool_default;
      break;
    case kStringFlag:
      if (ld.str_link) *ld.str_link = ld.str_default;
      break;
    case kIntFlag:
      if (ld.int_link) *ld.int_link = ld.int_default;
      break;
    case kFloatFlag:
      if (ld.float_link) *ld.float_link = ld.float_default;
      break;
  }
  if (ld.source_link) *ld.source_link = kFromDefault;
}

// Decimal, after optional white space and sign; stops at the first character
// that does not fit and saturates at the ends of int.
int ParseInt(const char* text) {
  // For example "12px" gives 12, an empty text gives 0, and a value past INT_MAX becomes INT_MAX
  // where long is wider than int.
  long value = std::strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Decimal with '.' as the point whatever the C locale says; stops at the first
// character that does not fit.
float ParseFloat(const char* text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  // from_chars accepts neither leading white space nor '+', hence both are skipped first; on text
  // it cannot read, value keeps its 0, so "abc" gives 0.
  if (*text == '+') ++text;
  float value = 0;
  std::from_chars(text, text + std::strlen(text), value);
  return value;
}

struct PendingFlag {
  string text;
  FlagSource source;
};

void ApplyFlag(const PendingFlag& entry) {
  string text = entry.text;
  bool isBoolNo = false;
  // A leading "no" in either case marks a negated boolean: "nofullscreen" looks up "fullscreen"
  // and sets it false; on other types the prefix fails the checks below.
  if (text.size() > 1 && (text[0] == 'n' || text[0] == 'N') && (text[1] == 'o' || text[1] == 'O')) {
    isBoolNo = true;
    text.erase(0, 2);
  }
  const string::size_type split = text.find('=');
  const string name = text.substr(0, split);
  const char* eq = split == string::npos ? nullptr : text.c_str() + split + 1;

  auto it = Registry().find(CanonicalFlagName(name));
  if (it == Registry().end()) {
    LOGF("Invalid commandline argument %s\n", text.c_str());
    CHECK(0);
  }
  const LinkData& ld = it->second;
  switch (ld.type) {
    case kStringFlag:
      CHECK(!isBoolNo && eq);
      CHECK(ld.str_link);
      *ld.str_link = eq;
      break;
    case kIntFlag:
      CHECK(!isBoolNo && eq);
      CHECK(ld.int_link);
      *ld.int_link = ParseInt(eq);
      break;
    case kFloatFlag:
      CHECK(!isBoolNo && eq);
      CHECK(ld.float_link);
      *ld.float_link = ParseFloat(eq);
      break;
    case kBoolFlag:
      // A boolean takes no value (true), "=true" or "=false"; "no" together with a value is
      // rejected.
      CHECK(!eq || string(eq) == "true" || string(eq) == "false");
      CHECK(!eq || !isBoolNo);
      CHECK(ld.bool_link);
      *ld.bool_link = !isBoolNo && (!eq || string(eq) != "false");
      break;
  }
  if (ld.source_link) *ld.source_link = entry.source;
}

void ParseFlagsAtStartup(int* argc, char*** argv) { ParseFlags(argc, argv, 0, SettingsPath()); }

// Registered at priority 0; it reads the settings path only when RunInitializers calls it, so
// SetSettingsFile must come first.
const Initializer flag_parser(ParseFlagsAtStartup, 0);

}  // namespace

string CanonicalFlagName(const string& name) {
  string canonical;
  for (char c : name) {
    // Upper-case letters are lowered and every non-letter is dropped: "Max_FPS2" becomes "maxfps".
    if (c >= 'A' && c <= 'Z') canonical += static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z') canonical += c;
  }
  return canonical;
}

FlagDefinition::FlagDefinition(const string& name, bool* link, int* source, bool def,
                               const string& description) {
  LinkData& ld = NewRecord(name, kBoolFlag, source, description);
  ld.bool_link = link;
  ld.bool_default = def;
}

FlagDefinition::FlagDefinition(const string& name, int* link, int* source, int def,
                               const string& description) {
  LinkData& ld = NewRecord(name, kIntFlag, source, description);
  ld.int_link = link;
  ld.int_default = def;
}

FlagDefinition::FlagDefinition(const string& name, float* link, int* source, float def,
                               const string& description) {
  LinkData& ld = NewRecord(name, kFloatFlag, source, description);
  ld.float_link = link;
  ld.float_default = def;
}

FlagDefinition::FlagDefinition(const string& name, string* link, int* source, const string& def,
                               const string& description) {
  LinkData& ld = NewRecord(name, kStringFlag, source, description);
  ld.str_link = link;
  ld.str_default = def;
}

void SetSettingsFile(const string& path) { SettingsPath() = path; }

void ParseFlags(int* argc, char*** argv, int first, const string& path) {
  for (const auto& entry : Registry()) ResetToDefault(entry.second);

  std::vector<PendingFlag> pending;
  if (!path.empty()) {
    // An absent or unreadable settings file is simply not read.
    std::ifstream settings(path);
    string line;
    while (GetLineStripped(settings, line)) pending.push_back({line, kFromSettingsFile});
  }

  char** args = *argv;
  int end = first + 1;
  while (end < *argc && std::strncmp(args[end], "--", 2) == 0) {
    pending.push_back({args[end] + 2, kFromCommandLine});
    ++end;
  }
  // Example with first 0: {prog, --a=1, --b, file} takes 2, shifts file to index 1 and leaves argc
  // at 2.
  const int taken = end - (first + 1);
  if (taken > 0) {
    std::copy(args + end, args + *argc, args + first + 1);
    *argc -= taken;
  }
  // Keeps the array null-terminated at its new length, as a C argv is.
  args[*argc] = nullptr;

  for (const PendingFlag& entry : pending) ApplyFlag(entry);
}

std::map<string, string> FlagDescriptions() {
  std::map<string, string> descriptions;
  for (const auto& entry : Registry()) descriptions[entry.first] = entry.second.description;
  return descriptions;
}
