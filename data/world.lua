-- The rules of the flight: the tinkerwhorl, the cogs it collects, the sky-mines
-- it dodges. Everything here is plain data in the table `game` that stage.lua
-- keeps across F12 reloads, so this module holds no state of its own.
local world = {}

world.WIDTH, world.HEIGHT = 1024, 768
world.PLAYER_RADIUS = 24
world.COG_RADIUS = 20
world.MINE_RADIUS = 22
world.LIVES = 3

local TOP, BOTTOM = 70, 700           -- the band the tinkerwhorl may fly in
local LEFT, RIGHT = 60, 640
local ACCELERATION, DRAG = 2600, 5.5  -- pixels/s² under thrust; velocity decay per second

-- A fresh flight: called when play starts.
function world.reset(game)
  game.score = 0
  game.cogs_collected = 0
  game.lives = world.LIVES
  game.time = 0
  game.distance = 0
  game.speed = 260
  game.invulnerable = 0
  game.shake = 0
  game.player = { x = 180, y = 384, vx = 0, vy = 0 }
  game.cogs = {}
  game.mines = {}
  game.next_cog = 0.5
  game.next_mine = 1.6
end

-- A row of cogs arrives from the right, sometimes straight, sometimes in a wave.
local function spawn_cogs(game)
  local y = math.random(TOP + 40, BOTTOM - 40)
  local wave = math.random(0, 1) == 1 and math.random(30, 70) or 0
  for i = 0, math.random(3, 5) - 1 do
    table.insert(game.cogs, {
      x = world.WIDTH + 40 + i * 56,
      y = math.max(TOP, math.min(BOTTOM, y + math.sin(i * 0.9) * wave)),
      spin = math.random(0, 359),
    })
  end
end

-- A sky-mine drifts in; later ones bob up and down.
local function spawn_mine(game)
  local y = math.random(TOP, BOTTOM)
  table.insert(game.mines, {
    x = world.WIDTH + 40,
    y = y,
    base = y,
    bob = game.time > 15 and math.random(20, 90) or 0,
    phase = math.random() * 6.28,
    spin = math.random(0, 359),
  })
end

local function touching(a, b, distance)
  local dx, dy = a.x - b.x, a.y - b.y
  return dx * dx + dy * dy < distance * distance
end

-- Moves the tinkerwhorl by the controls: up/down/left/right thrust, or, when
-- target_x/target_y are set (the mouse held down), a pull towards that point.
local function steer(player, controls, dt)
  local ax, ay = 0, 0
  if controls.target_x then
    ax = math.max(-1, math.min(1, (controls.target_x - player.x) / 60)) * ACCELERATION
    ay = math.max(-1, math.min(1, (controls.target_y - player.y) / 60)) * ACCELERATION
  else
    if controls.up then ay = ay - ACCELERATION end
    if controls.down then ay = ay + ACCELERATION end
    if controls.left then ax = ax - ACCELERATION end
    if controls.right then ax = ax + ACCELERATION end
  end
  local keep = math.exp(-DRAG * dt)
  player.vx = (player.vx + ax * dt) * keep
  player.vy = (player.vy + ay * dt) * keep
  player.x = math.max(LEFT, math.min(RIGHT, player.x + player.vx * dt))
  player.y = math.max(TOP, math.min(BOTTOM, player.y + player.vy * dt))
end

-- Advances the flight by dt seconds. Returns a list of what happened, for
-- the sounds and sparkles: { kind = "cog" | "hit" | "over", x, y }.
function world.update(game, controls, dt)
  local events = {}
  game.time = game.time + dt
  game.speed = math.min(620, 260 + game.time * 7)
  local step = game.speed * dt
  game.distance = game.distance + step
  game.invulnerable = math.max(0, game.invulnerable - dt)
  game.shake = math.max(0, game.shake - dt)

  steer(game.player, controls, dt)

  game.next_cog = game.next_cog - dt
  if game.next_cog <= 0 then
    spawn_cogs(game)
    game.next_cog = 1.4 + math.random() * 1.2
  end
  game.next_mine = game.next_mine - dt
  if game.next_mine <= 0 then
    spawn_mine(game)
    game.next_mine = math.max(0.45, 1.5 - game.time * 0.03) * (0.6 + math.random() * 0.8)
  end

  -- Walk the lists backwards so removing an entry skips nothing.
  for i = #game.cogs, 1, -1 do
    local cog = game.cogs[i]
    cog.x = cog.x - step
    cog.spin = (cog.spin + 120 * dt) % 360
    if touching(cog, game.player, world.PLAYER_RADIUS + world.COG_RADIUS) then
      table.remove(game.cogs, i)
      game.cogs_collected = game.cogs_collected + 1
      table.insert(events, { kind = "cog", x = cog.x, y = cog.y })
    elseif cog.x < -40 then
      table.remove(game.cogs, i)
    end
  end
  for i = #game.mines, 1, -1 do
    local mine = game.mines[i]
    mine.x = mine.x - step * 1.1
    mine.phase = mine.phase + dt * 2
    mine.y = mine.base + math.sin(mine.phase) * mine.bob
    mine.spin = (mine.spin - 60 * dt) % 360
    if game.invulnerable == 0 and
        touching(mine, game.player, world.PLAYER_RADIUS + world.MINE_RADIUS - 8) then
      table.remove(game.mines, i)
      game.lives = game.lives - 1
      game.invulnerable = 1.5
      game.shake = 0.4
      table.insert(events, { kind = "hit", x = mine.x, y = mine.y })
      if game.lives == 0 then
        table.insert(events, { kind = "over", x = mine.x, y = mine.y })
      end
    elseif mine.x < -40 then
      table.remove(game.mines, i)
    end
  end
  -- A point for every hundred pixels flown, on top of ten per cog.
  game.score = game.cogs_collected * 10 + math.floor(game.distance / 100)
  return events
end

return world
