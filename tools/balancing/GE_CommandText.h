#pragma once
// Small text helpers the tools' command lines share: the walk over the arguments, whole
// numbers read strictly, and CSV fields quoted where they must be.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace GE_CommandText {
// The whole text as a whole number (no blanks, no sign but a leading minus); false
// otherwise.
bool Whole(const std::string& text, long long* out);
// The text as one CSV field: as it is, or quoted (quotes doubled) when it holds a
// comma, a quote or a line break.
std::string CsvField(const std::string& text);

// Walks a tool's arguments: each option in turn, and the value that follows it.
class Args {
public:
    explicit Args(const std::vector<std::string>& args) : args_(args) {}
    // Moves to the next option; false past the last.
    bool Next();
    const std::string& Option() const { return args_[at_ - 1]; }
    // Takes the argument after the option; false when none follows.
    bool Value(std::string* into);
    // Takes the argument after the option as a whole number from lo to hi.
    bool Whole(long long* into, long long lo = std::numeric_limits<long long>::min(),
               long long hi = std::numeric_limits<long long>::max());

private:
    const std::vector<std::string>& args_;
    std::size_t at_ = 0;
};
}  // namespace GE_CommandText
