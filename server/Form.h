#pragma once
// An url-encoded form as received, fields in order. "+" and "%20" both decode to a
// blank; for a repeated field the first one counts.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Form {
    std::vector<std::pair<std::string, std::string>> fields;

    static Form Parse(std::string_view encoded);
    static std::string Decode(std::string_view text);

    std::optional<std::string> Find(const std::string& name) const;
    // The field's text where it is held (empty when missing): a cloud save is
    // hundreds of kilobytes, not copied again for a route that only reads it.
    const std::string& Text(const std::string& name) const;
    std::string Get(const std::string& name, const std::string& def = "") const { return Find(name).value_or(def); }
    bool Has(const std::string& name) const { return Find(name).has_value(); }
    // A decimal integer field (blanks not allowed); none when missing or not a number.
    std::optional<long long> Int(const std::string& name) const;
};
