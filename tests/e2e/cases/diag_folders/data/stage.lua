-- The configuration folder is made (twice is harmless) and ends with the
-- separator; the desktop folder has none.
local config = GetConfigDirectory()
assert(config:sub(-1) == "/", config)
assert(config:find("Captain Brindle's Wonderful Sideways Tinkerwhorl/$"), config)
MakeConfigDirectory()
MakeConfigDirectory()
local f = assert(io.open(config .. "best.txt", "w"))
f:write("42")
f:close()
local desktop = GetDesktopDirectory()
assert(desktop ~= "" and desktop:sub(-1) ~= "/", desktop)
print("config " .. config)
print("desktop " .. desktop)
function UI_Loop() TriggerExit() end
