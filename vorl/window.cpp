/*
 * Wraps the single platform window and keeps its top-level frames in one list sorted by depth.
 * System drives each frame through ThinkFrames, RenderFrames and Present, and sends key events
 * through OnKeyEvent. Create also finds out which buffer holds the frame last shown. Destroy only
 * hides the window, while Release deletes the frames and closes it.
 */
#include "vorl/window.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "vorl/frame.h"
#include "vorl/pixel_projection.h"
#include "vorl/platform.h"

void VorlWindow::SetTitle(const std::string& title) {
  title_ = title;
  vorl::platform()->SetTitle(title);
}

bool VorlWindow::Create(int width, int height, bool fullscreen, const VorlWindowSettings&) {
  if (open_) return false;
  // The platform may change width and height through the pointers, and its values are the ones
  // stored.
  if (!vorl::platform()->OpenWindow(title_, fullscreen, &width, &height)) return false;
  width_ = width;
  height_ = height;
  open_ = true;
  presented_buffer_ = ProbePresentedBuffer();
  // The new context's swap interval is the driver's; set ours next frame.
  vsync_applied = false;
  return true;
}

// Some drivers (Mesa's software rasteriser among them) give nothing back from
// the front buffer of a double-buffered window but keep the back buffer intact
// across a swap. One nearly black frame tells which buffer to read.
unsigned VorlWindow::ProbePresentedBuffer() {
  // Blue at 1/255 marks the frame, so a buffer reads back as holding it only when its blue byte is
  // exactly 1.
  glClearColor(0, 0, 1.0f / 255, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  vorl::platform()->SwapBuffers();
  // If neither buffer reads back the mark, GL_FRONT is kept.
  unsigned found = GL_FRONT;
  for (GLenum buffer : {GL_FRONT, GL_BACK}) {
    unsigned char pixel[4] = {0, 0, 0, 0};
    glReadBuffer(buffer);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    if (pixel[2] == 1) {
      found = buffer;
      break;
    }
  }
  glReadBuffer(GL_BACK);
  return found;
}

void VorlWindow::AddFrame(VorlFrame* frame, float x, float y, float anchor_x, float anchor_y,
                          int depth) {
  frames_.push_back(TopFrame{frame, x, y, anchor_x, anchor_y, depth});
  // The sort is stable, so frames of equal depth keep the order they were added in. A later-added
  // frame is then drawn over earlier ones and gets key events before them.
  std::stable_sort(frames_.begin(), frames_.end(),
                   [](const TopFrame& a, const TopFrame& b) { return a.depth < b.depth; });
  frame->SetWindow(this);
}

void VorlWindow::Destroy() {
  open_ = false;
  vorl::platform()->HideWindow();
}

bool VorlWindow::IsOpen() const { return open_; }
int VorlWindow::GetWidth() const { return width_; }
int VorlWindow::GetHeight() const { return height_; }

void VorlWindow::ThinkFrames() {
  for (const TopFrame& top : frames_) top.frame->Think();
}

void VorlWindow::RenderFrames() {
  glViewport(0, 0, width_, height_);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const TopFrame& top : frames_) {
    VorlFrame* frame = top.frame;
    if (frame->IsHidden()) continue;
    frame->UpdateSize(width_, height_);
    // For example, x 0.5 in an 800-pixel window with anchor_x 0.5 and a 200-pixel frame gives 400
    // - 100 = 300.
    const int x = static_cast<int>(std::lround(top.x * width_ - top.anchor_x * frame->GetWidth()));
    const int y =
        static_cast<int>(std::lround(top.y * height_ - top.anchor_y * frame->GetHeight()));
    frame->SetPosition(x, y, 0, 0, width_, height_);
    // The projection is reset before each top frame, so each one starts from the window's pixel
    // projection.
    vorl::ResetPixelProjection(width_, height_);
    frame->Render();
  }
}

void VorlWindow::Present() { vorl::platform()->SwapBuffers(); }

bool VorlWindow::OnKeyEvent(const KeyEvent& event) {
  // Walking backwards visits the frontmost frames first.
  for (auto top = frames_.rbegin(); top != frames_.rend(); ++top) {
    if (!top->frame->IsHidden() && top->frame->OnKeyEvent(event)) return true;
  }
  return false;
}

void VorlWindow::Release() {
  // The window owns these frames and deletes them here.
  for (const TopFrame& top : frames_) delete top.frame;
  frames_.clear();
  open_ = false;
  vorl::platform()->CloseWindow();
}

VorlWindow* window() {
  static VorlWindow instance;
  return &instance;
}
