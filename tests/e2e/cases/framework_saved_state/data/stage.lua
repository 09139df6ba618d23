-- The framework's KeepState tables come back after F12 with their values:
-- nested tables, awkward strings, infinities and NaN; a table inside itself
-- is dropped rather than breaking the save; functions are left out.
local s = KeepState("s", { generation = 0 })
local frames = 0

function UI_Loop()
  frames = frames + 1
  if frames ~= 2 then return end
  s.generation = s.generation + 1
  if s.generation == 1 then
    s.text = 'quote " backslash \\ newline \n zero \0 end'
    s.nested = { list = { 1, 2.5, -3 }, flag = false, [7] = "seven" }
    s.big, s.small, s.nan = math.huge, -math.huge, 0 / 0
    s.loop = { name = "loop" }
    s.loop.self = s.loop
    s.callback = function() end
    print("press F12 now")
  else
    assert(s.text == 'quote " backslash \\ newline \n zero \0 end', s.text)
    assert(s.nested.list[2] == 2.5 and s.nested.list[3] == -3 and s.nested[7] == "seven")
    assert(s.nested.flag == false)
    assert(s.big == math.huge and s.small == -math.huge and s.nan ~= s.nan)
    assert(s.loop.name == "loop" and s.loop.self == nil)
    assert(s.callback == nil)
    print("state restored")
    TriggerExit()
  end
end
