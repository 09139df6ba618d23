-- The framework every game runs on. The host calls into the scripts only
-- through generic_wrap(target, ...); this file defines it, the per-frame
-- collection step, and the save and restore of game state across F12 reloads.

-- Calls target with the given arguments. When it raises an error, the error
-- is raised again with an annotated traceback of where it happened, so the
-- host's crash log shows the place.
function generic_wrap(target, ...)
  local function annotate(err)
    return tostring(err) .. "\n" .. debugstack_annotated()
  end
  local results = { xpcall(target, annotate, ...) }
  if not results[1] then
    error(results[2], 0)
  end
  return unpack(results, 2, table.maxn(results))
end

-- One bounded step of incremental garbage collection each frame.
function gcstep()
  collectgarbage("step", 4)
end

-- Games keep state across reloads by registering tables:
--   game = KeepState("game", { score = 0, level = 1 })
-- The stage script runs again after a reload; its KeepState calls register
-- the new tables, and de_fuckshit fills them with the values saved before.
local kept = {}

function KeepState(name, tbl)
  kept[name] = tbl
  return tbl
end

-- Writes value as Lua source. A table met again inside itself is written as
-- nil (the text can't hold a cycle); infinities and NaN as expressions, since
-- the saved text is read without any globals.
local function serialize(value, out, open)
  local kind = type(value)
  if kind == "table" and not open[value] then
    open[value] = true
    out[#out + 1] = "{"
    for k, v in pairs(value) do
      local kk, vk = type(k), type(v)
      if (kk == "string" or kk == "number") and vk ~= "function" and vk ~= "userdata" then
        out[#out + 1] = "["
        serialize(k, out, open)
        out[#out + 1] = "]="
        serialize(v, out, open)
        out[#out + 1] = ","
      end
    end
    out[#out + 1] = "}"
    open[value] = nil
  elseif kind == "string" then
    out[#out + 1] = string.format("%q", value)
  elseif kind == "number" then
    if value ~= value then
      out[#out + 1] = "0/0"
    elseif value == math.huge or value == -math.huge then
      out[#out + 1] = value > 0 and "1/0" or "-1/0"
    else
      out[#out + 1] = string.format("%.17g", value)
    end
  elseif kind == "boolean" then
    out[#out + 1] = tostring(value)
  else
    out[#out + 1] = "nil"
  end
end

-- Called by the host before a reload and at exit: the text to keep.
function fuckshit()
  local out = {}
  serialize(kept, out, {})
  return table.concat(out)
end

-- Called by the host after a reload with the text fuckshit returned.
function de_fuckshit(text)
  local chunk = assert(loadstring("return " .. text, "saved state"))
  setfenv(chunk, {})
  for name, values in pairs(chunk()) do
    local target = kept[name]
    if target then
      for k, v in pairs(values) do
        target[k] = v
      end
    end
  end
end

-- Games replace these with their own.
function UI_Loop(ms) end
function render() end
function UI_Key(name, character, kind) end
