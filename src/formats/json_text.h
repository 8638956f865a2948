// The JSON writer of every record nianhao writes: the query records and the annotation
// records are both built with it, so that their shared keys are written by one code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orrimel {

// A JSON string literal of UTF-8 text.
std::string JsonString(std::string_view utf8);

// One JSON object, its members appended in order.
class JsonObject {
 public:
  JsonObject& String(std::string_view key, std::string_view utf8);
  JsonObject& Number(std::string_view key, std::int64_t value);
  JsonObject& Bool(std::string_view key, bool value);
  JsonObject& Null(std::string_view key);
  // A value already written as JSON: an object or an array.
  JsonObject& Json(std::string_view key, std::string_view json);
  // Null members, one for each key.
  JsonObject& Nulls(std::initializer_list<std::string_view> keys);

  // The object, closed.
  std::string Text() const { return text_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string text_ = "{";
};

// A JSON array of values already written as JSON.
std::string JsonArray(const std::vector<std::string>& values);

}  // namespace orrimel
