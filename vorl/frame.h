// The frame hierarchy. A parent lays a frame out with UpdateSize (the space it
// offers), places it with SetPosition (pixels, top-left origin, with a clip
// rectangle) and draws it with Render.
#pragma once

#include <string>

struct KeyEvent;
class VorlWindow;

class VorlFrame {
 public:
  VorlFrame() = default;
  VorlFrame(const VorlFrame&) = delete;
  VorlFrame& operator=(const VorlFrame&) = delete;
  virtual ~VorlFrame();

  virtual const char* GetTypeName() const { return "VorlFrame"; }
  virtual void Render() const {}
  // True when the frame used the event.
  virtual bool OnKeyEvent(const KeyEvent&) { return false; }
  virtual void Think() {}
  virtual void SetPosition(int x, int y, int clip_x1, int clip_y1, int clip_x2, int clip_y2);
  virtual bool IsFocusMagnet() const { return false; }
  virtual bool IsPointVisible(int x, int y) const;
  virtual bool IsPointVisibleInFocusFrame(int x, int y) const { return IsPointVisible(x, y); }
  // Sets the frame's own size for the offered space. A bare frame takes it all.
  virtual void RecomputeSize(int width, int height);
  virtual void OnWindowResize() { DirtySize(); }
  virtual std::string GetContextStringHelper() const { return GetTypeName(); }
  virtual void SetWindow(VorlWindow* window) { window_ = window; }

  // Lays the frame out for the offered space when that space changed or the
  // frame was marked dirty since its last layout.
  void UpdateSize(int width, int height);
  // Asks for a new layout at the next UpdateSize.
  void DirtySize() { dirty_ = true; }
  bool IsSizeDirty() const { return dirty_; }

  void Hide() { hidden_ = true; }
  void Show() { hidden_ = false; }
  bool IsHidden() const { return hidden_; }

  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetClipX1() const { return clip_x1_; }
  int GetClipY1() const { return clip_y1_; }
  int GetClipX2() const { return clip_x2_; }
  int GetClipY2() const { return clip_y2_; }

 protected:
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  VorlWindow* window_ = nullptr;

 private:
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  int clip_x1_ = 0, clip_y1_ = 0, clip_x2_ = 0, clip_y2_ = 0;
  int offered_width_ = -1, offered_height_ = -1;
  bool dirty_ = true;
  bool hidden_ = false;
};
