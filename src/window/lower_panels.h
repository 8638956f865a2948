// The lower panels below the converter: the about panel (name, version, maker, contact link,
// the manual button and the logo) opened by "读我", and the intro panel (the emperor's
// biography) opened by "帝王简要介绍"; one of them shows, or none, the window growing and
// shrinking with them. While the about panel is open Timer1 changes the logo's picture every
// five seconds, each change drawn step by step.
#pragma once

#include <QObject>
#include <QStringList>

#include "window/form_state.h"
#include "window/window_style.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QWidget;

namespace orrimel {

class DragFilter;
class LogoReveal;
class PanelMouse;
class TImage;
class TLogoImage;

class TLowerPanels : public QObject {
 public:
  // Dresses the two panels of the upper part of `form`, built already, makes their contents,
  // Timer1 and the logo's reveal, and wires the buttons that open them. It keeps the panel
  // that shows and the logo's step in `state`, and finds the manual in its WorkDir. The logo
  // drags the window through `drag`.
  TLowerPanels(QWidget& form, TFormState& state, DragFilter& drag);
  TLowerPanels(const TLowerPanels&) = delete;
  TLowerPanels& operator=(const TLowerPanels&) = delete;
  ~TLowerPanels() override;

  // The logo's two pictures, decoded with the window's others; shown once decoded.
  static QStringList LowerPictureNames();
  void ShowLowerPictures(const Pictures& pictures);

  // Memo1, once the converter has made it on the intro panel: its double-click closes the
  // panel, as the panel's does, and it shows over the logo's two pictures.
  void TakeBiography(QPlainTextEdit* memo);

  // Event handlers; each runs guarded where it is wired.
  void SpeedButton2Click();
  void BitBtn1Click();
  void PanelCopyRightDblClick();
  void Button1Click();
  void Label11Click();
  void Timer1Timer();

 private:
  void EnableTimer1(bool enabled);
  void LogoTransition(const TImage* source);

  QWidget& form_;
  TFormState& state_;

  QToolButton* aboutButton_ = nullptr;  // SpeedButton2, "读我"
  QPushButton* introButton_ = nullptr;  // BitBtn1, "帝王简要介绍"
  QFrame* aboutPanel_ = nullptr;        // PanelCopyRight
  QFrame* introPanel_ = nullptr;        // PanelPreView
  // On the about panel, in creation order.
  QLabel* nameLine_ = nullptr;           // Label8
  QLabel* versionLine_ = nullptr;        // Label9
  QLabel* makerLine_ = nullptr;          // Label10
  TLogoImage* logo_ = nullptr;           // imgCP
  QLabel* contactLink_ = nullptr;        // Label11, the maker's contact address, a mail link
  QLabel* helpersLine_ = nullptr;        // Label13
  QToolButton* manualButton_ = nullptr;  // Button1, "使用说明"
  // On the intro panel, under Memo1: the two pictures the logo alternates between.
  TImage* logoPictureA_ = nullptr;    // Image1
  TImage* logoPictureB_ = nullptr;    // Image2
  QTimer* logoTimer_ = nullptr;       // Timer1: 5 s; runs while the about panel is open (and after)
  LogoReveal* logoReveal_ = nullptr;  // draws each change of the logo's picture step by step
  PanelMouse* panelMouse_ = nullptr;  // the panels' clicks and double-clicks
};

}  // namespace orrimel
