#include "SaveCopies.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "Db.h"

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

// A copy's file name is its id in decimal; nothing else in the folder is a copy.
bool ReadId(const char* name, long long& id) {
    if (*name == '\0' || std::strlen(name) > 18) return false;
    id = 0;
    for (const char* c = name; *c; ++c) {
        if (*c < '0' || *c > '9') return false;
        id = id * 10 + (*c - '0');
    }
    return id > 0;
}

}  // namespace

SaveCopies::SaveCopies(const std::string& dbPath) : dbPath_(dbPath), dir_(dbPath + "-copies") {}

std::string SaveCopies::PathOf(long long id) const { return dir_ + "/" + std::to_string(id); }

std::vector<long long> SaveCopies::Listed() const {
    std::vector<long long> ids;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(dir_.c_str()), closedir);
    if (!dir) Fail("cannot read the save copies in", dir_);
    while (const dirent* entry = readdir(dir.get())) {
        long long id;
        if (ReadId(entry->d_name, id)) ids.push_back(id);
    }
    return ids;
}

void SaveCopies::Open(Db& db) {
    if (mkdir(dir_.c_str(), 0700) != 0 && errno != EEXIST) Fail("cannot make the folder", dir_);
    // New copies are numbered past every copy a row names or the folder holds, so that
    // a row whose file is lost never names another save's.
    const auto listed = Listed();
    long long highest = 0;
    for (long long id : listed) highest = std::max(highest, id);
    const auto most = db.One("SELECT MAX(copy_id) AS id FROM cloud_save_history WHERE copy_shard IS NULL")["id"];
    if (most.is_number()) highest = std::max(highest, most.get<long long>());
    next_ = highest + 1;
    AdoptShardCopies(db);
    std::set<long long> named;
    for (const auto& row : db.Query("SELECT copy_id FROM cloud_save_history WHERE copy_id IS NOT NULL"))
        named.insert(row["copy_id"].get<long long>());
    std::vector<long long> unnamed;
    for (long long id : listed)
        if (!named.count(id)) unnamed.push_back(id);
    Drop(unnamed);
}

// An older database kept its copies in shard databases ("-copies-0" to "-copies-7"),
// named by the history rows' copy_shard and copy_id. Each becomes a file, its row
// names the file, and the shard databases go. A start cut short leaves files that no
// row names (removed after this) and shard databases that rows still name (moved at
// the next start).
void SaveCopies::AdoptShardCopies(Db& db) {
    constexpr int kOldShards = 8;
    auto shardPath = [this](long long shard) { return dbPath_ + "-copies-" + std::to_string(shard); };
    auto rows = db.Query("SELECT id, copy_shard, copy_id FROM cloud_save_history WHERE copy_shard IS NOT NULL");
    if (!rows.empty()) {
        std::map<long long, std::unique_ptr<Db>> shards;
        Transaction tx(db);
        for (const auto& row : rows) {
            const long long shard = row["copy_shard"].get<long long>();
            auto& old = shards[shard];
            if (!old && shard >= 0 && shard < kOldShards && std::filesystem::exists(shardPath(shard)))
                old = std::make_unique<Db>(shardPath(shard));
            // A copy already gone stays gone: its row names an empty one.
            nlohmann::json copy;
            if (old) copy = old->One("SELECT data FROM copies WHERE id = ?", {row["copy_id"]});
            const long long id = Stage(copy.is_null() ? "" : copy["data"].get_ref<const std::string&>());
            db.Exec("UPDATE cloud_save_history SET copy_shard = NULL, copy_id = ? WHERE id = ?", {id, row["id"]});
        }
        tx.Commit();
    }
    std::error_code ignored;
    for (int shard = 0; shard < kOldShards; ++shard)
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(shardPath(shard) + suffix, ignored);
}

namespace {

// Writes all of `data` to `fd`; false (errno set) when it cannot.
bool WriteAll(int fd, std::string_view data) {
    size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// Closes `fd`, then throws for what failed on `path`, removing it when `named`.
[[noreturn]] void Abandon(int fd, const std::string& path, bool named) {
    const int why = errno;
    ::close(fd);
    if (named) ::unlink(path.c_str());
    errno = why;
    Fail("cannot write the save copy", path);
}

// Closes a copy's named file; one that fails to close is removed.
void CloseWritten(int fd, const std::string& path) {
    if (::close(fd) == 0) return;
    const int why = errno;
    ::unlink(path.c_str());
    errno = why;
    Fail("cannot write the save copy", path);
}

}  // namespace

long long SaveCopies::Stage(std::string_view data) {
    // The copy is written into a file with no name yet, and named once whole. Creating
    // a named file allocates its inode under the folder's lock, with every other
    // upload's creation and the trims' deletions waiting for it (on a folder whose
    // copies are deleted about as fast as they come, the allocator's search for an
    // inode not recently deleted was most of an upload); only the naming takes the
    // lock here. Where the system has no such files, the copy is created by name.
    if (unnamedFiles_.load(std::memory_order_relaxed)) {
        const int fd = ::open(dir_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            if (!WriteAll(fd, data)) Abandon(fd, dir_, false);
            const std::string unnamed = "/proc/self/fd/" + std::to_string(fd);
            while (true) {
                const long long id = next_++;
                const std::string path = PathOf(id);
                if (::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                    CloseWritten(fd, path);
                    return id;
                }
                if (errno == EEXIST) continue;  // left by another process: never overwritten
                if (errno != ENOENT) Abandon(fd, path, false);
                break;  // no /proc to name it through
            }
            ::close(fd);
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            Fail("cannot write the save copy in", dir_);
        }
        unnamedFiles_.store(false, std::memory_order_relaxed);
    }
    while (true) {
        const long long id = next_++;
        const std::string path = PathOf(id);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;  // left by another process: never overwritten
        if (fd < 0) Fail("cannot write the save copy", path);
        if (!WriteAll(fd, data)) Abandon(fd, path, true);
        CloseWritten(fd, path);
        return id;
    }
}

std::string SaveCopies::Text(long long id) const {
    const std::string path = PathOf(id);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return "";
        Fail("cannot read the save copy", path);
    }
    struct Closed {
        int fd;
        ~Closed() { ::close(fd); }
    } closed{fd};
    struct stat info {};
    if (fstat(fd, &info) != 0) Fail("cannot read the save copy", path);
    std::string text(static_cast<size_t>(info.st_size), '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("cannot read the save copy", path);
        if (n == 0) break;  // cut short
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    return text;
}

void SaveCopies::Drop(const std::vector<long long>& ids) {
    for (long long id : ids) ::unlink(PathOf(id).c_str());
}

void SaveCopies::Clear() { Drop(Listed()); }

std::string SaveCopies::Integrity(Db& db) const {
    const std::string named =
        "SELECT h.id, h.copy_id, b.bytes FROM cloud_save_history h LEFT JOIN cloud_save_history_bytes b ON b.id = h.id "
        "WHERE h.copy_id IS NOT NULL";
    int bad = 0;
    for (const auto& row : db.Query(named)) {
        struct stat info {};
        const bool there = stat(PathOf(row["copy_id"].get<long long>()).c_str(), &info) == 0;
        if (there && (!row["bytes"].is_number() || info.st_size == row["bytes"].get<long long>())) continue;
        // A row trimmed meanwhile loses its copy right after.
        if (!there && db.One("SELECT id FROM cloud_save_history WHERE id = ?", {row["id"]}).is_null()) continue;
        ++bad;
    }
    if (bad == 0) return "ok";
    return "save copies: " + std::to_string(bad) + " missing or not of their noted size";
}
