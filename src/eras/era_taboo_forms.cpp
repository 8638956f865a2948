/*
 * Reads the table row by row into EraTabooForm records, passing over a row it cannot read whole.
 */
#include "eras/era_taboo_forms.h"

#include <charconv>

#include "text/tab_fields.h"

namespace orrimel {

std::vector<EraTabooForm> ParseEraTabooForms(std::string_view tsv) {
  std::vector<EraTabooForm> forms;
  for (const std::string_view line : SplitAt(tsv, '\n')) {
    if (line.empty() || line[0] == '#') continue;
    const auto f = TabFields(line);
    if (f.size() != 8) continue;
    std::int64_t first = 0;
    const auto [end, error] = std::from_chars(f[3].data(), f[3].data() + f[3].size(), first);
    // from_chars stops quietly at the first character that does not fit, so 405x would pass as 405
    // if the end were not compared too.
    if (error != std::errc() || end != f[3].data() + f[3].size()) continue;
    forms.push_back({std::string(f[0]), std::string(f[1]), std::string(f[2]), first,
                     std::string(f[4]), std::string(f[5]), std::string(f[6]), f[7] == "是"});
  }
  return forms;
}

}  // namespace orrimel
