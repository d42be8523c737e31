#pragma once
// The command line of the balancing editor, on its own classes (the test-hero editor,
// the fight batch, the stat comparison):
//   sim --owner CLASS:LEVEL[:str,agi,vit,dex,int] --opponent ... [--quality Q]
//       [--auto-skill] [--random-items] --fights N [--seed S] [--format text|csv|json]
//   compare --owner ... [--opponent ...] [--quality Q] [--auto-skill] [--random-items]
//       [--seed S] [--format text|csv|json]
// Exit code 0 on success, 1 with one message on stderr for bad arguments.
#include <ostream>
#include <string>
#include <vector>

namespace BalancingCommand {

int Sim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Compare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
const char* Usage();

}  // namespace BalancingCommand
