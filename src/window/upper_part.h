// The upper part of the window, described once: each control's name, kind, place, font,
// colours, caption, hint and accessible name, in creation order (later ones lie above
// earlier ones; windowless controls always lie below windowed ones, and the windowed ones
// take the focus in this order). The window is built from this list and the layout tests
// check the window against it. Plain data, so tools outside the program can read it too.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orrimel {

enum class UpperKind {
  kImage,        // the background picture
  kBevel,        // a lowered frame
  kLabel,        // a caption, or a label the handlers write
  kValueLabel,   // a label that shows a value beside its caption
  kStaticText,   // a bordered field beside its caption, written by the emperor lookup
  kSpeedButton,  // a flat picture button
  kDynastyBox,   // cbbSelectDynasty
  kSpinEdit,     // SpinEdit1
  kEraBox,       // cbbSelectAnnals
  kPanel,        // a lower panel, built by the panels' own code
  kBitBtn,       // a push button with a caption
};

// Windowed controls lie above the windowless ones and take part in the tab order.
constexpr bool IsWindowed(UpperKind kind) {
  switch (kind) {
    case UpperKind::kImage:
    case UpperKind::kBevel:
    case UpperKind::kLabel:
    case UpperKind::kValueLabel:
    case UpperKind::kSpeedButton:
      return false;
    default:
      return true;
  }
}

// The face a control asks for: the window's own font, the Song face or the sans face.
enum class UpperFace { kWindow, kSongTi, kMicrosoftSansSerif };

