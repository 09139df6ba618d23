-- Every script error path ends through the crash exit with exit code 1,
-- logging the error text; the per-frame paths let the scripts save first.
-- The first argument selects the path.
local path = select(2, ...)

function fuckshit()
  print("fuckshit saved")
  if path == "fuckshit" then error("boom in fuckshit") end
  return "state"
end

if path == "stage" then error("boom in stage") end
if path == "de_fuckshit" then
  function de_fuckshit() error("boom in de_fuckshit") end
end

local frames = 0
function UI_Loop(ms)
  frames = frames + 1
  if path == "UI_Loop" then error("boom in UI_Loop") end
  if frames == 2 then print("ready") end
  if path == "fuckshit" or path == "de_fuckshit" then
    if frames == 3 then print("press F12 now") end
  end
end

function gcstep()
  if path == "gcstep" then error("boom in gcstep") end
end

function render()
  if path == "render" then error("boom in render") end
end

function UI_Key(name, character, kind)
  if path == "UI_Key" then error("boom in UI_Key") end
end
