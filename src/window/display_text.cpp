#include "window/display_text.h"

#include "text/gbk_codec.h"

namespace orrimel {

QString ShowGbk(const GbkText& gbk) { return QString::fromStdString(GbkToUtf8(gbk.Bytes())); }

QString ShowUtf8(const Utf8Text& utf8) { return QString::fromStdString(utf8.Bytes()); }

std::optional<GbkText> ReadGbk(const QString& text) {
  const QStringView view(text);
  std::optional<std::string> gbk =
      Utf16ToGbk(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())));
  if (!gbk) return std::nullopt;
  return GbkText(std::move(*gbk));
}

}  // namespace orrimel
