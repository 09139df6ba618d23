-- Drawing with the gl table: the textures, sprites, the scrolling evening sky
-- (a JPEG backdrop and a tiled cloud layer recorded once in a display list),
-- and two small shaders: a colour wash over the clouds and a glow behind the
-- tinkerwhorl. Without OpenGL 2.0 the same scene is drawn without shaders.
local art = {}

local CLOUD_TILE = 256  -- the 128-pixel cloud tile drawn twice its size
local CLOUD_COLUMNS, CLOUD_ROWS = 5, 4

local function texture(name)
  return assert(Texture(name), "data/" .. name .. " is missing: run scripts/setup.sh")
end

-- Texture coordinates of a rectangle of texels. The stored image can be larger
-- than the picture (a power-of-two buffer), so texels are counted against the
-- internal size; SetTexture shifts coordinates back by half a texel, which we
-- add again so that pixel art scaled by whole numbers samples texel centres.
local function texels(tex, x0, y0, x1, y1)
  local w, h = tex:GetInternalWidth(), tex:GetInternalHeight()
  return (x0 + 0.5) / w, (y0 + 0.5) / h, (x1 + 0.5) / w, (y1 + 0.5) / h
end

local function quad(x0, y0, x1, y1, u0, v0, u1, v1)
  gl.TexCoord(u0, v0) gl.Vertex(x0, y0)
  gl.TexCoord(u1, v0) gl.Vertex(x1, y0)
  gl.TexCoord(u1, v1) gl.Vertex(x1, y1)
  gl.TexCoord(u0, v1) gl.Vertex(x0, y1)
end

