// The platform library's logic that needs no display: frame layout and
// ordering, key states and events, the key tables and the log.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vorl/focus_frame.h"
#include "vorl/input.h"
#include "vorl/key_chars.h"
#include "vorl/keys.h"
#include "vorl/log.h"
#include "vorl/sdl/sdl_key_map.h"
#include "vorl/solid_box_frame.h"
#include "vorl/tableau_frame.h"

namespace {

// A frame of a fixed size that records what its parent does to it.
class Probe : public VorlFrame {
 public:
  // deleted is optional. When given, the destructor sets it, so a test can see whether the frame's
  // owner deleted it.
  Probe(int width, int height, bool* deleted = nullptr)
      : width_(width), height_(height), deleted_(deleted) {}
  ~Probe() override {
    if (deleted_ != nullptr) *deleted_ = true;
  }
  // Counts layouts and records the offered size, then always takes its own fixed size whatever was
  // offered.
  void RecomputeSize(int width, int height) override {
    ++layouts;
    offered_width = width;
    offered_height = height;
    SetSize(width_, height_);
  }
  // The return value tells the parent whether the event was used.
  bool OnKeyEvent(const KeyEvent&) override {
    ++key_events;
    return uses_keys;
  }

  int layouts = 0;
  int offered_width = -1;
  int offered_height = -1;
  int key_events = 0;
  bool uses_keys = false;

