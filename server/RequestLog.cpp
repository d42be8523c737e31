/*
 * Turns each request into a JSON row of shortened, redacted fields and keeps the newest rows in a
 * bounded queue. Redacted picks a reader by the shape of the raw body (JSON, multipart, else the
 * parsed form), and each reader passes its fields through the same name and token tests into a
 * Fields collector. Add does that work before taking the lock, which guards only the queue and the
 * id counter. The hex-run scan underneath serves both the yes-or-no test on values and the
 * replacement inside paths.
 */
#include "RequestLog.h"

#include <algorithm>
#include <cctype>

#include "Reply.h"

namespace {

using Ordered = nlohmann::ordered_json;

// A run of hex digits long enough to be a token or a hash (the server's tokens are
// 64 digits; the device id the game sends, 32, stays readable).
constexpr size_t kTokenDigits = 40;

// Setting bit 0x20 folds 'A' to 'F' onto 'a' to 'f', so both cases count.
bool HexDigit(char c) {
    const auto lower = static_cast<unsigned char>(c | 0x20);
    return (c >= '0' && c <= '9') || (lower >= 'a' && lower <= 'f');
}

template <class OnRun>
void HexRuns(std::string_view text, OnRun onRun) {
    size_t run = 0;
    // Goes one step past the last character, so that a run reaching the end of the text is
    // reported too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && HexDigit(text[i])) {
            ++run;
            continue;
        }
        if (run >= kTokenDigits) onRun(i - run, run);
        run = 0;
    }
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// A name as forms carry them; anything else is shown only by its size, since a body
// of another shape read as a form puts its whole text into one "name".
bool PlainName(std::string_view name) {
    return name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char ch) {
               return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.' ||
                      ch == '[' || ch == ']';
           });
}

std::string ShownName(const std::string& name) {
    return PlainName(name) ? name : "<field name of " + std::to_string(name.size()) + " bytes>";
}

std::string Cut(const std::string& value) {
    // A value of 5000 bytes is logged as its first 200 followed by "...(5000 bytes)".
    if (value.size() <= RequestLog::kLoggedValueBytes) return value;
    return value.substr(0, RequestLog::kLoggedValueBytes) + "...(" + std::to_string(value.size()) + " bytes)";
}

// Whether what Cut shows of a value holds a token: only its first bytes are logged (a
// cloud save is hundreds of kilobytes), and a run that starts among them is looked
// at far enough to tell its length.
bool ShowsTokenShape(std::string_view value) {
    // The window is 200 + 40 bytes: a run starting at offset 199, with one digit in view, has its
    // fortieth at 238 and is still recognised. Looking at 200 bytes alone would let the front of
    // such a token through.
    return RequestLog::HoldsTokenShape(value.substr(0, RequestLog::kLoggedValueBytes + kTokenDigits));
}

std::string Shown(const std::string& name, const std::string& value) {
    // An empty secret stays empty, so a row still tells a blank password from one that was sent.
    if (RequestLog::IsSecretName(name) || ShowsTokenShape(value)) return value.empty() ? "" : "<redacted>";
    return Cut(value);
}

// Of 70 fields the first 64 are kept and a last entry "<more fields>" says 6. Done moves the array
// out, so it is called once, after the last Add.
class Fields {
public:
    void Add(const std::string& name, const std::string& shown) {
        if (out_.size() < RequestLog::kMaxFields)
            out_.push_back({name, shown});
        else
            ++dropped_;
    }
    nlohmann::json Done() {
        if (dropped_ > 0) out_.push_back({"<more fields>", std::to_string(dropped_)});
        return std::move(out_);
    }

private:
    nlohmann::json out_ = nlohmann::json::array();
    size_t dropped_ = 0;
};

std::string_view TrimmedFront(std::string_view raw) {
    size_t i = 0;
    while (i < raw.size() && std::isspace(static_cast<unsigned char>(raw[i]))) ++i;
    return raw.substr(i);
}

bool LooksLikeJson(std::string_view raw) {
    std::string_view t = TrimmedFront(raw);
    return !t.empty() && (t.front() == '{' || t.front() == '[');
}

