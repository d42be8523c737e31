/*
 * Turns a text resource into data lines and passes them to the overridable two-argument Init; a
 * text that fails to load counts as empty.
 */
#include "core/data/BaseDataDictionary1.h"

#include "platform/resources/Resources.h"
#include "platform/text/TextFormat.h"

void BaseDataDictionary1::Init() {
    const std::string path = data_path();
    if (path.empty()) return;
    auto text = Resources::LoadText(path);
    Init(DataLines(text.value_or(std::string())), comma);
}

std::vector<std::string> BaseDataDictionary1::DataLines(const std::string& text) {
    std::vector<std::string> pieces = Str::Split(text, "\n");
    // With a single piece, begin + 1 would lie past end - 1; two pieces give an empty list.
    if (pieces.size() < 2) return {};
    return std::vector<std::string>(pieces.begin() + 1, pieces.end() - 1);
}

std::string BaseDataDictionary1::Trimmed(const std::string& text) { return Str::Trim(text); }
