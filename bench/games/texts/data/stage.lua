-- 200 texts drawn by the library, spread over the screen; marks its first and
-- its last frame in the log like the empty game.
local frames, target = 0, tonumber((select(2, ...))) or 300

-- A global table: the texts stay drawn only while something holds them.
texts = {}
for i = 0, 199 do
  local text = Text_Make(string.format("text %03d", i))
  text:Move(32 + (i % 10) * 64, 24 + math.floor(i / 10) * 22)
  texts[#texts + 1] = text
end

function UI_Loop(ms)
  frames = frames + 1
  if frames == 1 then print("bench first frame") end
  if frames == target then
    print("bench done")
    TriggerExit()
  end
end
