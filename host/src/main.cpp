#include "lib.h"

int main(int argc, char** argv) {
  vantorell::run(argc, argv);
  return 0;  // after a hand-off to the launcher
}
