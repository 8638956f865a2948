#include "platform/clipboard_watch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QString>
#include <stdexcept>
#include <string_view>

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

std::optional<std::u16string> ReadClipboardTextHead(std::size_t maxUnits) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  if (data == nullptr) throw std::runtime_error("Cannot open clipboard");
  if (!data->hasText()) return std::nullopt;
  const QString text = data->text();
  std::u16string_view head(reinterpret_cast<const char16_t*>(text.utf16()),
                           static_cast<std::size_t>(text.size()));
  head = head.substr(0, maxUnits + 1);
  return std::u16string(head.substr(0, head.find(u'\0')));
}

}  // namespace orrimel
