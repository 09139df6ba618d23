/*
 * Opens the path once; copies share the handle, which fclose closes after the last copy goes, and
 * ReadAll drains it to the end.
 */
#include "vorl/input_stream.h"

InputStream::InputStream(const std::string& path) : path_(path) {
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) file_.reset(file, std::fclose);
}

std::vector<std::uint8_t> InputStream::ReadAll() const {
  std::vector<std::uint8_t> data;
  if (!file_) return data;
  std::uint8_t buffer[65536];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof(buffer), file_.get())) > 0) {
    data.insert(data.end(), buffer, buffer + count);
  }
  // On a read error, return nothing rather than partial data.
  if (std::ferror(file_.get())) data.clear();
  return data;
}
