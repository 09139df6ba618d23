-- Every size a script gives is compared with what OpenGL would read or
-- write: a table of calls, each with the pixel-store state it runs under,
-- either passing or raising its function's argument error before OpenGL is
-- called. Run under the sanitizers, a read or write outside a buffer fails.
local checked = false

local function list(n, value)
  local t = {}
  for i = 1, n do
    t[i] = value or 0.5
  end
  return t
end

local function grid(rows, cols, value)
  local t = {}
  for i = 1, rows do
    t[i] = list(cols, value)
  end
  return t
end

local function same(a, b)
  if #a ~= #b then
    return false
  end
  for i = 1, #a do
    if a[i] ~= b[i] then
      return false
    end
  end
  return true
end

local defaults = {
  UNPACK_ALIGNMENT = 4, UNPACK_ROW_LENGTH = 0, UNPACK_SKIP_PIXELS = 0, UNPACK_SKIP_ROWS = 0,
  PACK_ALIGNMENT = 4, PACK_ROW_LENGTH = 0, PACK_SKIP_PIXELS = 0, PACK_SKIP_ROWS = 0,
}

-- { function, call, expected error (nil: passes), pixel-store state }
local cases = {
  {"DrawPixels", function() gl.DrawPixels(2, 2, "RGBA", list(15)) end, "argument"},
  {"DrawPixels", function() gl.DrawPixels(2, 2, "RGBA", list(16)) end},
  {"DrawPixels", function() gl.DrawPixels(-1, 2, "RGBA", {}) end, "argument"},
  {"DrawPixels", function() gl.DrawPixels(65536, 65536, "RGBA", {}) end, "argument"},
  {"DrawPixels", function() gl.DrawPixels(3, 2, "RGB", list(18)) end},
  {"DrawPixels", function() gl.DrawPixels(3, 2, "RGB", list(18)) end, "argument",
   {UNPACK_ALIGNMENT = 8}},
  {"DrawPixels", function() gl.DrawPixels(2, 2, "RGBA", list(16)) end, "argument",
   {UNPACK_ROW_LENGTH = 3}},
  {"DrawPixels", function() gl.DrawPixels(2, 2, "RGBA", list(16)) end, "argument",
   {UNPACK_SKIP_PIXELS = 1}},
  {"DrawPixels", function() gl.DrawPixels(2, 2, "RGBA", list(16)) end, "argument",
   {UNPACK_SKIP_ROWS = 1}},
  {"DrawPixels", function() gl.DrawPixels(2, 2, "RGBA", list(24)) end, nil,
   {UNPACK_ROW_LENGTH = 3, UNPACK_SKIP_PIXELS = 1}},
  -- A format OpenGL does not take with floats is measured at four components.
  {"DrawPixels", function() gl.DrawPixels(1, 1, "TRIANGLES", list(1)) end, "argument"},
  {"TexImage", function() gl.TexImage(0, 2, "RGBA", grid(2, 8)) end, "argument"},
  {"TexImage", function() gl.TexImage(0, 4, "RGBA", grid(2, 8)) end},
  {"TexImage", function() gl.TexImage(0, 4, "RGBA", grid(2, 8)) end, "argument",
   {UNPACK_SKIP_ROWS = 1}},
  {"TexImage", function() gl.TexImage(0, 3, "RGBA", list(6)) end, "argument"},
  {"TexImage", function() gl.TexImage(0, 0, "RGBA", list(4)) end, "argument"},
  {"TexImage", function() gl.TexImage(0, 4, "RGBA", list(8)) end},
  {"TexSubImage", function() gl.TexSubImage(0, "RGBA", list(8), 0) end},
  {"TexSubImage", function() gl.TexSubImage(0, "RGBA", list(8), 0) end, "argument",
   {UNPACK_SKIP_PIXELS = 1}},
  -- Four components per pixel for BGRA: two pixels, not eight.
  {"TexSubImage", function() gl.TexSubImage(0, "BGRA_EXT", list(8), 0) end},
  {"TexSubImage", function() gl.TexSubImage(0, "RGBA", grid(2, 8), 0, 0) end, "argument",
   {UNPACK_ROW_LENGTH = 4}},
  -- One-bit-wide rows padded to four bytes need 29 bytes.
  {"Bitmap", function() gl.Bitmap(0, 0, 0, 0, grid(8, 1, 255)) end, "argument"},
  {"Bitmap", function() gl.Bitmap(0, 0, 0, 0, grid(8, 1, 255)) end, nil, {UNPACK_ALIGNMENT = 1}},
  {"PolygonStipple", function() gl.PolygonStipple(grid(32, 4, 255)) end},
  {"PolygonStipple", function() gl.PolygonStipple(grid(4, 32, 255)) end},
  {"PolygonStipple", function() gl.PolygonStipple(grid(32, 4, 255)) end, "argument",
   {UNPACK_ROW_LENGTH = 64}},
  {"PolygonStipple", function() gl.PolygonStipple(grid(32, 4, 255)) end, "argument",
   {UNPACK_SKIP_ROWS = 1}},
  {"Map", function() gl.Map("MAP1_VERTEX_3", 0, 1, list(7)) end},
  {"Map", function() gl.Map("MAP2_VERTEX_4", 0, 1, 0, 1, grid(3, 9)) end},
  {"ReadPixels", function() gl.ReadPixels(0, 0, -1, 1, "RGB", {}) end, "argument"},
  {"ReadPixels", function() gl.ReadPixels(0, 0, 100000, 100000, "RGBA", {}) end, "argument"},
  {"GenTextures", function() gl.GenTextures(-1) end, "argument"},
  {"SelectBuffer", function() gl.SelectBuffer(-1) end, "argument"},
  {"FeedbackBuffer", function() gl.FeedbackBuffer(1e12, "2D") end, "argument"},
}

