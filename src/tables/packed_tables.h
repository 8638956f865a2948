// tables.bin: the records of both tables as the loader reads them from Diwang.xml and
// NianHao.xml, packed by the build (tools/pack_tables) beside them, so that opening the tables
// reads no tag text. The tag-text files stay the tables: the pack names the two texts it was
// read from by their length and checksum, and beside any other texts it is not used.
//
// Every number is little-endian. The file is
//   header    magic, then for Diwang.xml and NianHao.xml in turn: u64 length, u64 checksum
//             (TextChecksum) and u32 record count
//   records   the emperors, then the eras; each field, in the order of the table's schema, as
//             u32 offset and u32 length of its value in its text (already cut to the field's
//             capacity; 0 and 0 for an empty value)
// Every field's value is a piece of its table's text, so the pack holds no text of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/reference_tables.h"

namespace orrimel {

inline constexpr const char* kTablesPackFile = "tables.bin";

namespace packed_tables {
inline constexpr char kMagic[8] = {'O', 'R', 'R', 'T', 'A', 'B', '0', '1'};
inline constexpr std::size_t kTextHeaderSize = 8 + 8 + 4;
inline constexpr std::size_t kHeaderSize = sizeof kMagic + 2 * kTextHeaderSize;
inline constexpr std::size_t kFieldSize = 8;
}  // namespace packed_tables

// A checksum of a whole text: two texts of one length that differ in one aligned group of
// eight bytes never share it, and other differences do with a chance of about 2^-64.
std::uint64_t TextChecksum(std::string_view text);

// The pack of the two texts, read as the loader reads them. Throws std::length_error for a
// text too long for 32-bit offsets.
std::string PackTables(std::string_view diwangText, std::string_view nianhaoText);

// The records packed in `pack` when it was packed from these very texts and is whole; nothing
// when it is empty, malformed, or made from other texts (the caller then reads the texts).
std::optional<ReferenceTables> UnpackTables(std::string_view pack, std::string_view diwangText,
                                            std::string_view nianhaoText);

}  // namespace orrimel
