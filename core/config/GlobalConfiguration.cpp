/*
 * Loads the game's configuration from one JSON asset at first use, checks the ranges of its
 * numbers and hands out its sections as const references. The section accessors go through
 * SectionOf to Instance, which calls TryLoad while nothing is loaded; Parse then fills a whole
 * record through the nested ReadJson methods. The result, the last error and the last logged
 * message share one ConfigState, which an engine reset drops. While no configuration is loaded the
 * accessors return default-constructed sections, so code that must tell the difference checks
 * EnsureLoaded first.
 */
#include "core/config/GlobalConfiguration.h"

#include <climits>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/EngineHooks.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

namespace {

// While loaded is empty, error holds the reason of the last failed attempt; both are empty before
// the first attempt. A success clears error but leaves lastLogged.
struct ConfigState {
    std::optional<GlobalConfiguration> loaded;
    std::string error;
    std::string lastLogged;  // a broken asset is logged once, not on every read
};

// Kept apart from State so that the reset hook can drop the state without creating it again.
std::unique_ptr<ConfigState>& Slot() {
    static std::unique_ptr<ConfigState> slot;
    return slot;
}

// Created at first use; a reset drops it, and the next use registers again.
ConfigState& State() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<ConfigState>();
        EngineHooks::AddResetHook([] { Slot().reset(); });
    }
    return *slot;
}

// Gives, for example, Configuration asset "<path>" is missing.
std::string AssetError(const std::string& what) {
    return std::string("Configuration asset \"") + GlobalConfiguration::ASSET_PATH + "\" " + what;
}

// Leaves loaded empty on failure, so the next Instance call reads the asset again and a repaired
// asset is picked up without a reset. Only a message that differs from the last logged one reaches
// the log.
void TryLoad(ConfigState& s) {
    auto text = Resources::LoadText(GlobalConfiguration::ASSET_PATH);
    if (!text) {
        s.error = AssetError("is missing");
    } else {
        GlobalConfiguration config;
        std::string error;
        if (GlobalConfiguration::Parse(*text, config, &error)) {
            s.loaded = std::move(config);
            s.error.clear();
            return;
        }
        s.error = AssetError("is invalid: " + error);
    }
    if (s.error != s.lastLogged) {
        Log::Error(s.error);
        s.lastLogged = s.error;
    }
}

// Range checks name the field as the reader does ("hero.m_lvl: ...").
void AtLeast(Json::Reader& r, const char* field, int value, int minimum) {
    if (value < minimum) {
        // The path is empty at the top level, where the bare field name is used. Inside hero, an
        // m_lvl of 0 gives "hero.m_lvl: 0 is below the minimum 1".
        std::string name = r.Path().empty() ? field : r.Path() + "." + field;
        r.Fail(name + ": " + std::to_string(value) + " is below the minimum " + std::to_string(minimum));
    }
}

// Upper bounds keep what the game computes from a value (levels times points, costs
// summed, times added to clocks) inside 32 bits.
constexpr int kTimeMost = 100000000;   // seconds, about three years
// A signed 32-bit sum holds 21 amounts at this limit (2,100,000,000) but not 22.
constexpr int kMoneyMost = 100000000;  // gold or gems
constexpr int kCountMost = 1000;

// Both ends are allowed values: with 1 and 100, the values 1 and 100 pass while 0 and 101 fail.
void Within(Json::Reader& r, const char* field, int value, int minimum, int maximum) {
    AtLeast(r, field, value, minimum);
    if (value > maximum) {
        std::string name = r.Path().empty() ? field : r.Path() + "." + field;
        r.Fail(name + ": " + std::to_string(value) + " is above the maximum " + std::to_string(maximum));
    }
}

// Stats per attribute point: at most 100 each.
void NotNegative(Json::Reader& r, const char* field, float value) {
    // The negated comparison also catches NaN, for which value >= 0 is false; a plain value < 0
    // would let it through to the next test.
    if (!(value >= 0.0f) || !std::isfinite(value) || value > 100.0f) {
        std::string name = r.Path().empty() ? field : r.Path() + "." + field;
        r.Fail(name + ": must be a finite number from 0 to 100");
    }
}

