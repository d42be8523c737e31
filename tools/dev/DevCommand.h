#pragma once
// kestrivon-tools dev: the developer scripts from the command line.
//   dev skill-description [--id N] [--level L]   a skill's description (1010, 10)
//   dev data-round-trip [--value V]              a record through JSON and back (100)
//   dev skill-battle                              the combat engine's demonstration fight
//   dev swap-item|test-stat|god-*|inventory-conversion   the first-generation scripts
//                                                 (tools/dev/LegacyScriptsCommand.h)
// Exit code 0 on success, 1 with one message on stderr.
#include <ostream>
#include <string>
#include <vector>

namespace DevCommand {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
const char* Usage();

}  // namespace DevCommand
