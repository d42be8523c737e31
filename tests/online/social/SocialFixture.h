#pragma once
// The real game at the hub with a class chosen, its game-server client pointed at a
// local game server: helpers for the social screens (log in, another player talking
// to the server on their own, stored records).
#include <cctype>
#include <nlohmann/json.hpp>
#include <string>

#include "model/hero/HeroWallet.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"
#include "online/VexaManager.h"
#include "online/cloud/CloudFixture.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"

namespace socialtest {

class SocialGame : public cloudtest::CloudGame {
protected:
    void SetUp() override {
        cloudtest::CloudGame::SetUp();
        ReachHubWithClass();
    }

    // An account on the server, logged in through the game's client.
    long long LoginAs(const std::string& username) {
        const long long uid = server.SeedAccount(username, "secret-pass");
        bool done = false;
        VexaManager::Instance().Login(username, "secret-pass", [&](const NetworkMsg& msg) {
            done = true;
            EXPECT_TRUE(msg.isSuccess) << msg.error;
        });
        EXPECT_TRUE(Until([&] { return done; }));
        return uid;
    }

    // Another player: an account that talks to the server itself, with its own token.
    struct OtherPlayer {
        GameServerProcess* server = nullptr;
        std::string token;
        long long uid = 0;
        void Say(const std::string& line) const {
            auto reply =
                server->Post("ksv/send_chat", {{"chat", line}, {"game_version", "1"}, {"access_token", token}});
            EXPECT_EQ(reply.value("state", 0), 1) << reply.dump();
        }
        // The lines the server holds from line `from`, as (sender, text).
        std::vector<std::pair<std::string, std::string>> Read(int from = 1) const {
            auto reply = server->Post("ksv/get_chat", {{"from_line", std::to_string(from)}, {"game_version", "1"}});
            std::vector<std::pair<std::string, std::string>> out;
            auto payload = nlohmann::json::parse(reply.value("msg", std::string("{}")));
            for (const auto& line : payload["chats"]) {
                auto row = nlohmann::json::parse(line.get<std::string>());
                out.emplace_back(row["s"].get<std::string>(), row["c"].get<std::string>());
            }
            return out;
        }
    };
    OtherPlayer Other(const std::string& username) {
        OtherPlayer other;
        other.server = &server;
        other.uid = server.SeedAccount(username, "other-pass");
        auto reply =
            server.Post("vexa/login", {{"username", username}, {"password", "other-pass"}, {"code", "kestrivon"}});
        EXPECT_EQ(reply.value("state", 0), 1) << reply.dump();
        other.token = reply.value("msg", "");
        return other;
    }

    bool Logged(const std::string& part) const {
        for (const auto& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    size_t RequestCount(const std::string& path) { return server.Requests(path).size(); }
    std::vector<std::string> LastFields(const std::string& path) {
        auto requests = server.Requests(path);
        if (requests.empty()) return {"<no request>"};
        return GameServerProcess::FieldNames(requests.back());
    }
    std::string LastValue(const std::string& path, const std::string& field) {
        auto requests = server.Requests(path);
        if (requests.empty()) return "<no request>";
        return GameServerProcess::FieldValue(requests.back(), field);
    }

    static bool InventorySaved() {
        InventoryManager* inventory = HubRecords::Inventory();
        for (const char* key : {InventoryManager::KEY_EQUIP, InventoryManager::KEY_STONE, InventoryManager::KEY_PROP})
            if (KeyValueStore::GetString(key) != inventory->Text(key)) return false;
        return true;
    }
    // The stored user text starts with the wallet as it is now (its clock section
    // moves on with every frame, so the whole text is not compared).
    static bool WalletSaved() {
        std::string wallet;
        HubRecords::Wallet()->Serialize(wallet);
        const std::string stored = KeyValueStore::GetString(UserManager::KEY_USER);
        return stored.rfind(wallet, 0) == 0 && stored.size() > wallet.size() && !std::isdigit(stored[wallet.size()]);
    }
};

}  // namespace socialtest
