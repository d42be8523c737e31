#pragma once
// What a route answers. Application results, refusals included, are HTTP 200 with
// the envelope {"state": int, "msg": text}; a JSON payload travels as text in msg.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Runs once the transport is done with the reply: written true when the whole body
    // went out, false when it could not be written (the client had gone).
    std::function<void(bool written)> onWritten = nullptr;
    // Extra response headers (Retry-After).
    std::vector<std::pair<std::string, std::string>> headers = {};

    static std::string Dump(const nlohmann::json& value) {
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    static Reply Envelope(int state, const std::string& msg) {
        return Reply{200, Dump({{"state", state}, {"msg", msg}})};
    }
    static Reply Ok(const std::string& msg = "") { return Envelope(1, msg); }
    static Reply OkJson(const nlohmann::json& payload) { return Envelope(1, Dump(payload)); }
    static Reply Refuse(const std::string& msg) { return Envelope(0, msg); }
    static Reply Text(const std::string& body, int status = 200) { return Reply{status, body, "text/plain"}; }
};
