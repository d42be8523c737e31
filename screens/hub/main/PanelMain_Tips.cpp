/*
 * Runs a countdown that picks a random tip, then hands the text to a routine that types it into
 * the label.
 */
#include "screens/hub/main/PanelMain_Tips.h"

#include "core/data/Datas.h"
#include "core/data/TipData.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

void PanelMain_Tips::RefreshElement() {
    PickTip();
    curInterval = updateInterval;
}

void PanelMain_Tips::Update() {
    if (curInterval > 0) {
        curInterval -= Time::deltaTime();
        return;
    }
    curInterval = updateInterval;
    PickTip();
}

void PanelMain_Tips::PickTip() {
    auto* tips = Datas::TryGetDict<TipDataDictionary>();
    TipData* row = tips ? tips->GetRandomTip() : nullptr;
    tip = row ? row->Content() : std::string();
    // Both routines would append to the same builder, so the old one is stopped before another
    // starts; otherwise two tips would mix.
    StopRoutine(randomCour);
    randomCour = {};
    // An inactive object gets the tip text but no typing.
    if (gameObject() && gameObject()->activeInHierarchy()) randomCour = StartRoutine(TypeTip(tip));
}

Routine PanelMain_Tips::TypeTip(std::string text) {
    co_await EndOfFrame{};
    builder.clear();
    for (char c : text) {
        builder += c;
        if (tipText) tipText->SetText(builder);
        co_await Wait{0.03f};
    }
}
