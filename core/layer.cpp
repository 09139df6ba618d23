/*
 * Each time the frame renders, it calls the scripts' render through generic_wrap; a script error
 * is logged and saved, then the program stops.
 */
#include "core/layer.h"

#include <lua.hpp>

#include "core/script_state.h"
#include "diag/debug.h"
#include "diag/perfbar.h"

static const char kLogModule[] = "core";

void Layer::Render() const {
  PerfSegment segment(0.5f, 0, 0);
  PushWrapped(L, "render");
  if (!ProtectedCall(L, 1, 0)) {
    LogScriptErrorAndSave();
    CHECK(0);
  }
}
