-- A minimal stage: a title text on a slowly turning square. Escape quits.
local title = Text_Make("corvane")
title:Move(320, 60)
local angle = 0

function UI_Loop(ms)
  angle = angle + ms * 0.05
end

function UI_Key(name, character, kind)
  if name == "escape" and kind == "press" then
    TriggerExit()
  end
end

function render()
  gl.MatrixMode("PROJECTION")
  gl.LoadIdentity()
  gl.Ortho(0, 1024, 768, 0, -1, 1)
  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()
  gl.Translate(512, 384, 0)
  gl.Rotate(angle, 0, 0, 1)
  gl.Begin("QUADS")
  gl.Color(0.9, 0.5, 0.1)
  gl.Vertex(-100, -100)
  gl.Vertex(100, -100)
  gl.Vertex(100, 100)
  gl.Vertex(-100, 100)
  gl.End()
end
