// Segment records turned into the bar frame's quads.
#include "diag/perfbar.h"

#include <gtest/gtest.h>

namespace {
TEST(PerfbarQuadsTest, PlacesColumnsByDepthAndTimeByHeight) {
  const float start = 1000000;
  const std::vector<PerfRecord> finished = {
      {start, start + 1000000.0f / 60, 0, 0, 0.5f, 0},  // the host's outermost segment
      {start + 100, start + 200, 1, 0, 0, 1},           // a script segment inside it
  };
  const std::vector<PerfQuad> quads = PerfbarQuads(finished, start);
  ASSERT_EQ(quads.size(), 3u);

  const PerfQuad& host = quads[0];
  EXPECT_FLOAT_EQ(host.x[0], 0.99f);
  EXPECT_FLOAT_EQ(host.x[1], 0.981f);
  EXPECT_FLOAT_EQ(host.y[0], 0);
  EXPECT_NEAR(host.y[2], 0.85714287f, 1e-5);  // a sixtieth of a second ends at the mark
  EXPECT_EQ(host.b, 0.5f);

  const PerfQuad& script = quads[1];
  EXPECT_FLOAT_EQ(script.x[0], 0.98f);
  EXPECT_FLOAT_EQ(script.x[1], 0.971f);
  EXPECT_FLOAT_EQ(script.y[0], 100 * 0.000051428575f);

  const PerfQuad& mark = quads[2];
  EXPECT_EQ(mark.r + mark.g + mark.b, 3);
  EXPECT_FLOAT_EQ(mark.x[0], 1);
  EXPECT_FLOAT_EQ(mark.x[2], 0.97f);  // left of both columns
  EXPECT_FLOAT_EQ(mark.y[0], 0.85714287f);
  EXPECT_FLOAT_EQ(mark.y[1], 0.86614287f);
}

TEST(PerfbarQuadsTest, MarkAloneWithoutSegments) {
  const std::vector<PerfQuad> quads = PerfbarQuads({}, 0);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].x[2], 0.99f);
}
}  // namespace
