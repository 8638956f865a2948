// Annotation's JSON Lines and TEI on arbitrary bytes, over a small table made here and the
// month table packed from data/calendar/, in UTF-8 and in GBK. Every JSON line must be a
// strictly valid JSON object whose offsets lie in the input, in order, and whose text is
// the input's bytes there; the TEI must be well-formed (one root, tags that balance, no raw
// & or < in text, only characters XML allows), hold a <date> for every dated line, and give
// back the input without its tags when the input is valid UTF-8 that XML allows; neither
// may depend on where the text is cut into pieces. Any difference aborts, which libFuzzer
// reports.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "annotation/annotator.h"
#include "annotation_input.h"
#include "eras/era_dates_support.h"
#include "formats/json_lines_writer.h"
#include "formats/tei_writer.h"
#include "text/utf8.h"

namespace {

using namespace orrimel;

void Fail(const char* what) {
  std::fprintf(stderr, "annotation formats: %s\n", what);
  std::abort();
}

const EraIndex& Index() {
  // A name of two dynasties (太和), eras before the Common Era and across its start, days
  // before 1582 and after, a regime whose calendar runs on as a projection (崇祯).
  static const EraIndex index({
      test::Era("建元", "西汉", "-140", "-135"),
      test::Era("元始", "西汉", "1", "5"),
      test::Era("太和", "三国魏", "227", "233"),
      test::Era("太和", "南北朝北魏", "477", "499"),
      test::Era("武德", "唐朝", "618", "626"),
      test::Era("贞观", "唐朝", "627", "649"),
      test::Era("崇祯", "明朝", "1628", "1644"),
      test::Era("宣统", "清朝", "1909", "1911"),
  });
  return index;
}

const EraNameAutomaton& Automaton() {
  static const EraNameAutomaton automaton(Index());
  return automaton;
}

bool AllowedInXml(char32_t ch) {
  return ch == 0x9 || ch == 0xa || ch == 0xd || (ch >= 0x20 && ch <= 0xd7ff) ||
         (ch >= 0xe000 && ch <= 0xfffd) || (ch >= 0x10000 && ch <= 0x10ffff);
}

// A strict reader of one JSON value (RFC 8259), keeping the members of the top object.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // The object's members, name and raw value (strings decoded), or nothing when the text
  // is not exactly one valid object.
  std::optional<std::vector<std::pair<std::string, std::string>>> TopObject() {
    std::vector<std::pair<std::string, std::string>> members;
    if (!Object(&members) || at_ != text_.size()) return std::nullopt;
    return members;
  }

