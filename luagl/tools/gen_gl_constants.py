#!/usr/bin/env python3
"""Writes luagl/gl_constants.cpp, the gl module's constant-name table.

The names and values of the first two runs come from a Windows-style OpenGL 1.1
gl.h (for example Debian's mingw-w64-common, /usr/share/mingw-w64/include/GL/gl.h);
the header itself is not part of the project. See gl_constants_notes.md for how
the header's order is turned into the table's four runs.

Usage: gen_gl_constants.py /path/to/GL/gl.h luagl/gl_constants.cpp
"""

import re
import sys

# Moved to the front of run 1 so that 0 and 1 are named "FALSE" and "TRUE".
FRONT = ["TRUE", "FALSE"]

# The OpenGL 1.0 names the header lists last as aliases; each goes right before
# the name it aliases, so 0x1003 is named "TEXTURE_COMPONENTS".
COMPAT_ALIASES = ["LOGIC_OP", "TEXTURE_COMPONENTS"]

# Extension-section names the table leaves out: the WIN_swap_hint and
# WIN_draw_range_elements extensions, the paletted-texture color-table queries
# and DOUBLE_EXT (a plain alias of DOUBLE).
EXTENSION_LEFT_OUT = re.compile(
    r"^(WIN_swap_hint|WIN_draw_range_elements|MAX_ELEMENTS_\w+_WIN|COLOR_TABLE_\w+_EXT|DOUBLE_EXT)$")

# Run 4: the OpenGL 2.0 shader constants, with the standard's values.
SHADER_CONSTANTS = [
    ("VERTEX_SHADER", 0x8B31),
    ("FRAGMENT_SHADER", 0x8B30),
    ("SHADER_TYPE", 0x8B4F),
    ("DELETE_STATUS", 0x8B80),
    ("COMPILE_STATUS", 0x8B81),
    ("LINK_STATUS", 0x8B82),
    ("VALIDATE_STATUS", 0x8B83),
]

RUN_SIZES = (505, 46, 24, 7)
DISTINCT_VALUES = 531
SHARED_VALUES = 40

# Value-to-name results the table must give (first name in table order).
FIRST_NAMES = {
    0x0: "FALSE",
    0x1: "TRUE",
    0x2: "LINE_LOOP",
    0x4: "TRIANGLES",
    0x100: "ACCUM",
    0x400: "FRONT_LEFT",
    0x1003: "TEXTURE_COMPONENTS",
    0x4000: "LIGHT0",
    0x8074: "VERTEX_ARRAY",
}


def read_defines(path):
    rows = []
    by_name = {}
    for line in open(path, encoding="latin-1"):
        m = re.match(r"#define\s+GL_(\w+)\s+(\S+)", line)
        if not m:
            continue
        name, text = m.groups()
        if text.startswith("GL_"):
            value = by_name[text[3:]]
        else:
            value = int(text, 0)
        by_name[name] = value
        rows.append((name, value))
    return rows


def is_attribute_bit(name):
    return name.endswith("_BIT") or name.endswith("_ATTRIB_BITS")


def build_runs(defines):
    names = [name for name, _ in defines]
    split = names.index("EXT_vertex_array")
    core, extensions = defines[:split], defines[split:]
    values = dict(defines)

    aliases = {}
    for alias in COMPAT_ALIASES:
        target = next(name for name, value in core
                      if value == values[alias] and name not in COMPAT_ALIASES)
        aliases[target] = alias

    run1 = [(name, values[name]) for name in FRONT]
    for name, value in core:
        if name in FRONT or is_attribute_bit(name):
            continue
        if name in aliases:
            run1.append((aliases[name], value))
        run1.append((name, value))
    run2 = [(name, value) for name, value in extensions
            if name not in COMPAT_ALIASES and not EXTENSION_LEFT_OUT.match(name)]
    run3 = [(name, value) for name, value in core if is_attribute_bit(name)]
    return run1, run2, run3, SHADER_CONSTANTS


def verify(runs):
    sizes = tuple(len(run) for run in runs)
    assert sizes == RUN_SIZES, sizes
    table = [row for run in runs for row in run]
    assert len({name for name, _ in table}) == len(table), "duplicate name"
    counts = {}
    for _, value in table:
        counts[value] = counts.get(value, 0) + 1
    assert len(counts) == DISTINCT_VALUES, len(counts)
    assert sum(1 for n in counts.values() if n > 1) == SHARED_VALUES
    first = {}
    for name, value in table:
        first.setdefault(value, name)
    for value, name in FIRST_NAMES.items():
        assert first[value] == name, (hex(value), first[value])
    assert runs[0][:4] == [("TRUE", 1), ("FALSE", 0), ("VERSION_1_1", 1), ("ACCUM", 0x100)]
    assert runs[0][-1] == ("T4F_C4F_N3F_V4F", 0x2A2D)
    assert runs[2][20] == ("ALL_ATTRIB_BITS", 0xFFFFF)
    assert runs[2][-1] == ("CLIENT_ALL_ATTRIB_BITS", 0xFFFFFFFF)
    return table


HEAD = """\
// The gl module's constant names and values, in four runs: the OpenGL 1.1
// header of the Windows platform, its extensions, the attribute bits and the
// OpenGL 2.0 shader constants. Written by luagl/tools/gen_gl_constants.py.
#include "luagl/gl_constants.h"

// clang-format off
constexpr GlConstant gl_str[] = {
"""

TAIL = """\
    {nullptr, 0},
};
// clang-format on

static_assert(sizeof(gl_str) / sizeof(gl_str[0]) == kGlConstantCount + 1,
              "the table holds kGlConstantCount rows and the end row");

namespace {
constexpr bool SameName(const char* a, const char* b) {
  while (*a != '\\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

constexpr bool NamesAreUnique() {
  for (std::size_t i = 0; i < kGlConstantCount; ++i) {
    for (std::size_t j = i + 1; j < kGlConstantCount; ++j) {
      if (SameName(gl_str[i].str, gl_str[j].str)) return false;
    }
  }
  return true;
}
}  // namespace

// A name given twice is a build error: one of its rows could never be found.
static_assert(NamesAreUnique(), "every name occurs once");
"""

RUN_TITLES = [
    "OpenGL 1.1 (gl.h of the Windows platform), TRUE and FALSE first",
    "Extensions of that header",
    "Attribute bits",
    "OpenGL 2.0 shader constants",
]


def main():
    header, output = sys.argv[1:]
    runs = build_runs(read_defines(header))
    verify(runs)
    with open(output, "w") as out:
        out.write(HEAD)
        for title, run in zip(RUN_TITLES, runs):
            out.write("    // %s.\n" % title)
            for name, value in run:
                out.write('    {"%s", 0x%X},\n' % (name, value))
        out.write(TAIL)


if __name__ == "__main__":
    main()
