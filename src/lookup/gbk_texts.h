// The program's own Chinese texts that take part in comparisons or in the tables'
// display rules, as GBK bytes (the comment shows each one).
#pragma once

#include <array>
#include <string_view>

namespace orrimel {

// The dynasty box, in its fixed order (not chronological: 辽, 金 and 西夏 follow 南宋).
inline constexpr std::array<std::string_view, 18> kDynastyItems = {
    "\xce\xf7\xba\xba    (B.C.206--25)",     // 西汉    (B.C.206--25)
    "\xb6\xab\xba\xba    (25--220)",         // 东汉    (25--220)
    "\xc8\xfd\xb9\xfa    (220--280)",        // 三国    (220--280)
    "\xce\xf7\xbd\xfa    (265--316)",        // 西晋    (265--316)
    "\xb6\xab\xbd\xfa    (317--420)",        // 东晋    (317--420)
    "\xca\xae\xc1\xf9\xb9\xfa  (304--439)",  // 十六国  (304--439)
    "\xc4\xcf\xb1\xb1    (420--577)",        // 南北    (420--577)
    "\xcb\xe5\xb3\xaf    (581--618)",        // 隋朝    (581--618)
    "\xcc\xc6\xb3\xaf    (618--907)",        // 唐朝    (618--907)
    "\xce\xe5\xb4\xfa    (907--959)",        // 五代    (907--959)
    "\xb1\xb1\xcb\xce    (960--1127)",       // 北宋    (960--1127)
    "\xc4\xcf\xcb\xce    (1127--1279)",      // 南宋    (1127--1279)
    "\xc1\xc9\xb9\xfa    (916--1125)",       // 辽国    (916--1125)
    "\xbd\xf0\xb9\xfa    (1115--1234)",      // 金国    (1115--1234)
    "\xd4\xaa\xb3\xaf    (1260--1367)",      // 元朝    (1260--1367)
    "\xce\xf7\xcf\xc4    (1032--1227)",      // 西夏    (1032--1227)
    "\xc3\xf7\xb3\xaf    (1368--1644)",      // 明朝    (1368--1644)
    "\xc7\xe5\xb3\xaf    (1616--1911)",      // 清朝    (1616--1911)
};

inline constexpr std::string_view kShiLiu = "\xca\xae\xc1\xf9";             // 十六
inline constexpr std::string_view kShiLiuGuo = "\xca\xae\xc1\xf9\xb9\xfa";  // 十六国

}  // namespace orrimel
