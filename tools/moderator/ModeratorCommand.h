#pragma once
// `kestrivon-tools gm check-secret | scan-id --from A --to B | scan-name --name N`:
// the moderator tool on the command line, against KESTRIVON_MODERATOR_URL. The secret
// comes from KESTRIVON_MODERATOR_SECRET or, when that is unset, from a prompt on the
// terminal that does not echo; never from the command line, and it is never printed.
// The tool's log lines go to `out`; the exit code is 0 on success, 1 with one message
// on `err` for bad arguments or a failed call (a wrong secret, a request that failed,
// a reply that did not parse, a ban the server did not confirm).
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ModeratorCommand {

// Reads the secret when the environment has none; none when it cannot.
using SecretSource = std::function<std::optional<std::string>()>;

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const SecretSource& prompt = {});
const char* Usage();

// The hidden prompt on the controlling terminal (none without one).
std::optional<std::string> PromptOnTerminal();

}  // namespace ModeratorCommand
