// Writes, as JSON, what the outside-in checks compare the running program with: the upper
// part of the window (each control's name, kind, place, caption, hint and accessible name)
// and the two tables' fields in item order.
//
//   describe_window > window.json
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "tables/table_schema.h"
#include "text/gbk_codec.h"
#include "window/upper_part.h"

namespace {

using namespace orrimel;

std::string Quoted(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

const char* KindName(UpperKind kind) {
  switch (kind) {
    case UpperKind::kImage:
      return "image";
    case UpperKind::kBevel:
      return "bevel";
    case UpperKind::kLabel:
      return "label";
    case UpperKind::kValueLabel:
      return "value label";
    case UpperKind::kStaticText:
      return "static text";
    case UpperKind::kSpeedButton:
      return "speed button";
    case UpperKind::kDynastyBox:
      return "dynasty box";
    case UpperKind::kSpinEdit:
      return "spin edit";
    case UpperKind::kEraBox:
      return "era box";
    case UpperKind::kPanel:
      return "panel";
    case UpperKind::kBitBtn:
      return "bit button";
  }
  return "";
}

template <class Record>
std::string Tags() {
  std::string out = "[";
  for (const auto& field : FieldsOf<Record>()) {
    if (out.size() > 1) out += ", ";
    out += Quoted(GbkToUtf8(field.tag.substr(1, field.tag.size() - 2)));
  }
  return out + "]";
}

}  // namespace

int main() {
  std::string out = "{\n  \"upperPart\": [\n";
  for (std::size_t i = 0; i < kUpperPart.size(); ++i) {
    const UpperControl& c = kUpperPart[i];
    out += "    {\"name\": " + Quoted(c.name) + ", \"kind\": " + Quoted(KindName(c.kind)) +
           ", \"place\": [" + std::to_string(c.left) + ", " + std::to_string(c.top) + ", " +
           std::to_string(c.width) + ", " + std::to_string(c.height) +
           "], \"caption\": " + Quoted(c.caption) + ", \"hint\": " + Quoted(c.hint) +
           ", \"accessibleName\": " + Quoted(c.accessibleName) + "}" +
           (i + 1 < kUpperPart.size() ? ",\n" : "\n");
  }
  out += "  ],\n  \"nianhaoTags\": " + Tags<RNianHao>() +
         ",\n  \"diwangTags\": " + Tags<RDiWang>() + "\n}\n";
  std::cout << out;
  return std::cout ? 0 : 1;
}
