#include "tables/packed_tables.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "tables/table_items.h"
#include "tables/table_loader.h"

namespace orrimel {

namespace {

using namespace packed_tables;

constexpr std::uint64_t kMultiplier = 0xff51afd7ed558ccdull;

std::uint64_t Rotate(std::uint64_t x) { return x << 29 | x >> 35; }

std::uint64_t Load(std::string_view b, std::size_t at, std::size_t bytes) {
  std::uint64_t value = 0;
  // The checksum reads every text whole: one load a word where the machine's order is the
  // file's.
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, b.data() + at, bytes);
    return value;
  }
  for (std::size_t i = 0; i < bytes; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return value;
}

void Store(std::string& out, std::uint64_t value, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

template <class Record>
constexpr std::size_t kRecordSize = FieldsOf<Record>().size() * kFieldSize;

// Appends the table's records; returns their number.
template <class Record>
std::size_t PackRecords(std::string& out, std::string_view text) {
  if (text.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("a table too long to pack");
  std::vector<std::array<std::uint32_t, 2 * FieldsOf<Record>().size()>> records(
      CountItemsInText(text));
  ReadTableItems<Record>(text, records.size(),
                         [&](std::size_t item, std::size_t field, std::string_view value) {
                           const auto offset = value.empty() ? 0 : value.data() - text.data();
                           records[item][2 * field] = static_cast<std::uint32_t>(offset);
                           records[item][2 * field + 1] = static_cast<std::uint32_t>(value.size());
                         });
  for (const auto& record : records)
    for (std::uint32_t number : record) Store(out, number, 4);
  return records.size();
}

// The records of one table from `count` packed ones at `at`, each value checked to lie in the
// text and to fit its field; nothing when one does not.
template <class Record>
std::optional<std::vector<Record>> UnpackRecords(std::string_view pack, std::size_t at,
                                                 std::size_t count, std::string_view text) {
  std::vector<Record> list(count);
  for (Record& record : list) {
    for (const auto& field : FieldsOf<Record>()) {
      const std::uint64_t offset = Load(pack, at, 4), length = Load(pack, at + 4, 4);
      at += kFieldSize;
      if (offset > text.size() || length > text.size() - offset || length > field.capacity)
        return std::nullopt;
      field.store(record, text.substr(offset, length));
    }
  }
  return list;
}

}  // namespace

std::uint64_t TextChecksum(std::string_view text) {
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ text.size();
  std::size_t at = 0;
  for (; text.size() - at >= 8; at += 8) h = Rotate((h ^ Load(text, at, 8)) * kMultiplier);
  h = Rotate((h ^ Load(text, at, text.size() - at)) * kMultiplier);
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ h >> 33;
}

std::string PackTables(std::string_view diwangText, std::string_view nianhaoText) {
  std::string records;
  const std::size_t emperors = PackRecords<RDiWang>(records, diwangText);
  const std::size_t eras = PackRecords<RNianHao>(records, nianhaoText);
  std::string out(kMagic, sizeof kMagic);
  for (const auto& [text, count] :
       {std::pair{diwangText, emperors}, std::pair{nianhaoText, eras}}) {
    Store(out, text.size(), 8);
    Store(out, TextChecksum(text), 8);
    Store(out, count, 4);
  }
  return out + records;
}

std::optional<ReferenceTables> UnpackTables(std::string_view pack, std::string_view diwangText,
                                            std::string_view nianhaoText) {
  if (pack.size() < kHeaderSize || std::memcmp(pack.data(), kMagic, sizeof kMagic) != 0)
    return std::nullopt;
  std::size_t counts[2];
  std::size_t at = sizeof kMagic;
  for (int t = 0; t < 2; ++t, at += kTextHeaderSize) {
    const std::string_view text = t == 0 ? diwangText : nianhaoText;
    if (Load(pack, at, 8) != text.size() || Load(pack, at + 8, 8) != TextChecksum(text))
      return std::nullopt;
    counts[t] = static_cast<std::size_t>(Load(pack, at + 16, 4));
  }
  // Counts are 32-bit and records small, so the sizes cannot overflow 64 bits.
  const std::uint64_t size = kHeaderSize +
                             static_cast<std::uint64_t>(counts[0]) * kRecordSize<RDiWang> +
                             static_cast<std::uint64_t>(counts[1]) * kRecordSize<RNianHao>;
  if (size != pack.size()) return std::nullopt;
  auto emperors = UnpackRecords<RDiWang>(pack, kHeaderSize, counts[0], diwangText);
  if (!emperors) return std::nullopt;
  auto eras = UnpackRecords<RNianHao>(pack, kHeaderSize + counts[0] * kRecordSize<RDiWang>,
                                      counts[1], nianhaoText);
  if (!eras) return std::nullopt;
  return ReferenceTables{std::move(*emperors), std::move(*eras)};
}

}  // namespace orrimel
