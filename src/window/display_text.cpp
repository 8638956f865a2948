#include "window/display_text.h"

#include "text/gbk_codec.h"

namespace orrimel {

QString ShowGbk(std::string_view gbk) { return QString::fromStdString(GbkToUtf8(gbk)); }

std::optional<std::string> ReadGbk(const QString& text) {
  const QStringView view(text);
  return Utf16ToGbk(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())));
}

}  // namespace orrimel
