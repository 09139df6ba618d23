-- The first state holds a display list, a shader and a program and keeps their
-- numbers across F12. Closing that state collects them; the first frame of the
-- new state finds them deleted.
local old = KeepState("old", {})
local frames = 0
local first_state

function UI_Loop()
  frames = frames + 1
  if frames == 1 then
    first_state = old.list == nil  -- de_fuckshit has filled `old` by now
  end
  if first_state then
    if frames == 1 then
      held = { list = GlListID(), shader = GlShader("FRAGMENT_SHADER"), program = GlProgram() }
      gl.NewList(held.list:get(), "COMPILE")
      gl.EndList()
      old.list, old.shader, old.program = held.list:get(), held.shader:get(), held.program:get()
    elseif frames == 3 then
      -- Alive while referenced.
      assert(gl.IsList(old.list))
      assert(gl.GetShader(old.shader, "SHADER_TYPE") == "FRAGMENT_SHADER")
      assert(gl.GetError() == "NO_ERROR")
      print("first state holds list " .. old.list)
    end
  elseif frames == 1 then
    local list = gl.IsList(old.list)
    local shader = gl.GetShader(old.shader, "SHADER_TYPE")
    local shader_error = gl.GetError()
    gl.GetProgram(old.program, "LINK_STATUS")
    print(string.format("new state: list %s, shader %s %s, program %s", tostring(list), shader,
                        shader_error, gl.GetError()))
    TriggerExit()
  end
end
