#pragma once
// Writes validated content as the shipped database: the fifteen tables and their rows.
#include <string>

#include "tools/content/ContentModel.h"

namespace content {

// The schema the game reads (and nothing else creates).
extern const char* const kSchema;

// Creates the database at `path` (replacing it atomically) from content that passed
// Validate. False with `error` on failure.
bool WriteDatabase(const Content& content, const std::string& path, std::string& error);

}  // namespace content
