// Texts laid out on a page: each line at its place, in its font and size.
#pragma once

#include <cstdint>
#include <span>

#include "main_form.h"

namespace quorbital {

enum class PageFont { Small, Yellow, Large };  // small green, small yellow, large green

struct PageLine {
    int32_t x;
    int32_t y;
    PageFont font;
    int32_t scale;  // percent
    const char* text;
};

// Draws one line; the text is copied first, since drawing upper-cases it.
void DrawPageLine(MainForm& form, const PageLine& line);
void DrawPageLines(MainForm& form, std::span<const PageLine> lines);

// The two information pages, line by line in the order they are drawn.
std::span<const PageLine> InstructionsPageLines();
std::span<const PageLine> CreditsPageLines();

}  // namespace quorbital
