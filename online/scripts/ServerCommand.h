#pragma once
// `kestrivon-tools server <operation> [--uid UID] [--data TEXT]`: one test-script
// operation against KESTRIVON_SERVER_URL. Credentials come from the environment
// (KESTRIVON_USERNAME, KESTRIVON_PASSWORD; KESTRIVON_EMAIL for register), never from
// the command line. The game operations log in first. The script's log lines go to
// `out`; the exit code is 0 on success, 1 with one message on `err` for a failed
// call or bad arguments. Without KESTRIVON_SERVER_URL nothing is sent: the tool talks
// to the address it is given only. The token lives in memory only.
// `kestrivon-tools server routes` prints the route table (online/ServerRoutes.h) and
// sends nothing.
#include <ostream>
#include <string>
#include <vector>

namespace ServerCommand {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
const char* Usage();

}  // namespace ServerCommand
