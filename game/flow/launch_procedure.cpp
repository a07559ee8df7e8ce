/*
 * Begins the flow: on entering, it prints where resources come from, reads the default dictionary
 * and picks the resource variant by language. The first tick then moves on, to preloading in
 * editor mode and to updating otherwise. Leaving lets go of assets that are no longer used.
 */
#include "game/flow/launch_procedure.h"

#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "framework/core/core_mod.h"
#include "framework/resource/localization_mod.h"
#include "framework/resource/resource_mod.h"
#include "game/flow/preload_procedure.h"
#include "game/flow/update_procedure.h"

using namespace Bastrel;

ENGINE_TYPE(LaunchProcedure, BaseProcedure);

void LaunchProcedure::OnEnter(Machine&) {
    // Straight to the console, so that no log level hides them.
    const auto print = [](std::string_view what, std::string_view value) {
        engine::Console::Info(engine::Format("[Corvane] (Mod) {0}: {1}", what, value));
    };
    print("build uri", Mod::Resource->BuildInfoUri);
    print("read only path", Mod::Resource->ReadOnlyPath);
    print("read and write path", Mod::Resource->ReadWritePath);
    print("applicable version", Mod::Resource->ApplicableVersion);

    InitDictionary();
    InitVariant();
}

// The state is changed here and not in OnEnter, so the dictionary and the variant are set before
// the next step begins.
void LaunchProcedure::OnTick(Machine& fsm, float, float) {
    if (Mod::Core->EditorMode())
        ChangeState<PreloadProcedure>(fsm);
    else
        ChangeState<UpdateProcedure>(fsm);
}

void LaunchProcedure::OnLeave(Machine& fsm, bool isShutdown) {
    // The dictionary's asset was needed just for parsing, so it need not stay loaded. At shutdown
    // this is skipped.
    if (!isShutdown) Mod::Resource->UnloadUnusedAssets(false);
    // Runs in both cases, because the base takes back the event subscriptions.
    BaseProcedure::OnLeave(fsm, isShutdown);
}

void LaunchProcedure::InitDictionary() {
    const auto dictionary = engine::Resources::Load<engine::TextAsset>(DictionaryTexPath);
    // Absent and empty dictionaries are told apart, and both stop the launch before anything is
    // parsed.
    if (!dictionary) throw std::runtime_error("Default dictionary can not be found.");
    if (dictionary->bytes.empty()) throw std::runtime_error("Default dictionary is empty.");
    Mod::Localization->Parse(dictionary->Text());
}

void LaunchProcedure::InitVariant() {
    using enum engine::Language;
    // In editor mode the variant keeps the value it had.
    if (Mod::Core->EditorMode()) return;
    const engine::Language language = Mod::Localization->Language;
    const bool isChinese =
        language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
    // Every language other than the three Chinese ones gets "english", French for example.
    Mod::Resource->Variant = isChinese ? "chinese" : "english";
}
