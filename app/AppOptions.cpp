/*
 * Turns the command-line words into an AppOptions and supplies the usage text. Parse fills a local
 * copy in one pass, taking the word after an option as its value where one is needed, and hands
 * the copy over once the whole line has been accepted. The first bad word ends the pass with a
 * message and leaves the caller's options as they were.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions* out, std::string* error) {
    AppOptions o;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string* into) {
            // A missing or empty value leaves i alone; on success ++i makes the loop skip the word
            // just taken, so it is not read as an option.
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            *into = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seconds") {
            std::string v;
            if (!value(&v)) return fail("--seconds needs a number");
            char* end = nullptr;
            double s = std::strtod(v.c_str(), &end);
            // A partly read number such as "12s" stops at the 's' and is refused; 0 passes.
            if (*end != '\0' || !std::isfinite(s) || s < 0) return fail("--seconds needs a number, got \"" + v + "\"");
            o.seconds = s;
        } else if (a == "--profile") {
            if (!value(&o.profileDir)) return fail("--profile needs a folder");
        } else if (a == "--data") {
            if (!value(&o.dataDir)) return fail("--data needs a folder");
        } else if (a == "--screenshot") {
            if (!value(&o.screenshot)) return fail("--screenshot needs a file");
        } else if (a == "--tool") {
            if (!value(&o.tool)) return fail("--tool needs a tool name");
        } else if (a == "--script") {
            if (!value(&o.script)) return fail("--script needs a file");
        } else if (a == "--frame-stats") {
            if (!value(&o.frameStats)) return fail("--frame-stats needs a file");
        } else if (a == "--seed") {
            std::string v;
            if (!value(&v)) return fail("--seed needs a whole number");
            uint64_t seed = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            // Unsigned parsing takes no sign, so "-5" fails, as do a number beyond 64 bits and
            // trailing text such as "7x".
            if (ec != std::errc() || end != v.data() + v.size())
                return fail("--seed needs a whole number, got \"" + v + "\"");
            o.seed = seed;
        } else {
            return fail("unknown option \"" + a + "\"");
        }
    }
    *out = o;
    return true;
}

const char* AppOptions::Usage() {
    return "usage: kestrivon [--headless] [--seconds S] [--profile DIR] [--data DIR]\n"
           "                 [--screenshot FILE] [--script FILE] [--tool NAME] [--seed N]\n"
           "                 [--frame-stats FILE]\n";
}
