/*
 * Cuts a save text into its fields in one left-to-right pass and hands a failed reader its reason.
 * The readers in the header address fields by index, so empty pieces are kept: n separators give n
 * + 1 pieces.
 */
#include "core/serializers/TextFields.h"

namespace TextFields {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            pieces.emplace_back(text, start, i - start);
            start = i + 1;
        }
    }
    // The tail after the last separator is a piece too, even when empty: "5,,7," cut at ',' gives
    // "5", "", "7" and "".
    pieces.emplace_back(text, start, text.size() - start);
    return pieces;
}

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    pieces.reserve(16);
    SplitViewsInto(text, separator, pieces);
    return pieces;
}

void SplitViewsInto(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
    pieces.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(text.substr(start));
}

// Answers false whatever happens, so a reader can set its reason and fail in one return statement.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

}  // namespace TextFields
