error("corvane/wrap.lua must not run when data/wrap.lua exists")