 private:
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  bool Take(char c) {
    if (!Peek(c)) return false;
    ++at_;
    return true;
  }
  bool Value(std::string* raw) {
    const std::size_t from = at_;
    bool ok;
    if (Peek('"')) {
      std::string decoded;
      ok = String(&decoded);
      if (ok && raw) *raw = decoded;
      return ok;
    }
    if (Peek('{')) {
      ok = Object(nullptr);
    } else if (Peek('[')) {
      ok = Array();
    } else if (text_.substr(at_).starts_with("true")) {
      at_ += 4, ok = true;
    } else if (text_.substr(at_).starts_with("false")) {
      at_ += 5, ok = true;
    } else if (text_.substr(at_).starts_with("null")) {
      at_ += 4, ok = true;
    } else {
      ok = Number();
    }
    if (ok && raw) *raw = std::string(text_.substr(from, at_ - from));
    return ok;
  }
  bool Digits() {
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > from;
  }
  bool Number() {
    Take('-');
    if (Take('0')) {
      if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') return false;
    } else if (!Digits()) {
      return false;
    }
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    return true;
  }
  bool String(std::string* out) {
    if (!Take('"')) return false;
    while (at_ < text_.size()) {
      const unsigned char c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++at_ >= text_.size()) return false;
        const char e = text_[at_++];
        const std::string_view simple = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
        if (const auto i = simple.find(e); i != std::string_view::npos) {
          out->push_back(meant[i]);
        } else if (e == 'u') {
          if (at_ + 4 > text_.size()) return false;
          char32_t unit = 0;
          for (int k = 0; k < 4; ++k) {
            const char h = text_[at_++];
            const int v = h >= '0' && h <= '9'   ? h - '0'
                          : h >= 'a' && h <= 'f' ? h - 'a' + 10
                          : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                 : -1;
            if (v < 0) return false;
            unit = unit * 16 + static_cast<char32_t>(v);
          }
          // The writer escapes only control characters: no surrogate pairs to join.
          if (unit >= 0xd800 && unit <= 0xdfff) return false;
          AppendUtf8(*out, unit);
        } else {
          return false;
        }
        continue;
      }
      const Utf8Step step = ReadUtf8(text_.substr(at_));
      if (step.kind != Utf8Step::kChar) return false;
      out->append(text_.substr(at_, step.length));
      at_ += step.length;
    }
    return false;
  }
  bool Array() {
    if (!Take('[')) return false;
    if (Take(']')) return true;
    do {
      if (!Value(nullptr)) return false;
    } while (Take(','));
    return Take(']');
  }
  bool Object(std::vector<std::pair<std::string, std::string>>* members) {
    if (!Take('{')) return false;
    if (Take('}')) return true;
    do {
      std::string name, value;
      if (!String(&name) || !Take(':') || !Value(&value)) return false;
      if (members) members->emplace_back(std::move(name), std::move(value));
    } while (Take(','));
    return Take('}');
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

std::uint64_t Offset(const std::string& raw) {
  if (raw.empty() || raw.size() > 19 || raw.find_first_not_of("0123456789") != std::string::npos)
    Fail("an offset that is no number");
  return std::stoull(raw);
}

// Checks every line; gives how many of the dates are dated.
std::size_t CheckJsonLines(std::string_view out, std::string_view input, bool utf8) {
  std::size_t dated = 0;
  std::uint64_t lastEnd = 0;
  while (!out.empty()) {
    const std::size_t newline = out.find('\n');
    if (newline == std::string_view::npos) Fail("a JSON line without its newline");
    const auto members = JsonReader(out.substr(0, newline)).TopObject();
    out.remove_prefix(newline + 1);
    if (!members) Fail("a line that is no JSON object");
    if (members->size() < 18 || (*members)[0].first != "start" || (*members)[1].first != "end" ||
        (*members)[2].first != "text" || (*members)[4].first != "era")
      Fail("a line without the keys in their order");
    const std::uint64_t start = Offset((*members)[0].second), end = Offset((*members)[1].second);
    if (start < lastEnd || end <= start || end > input.size()) Fail("offsets out of order");
    lastEnd = end;
    const std::string_view bytes = input.substr(start, end - start);
    if (utf8 && DecodeUtf8(bytes) && (*members)[2].second != bytes)
      Fail("a date's text is not the input's bytes");
    const bool several = members->back().first == "readings";
    if ((*members)[4].second != "null" || several) ++dated;
  }
  return dated;
}

// The text of the TEI body without its tags and references, after checking the whole
// document is well-formed; how many <date> elements it has goes to `dates`.
std::string CheckTei(std::string_view xml, std::size_t& dates) {
  constexpr std::string_view declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  if (!xml.starts_with(declaration)) Fail("no XML declaration");
  std::size_t at = declaration.size();
  std::vector<std::string_view> open;
  bool rooted = false, inBody = false;
  std::string body;
  dates = 0;
  while (at < xml.size()) {
    const char c = xml[at];
    if (c == '<') {
      const std::size_t close = xml.find('>', at);
      if (close == std::string_view::npos) Fail("a tag that does not end");
      std::string_view tag = xml.substr(at + 1, close - at - 1);
      at = close + 1;
      if (tag.find('<') != std::string_view::npos) Fail("a < inside a tag");
      if (tag.starts_with("/")) {
        if (open.empty() || open.back() != tag.substr(1)) Fail("an end tag that does not match");
        open.pop_back();
        if (tag == "/ab") inBody = false;
        continue;
      }
      if (open.empty() && rooted) Fail("a second root");
      const bool empty = tag.ends_with("/");
      if (empty) tag.remove_suffix(1);
      const std::string_view name = tag.substr(0, tag.find(' '));
      if (name.empty()) Fail("a tag without a name");
      // Attributes: name="value", the value without < or a raw &.
      std::string_view attributes = tag.substr(name.size());
      while (!attributes.empty()) {
        if (!attributes.starts_with(" ")) Fail("attributes not separated");
        const std::size_t quote = attributes.find("=\"");
        const std::size_t end = quote == std::string_view::npos ? std::string_view::npos
                                                                : attributes.find('"', quote + 2);
        if (end == std::string_view::npos) Fail("an attribute without its value");
        if (attributes.substr(quote + 2, end - quote - 2).find('&') != std::string_view::npos)
          Fail("an & in an attribute");
        attributes.remove_prefix(end + 1);
      }
      rooted = true;
      if (name == "date" && inBody) ++dates;
      if (name == "ab") inBody = true;
      if (!empty) open.push_back(name);
      continue;
    }
    if (open.empty()) {
      if (c != '\n') Fail("text outside the root");
      ++at;
      continue;
    }
    if (c == '&') {
      const std::size_t semicolon = xml.find(';', at);
      if (semicolon == std::string_view::npos) Fail("an & that starts no reference");
      const std::string_view reference = xml.substr(at, semicolon + 1 - at);
      at = semicolon + 1;
      const char* meant = reference == "&amp;"   ? "&"
                          : reference == "&lt;"  ? "<"
                          : reference == "&gt;"  ? ">"
                          : reference == "&#13;" ? "\r"
                                                 : nullptr;
      if (!meant) Fail("an & that starts no reference");
      if (inBody) body += meant;
      continue;
    }
    const Utf8Step step = ReadUtf8(xml.substr(at));
    if (step.kind != Utf8Step::kChar) Fail("TEI that is not UTF-8");
    if (!AllowedInXml(step.ch)) Fail("a character XML does not allow");
    if (c == '>') Fail("a raw > in text");
    if (inBody) body.append(xml.substr(at, step.length));
    at += step.length;
  }
  if (!open.empty() || !rooted) Fail("elements left open");
  return body;
}

template <typename Sink, typename... Arguments>
std::string Annotate(std::string_view text, TextEncoding encoding, std::size_t piece,
                     DayPrecision days, AnnotatorOptions options, Arguments&&... arguments) {
  std::string out;
  Sink sink(std::forward<Arguments>(arguments)..., out);
  sink.Begin();
  Annotator annotator(Index(), Automaton(), encoding, days, options, sink);
  fuzz::FeedInPieces(annotator, text, piece);
  sink.End();
  return out;
}

bool ValidXmlText(std::string_view text) {
  const auto chars = DecodeUtf8(text);
  if (!chars) return false;
  for (char32_t ch : *chars)
    if (!AllowedInXml(ch)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = fuzz::ReadAnnotationInput(data, size);
  if (!input) return 0;
  const std::size_t piece = input->piece;
  const DayPrecision days = input->days;
  const AnnotatorOptions options = input->options;
  const std::string_view text = input->text;
  for (TextEncoding encoding : {TextEncoding::kUtf8, TextEncoding::kGbk}) {
    const bool utf8 = encoding == TextEncoding::kUtf8;
    const auto jsonLines = [&](std::size_t cut) {
      return Annotate<JsonLinesWriter>(text, encoding, cut, days, options, Index(), encoding,
                                       days.reckoning);
    };
    const auto tei = [&](std::size_t cut) {
      return Annotate<TeiWriter>(text, encoding, cut, days, options, encoding, "fuzz",
                                 TeiWriter::kDocument);
    };
    const std::string lines = jsonLines(0), document = tei(0);
    if (jsonLines(piece) != lines) Fail("JSON Lines depend on the pieces");
    if (tei(piece) != document) Fail("TEI depends on the pieces");
    const std::size_t dated = CheckJsonLines(lines, text, utf8);
    std::size_t dates = 0;
    const std::string body = CheckTei(document, dates);
    if (dates != dated) Fail("a <date> for other than every dated date");
    if (utf8 && ValidXmlText(text) && body != text)
      Fail("the TEI without its tags is not the input");
  }
  return 0;
}
