// Helpers for the era-date tests: the shipped tables, small tables made in the test, and
// an independent reading of annotated text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "eras/era_index.h"
#include "eras/era_query.h"
#include "tables/records.h"

namespace orrimel::test {

// The era index of the tables this build generates.
const EraIndex& ShippedIndex();

// One record from UTF-8 texts.
RNianHao Era(std::string_view name, std::string_view chaoDai, std::string_view first,
             std::string_view last);

// "唐朝 629" for an answer in its era's span, "唐朝 913 beyond" for one past it.
std::vector<std::string> Describe(const std::vector<EraAnswer>& answers, const EraIndex& index);

// Removes every insertion the annotator makes: a full-width pair of parentheses that holds
// only year texts (公元629年, 公元前140年) right after 年, 载 or 載, or only day texts
// (公元626年7月2日) anywhere, each perhaps after a dynasty, separated by "；". Knows nothing
// of how the annotator works.
std::string StripInsertions(std::string_view annotated);

}  // namespace orrimel::test