 private:
  int width_;
  int height_;
  bool* deleted_;
};

TEST(TableauFrame, DrawsInAscendingDepthAndEqualDepthsInOrderAdded) {
  // The tableau takes ownership of each child added by raw new; the test never deletes them.
  TableauFrame tableau;
  Probe* a = new Probe(1, 1);
  Probe* b = new Probe(1, 1);
  Probe* c = new Probe(1, 1);
  Probe* d = new Probe(1, 1);
  tableau.AddChild(a, 0.5f, 0.5f, 0.5f, 0.5f, 5);
  tableau.AddChild(b, 0.5f, 0.5f, 0.5f, 0.5f, -3);
  tableau.AddChild(c, 0.5f, 0.5f, 0.5f, 0.5f, 5);
  tableau.AddChild(d, 0.5f, 0.5f, 0.5f, 0.5f, 0);
  // Children are drawn by ascending depth: b at -3, d at 0, then a and c at 5, in the order they
  // were added.
  EXPECT_EQ(tableau.ChildrenInDrawOrder(), (std::vector<const VorlFrame*>{b, d, a, c}));
}

TEST(TableauFrame, MovedChildGoesInFrontOfItsNewDepth) {
  TableauFrame tableau;
  Probe* a = new Probe(1, 1);
  Probe* b = new Probe(1, 1);
  Probe* c = new Probe(1, 1);
  const ListId id_a = tableau.AddChild(a, 0.5f, 0.5f, 0.5f, 0.5f, 0);
  tableau.AddChild(b, 0.5f, 0.5f, 0.5f, 0.5f, 0);
  const ListId id_c = tableau.AddChild(c, 0.5f, 0.5f, 0.5f, 0.5f, 100000);

  tableau.MoveChild(id_a, 0);  // same depth: goes behind nothing, in front of b
  EXPECT_EQ(tableau.ChildrenInDrawOrder(), (std::vector<const VorlFrame*>{b, a, c}));
  // Moving c to -7 puts it behind every other child.
  tableau.MoveChild(id_c, -7);
  EXPECT_EQ(tableau.ChildrenInDrawOrder(), (std::vector<const VorlFrame*>{c, b, a}));
  // Moving the position keeps the drawing order.
  tableau.MoveChild(id_c, 0.1f, 0.9f);
  EXPECT_EQ(tableau.ChildrenInDrawOrder(), (std::vector<const VorlFrame*>{c, b, a}));
}

// The tableau deletes the children it still holds when destroyed. A removed child is handed back
// undeleted, so the test deletes it itself.
TEST(TableauFrame, RemoveChildNoDeleteReleasesWithoutDeleting) {
  bool removed_deleted = false;
  bool kept_deleted = false;
  Probe* removed = new Probe(1, 1, &removed_deleted);
  {
    TableauFrame tableau;
    const ListId id = tableau.AddChild(removed, 0.5f, 0.5f, 0.5f, 0.5f, 0);
    tableau.AddChild(new Probe(1, 1, &kept_deleted), 0.5f, 0.5f, 0.5f, 0.5f, 0);
    EXPECT_EQ(tableau.RemoveChildNoDelete(id), removed);
    // The id no longer names a child, so a second removal finds nothing and returns nullptr.
    EXPECT_EQ(tableau.RemoveChildNoDelete(id), nullptr);
    EXPECT_EQ(tableau.ChildrenInDrawOrder().size(), 1u);
    // Ids stay unique after a removal.
    const ListId next = tableau.AddChild(new Probe(1, 1), 0.5f, 0.5f, 0.5f, 0.5f, 0);
    EXPECT_NE(next, id);
  }
  EXPECT_TRUE(kept_deleted);
  EXPECT_FALSE(removed_deleted);
  delete removed;
}

// Each child is offered the whole tableau. Its corner is the tableau origin plus x times the
// tableau width, minus anchor_x times the child width, and the same for y. For the fourth case x
// is 10 + 250 - 0 = 260 and y is 20 + 600 - 50 = 570.
TEST(TableauFrame, PlacesChildrenByFractionsOfTableauAndChild) {
  struct Case {
    float x, y, anchor_x, anchor_y;
    int want_x, want_y;
  };
  // Tableau at (10, 20), 1000 x 800; child 100 x 50.
  const Case cases[] = {
      {0.5f, 0.5f, 0.5f, 0.5f, 10 + 500 - 50, 20 + 400 - 25},
      {0, 0, 0, 0, 10, 20},
      {1, 1, 1, 1, 10 + 1000 - 100, 20 + 800 - 50},
      {0.25f, 0.75f, 0, 1, 10 + 250, 20 + 600 - 50},
      {0, 0, 1, 1, 10 - 100, 20 - 50},
  };
  for (const Case& c : cases) {
    TableauFrame tableau;
    Probe* child = new Probe(100, 50);
    tableau.AddChild(child, c.x, c.y, c.anchor_x, c.anchor_y, 0);
    tableau.UpdateSize(1000, 800);
    tableau.SetPosition(10, 20, 0, 0, 1024, 768);
    EXPECT_EQ(child->offered_width, 1000);
    EXPECT_EQ(child->offered_height, 800);
    EXPECT_EQ(child->GetX(), c.want_x) << c.x << "," << c.anchor_x;
    EXPECT_EQ(child->GetY(), c.want_y) << c.y << "," << c.anchor_y;
  }
}

// A hidden child is skipped by both sizing and placement. Once shown, the next SetPosition lays it
// out without a new UpdateSize and centres it: (200 - 10) / 2 = 95.
TEST(TableauFrame, HiddenChildrenAreNotLaidOut) {
  TableauFrame tableau;
  Probe* child = new Probe(10, 10);
  tableau.AddChild(child, 0.5f, 0.5f, 0.5f, 0.5f, 0);
  child->Hide();
  tableau.UpdateSize(200, 100);
  tableau.SetPosition(0, 0, 0, 0, 200, 100);
  EXPECT_EQ(child->layouts, 0);
  child->Show();
  tableau.SetPosition(0, 0, 0, 0, 200, 100);
  EXPECT_EQ(child->layouts, 1);
  EXPECT_EQ(child->GetX(), 95);
}

// The event goes from the highest depth down and skips hidden children. It stops at the first
// child that uses it, and the result says whether any did.
TEST(TableauFrame, KeyEventsGoFrontToBackUntilOneIsUsed) {
  TableauFrame tableau;
  Probe* back = new Probe(1, 1);
  Probe* front = new Probe(1, 1);
  Probe* hidden = new Probe(1, 1);
  tableau.AddChild(back, 0.5f, 0.5f, 0.5f, 0.5f, 0);
  tableau.AddChild(front, 0.5f, 0.5f, 0.5f, 0.5f, 1);
  tableau.AddChild(hidden, 0.5f, 0.5f, 0.5f, 0.5f, 2);
  hidden->Hide();
  front->uses_keys = true;
  KeyEvent event;
  EXPECT_TRUE(tableau.OnKeyEvent(event));
  EXPECT_EQ(front->key_events, 1);
  EXPECT_EQ(back->key_events, 0);
  EXPECT_EQ(hidden->key_events, 0);
  front->uses_keys = false;
  EXPECT_FALSE(tableau.OnKeyEvent(event));
  EXPECT_EQ(back->key_events, 1);
}

// A layout runs only when the offered size differs from the last one or the size was marked dirty.
// UpdateSize clears the dirty mark.
TEST(VorlFrame, UpdateSizeLaysOutOnlyWhenDirtyOrOfferedSizeChanged) {
  Probe frame(10, 10);
  frame.UpdateSize(100, 50);
  EXPECT_EQ(frame.layouts, 1);
  frame.UpdateSize(100, 50);
  EXPECT_EQ(frame.layouts, 1);
  frame.UpdateSize(100, 51);
  EXPECT_EQ(frame.layouts, 2);
  frame.DirtySize();
  EXPECT_TRUE(frame.IsSizeDirty());
  frame.UpdateSize(100, 51);
  EXPECT_EQ(frame.layouts, 3);
  EXPECT_FALSE(frame.IsSizeDirty());
}

TEST(FocusFrame, GivesItsChildTheWholeSpace) {
  // The focus frame owns the child. It takes the whole offered size as its own, not the child's 30
  // x 20.
  Probe* child = new Probe(30, 20);
  FocusFrame focus(child);
  focus.UpdateSize(1024, 768);
  focus.SetPosition(0, 0, 0, 0, 1024, 768);
  EXPECT_EQ(focus.GetWidth(), 1024);
  EXPECT_EQ(child->offered_width, 1024);
  EXPECT_EQ(child->offered_height, 768);
  // A child that asks for a new layout gets it at the next placement.
  child->DirtySize();
  focus.UpdateSize(1024, 768);
  focus.SetPosition(0, 0, 0, 0, 1024, 768);
  EXPECT_EQ(child->layouts, 2);

  child->uses_keys = true;
  EXPECT_TRUE(focus.OnKeyEvent(KeyEvent()));
  child->Hide();
  // A hidden child gets no key events, so the focus frame reports the event unused.
  EXPECT_FALSE(focus.OnKeyEvent(KeyEvent()));
  EXPECT_EQ(child->key_events, 1);
}

// With no inner frame, the box fills the offered space. With a border, the inner frame is offered
// 2 pixels less and the box is the inner size plus 2, placed 1 pixel in: 40 + 2 = 42, and (5, 6)
// becomes (6, 7).
TEST(SolidBoxFrame, SizeIsOfferedSpaceOrInnerPlusBorder) {
  SolidBoxFrame bare(nullptr, Color(0, 0, 0, 0));
  bare.UpdateSize(1024, 768);
  EXPECT_EQ(bare.GetWidth(), 1024);
  EXPECT_EQ(bare.GetHeight(), 768);

  Probe* inner = new Probe(40, 30);
  SolidBoxFrame boxed(inner, Color(1, 0, 0, 1), true);
  boxed.UpdateSize(200, 100);
  EXPECT_EQ(inner->offered_width, 198);
  EXPECT_EQ(boxed.GetWidth(), 42);
  EXPECT_EQ(boxed.GetHeight(), 32);
  boxed.SetPosition(5, 6, 0, 0, 200, 100);
  EXPECT_EQ(inner->GetX(), 6);
  EXPECT_EQ(inner->GetY(), 7);
}

// SetColor removes the border, which shrinks the box from 42 to 40, so it marks the size dirty.
TEST(SolidBoxFrame, SetColorDropsTheBorderAndAsksForLayout) {
  SolidBoxFrame boxed(new Probe(40, 30), Color(1, 1, 1, 1), true);
  boxed.UpdateSize(200, 100);
  EXPECT_FALSE(boxed.IsSizeDirty());
  boxed.SetColor(Color(0, 0, 0, 0.5f));
  EXPECT_FALSE(boxed.IsBordered());
  EXPECT_TRUE(boxed.IsSizeDirty());
  EXPECT_EQ(boxed.GetColor(), Color(0, 0, 0, 0.5f));
  boxed.UpdateSize(200, 100);
  EXPECT_EQ(boxed.GetWidth(), 40);

  // Without a border there is nothing to lay out again.
  boxed.SetColor(Color(0, 0, 0, 1));
  EXPECT_FALSE(boxed.IsSizeDirty());
}

class Recorder : public KeyListener {
 public:
  void OnKeyEvent(const KeyEvent& event) override {
    // Records the index of the event's first key together with its type; at(0) throws if the event
    // has no keys.
    events.push_back({event.keys.at(0).index, event.type});
  }
  std::vector<std::pair<int, int>> events;
};

class InputTest : public ::testing::Test {
 protected:
  // Each test gets a fresh Input with the recorder as its only listener.
  void SetUp() override { in.listeners.push_back(&recorder); }
  const KeyState& State(int index) {
    const KeyState* state = in.GetKeyState(VorlKey(index, -1));
    EXPECT_NE(state, nullptr);
    return *state;
  }

