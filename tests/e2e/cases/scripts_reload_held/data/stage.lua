-- Holding F12 reloads the scripts once in every frame it stays down; the
-- kept counter survives each reload.
local kept = KeepState("kept", { loads = 0 })
local frames = 0

function UI_Loop()
  frames = frames + 1
  if frames == 1 then
    -- The saved values are back by the first frame of a new state.
    kept.loads = kept.loads + 1
    print("loaded " .. kept.loads)
  end
  if kept.loads == 1 and frames == 3 then print("hold F12 now") end
  if kept.loads > 1 and frames == 30 then
    print("settled after " .. kept.loads .. " loads")
    TriggerExit()
  end
end
