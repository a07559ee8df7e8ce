#pragma once

#include <vector>

#include "engine/base/decimal.h"
#include "engine/scene/node.h"
#include "game/data/text_tables/descs.h"

class CarControl;

/// The values of SceneObjDesc::Type.
enum PickupType { kCoinPickup, kDiamondPickup };

enum class SceneObjState {
    Invail,   ///< Free in the pool.
    Init,     ///< Placed, but hidden until the race starts.
    Prepare,  ///< Shown, and waiting for a car.
    Working,
    Pause,
};

/// One coin or diamond. It is hidden by being scaled to nothing.
struct SceneObjItemDesc {
    static constexpr float cfg_fRotateSpeed = 180;  ///< Degrees a second, about its own Z.

    engine::Ref<engine::Node> Trans;
    engine::Vec3 vPos{};    ///< In the world.
    engine::Vec3 vAngle{};  ///< As the template has it.
};

/// A few pickups of one kind on the road. It goes back to the pool once the car is well past.
class SceneObjCoin final : public engine::Component {
public:
    static constexpr const char* cfg_ObjTag = "Player";  ///< Marks the items in a template.
    static constexpr float cfg_DisAppearDis = 20;
    static constexpr const char* cfg_prefabPath = "Prefab/Other/EventItemPrefab/";

    /// Null when the record's template is missing.
    static SceneObjCoin* Create(const SceneObjDesc& desc, engine::Node& parent,
                                engine::Vec3 position);

    /// Places it for a group of tiles that begins at `position`.
    void Init(const SceneObjDesc& desc, engine::Vec3 position);

    void SetState(SceneObjState state);
    SceneObjState GetState() const { return m_eState; }
    const SceneObjDesc& Desc() const { return m_desc; }

private:
    void OnUpdate() override;

    void WatchCar();
    void CollectAroundCar();
    void Collect(const SceneObjItemDesc& item) const;

    SceneObjDesc m_desc;
    std::vector<SceneObjItemDesc> m_ItemList;  ///< While working, in the order the car meets them.
    SceneObjState m_eState = SceneObjState::Invail;
    engine::Ref<CarControl> m_PlayerCar;
    engine::Vec3 vBasePos{};
    engine::Decimal m_CoinParam = 1;  ///< The factor of coins whose value follows the earnings.
    bool m_bNeedDisappear = false;
};
