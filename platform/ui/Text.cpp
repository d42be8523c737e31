/*
 * Strips a label's markup by parsing it anew on each call.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RichText.h"

std::string Text::plainText() const { return RichText::Plain(text_); }
