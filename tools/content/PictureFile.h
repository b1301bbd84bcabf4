#pragma once
// Reads a rendered item picture for the content checks.
#include <string>

#include "tools/content/PictureLikeness.h"

namespace content {

// False with `error` when the file is missing or is no picture.
bool LoadPicture(const std::string& path, RgbaImage& image, std::string& error);

}  // namespace content
