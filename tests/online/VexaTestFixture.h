/*
 * Points the client at a loopback server through an environment variable and gathers each log
 * entry it makes. A test scripts one answer per path, runs the client, then searches the gathered
 * lines. The variable is set before the test body runs, so a client that reads it there finds the
 * local address.
 */
#pragma once
// A game-server client pointed at a loopback server, with the log captured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "server/FramePump.h"
#include "server/LoopbackServer.h"

struct LoggedLine {
    LogLevel level;
    // Joined with one space, so a search may span both: message "failed" and detail "busy" match
    // "failed busy".
    std::string text;  // message and detail
};

class VexaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(GAME_DATA_DIR);
        setenv("KESTRIVON_SERVER_URL", server.Url().c_str(), 1);
        Log::SetEcho(false);
        Log::AddListener([this](LogLevel level, const std::string& message, const std::string& detail) {
            lines.push_back({level, message + " " + detail});
        });
    }
    void TearDown() override { unsetenv("KESTRIVON_SERVER_URL"); }

    // The envelope the server answers on one path.
    void Answer(const std::string& path, const std::string& body, int status = 200) {
        // The slash is added here, so callers pass the path without one.
        server.Route("/" + path, LoopbackRoute::Reply(status, body));
    }

    bool Logged(LogLevel level, const std::string& part) const {
        for (const auto& l : lines)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }
    bool LoggedAnywhere(const std::string& part) const {
        for (const auto& l : lines)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }

    LoopbackServer server;
    std::vector<LoggedLine> lines;
};
