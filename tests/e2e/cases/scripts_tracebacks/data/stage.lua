-- Annotated tracebacks and single stack entries, called from real scripts.
local menu = { __name = "menu" }
function menu:show()
  local tb = debugstack_annotated()  -- not a tail call: the frame stays
  return tb
end
local tb = menu:show()
local first = tb:match("^stack traceback:\n\t([^\n]*)")
assert(first, tb)
assert(first:match("^data/stage.lua:4: in function 'show' in frame %(menu%)$"), first)

local inherited = setmetatable({}, { __index = { __name = 7 } })
local entry = menu.show(inherited):match("\n\t([^\n]*)")
assert(entry:match(" in frame %(7%)$"), entry)
entry = menu.show({ __name = true }):match("\n\t([^\n]*)")
assert(not entry:find("in frame"), entry)

local here = get_stack_entry(1)
assert(here == "data/stage.lua:18: in main chunk", here)

-- Deep stacks keep the first eleven and the last ten levels.
local function dive(n)
  if n == 0 then return (debugstack_annotated()) end
  return (dive(n - 1))
end
local deep = dive(40)
local _, entries = deep:gsub("\n\t", "")
assert(entries == 22 and deep:find("\n\t%.%.%.\n"), deep)
print("tracebacks ok")

-- A script error reaches the log with the framework's traceback appended.
function UI_Loop()
  local function inner() error("deliberate") end
  inner()
end
