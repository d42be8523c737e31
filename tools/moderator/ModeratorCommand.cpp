/*
 * Runs one moderator operation from the command line by hosting the editor component without its
 * scene. Arguments, address, secret and game data are settled first, so a refusal there returns
 * before a log listener or scene object exists. The values are then put into input fields the
 * editor reads, the operation is started, and the engine is stepped until the editor is no longer
 * busy. The editor's counters decide the exit code.
 */
#include "tools/moderator/ModeratorCommand.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/utils/UtilsCenter.h"
#include "model/data/GameDataTables.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/InputField.h"
#include "scenes/GameUtilities.h"
#include "tools/moderator/GM_Editor.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

int Fail(std::ostream& err, const std::string& why) {
    err << "kestrivon-tools gm: " << why << "\n";
    return 1;
}

InputField* Field(GameObject* host, const char* name, const std::string& text) {
    auto* field = GameObject::Create(name, host)->AddComponent<InputField>();
    field->SetTextWithoutNotify(text);
    return field;
}

}  // namespace

const char* ModeratorCommand::Usage() {
    return "usage: kestrivon-tools gm check-secret\n"
           "       kestrivon-tools gm scan-id --from A --to B\n"
           "       kestrivon-tools gm scan-name --name N\n"
           "  KESTRIVON_MODERATOR_URL     the moderator API (http only to a loopback host)\n"
           "  KESTRIVON_MODERATOR_SECRET  the secret; asked for on the terminal when unset\n";
}

// Opens the terminal device itself rather than standard input, so the prompt still works when
// input or output is redirected. Every failure before the read closes the device and answers none.
std::optional<std::string> ModeratorCommand::PromptOnTerminal() {
    int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) return std::nullopt;
    termios saved{};
    if (tcgetattr(tty, &saved) != 0) {
        close(tty);
        return std::nullopt;
    }
    termios quiet = saved;
    // ECHO off hides the typed characters, while ECHONL still shows the newline of the Enter key,
    // so later output starts on its own line.
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ECHONL;
    const char prompt[] = "Moderator secret: ";
    // TCSAFLUSH drops input typed but not yet read, so earlier keystrokes do not end up in the
    // secret. The size less 1 leaves out the string's closing zero byte.
    if (write(tty, prompt, sizeof prompt - 1) < 0 || tcsetattr(tty, TCSAFLUSH, &quiet) != 0) {
        close(tty);
        return std::nullopt;
    }
    std::string secret;
    // An end of input or a read error ends the secret as Enter does; an empty result is refused by
    // Run.
    char c = 0;
    while (read(tty, &c, 1) == 1 && c != '\n') secret += c;
    // The terminal keeps its settings after the program ends, so without this the user's shell
    // would stay without echo.
    tcsetattr(tty, TCSAFLUSH, &saved);
    close(tty);
    if (!secret.empty() && secret.back() == '\r') secret.pop_back();
    return secret;
}

int ModeratorCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                          const SecretSource& prompt) {
    if (args.empty()) return Fail(err, std::string("which operation?\n") + Usage());
    const std::string op = args[0];
    if (op != "check-secret" && op != "scan-id" && op != "scan-name")
        return Fail(err, "unknown operation " + op + "\n" + Usage());
    std::string from, to, name;
    bool hasFrom = false, hasTo = false, hasName = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options belong to their operation: --name given to scan-id is refused as unknown.
        const bool takesValue =
            (op == "scan-id" && (a == "--from" || a == "--to")) || (op == "scan-name" && a == "--name");
        if (!takesValue) return Fail(err, "unknown argument " + a + " for " + op + "\n" + Usage());
        if (i + 1 >= args.size()) return Fail(err, a + " needs a value");
        // The next argument is taken whatever it looks like, even when it starts with "--". A
        // repeated option keeps its last value: "--from 5 --from 9" scans from 9.
        const std::string& v = args[++i];
        if (a == "--from") from = v, hasFrom = true;
        if (a == "--to") to = v, hasTo = true;
        if (a == "--name") name = v, hasName = true;
    }
    // Only the presence of both ends is checked; their text goes to the editor unparsed, which
    // counts a range that is not whole numbers as a failure.
    if (op == "scan-id" && (!hasFrom || !hasTo)) return Fail(err, "scan-id needs --from A --to B");
    if (op == "scan-name" && (!hasName || name.empty())) return Fail(err, "scan-name needs --name N");

    const char* url = std::getenv("KESTRIVON_MODERATOR_URL");
    if (!url || !*url) return Fail(err, "KESTRIVON_MODERATOR_URL is not set");

    // The id scan and the name scan ban with the secret too.
    std::optional<std::string> secret;
    // A variable that is set but empty counts as unset and leads to the prompt.
    if (const char* env = std::getenv("KESTRIVON_MODERATOR_SECRET"); env && *env)
        secret = env;
    else
        secret = prompt ? prompt() : PromptOnTerminal();
    if (!secret || secret->empty())
        return Fail(err, "no secret: set KESTRIVON_MODERATOR_SECRET or run on a terminal to type it");

    // The validation needs the hero classes, skills and configuration.
    if (op != "check-secret") {
        std::string why;
        RegisterToolUtilities();
        if (!GameDataTables::Load(&why)) return Fail(err, "the game data do not load: " + why);
        UtilsCenter::Instance();  // the game's utilities start before the tool's lines
    }

    // The listener holds a reference to `out`, so it has to be removed before Run returns.
    const int listener = Log::AddListener([&out](LogLevel level, const std::string& message, const std::string&) {
        out << (level == LogLevel::Error     ? "error: "
                : level == LogLevel::Warning ? "warning: "
                                             : "")
            << message << "\n";
    });

    GameObject* host = GameObject::Create("__GM_EDITOR__");
    auto* editor = host->AddComponent<GM_Editor>();
    editor->serverUrl = url;
    editor->text_secret = Field(host, "Secret", *secret);
    // The input field has its text by now; this local copy is blanked and must not be read further
    // down.
    secret->assign(secret->size(), '\0');
    editor->text_from = Field(host, "From", from);
    editor->text_to = Field(host, "To", to);
    editor->text_name = Field(host, "Name", name);

    if (op == "check-secret")
        editor->CheckSecret();
    else if (op == "scan-id")
        editor->ScanID();
    else
        editor->ScanName();
    // Frames until every walk, lookup and ban has ended; each request is bounded by
    // the HTTP client's own time limits.
    while (editor->Busy()) {
        // Each pass gives the engine 1/30 s of frame time but sleeps only about 1 ms, so frame
        // time can run ahead of the real clock.
        Engine::Step(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Copied out before the host is destroyed, because the editor is a component of it.
    const int flagged = editor->cheatUser;
    const int banned = editor->bannedUser();
    const int secretState = editor->secretState();
    const int problems = editor->failures();
    Log::RemoveListener(listener);
    Destroy(host);
    Engine::Step(kFrame);

    // Both a wrong secret (0) and a check that got no answer (-1) exit with 1; only state 1 is
    // success.
    if (op == "check-secret") return secretState == 1 ? 0 : Fail(err, "the secret was not accepted");
    // The totals are printed before problems are looked at, so a scan that partly failed still
    // reports what it flagged and banned.
    if (op == "scan-id") out << "Flagged " << flagged << ", banned " << banned << "\n";
    if (problems > 0) return Fail(err, std::to_string(problems) + " problem(s), see the error lines above");
    return 0;
}
