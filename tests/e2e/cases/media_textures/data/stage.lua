-- Textures from data/: sizes, pixels, the PNG-before-JPEG rule, fallbacks, and
-- drawing with SetTexture.
local function rgba(pixel)
  return pixel % 256, math.floor(pixel / 256) % 256, math.floor(pixel / 65536) % 256,
         math.floor(pixel / 16777216) % 256
end

local small = Texture("small")
if select(2, ...) == "outside" then
  small:GetPixel(small:GetWidth(), 0)  -- stops the program
end
assert(small:GetWidth() == 3 and small:GetHeight() == 5)
assert(small:GetInternalWidth() == 4 and small:GetInternalHeight() == 8)
for _, p in ipairs({ {0, 0}, {2, 4}, {1, 3} }) do
  local r, g, b, a = rgba(small:GetPixel(p[1], p[2]))
  assert(r == p[1] * 80 and g == p[2] * 50 and b == 200 and a == 255 - p[1],
         string.format("pixel %d,%d = %d %d %d %d", p[1], p[2], r, g, b, a))
end
assert(tostring(small) == '<texture "small">', tostring(small))
assert(#tostring(Texture("small")) == 17)
assert(Texture("small") ~= small, "each call makes a new texture")

local photo = Texture("photo")
local r, g, b, a = rgba(photo:GetPixel(8, 8))
assert(math.abs(r - 40) <= 4 and math.abs(g - 160) <= 4 and math.abs(b - 240) <= 4 and a == 255,
       string.format("jpeg pixel %d %d %d %d", r, g, b, a))

local fallback = Texture("broken")
r, g, b = rgba(fallback:GetPixel(0, 0))
assert(g > 240 and r < 10, "a corrupt PNG falls back to the JPEG")
assert(Texture("garbage") == nil)
assert(Texture("missing") == nil)

local checker = Texture("checker")
local frames = 0
function render()
  gl.ClearColor(0, 0, 0, 1)
  gl.Clear("COLOR_BUFFER_BIT")
  gl.MatrixMode("PROJECTION")
  gl.LoadIdentity()
  gl.Ortho(0, 1024, 768, 0, -1, 1)
  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()
  gl.Color(1, 1, 1, 1)
  checker:SetTexture()
  -- A 2×2 image is its own internal buffer: coordinates 0..1 span both texels.
  gl.Begin("QUADS")
  gl.TexCoord(0, 0) gl.Vertex(0, 0)
  gl.TexCoord(1, 0) gl.Vertex(200, 0)
  gl.TexCoord(1, 1) gl.Vertex(200, 200)
  gl.TexCoord(0, 1) gl.Vertex(0, 200)
  gl.End()
  SetNoTexture()
  assert(gl.GetConst("MATRIX_MODE") == "MODELVIEW")
end

function UI_Loop()
  frames = frames + 1
  if frames == 4 then
    assert(ScreenshotTo("checker.png"))
    TriggerExit()
  end
end
