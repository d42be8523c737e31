#pragma once
// Rich-text markup of labels.
//
// Tags: <color=#RRGGBB[AA]> or <color=name>, the short form <#RRGGBB[AA]>, both closed
// by </color>; <size=N> ... </size>; <b> ... </b>; <i> ... </i>; <noparse> ... </noparse>
// shows its content literally. Closing tags pop the innermost open tag of their kind.
// Anything that is not a well-formed known tag is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

struct TextRun {
    std::string text;
    Color color;
    int size = 0;
    bool bold = false;
    bool italic = false;
};

namespace RichText {

// Splits markup into runs of one style; runs start from the label's own colour and size.
std::vector<TextRun> Parse(std::string_view markup, Color baseColor, int baseSize);

// The text a player reads: markup with every recognised tag removed.
std::string Plain(std::string_view markup);

}  // namespace RichText

// Makes outside text (player names, chat lines, mails) safe to put into a rich-text
// label: it is shown exactly as written and cannot open or close tags.
std::string EscapeRichText(std::string_view text);
