#pragma once
// Reads the text sources of the content folder into a Content value.
#include <string>
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

// `text` without the spaces, tabs and carriage returns at either end.
std::string Trim(const std::string& text);

// Loads every *.txt file of `dir` (by file name). False, with a problem, when `dir` is unreadable.
bool ReadSourceDir(const std::string& dir, SourceFiles& files, std::vector<Problem>& problems);

// Parses all sources; syntax mistakes are added to `problems` and parsing goes on with the
// next line. Positions name the file as `displayDir`/name (or just the name).
Content ParseContent(const SourceFiles& files, const std::string& displayDir, std::vector<Problem>& problems);

// The item catalogue alone (the picture renderer needs nothing else).
std::vector<ItemDef> ParseItems(const std::string& text, const std::string& file,
                                std::vector<Problem>& problems);

// Splits a picture text into its emoji: "💧" -> {"💧"}, "🍫+📦" -> {"🍫", "📦"}.
std::vector<std::string> SplitPicture(const std::string& picture);

}  // namespace content
