/*
 * Declares debugger pages for memory figures, object samples and object pools. The sampling page
 * is a base class that collects, sorts and draws, and asks its subclass through IsOfKind which
 * objects count; the template below answers that for a type T.
 */
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/type.h"
#include "framework/debugger/debugger_window.h"

namespace Bastrel {

class IObjectPool;

class ProfilerInformationWindow final : public ScrollableDebuggerWindowBase {
    void OnDrawScrollableWindow(engine::Gui& gui) override;
};

/// Lists, on request, the assets, nodes and components of one kind, the largest first.
class MemorySampleWindow : public ScrollableDebuggerWindowBase {
public:
    // Limits the rows that are drawn, not the samples that are kept or totalled.
    static constexpr int ShowSampleCount = 300;

    // Holds copies of the texts and no pointer to the object, so a row can still be drawn after
    // the object is gone.
    struct Sample {
        std::string Name;
        std::string Type;
        int64_t Size = 0;
        bool Highlight = false;  ///< Just like the one before it.
    };

    static std::string GetSizeString(int64_t size);

    explicit MemorySampleWindow(const std::type_info& kind);

    /// "Texture", "Node".
    const std::string& KindName() const { return _kindName; }

    void TakeSample();
    const std::vector<Sample>& Samples() const { return _samples; }

private:
    void OnDrawScrollableWindow(engine::Gui& gui) override;
    // TakeSample asks this for each asset, node and component it meets; those refused enter
    // neither the list nor the totals.
    virtual bool IsOfKind(const engine::Object& object) const = 0;
    /// Whether `a` is listed before `b`.
    static bool SampleComparer(const Sample& a, const Sample& b);
    void DrawSamples(engine::Gui& gui) const;

    std::string _kindName;
    engine::DateTime _sampleTime;  ///< The zero date until the first sample.
    int64_t _sampleSize = 0;
    // Size and number of the highlighted samples, which leave out the first of each equal run.
    int64_t _duplicateSampleSize = 0;
    int _duplicateSimpleCount = 0;
    std::vector<Sample> _samples;
};

template <class T>
class RuntimeMemoryInformationWindow final : public MemorySampleWindow {
public:
    RuntimeMemoryInformationWindow() : MemorySampleWindow(typeid(T)) {}

private:
    bool IsOfKind(const engine::Object& object) const override {
        // Every object counts when T is engine::Object, so no cast is needed. Otherwise the cast
        // accepts subclasses of T as well.
        if constexpr (std::is_same_v<T, engine::Object>)
            return true;
        else
            return dynamic_cast<const T*>(&object) != nullptr;
    }
};

class ObjectPoolInformationWindow final : public ScrollableDebuggerWindowBase {
    void OnDrawScrollableWindow(engine::Gui& gui) override;
    static void DrawObjectPool(engine::Gui& gui, const IObjectPool& pool);
};

}  // namespace Bastrel
