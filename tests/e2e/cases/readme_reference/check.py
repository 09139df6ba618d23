# The script reference in README.md names exactly what the host registers:
# the replacements, the free functions, the classes with their methods, and
# the number of gl functions; compared both ways.
import os
import re

import assets

# Globals that are plain C functions without being the host's: Lua's package
# library and the binding layer's own.
NOT_THE_HOSTS = {"require", "module", "class", "property", "super"}


def reference():
    """Sections of README.md's script reference: {heading: [table rows as cell lists]}."""
    readme = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(assets.__file__))),
                          "README.md")
    with open(readme) as f:
        text = f.read()
    part = text.split("\n## Script reference\n", 1)[1].split("\n## ", 1)[0]
    sections, heading = {}, None
    for line in part.splitlines():
        if line.startswith("### "):
            heading = line[4:].strip()
            sections[heading] = []
        elif heading and line.startswith("| `"):
            sections[heading].append([cell.strip() for cell in line.strip("|").split(" | ")])
    return sections, part


def name_of(cell):
    return re.match(r"`([\w.]+)", cell).group(1)


def check(run):
    sections, text = reference()
    listed_functions = {name_of(row[0]) for row in sections["Replacements of Lua functions"]}
    listed_functions |= {name_of(row[0]) for row in sections["Free functions"]}
    listed_classes = {name_of(row[0]) for row in sections["Classes"]}
    # Methods are written as calls, `Move(x, y)`; metamethods by name, `__tostring`.
    listed_methods = {(name_of(row[0]), call or meta) for row in sections["Classes"]
                      for call, meta in re.findall(r"`(\w+)\(|`(__\w+)`", row[2])}

    found = [m.groups() for m in re.finditer(r"registry: (\w+) (\S+)$", run.log, re.M)]
    functions = {name for kind, name in found if kind == "function"} - NOT_THE_HOSTS
    classes = {name for kind, name in found if kind == "class"}
    methods = {tuple(name.split(":")) for kind, name in found if kind == "method"}
    gl = [int(name) for kind, name in found if kind == "gl"]

    for what, listed, registered in (("functions", listed_functions, functions),
                                     ("classes", listed_classes, classes),
                                     ("methods", listed_methods, methods)):
        assert listed - registered == set(), "README lists %s the host lacks: %s" % (
            what, sorted(listed - registered))
        assert registered - listed == set(), "README misses %s: %s" % (
            what, sorted(registered - listed))
    assert len(listed_functions) == 22 and len(listed_classes) == 10
    stated = int(re.search(r"`gl` holds (\d+) functions", text).group(1))
    assert gl == [stated], "gl has %s functions, README says %d" % (gl, stated)
