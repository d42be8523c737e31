/*
 * Plays the opening sequence as a routine that advances over many frames, or goes straight to the
 * hub when forceLoading is false. IntroRoutine switches input off, runs its fades and timed texts
 * one after another, then switches input on again. FlashText runs beside it from the first loading
 * text onwards. Both fades move by the frame time, so each takes about one second at any usual
 * frame rate.
 */
#include "screens/hub/intro/PanelIntro.h"

#include "core/PlugIns.h"
#include "core/config/GlobalConfiguration.h"
#include "core/sound/SoundBG.h"
#include "core/sound/SoundSystem.h"
#include "core/systems/ThirdPartySystem.h"
#include "core/ui/UISystem.h"
#include "core/utils/ServiceLocator.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/services/Analytics.h"

void PanelIntro::OpenMainMenu() { Routes::Open<Routes::Hub>(); }

void PanelIntro::OnPostOpen() {
    if (auto* analytics = ThirdPartySystem::Get<Analytics>()) analytics->LogScreen("Intro");
    if (text_version) text_version->SetText(GlobalConfiguration::Version().CLIENT_VERSION());
    if (forceLoading) {
        StartRoutine(IntroRoutine());
    } else {
        OpenMainMenu();
    }
}

Routine PanelIntro::IntroRoutine() {
    if (SoundBG* music = SoundSystem::soundBGs()) music->PlayBackgroundSound(bg_music, 0.6f);
    // The matching call with true is near the end; an exit added in between would leave input off.
    UISystem::EnableUIInteractive(false);

    float alpha = 1.0f;
    if (blackScreen) {
        blackScreen->gameObject()->SetActive(true);
        blackScreen->SetColor(Color{0, 0, 0, alpha});
    }
    // The loop runs even without a blackScreen, so the timing of the sequence stays the same.
    while (alpha > 0) {
        alpha -= Time::deltaTime();
        if (blackScreen) blackScreen->SetColor(Color{0, 0, 0, alpha});
        co_await EndOfFrame{};
    }
    // A clear overlay must not swallow the tap.
    if (blackScreen) blackScreen->gameObject()->SetActive(false);

    float logoAlpha = 0.0f;
    if (logo) logo->SetColor(Color{1, 1, 1, logoAlpha});
    while (logoAlpha < 1.0f) {
        logoAlpha += Time::deltaTime();
        if (logo) logo->SetColor(Color{1, 1, 1, logoAlpha});
        co_await EndOfFrame{};
    }

    // Started beside this routine and not awaited: its loop has no end, so waiting for it would
    // stop the intro here.
    StartRoutine(FlashText());
    const std::pair<const char*, float> steps[] = {{"Loading Monsters...", 1.0f},
                                                   {"Loading Maps...", 1.0f},
                                                   {"Loading Characters...", 1.0f},
                                                   {"Final loading...", 1.2f}};
    for (const auto& [text, seconds] : steps) {
        if (loadingText) loadingText->SetText(text);
        co_await Wait{seconds};
    }
    // The texts take 1 + 1 + 1 + 1.2 = 4.2 seconds, and this pause makes it 4.7 before the
    // invitation.
    co_await Wait{0.5f};

    if (loadingText) loadingText->SetText("Tap to continue...");
    UISystem::EnableUIInteractive(true);
    // The first generation's save conversion (core/PlugIns.h). Synchronous, so it has
    // finished before the player can tap.
    ServiceLocator::Call<OldSaveConversion>();
}

Routine PanelIntro::FlashText() {
    float alpha = 0.0f;
    float direction = 1.0f;
    for (;;) {
        // Alpha climbs from 0 at 1.3 per second, then swings between about 1 and 0.5, roughly 0.4
        // seconds each way.
        if (direction > 0 && alpha > 1.0f)
            direction = -1.0f;
        else if (direction < 0 && alpha < 0.5f)
            direction = 1.0f;
        alpha += direction * 1.3f * Time::deltaTime();
        if (loadingText) loadingText->color = Color{1, 1, 1, alpha};
        co_await EndOfFrame{};
    }
}
