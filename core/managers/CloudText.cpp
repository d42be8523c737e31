/*
 * Joins keys and values into one text and takes such a text apart again. Nothing is escaped, so a
 * key or value must not contain either separator, or the pieces after it pair up wrongly.
 */
#include "core/managers/CloudText.h"

#include <cstring>

namespace CloudText {

std::string Pack(const Entries& entries) {
    std::string text;
    bool first = true;
    for (const auto& [key, value] : entries) {
        if (!first) text += kElementSeparator;
        first = false;
        text += key;
        text += kKeySeparator;
        text += value;
    }
    return text;
}

namespace {

std::vector<std::string> SplitAtSeparators(const std::string& text) {
    std::vector<std::string> pieces;
    const std::size_t elementLength = std::strlen(kElementSeparator);
    const std::size_t keyLength = std::strlen(kKeySeparator);
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, elementLength, kElementSeparator) == 0) {
            pieces.push_back(text.substr(start, at - start));
            at += elementLength;
            start = at;
        } else if (text.compare(at, keyLength, kKeySeparator) == 0) {
            pieces.push_back(text.substr(start, at - start));
            at += keyLength;
            start = at;
        } else {
            ++at;
        }
    }
    // The rest after the last separator is kept even when empty: "a##key##" gives "a" and "", so a
    // key with an empty value survives the round trip.
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

std::optional<std::map<std::string, std::string>> Unpack(const std::string& text, std::string* repeatedKey) {
    std::map<std::string, std::string> pairs;
    const auto pieces = SplitAtSeparators(text);
    // Even pieces are keys and odd ones values: "a##key##1@@cloudSep@@b##key##2" splits into a, 1,
    // b, 2 and gives a=1, b=2.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        if (!pairs.emplace(pieces[i], pieces[i + 1]).second) {
            if (repeatedKey) *repeatedKey = pieces[i];
            return std::nullopt;
        }
    }
    return pairs;
}

}  // namespace CloudText
