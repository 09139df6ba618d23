// Performance bars: coloured bars at the right edge of the window showing how
// long the marked stretches of the last frame took.
#pragma once

#include <vector>

#include "vorl/frame.h"

// Marks a stretch from construction to destruction. Segments must nest.
class PerfSegment {
 public:
  PerfSegment(float r, float g, float b);
  ~PerfSegment();
  PerfSegment(const PerfSegment&) = delete;
  PerfSegment& operator=(const PerfSegment&) = delete;
};

// The script class Perfbar_Init: a segment that the script ends with Destroy().
class PerfBarManager {
 public:
  PerfBarManager(float r, float g, float b);
  ~PerfBarManager();
  PerfBarManager(const PerfBarManager&) = delete;
  PerfBarManager& operator=(const PerfBarManager&) = delete;
  void Destroy();

 private:
  PerfSegment* segment_;
};

// Draws the bars (when shown) and starts the next measuring period.
class Perfbar : public VorlFrame {
 public:
  void Render() const override;
};

void Perfbar_Set(bool shown);

// One finished segment, and the quads the bar frame draws for a period.
struct PerfRecord {
  float start, end;
  float r, g, b;
  int depth;
};
struct PerfQuad {
  float r, g, b;
  float x[4], y[4];
};
std::vector<PerfQuad> PerfbarQuads(const std::vector<PerfRecord>& finished, float frame_start);
