/*
 * Keeps at most one pending fault per path, used up call by call, and parks threads in Hang until
 * Release. One mutex guards the faults and the generation counter; a hanging thread gives it up
 * while it waits, so other calls go on.
 */
#include "Faults.h"

#include <chrono>
#include <set>

bool Faults::KnownKind(const std::string& kind) {
    static const std::set<std::string> kinds = {
        "http500", "not_json", "array", "state", "wrong_payload", "delay", "hang", "reset", "huge", "body", "raw"};
    return kinds.count(kind) > 0;
}

void Faults::Add(const std::string& path, Fault fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces a fault still pending on the path, with its remaining uses.
    faults_[path] = std::move(fault);
}

std::optional<Fault> Faults::Take(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = faults_.find(path);
    if (it == faults_.end()) return std::nullopt;
    // Copied before the entry can be erased. With remaining at 2, the first Take leaves 1 and the
    // second erases it.
    Fault fault = it->second;
    if (--it->second.remaining <= 0) faults_.erase(it);
    return fault;
}

bool Faults::Has(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return faults_.count(path) > 0;
}

void Faults::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.clear();
}

void Faults::Hang() {
    std::unique_lock<std::mutex> lock(mutex_);
    // A Release ends the hangs that began before it; a later hang notes the new number and waits
    // for the next one.
    unsigned long long start = generation_;
    wake_.wait_for(lock, std::chrono::minutes(1), [&] { return generation_ != start; });
}

void Faults::Release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++generation_;
    }
    wake_.notify_all();
}
