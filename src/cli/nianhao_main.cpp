// nianhao: era dates to Common-Era years and back, and annotated texts, on the command
// line (see docs/nianhao.1.scd).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "eras/era_index.h"
#include "eras/table_location.h"
#include "text/int_conversion.h"

int main(int argc, char** argv) {
  using namespace orrimel;
  using namespace orrimel::cli;
  std::ios::sync_with_stdio(false);
  const ParsedCommandLine parsed =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.line) {
    std::cerr << "nianhao: " << parsed.error << "\n" << kUsage;
    return 2;
  }
  const CommandLine& line = *parsed.line;
  if (line.mode == CommandLine::kHelp) {
    std::cout << kUsage;
    return 0;
  }
  if (line.mode == CommandLine::kVersion) {
    std::cout << "nianhao " ORRIMEL_VERSION
                 "\n"
                 "Month table derived from the DDBC Time Authority Database (Chinese portion),\n"
                 "Library and Information Center, Dharma Drum Buddhist College (法鼓佛教學院),\n"
                 "http://authority.ddbc.edu.tw/ ; modified (one row per lunar month per regime,\n"
                 "simplified Chinese, packed). Licensed under Creative Commons\n"
                 "Attribution-ShareAlike 3.0 Unported,\n"
                 "http://creativecommons.org/licenses/by-sa/3.0/ .\n";
    return 0;
  }

  std::string directory;
  try {
    const char* environment = std::getenv("ORRIMEL_TABLES");
    std::error_code error;
    directory = LocateTables(
        {line.tables, environment ? std::optional<std::string>(environment) : std::nullopt,
         std::filesystem::current_path(error).string(), InstalledTablesDirectory()});
    const Tables tables = ReadTables(directory);
    const EraIndex index(tables.eras);
    // The month table sits beside the tables; without it only dates with a day fail, and
    // annotation gives whole dates their year alone.
    std::optional<MonthTable> calendar;
    const std::string calendarPath = directory + "/" + kCalendarFile;
    if (std::filesystem::exists(calendarPath)) calendar = MonthTable::Load(calendarPath);
    const DayPrecision days{
        calendar ? &*calendar : nullptr,
        line.gregorian ? WesternReckoning::ProlepticGregorian : WesternReckoning::Reform};
    if (line.mode == CommandLine::kAnnotate)
      return RunAnnotate(line.operands, line.encoding.value_or("UTF-8"), index, days, std::cerr);
    return RunQueries(line.operands, line.json, index, tables.emperors, days, std::cout, std::cerr);
  } catch (const TableError& e) {
    std::cerr << "nianhao: " << e.what() << "\n";
  } catch (const EraTableError& e) {
    std::cerr << "nianhao: " << directory << "/NianHao.xml: " << e.what() << "\n";
  } catch (const EConvertError& e) {
    std::cerr << "nianhao: " << directory << "/Diwang.xml: " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "nianhao: " << e.what() << "\n";
  }
  return 2;
}
