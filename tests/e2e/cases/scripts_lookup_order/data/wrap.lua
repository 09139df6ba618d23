-- A game's own framework replaces corvane/wrap.lua.
function generic_wrap(f, ...) return f(...) end
function gcstep() end
function fuckshit() return "" end
function de_fuckshit() end
function render() end
function UI_Key() end
print("data wrap ran")
