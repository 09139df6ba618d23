error("the stage must not run without a font")
