#include "eras/era_index.h"

#include <algorithm>
#include <limits>

#include "eras/dynasty_groups.h"
#include "eras/era_taboo_forms.h"
#include "eras/years.h"
#include "text/gbk_codec.h"
#include "text/int_conversion.h"
#include "text/numerals.h"
#include "text/tab_fields.h"
#include "text/utf8.h"

namespace orrimel {

namespace {

std::u32string Chars(std::string_view utf8) {
  // The codec gives valid UTF-8 (U+FFFD for bytes that start no GBK character).
  return DecodeUtf8(utf8).value_or(std::u32string());
}

std::int64_t YearOf(const std::string& text, std::size_t index, const std::string& name) {
  std::int32_t year;
  if (!TryStrToInt(text, year) || year == 0) {
    throw EraTableError("record " + std::to_string(index + 1) + " (" + name + "): '" +
                        GbkToUtf8(text) + "' is not a year");
  }
  return year;
}

std::vector<std::u32string> QualifiersOf(const std::u32string& chaoDai, int group) {
  std::vector<std::u32string> forms{chaoDai};
  if (group < 0) return forms;
  std::u32string key = Chars(GroupName(group));
  std::u32string regime = chaoDai.substr(key.size());
  if (regime.starts_with(U'朝')) {
    key += U'朝';  // 南北 + 朝
    regime.erase(0, 1);
  }
  forms.push_back(key);
  // The dynasty alone, as readers write it before a date: 唐 for 唐朝, 辽 for 辽国, 元 for 元朝
  // (三国's 三 is a count, not a dynasty); 宋 for 北宋 and 南宋, 汉 for 西汉 and 东汉, 晋 for 西晋
  // and 东晋, 夏 for 西夏.
  if (key.size() == 2 && (key[1] == U'朝' || key[1] == U'国') && key != U"三国")
    forms.push_back(key.substr(0, 1));
  if (key.size() == 2 && std::u32string_view(U"东西南北").find(key[0]) != std::u32string_view::npos)
    forms.push_back(key.substr(1));
  if (!regime.empty()) forms.push_back(regime);
  // The names historians give the two Han (前漢紀, 後漢書), for every regime of their group as
  // 汉 is: 后汉 names 东汉 (and its 玄汉) as well as 五代后汉.
  if (key == U"西汉") forms.push_back(U"前汉");
  if (key == U"东汉") forms.push_back(U"后汉");
  return forms;
}

struct Variant {
  std::string name, chaoDai;
  std::int64_t first;
  std::vector<std::string> forms;
};

std::vector<Variant> ParseVariants(std::string_view tsv) {
  std::vector<Variant> variants;
  for (const std::string_view line : SplitAt(tsv, '\n')) {
    if (line.empty() || line[0] == '#') continue;
    auto fields = TabFields<std::string>(line);
    if (fields.size() != 4) continue;
    variants.push_back({std::move(fields[0]), std::move(fields[1]), std::stoll(fields[2]),
                        SplitAt<std::string>(fields[3], ',')});
  }
  return variants;
}

}  // namespace

std::int64_t EraRecord::Length() const {
  return last < first ? 0 : CommonEraToEraYear(first, last);
}

std::string GroupName(int group) {
  return group < 0 ? std::string() : std::string(kDynastyGroups[group]);
}

EraIndex::EraIndex(const std::vector<RNianHao>& list, std::string_view variantsTsv,
                   const std::vector<RNianHao>& reigns) {
  std::unordered_set<char32_t> known;
  const auto learn = [&](const std::u32string& text) { known.insert(text.begin(), text.end()); };
  earliest_ = std::numeric_limits<std::int64_t>::max();
  GbkTextCodec codec;  // one conversion descriptor for every name of the table
  records_.reserve(list.size() + reigns.size());
  for (std::size_t i = 0; i < list.size() + reigns.size(); ++i) {
    const bool reign = i >= list.size();
    const RNianHao& r = reign ? reigns[i - list.size()] : list[i];
    if (r.NianHao.empty() || r.QiShiNian.empty() || r.JieShuNian.empty()) continue;
    EraRecord record;
    record.nameGbk = r.NianHao.str();
    record.nameUtf8 = codec.ToUtf8(record.nameGbk);
    record.name = Chars(record.nameUtf8);
    // Records of one 朝代 come together, so its texts, group and qualifiers are made once for
    // the run and copied to the next records.
    const EraRecord* sameDynasty = records_.empty() ? nullptr : &records_.back();
    if (sameDynasty && sameDynasty->chaoDaiGbk == r.ChaoDai.str()) {
      record.chaoDaiGbk = sameDynasty->chaoDaiGbk;
      record.chaoDai = sameDynasty->chaoDai;
      record.group = sameDynasty->group;
      record.qualifiers = sameDynasty->qualifiers;
    } else {
      record.chaoDaiGbk = r.ChaoDai.str();
      record.chaoDai = codec.ToUtf8(record.chaoDaiGbk);
      record.group = DynastyGroupOf(record.chaoDai);
      record.qualifiers = QualifiersOf(Chars(record.chaoDai), record.group);
      for (const std::u32string& q : record.qualifiers) {
        learn(q);
        qualifiers_.insert(q);
        longestQualifier_ = std::max(longestQualifier_, q.size());
      }
    }
    record.first = YearOf(r.QiShiNian.str(), i, record.nameUtf8);
    record.last = YearOf(r.JieShuNian.str(), i, record.nameUtf8);
    record.reign = reign;
    record.period = reign && (record.name.ends_with(U"中元") || record.name.ends_with(U"后元"));
    earliest_ = std::min(earliest_, record.first);
    learn(record.name);
    byName_[record.name].push_back(records_.size());
    records_.push_back(std::move(record));
  }
  if (records_.empty()) earliest_ = 0;

  // The records of each name as the table writes it, in table order, for the variant lines.
  std::unordered_map<std::string_view, std::vector<std::size_t>> byUtf8Name;
  for (std::size_t k = 0; k < records_.size(); ++k) byUtf8Name[records_[k].nameUtf8].push_back(k);
  for (const Variant& v : ParseVariants(variantsTsv)) {
    const auto same = byUtf8Name.find(v.name);
    if (same == byUtf8Name.end()) continue;
    for (std::size_t k : same->second) {
      const EraRecord& record = records_[k];
      if (record.chaoDai != v.chaoDai || record.first != v.first) continue;
      for (const std::string& form : v.forms) {
        const std::u32string chars = Chars(form);
        learn(chars);
        std::vector<std::size_t>& named = byName_[chars];
        if (std::find(named.begin(), named.end(), k) == named.end()) named.push_back(k);
      }
    }
  }
  // The taboo forms of Qing editions, read as variant forms; one that is another era's own name
  // only after a dynasty that names its era.
  for (const EraTabooForm& t : ParseEraTabooForms()) {
    for (std::size_t k = 0; k < records_.size(); ++k) {
      const EraRecord& record = records_[k];
      if (record.nameUtf8 != t.name || record.chaoDai != t.chaoDai || record.first != t.first)
        continue;
      const std::u32string chars = Chars(t.form);
      learn(chars);
      (t.afterDynastyOnly ? afterDynasty_ : byName_)[chars].push_back(k);
    }
  }
  // A variant form that is also a name lists that name's own records first.
  for (auto& entry : byName_) {
    const std::u32string& name = entry.first;
    const auto own = [&](std::size_t k) { return records_[k].name == name; };
    // Most names have no variant records after their own: nothing to move, and no buffer.
    if (!std::is_partitioned(entry.second.begin(), entry.second.end(), own))
      std::stable_partition(entry.second.begin(), entry.second.end(), own);
    longestName_ = std::max(longestName_, name.size());
  }

  learn(U"〇零一二两三四五六七八九十廿卅卌百元0123456789０１２３４５６７８９年载");
  // What ReadMonthDay reads after a year, so that a variant shape of it (閠 for 闰) folds
  // onto it, and none of it is folded away: seasons, 闰 and 后, the named months, 建, the
  // day's words and the sexagenary signs.
  learn(U"春夏秋冬闰后正腊建月日初朔晦甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥");
  fold_ = std::make_unique<ScriptFold>(known);
}

const std::vector<std::size_t>& EraIndex::Named(const std::u32string& folded) const {
  static const std::vector<std::size_t> kNone;
  const auto it = byName_.find(folded);
  return it == byName_.end() ? kNone : it->second;
}

const std::vector<std::size_t>& EraIndex::NamedAfterDynasty(const std::u32string& folded) const {
  static const std::vector<std::size_t> kNone;
  const auto it = afterDynasty_.find(folded);
  return it == afterDynasty_.end() ? kNone : it->second;
}

std::vector<std::u32string> EraIndex::AllNames() const {
  std::vector<std::u32string> names;
  names.reserve(byName_.size());
  for (const auto& [name, named] : byName_)
    if (std::any_of(named.begin(), named.end(),
                    [&](std::size_t k) { return !records_[k].reign || records_[k].period; }))
      names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

bool EraIndex::Names(const std::u32string& qualifier, const EraRecord& record) {
  return std::find(record.qualifiers.begin(), record.qualifiers.end(), qualifier) !=
         record.qualifiers.end();
}

}  // namespace orrimel
