#pragma once
// Refuses content that breaks what the game relies on, naming the file and line of each mistake.
#include <string>
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

struct ValidateOptions {
  // When set, every used label must have <picturesDir>/<label>.png.
  std::string picturesDir;
  // When set, the newest release recorded there (<version>.tsv) fixes the order of the rows
  // the refresh writes back by position, and the version must rise with the content.
  std::string releasesDir;
};

std::vector<Problem> Validate(const Content& content, const ValidateOptions& options = {});

// Parses and validates a content folder: every problem found, syntax and rules alike.
std::vector<Problem> ValidateDir(const std::string& dir, const ValidateOptions& options,
                                 Content* parsed = nullptr);

}  // namespace content
