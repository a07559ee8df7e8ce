#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "game/data/player/player_data_zelk.h"
#include "game/race/pickups/scene_obj_coin.h"
#include "game/race/pickups/scene_obj_effect.h"

/// Places the coins and diamonds of a road from a pool, and keeps count of what is collected.
class SceneObjMgr final : public Singleton<SceneObjMgr> {
public:
    static constexpr const char* cfg_CoinEffectName = "jinbi_eat";
    static constexpr const char* cfg_DiamondEffectName = "zuanshi_eat";
    static constexpr int cfg_EffectCacheCount = 10;  ///< For coins; diamonds get half as many.
    static constexpr int cfg_SceneObjCache = 2;      ///< Groups for each row of the table.

    static SceneObjMgr& GetInstance() { return Instance(); }

    /// Fills the pools.
    SceneObjMgr();

    /// Places the pickups of a group of tiles that begins at `vStartPos`. Without `Run` they stay
    /// hidden until Start.
    void CreateCoin(int gridGroupId, engine::Vec3 vStartPos, bool Run);
    void CreateSceneObj(int id, engine::Vec3 vStartPos, bool Run);

    /// Shows what has been placed.
    void Start() { ChangeAll(SceneObjState::Init, SceneObjState::Prepare); }
    void Pause(bool pause);
    /// Takes everything back.
    void Finish();

    /// Plays the effect of a pickup type for `delay` seconds; null when the type has none.
    SceneObjEffect* CreateEffect(int type, engine::Vec3 position, float delay);

    // What was collected and is not paid out yet. Only the endless mode pays it.
    static PlayerDataCache PlayerEarningCache() { return m_PlayerCache; }
    static void AddCoin(const engine::Decimal& coin) { m_PlayerCache.Coin += coin; }
    static void AddDiamond(int diamond) { m_PlayerCache.Diamond += diamond; }
    static void FlushPlayerCache() { m_PlayerCache.Clear(); }

private:
    using Effects = std::vector<engine::Ref<SceneObjEffect>>;

    static inline auto& m_PlayerCache = engine::GameStatic<PlayerDataCache>();

    SceneObjCoin* AddGroup(const SceneObjDesc& desc, engine::Vec3 position);
    SceneObjEffect* AddEffect(int type);
    Effects& EffectsOf(int type) { return type == kCoinPickup ? m_CoinEffect : m_DiamondEffect; }
    void ChangeAll(SceneObjState from, SceneObjState to);

    std::vector<engine::Ref<SceneObjCoin>> m_List;
    Effects m_CoinEffect;
    Effects m_DiamondEffect;
    engine::Ref<engine::Node> m_SceneObjRoot;
    engine::Ref<engine::Node> m_SceneObjEffectRoot;
};
