#pragma once
// Release order: the refresh at start writes a player's progress back by row position, so
// every table it writes that way keeps each released row where it was. Each release records
// its rows in content/releases/<version>.tsv; the next build places its rows after them and
// refuses content that would move or drop one.
#include <string>
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

// Reads the newest release file of `dir` (the highest <version>.tsv). A folder without one
// gives version 0. False, with problems, when a file cannot be read or parsed.
bool ReadNewestRelease(const std::string& dir, Release& release, std::vector<Problem>& problems);
Release ParseRelease(const std::string& text, const std::string& file, int version,
                     std::vector<Problem>& problems);
std::string FormatRelease(const Release& release);

// `current` labels placed after `released` labels of `table`: each released label keeps its
// position (one no longer in `current` too, as a retired row), new labels follow in their order.
struct PlacedLabel {
  std::string label;
  bool retired = false;
};
std::vector<PlacedLabel> PlaceAfterRelease(const Release& released, const std::string& table,
                                           const std::vector<std::string>& current);

// A digest of everything the content puts into the database except its version.
std::string ContentFingerprint(const Content& content);

// What this content would record as its release: its version, fingerprint and rows (each
// row's pos is the source it comes from).
Release ReleaseOf(const Content& content);

// Released rows moved or dropped, and content changed without raising the version.
void CheckReleaseOrder(const Content& content, std::vector<Problem>& problems);

}  // namespace content
