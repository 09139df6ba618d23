// The registry lists names and signatures only; each object's behaviour lives
// in its own file.
#include "core/script_api.h"

#include <lua.hpp>
#include <luabind/luabind.hpp>

#include "core/fader.h"
#include "core/gl_objects.h"
#include "core/key_list.h"
#include "core/lua_replacements.h"
#include "core/misc_functions.h"
#include "core/screenshot.h"
#include "core/sound_playback.h"
#include "core/stack_trace.h"
#include "core/text.h"
#include "core/wrapped_tex.h"
#include "diag/os.h"
#include "diag/perfbar.h"

namespace {
// Base-frame operations published on the script classes that have them.
template <typename T>
void Hide(T& frame) {
  // Each wrapper takes the object as its first parameter, which luabind binds as a method that
  // scripts call on the object. It is instantiated for each class it is def'd on, and T must have
  // the forwarded member.
  frame.Hide();
}
template <typename T>
void Show(T& frame) {
  frame.Show();
}
template <typename T>
int GetX(const T& frame) {
  return frame.GetX();
}
template <typename T>
int GetY(const T& frame) {
  return frame.GetY();
}
template <typename T>
int GetWidth(const T& frame) {
  return frame.GetWidth();
}
template <typename T>
int GetHeight(const T& frame) {
  return frame.GetHeight();
}
template <typename T>
int GetClipX1(const T& frame) {
  return frame.GetClipX1();
}
template <typename T>
int GetClipY1(const T& frame) {
  return frame.GetClipY1();
}
template <typename T>
int GetClipX2(const T& frame) {
  return frame.GetClipX2();
}
template <typename T>
int GetClipY2(const T& frame) {
  return frame.GetClipY2();
}
template <typename T>
void UpdateSize(T& frame, int width, int height) {
  frame.UpdateSize(width, height);
}
template <typename T>
void SetPosition(T& frame, int x, int y, int x1, int y1, int x2, int y2) {
  frame.SetPosition(x, y, x1, y1, x2, y2);
}
template <typename T>
void Render(const T& frame) {
  frame.Render();
}

// The members every script-drawn text frame shares.
template <typename T>
luabind::class_<T> TextFrameClass(const char* name) {
  // Returns the builder so callers can chain more members, as TextFrame_Make does.
  // FancyTextFrame_Make gets only these shared members, without GetWidth, GetHeight, SetTextSize
  // or SetColor.
  return std::move(luabind::class_<T>(name)
                       .def(luabind::constructor<const std::string&>())
                       .def("GetX", &GetX<T>)
                       .def("GetY", &GetY<T>)
                       .def("GetClipX1", &GetClipX1<T>)
                       .def("GetClipY1", &GetClipY1<T>)
                       .def("GetClipX2", &GetClipX2<T>)
                       .def("GetClipY2", &GetClipY2<T>)
                       .def("SetPosition", &SetPosition<T>)
                       .def("UpdateSize", &UpdateSize<T>)
                       .def("Render", &Render<T>)
                       .def("SetText", &T::SetText)
                       .def("GetText", &T::GetText));
}
// The stack descriptions are plain Lua functions: an error raised by a
// `__name` lookup inside them must reach the script as it is, and the binding
// layer's catch-all would turn it into "Unknown C++ exception".
int DebugstackAnnotated(lua_State* L) {
  // Any arguments stay below the traceback text, and only that text, on top, is returned.
  debugstack_annotated(L);
  return 1;
}

int GetStackEntry(lua_State* L) {
  // A level that is not a number raises a Lua argument error here.
  const int level = luaL_checkint(L, 1);
  lua_settop(L, 1);  // the entry is made of what is pushed above the level
  // A level with no active function fails the check and stops the program. Level 1 is the Lua
  // function that called get_stack_entry.
  get_stack_entry(L, level);
  return 1;
}
}  // namespace

