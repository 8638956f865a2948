// How nianhao writes the answer to one query, in the three forms it offers: plain lines as a
// reader reads them, TSV rows under one header, JSON records (one per line). Each reading is
// a line, a row or a record; a query with no reading is one error row or record, and one
// line on standard error. The notes a plain line gives are in the row and the record too.
//
// The plain line always has eight fields: the date as written, 朝代, year, 干支, ruler, the
// day (or the month's span), the day's sign (or the month's length), the notes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "eras/era_engine.h"

namespace orrimel {

enum class QueryFormat { kPlain, kTsv, kJsonLines };

// The TSV's header row, "\n" included: the columns every row has, in order.
std::string QueryTsvHeader();

// What the query gives on standard output, every line ending in "\n": its readings, or its
// error row or record (nothing in the plain format).
std::string QueryRecords(QueryFormat format, std::string_view query, const QueryAnswer& answer);

// The one line (with "\n") standard error gets for a query without a reading, naming what
// failed; empty when the query has a reading.
std::string QueryFailureLine(std::string_view query, const QueryAnswer& answer);

// The word a record names a fault by: "no_such_day", "not_a_date" …
std::string_view FaultWord(QueryFault fault);

// The notes of a reading, UTF-8, as the plain line's last field gives them, joined by "；".
std::vector<std::string> ReadingNotes(const DateAnswer& reading, const QueryAnswer& answer);

}  // namespace orrimel
