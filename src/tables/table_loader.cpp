#include "tables/table_loader.h"

#include "tables/read_whole_file.h"
#include "tables/table_schema.h"
#include "tables/tag_text.h"

namespace orrimel {

std::string TablePath(const std::string& workDir, const char* name) { return workDir + "/" + name; }

namespace {

// The table is read once and counted on the same text, so count and parse always agree;
// the count only sizes the table up front. Each field is cut to its capacity as it is stored.
template <class Record>
std::vector<Record> ParseTable(std::string_view text) {
  std::vector<Record> list(CountItemsInText(text));
  TagTextCursor cursor(text);
  for (std::size_t a = 0; a < list.size() && cursor.HasItem(); ++a) {
    for (const auto& field : FieldsOf<Record>()) field.store(list[a], cursor.Extract(field.tag));
    cursor.NextItem();
  }
  return list;
}

}  // namespace

std::vector<RDiWang> ParseDiWang(std::string_view text) { return ParseTable<RDiWang>(text); }

std::vector<RNianHao> ParseNianHao(std::string_view text) { return ParseTable<RNianHao>(text); }

void LoadDiWang(const std::string& workDir, std::vector<RDiWang>& list) {
  list = ParseDiWang(ReadWholeFile(TablePath(workDir, kDiWangFile)));
}

void LoadNianHao(const std::string& workDir, std::vector<RNianHao>& list) {
  list = ParseNianHao(ReadWholeFile(TablePath(workDir, kNianHaoFile)));
}

void TReadXmlthread::Execute() {
  if (FXmlName == "diwang") {
    LoadDiWang(FWorkDir, DiWangList);
  } else if (FXmlName == "nianhao") {
    LoadNianHao(FWorkDir, NianHaoList);
  }
}

}  // namespace orrimel
