-- Real key presses arrive as UI_Key(name, character, kind); the queries see
-- the same keys.
local announced = false

function UI_Loop(ms)
  if not announced then
    print("ready for keys")
    announced = true
  end
  if IsKeyDownFrame("shift") then print("query: shift down") end
  if WasKeyPressed_Frame("arrow_left") then print("query: arrow_left pressed") end
end

function UI_Key(name, character, kind)
  print(string.format("key name=%s char=%s kind=%s", tostring(name),
                      character and string.format("%q", character) or "nil", kind))
  if name == "escape" and kind == "press" then TriggerExit() end
end