template <class Section>
const Section& SectionOf(Section GlobalConfiguration::*member) {
    // One default section per section type, kept for the process, so the returned reference is
    // valid even when nothing could be loaded. A reference into the loaded configuration lasts
    // only until the next reset.
    static const Section empty{};
    const GlobalConfiguration* config = GlobalConfiguration::Instance();
    return config ? config->*member : empty;
}

}  // namespace

void GlobalConfiguration::C_VersionCheck::ReadJson(Json::Reader& r) {
    r.Required("v_n", v_n)
        .Required("f_c_t", f_c_t)
        .Required("c_v", c_v)
        .Required("s_v", s_v)
        .Required("a_s_l", a_s_l)
        .Required("i_s_l", i_s_l);
    Within(r, "v_n", v_n, 0, 1000000000);
    Within(r, "f_c_t", f_c_t, 0, kTimeMost);
}

void GlobalConfiguration::C_Alchemy::ReadJson(Json::Reader& r) {
    r.Required("m_gr", m_gr).Required("m_enc_lv", m_enc_lv).Required("m_opt_c", m_opt_c);
    Within(r, "m_gr", m_gr, 1, 100);
    Within(r, "m_enc_lv", m_enc_lv, 0, 100);
    Within(r, "m_opt_c", m_opt_c, 0, 20);
}

void GlobalConfiguration::C_Hero::ReadJson(Json::Reader& r) {
    r.Required("m_lvl", m_lvl)
        .Required("a_p_l", a_p_l)
        .Required("skp_p_l", skp_p_l)
        .Required("r_a_c", r_a_c)
        .Required("r_s_c", r_s_c);
    // The largest m_lvl times the largest a_p_l is 1000 * 100 = 100000, far inside 32 bits.
    Within(r, "m_lvl", m_lvl, 1, 1000);
    Within(r, "a_p_l", a_p_l, 0, 100);
    Within(r, "skp_p_l", skp_p_l, 0, 100);
    Within(r, "r_a_c", r_a_c, 0, kMoneyMost);
    Within(r, "r_s_c", r_s_c, 0, kMoneyMost);
}

void GlobalConfiguration::C_Attribute::ReadJson(Json::Reader& r) {
    struct F {
        const char* name;
        float* value;
    };
    // Each row ties a JSON name to its member, and both loops below run over the same rows, so a
    // new attribute needs just one row to be read and checked.
    const F fields[] = {
        {"str_max_patk", &str_max_patk},
        {"str_min_patk", &str_min_patk},
        {"str_inv_cap", &str_inv_cap},
        {"agi_aspd", &agi_aspd},
        {"agi_crit", &agi_crit},
        {"agi_eva", &agi_eva},
        {"vit_hp", &vit_hp},
        {"vit_pdef", &vit_pdef},
        {"vit_mdef", &vit_mdef},
        {"vit_hp_reg", &vit_hp_reg},
        {"dex_ar", &dex_ar},
        {"dex_crit", &dex_crit},
        {"int_max_matk", &int_max_matk},
        {"int_min_matk", &int_min_matk},
        {"int_mdef", &int_mdef},
    };
    for (const F& f : fields) r.Required(f.name, *f.value);
    for (const F& f : fields) NotNegative(r, f.name, *f.value);
}

void GlobalConfiguration::C_Quest::ReadJson(Json::Reader& r) {
    r.Required("q_cd", q_cd)
        .Required("q_cd_up", q_cd_up)
        .Required("q_st", q_st)
        .Required("q_st_up", q_st_up)
        .Required("q_add", q_add)
        .Required("q_add_cs", q_add_cs);
    // Cool-downs divide elapsed time into quests: they must be positive.
    Within(r, "q_cd", q_cd, 1, kTimeMost);
    Within(r, "q_cd_up", q_cd_up, 1, kTimeMost);
    Within(r, "q_st", q_st, 0, kCountMost);
    Within(r, "q_st_up", q_st_up, 0, kCountMost);
    Within(r, "q_add", q_add, 0, kMoneyMost);
    Within(r, "q_add_cs", q_add_cs, 0, kCountMost);
}

