#pragma once
// The game's tunable constants, read once from the configuration asset
// "Config/global-config" and kept for the process. Ten sections; each stores the
// asset's short field names and exposes them by long upper-case properties:
//     GlobalConfiguration::Hero().MAX_LEVEL()
//
// Every field of every section is required and checked (types, counts, min <= max).
// While the asset is missing or broken, each read tries to load it again and the
// section reads answer an all-zero section; start-up checks EnsureLoaded() first and
// stops with LastError(), which names the asset and the field.
#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"

class GlobalConfiguration {
public:
    static constexpr const char* ASSET_PATH = "Config/global-config";

    class C_VersionCheck {
    public:
        int VERSION_NUMBER() const { return v_n; }
        int FORCE_CHECK_TIME() const { return f_c_t; }
        const std::string& CLIENT_VERSION() const { return c_v; }
        const std::string& SERVER_VERSION() const { return s_v; }
        const std::string& ANDROID_STORE_LINK() const { return a_s_l; }
        const std::string& IOS_STORE_LINK() const { return i_s_l; }
        // The same link on every platform.
        const std::string& GetStoreLink() const { return a_s_l; }

        void ReadJson(Json::Reader& r);

    private:
        int v_n = 0;
        int f_c_t = 0;
        std::string c_v, s_v, a_s_l, i_s_l;
    };

    class C_Alchemy {
    public:
        int MAX_GRADE() const { return m_gr; }
        int MAX_ENHANCE_LEVEL() const { return m_enc_lv; }
        int MAX_OPTION_COUNT() const { return m_opt_c; }

        void ReadJson(Json::Reader& r);

    private:
        int m_gr = 0, m_enc_lv = 0, m_opt_c = 0;
    };

    class C_Hero {
    public:
        int MAX_LEVEL() const { return m_lvl; }
        int ATTRIBUTE_POINT_PER_LEVEL() const { return a_p_l; }
        int SKILL_POINT_PER_LEVEL() const { return skp_p_l; }
        int RESET_ATTRIBUTE_COST() const { return r_a_c; }
        int RESET_SKILL_COST() const { return r_s_c; }

        void ReadJson(Json::Reader& r);

    private:
        int m_lvl = 0, a_p_l = 0, skp_p_l = 0, r_a_c = 0, r_s_c = 0;
    };

    // Stats per attribute point.
    class C_Attribute {
    public:
        float STRENGTH_MAXIMUM_PHYSICAL_DAMAGE() const { return str_max_patk; }
        float STRENGTH_MINIMUM_PHYSICAL_DAMAGE() const { return str_min_patk; }
        float STRENGTH_INVENTORY_CAPACITY() const { return str_inv_cap; }
        float AGILITY_ATTACK_SPEED() const { return agi_aspd; }
        float AGILITY_CRITICAL() const { return agi_crit; }
        float AGILITY_EVASION() const { return agi_eva; }
        float VITALITY_HITPOINT() const { return vit_hp; }
        float VITALITY_PHYSICAL_DEFENSE() const { return vit_pdef; }
        float VITALITY_MAGICAL_DEFENSE() const { return vit_mdef; }
        float VITALITY_HP_REGEN_POINT() const { return vit_hp_reg; }
        float DEXTERITY_ATTACKRATING() const { return dex_ar; }
        float DEXTERITY_CRITICAL() const { return dex_crit; }
        float INTELLIGENT_MAXIMUM_MAGICAL_DAMAGE() const { return int_max_matk; }
        float INTELLIGENT_MINIMUM_MAGICAL_DAMAGE() const { return int_min_matk; }
        float INTELLIGENT_MAGICAL_DEFENSE() const { return int_mdef; }

        void ReadJson(Json::Reader& r);

    private:
        float str_max_patk = 0, str_min_patk = 0, str_inv_cap = 0;
        float agi_aspd = 0, agi_crit = 0, agi_eva = 0;
        float vit_hp = 0, vit_pdef = 0, vit_mdef = 0, vit_hp_reg = 0;
        float dex_ar = 0, dex_crit = 0;
        float int_max_matk = 0, int_min_matk = 0, int_mdef = 0;
    };

    class C_Quest {
    public:
        int QUEST_COOLDOWN_TIME() const { return q_cd; }
        int QUEST_COOLDOWN_TIME_UPGRADED() const { return q_cd_up; }
        int QUEST_STACK() const { return q_st; }
        int QUEST_STACK_UPGRADE() const { return q_st_up; }
        int QUEST_ADD_COST() const { return q_add; }
        int QUEST_ADD_COUNT() const { return q_add_cs; }
        int GetQuestCdTime(bool isUpgrade) const { return isUpgrade ? q_cd_up : q_cd; }
        int GetQuestStack(bool isUpgrade) const { return isUpgrade ? q_st_up : q_st; }

