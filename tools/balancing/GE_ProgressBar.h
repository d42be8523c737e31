#pragma once
// A progress bar for a long batch on the command line, on stderr: shown only when the
// stream is this process's stderr on a terminal, never in a log file or a pipe, and
// only for batches of at least `shownFrom` fights.
#include <iosfwd>
#include <string>

class GE_ProgressBar {
public:
    GE_ProgressBar(std::ostream& err, int total, std::string label = "fights", int shownFrom = 1000);
    // done of total; the bar is redrawn when its percentage changes, and ends its line
    // at the total.
    void Update(int done);
    bool Shown() const { return shown_; }

private:
    std::ostream& err_;
    int total_;
    std::string label_;
    bool shown_;
    int last_ = -1;
};
