#include "cli/nianhao.h"

#include "cli/command_line.h"
#include "cli/commands.h"
#include "eras/era_index.h"
#include "eras/table_location.h"
#include "text/int_conversion.h"

namespace orrimel::cli {

int RunNianhao(const std::vector<std::string>& arguments, const ProgramPlace& place,
               const std::string& version, std::ostream& out, std::ostream& err) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  const auto usageError = [&err](const std::string& error) {
    err << "nianhao: " << error << " (see nianhao --help)\n";
    return 2;
  };
  if (!parsed.line) return usageError(parsed.error);
  const CommandLine& line = *parsed.line;
  if (line.mode == CommandLine::kHelp) {
    out << kUsage;
    return 0;
  }
  if (line.mode == CommandLine::kVersion) {
    out << "nianhao " << version
        << "\n"
           "Copyright (c) 2024-2027 Orrimel maintainers, under the MIT licence (see\n"
           "share/doc/orrimel/copyright); the data it holds are under their own licences:\n"
           "Month table derived from the DDBC Time Authority Database (Chinese portion),\n"
           "Library and Information Center, Dharma Drum Buddhist College (法鼓佛教學院),\n"
           "http://authority.ddbc.edu.tw/ ; modified (one row per lunar month per regime,\n"
           "simplified Chinese, 77 months corrected against two other calendars, packed).\n"
           "Licensed under Creative Commons\n"
           "Attribution-ShareAlike 3.0 Unported,\n"
           "http://creativecommons.org/licenses/by-sa/3.0/ .\n"
           "Variant characters picked from a table compiled by Daniel Patrick Morgan,\n"
           "Copyright (c) 2025 Daniel Patrick MORGAN, under the MIT licence (installed as\n"
           "share/orrimel/variant_chars-LICENSE.txt), and from the Unihan database,\n"
           "Copyright (c) 1991-2022 Unicode, Inc., under the Unicode terms of use.\n"
           "Traditional and variant characters from OpenCC's dictionaries,\n"
           "Copyright (c) 2010-2022 BYVoid, under the Apache License, Version 2.0.\n";
    return 0;
  }

  const bool queriesFromInput = line.mode == CommandLine::kQuery && line.operands.empty();
  if (queriesFromInput && !place.queryLines)
    return usageError("no query (give one, or pipe queries in, one a line)");

  std::string directory;
  try {
    directory = LocateTables(
        {line.tables, place.tablesVariable, place.workingDirectory, place.installedTables});
    const EraEngine engine =
        EraEngine::Open(directory, line.gregorian ? WesternReckoning::ProlepticGregorian
                                                  : WesternReckoning::Reform);
    if (line.mode == CommandLine::kAnnotate)
      return RunAnnotate(line.operands, line.encoding.value_or("UTF-8"), line.annotationFormat,
                         {line.carry}, engine, err);
    return RunQueries(line.operands, queriesFromInput ? place.queryLines : nullptr,
                      line.queryFormat, engine, out, err);
  } catch (const TableError& e) {
    err << "nianhao: " << e.what() << "\n";
  } catch (const EraTableError& e) {
    err << "nianhao: " << directory << "/NianHao.xml: " << e.what() << "\n";
  } catch (const EConvertError& e) {
    err << "nianhao: " << directory << "/Diwang.xml: " << e.what() << "\n";
  } catch (const std::exception& e) {
    err << "nianhao: " << e.what() << "\n";
  }
  return 2;
}

}  // namespace orrimel::cli