struct Rgb {
  int red, green, blue;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kYellowRgb{255, 255, 0};
inline constexpr Rgb kWhiteRgb{255, 255, 255};
inline constexpr Rgb kMaroonRgb{128, 0, 0};
inline constexpr Rgb kBlueRgb{0, 0, 255};
inline constexpr Rgb kBlackRgb{0, 0, 0};
inline constexpr Rgb kCreamRgb{255, 251, 240};

struct UpperControl {
  std::string_view name;  // the object name, the word the handlers use
  UpperKind kind;
  int left, top, width, height;  // client pixels
  UpperFace face;
  int pixels;                // character height of its font
  std::optional<Rgb> ink;    // text colour; none: the style's
  std::optional<Rgb> paper;  // background; none: transparent, the picture shows through
  std::string_view caption;  // UTF-8 text shown in it
  std::string_view hint;     // UTF-8 tooltip
  // UTF-8 name a screen reader announces: what a sighted user reads there (its caption,
  // the caption label beside it, or its hint); empty for pictures and frames.
  std::string_view accessibleName;
  std::string_view picture;  // resource picture of an image or a picture button
  bool drag;                 // pressing and moving it moves the window
};

// clang-format off
inline constexpr std::array<UpperControl, 25> kUpperPart = {{
    // name, kind, left, top, width, height, face, pixels, ink, paper,
    //     caption, hint, accessible name, picture, drag
    {"imgBG", UpperKind::kImage, -9, 0, 362, 173, UpperFace::kWindow, 13, {}, {},
        "", "", "", "background.jpg", true},
    {"Bevel2", UpperKind::kBevel, 6, 138, 199, 30, UpperFace::kWindow, 13, {}, {},
        "", "", "", "", false},
    {"Bevel1", UpperKind::kBevel, 6, 9, 341, 125, UpperFace::kWindow, 13, {}, {},
        "", "", "", "", false},
    {"Label1", UpperKind::kLabel, 212, 83, 36, 18, UpperFace::kSongTi, 18, kYellowRgb, {},
        "朝代", "", "朝代", "", true},
    {"Label3", UpperKind::kLabel, 25, 3, 60, 15, UpperFace::kSongTi, 15, kWhiteRgb, kMaroonRgb,
        "Orrimel", "", "Orrimel", "", true},
    {"Label4", UpperKind::kLabel, 212, 55, 36, 18, UpperFace::kSongTi, 18, kYellowRgb, {},
        "年数", "", "年数", "", true},
    {"Label5", UpperKind::kLabel, 11, 145, 72, 18, UpperFace::kSongTi, 18, kYellowRgb, {},
        "公元纪年", "公元前以负号表示", "公元纪年", "", true},
    {"SpeedButton1", UpperKind::kSpeedButton, 318, 141, 29, 29, UpperFace::kWindow, 13, {}, {},
        "", "退出", "退出", "btn_exit.png", false},
    {"SpeedButton2", UpperKind::kSpeedButton, 286, 141, 29, 29, UpperFace::kWindow, 13, {}, {},
        "", "读我", "读我", "btn_readme.png", false},
    {"Label6", UpperKind::kLabel, 10, 110, 72, 18, UpperFace::kSongTi, 18, kYellowRgb, {},
        "帝王姓名", "", "帝王姓名", "", true},
    {"Label7", UpperKind::kLabel, 10, 83, 36, 18, UpperFace::kSongTi, 18, kYellowRgb, {},
        "庙号", "", "庙号", "", true},
    {"labelYearRange", UpperKind::kLabel, 250, 57, 48, 15, UpperFace::kSongTi, 15, kYellowRgb, {},
        "", "", "", "", false},
    {"Label12", UpperKind::kLabel, 10, 26, 72, 18, UpperFace::kSongTi, 18, kYellowRgb, {},
        "时间划分", "", "时间划分", "", true},
    {"Label14", UpperKind::kValueLabel, 89, 145, 108, 16, UpperFace::kSongTi, 15, kBlueRgb, kCreamRgb,
        "", "", "公元纪年", "", true},
    {"Label2", UpperKind::kLabel, 10, 55, 72, 18, UpperFace::kSongTi, 18, kYellowRgb, {},
        "年号检索", "", "年号检索", "", true},
    {"SpeedButton3", UpperKind::kSpeedButton, 253, 141, 30, 29, UpperFace::kWindow, 13, {}, {},
        "", "最小化", "最小化", "btn_minimize.png", false},
    {"cbbSelectDynasty", UpperKind::kDynastyBox, 88, 22, 253, 26, UpperFace::kMicrosoftSansSerif, 15, kBlackRgb, {},
        "", "", "时间划分", "", false},
    {"SpinEdit1", UpperKind::kSpinEdit, 298, 52, 43, 28, UpperFace::kMicrosoftSansSerif, 15, kBlackRgb, {},
        "", "", "年数", "", true},
    {"cbbSelectAnnals", UpperKind::kEraBox, 88, 52, 121, 24, UpperFace::kMicrosoftSansSerif, 15, kBlackRgb, {},
        "", "", "年号检索", "", false},
    {"StaticText1", UpperKind::kStaticText, 83, 108, 152, 20, UpperFace::kSongTi, 15, kBlackRgb, kCreamRgb,
        "", "", "帝王姓名", "", true},
    {"StaticText2", UpperKind::kStaticText, 60, 82, 149, 20, UpperFace::kSongTi, 15, kBlackRgb, kCreamRgb,
        "", "", "庙号", "", true},
    {"PanelCopyRight", UpperKind::kPanel, 0, 173, 353, 140, UpperFace::kWindow, 13, {}, {},
        "", "", "", "", false},
    {"BitBtn1", UpperKind::kBitBtn, 240, 107, 102, 24, UpperFace::kSongTi, 15, kBlackRgb, {},
        "帝王简要介绍", "", "帝王简要介绍", "", false},
    {"PanelPreView", UpperKind::kPanel, 0, 173, 353, 140, UpperFace::kWindow, 13, {}, {},
        "", "", "", "", false},
    {"StaticText3", UpperKind::kStaticText, 252, 82, 90, 20, UpperFace::kSongTi, 15, kBlackRgb, kCreamRgb,
        "", "", "朝代", "", true},
}};
// clang-format on

}  // namespace orrimel
