-- Texture images from grids and flat lists read back with GetTexImage, a
-- sub-image, texture names and parameters, pixel rectangles, the polygon
-- stipple and evaluator maps.
local frames = 0
local checked = false

local function near(a, b)
  return math.abs(a - b) < 0.01
end

local function same(values, expected, what)
  assert(#values == #expected, what .. ": " .. #values .. " values, not " .. #expected)
  for i = 1, #expected do
    assert(near(values[i], expected[i]), what .. ": value " .. i .. " is " .. values[i])
  end
end

local names = gl.GenTextures(2)
local square, line = names[1], names[2]

local function check_once()
  assert(type(square) == "number" and type(line) == "number" and square ~= line)

  -- A 2x2 RGBA texture from a grid of two rows of eight values.
  gl.BindTexture("TEXTURE_2D", square)
  gl.TexParameter("TEXTURE_2D", "TEXTURE_MIN_FILTER", "NEAREST")
  gl.TexParameter("TEXTURE_2D", "TEXTURE_MAG_FILTER", "NEAREST")
  local texels = {
    {1, 0, 0, 1, 0, 1, 0, 1},
    {0, 0, 1, 1, 1, 1, 1, 1},
  }
  gl.TexImage(0, 4, "RGBA", texels)
  assert(gl.GetTexLevelParameter("TEXTURE_2D", 0, "TEXTURE_WIDTH") == 2)
  assert(gl.GetTexLevelParameter("TEXTURE_2D", 0, "TEXTURE_HEIGHT") == 2)
  same(gl.GetTexImage("TEXTURE_2D", 0, "RGBA"),
       {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1}, "2D RGBA")
  same(gl.GetTexImage("TEXTURE_2D", 0, "RGB"), {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1}, "2D RGB")
  assert(gl.GetTexParameter("TEXTURE_2D", "TEXTURE_MIN_FILTER") == "NEAREST")
  assert(gl.GetTexParameter("TEXTURE_2D", "TEXTURE_WRAP_S") == "REPEAT")
  same(gl.GetTexParameter("TEXTURE_2D", "TEXTURE_BORDER_COLOR"), {0, 0, 0, 0}, "border")
  assert(type(gl.GetTexParameter("TEXTURE_2D", "TEXTURE_PRIORITY")) == "number")

  -- One texel replaced through a sub-image of one row.
  gl.TexSubImage(0, "RGBA", { {1, 1, 0, 1} }, 1, 1)
  same(gl.GetTexImage("TEXTURE_2D", 0, "RGBA"),
       {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1}, "after the sub-image")

  -- A one-dimensional texture of width 2 from a flat list of eight values,
  -- and a sub-image of one texel in BGRA order.
  gl.BindTexture("TEXTURE_1D", line)
  gl.TexImage(0, 4, "RGBA", {0.5, 0.5, 0.5, 1, 0, 0, 0, 1})
  assert(gl.GetTexLevelParameter("TEXTURE_1D", 0, "TEXTURE_WIDTH") == 2)
  same(gl.GetTexImage("TEXTURE_1D", 0, "RGBA"), {0.5, 0.5, 0.5, 1, 0, 0, 0, 1}, "1D")
  gl.TexSubImage(0, "BGRA_EXT", {1, 0, 0, 1}, 1)
  same(gl.GetTexImage("TEXTURE_1D", 0, "RGBA"), {0.5, 0.5, 0.5, 1, 0, 0, 1, 1}, "1D BGRA")
  assert(#gl.GetTexImage("TEXTURE_1D", 0, "LUMINANCE_ALPHA") == 4)

  local resident = gl.AreTexturesResident({square, line})
  assert(#resident == 2 and type(resident[1]) == "number")
  assert(resident[1] == 0 or resident[1] == 1)
  gl.PrioritizeTextures({square, line, 12345}, {1, 0.5})
  assert(near(gl.GetTexParameter("TEXTURE_1D", "TEXTURE_PRIORITY"), 0.5))
  assert(gl.IsTexture(line))

  -- Copies from the frame buffer.
  gl.CopyTexImage(0, "RGBA", 0, 0, 0, 4, 4)
  assert(gl.GetTexLevelParameter("TEXTURE_2D", 0, "TEXTURE_WIDTH") == 4)
  gl.CopyTexSubImage(0, 0, 0, 1, 2, 1, 2)
  gl.BindTexture("TEXTURE_1D", 0)
  gl.BindTexture("TEXTURE_2D", 0)

  -- The polygon stipple: a grid of 32 rows of 4 bytes, row by row.
  local stipple = {}
  for row = 1, 32 do
    stipple[row] = {row, 0xF0, 0x0F, 0xAA}
  end
  gl.PolygonStipple(stipple)
  local back = gl.GetPolygonStipple()
  assert(#back == 1024 and back[1] == 1 and back[2] == 0xF0 and back[125] == 32 and
         back[128] == 0xAA)

  -- Evaluator maps: a cubic of three-value points and a 2x2 patch.
  gl.Map("MAP1_VERTEX_3", 0, 1, {0, 0, 0, 1, 2, 0, 2, 2, 0, 3, 0, 0})
  same(gl.GetMap("MAP1_VERTEX_3", "COEFF"), {0, 0, 0, 1, 2, 0, 2, 2, 0, 3, 0, 0}, "map1")
  local domain = gl.GetMap("MAP1_VERTEX_3", "DOMAIN")
  assert(domain[1] == 0 and domain[2] == 1)
  gl.Map("MAP2_COLOR_4", 0, 1, 0, 1, { {1, 0, 0, 1, 0, 1, 0, 1}, {0, 0, 1, 1, 1, 1, 1, 1} })
  assert(#gl.GetMap("MAP2_COLOR_4", "COEFF") == 16)
  local orders = gl.GetMap("MAP2_COLOR_4", "ORDER")
  assert(orders[1] == 2 and orders[2] == 2)
  -- A points table that is no grid gives the order -1, which OpenGL refuses.
  assert(gl.GetError() == "NO_ERROR")
  gl.Map("MAP2_VERTEX_3", 0, 1, 0, 1, {1, 2, 3})
  local refused = gl.GetError()
  assert(refused == "INVALID_VALUE", refused)

  -- Pixel maps sized by their own size state.
  gl.PixelMap("PIXEL_MAP_R_TO_R", {0, 0.25, 0.5, 1})
  same(gl.GetPixelMap("PIXEL_MAP_R_TO_R"), {0, 0.25, 0.5, 1}, "pixel map")
  assert(#gl.GetPixelMap("PIXEL_MAP_I_TO_I") == gl.Get("PIXEL_MAP_I_TO_I_SIZE"))

  -- Display lists called from a table of list numbers.
  local first = gl.GenLists(2)
  gl.NewList(first, "COMPILE")
  gl.ClearColor(0, 0, 1, 1)
  gl.EndList()
  gl.NewList(first + 1, "COMPILE")
  gl.Clear("COLOR_BUFFER_BIT")
  gl.EndList()
  gl.CallLists({first, first + 1})
  local blue = gl.ReadPixels(10, 10, 1, 1, "RGB", {})
  same(blue, {0, 0, 1}, "called lists")
  gl.ClearColor(0, 0, 0, 1)
  gl.Clear("COLOR_BUFFER_BIT")
  gl.DeleteLists(first, 2)
  gl.DeleteTextures(names)
  assert(not gl.IsTexture(line))
  local err = gl.GetError()
  assert(err == "NO_ERROR", err)
end

function render()
  gl.ClearColor(0, 0, 0, 1)
  gl.Clear("COLOR_BUFFER_BIT")
  if not checked then
    check_once()
    checked = true
  end
  gl.MatrixMode("PROJECTION")
  gl.LoadIdentity()
  gl.Ortho(0, 1024, 768, 0, -1, 1)
  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()
  gl.Disable("TEXTURE_2D")
  gl.Disable("BLEND")
  -- A 2x3 rectangle of pixels, bottom row first, at raster position 100, 50
  -- (the raster position is its lower left corner).
  gl.RasterPos(100, 50)
  gl.DrawPixels(2, 3, "RGB", {1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1})
  -- An 8x8 bitmap in white: a grid of 8 rows of 8 bytes is 8 bits wide.
  gl.Color(1, 1, 1)
  gl.RasterPos(200, 50)
  local bitmap = {}
  for row = 1, 8 do
    bitmap[row] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}
  end
  gl.Bitmap(0, 0, 0, 0, bitmap)

  -- Window rows count from the bottom: row 718 is 50 from the top.
  gl.ReadBuffer("BACK")
  same(gl.ReadPixels(100, 718, 3, 3, "RGB", {}),
       {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0},
       "drawn pixels")
  same(gl.ReadPixels(199, 718, 10, 1, "LUMINANCE", {}), {0, 1, 1, 1, 1, 1, 1, 1, 1, 0},
       "bitmap row")
  same(gl.ReadPixels(200, 718, 1, 9, "RED", {}), {1, 1, 1, 1, 1, 1, 1, 1, 0}, "bitmap column")
end

function UI_Loop()
  frames = frames + 1
  if frames == 4 then
    assert(ScreenshotTo("images.png"))
    print("images checked")
    TriggerExit()
  end
end