void GlobalConfiguration::C_Chest::ReadJson(Json::Reader& r) {
    r.Required("mfc", mfc).Required("crt", crt).Required("g_p_c", g_p_c);
    Within(r, "mfc", mfc, 0, kCountMost);
    Within(r, "crt", crt, 1, kTimeMost);
    Within(r, "g_p_c", g_p_c, 0, kMoneyMost);
}

void GlobalConfiguration::C_Shop::ReadJson(Json::Reader& r) {
    r.Required("srt", srt).Required("srtu", srtu).Required("nsra", nsra).Required("nsrc", nsrc);
    Within(r, "srt", srt, 1, kTimeMost);
    Within(r, "srtu", srtu, 1, kTimeMost);
    Within(r, "nsra", nsra, 0, kCountMost);
    Within(r, "nsrc", nsrc, 0, kMoneyMost);
}

void GlobalConfiguration::C_Arena::ReadJson(Json::Reader& r) {
    r.Required("alrt", alrt).Required("amrt", amrt).Required("auic", auic);
    Within(r, "alrt", alrt, 0, kTimeMost);
    Within(r, "amrt", amrt, 0, kTimeMost);
    Within(r, "auic", auic, 0, kMoneyMost);
}

void GlobalConfiguration::C_IAP::IAPGem::ReadJson(Json::Reader& r) {
    r.Required("code", code).Required("value", value);
    Within(r, "value", value, 0, kMoneyMost);
}

void GlobalConfiguration::C_IAP::ReadJson(Json::Reader& r) {
    r.Required("mn_f_g", mn_f_g).Required("mx_f_g", mx_f_g).Required("f_g_r_t", f_g_r_t).Required("iap_g", iap_g);
    Within(r, "mn_f_g", mn_f_g, 0, kMoneyMost);
    // The lower bound is the mn_f_g just read, so a reversed pair is refused: 5 and 3 fail with "3
    // is below the minimum 5". Equal limits pass.
    Within(r, "mx_f_g", mx_f_g, mn_f_g, kMoneyMost);
    Within(r, "f_g_r_t", f_g_r_t, 1, kTimeMost);
}

// Draws a whole number from mn_f_g to mx_f_g, both included.
int GlobalConfiguration::C_IAP::GetRandomGem() const {
    // Covers equal limits, and also reversed ones, which ReadJson refuses but SetInstanceForTests
    // lets in.
    if (mx_f_g <= mn_f_g) return mn_f_g;
    // Adding 1 to INT_MAX would overflow, so the range is drawn one lower and the result moved up
    // by one.
    if (mx_f_g == INT_MAX) return Random::Range(mn_f_g - 1, mx_f_g) + 1;
    // The upper argument is taken as exclusive, hence the + 1: limits 2 and 5 ask for Range(2, 6),
    // which gives 2, 3, 4 or 5.
    return Random::Range(mn_f_g, mx_f_g + 1);
}

// Compares codes exactly and takes the first match, so a later pack with the same code is not
// reached. An unknown code gives 0, which a pack may also have as its value.
int GlobalConfiguration::C_IAP::GetGemFromIAPPackGem(const std::string& code) const {
    for (const IAPGem& gem : iap_g) {
        if (gem.code == code) return gem.value;
    }
    return 0;
}