  Input in;
  Recorder recorder;
};

TEST_F(InputTest, KeyStatesFollowFrames) {
  // A key that was never touched has no state at all.
  const VorlKey a('a', -1);
  EXPECT_EQ(in.GetKeyState(a), nullptr);

  in.BeginFrame();
  in.KeyDown(a, false, 1000);
  EXPECT_TRUE(State('a').down_this_frame);
  EXPECT_TRUE(State('a').pressed_this_frame);

  in.BeginFrame();  // still held
  EXPECT_TRUE(State('a').down_this_frame);
  EXPECT_FALSE(State('a').pressed_this_frame);

  in.KeyUp(a);  // held since an earlier frame: up from here on, so a tap is down once
  EXPECT_FALSE(State('a').down_this_frame);

  in.BeginFrame();
  EXPECT_FALSE(State('a').down_this_frame);
  EXPECT_FALSE(State('a').pressed_this_frame);

  // Down and up within one frame still count for that frame.
  in.KeyDown(a, false, 5000);
  in.KeyUp(a);
  EXPECT_TRUE(State('a').down_this_frame);
  EXPECT_TRUE(State('a').pressed_this_frame);
  EXPECT_EQ(in.GetKeyState(VorlKey('b', -1)), nullptr);
}

// A press counts as a double when it comes less than 300 ms after the previous plain press of that
// key. Repeats, releases and other keys leave this timing alone. At 1299 the gap to 1000 is 299
// ms, so it is a double. The press at 1400 follows a double, so it is plain. The press at 1700 is
// exactly 300 ms after 1400, which is not less than 300.
TEST_F(InputTest, EventTypesForPressRepeatDoubleAndRelease) {
  const VorlKey a('a', -1);
  const VorlKey b('b', -1);
  in.KeyDown(a, false, 1000);
  in.KeyDown(a, true, 1100);
  in.KeyUp(a);
  in.KeyDown(b, false, 1150);  // another key between does not matter
  in.KeyDown(a, false, 1299);  // 299 ms after the first press
  in.KeyDown(a, false, 1400);  // a third quick press starts a new pair
  in.KeyDown(a, false, 1700);  // exactly 300 ms: no double
  const std::vector<std::pair<int, int>> want = {
      {'a', KeyEvent::kPress}, {'a', KeyEvent::kRepeat},      {'a', KeyEvent::kRelease},
      {'b', KeyEvent::kPress}, {'a', KeyEvent::kDoublePress}, {'a', KeyEvent::kPress},
      {'a', KeyEvent::kPress},
  };
  EXPECT_EQ(recorder.events, want);
}

TEST_F(InputTest, RepeatDoesNotCountAsPressedThisFrame) {
  const VorlKey a('a', -1);
  in.KeyDown(a, false, 0);
  in.BeginFrame();
  // A repeat keeps the key down but does not make a new press.
  in.KeyDown(a, true, 500);
  EXPECT_TRUE(State('a').down_this_frame);
  EXPECT_FALSE(State('a').pressed_this_frame);
}

// Each wheel step is a press followed by a release at the next BeginFrame. A second step within
// the same frame first releases the pending one. The last BeginFrame adds nothing, since no step
// is pending.
TEST_F(InputTest, WheelIsDownForOneFrameAndReleasedAtTheNext) {
  const VorlKey up(keys::kMouseWheelUp, -1);
  in.BeginFrame();
  in.MouseWheel(up, 0);
  EXPECT_TRUE(State(keys::kMouseWheelUp).down_this_frame);
  EXPECT_TRUE(State(keys::kMouseWheelUp).pressed_this_frame);
  in.BeginFrame();
  EXPECT_FALSE(State(keys::kMouseWheelUp).down_this_frame);
  EXPECT_FALSE(State(keys::kMouseWheelUp).pressed_this_frame);
  // Two steps in one frame alternate press and release.
  in.MouseWheel(up, 1000);
  in.MouseWheel(up, 2000);
  in.BeginFrame();
  in.BeginFrame();
  const std::vector<std::pair<int, int>> want = {
      {keys::kMouseWheelUp, KeyEvent::kPress}, {keys::kMouseWheelUp, KeyEvent::kRelease},
      {keys::kMouseWheelUp, KeyEvent::kPress}, {keys::kMouseWheelUp, KeyEvent::kRelease},
      {keys::kMouseWheelUp, KeyEvent::kPress}, {keys::kMouseWheelUp, KeyEvent::kRelease},
  };
  EXPECT_EQ(recorder.events, want);
}

class SelfStopper : public KeyListener {
 public:
  // Stops listening from inside its own callback, so removal during dispatch must work.
  void OnKeyEvent(const KeyEvent&) override {
    ++heard;
    StopKeyListening();
  }
  int heard = 0;
};

// These listeners register with the global input(). Stopping the recorder before the release means
// it hears only the press, and the stopper removed itself after the press. The scoped recorder
// removes itself in its destructor, so the list ends empty.
TEST(KeyListener, ListensBetweenBeginAndStop) {
  const VorlKey key('q', -1);
  Recorder recorder;
  SelfStopper stopper;
  stopper.BeginKeyListening();
  recorder.BeginKeyListening();
  recorder.BeginKeyListening();  // listening twice still hears each event once
  input()->KeyDown(key, false, 0);
  recorder.StopKeyListening();
  input()->KeyUp(key);
  EXPECT_EQ(recorder.events, (std::vector<std::pair<int, int>>{{'q', KeyEvent::kPress}}));
  EXPECT_EQ(stopper.heard, 1);
  {
    Recorder scoped;
    scoped.BeginKeyListening();
  }  // stops on destruction
  EXPECT_TRUE(input()->listeners.empty());
}

TEST(KeyChars, CharactersTypedOnAUsLayout) {
  struct Case {
    int index;
    bool shift, caps;
    char want;
  };
  // On letters, shift and caps lock cancel each other. Caps lock leaves digits and punctuation
  // alone. Keypad keys ignore shift. Keys with no character, and indices that are not keys, give
  // 0.
  const Case cases[] = {
      {'a', false, false, 'a'},
      {'a', true, false, 'A'},
      {'z', false, true, 'Z'},
      {'q', true, true, 'q'},  // caps lock and shift cancel on letters
      {'1', false, false, '1'},
      {'1', true, false, '!'},
      {'2', true, false, '@'},
      {'0', true, false, ')'},
      {'5', false, true, '5'},  // caps lock leaves digits alone
      {'-', true, false, '_'},
      {'=', true, false, '+'},
      {'[', true, false, '{'},
      {']', true, false, '}'},
      {'\\', true, false, '|'},
      {';', true, false, ':'},
      {'\'', true, false, '"'},
      {',', true, false, '<'},
      {'.', true, false, '>'},
      {'/', true, false, '?'},
      {'`', true, false, '~'},
      {'/', false, true, '/'},
      {keys::kSpace, true, false, ' '},
      {keys::kEnter, false, false, '\r'},
      {keys::kTab, false, false, '\t'},
      {keys::kBackspace, false, false, '\b'},
      {keys::kKeypad0, false, false, '0'},
      {keys::kKeypad0 + 9, true, false, '9'},
      {keys::kKeypadPeriod, false, false, '.'},
      {keys::kKeypadDivide, false, false, '/'},
      {keys::kKeypadMultiply, false, false, '*'},
      {keys::kKeypadMinus, false, false, '-'},
      {keys::kKeypadPlus, false, false, '+'},
      {keys::kKeypadEnter, false, false, '\r'},
      {keys::kKeypadEquals, false, false, '='},
      {keys::kEscape, false, false, 0},
      {keys::kShiftLeft, true, false, 0},
      {keys::kArrowLeft, false, false, 0},
      {keys::kF1 + 1, false, false, 0},
      {keys::kDelete, false, false, 0},
      {keys::kMouseLeft, false, false, 0},
      {keys::kMouseWheelDown, false, false, 0},
      {'A', false, false, 0},  // not a key index: letters are lower case
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vorl::KeyCharacter(c.index, c.shift, c.caps), c.want)
        << "index " << c.index << " shift " << c.shift << " caps " << c.caps;
  }
}

