// String and number utilities.
#pragma once

#include <cstddef>
#include <string>

// printf-style formatting into a string, through one process-wide scratch
// buffer. Not re-entrant: a nested call is a failed check.
std::string StringPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The scratch buffer's current size in bytes (it only grows).
std::size_t StringPrintfBufferSize();

// A float as the eight lowercase hex digits of its bytes in memory order, and back.
void checkFloatByteOrder();
std::string rawstrFromFloat(float x);
float floatFromRawstr(const std::string& x);

// The Roman numeral of rid + 1, for rid from 0 to 38.
std::string romanNumeral(int rid);
// About four characters of x, with thousands separators when no fraction is left.
std::string prettyFloat(float x);
// a mod b in 0 .. b - 1 for b > 0, also for negative a.
int modPositive(int a, int b);
