// The forms era names take in editions printed under the Qing, which avoid the reigning
// house's personal names: 宏治 for 弘治 (弘 of 弘历), 元始 for 北凉's 玄始 (玄 of 玄烨). Read from
// data/era_taboo_forms.tsv, embedded at build time; the era index reads each form as its era.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orrimel {

struct EraTabooForm {
  std::string form;                 // as the editions print it, UTF-8
  std::string name, chaoDai;        // the era as the tables write it
  std::int64_t first;               // its first year, to tell eras of one name apart
  std::string tabooed, substitute;  // one character each: 弘 and 宏
  std::string avoided;              // whose name: 帝王 and 姓名 as the emperors' table has them
  // The form is another era's own name too (元始): it reads as this era only after a dynasty
  // that names this era (北涼元始元年), never alone.
  bool afterDynastyOnly = false;
};

// data/era_taboo_forms.tsv as built in (UTF-8; # begins a comment line).
extern const std::string_view kEraTabooFormsTsv;

// The rows of the text; a line without its eight fields, or whose year is no number, is left
// out (the data check proves that none is).
std::vector<EraTabooForm> ParseEraTabooForms(std::string_view tsv = kEraTabooFormsTsv);

}  // namespace orrimel
