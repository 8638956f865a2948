// The layout of the two tables in tag text: for each record kind, its fields in the order an
// item holds them, each with its tag and its capacity. The reader, the table generator and
// the tests' table writers all work from these lists.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "tables/bounded_text.h"
#include "tables/gbk_tags.h"
#include "tables/records.h"

namespace orrimel {

// The capacity of a field that keeps its whole value.
inline constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

template <class Record>
struct TableField {
  std::string_view tag;  // the opening tag, GBK; the closing one inserts "/" after "<"
  std::size_t capacity;  // bytes kept of a longer value (kUnbounded: all)
  void (*store)(Record&, std::string_view);
  std::string_view (*value)(const Record&);
};

namespace schema_detail {

template <class T>
inline constexpr std::size_t kCapacityOf = kUnbounded;
template <std::size_t N>
inline constexpr std::size_t kCapacityOf<BoundedText<N>> = N;

template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
  using Record = R;
  using Type = T;
};

inline std::string_view View(const std::string& text) { return text; }
template <std::size_t N>
std::string_view View(const BoundedText<N>& text) {
  return text.str();
}

// A field stored in `Member`; its capacity is the member's own.
template <auto Member>
constexpr TableField<typename MemberOf<decltype(Member)>::Record> Field(std::string_view tag) {
  using Traits = MemberOf<decltype(Member)>;
  using Record = typename Traits::Record;
  return {tag, kCapacityOf<typename Traits::Type>,
          [](Record& record, std::string_view text) { record.*Member = text; },
          [](const Record& record) { return View(record.*Member); }};
}

}  // namespace schema_detail

// Emperors (Diwang.xml), in the order of the record's fields.
inline constexpr std::array<TableField<RDiWang>, 6> kDiWangFields = {
    schema_detail::Field<&RDiWang::DiWang>(kTagDiWang),
    schema_detail::Field<&RDiWang::XingMing>(kTagXingMing),
    schema_detail::Field<&RDiWang::ChaoDai>(kTagChaoDai),
    schema_detail::Field<&RDiWang::JiWeiYuanNian>(kTagJiWeiYuanNian),
    schema_detail::Field<&RDiWang::TuiWeiMoNian>(kTagTuiWeiMoNian),
    schema_detail::Field<&RDiWang::DiWangJianJie>(kTagDiWangJianJie),
};

// Era names (NianHao.xml), in the order of the record's fields.
inline constexpr std::array<TableField<RNianHao>, 4> kNianHaoFields = {
    schema_detail::Field<&RNianHao::NianHao>(kTagNianHao),
    schema_detail::Field<&RNianHao::QiShiNian>(kTagQiShiNian),
    schema_detail::Field<&RNianHao::JieShuNian>(kTagJieShuNian),
    schema_detail::Field<&RNianHao::ChaoDai>(kTagChaoDai),
};

template <class Record>
constexpr const auto& FieldsOf();
template <>
constexpr const auto& FieldsOf<RDiWang>() {
  return kDiWangFields;
}
template <>
constexpr const auto& FieldsOf<RNianHao>() {
  return kNianHaoFields;
}

// The closing tag of an opening tag: "/" inserted after "<".
inline std::string ClosingTag(std::string_view openingTag) {
  return std::string(openingTag.substr(0, 1)) + "/" + std::string(openingTag.substr(1));
}

}  // namespace orrimel
