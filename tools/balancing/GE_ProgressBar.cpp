/*
 * Redraws one console line in place by starting each write with a carriage return. Whether to draw
 * at all is settled once in the constructor, and Update does nothing otherwise.
 */
#include "tools/balancing/GE_ProgressBar.h"

#include <unistd.h>

#include <cstdint>
#include <iostream>

namespace {
bool OnTerminal(const std::ostream& err) { return &err == &std::cerr && isatty(STDERR_FILENO) == 1; }
}  // namespace

GE_ProgressBar::GE_ProgressBar(std::ostream& err, int total, std::string label, int shownFrom)
    : err_(err), total_(total), label_(std::move(label)), shown_(total > 0 && total >= shownFrom && OnTerminal(err)) {}

void GE_ProgressBar::Update(int done) {
    if (!shown_) return;
    // The product is taken in 64 bits, since 30,000,000 * 100 would overflow an int. total_ cannot
    // be zero here because shown_ requires it to be positive.
    const int percent = static_cast<int>(static_cast<int64_t>(done) * 100 / total_);
    if (percent == last_ && done != total_) return;
    last_ = percent;
    // Twenty cells of 5 percent each: 47 percent gives 9 filled and 11 blank.
    const int filled = percent / 5;
    err_ << "\r" << label_ << " [" << std::string(filled, '#') << std::string(20 - filled, ' ') << "] " << done << "/"
         << total_ << std::flush;
    if (done == total_) err_ << "\n";
}
