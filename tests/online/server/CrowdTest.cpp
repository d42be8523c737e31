// The local server beside a crowd that holds connections open: sockets that never send
// a byte and senders that dribble one byte a second. Neither holds a worker: normal
// clients keep being answered, and the server closes the idle sockets after its idle
// time and the slow ones once their request's time is up.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "server/GameServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// True once the server has closed the connection (all it sent read and dropped).
bool ClosedByServer(int fd) {
    char buf[4096];
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return false;
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n <= 0) return true;
    }
}

}  // namespace

TEST(Crowd, IdleSocketsAndSlowSendersHoldNobodyOut) {
    // Short times, so that the test sees them pass: 2 s of silence, 3 s for a request.
    GameServerProcess server(true, "", {"--idle-seconds", "2", "--request-seconds", "3"});
    const int port = server.Port();

    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) {
        const int fd = Connect(port);
        ASSERT_GE(fd, 0) << "idle socket " << i;
        idle.push_back(fd);
    }
    // Twenty senders at one byte a second: half of them still in the headers, half in
    // a body whose headers came whole.
    std::atomic<bool> stop{false};
    std::vector<std::thread> slow;
    std::vector<int> slowFds;
    const std::string headers =
        "POST /ksv/get_mail HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: 100\r\n\r\n";
    for (int i = 0; i < 20; ++i) {
        const int fd = Connect(port);
        ASSERT_GE(fd, 0);
        slowFds.push_back(fd);
        const bool inBody = i % 2 == 1;
        if (inBody) ::send(fd, headers.data(), headers.size(), MSG_NOSIGNAL);
        slow.emplace_back([fd, inBody, &headers, &stop] {
            const std::string dribble = inBody ? std::string(100, 'x') : headers;
            for (size_t k = 0; k < dribble.size() && !stop; ++k) {
                if (::send(fd, &dribble[k], 1, MSG_NOSIGNAL) != 1) return;  // closed by the server
                for (int t = 0; t < 10 && !stop; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }

    // Eight normal clients, each on its own keep-alive connection, for four seconds.
    std::mutex mutex;
    std::vector<double> latencies;
    int failed = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < 8; ++c)
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_read_timeout(20, 0);
            std::vector<double> own;
            int bad = 0;
            const auto end = Clock::now() + std::chrono::seconds(4);
            while (Clock::now() < end) {
                const auto start = Clock::now();
                auto res = client.Post("/ksv/get_mail", "latest_id=0", "application/x-www-form-urlencoded");
                own.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (!res || res->status != 200 || res->body.find("\"state\":1") == std::string::npos) ++bad;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            std::lock_guard<std::mutex> lock(mutex);
            latencies.insert(latencies.end(), own.begin(), own.end());
            failed += bad;
        });
    for (auto& t : clients) t.join();

    EXPECT_EQ(failed, 0);
    ASSERT_FALSE(latencies.empty());
    std::sort(latencies.begin(), latencies.end());
    const double p99 = latencies[static_cast<size_t>(0.99 * static_cast<double>(latencies.size() - 1))];
    RecordProperty("calls", static_cast<int>(latencies.size()));
    RecordProperty("p99_ms", static_cast<int>(p99));
    // The exact figure is the benchmark's; here only what a pinned worker would break:
    // a call that waits seconds for a free worker.
    EXPECT_LT(latencies.back(), 2000.0) << "p99 " << p99 << " ms";

    // By now (4 s) the silent sockets are closed (2 s); within the request's time the
    // slow senders are too.
    const auto deadline = Clock::now() + std::chrono::seconds(6);
    auto allClosed = [](const std::vector<int>& fds) {
        return std::all_of(fds.begin(), fds.end(), [](int fd) { return ClosedByServer(fd); });
    };
    while (Clock::now() < deadline && !(allClosed(idle) && allClosed(slowFds)))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(allClosed(idle)) << "silent sockets left open";
    EXPECT_TRUE(allClosed(slowFds)) << "slow senders left open";
    stop = true;
    for (auto& t : slow) t.join();
    for (int fd : idle) ::close(fd);
    for (int fd : slowFds) ::close(fd);
    // A body too slow is refused in the log; nothing of it was acted on.
    EXPECT_NE(server.ServerLog().find("ksv/get_mail refused: Request body too slow"), std::string::npos);
}
