#pragma once
// Item pictures drawn by hand as SVG (for items no emoji shows well), rasterised with rsvg-convert.
#include <string>

// True when the catalogue's picture text names a drawing ("mud.svg") rather than emoji.
bool IsDrawing(const std::string& picture);

// A text that changes whenever the drawing's file changes, for the up-to-date check.
std::string DrawingFingerprint(const std::string& svgPath);

// Writes a `size` x `size` PNG of the drawing with `rsvgConvert`. False with `error` on failure.
bool RenderDrawing(const std::string& rsvgConvert, const std::string& svgPath, int size,
                   const std::string& pngPath, std::string& error);
