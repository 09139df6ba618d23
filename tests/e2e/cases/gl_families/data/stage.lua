-- Each family of the OpenGL 1.1 commands sets state that the queries read
-- back, raises its two error texts, and draws a frame that a screenshot sees.
local function expect_error(text, f, ...)
  local ok, err = pcall(f, ...)
  assert(not ok, "expected an error: " .. text)
  assert(err == text, string.format("%q instead of %q", tostring(err), text))
end
local function near(a, b) return math.abs(a - b) < 1e-6 end

local checks = {
  -- commands without arguments, with numbers, with names
  function()
    gl.MatrixMode("MODELVIEW")
    gl.LoadIdentity()
    gl.PushMatrix()
    gl.Translate(1, 2, 3)
    local m = gl.GetArray("MODELVIEW_MATRIX")
    assert(m[13] == 1 and m[14] == 2 and m[15] == 3)
    gl.PopMatrix()
    assert(gl.GetArray("MODELVIEW_MATRIX")[13] == 0)
    gl.Rotate(90, 0, 0, 1)
    m = gl.GetArray("MODELVIEW_MATRIX")
    assert(near(m[2], 1) and near(m[5], -1))
    gl.LoadIdentity()
    expect_error("incorrect argument to function 'gl.Rotate'", gl.Rotate, 90, 0, 0, "z")
    expect_error("incorrect string argument to function 'gl.Ortho'", gl.Ortho, 0, 1, 0, 1, 0)
  end,
  function()
    gl.Enable("BLEND")
    assert(gl.IsEnabled("BLEND") == true)
    gl.Disable("BLEND")
    assert(gl.IsEnabled("BLEND") == false)
    expect_error("incorrect string argument to function 'gl.Enable'", gl.Enable, "blend")
    expect_error("incorrect string argument to function 'gl.Enable'", gl.Enable, "")
    expect_error("incorrect argument to function 'gl.Enable'", gl.Enable, {})
    gl.BlendFunc("SRC_ALPHA", "ONE_MINUS_SRC_ALPHA")
    assert(gl.GetConst("BLEND_SRC") == "SRC_ALPHA" and gl.GetConst("BLEND_DST") == "ONE_MINUS_SRC_ALPHA")
    gl.DepthMask(false)
    assert(gl.Get("DEPTH_WRITEMASK") == 0)
    gl.DepthMask(true)
    expect_error("incorrect argument to function 'gl.DepthMask'", gl.DepthMask, 1)
  end,
  -- Clear takes several bits joined by commas.
  function()
    gl.ClearColor(0.5, 0, 0, 1)
    gl.ClearDepth(0.25)
    gl.Clear("COLOR_BUFFER_BIT,DEPTH_BUFFER_BIT")
    assert(gl.GetError() == "NO_ERROR")
    local c = gl.GetArray("COLOR_CLEAR_VALUE")
    assert(near(c[1], 0.5) and c[4] == 1)
    assert(near(gl.Get("DEPTH_CLEAR_VALUE"), 0.25))
  end,
  -- parameters: a name, a number and a table
  function()
    local name = gl.GenTextures(1)[1]
    gl.BindTexture("TEXTURE_2D", name)
    gl.TexParameter("TEXTURE_2D", "TEXTURE_MIN_FILTER", "NEAREST")
    assert(gl.GetTexParameter("TEXTURE_2D", "TEXTURE_MIN_FILTER") == "NEAREST")
    gl.TexParameter("TEXTURE_2D", "TEXTURE_PRIORITY", 0.25)
    assert(near(gl.GetTexParameter("TEXTURE_2D", "TEXTURE_PRIORITY"), 0.25))
    gl.TexParameter("TEXTURE_2D", "TEXTURE_BORDER_COLOR", {0, 0.5, 1, 1})
    local border = gl.GetTexParameter("TEXTURE_2D", "TEXTURE_BORDER_COLOR")
    assert(near(border[2], 0.5) and border[3] == 1)
    gl.TexParameter("TEXTURE_2D", "TEXTURE_MIN_FILTER", "NO_SUCH_NAME")
    assert(gl.GetError() == "INVALID_ENUM")  -- passed on untested
    expect_error("incorrect string argument to function 'gl.TexParameter'", gl.TexParameter,
                 "TEXTURE_2D", "MIN_FILTER", 1)
    expect_error("incorrect argument to function 'gl.TexParameter'", gl.TexParameter,
                 "TEXTURE_2D", "TEXTURE_MIN_FILTER", true)
    gl.DeleteTextures({name})
  end,
  -- vertex data of variable arity
  function()
    gl.Color(0.25, 0.5, 0.75)
    local c = gl.GetArray("CURRENT_COLOR")
    assert(near(c[1], 0.25) and near(c[3], 0.75) and c[4] == 1)
    gl.Color({1, 0, 0, 0.5, 9})
    c = gl.GetArray("CURRENT_COLOR")
    assert(c[1] == 1 and near(c[4], 0.5))
    gl.Color(0, 1)  -- two numbers: nothing, no error
    assert(gl.GetArray("CURRENT_COLOR")[1] == 1)
    gl.Normal(0, 1, 0)
    assert(gl.GetArray("CURRENT_NORMAL")[2] == 1)
    expect_error("incorrect argument to function 'gl.Vertex'", gl.Vertex, 1)
    expect_error("incorrect argument to function 'gl.Vertex'", gl.Vertex)
    expect_error("incorrect argument to function 'gl.Normal'", gl.Normal, 1, 2)
    expect_error("incorrect argument to function 'gl.Normal'", gl.Normal, 1, 2, 3, 4)
    expect_error("incorrect argument to function 'gl.Rect'", gl.Rect, 1, 2, 3, 4, 5)
  end,
  -- masks given as bit strings
  function()
    gl.StencilMask("11110000")
    assert(gl.Get("STENCIL_WRITEMASK"):sub(-8) == "11110000")
    gl.StencilMask(7)
    assert(gl.Get("STENCIL_WRITEMASK"):sub(-8) == "00000111")
    gl.StencilMask(-1)  -- every bit, as in C
    assert(gl.Get("STENCIL_WRITEMASK"):sub(-8) == "11111111")
    expect_error("incorrect argument to function 'gl.StencilMask'", gl.StencilMask, true)
    gl.LineStipple(2, "1010101010101010")
    assert(gl.Get("LINE_STIPPLE_PATTERN") == "1010101010101010")
    assert(gl.Get("LINE_STIPPLE_REPEAT") == 2)
  end,
  -- display lists
  function()
    local list = gl.GenLists(1)
    gl.NewList(list, "COMPILE")
    gl.Color(0, 1, 0)
    gl.EndList()
    assert(gl.IsList(list) == true)
    gl.DeleteLists(list, 1)
    assert(gl.IsList(list) == false)
    assert(gl.GetError() == "NO_ERROR")
    gl.PopMatrix()
    assert(gl.GetError() == "STACK_UNDERFLOW")
  end,
}

for i, check in ipairs(checks) do
  check()
end
assert(gl.GetString("VENDOR") ~= nil)
print("gl families checked")

local frames = 0
function render()
  gl.ClearColor(0, 0, 0, 1)
  gl.Clear("COLOR_BUFFER_BIT")
  gl.MatrixMode("PROJECTION")
  gl.LoadIdentity()
  gl.Ortho(0, 1024, 768, 0, -1, 1)
  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()
  gl.Begin("TRIANGLES")
  gl.Color(1, 1, 0)
  gl.Vertex(100, 100)
  gl.Vertex(300, 100)
  gl.Vertex(100, 300)
  gl.End()
end

function UI_Loop()
  frames = frames + 1
  if frames == 4 then
    assert(ScreenshotTo("triangle.png"))
    TriggerExit()
  end
end
