#include "tables/table_loader.h"

#include "tables/read_whole_file.h"
#include "tables/table_items.h"

namespace orrimel {

std::string TablePath(const std::string& workDir, const char* name) { return workDir + "/" + name; }

namespace {

// The count only sizes the table up front.
template <class Record>
std::vector<Record> ParseTable(std::string_view text) {
  std::vector<Record> list(CountItemsInText(text));
  ReadTableItems<Record>(text, list.size(),
                         [&](std::size_t item, std::size_t field, std::string_view value) {
                           FieldsOf<Record>()[field].store(list[item], value);
                         });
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
