/*
 * Turns the text of a renderer setting into a RendererChoice, and tells from an OpenGL renderer
 * string whether it runs on the CPU.
 */
#include "platform/renderer_choice.h"

#include <cstring>

namespace quorbital {

namespace {

// Mesa's rasterisers that run on the CPU, as they name themselves.
const char* const kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "swrast"};

}  // namespace

bool ParseRendererChoice(const char* text, RendererChoice& choice) {
    // Matching is exact and case-sensitive: "Auto" or " auto" returns false and leaves choice
    // untouched.
    if (std::strcmp(text, "auto") == 0) choice = RendererChoice::Auto;
    else if (std::strcmp(text, "accelerated") == 0) choice = RendererChoice::Accelerated;
    else if (std::strcmp(text, "software") == 0) choice = RendererChoice::Software;
    else return false;
    return true;
}

bool IsSoftwareRasteriser(const char* glRenderer) {
    if (!glRenderer) return false;
    // A rasteriser's name may appear anywhere in the string, with other words around it.
    for (const char* name : kSoftwareRasterisers)
        if (std::strstr(glRenderer, name)) return true;
    return false;
}

}  // namespace quorbital
