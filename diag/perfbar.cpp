/*
 * Times nested stretches of a frame. PerfSegment pushes its start and depth onto pstack, and on
 * destruction moves the finished record into pfinished. Perfbar::Render, run once per frame, turns
 * the records into quads, requires every segment to be closed, then clears the records and
 * restarts the period clock. PerfBarManager lets scripts hold a segment on the heap.
 */
#include "diag/perfbar.h"

#include <epoxy/gl.h>

#include <stack>
#include <utility>

#include "diag/debug.h"
#include "vorl/system.h"

static const char kLogModule[] = "perfbar";

namespace {
std::stack<std::pair<const PerfSegment*, PerfRecord>> pstack;
std::vector<PerfRecord> pfinished;
float pframe_start = 0;
bool perfbar_shown = false;

// One sixtieth of a second spans six sevenths of the window's height.
constexpr float kSecondsScale = 0.000051428575f;
constexpr float kMarkTop = 0.85714287f;
constexpr float kMarkBottom = 0.86614287f;

float NowMicro() { return static_cast<float>(system()->GetTimeMicro()); }
}  // namespace

PerfSegment::PerfSegment(float r, float g, float b) {
  // Depth is the number of segments still open, so the outermost segment gets 0 and the column at
  // the far right.
  PerfRecord record{NowMicro(), 0, r, g, b, static_cast<int>(pstack.size())};
  pstack.push({this, record});
}

PerfSegment::~PerfSegment() {
  CHECK(pstack.top().first == this);
  PerfRecord record = pstack.top().second;
  pstack.pop();
  record.end = NowMicro();
  pfinished.push_back(record);
}

PerfBarManager::PerfBarManager(float r, float g, float b) : segment_(new PerfSegment(r, g, b)) {}

// A manager collected without Destroy() leaves its segment open on purpose:
// the bar frame then reports the unbalanced segment.
PerfBarManager::~PerfBarManager() = default;

void PerfBarManager::Destroy() {
  delete segment_;
  segment_ = nullptr;
}

void Perfbar_Set(bool shown) { perfbar_shown = shown; }

std::vector<PerfQuad> PerfbarQuads(const std::vector<PerfRecord>& finished, float frame_start) {
  std::vector<PerfQuad> quads;
  int columns = 0;
  for (const PerfRecord& record : finished) {
    // Each depth moves one hundredth of the width to the left; depth 2 spans x from 0.97 to 0.961.
    const float x0 = 0.99f - record.depth * 0.01f;
    const float x1 = x0 - 0.009f;
    const float y0 = (record.start - frame_start) * kSecondsScale;
    const float y1 = (record.end - frame_start) * kSecondsScale;
    quads.push_back({record.r, record.g, record.b, {x0, x1, x1, x0}, {y0, y0, y1, y1}});
    if (record.depth + 1 > columns) columns = record.depth + 1;
  }
  // A white mark at the height of a sixtieth of a second spans every used column; with 3 columns
  // it runs from x 1 to 0.96.
  const float xm = 0.99f - columns * 0.01f;
  quads.push_back({1, 1, 1, {1, 1, xm, xm}, {kMarkTop, kMarkBottom, kMarkBottom, kMarkTop}});
  return quads;
}

void Perfbar::Render() const {
  if (perfbar_shown) {
    CHECK(pstack.empty());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 1, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    for (const PerfQuad& quad : PerfbarQuads(pfinished, pframe_start)) {
      glColor3f(quad.r, quad.g, quad.b);
      for (int i = 0; i < 4; ++i) glVertex2f(quad.x[i], quad.y[i]);
    }
    glEnd();
  }
  CHECK(pstack.empty());
  pfinished.clear();
  pframe_start = NowMicro();
}
