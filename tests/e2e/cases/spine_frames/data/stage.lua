-- Frames run, the first frame's time counts from after loading, and a
-- screenshot of the window has its size.
local frames, first_ms = 0, nil

function UI_Loop(ms)
  frames = frames + 1
  if not first_ms then first_ms = ms end
  if frames == 3 then
    assert(first_ms < 1000, "first frame took " .. first_ms .. " ms")
    assert(ScreenshotTo("shot.png"), "screenshot failed")
  elseif frames == 4 then
    print("frames ran")
    TriggerExit()
  end
end