-- Compiles and links a program from two sources; nil (and a log line) when
-- the driver refuses it. Constructing a GlShader without OpenGL 2.0 raises
-- an error, which the caller catches with pcall.
local function build_program(vertex_source, fragment_source)
  local program = GlProgram()
  local shaders = {}
  for kind, source in pairs({ VERTEX_SHADER = vertex_source, FRAGMENT_SHADER = fragment_source }) do
    local shader = GlShader(kind)
    gl.ShaderSource(shader:get(), source)
    gl.CompileShader(shader:get())
    if gl.GetShader(shader:get(), "COMPILE_STATUS") ~= "TRUE" then
      print("art: " .. kind .. " does not compile: " .. gl.GetShaderInfoLog(shader:get()))
      return nil
    end
    gl.AttachShader(program:get(), shader:get())
    shaders[#shaders + 1] = shader  -- the shader objects live as long as the program
  end
  gl.LinkProgram(program:get())
  if gl.GetProgram(program:get(), "LINK_STATUS") ~= "TRUE" then
    print("art: shaders do not link: " .. gl.GetProgramInfoLog(program:get()))
    return nil
  end
  return { program = program, shaders = shaders, id = program:get(),
           time = gl.GetUniformLocation(program:get(), "time") }
end

local PASS_THROUGH = [[
void main() {
  gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;
  gl_FrontColor = gl_Color;
  gl_Position = ftransform();
}]]

-- The clouds take a slow rose-to-ice colour wave that rolls across the screen.
local CLOUD_WASH = [[
uniform sampler2D tiles;
uniform float time;
void main() {
  vec4 texel = texture2D(tiles, gl_TexCoord[0].st);
  float wave = 0.5 + 0.5 * sin(time * 1.3 + gl_FragCoord.x * 0.006 + gl_FragCoord.y * 0.004);
  vec3 tint = mix(vec3(1.0, 0.7, 0.85), vec3(0.65, 0.9, 1.0), wave);
  gl_FragColor = vec4(texel.rgb * tint, texel.a) * gl_Color;
}]]

-- A soft pulsing halo, drawn additively: texture coordinates run -1..1
-- across the quad, so the distance from its centre is their length.
local HALO = [[
uniform float time;
void main() {
  float d = length(gl_TexCoord[0].st);
  float pulse = 0.8 + 0.2 * sin(time * 6.0);
  vec3 colour = mix(vec3(1.0, 0.8, 0.3), vec3(0.4, 0.8, 1.0), 0.5 + 0.5 * sin(time * 1.7));
  gl_FragColor = vec4(colour * gl_Color.rgb, gl_Color.a * pulse * pow(max(0.0, 1.0 - d), 2.0));
}]]

local function load_shaders()
  local ok, result = pcall(function()
    local wash, halo = build_program(PASS_THROUGH, CLOUD_WASH), build_program(PASS_THROUGH, HALO)
    return wash and halo and { wash = wash, halo = halo }
  end)
  if not ok then
    print("art: no shaders (" .. tostring(result):match("[^\n]*") .. "); drawing without them")
    return nil
  end
  return result
end

-- The cloud layer is the same grid of quads every frame, so it is recorded
-- once; render only moves it and calls the list.
local function record_clouds(tex)
  local list = GlListID()
  local u0, v0, u1, v1 = texels(tex, 0, 0, tex:GetWidth(), tex:GetHeight())
  gl.NewList(list:get(), "COMPILE")
  gl.Begin("QUADS")
  for row = 0, CLOUD_ROWS - 1 do
    for column = 0, CLOUD_COLUMNS - 1 do
      local x, y = column * CLOUD_TILE, row * CLOUD_TILE
      quad(x, y, x + CLOUD_TILE, y + CLOUD_TILE, u0, v0, u1, v1)
    end
  end
  gl.End()
  gl.EndList()
  return list
end

-- Loads everything; called once per script state (after a reload too).
function art.load()
  art.player = texture("player")
  art.cog = texture("cog")
  art.mine = texture("mine")
  art.clouds = texture("clouds")
  art.backdrop = texture("backdrop")
  art.cloud_list = record_clouds(art.clouds)
  art.shaders = load_shaders()
  print("art: " .. (art.shaders and "shaders on" or "shaders off"))
end

-- A 1024×768 space with (0, 0) at the top left, and alpha blending.
function art.begin_frame()
  gl.MatrixMode("PROJECTION")
  gl.LoadIdentity()
  gl.Ortho(0, 1024, 768, 0, -1, 1)
  gl.MatrixMode("MODELVIEW")
  gl.LoadIdentity()
  gl.ClearColor(0.13, 0.09, 0.3, 1)
  gl.Clear("COLOR_BUFFER_BIT")
  gl.Enable("BLEND")
  gl.BlendFunc("SRC_ALPHA", "ONE_MINUS_SRC_ALPHA")
  gl.Color(1, 1, 1, 1)
end

-- The sky: the backdrop creeps by, the clouds drift faster. `scroll` is the
-- distance flown in pixels, `time` the seconds for the colour wave.
function art.sky(scroll, time)
  art.backdrop:SetTexture()
  -- A painted backdrop looks better smoothed than in blocks.
  gl.TexParameter("TEXTURE_2D", "TEXTURE_MAG_FILTER", "LINEAR")
  local offset = (scroll * 0.08) % 1024
  local u0, v0, u1, v1 = texels(art.backdrop, 0, 0, art.backdrop:GetWidth(), art.backdrop:GetHeight())
  gl.Begin("QUADS")
  quad(-offset, 0, 1024 - offset, 768, u0, v0, u1, v1)
  quad(1024 - offset, 0, 2048 - offset, 768, u0, v0, u1, v1)
  gl.End()

  art.clouds:SetTexture()
  if art.shaders then
    gl.UseProgram(art.shaders.wash.id)
    gl.UniformF(art.shaders.wash.time, time)
  end
  gl.PushMatrix()
  gl.Translate(-((scroll * 0.35) % CLOUD_TILE), -((time * 6) % CLOUD_TILE), 0)
  gl.Color(1, 1, 1, 0.85)
  gl.CallList(art.cloud_list:get())
  gl.PopMatrix()
  if art.shaders then gl.UseProgram(0) end
  SetNoTexture()
  gl.Color(1, 1, 1, 1)
end

-- A sprite centred on (x, y), `size` pixels square, turned by `angle`
-- degrees; `frame` picks one of the square frames laid side by side.
function art.sprite(tex, x, y, size, angle, frame)
  local side = tex:GetHeight()
  local left = (frame or 0) * side
  local u0, v0, u1, v1 = texels(tex, left, 0, left + side, side)
  tex:SetTexture()
  gl.PushMatrix()
  gl.Translate(x, y, 0)
  if angle then gl.Rotate(angle, 0, 0, 1) end
  local half = size / 2
  gl.Begin("QUADS")
  quad(-half, -half, half, half, u0, v0, u1, v1)
  gl.End()
  gl.PopMatrix()
  SetNoTexture()
end

-- The glow behind the tinkerwhorl: the halo shader, or a shaded fan of
-- triangles when there are no shaders.
function art.glow(x, y, radius, time)
  gl.BlendFunc("SRC_ALPHA", "ONE")
  if art.shaders then
    gl.UseProgram(art.shaders.halo.id)
    gl.UniformF(art.shaders.halo.time, time)
    gl.Color(1, 1, 1, 0.9)
    gl.Begin("QUADS")
    quad(x - radius, y - radius, x + radius, y + radius, -1, -1, 1, 1)
    gl.End()
    gl.UseProgram(0)
  else
    gl.Begin("TRIANGLE_FAN")
    gl.Color(1, 0.8, 0.35, 0.6)
    gl.Vertex(x, y)
    gl.Color(1, 0.8, 0.35, 0)
    for k = 0, 24 do
      local a = k / 24 * 2 * math.pi
      gl.Vertex(x + math.cos(a) * radius, y + math.sin(a) * radius)
    end
    gl.End()
  end
  gl.BlendFunc("SRC_ALPHA", "ONE_MINUS_SRC_ALPHA")
  gl.Color(1, 1, 1, 1)
end

-- Sparkles: small additive squares, each { x, y, vx, vy, life, r, g, b }.
function art.sparkles(list)
  gl.BlendFunc("SRC_ALPHA", "ONE")
  gl.Begin("QUADS")
  for _, s in ipairs(list) do
    local size = 3 + s.life * 5
    gl.Color(s.r, s.g, s.b, math.min(1, s.life * 2))
    gl.Vertex(s.x - size, s.y - size)
    gl.Vertex(s.x + size, s.y - size)
    gl.Vertex(s.x + size, s.y + size)
    gl.Vertex(s.x - size, s.y + size)
  end
  gl.End()
  gl.BlendFunc("SRC_ALPHA", "ONE_MINUS_SRC_ALPHA")
  gl.Color(1, 1, 1, 1)
end

-- A translucent panel, for the text boxes.
function art.panel(x0, y0, x1, y1, alpha)
  gl.Color(0.08, 0.05, 0.16, alpha)
  gl.Rect(x0, y0, x1, y1)
  gl.Color(0.95, 0.75, 0.3, alpha)
  gl.Begin("LINE_LOOP")
  gl.Vertex(x0 + 0.5, y0 + 0.5)
  gl.Vertex(x1 - 0.5, y0 + 0.5)
  gl.Vertex(x1 - 0.5, y1 - 0.5)
  gl.Vertex(x0 + 0.5, y1 - 0.5)
  gl.End()
  gl.Color(1, 1, 1, 1)
end

return art
