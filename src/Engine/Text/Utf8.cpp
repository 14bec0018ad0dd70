/*
 * Converts between UTF-8 and UTF-32 one character at a time, reading or writing a lead byte whose
 * leading ones tell how many bytes follow.
 */
#include "Engine/Text/Utf8.h"

#include <bit>

namespace Boltrix3D {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  DecodeUtf8(text, decoded);
  return decoded;
}

void DecodeUtf8(std::string_view text, std::u32string& decoded) {
  decoded.clear();
  for (std::size_t next = 0; next < text.size();) {
    const auto lead = static_cast<unsigned char>(text[next++]);
    const int leadingOnes = std::countl_one(lead);
    // The shift binds before the mask, which strips the length bits. For E2 82 AC, three leading
    // ones leave 2, and the two following bytes make it 0x20AC.
    char32_t character = lead & 0x7f >> leadingOnes;
    int missing = leadingOnes == 0 ? 0 : leadingOnes - 1;
    // A byte that does not continue the sequence is left unread, so it becomes the next lead and
    // only the broken character is lost.
    for (; missing > 0 && next < text.size() && (text[next] & 0xc0) == 0x80; --missing)
      character = character << 6 | (text[next++] & 0x3f);
    decoded += missing > 0 || leadingOnes == 1 || leadingOnes > 4 ? U'\ufffd' : character;
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t character : text) {
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The cast below keeps the low eight bits: for two following bytes, 0xff80 >> 2 is 0x3fe0,
    // which gives the marker 0xE0.
    const unsigned leadingOnes = following == 0 ? 0 : 0xff80 >> following;
    encoded += static_cast<char>(leadingOnes | character >> 6 * following);
    for (int left = following - 1; left >= 0; --left)
      encoded += static_cast<char>(0x80 | (character >> 6 * left & 0x3f));
  }
  return encoded;
}

}  // namespace Boltrix3D
