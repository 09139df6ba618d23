-- Found in the working directory after data/ and corvane/ have none. The
-- arguments are the program name and what the flag parser left.
local args = {...}
print("stage args: " .. #args .. " " .. table.concat(args, "|", 2))
assert(args[1]:match("corvane$"), "program name first: " .. tostring(args[1]))
assert(file_temp ~= nil, "file_temp is set while the stage starts")
function UI_Loop()
  assert(file_temp == nil and file_err == nil, "file_temp is cleared after the start")
  TriggerExit()
end
