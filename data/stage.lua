-- Captain Brindle's Wonderful Sideways Tinkerwhorl.
--
-- Fly the Captain's tinkerwhorl through the evening sky: collect the cogs,
-- dodge the sky-mines, three knocks and you are grounded.
--
--   arrows or the mouse (hold the left button)   fly
--   Enter, Space or a click                       start
--   P pause    F2 performance bars    Print Screen screenshot to the desktop
--   F12 reload the scripts (the flight goes on)   Escape quit
--
-- The host runs this chunk with the program's arguments: `demo <folder>`
-- plays the scripted demo (data/demo.lua) and leaves screenshots there.
package.path = "data/?.lua;" .. package.path
local world = require("world")
local art = require("art")
local demo_script = require("demo")

local _, mode, shots_folder = ...
art.load()

-- Everything that must survive an F12 reload lives in kept tables (see
-- KeepState in corvane/wrap.lua): after the reload this chunk runs again,
-- builds fresh tables, and the framework fills them with the saved values.
local game = KeepState("game", {
  screen = "title",   -- "title", "play" or "over"
  paused = false,
  best = 0,
  new_best = false,
  clock = 0,          -- seconds since start, for animations
  fade = 1,           -- the fader's opacity: start black, fade in
  fade_to = false,    -- the screen to show once faded out, or false
})
local options = KeepState("options", { perfbar = false })
local session = KeepState("session", { started = false })
local demo = mode == "demo" and demo_script.new(KeepState("demo", {}), shots_folder)
world.reset(game)

-- Objects of this script state; a reload makes them anew.
local music = nil       -- the looping music's handle while a flight is on
local sparkles = {}     -- short-lived, not worth keeping across a reload
local first_frame = true

-- Texts live in the root tableau in front of the render layer (depth 0);
-- their positions are in a 640×480 screen. "\1Crrggbbaa\1" colours text.
local GOLD, WHITE, MIST = "\1Cffd75aff\1", "\1Cffffffff\1", "\1Cc8c0e6ff\1"
local function text(words, x, y)
  local t = Text_Make(words)
  t:Move(x, y)
  t:SetLayer(5)
  return t
end
local texts = {
  tagline = text(MIST .. "a flight of brass, cogs and sky-mines", 320, 160),
  score = text("", 70, 22),
  hint = text(GOLD .. "Press Enter or click to fly", 320, 345),
  controls = text(MIST .. "arrows or mouse: fly   P: pause   F2: bars   Esc: quit", 320, 455),
  best = text("", 320, 375),
  paused = text(WHITE .. "Paused - press P to fly on", 320, 240),
  result = text("", 320, 188),
  again = text(GOLD .. "Enter: fly again      Esc: home to bed", 320, 262),
}

-- The big heading is a text frame that render lays out and draws itself,
-- twice: a dark shadow, then in colour.
local banner = TextFrame_Make("")
banner:SetTextSize(46)

-- The fade between screens: a black box in front of everything but the bars.
local fader = Fader_Make()
fader:SetLayer(50)

-- The best score lives in the player's configuration folder.
local function best_score_path()
  return GetConfigDirectory() .. "best_score.txt"
end

local function load_best_score()
  MakeConfigDirectory()
  local file = io.open(best_score_path(), "r")
  if not file then return 0 end
  local best = tonumber(file:read("*l") or "") or 0
  file:close()
  return best
end

local function save_best_score(score)
  local file = io.open(best_score_path(), "w")
  if not file then
    print("tinkerwhorl: cannot write " .. best_score_path())
    return
  end
  file:write(string.format("%d\n", score))
  file:close()
end

game.best = load_best_score()
print(string.format("tinkerwhorl: best score %d (%s)", game.best, best_score_path()))

local function start_music()
  music = ControlSound_Core("music", 0.45, true)
end

local function stop_music()
  if music then
    music:Stop()
    music = nil
  end
end

-- The framework's save call (fuckshit) runs before a reload and at exit. A
-- sound handle cannot be kept across a reload and dropping it does not stop
-- the sound, so the music stops here; the next state starts it again.
local save_kept_state = fuckshit
function fuckshit()
  stop_music()
  return save_kept_state()
end

-- Screens. `go` fades out, switches, and fades back in (see UI_Loop).
local enter = {}

