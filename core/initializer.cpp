#include "core/initializer.h"

#include <map>

namespace {
// Created on first use so that registrations from any module's static
// initialisation find it ready.
std::multimap<int, InitializerCallback>& Registry() {
  static std::multimap<int, InitializerCallback> registry;
  return registry;
}
}  // namespace

Initializer::Initializer(InitializerCallback callback, int priority) {
  Registry().emplace(priority, callback);  // after entries of equal priority
}

void RunInitializers(int* argc, char*** argv) {
  for (const auto& entry : Registry()) entry.second(argc, argv);
}
