/*
 * Reads and writes fields at byte offsets in a record held as a string. The Put functions first
 * grow the record to take the whole field, and numbers then pass through the little-endian
 * helpers, so the layout does not depend on the machine's byte order. The Get functions check the
 * record's length instead and never change it.
 */
#include "platform/record_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {
namespace {

// Grows the record when a field reaches past its end, so a writer never
// writes outside it.
void ensureSize(std::string& record, std::size_t size) {
  if (record.size() < size) record.resize(size, '\0');
}

void putLittleEndian(std::string& record, std::size_t offset, uint64_t bits, int bytes) {
  // Lowest byte first: 0x1234 is stored as 34 12.
  for (int i = 0; i < bytes; ++i)
    record[offset + static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

uint64_t getLittleEndian(std::string_view record, std::size_t offset, int bytes) {
  uint64_t bits = 0;
  // Starts at the highest byte, so each shift makes room for the next lower one.
  for (int i = bytes - 1; i >= 0; --i)
    bits = (bits << 8) | static_cast<unsigned char>(record[offset + static_cast<std::size_t>(i)]);
  return bits;
}

}  // namespace

void PutShortString(std::string& record, std::size_t offset, std::size_t capacity,
                    std::string_view text) {
  // The length must fit its single byte, hence the limit of 255 even for a larger capacity.
  std::size_t length = std::min({text.size(), capacity, std::size_t{255}});
  ensureSize(record, offset + ShortStringSize(capacity));
  record[offset] = static_cast<char>(length);
  std::memcpy(record.data() + offset + 1, text.data(), length);
  // Clears what a longer earlier text left behind: "AB" in capacity 4 becomes 2, A, B, 0, 0.
  std::fill(record.begin() + static_cast<std::ptrdiff_t>(offset + 1 + length),
            record.begin() + static_cast<std::ptrdiff_t>(offset + 1 + capacity), '\0');
}

std::string GetShortString(std::string_view record, std::size_t offset, std::size_t capacity) {
  if (offset >= record.size()) return {};
  std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(record[offset]), capacity);
  // Cannot wrap below zero, because offset lies inside the record here.
  std::size_t available = record.size() - offset - 1;
  return std::string(record.substr(offset + 1, std::min(length, available)));
}

void PutDouble(std::string& record, std::size_t offset, double value) {
  ensureSize(record, offset + 8);
  putLittleEndian(record, offset, std::bit_cast<uint64_t>(value), 8);
}

double GetDouble(std::string_view record, std::size_t offset) {
  // A number cut off by the end reads as 0, not as its remaining bytes.
  if (offset + 8 > record.size()) return 0.0;
  return std::bit_cast<double>(getLittleEndian(record, offset, 8));
}

void PutInt16(std::string& record, std::size_t offset, int16_t value) {
  ensureSize(record, offset + 2);
  putLittleEndian(record, offset, static_cast<uint16_t>(value), 2);
}

int16_t GetInt16(std::string_view record, std::size_t offset) {
  if (offset + 2 > record.size()) return 0;
  return static_cast<int16_t>(getLittleEndian(record, offset, 2));
}

}  // namespace platform
