-- Closing the window ends the loop after the current frame and shuts down in
-- order, with the scripts' save call.
local announced = false

function UI_Loop(ms)
  if not announced then
    print("close me")
    announced = true
  end
end

function fuckshit()
  print("saving at shutdown")
  return ""
end
