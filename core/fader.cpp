/*
 * Starts as transparent black; SetOpacity changes only the alpha.
 */
#include "core/fader.h"

Fader::Fader() : Destroyable<SolidBoxFrame>(nullptr, Color(0, 0, 0, 0), false) {}

void Fader::SetOpacity(float opacity) { SetColor(Color(0, 0, 0, opacity)); }
