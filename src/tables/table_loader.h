// Reads the two tables, Diwang.xml and NianHao.xml, from a working directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/records.h"

namespace orrimel {

inline constexpr const char* kDiWangFile = "Diwang.xml";
inline constexpr const char* kNianHaoFile = "NianHao.xml";

// workDir + the platform's separator + name.
std::string TablePath(const std::string& workDir, const char* name);

// Parse tag text into records, one per pass of the item loop.
std::vector<RDiWang> ParseDiWang(std::string_view text);
std::vector<RNianHao> ParseNianHao(std::string_view text);

// Replace a table with the file's records; a missing or unreadable file gives an empty
// table and no report.
void LoadDiWang(const std::string& workDir, std::vector<RDiWang>& list);
void LoadNianHao(const std::string& workDir, std::vector<RNianHao>& list);

// The loader of one table, named by its key, reading from one working directory. Execute
// runs synchronously on the calling thread: "diwang" fills DiWangList, "nianhao" fills
// NianHaoList (exact, case-sensitive); any other key loads nothing.
class TReadXmlthread {
 public:
  TReadXmlthread(std::string xmlName, std::string workDir)
      : FXmlName(std::move(xmlName)), FWorkDir(std::move(workDir)) {}
  void Execute();

  std::vector<RDiWang> DiWangList;
  std::vector<RNianHao> NianHaoList;

 private:
  std::string FXmlName;
  std::string FWorkDir;
};

}  // namespace orrimel
