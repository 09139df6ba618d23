// A Lua state with the gl module open and no OpenGL context: for the tests of
// what the module does before it calls OpenGL.
#pragma once

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "luagl/luagl.h"

class GlModuleTestState : public ::testing::Test {
 protected:
  void SetUp() override {
    L = luaL_newstate();
    luaL_openlibs(L);
    OpenGlModule(L);
    OpenGlShaderFunctions(L);
    lua_settop(L, 0);
  }
  void TearDown() override { lua_close(L); }

  // Runs `code`; the error message, or "" when it ran through.
  std::string ErrorOf(const std::string& code) {
    if (luaL_loadstring(L, code.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
      std::string message = lua_tostring(L, -1);
      lua_pop(L, 1);
      return message;
    }
    return "";
  }

  lua_State* L = nullptr;
};
