// ta-content-report DATABASE: what the shipped content holds, world by world.
#include <cstdio>
#include <string>

#include "tools/report/ShippedContent.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ta-content-report path/to/game.db\n");
    return 2;
  }
  report::Shipped shipped;
  std::string error;
  if (!report::ReadShipped(argv[1], shipped, error)) {
    std::fprintf(stderr, "ta-content-report: %s\n", error.c_str());
    return 1;
  }
  std::fputs(report::ContentReport(shipped).c_str(), stdout);
  return 0;
}
