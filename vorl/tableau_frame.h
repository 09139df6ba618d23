// A frame that holds children at relative positions and depths. Children are
// drawn in ascending depth (a larger depth is in front); equal depths keep the
// order in which they were added or last moved to that depth.
#pragma once

#include <vector>

#include "vorl/frame.h"

using ListId = int;

class TableauFrame : public VorlFrame {
 public:
  TableauFrame() = default;
  ~TableauFrame() override;  // deletes the children it still holds

  const char* GetTypeName() const override { return "TableauFrame"; }
  void Render() const override;
  bool OnKeyEvent(const KeyEvent& event) override;
  void Think() override;
  void SetPosition(int x, int y, int clip_x1, int clip_y1, int clip_x2, int clip_y2) override;
  void RecomputeSize(int width, int height) override;
  void SetWindow(VorlWindow* window) override;

  // Takes ownership of `frame`. (x, y): the point of the tableau, as fractions
  // of its size, where the child's anchor goes; (anchor_x, anchor_y): that
  // anchor as fractions of the child's size.
  ListId AddChild(VorlFrame* frame, float x, float y, float anchor_x, float anchor_y, int depth);
  void MoveChild(ListId id, float x, float y);
  void MoveChild(ListId id, int depth);
  // Gives the child up without deleting it; null for an id it doesn't hold.
  VorlFrame* RemoveChildNoDelete(ListId id);

  // Children in drawing order, for tests and tools.
  std::vector<const VorlFrame*> ChildrenInDrawOrder() const;

 private:
  struct Child {
    ListId id;
    VorlFrame* frame;
    float x, y, anchor_x, anchor_y;
    int depth;
    long order;  // tie-break among equal depths
  };
  Child* Find(ListId id);
  bool Holds(ListId id, const VorlFrame* frame) const;
  void Sort();

  std::vector<Child> children_;  // kept in drawing order
  ListId next_id_ = 1;
  long next_order_ = 0;
  long revision_ = 0;  // counts changes of the child list
};
