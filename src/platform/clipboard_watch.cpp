#include "platform/clipboard_watch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <stdexcept>
#include <string_view>

#include "platform/clipboard_text.h"

namespace orrimel {

ClipboardViewerChain& DesktopClipboardChain() {
  static ClipboardViewerChain chain;
  static QPointer<QClipboard> watched;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (watched != clipboard) {
    watched = clipboard;
    QObject::connect(clipboard, &QClipboard::dataChanged, clipboard,
                     [] { chain.ClipboardChanged(); });
  }
  return chain;
}

std::optional<std::string> ReadClipboardEraText(std::size_t maxBytes) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  if (data == nullptr) throw std::runtime_error("Cannot open clipboard");
  if (!data->hasText()) return std::nullopt;
  const QString text = data->text();
  const QStringView view(text);
  return ClipboardEraText(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())),
                          maxBytes);
}

}  // namespace orrimel
