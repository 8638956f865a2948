// The era table as the era-date readers use it: each record's name, dynasty, group and
// years decoded once, every name and variant form mapped to its records, the dynasty
// qualifiers a text may put before a date, and the character fold for traditional script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "eras/script_fold.h"
#include "tables/records.h"

namespace orrimel {

// A table the era-date readers cannot use; the message names the record.
class EraTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct EraRecord {
  std::string nameGbk;  // the table's era name, as stored
  std::u32string name;  // the same, as characters
  std::string nameUtf8;
  std::string chaoDaiGbk;  // as stored, for the emperor lookup
  std::string chaoDai;     // UTF-8
  int group;               // into kDynastyGroups, -1 if none
  std::int64_t first;      // first and last year, historical numbering (no year 0)
  std::int64_t last;
  std::vector<std::u32string> qualifiers;  // the texts that name its dynasty
  // A reign without an era name, counted by its ruler (高祖五年, 景帝中元元年): named by the
  // ruler's title, read in queries, never looked for in annotated text.
  bool reign = false;
  // A reign named with one of the Han's unnamed periods (景帝中元, 文帝后元): specific enough to
  // date a text by.
  bool period = false;

  // Years of use, first and last included; 0 when the last year lies before the first.
  std::int64_t Length() const;
};

// Variant written forms, as data/era_variants.tsv holds them; the taboo forms of Qing
// editions (data/era_taboo_forms.tsv, eras/era_taboo_forms.h) are read as variants too (UTF-8, one
// record per line: 年号 TAB 朝代 TAB 起始年 TAB forms separated by commas).
extern const std::string_view kEraVariantsTsv;

class EraIndex {
 public:
  // Records with an empty name or year text are left out: nothing can name them, or they
  // have no years to convert. A
  // year text that is no integer, or the year 0, raises EraTableError.
  // `reigns` are counted by their ruler's title (EraRecord::reign), after the eras.
  explicit EraIndex(const std::vector<RNianHao>& list,
                    std::string_view variantsTsv = kEraVariantsTsv,
                    const std::vector<RNianHao>& reigns = {});

  const std::vector<EraRecord>& Records() const { return records_; }
  const ScriptFold& Fold() const { return *fold_; }

  // The records written with a name (folded to the table's script): those of that very
  // name first, in table order, then those that have it as a variant form.
  const std::vector<std::size_t>& Named(const std::u32string& folded) const;
  // The records a taboo form names that is another era's own name too (元始 for 北凉's 玄始,
  // see EraTabooForm::afterDynastyOnly): read so only after a dynasty that names them.
  const std::vector<std::size_t>& NamedAfterDynasty(const std::u32string& folded) const;
  // Every era name and variant form, folded; the names of reigns are not among them, but
  // those of the Han's unnamed periods are.
  std::vector<std::u32string> AllNames() const;
  std::size_t LongestName() const { return longestName_; }

  // True when the text names the dynasty of some record: the whole 朝代 text (南北朝北魏),
  // its group (唐朝, 东汉, 南北朝), the group without 朝 or 国 (唐, 辽), or the regime (北魏,
  // 蜀, 前秦, 南唐).
  bool IsQualifier(const std::u32string& folded) const { return qualifiers_.contains(folded); }
  static bool Names(const std::u32string& qualifier, const EraRecord& record);
  std::size_t LongestQualifier() const { return longestQualifier_; }

  // The first and last year of all records, for the message about a year before them.
  std::int64_t Earliest() const { return earliest_; }

 private:
  std::vector<EraRecord> records_;
  std::unordered_map<std::u32string, std::vector<std::size_t>> byName_;
  std::unordered_map<std::u32string, std::vector<std::size_t>> afterDynasty_;
  std::unordered_set<std::u32string> qualifiers_;
  std::unique_ptr<ScriptFold> fold_;
  std::size_t longestName_ = 0;
  std::size_t longestQualifier_ = 0;
  std::int64_t earliest_ = 0;
};

// The name of a group of kDynastyGroups, UTF-8 (唐朝, 十六国, 南北).
std::string GroupName(int group);

}  // namespace orrimel
