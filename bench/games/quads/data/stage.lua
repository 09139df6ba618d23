-- 1000 textured quads drawn by the script each frame; marks its first and its
-- last frame in the log like the empty game. run.py writes data/tile.png.
local frames, target = 0, tonumber((select(2, ...))) or 300
local tile = Texture("tile")
local QUADS, SIZE = 1000, 24

function render()
  gl.MatrixMode("PROJECTION")
  gl.LoadIdentity()
  gl.Ortho(0, 1024, 768, 0, -1, 1)
  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()
  gl.Color(1, 1, 1, 1)
  tile:SetTexture()
  gl.Begin("QUADS")
  for i = 0, QUADS - 1 do
    local x, y = (i % 40) * 25, math.floor(i / 40) * 30
    gl.TexCoord(0, 0) gl.Vertex(x, y)
    gl.TexCoord(1, 0) gl.Vertex(x + SIZE, y)
    gl.TexCoord(1, 1) gl.Vertex(x + SIZE, y + SIZE)
    gl.TexCoord(0, 1) gl.Vertex(x, y + SIZE)
  end
  gl.End()
  SetNoTexture()
end

function UI_Loop(ms)
  frames = frames + 1
  if frames == 1 then print("bench first frame") end
  if frames == target then
    print("bench done")
    TriggerExit()
  end
end
