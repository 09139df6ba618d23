# luabind is built by scripts/setup.sh from Debian's source package against LuaJIT.
set(LUABIND_ROOT "${CMAKE_SOURCE_DIR}/build/deps/luabind" CACHE PATH "luabind install prefix")
if(NOT EXISTS "${LUABIND_ROOT}/lib/libluabind.a")
  message(FATAL_ERROR "luabind not found under ${LUABIND_ROOT}: run scripts/setup.sh")
endif()
add_library(luabind STATIC IMPORTED GLOBAL)
set_target_properties(luabind PROPERTIES
  IMPORTED_LOCATION "${LUABIND_ROOT}/lib/libluabind.a"
  INTERFACE_INCLUDE_DIRECTORIES "${LUABIND_ROOT}/include"
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${LUABIND_ROOT}/include"
  INTERFACE_COMPILE_DEFINITIONS "LUABIND_USE_CXX11;BOOST_BIND_GLOBAL_PLACEHOLDERS"
  INTERFACE_LINK_LIBRARIES "PkgConfig::LUAJIT")