TEST(KeyChars, InputAppliesModifiersAndDevice) {
  Input in;
  // The first argument acts as shift and the second as caps lock. Only keys with device -1 give
  // characters; device 0 gives 0 here.
  in.SetModifiers(true, false);
  EXPECT_EQ(in.GetAsciiValue(VorlKey('a', -1)), 'A');
  EXPECT_EQ(in.GetAsciiValue(VorlKey('a', 0)), 0);
  in.SetModifiers(false, true);
  EXPECT_EQ(in.GetAsciiValue(VorlKey('a', -1)), 'A');
  EXPECT_EQ(in.GetAsciiValue(VorlKey('-', -1)), '-');
}

TEST(VorlKey, MouseKeysAreNotKeyboardKeys) {
  struct Case {
    VorlKey key;
    bool keyboard;
  };
  const Case cases[] = {
      {{'a', -1}, true},
      {{keys::kF12, -1}, true},
      {{keys::kDelete, -1}, true},
      {{303, -1}, true},
      {{keys::kMouseWheelUp, -1}, false},
      {{keys::kMouseWheelDown, -1}, false},
      {{keys::kMouseLeft, -1}, false},
      {{keys::kMouseRight, -1}, false},
      {{keys::kMouseMiddle, -1}, false},
      {{309, -1}, true},
  };
  // Only the wheel and mouse button indices are not keyboard keys.
  for (const Case& c : cases) EXPECT_EQ(c.key.IsKeyboardKey(), c.keyboard) << c.key.index;
}

