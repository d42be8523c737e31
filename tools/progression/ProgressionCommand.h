#pragma once
// kestrivon-tools progression: the progression report on the command line.
#include <iosfwd>
#include <string>
#include <vector>

struct ProgressionResult;

namespace ProgressionCommand {
// The usage, with the report's assumptions.
std::string Usage();
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

void WriteText(const ProgressionResult& result, std::ostream& out);
void WriteCsv(const ProgressionResult& result, std::ostream& out);
void WriteJson(const ProgressionResult& result, std::ostream& out);
}  // namespace ProgressionCommand
