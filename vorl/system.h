// The library's clock and main pump.
#pragma once

#include <cstdint>

class System {
 public:
  // Once, before anything else of the library.
  static void Init();
  // Last, after everything else of the library is gone.
  static void ShutDown();

  // Once a frame: takes input, calls the listening key listeners, lays out and
  // renders the window's frames and presents them. Paces with vsync where the
  // display has it, otherwise sleeps to about 60 frames a second; the
  // environment variable VORL_UNPACED=1 turns pacing off (benchmarks).
  void Think();

  int GetTime() const;                // milliseconds
  std::int64_t GetTimeMicro() const;  // microseconds

 private:
  void ProcessEvents();
  void ApplySwapInterval();
  void Pace();

  bool unpaced_ = false;
  bool pending_close_ = false;         // the user asked to close the window
  bool vsync_active_ = false;          // the display took a swap interval of 1
  std::int64_t next_frame_micro_ = 0;  // when the next paced frame is due
};

System* system();