TEST(SdlKeyMap, KeycodesToKeyIndices) {
  struct Case {
    SDL_Keycode sdl;
    int want;
  };
  const Case cases[] = {
      {SDLK_a, 'a'},
      {SDLK_z, 'z'},
      {SDLK_0, '0'},
      {SDLK_9, '9'},
      {SDLK_BACKQUOTE, '`'},
      {SDLK_MINUS, '-'},
      {SDLK_EQUALS, '='},
      {SDLK_LEFTBRACKET, '['},
      {SDLK_RIGHTBRACKET, ']'},
      {SDLK_BACKSLASH, '\\'},
      {SDLK_SEMICOLON, ';'},
      {SDLK_QUOTE, '\''},
      {SDLK_COMMA, ','},
      {SDLK_PERIOD, '.'},
      {SDLK_SLASH, '/'},
      {SDLK_SPACE, keys::kSpace},
      {SDLK_RETURN, keys::kEnter},
      {SDLK_ESCAPE, keys::kEscape},
      {SDLK_F1, keys::kF1},
      {SDLK_F2, 130},
      {SDLK_F12, keys::kF12},
      {SDLK_DELETE, keys::kDelete},
      {SDLK_PRINTSCREEN, keys::kPrintScreen},
      {SDLK_LSHIFT, keys::kShiftLeft},
      {SDLK_RSHIFT, keys::kShiftRight},
      {SDLK_LCTRL, keys::kCtrlLeft},
      {SDLK_LEFT, keys::kArrowLeft},
      {SDLK_RIGHT, keys::kArrowRight},
      {SDLK_UP, keys::kArrowUp},
      {SDLK_DOWN, keys::kArrowDown},
      {SDLK_KP_0, keys::kKeypad0},
      {SDLK_KP_9, keys::kKeypad0 + 9},
      {SDLK_KP_ENTER, keys::kKeypadEnter},
      {SDLK_VOLUMEUP, -1},
      {SDLK_EXCLAIM, -1},  // a shifted character is never a keycode of its own
  };
  // Letters, digits and unshifted punctuation map to their own character as the index. Special
  // keys map to the keys constants, and keycodes with no index give -1.
  for (const Case& c : cases) EXPECT_EQ(vorl::VorlKeyFromSdlKeycode(c.sdl), c.want) << c.sdl;
}

