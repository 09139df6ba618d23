-- Lists what the host registered, for check.py to hold against the script
-- reference in README.md: every global function that is neither Lua's own
-- nor a script's, every class, the replaced math functions, each class's
-- methods, and the number of gl functions.
local function native(value)
  -- LuaJIT's library functions print as "builtin#N"; the host's are plain C functions.
  return type(value) == "function" and debug.getinfo(value, "S").what == "C" and
         not tostring(value):find("^function: builtin#")
end

for name, value in pairs(_G) do
  if native(value) then
    print("registry: function " .. name)
  elseif type(value) == "userdata" then
    print("registry: class " .. name)
  end
end
for name, value in pairs(math) do
  if native(value) then print("registry: function math." .. name) end
end
local gl_functions = 0
for _, value in pairs(gl) do
  if type(value) == "function" then gl_functions = gl_functions + 1 end
end
print("registry: gl " .. gl_functions)

-- Method names: the binding layer keeps each class's methods in a table in
-- the Lua registry; every string key of a registry table is a candidate, and
-- an object of the class has exactly the methods that it can index (a
-- __tostring of its own among them).
local candidates = {}
for _, value in pairs(debug.getregistry()) do
  if type(value) == "table" then
    for key in pairs(value) do
      if type(key) == "string" and key:find("^[%a_][%w_]*$") then candidates[key] = true end
    end
  end
end

local bar = Perfbar_Init(1, 1, 1)
local objects = {
  GlProgram = GlProgram(), GlShader = GlShader("VERTEX_SHADER"), GlListID = GlListID(),
  SourceSource_Make = ControlSound_Core("blip", 0, false),
  FancyTextFrame_Make = FancyTextFrame_Make("f"), TextFrame_Make = TextFrame_Make("t"),
  Perfbar_Init = bar, WrappedTex_Internal = Texture("dot"), Fader_Make = Fader_Make(),
  Text_Make = Text_Make("x"),
}
for class, object in pairs(objects) do
  for name in pairs(candidates) do
    if name ~= "__init" and object[name] ~= nil then
      print("registry: method " .. class .. ":" .. name)
    end
  end
end
bar:Destroy()
objects.SourceSource_Make:Stop()
print("registry: listed")

function UI_Loop() TriggerExit() end
