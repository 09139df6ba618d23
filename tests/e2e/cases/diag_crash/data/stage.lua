-- Crashes of several kinds, chosen by the first argument, after a few frames
-- of ordinary logging.
local kind = select(2, ...)
local frames = 0

function UI_Loop()
  frames = frames + 1
  print("frame " .. frames)
  if frames < 3 then return end
  if kind == "segfault" then
    local ffi = require("ffi")
    print("reading address zero")
    return ffi.cast("int*", 0)[0]
  end
  error("deliberate crash")
end
