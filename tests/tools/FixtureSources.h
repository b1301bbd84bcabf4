#pragma once
// The content tests start from the small fixture sources and compare problem listings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/content/ContentParser.h"

namespace fixture {

inline content::SourceFiles FixtureFiles() {
  content::SourceFiles files;
  std::vector<content::Problem> problems;
  EXPECT_TRUE(content::ReadSourceDir(TA_SOURCE_DIR "/tests/fixtures/content", files, problems));
  return files;
}

// Every problem as "file:line: message", one a line.
inline std::string Listing(const std::vector<content::Problem>& problems) {
  std::string text;
  for (const auto& problem : problems) text += problem.ToString() + "\n";
  return text;
}

}  // namespace fixture