bool LooksLikeMultipart(std::string_view raw) {
    if (raw.substr(0, 2) != "--") return false;
    // Only the first 1024 bytes are copied and lowered, so a large upload is not duplicated just
    // to learn its shape.
    return Lower(raw.substr(0, 1024)).find("content-disposition") != std::string::npos;
}

// Replaces the value of every secret key, and every text shaped like a token, at any
// depth.
void RedactJson(Ordered& value) {
    // The whole string is scanned, however long, and one run replaces all of it. Under a secret
    // key the item goes entirely, be it an object or an array, without descending into it.
    if (value.is_string() && RequestLog::HoldsTokenShape(value.get_ref<const std::string&>())) {
        value = "<redacted>";
    } else if (value.is_object()) {
        for (auto& [key, item] : value.items()) {
            if (RequestLog::IsSecretName(key))
                item = "<redacted>";
            else
                RedactJson(item);
        }
    } else if (value.is_array()) {
        for (auto& item : value) RedactJson(item);
    }
}

void FromJson(std::string_view raw, Fields& fields) {
    // The ordered type keeps the keys as the body had them. With exceptions off, bad input comes
    // back as a discarded value, and only its size is logged.
    Ordered doc = Ordered::parse(raw.begin(), raw.end(), nullptr, false);
    if (doc.is_discarded()) {
        fields.Add("<body>", std::to_string(raw.size()) + " bytes, not readable as JSON");
        return;
    }
    // Must precede the cutting below: a token cut short could fall under 40 digits and no longer
    // be recognised.
    RedactJson(doc);
    if (!doc.is_object()) {
        fields.Add("<json>", Cut(doc.dump(-1, ' ', false, Ordered::error_handler_t::replace)));
        return;
    }
    for (const auto& [key, item] : doc.items()) {
        std::string text =
            item.is_string() ? item.get<std::string>() : item.dump(-1, ' ', false, Ordered::error_handler_t::replace);
        fields.Add(ShownName(key), RequestLog::IsSecretName(key) ? "<redacted>" : Cut(text));
    }
}

// The value of name="..." or name=... in a Content-Disposition line (not of
// filename=...).
std::string DispositionName(const std::string& headers, bool& isFile) {
    // Lowering keeps every byte in its place, so offsets found in `lower` are used on `headers`,
    // where the name still has its own case.
    const std::string lower = Lower(headers);
    const size_t line = lower.find("content-disposition");
    if (line == std::string::npos) return "";
    const size_t end = std::min(lower.find('\n', line), lower.size());
    isFile = lower.find("filename=", line) < end;
    // In `form-data; filename="a.txt"; name="hdata"` the first "name=" follows an 'e' and is
    // passed over; the second follows a space and gives hdata. Nothing at or beyond `end` counts,
    // so a quote closed on a later line yields an empty name.
    for (size_t at = lower.find("name=", line); at < end; at = lower.find("name=", at + 1)) {
        if (at > 0 && lower[at - 1] != ';' && lower[at - 1] != ' ' && lower[at - 1] != '\t') continue;  // filename=
        size_t begin = at + 5;
        if (begin < end && headers[begin] == '"') {
            const size_t close = headers.find('"', begin + 1);
            if (close == std::string::npos || close > end) return "";
            return headers.substr(begin + 1, close - begin - 1);
        }
        size_t stop = begin;
        while (stop < end && headers[stop] != ';' && headers[stop] != '\r' && headers[stop] != '\n' &&
               !std::isspace(static_cast<unsigned char>(headers[stop])))
            ++stop;
        return headers.substr(begin, stop - begin);
    }
    return "";
}

