-- A known frame, captured with ScreenshotTo: the image's first row is the
-- top of the window.
local frames = 0

function render()
  gl.ClearColor(0, 0, 1, 1)
  gl.Clear("COLOR_BUFFER_BIT")
  gl.MatrixMode("PROJECTION")
  gl.LoadIdentity()
  gl.Ortho(0, 1024, 768, 0, -1, 1)
  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()
  gl.Disable("TEXTURE_2D")
  gl.Color(1, 0, 0)
  gl.Rect(0, 0, 100, 50)          -- red in the top-left corner
  gl.Color(0, 1, 0)
  gl.Rect(1014, 758, 1024, 768)   -- green in the bottom-right corner
end

function UI_Loop()
  frames = frames + 1
  if frames == 5 then
    -- Pixel-store state left by the script neither corrupts nor shifts it.
    gl.PixelStore("PACK_ROW_LENGTH", 5000)
    gl.PixelStore("PACK_SKIP_ROWS", 100)
    gl.PixelStore("PACK_ALIGNMENT", 8)
    assert(ScreenshotTo("shot.png"))
    assert(gl.Get("PACK_ROW_LENGTH") == 5000)
    assert(ScreenshotTo("no/such/dir/shot.png") == false)
    TriggerExit()
  end
end
