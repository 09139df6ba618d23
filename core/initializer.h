// Start-up callbacks that modules register from static initialisation, run by
// the entry point in ascending priority (equal priorities in registration order).
#pragma once

using InitializerCallback = void (*)(int* argc, char*** argv);

class Initializer {
 public:
  Initializer(InitializerCallback callback, int priority);
};

void RunInitializers(int* argc, char*** argv);