void GlobalConfiguration::C_Ads::ReadJson(Json::Reader& r) {
    r.Required("a_s_bf_p", a_s_bf_p)
        .Required("a_rf_r", a_rf_r)
        .Required("a_t_mx", a_t_mx)
        .Required("a_t_c", a_t_c)
        .Required("b_fq", b_fq);
    Within(r, "a_s_bf_p", a_s_bf_p, 0, kTimeMost);
    Within(r, "a_rf_r", a_rf_r, 0, kTimeMost);
    Within(r, "a_t_mx", a_t_mx, 0, kTimeMost);
    Within(r, "a_t_c", a_t_c, 0, kTimeMost);
    Within(r, "b_fq", b_fq, 1, kCountMost);  // a banner on every b_fq-th fight: 0 would divide by zero
}

void GlobalConfiguration::ReadJson(Json::Reader& r) {
    r.Required("versionCheck", versionCheck)
        .Required("alchemy", alchemy)
        .Required("hero", hero)
        .Required("attribute", attribute)
        .Required("quest", quest)
        .Required("chest", chest)
        .Required("shop", shop)
        .Required("arena", arena)
        .Required("iap", iap)
        .Required("ads", ads);
}

// Changes out only on full success; after a failure it keeps what it held. The caller may pass
// null for error when the reason is not needed.
bool GlobalConfiguration::Parse(const std::string& text, GlobalConfiguration& out, std::string* error) {
    std::string parseError;
    auto json = Json::Parse(text, &parseError);
    if (!json) {
        if (error) *error = "not JSON: " + parseError;
        return false;
    }
    // Read into a local record first, because a failed range check can come after many fields are
    // already filled.
    GlobalConfiguration config;
    if (!Json::ReadRecord(*json, config, error)) return false;
    out = std::move(config);
    return true;
}

// Null when the asset is missing or invalid. The pointer leads into the shared state, so ask again
// after a reset instead of keeping it.
const GlobalConfiguration* GlobalConfiguration::Instance() {
    ConfigState& s = State();
    if (!s.loaded) TryLoad(s);
    return s.loaded ? &*s.loaded : nullptr;
}

// Attempts the load if none has succeeded yet, so after a failure each call tries again.
bool GlobalConfiguration::EnsureLoaded() { return Instance() != nullptr; }

// Does not start a load itself: before the first Instance or EnsureLoaded call the text is empty,
// which is no sign of success.
const std::string& GlobalConfiguration::LastError() { return State().error; }

// Stores the record without the range checks of ReadJson. Instance then finds it loaded and leaves
// the asset unread until the next reset.
void GlobalConfiguration::SetInstanceForTests(const GlobalConfiguration& config) {
    ConfigState& s = State();
    s.loaded = config;
    s.error.clear();
}

// Like the accessors below, may load the asset on the call and gives the default section when that
// fails.
const GlobalConfiguration::C_VersionCheck& GlobalConfiguration::Version() {
    return SectionOf(&GlobalConfiguration::versionCheck);
}
const GlobalConfiguration::C_Alchemy& GlobalConfiguration::Alchemy() {
    return SectionOf(&GlobalConfiguration::alchemy);
}
const GlobalConfiguration::C_Hero& GlobalConfiguration::Hero() { return SectionOf(&GlobalConfiguration::hero); }
const GlobalConfiguration::C_Attribute& GlobalConfiguration::Attribute() {
    return SectionOf(&GlobalConfiguration::attribute);
}
const GlobalConfiguration::C_Quest& GlobalConfiguration::Quest() { return SectionOf(&GlobalConfiguration::quest); }
const GlobalConfiguration::C_Chest& GlobalConfiguration::Chest() { return SectionOf(&GlobalConfiguration::chest); }
const GlobalConfiguration::C_Shop& GlobalConfiguration::Shop() { return SectionOf(&GlobalConfiguration::shop); }
const GlobalConfiguration::C_Arena& GlobalConfiguration::Arena() { return SectionOf(&GlobalConfiguration::arena); }
const GlobalConfiguration::C_IAP& GlobalConfiguration::IAP() { return SectionOf(&GlobalConfiguration::iap); }
const GlobalConfiguration::C_Ads& GlobalConfiguration::Ads() { return SectionOf(&GlobalConfiguration::ads); }