function enter.play()
  world.reset(game)
  game.paused = false
  sparkles = {}
  PlaySound_Core("start", 0.7)
  start_music()
end

function enter.over()
  stop_music()
  PlaySound_Core("gameover", 0.8)
  game.new_best = game.score > game.best
  if game.new_best then
    game.best = game.score
    save_best_score(game.best)
  end
  print(string.format("tinkerwhorl: grounded with %d points after %.1f s (best %d)", game.score,
                      game.time, game.best))
end

function enter.title() end

local function go(screen)
  if not game.fade_to then game.fade_to = screen end
end

local function burst(x, y, r, g, b, count)
  for _ = 1, count do
    local angle, speed = math.random() * 2 * math.pi, 60 + math.random() * 220
    table.insert(sparkles, { x = x, y = y, vx = math.cos(angle) * speed,
                             vy = math.sin(angle) * speed, life = 0.6 + math.random() * 0.5,
                             r = r, g = g, b = b })
  end
end

local function exists(path)
  local file = io.open(path, "r")
  if file then file:close() end
  return file ~= nil
end

-- Print Screen: a PNG on the desktop, numbered so it never replaces another.
local function screenshot_to_desktop()
  local stem = string.format("%s/tinkerwhorl-%s", GetDesktopDirectory(), os.date("%Y%m%d-%H%M%S"))
  local path, number = stem .. ".png", 1
  while exists(path) do
    number = number + 1
    path = string.format("%s-%d.png", stem, number)
  end
  print("tinkerwhorl: " .. (ScreenshotTo(path) and "screenshot " or "cannot write ") .. path)
end

-- Key events: name is a key name or nil (the space bar comes as character " ").
function UI_Key(name, character, kind)
  if kind ~= "press" then return end
  if name == "escape" then
    TriggerExit()
  elseif name == "f2" then
    options.perfbar = not options.perfbar
    Perfbar_Set(options.perfbar)
  elseif name == "printscreen" then
    screenshot_to_desktop()
  elseif name == "enter" or name == "mouse_left" or character == " " then
    if game.screen ~= "play" then go("play") end
  elseif name == "p" and game.screen == "play" then
    game.paused = not game.paused
  end
end

-- The controls from the keyboard and the mouse.
local function player_controls()
  local controls = {
    up = IsKeyDownFrame("arrow_up"), down = IsKeyDownFrame("arrow_down"),
    left = IsKeyDownFrame("arrow_left"), right = IsKeyDownFrame("arrow_right"),
  }
  if IsKeyDownFrame("mouse_left") then
    controls.target_x, controls.target_y = GetMouseX(), GetMouseY()
  end
  return controls
end

local function fly(dt, controls)
  for _, event in ipairs(world.update(game, controls, dt)) do
    if event.kind == "cog" then
      PlaySound_Core("pickup", 0.6)
      burst(event.x, event.y, 1, 0.85, 0.3, 14)
    elseif event.kind == "hit" then
      PlaySound_Core("crash", 0.9)
      burst(event.x, event.y, 1, 0.4, 0.2, 30)
    elseif event.kind == "over" then
      go("over")
    end
  end
end

-- What the texts say and which are shown, from the game's state.
local function update_texts()
  local screen = game.screen
  local function show(t, visible)
    if visible then t:Show() else t:Hide() end
  end
  texts.score:SetText(string.format("%sScore %d   %sCogs %d", WHITE, game.score, GOLD,
                                    game.cogs_collected))
  texts.best:SetText(MIST .. string.format("Best score: %d", game.best))
  texts.result:SetText(string.format("%sYou scored %d%s", WHITE, game.score,
                                     game.new_best and (GOLD .. " - a new best!") or ""))
  -- The hint blinks.
  show(texts.hint, screen == "title" and game.clock % 1.2 < 0.8)
  show(texts.tagline, screen == "title")
  show(texts.controls, screen == "title")
  show(texts.best, screen ~= "play")
  texts.best:Move(320, screen == "over" and 222 or 375)
  show(texts.score, screen == "play")
  show(texts.paused, screen == "play" and game.paused)
  show(texts.result, screen == "over")
  show(texts.again, screen == "over")
end