void FromMultipart(std::string_view raw, Fields& fields) {
    const size_t firstEnd = raw.find("\r\n");
    if (firstEnd == std::string_view::npos || firstEnd > 200) {
        fields.Add("<body>", std::to_string(raw.size()) + " bytes, not readable as multipart");
        return;
    }
    // The first line is the boundary with its dashes. Later ones are searched for together with
    // the line break before them, which belongs to the delimiter and would otherwise be counted as
    // content.
    const std::string delimiter = "\r\n" + std::string(raw.substr(0, firstEnd));
    size_t pos = firstEnd + 2;
    while (pos < raw.size()) {
        const size_t headerEnd = raw.find("\r\n\r\n", pos);
        if (headerEnd == std::string_view::npos) {
            fields.Add("<part>", std::to_string(raw.size() - pos) + " bytes, not readable as multipart");
            return;
        }
        const std::string headers(raw.substr(pos, headerEnd - pos));
        const size_t contentBegin = headerEnd + 4;
        size_t next = raw.find(delimiter, contentBegin);
        const size_t contentEnd = next == std::string_view::npos ? raw.size() : next;
        bool isFile = false;
        const std::string name = DispositionName(headers, isFile);
        const std::string content(raw.substr(contentBegin, contentEnd - contentBegin));
        // Secrets are tested before the file case, so a file part under a secret name is logged as
        // redacted, without its size.
        if (RequestLog::IsSecretName(name) || ShowsTokenShape(content))
            fields.Add(ShownName(name), content.empty() ? "" : "<redacted>");
        else if (isFile)
            fields.Add(ShownName(name), "<file of " + std::to_string(content.size()) + " bytes>");
        else
            fields.Add(name.empty() ? "<part>" : ShownName(name), Cut(content));
        if (next == std::string_view::npos) return;
        pos = next + delimiter.size();
        // `pos` is at most raw.size() here, so substr cannot throw. The step of 2 below may pass
        // the end, which the loop condition catches.
        if (raw.substr(pos, 2) == "--") return;  // the closing delimiter
        pos += 2;                                // the line break after a delimiter
    }
}

}  // namespace

bool RequestLog::HoldsTokenShape(std::string_view value) {
    bool found = false;
    HexRuns(value, [&](size_t, size_t) { found = true; });
    return found;
}

std::string RequestLog::RedactTokenShapes(std::string_view text) {
    std::string out;
    size_t from = 0;
    // For "/a/", 64 digits and "/b" the run is at 3: "/a/" is copied, the mark added and `from`
    // set to 67, leaving "/b" for the append after the scan.
    HexRuns(text, [&](size_t at, size_t length) {
        out.append(text.substr(from, at - from));
        out += "<redacted>";
        from = at + length;
    });
    out.append(text.substr(from));
    return out;
}

bool RequestLog::IsSecretName(std::string_view name) {
    const std::string lower = Lower(name);
    // "pw" counts only as the whole name, the words below anywhere in it: "userPwd" is secret,
    // "pwx" is not.
    if (lower == "pw") return true;
    for (const char* word : {"pass", "pwd", "token", "secret"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

nlohmann::json RequestLog::Redacted(const Form& form, std::string_view raw) {
    Fields fields;
    if (LooksLikeJson(raw)) {
        FromJson(raw, fields);
    } else if (LooksLikeMultipart(raw)) {
        FromMultipart(raw, fields);
    } else {
        for (const auto& [name, value] : form.fields) fields.Add(ShownName(name), Shown(name, value));
    }
    return fields.Done();
}

void RequestLog::Add(const std::string& time, const std::string& method, const std::string& path, const Form& form,
                     std::string_view raw, int status, int inFlight) {
    if (!enabled_) return;
    nlohmann::json row = {{"time", time},
                          {"method", method},
                          {"path", RedactTokenShapes(path)},
                          {"fields", Reply::Dump(Redacted(form, raw))},
                          {"status", status},
                          {"in_flight", inFlight}};
    std::lock_guard<std::mutex> lock(mutex_);
    // Numbered under the same lock that appends, so ids rise in queue order even when requests
    // finish together.
    row["id"] = nextId_++;
    rows_.push_back(std::move(row));
    while (rows_.size() > kMaxRows) rows_.pop_front();
}

nlohmann::json RequestLog::Rows() const {
    std::lock_guard<std::mutex> lock(mutex_);
    nlohmann::json out = nlohmann::json::array();
    for (const auto& row : rows_) out.push_back(row);
    return out;
}

void RequestLog::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    // nextId_ is left alone: rows added after a clear go on counting and never repeat an earlier
    // id.
    rows_.clear();
}
