-- The shader type is compared exactly: the lower-case name stops the program
-- through the C runtime's assertion, without the crash exit.
function UI_Loop()
  print("making a lower-case shader")
  GlShader("vertex_shader")
  print("still running")
end
