// The floor for the host's frame benchmark: a bare SDL2 + OpenGL program that
// opens the same window and presents empty frames as fast as it can.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1024, 768, SDL_WINDOW_OPENGL);
  if (!window) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  // Swaps do not wait for the display's refresh, so fps measures how fast empty frames can be
  // presented rather than the refresh rate.
  SDL_GL_SetSwapInterval(0);
  double first_frame_ms = 0;
  auto loop_start = start;
  for (int i = 0; i < frames; ++i) {
    SDL_Event event;
    // Events are drained and ignored each frame.
    while (SDL_PollEvent(&event)) {
    }
    glViewport(0, 0, 1024, 768);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // first_frame_ms spans start-up to the first swap, including SDL and context creation. The
    // rate is timed from that swap, so it divides frames - 1 by the remaining time; for example,
    // 300 frames give 299 frames over loop_s.
    if (i == 0) {
      loop_start = std::chrono::steady_clock::now();
      first_frame_ms = std::chrono::duration<double, std::milli>(loop_start - start).count();
    }
  }
  const double loop_s =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - loop_start).count();
  std::printf("first_frame_ms %.1f\nfps %.1f\n", first_frame_ms, (frames - 1) / loop_s);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
