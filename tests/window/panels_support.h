// What the panel, logo and tray tests share: the window made on the generated tables, and
// the desktop's pointer and notification area, reached through xdotool.
#pragma once

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTest>
#include <memory>

#include "window/display_text.h"
#include "window/dynasty_combo.h"
#include "window/era_combo.h"
#include "window/form_fixture.h"
#include "window/main.h"

namespace panels_test {

// The window as the program makes it, started in the build's data directory (the tables,
// readme.txt).
inline std::unique_ptr<orrimel::TForm1> NewForm() {
  QDir::setCurrent(QStringLiteral(ORRIMEL_DATA_DIR));
  return std::make_unique<orrimel::TForm1>();
}

// Selects a dynasty item and then the first era item whose name is `era`, as the user would.
inline bool SelectEra(orrimel::TForm1& form, int dynastyIndex, const QString& era) {
  using orrimel::formtest::Control;
  Control<orrimel::TDynastyCombo>(form, "cbbSelectDynasty")->setCurrentIndex(dynastyIndex);
  form.cbbSelectDynastyChange();
  auto* eras = Control<orrimel::TEraCombo>(form, "cbbSelectAnnals");
  const auto& items = eras->Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (orrimel::ShowGbk(orrimel::GbkText(items[i])).startsWith(era + QLatin1Char('['))) {
      eras->setCurrentIndex(static_cast<int>(i));
      form.cbbSelectAnnalsChange();
      return true;
    }
  }
  return false;
}

inline bool XDoTool(const QStringList& arguments) {
  return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Moves the real pointer to `at` and clicks `button` (1 left, 3 right) `clicks` times.
inline bool XClick(QPoint at, int button, int clicks = 1) {
  return XDoTool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                  QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
                  QStringLiteral("--delay"), QStringLiteral("60"), QString::number(button)});
}

// The X window of the desktop's notification area: trayer's panel.
inline QString NotificationAreaWindow() {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^panel$")});
  if (!xdotool.waitForFinished(10000)) return {};
  return QString::fromLatin1(xdotool.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
}

// Where the notification area lies on the screen.
inline QRect NotificationArea() {
  const QString window = NotificationAreaWindow();
  if (window.isEmpty()) return {};
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"),
                {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
  if (!xdotool.waitForFinished(10000)) return {};
  QMap<QString, int> values;
  for (const QByteArray& line : xdotool.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> pair = line.split('=');
    if (pair.size() == 2) values[QString::fromLatin1(pair[0])] = pair[1].toInt();
  }
  return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
               values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

// The icons docked in the notification area, as "id name" of every named X window inside
// it (the area's own windows carry no name; a Qt icon is named after its program).
inline QStringList DockedIcons() {
  const QString window = NotificationAreaWindow();
  if (window.isEmpty()) return {};
  QProcess xwininfo;
  xwininfo.start(QStringLiteral("xwininfo"),
                 {QStringLiteral("-tree"), QStringLiteral("-id"), window});
  if (!xwininfo.waitForFinished(10000)) return {};
  QStringList icons;
  const QStringList lines = QString::fromUtf8(xwininfo.readAllStandardOutput()).split('\n');
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    const int quote = trimmed.indexOf(QLatin1Char('"'));
    if (!trimmed.startsWith(QStringLiteral("0x")) || quote < 0) continue;
    const QString name = trimmed.mid(quote + 1).section(QLatin1Char('"'), 0, 0);
    icons << trimmed.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + name;
  }
  return icons;
}

}  // namespace panels_test
