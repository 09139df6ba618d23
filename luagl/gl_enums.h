// Constant names to OpenGL enums and back, and masks written as bit strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_map>

struct lua_State;

using GlEnum = uint32_t;

// A name that is not in the table; as a name, "ENUM_ERROR".
constexpr GlEnum ENUM_ERROR = static_cast<GlEnum>(-2);

// Name to value for every row of the table, and value to the first name in
// table order. Filled by BuildEnumMaps and unchanged afterwards. The names are
// views of the table's own strings; hashing keeps the lookup of every gl name
// argument cheap.
extern std::unordered_map<std::string_view, GlEnum> luagl_string_to_enum;
extern std::map<GlEnum, const char*> enum_names_by_value;

// Fills both maps from the table; later calls do nothing, so the maps outlive
// a re-created Lua state.
void BuildEnumMaps();

// The value of the name made of the first `length` bytes of `text`.
GlEnum EnumFromName(const char* text, std::size_t length);

// The OR of the values of the comma-separated names in the string form of
// the argument at `index` (a string or a number); ENUM_ERROR when none is a
// name.
GlEnum EnumFromArgument(lua_State* L, int index);

// The first name of `value`, or "ENUM_ERROR".
const char* NameFromEnum(GlEnum value);

// The mask of a text of '0' and '1' characters, the first one the highest
// bit; other characters take no bit position.
uint32_t MaskFromBitString(const char* text, std::size_t length);

// The low 16 bits of `mask` as '0' and '1' characters, bit 15 first. The text
// lives in one static buffer that the next call overwrites.
const char* BitStringFromMask(uint32_t mask);
