-- Texts are drawn white where they were moved; a fader at opacity 1 covers
-- everything below it; an empty text draws nothing.
local frames = 0
local text = Text_Make("MMMMMMMM")
text:Move(160, 120)                 -- centre at (256, 192) in window pixels
text:SetLayer(5)                    -- in front of the layer, which clears the screen
local empty = Text_Make("")
empty:Move(480, 360)
empty:SetLayer(5)
local fader = Fader_Make()           -- transparent until given an opacity
local hidden = Text_Make("HIDDEN")
hidden:Move(480, 120)
hidden:SetLayer(5)
hidden:Hide()

local ortho = TextFrame_Make("frame text")
Text_SetColor(ortho, 0, 1, 0, 1)

function render()
  gl.ClearColor(0.2, 0.2, 0.2, 1)
  gl.Clear("COLOR_BUFFER_BIT")
  gl.MatrixMode("PROJECTION")
  gl.LoadIdentity()
  gl.Ortho(0, 1024, 768, 0, -1, 1)
  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()
  ortho:UpdateSize(1024, 768)
  ortho:SetPosition(40, 600, 0, 0, 1024, 768)
  ortho:Render()
  -- State a script may leave behind must not hide the library's drawing.
  gl.AlphaFunc("NEVER", 0)
  gl.Enable("ALPHA_TEST")
  gl.Enable("LIGHTING")
  gl.Enable("DEPTH_TEST")
  gl.UseProgram(black_program)
end

-- A program that paints everything black.
local vertex, fragment = GlShader("VERTEX_SHADER"), GlShader("FRAGMENT_SHADER")
gl.ShaderSource(vertex:get(), "void main() { gl_Position = ftransform(); }")
gl.ShaderSource(fragment:get(), "void main() { gl_FragColor = vec4(0.0, 0.0, 0.0, 1.0); }")
gl.CompileShader(vertex:get())
gl.CompileShader(fragment:get())
local program = GlProgram()
gl.AttachShader(program:get(), vertex:get())
gl.AttachShader(program:get(), fragment:get())
gl.LinkProgram(program:get())
assert(gl.GetProgram(program:get(), "LINK_STATUS") == "TRUE")
black_program = program:get()
kept_objects = { vertex, fragment, program }

function UI_Loop()
  frames = frames + 1
  if frames == 4 then
    assert(ortho:GetWidth() > 0 and ortho:GetHeight() > 0)
    assert(ortho:GetX() == 40 and ortho:GetY() == 600)
    assert(ortho:GetText() == "frame text")
    assert(ScreenshotTo("text.png"))
    fader:SetLayer(10)
    fader:SetOpacity(1)
  elseif frames == 6 then
    assert(ScreenshotTo("faded.png"))
    fader:SetOpacity(0)
  elseif frames == 8 then
    assert(ScreenshotTo("unfaded.png"))
    fader = nil
    text = nil
    collectgarbage("collect")
  elseif frames == 9 then
    TriggerExit()
  end
end