// Collects each line the log produces. The test clears it first, since it lives for the whole
// process.
std::vector<std::string> g_lines;
void Collect(const std::string& line) { g_lines.push_back(line); }

static const char kLogModule[] = "vorltest";

TEST(Log, LinesAreTaggedWithModuleAndLine) {
  g_lines.clear();
  // Logging is routed to Collect and reset to nullptr before any assertion, so a failing check
  // cannot leave later tests logging into g_lines.
  LogToFunction(Collect, false);
  __LogfObject("core", 42).__Logf("value %d of %s\n", 7, "x");
  // An empty call still writes the module:line tag.
  __LogfObject("core", 43).__Logf();
  const std::string long_text(5000, 'y');
  __LogfObject("core", 44).__Logf("%s", long_text.c_str());
  // The macro picks up the kLogModule in scope, so this line is tagged "vorltest". Its line number
  // varies, so only the prefix and the 16-character ending are checked.
  LOGF("from the macro");
  LogToFunction(nullptr, false);
  ASSERT_EQ(g_lines.size(), 4u);
  EXPECT_EQ(g_lines[0], "core:42: value 7 of x\n");
  EXPECT_EQ(g_lines[1], "core:43: ");
  EXPECT_TRUE(g_lines[2] == "core:44: " + long_text) << g_lines[2].size();
  EXPECT_EQ(g_lines[3].rfind("vorltest:", 0), 0u) << g_lines[3];
  EXPECT_EQ(g_lines[3].substr(g_lines[3].size() - 16), ": from the macro");
}

TEST(LogDeathTest, AssertionFailureReportsAndAborts) {
  // The report names the place twice, in the tag and in the message, before the expression, and
  // the process then dies.
  EXPECT_DEATH(__AssertionFailure("core", 9, "window()->Create(width, height, false, gws)"),
               "core:9: Assertion failed at core:9 - window\\(\\)->Create");
}

}  // namespace
