// The variant characters of printed editions as text, embedded by the build: the shapes
// OpenCC's dictionaries lack (厯, 㑹, 鳯, 𢎞, 熈).
#pragma once

#include <string_view>

namespace orrimel {

// A character, a tab, and the forms it is read as separated by blanks, as tools/pick_variants
// picks them from Unihan's variant fields, data/variants/variant_chars.csv and
// data/variants/attested_variants.tsv.
extern const std::string_view kEditionVariants;

}  // namespace orrimel
