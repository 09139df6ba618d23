#include "luagl/gl_enums.h"

#include <cassert>
#include <cstdint>
#include <iterator>
#include <lua.hpp>

#include "luagl/gl_constants.h"

std::unordered_map<std::string_view, GlEnum> luagl_string_to_enum;
std::map<GlEnum, const char*> enum_names_by_value;

void BuildEnumMaps() {
  static bool maps_built = false;
  if (maps_built) return;
  for (std::size_t ofs = 0; gl_str[ofs].str != nullptr; ++ofs) {
    assert(luagl_string_to_enum.count(gl_str[ofs].str) == 0);
    luagl_string_to_enum.emplace(gl_str[ofs].str, gl_str[ofs].value);
    enum_names_by_value.emplace(gl_str[ofs].value, gl_str[ofs].str);
  }
  maps_built = true;
}

namespace {
// Names found lately, by the address of the text they were found for. Script
// names are interned Lua strings, so a call site passes the same address on
// every call; a slot counts only when its name equals the text, as the
// address may hold another string by now.
struct FoundName {
  const char* text;
  std::string_view name;
  GlEnum value;
};
FoundName found_names[64];
}  // namespace

GlEnum EnumFromName(const char* text, std::size_t length) {
  const std::string_view name(text, length);
  FoundName& slot =
      found_names[(reinterpret_cast<std::uintptr_t>(text) >> 4) % std::size(found_names)];
  if (slot.text == text && !name.empty() && slot.name == name) return slot.value;
  const auto found = luagl_string_to_enum.find(name);
  if (found == luagl_string_to_enum.end()) return ENUM_ERROR;
  slot = {text, found->first, found->second};
  return found->second;
}

GlEnum EnumFromArgument(lua_State* L, int index) {
  std::size_t length = 0;
  const char* text = lua_tolstring(L, index, &length);
  GlEnum mask = 0;
  // After a comma the scan resumes at the second character of the rest, so
  // the rest's first character is never taken as a separator: of "A,,B" the
  // piece ",B" is looked up whole.
  std::size_t position = 0;
  while (position < length) {
    if (text[position] == ',') {
      const GlEnum piece = EnumFromName(text, position);
      if (piece != ENUM_ERROR) mask |= piece;
      text += position + 1;
      length -= position + 1;
      position = 1;
    } else {
      ++position;
    }
  }
  const GlEnum last = EnumFromName(text, length);
  if (last != ENUM_ERROR) return mask | last;
  return mask != 0 ? mask : ENUM_ERROR;
}

const char* NameFromEnum(GlEnum value) {
  const auto found = enum_names_by_value.find(value);
  return found == enum_names_by_value.end() ? "ENUM_ERROR" : found->second;
}

uint32_t MaskFromBitString(const char* text, std::size_t length) {
  uint32_t mask = 0;
  std::size_t digit = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] != '0' && text[i] != '1') continue;
    // Digits standing for bits above 31 have no place in the mask.
    const std::size_t bit = length - 1 - digit;
    if (text[i] == '1' && bit < 32) mask |= uint32_t{1} << bit;
    ++digit;
  }
  return mask;
}

const char* BitStringFromMask(uint32_t mask) {
  static char bits[17];
  for (int i = 0; i < 16; ++i) bits[i] = (mask >> (15 - i)) & 1 ? '1' : '0';
  bits[16] = '\0';
  return bits;
}
