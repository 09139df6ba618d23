// A library frame that sits in the root tableau without being owned by it:
// it joins the tableau when constructed and leaves it, undeleted, when
// destroyed by whoever owns it (a script object or the script state).
#pragma once

#include <utility>

#include "core/host.h"
#include "vorl/tableau_frame.h"

template <typename T>
class Destroyable : public T {
 public:
  template <typename... Args>
  explicit Destroyable(Args&&... args) : T(std::forward<Args>(args)...) {
    id = root_tableau->AddChild(this, 0.5f, 0.5f, 0.5f, 0.5f, 0);
  }
  ~Destroyable() override { root_tableau->RemoveChildNoDelete(id); }

  void SetLayer(int depth) { root_tableau->MoveChild(id, depth); }

 protected:
  ListId id;
};
