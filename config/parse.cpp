/*
 * Reads a line-based text format. GetLineStripped yields lines cut of '#' comments and outer white
 * space, Tokenize splits them, and ReadKvData builds "name {" ... "}" blocks into a KvData map.
 * Consumers take values with read, which removes each key, so checkDone can reject leftovers.
 * toString writes an object back in the same format.
 */
#include "config/parse.h"

#include <algorithm>

#include "config/util.h"
#include "diag/debug.h"

static const char kLogModule[] = "parse";

namespace {
const char kWhiteSpace[] = " \t\r\n\v\f";
}  // namespace

std::istream& GetLineStripped(std::istream& ifs, std::string& line, int* linenum) {
  while (std::getline(ifs, line)) {
    if (linenum) ++*linenum;
    // Example: "  width=3  # wide" becomes "width=3"; when there is no '#' or no non-blank
    // character, the min keeps each erase within the string.
    line.erase(std::min(line.find('#'), line.size()));
    line.erase(0, std::min(line.find_first_not_of(kWhiteSpace), line.size()));
    line.erase(line.find_last_not_of(kWhiteSpace) + 1);
    if (!line.empty()) break;
  }
  return ifs;
}

// Empty pieces never appear: "a==b" split on "=" gives "a" and "b", and a text made only of
// delimiters gives none.
std::vector<std::string> Tokenize(const std::string& text, const std::string& delimiters) {
  std::vector<std::string> pieces;
  std::string::size_type begin = text.find_first_not_of(delimiters);
  while (begin != std::string::npos) {
    std::string::size_type end = text.find_first_of(delimiters, begin);
    pieces.push_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(delimiters, end);
  }
  return pieces;
}

std::string KvData::read(const std::string& key) {
  if (kv.count(key) != 1)
    LOGF("Failed to read key \"%s\" in object \"%s\"\n", key.c_str(), name.c_str());
  CHECK(kv.count(key) == 1);
  std::string value = kv[key];
  kv.erase(key);
  return value;
}

const std::string& KvData::get(const std::string& key) const {
  if (!kv.count(key)) LOGF("Couldn't find key %s in kvdata %s\n", key.c_str(), toString().c_str());
  CHECK(kv.count(key));
  return kv.find(key)->second;
}

std::string KvData::peek(const std::string& key) const {
  auto it = kv.find(key);
  if (it == kv.end()) return StringPrintf("(missing key %s)", key.c_str());
  return it->second;
}

bool KvData::isDone() const { return kv.empty(); }

void KvData::checkDone() const { CHECK(isDone()); }

std::string KvData::toString() const {
  std::string text = StringPrintf("%s {\n", name.c_str());
  for (const auto& entry : kv) {
    // A value of several lines is written as one key=line per line, which ReadKvData joins back
    // with "\n".
    std::vector<std::string> remu = Tokenize(entry.second, "\n");
    for (std::size_t i = 0; i < remu.size(); ++i) {
      for (std::size_t j = 0; j < remu[i].size(); ++j) {
        // When read back, '=' would split the line into extra tokens and '#' would be cut as a
        // comment.
        CHECK(remu[i][j] != '=');
        CHECK(remu[i][j] != '#');
        unsigned char c = remu[i][j];
        // A control character or a byte past ASCII would not survive reading back.
        if (c < 32 || c > 126) CHECK(0);
      }
      text += StringPrintf("  %s=%s\n", entry.first.c_str(), remu[i].c_str());
    }
  }
  text += "}\n";
  return text;
}

std::string KvData::debugString() const {
  std::string text = "\"" + name + "\" : ";
  for (const auto& entry : kv) text += "{ \"" + entry.first + "\" -> \"" + entry.second + "\" }, ";
  return text;
}

std::istream& ReadKvData(std::istream& ifs, KvData* out, int* linenum, int* endline) {
  CHECK(!linenum == !endline);
  // Counting resumes from the previous object's closing line: with endline at 10, a blank line and
  // then "unit {" leave linenum and endline at 12.
  if (linenum) *linenum = *endline;
  out->kv.clear();
  out->name.clear();

  std::string line;
  GetLineStripped(ifs, line, linenum);
  if (linenum) *endline = *linenum;
  if (!ifs) return ifs;

  {
    std::vector<std::string> tok = Tokenize(line, " ");
    // The header must be exactly a name and "{" separated by spaces.
    CHECK(tok.size() == 2);
    CHECK(tok[1] == "{");
    out->name = tok[0];
  }

  while (true) {
    // An object must end with its closing line.
    if (!GetLineStripped(ifs, line, endline)) CHECK(0);
    if (line == "}") return ifs;
    std::vector<std::string> tok = Tokenize(line, "=");
    CHECK(tok.size() == 1 || tok.size() == 2);
    // "key" alone and "key=" both give an empty value; "a=b=c" fails the check above.
    const std::string value = tok.size() == 2 ? tok[1] : std::string();
    auto inserted = out->kv.emplace(tok[0], value);
    if (!inserted.second) inserted.first->second += "\n" + value;
  }
}
