-- A display list, a shader and a program dropped and collected in UI_Loop of
-- the first frame: collecting only queues them, the frame's drain after
-- gcstep deletes them, and the second frame finds them gone. An object still
-- referenced keeps its OpenGL object.
local frames = 0
local ids = {}
local kept = nil

-- Whether the list, the shader and the program still exist; a query of a
-- deleted shader or program sets INVALID_VALUE.
local function report(when)
  local list = gl.IsList(ids.list)
  local shader = gl.GetShader(ids.shader, "SHADER_TYPE")
  local shader_error = gl.GetError()
  gl.GetProgram(ids.program, "LINK_STATUS")
  local program_error = gl.GetError()
  print(string.format("%s: list %s, shader %s %s, program %s", when, tostring(list), shader,
                      shader_error, program_error))
end

function UI_Loop()
  frames = frames + 1
  if frames == 1 then
    kept = GlListID()
    gl.NewList(kept:get(), "COMPILE")
    gl.EndList()

    local list, shader, program = GlListID(), GlShader("VERTEX_SHADER"), GlProgram()
    ids.list, ids.shader, ids.program = list:get(), shader:get(), program:get()
    assert(list:get() == ids.list)
    gl.NewList(ids.list, "COMPILE")
    gl.EndList()
    report("created")

    local watch = setmetatable({list, shader, program}, {__mode = "v"})
    list, shader, program = nil, nil, nil
    collectgarbage()
    assert(next(watch) == nil, "the dropped objects were not collected")
    report("collected")
  elseif frames == 2 then
    report("next frame")
    assert(gl.IsList(kept:get()), "the kept list was deleted")
    TriggerExit()
  end
end
