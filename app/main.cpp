/*
 * Passes the arguments after the program name to app::RunApp and exits with its result.
 */
#include <SDL_main.h>

#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
  // With argc 0 the range is empty instead of starting past its end.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return app::RunApp(args);
}
