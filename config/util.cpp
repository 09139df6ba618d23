/*
 * Formatting and conversion helpers. StringPrintf formats through one static, growing buffer
 * guarded against re-entry, and rawstrFromFloat and prettyFloat build on it.
 */
#include "config/util.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "diag/debug.h"

static const char kLogModule[] = "util";

namespace {
struct PrintfState {
  std::vector<char> buf = std::vector<char>(2, 0);
  bool inthread = false;
};
PrintfState& State() {
  static PrintfState state;
  return state;
}
}  // namespace

std::string StringPrintf(const char* format, ...) {
  PrintfState& state = State();
  bool& inthread = state.inthread;
  std::vector<char>& buf = state.buf;
  CHECK(!inthread);
  inthread = true;

  bool noresize = false;
  int done = 0;
  while (true) {
    if (done != 0 && !noresize) buf.resize(buf.size() * 2, 0);
    va_list args;
    va_start(args, format);
    // Given size - 1, vsnprintf never touches the last byte and on truncation puts its terminator
    // at size - 2, as checked below.
    done = vsnprintf(buf.data(), buf.size() - 1, format, args);
    va_end(args);
    // A formatting error would otherwise retry forever.
    CHECK(done >= 0);
    // A returned length at or past the buffer size means one growth to length + 2 and a retry: a
    // 10-character result in a 2-byte buffer moves to 12 bytes.
    if (done >= static_cast<int>(buf.size())) {
      CHECK(noresize == false);
      CHECK(buf[buf.size() - 2] == 0);
      buf.resize(done + 2, 0);
      noresize = true;
      done = -1;
    }
    // A length of exactly size - 1 was cut by one character, so the loop doubles the buffer and
    // tries again.
    if (done == static_cast<int>(buf.size()) - 1 || done == -1) continue;
    break;
  }
  CHECK(done < (int)buf.size());
  std::string result(buf.data(), done);
  CHECK(inthread);
  inthread = false;
  return result;
}

std::size_t StringPrintfBufferSize() { return State().buf.size(); }

void checkFloatByteOrder() {
  float j = 12.0f;
  CHECK(reinterpret_cast<unsigned char*>(&j)[3] == 65);
}

std::string rawstrFromFloat(float x) {
  checkFloatByteOrder();
  std::string beef;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&x);
  for (int i = 0; i < 4; ++i) beef += StringPrintf("%02x", bytes[i]);
  CHECK(beef.size() == 8);
  return beef;
}

float floatFromRawstr(const std::string& x) {
  checkFloatByteOrder();
  CHECK(x.size() == 8);
  float rv = 0;
  unsigned char* bytes = reinterpret_cast<unsigned char*>(&rv);
  for (int i = 0; i < 4; ++i) {
    unsigned v = 0;
    CHECK(sscanf(x.c_str() + i * 2, "%2x", &v));
    // Kept in the form the check is known by, though v cannot be negative.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wtype-limits"
    CHECK(v >= 0 && v < 256);
#pragma GCC diagnostic pop
    bytes[i] = static_cast<unsigned char>(v);
  }
  // The round trip also rejects upper-case digits, since rawstrFromFloat writes lower case.
  CHECK(rawstrFromFloat(rv) == x);
  return rv;
}

std::string romanNumeral(int rid) {
  CHECK(rid >= 0);
  rid++;
  CHECK(rid < 40);
  std::string out;
  // rid 13 becomes 14: "X", then 4 gives "IV", so "XIV".
  while (rid > 9) {
    out += "X";
    rid -= 10;
  }
  if (rid == 9) {
    out += "IX";
    rid = 0;
  } else if (rid > 4) {
    out += "V";
    rid -= 5;
  }
  if (rid == 4) {
    out += "IV";
    rid = 0;
  }
  out.append(rid, 'I');
  return out;
}

std::string prettyFloat(float x) {
  std::string s = StringPrintf("%.2f", x);
  while (s.size() > 4 && s.back() != '.') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s.find('.') == std::string::npos) {
    for (int pos = static_cast<int>(s.size()) - 3; pos > 0; pos -= 3) {
      // No separator between a minus sign and the digits.
      if (pos == 1 && s[0] == '-') break;
      s.insert(pos, ",");
    }
  }
  return s;
}

int modPositive(int a, int b) {
  if (a >= 0) return a % b;
  // Shifts a by a multiple of b past zero: a = -7, b = 3 adds 9, giving 2.
  return (a + b * (-a / b + 1)) % b;
}
