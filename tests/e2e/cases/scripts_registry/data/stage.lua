-- Every name of the game API is present with its kind; wrong arguments are
-- binding errors; the replacements are in place.
local functions = {
  "debugstack_annotated", "get_stack_entry", "Perfbar_Set", "MakeConfigDirectory",
  "GetConfigDirectory", "GetDesktopDirectory", "GetMidName", "ScreenshotTo", "ShowMouseCursor",
  "GetMouseY", "GetMouseX", "TriggerExit", "ControlSound_Core", "PlaySound_Core",
  "WasKeyPressed_Frame", "IsKeyDownFrame", "SetNoTexture", "Text_SetColor", "Texture",
}
local classes = {
  "GlProgram", "GlShader", "GlListID", "SourceSource_Make", "FancyTextFrame_Make",
  "TextFrame_Make", "Perfbar_Init", "WrappedTex_Internal", "Fader_Make", "Text_Make",
}
for _, name in ipairs(functions) do
  assert(type(_G[name]) == "function", name .. " is " .. type(_G[name]))
end
for _, name in ipairs(classes) do
  assert(type(_G[name]) == "userdata", name .. " is " .. type(_G[name]))
end

-- The replacements, and standard math otherwise.
assert(type(print) == "function" and type(math.random) == "function")
assert(math.floor == math.floor and math.sqrt(16) == 4)
math.randomseed(1234)
local a, b, c = math.random(), math.random(10), math.random(5, 7)
math.randomseed(1234)
assert(math.random() == a and math.random(10) == b and math.random(5, 7) == c)
assert(a >= 0 and a < 1 and b >= 1 and b <= 10 and c >= 5 and c <= 7)
assert(math.random(1) == 1)
local ok, err = pcall(math.random, 0)
assert(not ok and err:find("interval is empty"), err)
ok, err = pcall(math.random, 1, 2, 3)
assert(not ok and err:find("wrong number of arguments"), err)

-- Binding errors for calls that match no signature.
local function fails(f, ...)
  local ok, err = pcall(f, ...)
  assert(not ok, "expected a binding error")
  return err
end
fails(IsKeyDownFrame)
fails(IsKeyDownFrame, {})
fails(Text_Make)
fails(function() return SourceSource_Make() end)
fails(function() return WrappedTex_Internal() end)
local text = Text_Make("hello")
fails(Text_SetColor, text, 1, 1, 1, 1)  -- a Text is no TextFrame
local err = fails(Text_SetColor, nil, 1, 1, 1, 1)
assert(err:find("nil"), err)
local frame = TextFrame_Make("x")
fails(function() frame:SetColor(1) end)  -- no script value is a Color
Text_SetColor(frame, 1, 0, 0, 1)
assert(frame.Hide == nil and frame.GetWidth ~= nil)  -- Hide is not published on text frames
local fancy = FancyTextFrame_Make("fancy")
assert(fancy.GetWidth == nil and fancy:GetText() == "fancy")

-- Plain values.
assert(GetMidName() == "CaptainBrindlesWonderfulSidewaysTinkerwhorl")
assert(Texture("no such image") == nil)
assert(type(GetMouseX()) == "number" and type(GetMouseY()) == "number")
assert(IsKeyDownFrame("a") == false and WasKeyPressed_Frame("mouse_left") == false)
print("one", nil, true, 2.5)
print()
print("registry ok")

function UI_Loop() TriggerExit() end
