-- Sounds by name through SDL's disk audio driver: fire-and-forget sounds,
-- a looping handle that stops, OGG before WAV before FLAC, and a missing name.
local mode = select(2, ...)
local frames = 0
local music

function UI_Loop()
  frames = frames + 1
  if frames == 2 then
    if mode == "missing" then PlaySound_Core("nothing here", 1) end
    PlaySound_Core("beep", 0.49)
    PlaySound_Core("beep", 0.5)
    PlaySound_Core("chime", 1)
    PlaySound_Core("both", 1)
    PlaySound_Core("corrupt", 1)
    music = ControlSound_Core("loop", 1, true)
    print("playing")
  elseif frames == 60 then
    music:Stop()
    music:Stop()
    print("stopped")
  elseif frames == 90 then
    TriggerExit()
  end
end
