// The one owner of iconv conversion descriptors: the GBK codec and the annotation encodings
// both convert through it, and no other header sees <iconv.h>.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace orrimel {

class IconvConverter {
 public:
  // Encoding names as iconv spells them ("GBK", "UTF-8", "UTF-32LE"); throws
  // std::runtime_error naming both when iconv cannot convert between them.
  IconvConverter(const char* to, const char* from);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  // Converts as much of `in` as it can, appending to `out`, and drops what it converted from
  // `in`. False at the first invalid or incomplete sequence, with `in` starting there.
  bool Convert(std::string_view& in, std::string& out);

  // Back to the initial state, so that a conversion does not depend on the one before.
  void Reset();

 private:
  struct Descriptor;
  std::unique_ptr<Descriptor> descriptor_;
};

}  // namespace orrimel
