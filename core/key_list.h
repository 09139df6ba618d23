// Key events to the scripts' UI_Key, and the key names shared with the key
// queries.
#pragma once

#include <string>

#include "vorl/input.h"

class KeyList : public KeyListener {
 public:
  KeyList() { BeginKeyListening(); }
  ~KeyList() override { StopKeyListening(); }
  void OnKeyEvent(const KeyEvent& event) override;
};

// The key a query name stands for; an empty name is a failed check.
VorlKey KeyFromName(const std::string& id);
// The name UI_Key reports for a key, or "" when it has none.
std::string EventNameOfKey(VorlKey key);
// The event kind text of a key event type.
const char* EventKindName(int type);

bool IsKeyDownFrame(const std::string& key);
bool WasKeyPressed_Frame(const std::string& key);
int GetMouseX();
int GetMouseY();
void ShowMouseCursor(bool shown);
