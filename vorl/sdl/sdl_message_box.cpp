/*
 * Shows a parentless SDL error box, true when SDL reports success.
 */
#include <SDL.h>

#include "vorl/message_box.h"

bool ShowMessageBox(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}
