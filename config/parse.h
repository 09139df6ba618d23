// The comment-stripping line reader, the delimiter splitter and kvdata
// objects: named blocks of key=value lines.
#pragma once

#include <istream>
#include <map>
#include <string>
#include <vector>

// Reads lines until one is left non-empty after cutting its '#' comment and
// trimming white space. `linenum`, when given, counts every physical line read.
// At the end of the input the stream is returned failed.
std::istream& GetLineStripped(std::istream& ifs, std::string& line, int* linenum = nullptr);

// The maximal runs of `text` free of any character of `delimiters`, in order.
std::vector<std::string> Tokenize(const std::string& text, const std::string& delimiters);

class KvData {
 public:
  std::string name;
  // A value of several lines joins them with "\n".
  std::map<std::string, std::string> kv;

  // Returns the value and removes the key; the key must exist.
  std::string read(const std::string& key);
  // The key must exist.
  const std::string& get(const std::string& key) const;
  // The value, or a placeholder text naming an absent key.
  std::string peek(const std::string& key) const;

  bool isDone() const;
  // Fails on any key that no consumer took with read.
  void checkDone() const;

  std::string toString() const;
  std::string debugString() const;
};

// Reads one object into `out`. At the end of the input before a header the
// stream is returned failed and `out` is empty. The two counters are given
// together or not at all; `linenum` receives the header's line number and
// `endline` the closing line's, counting on from where `endline` stood.
std::istream& ReadKvData(std::istream& ifs, KvData* out, int* linenum = nullptr,
                         int* endline = nullptr);
