// Which of SDL's renderers shows the game's frames. OpenGL on a software
// rasteriser (Mesa's llvmpipe, softpipe or swrast on a machine without a
// GPU) is slower than SDL's own software renderer and costs more memory, so
// `auto` takes the software renderer there and the accelerated one anywhere
// else. The choice itself is plain text handling; the SDL half lives with
// the SDL platform.
#pragma once

namespace quorbital {

enum class RendererChoice { Auto, Accelerated, Software };

// "auto", "accelerated" or "software"; false for anything else.
bool ParseRendererChoice(const char* text, RendererChoice& choice);

// True when an OpenGL renderer string names a rasteriser that runs on the CPU.
bool IsSoftwareRasteriser(const char* glRenderer);

}  // namespace quorbital
