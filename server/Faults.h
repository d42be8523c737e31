#pragma once
// Faults injected by the test hooks into the next N calls of one path.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

struct Fault {
    std::string kind;  // http500, not_json, array, state, wrong_payload, delay, hang, reset, huge, body, raw
    int state = 0;     // for "state"
    int status = 200;  // for "raw"
    std::string msg;   // for "state", "wrong_payload", "http500"; the body for "body" and "raw"
    int delayMs = 0;   // for "delay"
    int remaining = 1;
};

class Faults {
public:
    static bool KnownKind(const std::string& kind);

    void Add(const std::string& path, Fault fault);
    // Takes one use of the fault set on a path, if any.
    std::optional<Fault> Take(const std::string& path);
    // Whether a fault waits for the next call of a path (it is not taken).
    bool Has(const std::string& path);
    void Clear();

    // A hang lasts until Release (reset or shutdown) or a minute has passed.
    void Hang();
    void Release();

private:
    std::mutex mutex_;
    std::map<std::string, Fault> faults_;
    std::condition_variable wake_;
    unsigned long long generation_ = 0;
};
