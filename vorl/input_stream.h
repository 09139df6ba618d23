// A file opened for reading; copies share the same open file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class InputStream {
 public:
  explicit InputStream(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& GetPath() const { return path_; }
  // The rest of the file; empty when it is not open or cannot be read.
  std::vector<std::uint8_t> ReadAll() const;

 private:
  std::string path_;
  std::shared_ptr<std::FILE> file_;
};
