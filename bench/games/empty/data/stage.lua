-- An empty game: marks its first and its last frame in the log, then leaves.
local frames, target = 0, tonumber((select(2, ...))) or 300

function UI_Loop(ms)
  frames = frames + 1
  if frames == 1 then print("bench first frame") end
  if frames == target then
    print("bench done")
    TriggerExit()
  end
end
