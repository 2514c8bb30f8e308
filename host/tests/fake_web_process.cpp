// Stands in for the web engine's web process where the tests end a page's
// processes. Started as PROGRAM ID CONNECTION ID_SOCKET MODE, like the real
// one, it writes its id to ID_SOCKET and closes it (MODE "tells") or hangs
// before (MODE "hangs"); either way it then stops itself, alive and no step
// further, until it is ended.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const int id_socket = std::atoi(argv[3]);
  if (std::strcmp(argv[4], "tells") == 0) {
    const char byte = 0;
    if (write(id_socket, &byte, 1) != 1) return 3;
    close(id_socket);
  } else if (std::strcmp(argv[4], "hangs") != 0) {
    return 2;
  }
  for (;;) raise(SIGSTOP);
}
