/*
 * Make hashes a password under a fresh salt and writes the encoded text; Verify takes such a text
 * apart with Decode, hashes again at the costs it names and compares. Both go through Compute,
 * which borrows a work area from one process-wide pool and passes it to the argon2 library by a
 * thread-local pointer that the allocator callbacks read. When all areas are lent out the next
 * caller waits, so the pool also bounds how many hashes run at once.
 */
#include "PasswordHash.h"

#include <argon2.h>
#include <sched.h>
#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Moderate argon2id limits: this server runs on developer machines and in tests
// beside many other processes.
constexpr uint32_t kPasses = 2;
constexpr uint32_t kMemoryKiB = 16 * 1024;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
// What a stored hash may ask for before it is taken for damaged.
constexpr uint32_t kMostMemoryKiB = 1024 * 1024;
constexpr uint32_t kMostPasses = 64;
constexpr uint32_t kMostLanes = 16;

struct Encoded {
    argon2_type type = Argon2_id;
    uint32_t memoryKiB = 0, passes = 0, lanes = 0;
    std::vector<uint8_t> salt, hash;
};

// The affinity mask counts the cores this process may run on, which can be fewer than the machine
// has. hardware_concurrency may answer 0 when it cannot tell, hence the floor of 1.
unsigned UsableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// The work areas, made when first needed and kept. As many hashes run at once as
// there are areas: each takes a core for tens of milliseconds, and thirty at once
// would starve every other request of the processor.
class WorkAreas {
public:
    static constexpr size_t kBytes = size_t{kMemoryKiB} * 1024;

    // Twelve usable cores give six areas; one or two cores still give two.
    WorkAreas() : unmade_(std::max(2u, UsableCores() / 2)) {}

    template <class F>
    auto With(F work) {
        uint8_t* area = Take();
        // The destructor returns the area even when `work` throws; otherwise the pool would be one
        // short for good and waiters could hang.
        struct Give {
            WorkAreas* areas;
            uint8_t* area;
            ~Give() { areas->Put(area); }
        } give{this, area};
        return work(area);
    }

private:
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };

    uint8_t* Take() {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return !free_.empty() || unmade_ > 0; });
        if (!free_.empty()) {
            uint8_t* area = free_.back();
            free_.pop_back();
            return area;
        }
        // aligned_alloc wants a size that is a multiple of the alignment, as 16 MiB is of 64.
        // unmade_ falls only after success, so a failed attempt leaves its place for a later
        // caller to try again.
        auto* area = static_cast<uint8_t*>(std::aligned_alloc(64, kBytes));
        if (!area) throw std::runtime_error("password hashing ran out of memory");
        --unmade_;
        owned_.emplace_back(area);
        return area;
    }

    void Put(uint8_t* area) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            free_.push_back(area);
        }
        wake_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    unsigned unmade_;
    std::vector<std::unique_ptr<uint8_t, Free>> owned_;
    std::vector<uint8_t*> free_;
};

WorkAreas& Areas() {
    static WorkAreas areas;
    return areas;
}

// The library's allocator hooks take no context: the area comes by the thread.
thread_local uint8_t* tArea = nullptr;

// The library asks for its whole memory in one piece. A hash of 16384 KiB just fills the area; a
// stored one of 65536 KiB goes to malloc, yet keeps its borrowed area meanwhile and so still
// counts against the limit on concurrent hashes.
int AllocateFromArea(uint8_t** memory, size_t bytes) {
    *memory = bytes <= WorkAreas::kBytes ? tArea : static_cast<uint8_t*>(std::malloc(bytes));
    return *memory ? ARGON2_OK : ARGON2_MEMORY_ALLOCATION_ERROR;
}

void ReleaseToArea(uint8_t* memory, size_t) {
    if (memory != tArea) std::free(memory);  // the library has already wiped it
}

// The raw hash of `password` as `e` describes it (its salt, costs and length).
bool Compute(const Encoded& e, const std::string& password, std::vector<uint8_t>& out) {
    // The size of e.hash alone sets the length of the result; its bytes are not read here, which
    // is why Make can pass zeros.
    out.assign(e.hash.size(), 0);
    return Areas().With([&](uint8_t* area) {
        tArea = area;
        argon2_context ctx{};
        ctx.out = out.data();
        ctx.outlen = static_cast<uint32_t>(out.size());
        ctx.pwd = reinterpret_cast<uint8_t*>(const_cast<char*>(password.data()));
        ctx.pwdlen = static_cast<uint32_t>(password.size());
        ctx.salt = const_cast<uint8_t*>(e.salt.data());
        ctx.saltlen = static_cast<uint32_t>(e.salt.size());
        ctx.t_cost = e.passes;
        ctx.m_cost = e.memoryKiB;
        ctx.lanes = e.lanes;
        // The lanes are worked through on the calling thread. The lane count changes the resulting
        // hash, the thread count does not.
        ctx.threads = 1;
        ctx.version = ARGON2_VERSION_13;
        ctx.allocate_cbk = AllocateFromArea;
        ctx.free_cbk = ReleaseToArea;
        ctx.flags = ARGON2_DEFAULT_FLAGS;
        const int result = argon2_ctx(&ctx, e.type);
        tArea = nullptr;
        return result == ARGON2_OK;
    });
}

