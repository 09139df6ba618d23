-- Status queries, info logs, OpenGL's own errors and the error texts of the
-- shader functions, all checked in the second frame.
local frames = 0

local function compile(kind, source)
  local shader = GlShader(kind)
  gl.ShaderSource(shader:get(), source)
  gl.CompileShader(shader:get())
  return shader
end

local function expect(got, want, what)
  if got ~= want then
    error(what .. ": got " .. tostring(got) .. ", expected " .. tostring(want), 2)
  end
end

local function check_statuses()
  local fresh = GlShader("VERTEX_SHADER")
  expect(gl.GetShader(fresh:get(), "COMPILE_STATUS"), "FALSE", "fresh shader status")
  expect(gl.GetShaderInfoLog(fresh:get()), "", "fresh shader log")
  local empty = GlProgram()
  expect(gl.GetProgramInfoLog(empty:get()), "", "fresh program log")
  expect(gl.GetProgram(empty:get(), "LINK_STATUS"), "FALSE", "fresh program link status")

  local good = compile("VERTEX_SHADER", "void main() { gl_Position = ftransform(); }")
  expect(gl.GetShader(good:get(), "COMPILE_STATUS"), "TRUE", "good shader status")
  expect(gl.GetShader(good:get(), "SHADER_TYPE"), "VERTEX_SHADER", "vertex type")
  expect(gl.GetShader(good:get(), "DELETE_STATUS"), "FALSE", "delete status")
  expect(gl.GetShaderInfoLog(good:get()):find("\0", 1, true), nil, "zero byte in good log")

  local bad = compile("FRAGMENT_SHADER", "void main() { gl_FragColor = vec4(1.0) + undefined_thing; }")
  expect(gl.GetShader(bad:get(), "COMPILE_STATUS"), "FALSE", "broken shader status")
  expect(gl.GetShader(bad:get(), "SHADER_TYPE"), "FRAGMENT_SHADER", "fragment type")
  local log = gl.GetShaderInfoLog(bad:get())
  assert(log:find("undefined_thing", 1, true), log)
  -- The whole text without its terminating zero: it ends with the newline
  -- of its last message.
  expect(log:find("\0", 1, true), nil, "zero byte in shader log")
  expect(log:sub(-1), "\n", "last byte of shader log")
  print("broken shader log: " .. log:gsub("\n", " | "))

  local program = GlProgram()
  gl.AttachShader(program:get(), good:get())
  gl.AttachShader(program:get(), bad:get())
  gl.LinkProgram(program:get())
  expect(gl.GetProgram(program:get(), "LINK_STATUS"), "FALSE", "failed link status")
  local link_log = gl.GetProgramInfoLog(program:get())
  assert(#link_log > 0)
  expect(link_log:find("\0", 1, true), nil, "zero byte in program log")

  local fixed = compile("FRAGMENT_SHADER", "void main() { gl_FragColor = vec4(1.0); }")
  gl.ShaderSource(good:get(), 12345)      -- a number passes as its text
  gl.CompileShader(good:get())
  expect(gl.GetShader(good:get(), "COMPILE_STATUS"), "FALSE", "shader of a number's text")

  local linked = GlProgram()
  gl.AttachShader(linked:get(), compile("VERTEX_SHADER", "void main() { gl_Position = ftransform(); }"):get())
  gl.AttachShader(linked:get(), fixed:get())
  gl.LinkProgram(linked:get())
  expect(gl.GetProgram(linked:get(), "LINK_STATUS"), "TRUE", "link status")
  expect(gl.GetProgram(linked:get(), "VALIDATE_STATUS"), "FALSE", "validate status before validation")
  expect(gl.GetError(), "NO_ERROR", "error after the queries")

  -- OpenGL's own errors: names that are no objects, a query OpenGL rejects.
  gl.CompileShader(99999)
  expect(gl.GetError(), "INVALID_VALUE", "compiling no shader")
  expect(gl.GetShader(good:get(), "TRIANGLES"), "FALSE", "rejected query")
  expect(gl.GetError(), "INVALID_ENUM", "rejected query error")
  gl.UseProgram(linked:get())
  gl.UseProgram(-1)                       -- stays an invalid name, not program 0
  expect(gl.GetError(), "INVALID_VALUE", "using program -1")
  gl.UseProgram("0")                      -- a numeric string passes the number test
  expect(gl.GetError(), "NO_ERROR", "using program 0")
end

local function check_error_texts()
  local function argument(f) return "incorrect argument to function 'gl." .. f .. "'" end
  local function name(f) return "incorrect string argument to function 'gl." .. f .. "'" end
  local cases = {
    {argument("ShaderSource"), gl.ShaderSource},
    {argument("ShaderSource"), gl.ShaderSource, 1},
    {argument("ShaderSource"), gl.ShaderSource, "x", "void main() {}"},
    {argument("ShaderSource"), gl.ShaderSource, 1, {}},
    {argument("CompileShader"), gl.CompileShader},
    {argument("CompileShader"), gl.CompileShader, "x"},
    {argument("AttachShader"), gl.AttachShader, 1},
    {argument("AttachShader"), gl.AttachShader, nil, 1},
    {argument("LinkProgram"), gl.LinkProgram, {}},
    {argument("UseProgram"), gl.UseProgram, true},
    {argument("GetShaderInfoLog"), gl.GetShaderInfoLog},
    {argument("GetProgramInfoLog"), gl.GetProgramInfoLog, "x"},
    {argument("GetShader"), gl.GetShader, 1},
    {argument("GetShader"), gl.GetShader, 1, {}},
    {argument("GetShader"), gl.GetShader, "x", "COMPILE_STATUS"},
    {name("GetShader"), gl.GetShader, 1, "compile_status"},
    {name("GetShader"), gl.GetShader, 1, 35713},  -- COMPILE_STATUS as a number
    {name("GetShader"), gl.GetShader, 1, ""},
    {argument("GetProgram"), gl.GetProgram},
    {name("GetProgram"), gl.GetProgram, 1, "link_status"},
    {name("GetProgram"), gl.GetProgram, 1, " LINK_STATUS"},
    {argument("UniformI"), gl.UniformI},
    {argument("UniformI"), gl.UniformI, 0},
    {argument("UniformI"), gl.UniformI, "x", 1},
    {argument("UniformI"), gl.UniformI, 0, 1, "x"},
    {argument("UniformF"), gl.UniformF, 0},
    {argument("UniformF"), gl.UniformF, 0, 1, 2, 3, 4, {}},  -- unused values are tested too
    {argument("VertexAttribF"), gl.VertexAttribF, 1},
    {argument("VertexAttribF"), gl.VertexAttribF, 1, true},
    {argument("GetUniformLocation"), gl.GetUniformLocation, 1},
    {argument("GetUniformLocation"), gl.GetUniformLocation, 1, {}},
    {argument("GetUniformLocation"), gl.GetUniformLocation, "p", "x"},
    {argument("GetAttribLocation"), gl.GetAttribLocation, 1},
    {argument("GetAttribLocation"), gl.GetAttribLocation, nil, "x"},
  }
  for i, case in ipairs(cases) do
    local ok, message = pcall(case[2], unpack(case, 3, table.maxn(case)))
    expect(ok, false, "case " .. i .. " ran through")
    expect(message, case[1], "case " .. i)
  end
  -- None of them reached OpenGL.
  expect(gl.GetError(), "NO_ERROR", "error after the failed calls")
end

function UI_Loop()
  frames = frames + 1
  if frames == 2 then
    check_statuses()
    check_error_texts()
    print("shader queries checked")
    TriggerExit()
  end
end