local function run_case(case)
  local name, call, expected, store = case[1], case[2], case[3], case[4] or {}
  for pname, value in pairs(store) do
    gl.PixelStore(pname, value)
  end
  local ok, err = pcall(call)
  for pname in pairs(store) do
    gl.PixelStore(pname, defaults[pname])
  end
  while gl.GetError() ~= "NO_ERROR" do
  end
  if expected == nil then
    assert(ok, name .. ": " .. tostring(err))
  else
    assert(not ok, name .. " passed")
    assert(err == "incorrect argument to function 'gl." .. name .. "'", err)
  end
end

local function argument_error(name, f)
  local ok, err = pcall(f)
  assert(not ok and err == "incorrect argument to function 'gl." .. name .. "'", tostring(err))
end

-- Drawing by indices stays inside every enabled array the module holds.
local function check_indices()
  gl.VertexPointer({0, 0, 1, 0, 1, 1}, 2)
  gl.EnableClientState("VERTEX_ARRAY")
  gl.DrawElements("POINTS", {0, 1, 2})
  argument_error("DrawElements", function() gl.DrawElements("POINTS", {3}) end)
  argument_error("DrawElements", function() gl.DrawElements("POINTS", {-1}) end)
  gl.DrawArrays("POINTS", 0, 3)
  gl.DrawArrays("POINTS", 2, 1)
  gl.DrawArrays("POINTS", 5, 0)
  argument_error("DrawArrays", function() gl.DrawArrays("POINTS", 1, 3) end)
  argument_error("DrawArrays", function() gl.DrawArrays("POINTS", -1, 2) end)
  gl.Begin("POINTS")
  gl.ArrayElement(2)
  local ok, err = pcall(gl.ArrayElement, 3)
  gl.End()
  assert(not ok and err == "incorrect argument to function 'gl.ArrayElement'", tostring(err))
  argument_error("ArrayElement", function() gl.ArrayElement(-1) end)
  assert(gl.GetError() == "NO_ERROR")

  -- OpenGL answers no query inside a primitive; the limit from before it
  -- holds, however the primitive was begun.
  local function drain_errors()
    while gl.GetError() ~= "NO_ERROR" do end
  end
  gl.Begin("POINTS")
  gl.Begin("POINTS")
  gl.ArrayElement(2)
  ok, err = pcall(gl.ArrayElement, 1e8)
  gl.End()
  gl.End()
  assert(not ok and err == "incorrect argument to function 'gl.ArrayElement'", tostring(err))
  drain_errors()
  local display_list = gl.GenLists(1)
  gl.NewList(display_list, "COMPILE")
  gl.Begin("POINTS")
  gl.EndList()
  gl.End()
  drain_errors()
  gl.CallList(display_list)
  gl.ArrayElement(1)
  ok, err = pcall(gl.ArrayElement, 1e8)
  gl.End()
  assert(not ok and err == "incorrect argument to function 'gl.ArrayElement'", tostring(err))
  gl.DeleteLists(display_list, 1)
  drain_errors()
  -- A primitive OpenGL refused to begin leaves no limit behind once the
  -- arrays change.
  gl.Begin("TEXTURE_2D")
  gl.VertexPointer({0, 0}, 2)
  argument_error("ArrayElement", function() gl.ArrayElement(2) end)
  gl.ArrayElement(0)
  gl.End()
  drain_errors()
  gl.VertexPointer({0, 0, 1, 0, 1, 1}, 2)
  assert(#gl.GetPointer("VERTEX_ARRAY_POINTER", 6) == 6)
  argument_error("GetPointer", function() gl.GetPointer("VERTEX_ARRAY_POINTER", 7) end)

  -- A colour array of two elements limits the indices to 0 and 1.
  gl.ColorPointer({ {1, 1, 1}, {1, 1, 1} })
  gl.EnableClientState("COLOR_ARRAY")
  gl.DrawElements("POINTS", {0, 1})
  argument_error("DrawElements", function() gl.DrawElements("POINTS", {2}) end)
  gl.DisableClientState("COLOR_ARRAY")
  gl.DrawElements("POINTS", {2})

  gl.EdgeFlagPointer({true, false, true})
  assert(#gl.GetPointer("EDGE_FLAG_ARRAY_POINTER", 3) == 3)
  argument_error("GetPointer", function() gl.GetPointer("EDGE_FLAG_ARRAY_POINTER", 4) end)

  -- OpenGL refuses five values per vertex and keeps the previous array, and
  -- so does the module.
  gl.VertexPointer(list(10), 5)
  assert(gl.GetError() == "INVALID_VALUE")
  assert(same(gl.GetPointer("VERTEX_ARRAY_POINTER", 6), {0, 0, 1, 0, 1, 1}))
  gl.DrawElements("POINTS", {2})

  -- Popping the client attributes brings back an array the module has since
  -- released: nothing is drawn from it.
  gl.PushClientAttrib("CLIENT_VERTEX_ARRAY_BIT")
  gl.VertexPointer({5, 5, 6, 6}, 2)
  gl.PopClientAttrib()
  argument_error("DrawElements", function() gl.DrawElements("POINTS", {0}) end)
  gl.VertexPointer({0, 0}, 2)
  gl.DrawElements("POINTS", {0})
  gl.DisableClientState("VERTEX_ARRAY")
end

-- The values read come back as width x height x components numbers whatever
-- the pack state and the table passed.
local function check_packing()
  local plain = gl.ReadPixels(0, 0, 3, 2, "RGB", {1})
  assert(#plain == 18)
  for pname, value in pairs({PACK_ALIGNMENT = 8, PACK_ROW_LENGTH = 5, PACK_SKIP_PIXELS = 2,
                             PACK_SKIP_ROWS = 3}) do
    gl.PixelStore(pname, value)
    assert(same(gl.ReadPixels(0, 0, 3, 2, "RGB", {}), plain), pname)
    gl.PixelStore(pname, defaults[pname])
  end

  local texture = gl.GenTextures(1)[1]
  gl.BindTexture("TEXTURE_2D", texture)
  gl.TexImage(0, 4, "RGBA", { {1, 0, 0, 1, 0, 1, 0, 1}, {0, 0, 1, 1, 1, 1, 1, 1} })
  local image = gl.GetTexImage("TEXTURE_2D", 0, "RGBA")
  assert(#image == 16)
  gl.PixelStore("PACK_ROW_LENGTH", 7)
  gl.PixelStore("PACK_SKIP_ROWS", 2)
  assert(same(gl.GetTexImage("TEXTURE_2D", 0, "RGBA"), image))
  gl.PixelStore("PACK_ROW_LENGTH", 64)
  assert(#gl.GetPolygonStipple() == 1024)
  gl.PixelStore("PACK_ROW_LENGTH", 0)
  gl.PixelStore("PACK_SKIP_ROWS", 0)
  -- A two-dimensional domain is four values, more than order x components.
  assert(#gl.GetMap("MAP2_INDEX", "DOMAIN") == 1)
  gl.BindTexture("TEXTURE_2D", 0)
  gl.DeleteTextures({texture})
end

function render()
  gl.ClearColor(0, 0, 0, 1)
  gl.Clear("COLOR_BUFFER_BIT")
  if checked then
    return
  end
  checked = true
  gl.RasterPos(0, 0)
  local textures = gl.GenTextures(2)
  gl.BindTexture("TEXTURE_1D", textures[1])
  gl.TexImage(0, 4, "RGBA", list(16))
  gl.BindTexture("TEXTURE_2D", textures[2])
  gl.TexImage(0, 4, "RGBA", grid(4, 16))
  for _, case in ipairs(cases) do
    run_case(case)
  end
  gl.BindTexture("TEXTURE_1D", 0)
  gl.BindTexture("TEXTURE_2D", 0)
  gl.DeleteTextures(textures)
  check_indices()
  check_packing()
  local err = gl.GetError()
  assert(err == "NO_ERROR", err)
  print("bounds checked: " .. #cases .. " cases")
  TriggerExit()
end