std::string Base64(const std::vector<uint8_t>& bytes) {
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL_NO_PADDING), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
    out.pop_back();  // the terminating NUL
    return out;
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text, size_t least, size_t most) {
    std::vector<uint8_t> bytes(most);
    size_t length = 0;
    const char* end = nullptr;
    // Given `end`, the decoder stops at the first character outside the alphabet and still reports
    // success, so the whole text was read only if `end` is its end. More than `most` bytes makes
    // it fail.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
        end != text.data() + text.size() || length < least)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

// "name=<number>" at the front of `text`, which moves past it (and one following ',').
bool TakeNumber(std::string_view& text, std::string_view name, uint32_t least, uint32_t most, uint32_t& value) {
    if (text.substr(0, name.size()) != name || text.substr(name.size(), 1) != "=") return false;
    text.remove_prefix(name.size() + 1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() || value < least || value > most) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    if (!text.empty() && text.front() == ',') text.remove_prefix(1);
    return true;
}

std::optional<Encoded> Decode(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t dollar = text.find('$', start);
        parts.push_back(text.substr(start, dollar == std::string_view::npos ? std::string_view::npos : dollar - start));
        if (dollar == std::string_view::npos) break;
        start = dollar + 1;
    }
    // The leading '$' yields an empty first part, so a full text has six. Version 19 is 0x13, the
    // one Compute sets.
    if (parts.size() != 6 || !parts[0].empty() || parts[2] != "v=19") return std::nullopt;
    Encoded e;
    if (parts[1] == "argon2id")
        e.type = Argon2_id;
    else if (parts[1] == "argon2i")
        e.type = Argon2_i;
    else
        return std::nullopt;
    std::string_view costs = parts[3];
    // The order is fixed: "m=16384,t=2,p=1" shrinks to "t=2,p=1", then "p=1", then nothing. The
    // bounds are checked here, before Compute asks for memory on the word of a stored text. argon2
    // needs 8 KiB per lane, so p=16 calls for m of at least 128.
    if (!TakeNumber(costs, "m", 8, kMostMemoryKiB, e.memoryKiB) || !TakeNumber(costs, "t", 1, kMostPasses, e.passes) ||
        !TakeNumber(costs, "p", 1, kMostLanes, e.lanes) || !costs.empty() || e.memoryKiB < 8 * e.lanes)
        return std::nullopt;
    auto salt = FromBase64(parts[4], ARGON2_MIN_SALT_LENGTH, 64);
    auto hash = FromBase64(parts[5], ARGON2_MIN_OUTLEN, 64);
    if (!salt || !hash) return std::nullopt;
    e.salt = std::move(*salt);
    e.hash = std::move(*hash);
    return e;
}

}  // namespace

std::string PasswordHash::Make(const std::string& password) {
    Encoded e;
    e.memoryKiB = kMemoryKiB;
    e.passes = kPasses;
    e.lanes = 1;
    e.salt.resize(kSaltBytes);
    // A new salt each time gives the same password a different text on every call, so stored texts
    // can't be compared with each other; Verify has to recompute.
    randombytes_buf(e.salt.data(), e.salt.size());
    e.hash.resize(kHashBytes);
    std::vector<uint8_t> out;
    if (!Compute(e, password, out)) throw std::runtime_error("password hashing failed");
    return "$argon2id$v=19$m=" + std::to_string(e.memoryKiB) + ",t=" + std::to_string(e.passes) +
           ",p=" + std::to_string(e.lanes) + "$" + Base64(e.salt) + "$" + Base64(out);
}

bool PasswordHash::Verify(const std::string& encoded, const std::string& password) {
    auto e = Decode(encoded);
    if (!e) return false;
    std::vector<uint8_t> out;
    // Compute sized `out` after e->hash, so the lengths agree. sodium_memcmp takes the same time
    // wherever the bytes differ.
    return Compute(*e, password, out) && sodium_memcmp(out.data(), e->hash.data(), out.size()) == 0;
}
