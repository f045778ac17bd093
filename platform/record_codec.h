// Packing of record fields, byte for byte as they stand on disk: strings
// with a length byte (ShortString), little-endian doubles and 16-bit
// integers. Record layouts name their offsets beside their own pack and
// unpack helpers and build them from these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A ShortString of capacity N takes 1 + N bytes: the length, the text, and
// zeros for the unused bytes. Longer text is cut to the capacity.
inline constexpr std::size_t ShortStringSize(std::size_t capacity) {
  return 1 + capacity;
}
void PutShortString(std::string& record, std::size_t offset, std::size_t capacity,
                    std::string_view text);
// The text of the field; a length byte beyond the capacity counts as the
// capacity, and a field cut off by the record's end yields what is there.
std::string GetShortString(std::string_view record, std::size_t offset, std::size_t capacity);

void PutDouble(std::string& record, std::size_t offset, double value);
double GetDouble(std::string_view record, std::size_t offset);  // 0 beyond the end

void PutInt16(std::string& record, std::size_t offset, int16_t value);
int16_t GetInt16(std::string_view record, std::size_t offset);  // 0 beyond the end

}  // namespace platform