-- Called by the host once a frame with the milliseconds since the last one.
function UI_Loop(ms)
  local dt = math.min(ms / 1000, 0.05)  -- a long stall must not tunnel through mines
  if first_frame then
    first_frame = false
    if session.started then
      -- This state was built by an F12 reload and given the saved tables.
      print(string.format("%s: resumed at score %d on the %s screen",
                          demo and "demo" or "tinkerwhorl", game.score, game.screen))
      Perfbar_Set(options.perfbar)
    end
    session.started = true
  end
  if game.screen == "play" and not music then start_music() end

  game.clock = game.clock + dt
  local controls = demo and demo_script.update(demo, game, dt) or player_controls()

  -- A segment of our own in the performance bars (F2): the flight's rules.
  local bar = Perfbar_Init(0.9, 0.6, 0.1)
  if game.screen == "play" and not game.paused and game.lives > 0 then
    fly(dt, controls)
  end
  for i = #sparkles, 1, -1 do
    local s = sparkles[i]
    s.x, s.y, s.life = s.x + s.vx * dt, s.y + s.vy * dt, s.life - dt
    if s.life <= 0 then table.remove(sparkles, i) end
  end
  bar:Destroy()

  -- Fading: out to black, switch screens, back in.
  if game.fade_to then
    game.fade = math.min(1, game.fade + dt * 3)
    if game.fade == 1 then
      game.screen = game.fade_to
      game.fade_to = false
      enter[game.screen]()
    end
  else
    game.fade = math.max(0, game.fade - dt * 2)
  end
  fader:SetOpacity(game.fade)
  update_texts()
end

local function draw_banner(words, y, r, g, b)
  banner:SetText(words)
  banner:UpdateSize(1024, 768)
  local x = math.floor((1024 - banner:GetWidth()) / 2)
  for pass = 1, 2 do
    local offset = pass == 1 and 4 or 0
    if pass == 1 then Text_SetColor(banner, 0.05, 0.02, 0.1, 0.8) else Text_SetColor(banner, r, g, b, 1) end
    banner:SetPosition(x + offset, y + offset, 0, 0, 1024, 768)
    banner:Render()
  end
end

local function draw_lives()
  for i = 1, game.lives do
    art.sprite(art.player, 1024 - 50 * i, 34, 40, 0, 0)
  end
end

local function draw_flight()
  local player = game.player
  for _, cog in ipairs(game.cogs) do
    art.sprite(art.cog, cog.x, cog.y, 48, cog.spin)
  end
  for _, mine in ipairs(game.mines) do
    art.sprite(art.mine, mine.x, mine.y, 56, mine.spin)
  end
  -- Blink while invulnerable after a knock.
  if game.invulnerable == 0 or game.clock % 0.2 < 0.12 then
    art.glow(player.x, player.y, 70, game.clock)
    local tilt = math.max(-20, math.min(20, player.vy * 0.04))
    local rotor = math.floor(game.clock * 14) % 2
    art.sprite(art.player, player.x, player.y, 64, tilt, rotor)
  end
  art.sparkles(sparkles)
end

-- Called by the host whenever the frame is drawn; the texts and the fader
-- are drawn after it by the host, in front.
function render()
  art.begin_frame()
  if game.shake > 0 then
    gl.Translate(math.random(-6, 6) * game.shake * 2, math.random(-6, 6) * game.shake * 2, 0)
  end
  art.sky(game.screen == "title" and game.clock * 120 or game.distance, game.clock)

  if game.screen == "title" then
    local bob = math.sin(game.clock * 2.2) * 14
    art.glow(512, 420 + bob, 120, game.clock)
    art.sprite(art.player, 512, 420 + bob, 128, math.sin(game.clock * 1.1) * 6,
               math.floor(game.clock * 12) % 2)
    art.sprite(art.cog, 330, 450, 72, game.clock * 60)
    art.sprite(art.cog, 700, 390, 56, -game.clock * 80)
    art.sprite(art.mine, 820, 560, 48, game.clock * 20)
    art.panel(160, 70, 864, 290, 0.55)
    draw_banner("Captain Brindle's Wonderful", 95, 1, 0.84, 0.35)
    draw_banner("Sideways Tinkerwhorl", 170, 1, 0.84, 0.35)
  elseif game.screen == "play" then
    draw_flight()
    draw_lives()
  else
    draw_flight()
    art.panel(262, 200, 762, 450, 0.7)
    draw_banner("Grounded!", 215, 1, 0.45, 0.35)
  end
end
