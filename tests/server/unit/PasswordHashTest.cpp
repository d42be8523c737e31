// The server's password hashes against libsodium's own: databases written before keep
// their logins, and what the server writes libsodium reads.
#include "PasswordHash.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Makes the hash with libsodium alone, so the test does not lean on PasswordHash's own writer.
// memory is in bytes, while the hash text gives it in KiB: 16u << 20 is written as m=16384.
std::string SodiumHash(const std::string& password, unsigned long long passes, size_t memory, int alg) {
    char out[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str_alg(out, password.data(), password.size(), passes, memory, alg), 0);
    return out;
}

class PasswordHashes : public ::testing::Test {
protected:
    // sodium_init returns 1 when the library is already set up and -1 on failure, so anything from
    // 0 up will do.
    static void SetUpTestSuite() { ASSERT_GE(sodium_init(), 0); }
};

}  // namespace

TEST_F(PasswordHashes, WhatTheServerWritesLibsodiumVerifies) {
    const std::string hash = PasswordHash::Make("pass-word1");
    // rfind with position 0 matches at the start only, so this pins the algorithm, version and
    // costs in front of the random salt.
    EXPECT_EQ(hash.rfind("$argon2id$v=19$m=16384,t=2,p=1$", 0), 0u) << hash;
    EXPECT_EQ(crypto_pwhash_str_verify(hash.c_str(), "pass-word1", 10), 0);
    EXPECT_NE(crypto_pwhash_str_verify(hash.c_str(), "pass-word2", 10), 0);
    EXPECT_TRUE(PasswordHash::Verify(hash, "pass-word1"));
    EXPECT_FALSE(PasswordHash::Verify(hash, "pass-word2"));
    EXPECT_NE(PasswordHash::Make("pass-word1"), hash) << "every hash has its own salt";
}

TEST_F(PasswordHashes, WhatLibsodiumWroteStillVerifies) {
    struct Case {
        unsigned long long passes;
        size_t memory;
        int alg;
    };
    // The costs and the algorithm differ between cases, so Verify has to take them from the hash
    // text. The argon2i case uses 3 passes, the fewest libsodium accepts for it.
    for (const Case& c :
         {Case{2, 16u << 20, crypto_pwhash_ALG_ARGON2ID13}, Case{3, 8u << 20, crypto_pwhash_ALG_ARGON2ID13},
          Case{1, 32u << 20, crypto_pwhash_ALG_ARGON2ID13}, Case{3, 8u << 20, crypto_pwhash_ALG_ARGON2I13}}) {
        const std::string hash = SodiumHash("hunter22", c.passes, c.memory, c.alg);
        EXPECT_TRUE(PasswordHash::Verify(hash, "hunter22")) << hash;
        EXPECT_FALSE(PasswordHash::Verify(hash, "hunter23")) << hash;
        EXPECT_FALSE(PasswordHash::Verify(hash, "")) << hash;
    }
}

TEST_F(PasswordHashes, AnUnreadableHashRefusesEveryPassword) {
    const std::string good = PasswordHash::Make("secret-pass");
    // Begins at the costs, so the cases below can put another algorithm, another version or no
    // version in front of an otherwise good hash.
    const std::string tail = good.substr(good.find("$m="));  // "$m=...$salt$hash"
    // Ends before the last '$', so a case can add an empty hash part or one that is not base64.
    const std::string costsAndSalt = good.substr(0, good.rfind('$'));
    for (const std::string& bad : {
             std::string(""),
             std::string("$argon2id$"),
             "$argon2d$v=19" + tail,
             "$argon2id$v=16" + tail,
             "$argon2id" + tail,
             std::string("$argon2id$v=19$m=4294967295,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA"),
             std::string("$argon2id$v=19$m=16384,t=0,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA"),
             std::string("$argon2id$v=19$m=16384,t=2,p=0$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA"),
             std::string("$argon2id$v=19$m=16384,t=2$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA"),
             std::string("$argon2id$v=19$m=16384,t=2,p=1,x=3$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA"),
             std::string("$argon2id$v=19$m=16384,t=2,p=1$c2Fs$aGFzaGhhc2hoYXNoaGFzaA"),  // salt too short
             costsAndSalt + "$",
             costsAndSalt + "$!!!!",
             good + "=",
             good + "$",
         }) {
        EXPECT_FALSE(PasswordHash::Verify(bad, "secret-pass")) << bad;
    }
    // The untouched hash still verifies, so the refusals above come from the changes made to it.
    EXPECT_TRUE(PasswordHash::Verify(good, "secret-pass"));
}

// Work areas are shared between threads: no hash may see another's.
TEST_F(PasswordHashes, HashesAtOnceOnManyThreadsStayApart) {
    const std::string hash = PasswordHash::Make("right-pass");
    std::atomic<int> wrongAnswers{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 12; ++t) {
        // t is captured by value because the loop goes on changing it. The captured references
        // stay valid because the threads are joined before the test returns.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 3; ++i) {
                // Neighbouring threads want opposite answers in the same round: thread 4 goes
                // right, wrong, right while thread 5 goes wrong, right, wrong. A work area mixed
                // up between them would tend to show as a wrong answer.
                const bool right = (t + i) % 2 == 0;
                if (PasswordHash::Verify(hash, right ? "right-pass" : "wrong-pass") != right) ++wrongAnswers;
                const std::string own = PasswordHash::Make("own" + std::to_string(t));
                if (!PasswordHash::Verify(own, "own" + std::to_string(t))) ++wrongAnswers;
            }
        });
    }
    // Joined before the count is read, and because destroying a joinable std::thread ends the
    // program.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrongAnswers, 0);
}
