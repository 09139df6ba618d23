// The one OpenGL window.
#pragma once

#include <string>
#include <vector>

class VorlFrame;
struct KeyEvent;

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
  // The window is windowed and of fixed size unless `fullscreen`; the
  // settings' minimum size and aspect only matter to resizable windows, which
  // this library doesn't make.
  bool Create(int width, int height, bool fullscreen, const VorlWindowSettings& settings);
  // Takes ownership of a top-level frame, placed like a tableau child; larger
  // depths are drawn in front.
  void AddFrame(VorlFrame* frame, float x, float y, float anchor_x, float anchor_y, int depth);
  // Closes the window: it disappears and IsOpen() turns false. Its frames and
  // its OpenGL context stay until System::ShutDown(), because frames that
  // others own may still sit in the frame tree and OpenGL objects may still
  // be released until then.
  void Destroy();

  bool IsOpen() const;
  // The buffer to read the frame last shown from (GL_FRONT or GL_BACK).
  unsigned PresentedFrameBuffer() const { return presented_buffer_; }
  int GetWidth() const;
  int GetHeight() const;

  // Swap synchronisation: set `vsync` and clear `vsync_applied`; the next
  // System::Think() applies it.
  bool vsync = false;
  bool vsync_applied = true;

  // Library internals, driven by System.
  void ThinkFrames();
  void RenderFrames();
  void Present();
  // Offers a key event to the frames, front to back, until one uses it.
  bool OnKeyEvent(const KeyEvent& event);
  // Deletes the frames and closes the platform window for good.
  void Release();

 private:
  struct TopFrame {
    VorlFrame* frame;
    float x, y, anchor_x, anchor_y;
    int depth;
  };
  std::vector<TopFrame> frames_;
  std::string title_;
  unsigned ProbePresentedBuffer();
  unsigned presented_buffer_ = 0;
  bool open_ = false;
  int width_ = 0;
  int height_ = 0;
};

VorlWindow* window();
