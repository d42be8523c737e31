#pragma once
// kestrivon-tools dev: the developer scripts on first-generation data.
//   swap-item, test-stat, god-change-monsters, god-monsters, god-exp [--seed S]
//       the first-generation balancing operations on the shipped tables, in memory;
//       they print their log lines and the rows they changed (no file is written)
//   inventory-conversion --level L --gold G --gem M --text TEXT [--profile DIR]
//       a first-generation inventory text into the running managers, printed field
//       by field; the managers run on an in-memory store unless DIR names a profile,
//       which is then saved
// Exit code 0 on success, 1 with one message on stderr.
#include <ostream>
#include <string>
#include <vector>

namespace LegacyScriptsCommand {

int Powerful(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int InventoryConversion(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace LegacyScriptsCommand