        void ReadJson(Json::Reader& r);

    private:
        int q_cd = 0, q_cd_up = 0, q_st = 0, q_st_up = 0, q_add = 0, q_add_cs = 0;
    };

    class C_Chest {
    public:
        int MAX_FREE_CHEST() const { return mfc; }
        int CHEST_REFRESH_TIME() const { return crt; }
        int GEM_PER_CHEST() const { return g_p_c; }

        void ReadJson(Json::Reader& r);

    private:
        int mfc = 0, crt = 0, g_p_c = 0;
    };

    class C_Shop {
    public:
        int SHOP_REFRESH_TIME() const { return srt; }
        int SHOP_REFRESH_TIME_UPGRADE() const { return srtu; }
        int NORMAL_SHOP_REFRESH_AMOUNT() const { return nsra; }
        int NORMAL_SHOP_REFRESH_COST() const { return nsrc; }
        int GetShopRefreshTime(bool isUpgrade) const { return isUpgrade ? srtu : srt; }

        void ReadJson(Json::Reader& r);

    private:
        int srt = 0, srtu = 0, nsra = 0, nsrc = 0;
    };

    class C_Arena {
    public:
        int ARENA_LEADERBOARD_REFRESH_TIME() const { return alrt; }
        int ARENA_MATCHMAKING_REFRESH_TIME() const { return amrt; }
        int ARENA_UNLOCK_INFO_COST() const { return auic; }

        void ReadJson(Json::Reader& r);

    private:
        int alrt = 0, amrt = 0, auic = 0;
    };

    class C_IAP {
    public:
        struct IAPGem {
            std::string code;  // store product id
            int value = 0;     // gems granted
            void ReadJson(Json::Reader& r);
        };

        int MIN_FREE_GEMS() const { return mn_f_g; }
        int MAX_FREE_GEMS() const { return mx_f_g; }
        int FREE_GEM_REFRESH_TIME() const { return f_g_r_t; }
        const std::vector<IAPGem>& IAP_GEMS() const { return iap_g; }

        // A whole number from MIN_FREE_GEMS to MAX_FREE_GEMS, both included.
        int GetRandomGem() const;
        // The first entry whose code matches exactly (case included); 0 when none.
        int GetGemFromIAPPackGem(const std::string& code) const;

        void ReadJson(Json::Reader& r);

    private:
        int mn_f_g = 0, mx_f_g = 0, f_g_r_t = 0;
        std::vector<IAPGem> iap_g;
    };

    class C_Ads {
    public:
        int ADS_NOT_SHOW_BEFORE() const { return a_s_bf_p; }
        int ADS_REFRESH_RATE() const { return a_rf_r; }
        int ADS_TIMER_MAXIMUM() const { return a_t_mx; }
        int ADS_TIMER_CANCEL() const { return a_t_c; }
        int ADS_BANNER_FREQUENCY() const { return b_fq; }

        void ReadJson(Json::Reader& r);

    private:
        int a_s_bf_p = 0, a_rf_r = 0, a_t_mx = 0, a_t_c = 0, b_fq = 0;
    };

    // The loaded asset, or null while it cannot be loaded (each call tries again).
    static const GlobalConfiguration* Instance();
    // Loads when needed; false while the asset is missing or broken (see LastError).
    static bool EnsureLoaded();
    // One line naming the asset and, for a broken asset, the field; empty once loaded.
    static const std::string& LastError();

    static const C_VersionCheck& Version();
    static const C_Alchemy& Alchemy();
    static const C_Hero& Hero();
    static const C_Attribute& Attribute();
    static const C_Quest& Quest();
    static const C_Chest& Chest();
    static const C_Shop& Shop();
    static const C_Arena& Arena();
    static const C_IAP& IAP();
    static const C_Ads& Ads();

    // Reads and checks an asset's text. On failure returns false and sets *error to the
    // field and what is wrong with it ("hero.m_lvl: missing").
    static bool Parse(const std::string& text, GlobalConfiguration& out, std::string* error);
    // Tests: use this configuration instead of the asset (until the next reset).
    static void SetInstanceForTests(const GlobalConfiguration& config);

    void ReadJson(Json::Reader& r);

    C_VersionCheck versionCheck;
    C_Alchemy alchemy;
    C_Hero hero;
    C_Attribute attribute;
    C_Quest quest;
    C_Chest chest;
    C_Shop shop;
    C_Arena arena;
    C_IAP iap;
    C_Ads ads;
};
