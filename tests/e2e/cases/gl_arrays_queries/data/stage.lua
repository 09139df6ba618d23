-- State queries as numbers, tables, names and bit strings; selection hit
-- records read back through SelectBuffer; selection and feedback buffers
-- kept while OpenGL refuses to replace them.
local checked = false

local function near(a, b)
  return math.abs(a - b) < 1e-6
end

local function same(values, expected, what)
  assert(#values == #expected, what .. ": " .. #values .. " values, not " .. #expected)
  for i = 1, #expected do
    assert(near(values[i], expected[i]), what .. ": value " .. i .. " is " .. tostring(values[i]))
  end
end

local function message(f, ...)
  local ok, err = pcall(f, ...)
  assert(not ok, "no error")
  return err
end

local function check_state()
  local x, y, width, height, extra = gl.Get("VIEWPORT")
  assert(x == 0 and y == 0 and width == 1024 and height == 768 and extra == nil)
  assert(select("#", gl.Get("VIEWPORT")) == 4)
  assert(select("#", gl.Get("MODELVIEW_MATRIX")) == 16)
  -- A name the size table does not list yields one value, though OpenGL
  -- writes two.
  assert(select("#", gl.Get("LINE_WIDTH_RANGE")) == 1)

  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()
  gl.Translate(1, 2, 3)
  local matrix = gl.GetArray("MODELVIEW_MATRIX")
  same(matrix, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}, "modelview")
  gl.LoadIdentity()
  assert(gl.GetConst("MATRIX_MODE") == "MODELVIEW")
  gl.MatrixMode("PROJECTION")
  assert(gl.GetConst("MATRIX_MODE") == "PROJECTION")
  gl.MatrixMode("MODELVIEW")
  local front, back = gl.GetConst("POLYGON_MODE")
  assert(front == "FILL" and back == "FILL")
  same(gl.GetArray("DEPTH_RANGE"), {0, 1}, "depth range")

  gl.StencilMask("1010")
  assert(gl.Get("STENCIL_WRITEMASK") == "0000000000001010")
  gl.StencilMask(0xFFFF)
  assert(gl.Get("STENCIL_WRITEMASK") == "1111111111111111")
  gl.LineStipple(1, "1111000011110000")
  assert(gl.Get("LINE_STIPPLE_PATTERN") == "1111000011110000")

  gl.Color(0.25, 0.5, 0.75, 1)
  local r, g, b, a = gl.Get("CURRENT_COLOR")
  assert(near(r, 0.25) and near(g, 0.5) and near(b, 0.75) and a == 1)

  assert(message(gl.GetTexEnv, "TEXTURE_ENV") ==
         "incorrect string argument to function 'gl.GetTexEnv'")
  assert(gl.GetTexEnv("TEXTURE_ENV_MODE") == "MODULATE")
  gl.TexEnv("TEXTURE_ENV_COLOR", {0.5, 0.25, 0, 1})
  same(gl.GetTexEnv("TEXTURE_ENV_COLOR"), {0.5, 0.25, 0, 1}, "env colour")
  assert(gl.GetTexGen("S", "TEXTURE_GEN_MODE") == "EYE_LINEAR")
  same(gl.GetTexGen("S", "OBJECT_PLANE"), {1, 0, 0, 0}, "object plane")

  same(gl.GetLight("LIGHT0", "DIFFUSE"), {1, 1, 1, 1}, "diffuse")
  same(gl.GetLight("LIGHT0", "SPOT_DIRECTION"), {0, 0, -1}, "spot direction")
  same(gl.GetLight("LIGHT0", "SPOT_CUTOFF"), {180}, "spot cutoff")
  same(gl.GetMaterial("FRONT", "AMBIENT"), {0.2, 0.2, 0.2, 1}, "ambient")
  same(gl.GetMaterial("FRONT", "SHININESS"), {0}, "shininess")
  assert(#gl.GetMaterial("FRONT", "COLOR_INDEXES") == 3)

  gl.ClipPlane("CLIP_PLANE0", {1, 2, 3, 4})
  same(gl.GetClipPlane("CLIP_PLANE0"), {1, 2, 3, 4}, "clip plane")
end

local function quad(x, y)
  gl.Begin("QUADS")
  gl.Vertex(x, y)
  gl.Vertex(x + 10, y)
  gl.Vertex(x + 10, y + 10)
  gl.Vertex(x, y + 10)
  gl.End()
end

local function check_selection()
  gl.MatrixMode("PROJECTION")
  gl.LoadIdentity()
  gl.Ortho(0, 1024, 768, 0, -1, 1)
  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()

  local fresh = gl.SelectBuffer(64)
  assert(#fresh == 64 and fresh[1] == 0)
  gl.RenderMode("SELECT")
  -- OpenGL refuses a new buffer in selection mode and keeps writing into
  -- the one it has.
  gl.SelectBuffer(8)
  gl.InitNames()
  gl.PushName(7)
  quad(10, 10)
  gl.LoadName(9)
  quad(-100, -100)
  gl.RenderMode("RENDER")
  assert(gl.GetError() == "INVALID_OPERATION")
  -- The next call hands over a new buffer that starts with the records of
  -- the selection: one name (7) and its depth range.
  local hits = gl.SelectBuffer(64)
  assert(#hits == 64)
  assert(hits[1] == 1 and hits[4] == 7 and hits[5] == 0, table.concat(hits, " ", 1, 8))
  assert(hits[2] <= hits[3])
  -- 64 unsigned integers are 32 doubles.
  assert(#gl.GetPointer("SELECTION_BUFFER_POINTER", 32) == 32)
  assert(message(gl.GetPointer, "SELECTION_BUFFER_POINTER", 33) ==
         "incorrect argument to function 'gl.GetPointer'")

  gl.FeedbackBuffer(100, "2D")
  gl.RenderMode("FEEDBACK")
  gl.FeedbackBuffer(10, "2D")
  gl.PassThrough(5)
  gl.RenderMode("RENDER")
  assert(gl.GetError() == "INVALID_OPERATION")
  assert(#gl.GetPointer("FEEDBACK_BUFFER_POINTER", 50) == 50)
  assert(message(gl.GetPointer, "FEEDBACK_BUFFER_POINTER", 51) ==
         "incorrect argument to function 'gl.GetPointer'")
  assert(message(gl.FeedbackBuffer, 10, "NO_SUCH_TYPE") ==
         "incorrect string argument to function 'gl.FeedbackBuffer'")
  assert(#gl.GetPointer("FEEDBACK_BUFFER_POINTER", 50) == 50)
end

function render()
  gl.ClearColor(0, 0, 0, 1)
  gl.Clear("COLOR_BUFFER_BIT")
  if not checked then
    checked = true
    check_state()
    check_selection()
    local err = gl.GetError()
    assert(err == "NO_ERROR", err)
    print("queries checked")
    TriggerExit()
  end
end
