#pragma once

#include "game/flow/base_procedure.h"

namespace engine {
class Font;
}

/// The first tick: reads the built-in dictionary, and chooses the bundles' variant by language.
class LaunchProcedure final : public BaseProcedure {
public:
    static constexpr std::string_view DictionaryTexPath = "Builtin/Dictionary";

    struct BuiltinInfo {
        std::string VersionUrl;
    };

    // The launch leaves these settings as they are.
    static void InitLanguage() {}
    static void InitQuality() {}
    static void InitSound() {}

private:
    void OnEnter(Machine& fsm) override;
    void OnTick(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;

    /// Throws std::runtime_error when the dictionary is missing or empty.
    static void InitDictionary();
    static void InitVariant();

    std::shared_ptr<engine::Font> _defaultFont;  ///< Stays empty: each text names its own.
};
