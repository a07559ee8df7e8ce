#pragma once

#include <vector>

#include "engine/base/delegate.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "platform/services/leaderboards.h"

/// A leaderboard. When it is created it shows UIMask and asks for its scores, then for their
/// players' profiles; the mask stays until both have come.
class RankListView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RankListView>& type);

    /// Fills `datas`, then calls back.
    virtual void getData(engine::Delegate<> /*cb*/) {}

    /// Loads the profiles for `datas`, and adds a row for each score that has one.
    void LoadUsers();

    engine::Ref<engine::Node> rowTemplate;
    std::vector<platform::UserProfile> users;
    std::vector<platform::Score> datas;

protected:
    /// A receiver of scores that stores them and calls back.
    engine::Delegate<const std::vector<platform::Score>&> StoreThen(engine::Delegate<> cb);

private:
    void OnCreate() override;
    void OnUsersLoaded(std::optional<std::vector<platform::UserProfile>> profiles);
};

class UICoinRankListView final : public RankListView {
public:
    void getData(engine::Delegate<> cb) override;
};

class UILevelRankListView final : public RankListView {
public:
    void getData(engine::Delegate<> cb) override;
};

/// A row of a leaderboard.
class RankItem final : public engine::Component {
public:
    /// Without a `user`, the name and the portrait stay as the template has them.
    void init(const platform::UserProfile* user, const platform::Score& data);

private:
    void Awake1();

    engine::Ref<engine::Text> rankTxt, nameTxt, numTxt;
    engine::Ref<engine::Image> rankIcon, Icon;
    engine::Ref<engine::Node> selfBg;
    engine::Ref<RankListView> parent;
};
