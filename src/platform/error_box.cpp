#include "platform/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "text/gbk_codec.h"

namespace orrimel {

QString ApplicationTitle(const QString& programFile) {
  QString name = programFile.mid(programFile.lastIndexOf(QLatin1Char('/')) + 1);
  const qsizetype stop = name.indexOf(QLatin1Char('.'));
  if (stop >= 0) name.truncate(stop);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() { return ApplicationTitle(QCoreApplication::applicationFilePath()); }

QString WithFullStop(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void ShowErrorBox(const QString& message) {
  QMessageBox::critical(QApplication::activeWindow(), ApplicationTitle(), WithFullStop(message),
                        QMessageBox::Ok);
}

void ShowException(const std::exception& error) {
  ShowErrorBox(QString::fromUtf8(GbkToUtf8(error.what())));
}

void ShowStartupErrorBox() {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral(u"程序初始化错误"),
                  QStringLiteral(u"程序在初始化时发生错误，原因可能是微软的数据访问组件(MDAC)"
                                 u"版本过低,请到微软网站下载新版本。"),
                  QMessageBox::Ok);
  box.exec();
}

}  // namespace orrimel
