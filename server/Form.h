#pragma once
// An url-encoded form as received, fields in order. "+" and "%20" both decode to a
// blank; for a repeated field the first one counts.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Form {
    std::vector<std::pair<std::string, std::string>> fields;

    static Form Parse(const std::string& encoded);
    static std::string Decode(const std::string& text);

    std::optional<std::string> Find(const std::string& name) const;
    std::string Get(const std::string& name, const std::string& def = "") const { return Find(name).value_or(def); }
    bool Has(const std::string& name) const { return Find(name).has_value(); }
    // A decimal integer field (blanks not allowed); none when missing or not a number.
    std::optional<long long> Int(const std::string& name) const;
};
