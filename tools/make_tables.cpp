// Builds the GBK tables the program reads (NianHao.xml, Diwang.xml) from the readable
// UTF-8 sources under data/. Fails, naming the file and line, on a character with no
// GBK form, a wrong number of fields or a field longer than its table capacity.
//
//   make_tables nianhao <out.xml> <source.tsv>...
//   make_tables diwang  <out.xml> <source.tsv>...

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tables/table_schema.h"
#include "tables/tag_text_writer.h"
#include "text/gbk_codec.h"
#include "text/tab_fields.h"

namespace {

using orrimel::FieldsOf;
using orrimel::kUnbounded;

// A source line: the column that holds each field, found by the field's tag, and how many
// columns a line has.
struct SourceColumns {
  std::map<std::string_view, std::size_t> ofTag;
  std::size_t count;
};

// The fifth column names who proclaimed the era.
const SourceColumns kNianHaoColumns = {{{orrimel::kTagNianHao, 0},
                                        {orrimel::kTagChaoDai, 1},
                                        {orrimel::kTagQiShiNian, 2},
                                        {orrimel::kTagJieShuNian, 3}},
                                       5};
const SourceColumns kDiWangColumns = {{{orrimel::kTagDiWang, 0},
                                       {orrimel::kTagXingMing, 1},
                                       {orrimel::kTagChaoDai, 2},
                                       {orrimel::kTagJiWeiYuanNian, 3},
                                       {orrimel::kTagTuiWeiMoNian, 4},
                                       {orrimel::kTagDiWangJianJie, 5}},
                                      6};

// A paragraph break is written as the two characters \n in the sources.
std::string ParagraphsToCrLf(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += "\r\n";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Gbk(const std::string& utf8, const std::string& where) {
  auto gbk = orrimel::Utf8ToGbk(utf8);
  if (!gbk) throw std::runtime_error(where + ": a character has no GBK form: " + utf8);
  return *gbk;
}

// One source line as a table item, its fields in the schema's order.
template <class Record>
std::string Item(const std::vector<std::string>& values, const SourceColumns& columns,
                 const std::string& where) {
  std::vector<std::string> gbk;
  for (const auto& field : FieldsOf<Record>()) {
    std::string value = values[columns.ofTag.at(field.tag)];
    if (field.capacity == kUnbounded) value = ParagraphsToCrLf(value);
    gbk.push_back(Gbk(value, where));
    if (gbk.back().size() > field.capacity) {
      const std::string name = orrimel::GbkToUtf8(field.tag.substr(1, field.tag.size() - 2));
      throw std::runtime_error(where + ": " + name + " \"" + value + "\" takes " +
                               std::to_string(gbk.back().size()) + " bytes, at most " +
                               std::to_string(field.capacity) + " fit");
    }
  }
  return orrimel::ItemText<Record>(std::vector<std::string_view>(gbk.begin(), gbk.end()),
                                   orrimel::kShippedLayout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_tables nianhao|diwang <out.xml> <source.tsv>...\n";
    return 2;
  }
  const std::string kind = argv[1];
  if (kind != "nianhao" && kind != "diwang") {
    std::cerr << "make_tables: unknown table " << kind << "\n";
    return 2;
  }
  const bool era = kind == "nianhao";
  const SourceColumns& columns = era ? kNianHaoColumns : kDiWangColumns;

  try {
    std::ostringstream body;
    std::size_t records = 0;
    for (int a = 3; a < argc; ++a) {
      std::ifstream in(argv[a], std::ios::binary);
      if (!in) throw std::runtime_error(std::string(argv[a]) + ": cannot be read");
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string where = std::string(argv[a]) + ":" + std::to_string(number);
        const auto values = orrimel::TabFields<std::string>(line);
        if (values.size() != columns.count)
          throw std::runtime_error(where + ": expected " + std::to_string(columns.count) +
                                   " tab-separated fields, found " + std::to_string(values.size()));
        body << (era ? Item<orrimel::RNianHao>(values, columns, where)
                     : Item<orrimel::RDiWang>(values, columns, where));
        ++records;
      }
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n<" << kind << ">\r\n"
        << body.str() << "</" << kind << ">\r\n";
    if (!out.flush()) throw std::runtime_error(std::string(argv[2]) + ": cannot be written");
    std::cout << argv[2] << ": " << records << " records\n";
  } catch (const std::exception& e) {
    std::cerr << "make_tables: " << e.what() << "\n";
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
