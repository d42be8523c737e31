/*
 * Turns script text into a list of steps and plays them through TestDriver as game time passes.
 * Load reads a file and hands its text to Parse, which checks the arguments before anything runs,
 * so one bad line means no script at all. Update walks the list with next_ and lets Run carry out
 * the steps that act on the game. waitLeft_ holds back whatever follows a wait, and
 * expectingSince_ does the same for an expect whose text is still missing. The first step that
 * fails fixes the status, and later calls do nothing more.
 */
#include "platform/testing/DriverScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/testing/TestDriver.h"

namespace {

// Carriage returns go too, so a script with CRLF line ends parses the same; Load reads in binary
// and leaves them in.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::string LineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// Splits off the first word, or a "quoted" first part.
bool SplitFirst(const std::string& rest, std::string* first, std::string* tail) {
    // For "Name Field" Anna Lee the closing quote is at index 11, so first becomes Name Field and
    // tail Anna Lee. Quotes in the tail stay part of it.
    if (!rest.empty() && rest[0] == '"') {
        size_t close = rest.find('"', 1);
        if (close == std::string::npos) return false;
        *first = rest.substr(1, close - 1);
        *tail = Trim(rest.substr(close + 1));
        return true;
    }
    // Without a blank, sp is npos and the whole string becomes the first word, with an empty tail.
    size_t sp = rest.find_first_of(" \t");
    *first = rest.substr(0, sp);
    *tail = sp == std::string::npos ? "" : Trim(rest.substr(sp + 1));
    return true;
}

}  // namespace

std::optional<DriverScript> DriverScript::Parse(const std::string& source, std::string* error) {
    DriverScript script;
    std::istringstream in(source);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        if (error) *error = LineError(lineNo, what);
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        // Blank and comment lines count as well, so the number in an error matches the line in the
        // script.
        ++lineNo;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        Step step;
        step.line = lineNo;
        std::string rest;
        // An unclosed quote at the start leaves the verb empty, and the line is then refused as an
        // unknown step.
        SplitFirst(line, &step.verb, &rest);
        if (step.verb == "wait") {
            char* end = nullptr;
            double s = std::strtod(rest.c_str(), &end);
            // strtod stops at once on an empty string with *end already '\0', hence the separate
            // test for it. Trailing text such as "2s" is refused through *end, and "inf" or "nan"
            // through isfinite.
            if (rest.empty() || *end != '\0' || !std::isfinite(s) || s < 0)
                return fail("wait needs a number of seconds, got \"" + rest + "\"");
            step.seconds = static_cast<float>(s);
        } else if (step.verb == "click" || step.verb == "expect" || step.verb == "screenshot") {
            if (rest.empty()) return fail(step.verb + " needs an argument");
            // The whole rest of the line is the target, spaces and quotes included; only type and
            // scroll split it.
            step.target = rest;
        } else if (step.verb == "type") {
            if (!SplitFirst(rest, &step.target, &step.text) || step.target.empty())
                return fail("type needs a widget path and a text");
        } else if (step.verb == "scroll") {
            std::string amount;
            char* end = nullptr;
            if (!SplitFirst(rest, &step.target, &amount) || step.target.empty() || amount.empty())
                return fail("scroll needs a widget path and an amount");
            const double dy = std::strtod(amount.c_str(), &end);
            if (*end != '\0' || !std::isfinite(dy)) return fail("scroll needs an amount, got \"" + amount + "\"");
            step.amount = static_cast<float>(dy);
        } else if (step.verb == "back" || step.verb == "tap") {
            if (!rest.empty()) return fail(step.verb + " takes no argument");
        } else {
            return fail("unknown step \"" + step.verb + "\"");
        }
        script.steps_.push_back(std::move(step));
    }
    return script;
}

std::optional<DriverScript> DriverScript::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read script " + path;
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), error);
}

DriverScript::Status DriverScript::Update(float frameSeconds, const ScreenshotFn& screenshot) {
    // Finished and Failed are final: no step runs after either.
    if (status_ != Status::Running) return status_;
    waitLeft_ -= frameSeconds;
    // Frames of 1/30 s do not add up exactly; a microsecond short counts as done.
    while (waitLeft_ <= 1e-6 && next_ < steps_.size()) {
        const Step& step = steps_[next_++];
        if (step.verb == "wait") {
            // Set, not added to: a frame's overshoot, or time spent in a patient expect, does not
            // shorten this wait.
            waitLeft_ = step.seconds;
            continue;
        }
        if (step.verb == "expect" && expectPatience_ > 0 && !TestDriver::FindByText(step.target)) {
            const auto now = std::chrono::steady_clock::now();
            if (!expectingSince_) expectingSince_ = now;
            // With a patience of 2, the first miss measures 0 s and is retried. Once 2 s have
            // passed, control falls through to Run, which looks once more and words the error.
            if (std::chrono::duration<double>(now - *expectingSince_).count() < expectPatience_) {
                --next_;  // again after the next frame
                return status_;
            }
        }
        // The next expect step must start its own patience from zero.
        expectingSince_.reset();
        if (!Run(step, screenshot)) {
            status_ = Status::Failed;
            return status_;
        }
    }
    // A script ending in "wait 1" stays Running until that second is over; one without steps
    // finishes on the first call with 0.
    if (next_ >= steps_.size() && waitLeft_ <= 1e-6) status_ = Status::Finished;
    return status_;
}

bool DriverScript::Run(const Step& step, const ScreenshotFn& screenshot) {
    auto fail = [&](const std::string& what) {
        error_ = LineError(step.line, what);
        return false;
    };
    if (step.verb == "click") {
        if (!TestDriver::Click(step.target)) return fail("click \"" + step.target + "\": " + TestDriver::LastError());
    } else if (step.verb == "tap") {
        if (!TestDriver::Tap()) return fail("tap: " + TestDriver::LastError());
    } else if (step.verb == "type") {
        if (!TestDriver::Type(step.target, step.text))
            return fail("type into \"" + step.target + "\": " + TestDriver::LastError());
    } else if (step.verb == "scroll") {
        if (!TestDriver::Scroll(step.target, step.amount))
            return fail("scroll \"" + step.target + "\": " + TestDriver::LastError());
    } else if (step.verb == "back") {
        if (!TestDriver::Back()) return fail("back: " + TestDriver::LastError());
    } else if (step.verb == "expect") {
        if (!TestDriver::FindByText(step.target)) return fail("expected text \"" + step.target + "\" is not shown");
    } else if (step.verb == "screenshot") {
        std::string why;
        if (!screenshot || !screenshot(step.target, &why)) return fail("screenshot " + step.target + ": " + why);
    }
    // Update handles wait itself and Parse refuses unknown verbs, so no other verb gets here.
    return true;
}
