-- The scripted demo: started with the arguments `demo <folder>`, the game
-- plays itself through the title, a flight and the game over, saves a
-- screenshot of each into the folder and quits. It presses keys by calling
-- UI_Key itself, and flies with a small autopilot that seeks cogs and shuns
-- mines for a while, then grows reckless so that the flight ends.
local demo = {}

local TITLE_WAIT = 1.5     -- seconds on the title before pressing Enter
local ANNOUNCE_AT = 1.0    -- seconds into the flight: the "flying" log line
local PLAY_SHOT_AT = 4.0   -- seconds into the flight: play.png
local RECKLESS_AT = 9.0    -- seconds into the flight: start seeking mines
local OVER_WAIT = 2.0      -- seconds on the game over before the last shot

-- `state` is a table the stage keeps across reloads; `folder` receives the shots.
function demo.new(state, folder)
  state.phase = state.phase or "title"
  state.timer = state.timer or 0
  state.announced = state.announced or false
  state.shot_play = state.shot_play or false
  return { state = state, folder = folder }
end

local function shoot(self, name)
  local path = self.folder .. "/" .. name
  print("demo: " .. (ScreenshotTo(path) and "saved " or "could not save ") .. path)
end

-- How much the autopilot wants to be at height y: cogs ahead pull, mines
-- ahead push; when reckless, mines pull too.
local function appeal(game, y, reckless)
  local player = game.player
  local score = -math.abs(y - 384) * 0.002  -- a slight liking for the middle
  for _, cog in ipairs(game.cogs) do
    local ahead = cog.x - player.x
    if ahead > -10 and ahead < 420 then
      score = score + 1.5 * math.exp(-((cog.y - y) / 50) ^ 2) * (1 - ahead / 500)
    end
  end
  for _, mine in ipairs(game.mines) do
    local ahead = mine.x - player.x
    if ahead > -40 and ahead < 320 then
      local weight = math.exp(-((mine.y - y) / 70) ^ 2) * (1 - ahead / 400)
      score = score + (reckless and 4 or -6) * weight
    end
  end
  return score
end

-- The controls for this frame: thrust up or down towards the best height.
local function pilot(game, reckless)
  local best_y, best = game.player.y, -math.huge
  for y = 80, 690, 15 do
    local value = appeal(game, y, reckless)
    if value > best then best_y, best = y, value end
  end
  local dy = best_y - game.player.y
  return { up = dy < -12, down = dy > 12, right = reckless, left = not reckless and game.player.x > 220 }
end

-- Advances the demo by dt seconds; returns the controls for the flight.
function demo.update(self, game, dt)
  local state = self.state
  state.timer = state.timer + dt
  if state.phase == "title" and game.screen == "title" and state.timer > TITLE_WAIT then
    shoot(self, "title.png")
    state.phase, state.timer = "play", 0
    UI_Key("enter", nil, "press")
  elseif state.phase == "play" and game.screen == "play" then
    if not state.announced and state.timer > ANNOUNCE_AT then
      state.announced = true
      print("demo: flying")
    end
    if not state.shot_play and state.timer > PLAY_SHOT_AT then
      state.shot_play = true
      shoot(self, "play.png")
    end
    return pilot(game, state.timer > RECKLESS_AT)
  elseif state.phase == "play" and game.screen == "over" then
    state.phase, state.timer = "over", 0
  elseif state.phase == "over" and state.timer > OVER_WAIT then
    shoot(self, "gameover.png")
    state.phase = "done"
    print("demo: done")
    TriggerExit()
  end
  return {}
end

return demo
