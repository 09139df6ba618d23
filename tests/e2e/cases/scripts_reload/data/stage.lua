-- F12 reloads the scripts: fuckshit's text reaches the next state's
-- de_fuckshit, numbers are kept as text, an empty text gives no call.
local generation = (saved_generation or 0)
local frames = 0

function fuckshit()
  print("fuckshit called")
  if restored == nil then return 41 end  -- first state: a number, kept as "41"
  if restored == "41" then return "" end -- second state: empty text
  return nil
end

function de_fuckshit(text)
  restored = text
  print("de_fuckshit got [" .. text .. "] as " .. type(text))
end

function UI_Loop(ms)
  frames = frames + 1
  if frames == 2 then
    print("state ready restored=" .. tostring(restored))
  end
  if restored == "41" and frames == 3 then
    print("second state running")
  end
end

function UI_Key(name, character, kind)
  if name == "escape" and kind == "press" then TriggerExit() end
end
