// The one OpenGL window.
#pragma once

#include <string>
#include <vector>

class VorlFrame;

struct VorlWindowSettings {
  int fullscreen_mode;  // 0: windowed
  bool resizable;
  int min_width;
  int min_height;
  float aspect;          // width / height
  float inverse_aspect;  // height / width
};

class VorlWindow {
 public:
  void SetTitle(const std::string& title);
  // Opens the window with an OpenGL compatibility context; false on failure.
  bool Create(int width, int height, bool fullscreen, const VorlWindowSettings& settings);
  // Takes ownership of a top-level frame, placed like a tableau child.
  void AddFrame(VorlFrame* frame, float x, float y, float anchor_x, float anchor_y, int depth);
  // Closes the window and deletes its frames.
  void Destroy();

  bool IsOpen() const;
  int GetWidth() const;
  int GetHeight() const;

  // Swap synchronisation: set `vsync` and clear `vsync_applied`; the next
  // System::Think() applies it.
  bool vsync = false;
  bool vsync_applied = true;

  // Library internals.
  void RenderFrames();
  void Present();
  void MarkClosed();

 private:
  struct TopFrame {
    VorlFrame* frame;
    float x, y, anchor_x, anchor_y;
    int depth;
  };
  std::vector<TopFrame> frames_;
  bool open_ = false;
  int width_ = 0;
  int height_ = 0;
};

VorlWindow* window();
