/*
 * Writes the title to its label, if one is attached.
 */
#include "screens/hub/settings/ShareContent_Old.h"

#include "platform/ui/Text.h"

void ShareContent_Old::SetTitle(const std::string& title) {
    if (text_title) text_title->SetText(title);
}