// The order matters. The replacements overwrite the standard print and math functions, so the
// libraries must already be open, and luabind::open must come before module. The Lua names are the
// scripts' own and differ from the C++ ones: Texture calls LoadTexture, and classes such as
// Fader_Make or Perfbar_Init are constructed by calling that name. SourceSource_Make and
// WrappedTex_Internal declare no constructor, so scripts only receive their objects from functions
// such as ControlSound_Core.
void RegisterScriptApi(lua_State* L) {
  using luabind::class_;
  using luabind::constructor;
  using luabind::def;

  // print, math.random and math.randomseed are replaced before any script runs, so every script
  // sees the host's versions.
  InstallLuaReplacements(L);
  luabind::open(L);
  // The registry reads as a table: one entry a line.
  // clang-format off
  luabind::module(L)[
      def("Perfbar_Set", &Perfbar_Set),
      def("MakeConfigDirectory", &MakeConfigDirectory),
      def("GetConfigDirectory", &GetConfigDirectory),
      def("GetDesktopDirectory", &GetDesktopDirectory),
      def("GetMidName", &GetMidName),
      def("ScreenshotTo", &ScreenshotTo),
      def("ShowMouseCursor", &ShowMouseCursor),
      def("GetMouseY", &GetMouseY),
      def("GetMouseX", &GetMouseX),
      def("TriggerExit", &TriggerExit),
      def("ControlSound_Core", &ControlSound_Core),
      def("PlaySound_Core", &PlaySound_Core),
      def("WasKeyPressed_Frame", &WasKeyPressed_Frame),
      def("IsKeyDownFrame", &IsKeyDownFrame),
      def("SetNoTexture", &SetNoTexture),
      def("Text_SetColor", &Text_SetColor),
      def("Texture", &LoadTexture),

      class_<GlProgram>("GlProgram").def(constructor<>()).def("get", &GlProgram::get),
      class_<GlShader>("GlShader")
          .def(constructor<const std::string&>())
          .def("get", &GlShader::get),
      class_<GlListID>("GlListID").def(constructor<>()).def("get", &GlListID::get),
      class_<SoundSource>("SourceSource_Make").def("Stop", &SoundSource::Stop),
      TextFrameClass<FancyTextFrame>("FancyTextFrame_Make"),
      TextFrameClass<TextFrame>("TextFrame_Make")
          .def("GetWidth", &GetWidth<TextFrame>)
          .def("GetHeight", &GetHeight<TextFrame>)
          .def("SetTextSize", &TextFrame::SetTextSize)
          .def("SetColor", &TextFrame::SetColor),
      class_<PerfBarManager>("Perfbar_Init")
          .def(constructor<float, float, float>())
          .def("Destroy", &PerfBarManager::Destroy),
      class_<WrappedTex>("WrappedTex_Internal")
          .def("GetWidth", &WrappedTex::GetWidth)
          .def("GetHeight", &WrappedTex::GetHeight)
          .def("GetInternalWidth", &WrappedTex::GetInternalWidth)
          .def("GetInternalHeight", &WrappedTex::GetInternalHeight)
          .def("SetTexture", &WrappedTex::SetTexture)
          .def("GetPixel", &WrappedTex::GetPixel)
          .def("__tostring", &WrappedTexToString),
      class_<Fader>("Fader_Make")
          .def(constructor<>())
          .def("SetOpacity", &Fader::SetOpacity)
          .def("Hide", &Hide<Fader>)
          .def("Show", &Show<Fader>)
          .def("SetLayer", &Fader::SetLayer),
      class_<Text>("Text_Make")
          .def(constructor<const std::string&>())
          .def("Move", &Text::Move)
          .def("Hide", &Hide<Text>)
          .def("Show", &Show<Text>)
          .def("SetLayer", &Text::SetLayer)
          .def("SetText", &Text::SetText)
  ];
  // clang-format on
  lua_register(L, "debugstack_annotated", DebugstackAnnotated);
  // Both become globals that scripts call directly, as plain C functions outside the binding
  // layer.
  lua_register(L, "get_stack_entry", GetStackEntry);
}
