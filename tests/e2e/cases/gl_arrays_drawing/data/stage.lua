-- Client arrays from flat lists and from grids, drawn with DrawArrays and
-- DrawElements; a second pointer call replaces the first buffer, and the
-- arrays read back through GetPointer.
local frames = 0

-- The colour at x, y counted from the top left, read from the frame being
-- drawn.
local function pixel_at(x, y)
  gl.ReadBuffer("BACK")
  local rgb = gl.ReadPixels(x, 767 - y, 1, 1, "RGB", {})
  assert(#rgb == 3)
  return string.format("%g %g %g", rgb[1], rgb[2], rgb[3])
end

local function square(x, y, side)
  return {x, y, x + side, y, x + side, y + side, x, y + side}
end

function render()
  gl.ClearColor(0, 0, 0, 1)
  gl.Clear("COLOR_BUFFER_BIT")
  gl.MatrixMode("PROJECTION")
  gl.LoadIdentity()
  gl.Ortho(0, 1024, 768, 0, -1, 1)
  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()
  gl.Disable("TEXTURE_2D")
  gl.Disable("BLEND")

  -- A red square from a flat list with its size, colours from a grid.
  gl.VertexPointer(square(0, 0, 100), 2)
  gl.ColorPointer({ {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0} })
  gl.EnableClientState("VERTEX_ARRAY")
  gl.EnableClientState("COLOR_ARRAY")
  gl.DrawArrays("QUADS", 0, 4)

  -- A green square from a grid of three-value vertices, colours from a
  -- flat list of four values each, drawn by indices.
  gl.VertexPointer({ {200, 0, 0}, {300, 0, 0}, {300, 100, 0}, {200, 100, 0} })
  gl.ColorPointer({0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, 4)
  gl.DrawElements("TRIANGLES", {0, 1, 2, 0, 2, 3})

  -- The arrays OpenGL holds now are the second ones.
  local vertices = gl.GetPointer("VERTEX_ARRAY_POINTER", 12)
  assert(#vertices == 12 and vertices[1] == 200 and vertices[12] == 0)
  assert(gl.GetPointer("COLOR_ARRAY_POINTER", 4)[2] == 1)
  assert(#gl.GetPointer("VERTEX_ARRAY_POINTER", 0) == 0)

  -- Edge-flag, normal and index arrays fill their buffers; left disabled
  -- they change nothing on screen.
  gl.EdgeFlagPointer({true, false, true})
  gl.NormalPointer({ {0, 0, 1}, {0, 0, 1}, {0, 0, 1} })
  gl.IndexPointer({1, 2, 3})
  local flags = gl.GetPointer("EDGE_FLAG_ARRAY_POINTER", 3)
  assert(flags[1] == 1 and flags[2] == 0 and flags[3] == 1)
  assert(#gl.GetPointer("NORMAL_ARRAY_POINTER", 9) == 9)
  assert(gl.GetPointer("INDEX_ARRAY_POINTER", 3)[3] == 3)
  gl.VertexPointer({ {400, 0}, {500, 0}, {400, 100} })
  gl.ColorPointer({ {0, 0, 1}, {0, 0, 1}, {0, 0, 1} })
  gl.TexCoordPointer({ {0, 0}, {1, 0}, {0, 1} })
  -- A blue triangle.
  assert(gl.GetPointer("TEXTURE_COORD_ARRAY_POINTER", 6)[3] == 1)
  gl.DrawArrays("TRIANGLES", 0, 3)

  gl.DisableClientState("VERTEX_ARRAY")
  gl.DisableClientState("COLOR_ARRAY")
  local err = gl.GetError()
  assert(err == "NO_ERROR", err)

  assert(pixel_at(50, 50) == "1 0 0", pixel_at(50, 50))
  assert(pixel_at(250, 50) == "0 1 0", pixel_at(250, 50))
  assert(pixel_at(420, 20) == "0 0 1", pixel_at(420, 20))
  assert(pixel_at(480, 80) == "0 0 0", pixel_at(480, 80))
  assert(pixel_at(150, 50) == "0 0 0", pixel_at(150, 50))
end

function UI_Loop()
  frames = frames + 1
  if frames == 4 then
    assert(ScreenshotTo("arrays.png"))
    print("arrays drawn")
    TriggerExit()
  end
end
