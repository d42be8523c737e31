#pragma once
// Small text helpers the tools' command lines share: whole numbers read strictly, and
// CSV fields quoted where they must be.
#include <string>

namespace GE_CommandText {
// The whole text as a whole number (no blanks, no sign but a leading minus); false
// otherwise.
bool Whole(const std::string& text, long long* out);
// The text as one CSV field: as it is, or quoted (quotes doubled) when it holds a
// comma, a quote or a line break.
std::string CsvField(const std::string& text);
}  // namespace GE_CommandText
