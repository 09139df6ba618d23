/*
 * Keeps owned child frames in a vector sorted by depth, with a per-child counter breaking ties.
 * Children are drawn in that order, receive key events front to back, and all get to think.
 * Render, OnKeyEvent and Think iterate over a copy of the list and compare a revision counter,
 * which every sort and removal bumps, so children removed by a callback are skipped without
 * breaking the loop. SetPosition offers each visible child the full tableau size and places it so
 * that its anchor point lands at its fractional position.
 */
#include "vorl/tableau_frame.h"

#include <algorithm>
#include <cmath>

#include "vorl/pixel_projection.h"
#include "vorl/window.h"

TableauFrame::~TableauFrame() {
  for (const Child& child : children_) delete child.frame;
}

TableauFrame::Child* TableauFrame::Find(ListId id) {
  for (Child& child : children_) {
    if (child.id == id) return &child;
  }
  return nullptr;
}

// A snapshot entry counts only while the same id still holds the same frame.
bool TableauFrame::Holds(ListId id, const VorlFrame* frame) const {
  return std::any_of(children_.begin(), children_.end(),
                     [&](const Child& child) { return child.id == id && child.frame == frame; });
}

void TableauFrame::Sort() {
  std::sort(children_.begin(), children_.end(), [](const Child& a, const Child& b) {
    // std::sort is not stable, but each child's order value is unique, so equal depths still keep
    // their adding or moving sequence.
    return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
  });
  ++revision_;
}

void TableauFrame::Render() const {
  // A child's drawing may run scripts that add or remove children; walk a
  // copy and skip the ones that left meanwhile.
  const std::vector<Child> snapshot = children_;
  const long revision = revision_;
  for (const Child& child : snapshot) {
    // The linear Holds search runs only once the list has changed during the walk.
    if (revision != revision_ && !Holds(child.id, child.frame)) continue;
    if (child.frame->IsHidden()) continue;
    // Each child starts from the window's pixel projection, whatever the previous child left
    // behind.
    vorl::ResetPixelProjection(window()->GetWidth(), window()->GetHeight());
    child.frame->Render();
  }
}

bool TableauFrame::OnKeyEvent(const KeyEvent& event) {
  const std::vector<Child> snapshot = children_;
  const long revision = revision_;
  // The walk goes in reverse, so the frontmost child sees the event first, and the first child
  // that handles it stops the walk.
  for (auto child = snapshot.rbegin(); child != snapshot.rend(); ++child) {
    if (revision != revision_ && !Holds(child->id, child->frame)) continue;
    if (!child->frame->IsHidden() && child->frame->OnKeyEvent(event)) return true;
  }
  return false;
}

void TableauFrame::Think() {
  const std::vector<Child> snapshot = children_;
  const long revision = revision_;
  for (const Child& child : snapshot) {
    if (revision != revision_ && !Holds(child.id, child.frame)) continue;
    // Unlike Render and OnKeyEvent, hidden children also think here.
    child.frame->Think();
  }
}

void TableauFrame::SetPosition(int x, int y, int clip_x1, int clip_y1, int clip_x2, int clip_y2) {
  VorlFrame::SetPosition(x, y, clip_x1, clip_y1, clip_x2, clip_y2);
  const int width = GetWidth();
  const int height = GetHeight();
  for (const Child& child : children_) {
    VorlFrame* frame = child.frame;
    if (frame->IsHidden()) continue;
    // Each child is offered the whole tableau size, not just the space left at its position.
    frame->UpdateSize(width, height);
    const int child_x =
        x + static_cast<int>(std::lround(child.x * width - child.anchor_x * frame->GetWidth()));
    const int child_y =
        y + static_cast<int>(std::lround(child.y * height - child.anchor_y * frame->GetHeight()));
    frame->SetPosition(child_x, child_y, clip_x1, clip_y1, clip_x2, clip_y2);
  }
}

// A tableau takes exactly the space it is offered, whatever its children's sizes.
void TableauFrame::RecomputeSize(int width, int height) { SetSize(width, height); }

void TableauFrame::SetWindow(VorlWindow* window) {
  VorlFrame::SetWindow(window);
  for (const Child& child : children_) child.frame->SetWindow(window);
}

ListId TableauFrame::AddChild(VorlFrame* frame, float x, float y, float anchor_x, float anchor_y,
                              int depth) {
  const ListId id = next_id_++;
  // Ids start at 1 and are never reused within a tableau, so a stale id finds nothing.
  children_.push_back(Child{id, frame, x, y, anchor_x, anchor_y, depth, next_order_++});
  // A new child immediately joins whichever window the tableau is in.
  frame->SetWindow(window_);
  Sort();
  return id;
}

void TableauFrame::MoveChild(ListId id, float x, float y) {
  Child* child = Find(id);
  if (child == nullptr) return;
  child->x = x;
  child->y = y;
}

void TableauFrame::MoveChild(ListId id, int depth) {
  Child* child = Find(id);
  if (child == nullptr) return;
  child->depth = depth;
  // A moved child is drawn after (in front of) those already at its new depth.
  child->order = next_order_++;
  Sort();
}

VorlFrame* TableauFrame::RemoveChildNoDelete(ListId id) {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [id](const Child& child) { return child.id == id; });
  if (found == children_.end()) return nullptr;
  VorlFrame* frame = found->frame;
  children_.erase(found);
  // The bump lets snapshot walks in progress skip this child. The caller owns the returned frame
  // from here on.
  ++revision_;
  return frame;
}

std::vector<const VorlFrame*> TableauFrame::ChildrenInDrawOrder() const {
  std::vector<const VorlFrame*> frames;
  for (const Child& child : children_) frames.push_back(child.frame);
  return frames;
}
