/*
 * Runs the host with a 1024 by 768 window and the command line.
 */
#include "core/host.h"

int main(int argc, char** argv) {
  RunHost("Template", "CURLMUDG.ttf", 1024, 768, argc, argv);
  return 0;
}
