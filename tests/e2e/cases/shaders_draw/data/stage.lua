-- Four programs draw four quads whose colours come from a vec4 uniform set
-- with five numbers, a vec3 uniform set with three, an ivec2 uniform set with
-- truncated numbers, and a vertex attribute; a fifth quad is drawn by the
-- fixed pipeline after UseProgram(0). check.py reads the colours back.
local frames = 0

local vertex = "void main() { gl_Position = ftransform(); }"

local function compile(kind, source)
  local shader = GlShader(kind)
  gl.ShaderSource(shader:get(), source)
  gl.CompileShader(shader:get())
  assert(gl.GetShader(shader:get(), "COMPILE_STATUS") == "TRUE", gl.GetShaderInfoLog(shader:get()))
  return shader
end

-- The shader objects live as long as their program, in one table.
local function link(vertex_source, fragment_source)
  local program = GlProgram()
  local shaders = { compile("VERTEX_SHADER", vertex_source),
                    compile("FRAGMENT_SHADER", fragment_source) }
  gl.AttachShader(program:get(), shaders[1]:get())
  gl.AttachShader(program:get(), shaders[2]:get())
  gl.LinkProgram(program:get())
  assert(gl.GetProgram(program:get(), "LINK_STATUS") == "TRUE", gl.GetProgramInfoLog(program:get()))
  return { program = program, shaders = shaders, id = program:get() }
end

local vec4 = link(vertex, [[
uniform vec4 colour;
uniform float unused;
void main() { gl_FragColor = colour; }
]])
local vec3 = link(vertex, [[
uniform vec3 colour;
void main() { gl_FragColor = vec4(colour, 1.0); }
]])
local ivec2 = link(vertex, [[
uniform ivec2 k;
void main() { gl_FragColor = vec4(float(k.x) / 4.0, (float(k.y) + 4.0) / 8.0, 0.0, 1.0); }
]])
local attribute = link([[
attribute vec3 tint;
varying vec3 colour;
void main() { colour = tint; gl_Position = ftransform(); }
]], [[
varying vec3 colour;
void main() { gl_FragColor = vec4(colour, 1.0); }
]])

-- A uniform the linker dropped and an attribute that does not exist.
assert(gl.GetUniformLocation(vec4.id, "unused") == -1)
assert(gl.GetAttribLocation(attribute.id, "no_such") == -1)
local tint = gl.GetAttribLocation(attribute.id, "tint")
assert(tint >= 0)

local function uniform(program, name)
  local location = gl.GetUniformLocation(program.id, name)
  assert(location >= 0, name)
  return location
end

gl.UseProgram(vec4.id)
local colour4 = uniform(vec4, "colour")
gl.UniformF(colour4, 1, 0, 1, 1, 7)       -- the fifth number is not used
assert(gl.GetError() == "NO_ERROR")
gl.UniformF(colour4, 0, 0, 0)             -- a vec3 call on a vec4 uniform
assert(gl.GetError() == "INVALID_OPERATION")
gl.UniformF(-1, 0.5)                      -- location -1 is ignored
assert(gl.GetError() == "NO_ERROR")

gl.UseProgram(vec3.id)
gl.UniformF(uniform(vec3, "colour"), 0, 1, 0)
assert(gl.GetError() == "NO_ERROR")

gl.UseProgram(ivec2.id)
local k = uniform(ivec2, "k")
gl.UniformI(k, 2.9, -1.9)                 -- truncated toward zero: 2, -1
assert(gl.GetError() == "NO_ERROR")
gl.UniformI(k, 1)                         -- one component on an ivec2
assert(gl.GetError() == "INVALID_OPERATION")
gl.UseProgram(0)

function render()
  gl.ClearColor(0.2, 0.2, 0.2, 1)
  gl.Clear("COLOR_BUFFER_BIT")
  gl.MatrixMode("PROJECTION")
  gl.LoadIdentity()
  gl.Ortho(0, 1024, 768, 0, -1, 1)
  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()
  gl.Disable("TEXTURE_2D")
  gl.UseProgram(vec4.id)
  gl.Rect(0, 100, 200, 300)
  gl.UseProgram(vec3.id)
  gl.Rect(200, 100, 400, 300)
  gl.UseProgram(ivec2.id)
  gl.Rect(400, 100, 600, 300)
  gl.UseProgram(attribute.id)
  gl.VertexAttribF(tint, 0, 1, 1)
  gl.Rect(600, 100, 800, 300)
  gl.UseProgram(0)
  gl.Color(1, 1, 0)
  gl.Rect(800, 100, 1000, 300)
end

function UI_Loop()
  frames = frames + 1
  if frames == 5 then
    assert(gl.GetError() == "NO_ERROR")
    assert(ScreenshotTo("shot.png"))
    print("shaders drawn")
    TriggerExit()
  end
end
