#pragma once
// What the server received, for tests to check what the game sent: time, method, path,
// the fields in order with passwords, tokens and secrets redacted, the reply status.
// Kept in memory under its own lock (never the database's) and only when the server
// runs with its test hooks; the oldest rows go once kMaxRows are held.
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Form.h"

class RequestLog {
public:
    static constexpr size_t kMaxRows = 4096;
    static constexpr size_t kMaxFields = 64;          // per row; the rest is counted
    static constexpr size_t kLoggedValueBytes = 200;  // longer values are cut

    explicit RequestLog(bool enabled) : enabled_(enabled) {}

    // raw: the text the fields were read from (the body of a post, the query of a
    // get). A body shaped as JSON or multipart is logged by its own field names.
    void Add(const std::string& time, const std::string& method, const std::string& path, const Form& form,
             std::string_view raw, int status, int inFlight);
    // The rows, oldest first, as the table read of the test hooks gives them.
    nlohmann::json Rows() const;
    void Clear();

    // A field whose value never reaches the log: its name, ignoring case, is or holds
    // "password", "token" or "secret", or is "pw", "pwd" or "pass".
    static bool IsSecretName(std::string_view name);
    // A value shaped like a token (a long run of hex digits) never reaches the log
    // either, whatever its field's name; in a path only the run is replaced.
    static bool HoldsTokenShape(std::string_view value);
    static std::string RedactTokenShapes(std::string_view text);
    // The fields as logged: [[name, shown value], ...].
    static nlohmann::json Redacted(const Form& form, std::string_view raw);

private:
    bool enabled_;
    mutable std::mutex mutex_;
    std::deque<nlohmann::json> rows_;
    long long nextId_ = 1;
};
