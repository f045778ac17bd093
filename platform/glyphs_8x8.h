// The 8x8 glyphs of the big-letter renderer. The PC draws these from its ROM
// font; this terminal build has none, so the program carries its own drawings.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// 8 bytes per glyph, byte r = pixel row r from the top, bit 7 = leftmost pixel.
using Glyph8x8 = std::array<uint8_t, 8>;

// The glyph of a CP437 code: our own drawings for codes 32-126 and for
// ä (132) ö (148) ü (129) Ä (142) Ö (153) Ü (154) ß (225); every other code is blank.
Glyph8x8 GlyphFor(uint8_t code);

}  // namespace platform
