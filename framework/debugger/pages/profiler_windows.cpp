/*
 * Draws debugger pages on process memory, on the live objects of one kind and on the object pools.
 * The memory and pool figures are read anew at each draw, while an object sample is stored:
 * pressing the button runs TakeSample, which walks the assets and the scene, sorts the finds and
 * marks equal neighbours. Later draws show the stored rows until the next press.
 */
#include "framework/debugger/pages/profiler_windows.h"

#include <tuple>

#include "engine/assets/asset.h"
#include "engine/host/machine.h"
#include "engine/scene/scene.h"
#include "framework/core/pool/object_pool_mod.h"

namespace Bastrel {
namespace {

using engine::Format;
using engine::Gui;

// A float, so that Megabytes keeps the fraction: 1572864 bytes give "1.500 MB".
constexpr float MbSize = 1 << 20;

std::string Megabytes(int64_t bytes) {
    return Format("{0:F3} MB", static_cast<float>(bytes) / MbSize);
}

std::string ShortName(const std::type_info& type) {
    const std::string name = engine::FullTypeName(type);
    // Without a dot, rfind returns npos, and adding 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind('.') + 1);
}

/// A row of a table whose first column takes what the other two leave.
void DrawColumns(Gui& gui, engine::Vec2 widths, const std::array<std::string, 3>& texts,
                 std::string_view dress = "{0}") {
    gui.Row({Gui::kRest, widths.x, widths.y}, [&] {
        for (const std::string& text : texts) gui.Label(Format(dress, text));
    });
}

}  // namespace

void ProfilerInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    // Read once per draw, so that the rows, and the difference of reserved and used heap, belong
    // to one moment.
    const auto memory = engine::MemoryUse::Read();
    DrawSection(
        gui, "<b>Profiler Information</b>",
        {
            {"Supported:", false},
            {"Enabled:", false},
            {"Enable Binary Log:", false},
            {"Resident Size:", Megabytes(memory.resident)},
            {"Peak Resident Size:", Megabytes(memory.peakResident)},
            {"Used Heap Size:", Megabytes(memory.heapUsed)},
            {"Total Allocated Memory:", Megabytes(memory.heapUsed)},
            {"Total Reserved Memory:", Megabytes(memory.heapReserved)},
            {"Total Unused Reserved Memory:", Megabytes(memory.heapReserved - memory.heapUsed)},
            "Temp Allocator Size:",
        });
}

MemorySampleWindow::MemorySampleWindow(const std::type_info& kind) : _kindName(ShortName(kind)) {}

// Below 1024 the exact byte count is given, from there on two decimals in the largest unit that
// fits: 1536 gives "1.50 KB".
std::string MemorySampleWindow::GetSizeString(int64_t size) {
    if (size < 1024) return Format("{0} Bytes", size);
    constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
    size_t unit = 0;
    float scaled = static_cast<float>(size) / 1024;
    // The shift asks whether the size reaches the next unit. For 1048576 the first test is size >>
    // 20, which is 1, so 1024 KB becomes "1.00 MB"; the next, size >> 30, is 0 and ends the loop.
    // Sizes beyond the last unit stay in TB.
    for (; unit + 1 < std::size(kUnits) && size >> (10 * (unit + 2)) > 0; ++unit) scaled /= 1024;
    return Format("{0:F2} {1}", scaled, kUnits[unit]);
}

bool MemorySampleWindow::SampleComparer(const Sample& a, const Sample& b) {
    // The sizes are swapped between the two sides, which puts larger ones first, while type and
    // name ascend. Two samples that agree in all three compare false both ways, and TakeSample
    // relies on that to find duplicates.
    return std::tie(b.Size, a.Type, a.Name) < std::tie(a.Size, b.Type, b.Name);
}

void MemorySampleWindow::TakeSample() {
    _sampleTime = engine::DateTime::Now();
    // The totals start over with the list; otherwise a second sample would add to the first.
    _sampleSize = _duplicateSampleSize = _duplicateSimpleCount = 0;
    _samples.clear();
    const auto consider = [this](const engine::Object& object, const std::string& name,
                                 size_t size) {
        if (!IsOfKind(object)) return;
        // The type name comes from the object's dynamic type, so a sample of a base kind still
        // tells its subclasses apart.
        _samples.push_back({name, ShortName(typeid(object)), static_cast<int64_t>(size)});
        _sampleSize += _samples.back().Size;
    };
    for (const engine::Asset* asset : engine::Asset::All())
        consider(*asset, asset->name, asset->MemorySize());
    engine::Scene::WalkAll([&](const engine::Node& node) {
        // This is the size of the node object itself; its components are offered as samples of
        // their own.
        consider(node, node.name, sizeof node);
        for (const auto& owned : node.Components()) {
            const engine::Component& component = *owned;
            // sizeof would see just the base class here, so the size of the actual type is looked
            // up, with the base size as the fallback. A component has its node's name in the list.
            const engine::Type* type = engine::Type::Find(typeid(component));
            consider(component, node.name, type ? type->size : sizeof component);
        }
    });

    // Sorting has to come first, since the loop below compares neighbours and finds equal samples
    // only when they are adjacent.
    std::ranges::sort(_samples, SampleComparer);
    for (size_t i = 1; i < _samples.size(); ++i) {
        // The list is sorted, so a predecessor that is not strictly before this sample equals it.
        // The first of a run stays unmarked: three equal samples of 100 bytes count as 2
        // duplicates with 200 bytes.
        if (SampleComparer(_samples[i - 1], _samples[i])) continue;
        _samples[i].Highlight = true;
        _duplicateSampleSize += _samples[i].Size;
        ++_duplicateSimpleCount;
    }
}

void MemorySampleWindow::OnDrawScrollableWindow(Gui& gui) {
    const std::string_view kind = _kindName;
    DrawSection(gui, Format("<b>{0} Runtime Memory Information</b>", kind), [&] {
        if (gui.Button(Format("Take Sample for {0}", kind), ButtonHeight)) TakeSample();
        // A sample taken by the button just above has set the time already, so its result shows in
        // the same draw.
        if (_sampleTime == engine::DateTime())
            return gui.Label(Format("<b>Please take sample for {0} first.</b>", kind));
        gui.Label(
            Format(_duplicateSimpleCount == 0
                       ? "<b>{0} {1}s ({2}) obtained at {3:yyyy-MM-dd HH:mm:ss}.</b>"
                       : "<b>{0} {1}s ({2}) obtained at {3:yyyy-MM-dd HH:mm:ss}, while {4} {1}s "
                         "({5}) might be duplicated.</b>",
                   _samples.size(), kind, GetSizeString(_sampleSize), _sampleTime,
                   _duplicateSimpleCount, GetSizeString(_duplicateSampleSize)));
        // A sample that found nothing still gets its summary line, with a count of 0, but no
        // table.
        if (!_samples.empty()) DrawSamples(gui);
    });
}

void MemorySampleWindow::DrawSamples(Gui& gui) const {
    const engine::Vec2 widths{240, 80};
    DrawColumns(gui, widths, {Format("{0} Name", _kindName), "Type", "Size"}, "<b>{0}</b>");
    // The samples are sorted by size, so the cut at ShowSampleCount drops the smallest; the
    // summary line still counts them.
    for (const Sample& sample :
         std::span(_samples).first(std::min<size_t>(_samples.size(), ShowSampleCount)))
        DrawColumns(gui, widths, {sample.Name, sample.Type, GetSizeString(sample.Size)},
                    sample.Highlight ? "<color=yellow>{0}</color>" : "{0}");
}

void ObjectPoolInformationWindow::OnDrawScrollableWindow(Gui& gui) {
    DrawSection(gui, "<b>Object Pool Information</b>", [&] {
        DrawItem(gui, "Object Pool Count", engine::ToText(Mod::ObjectPool->Count()));
    });
    for (const IObjectPool* pool : Mod::ObjectPool->ObjectPools()) DrawObjectPool(gui, *pool);
}

void ObjectPoolInformationWindow::DrawObjectPool(Gui& gui, const IObjectPool& pool) {
    DrawSection(
        gui, Format("<b>Object Pool: {0}</b>", pool.Name.empty() ? "<Unnamed>" : pool.Name), [&] {
            DrawItems(gui, {{"Type", engine::FullTypeName(pool.ObjectType)},
                            {"Used Count", pool.Count()},
                            {"Can Release Count", pool.CanUnloadCount()}});
            const engine::Vec2 widths{60, 60};
            DrawColumns(gui, widths, {"Name", "Locked", "Use Count"}, "<b>{0}</b>");
            // The heading row is drawn for an empty pool too, with this line in place of the
            // entries.
            if (pool.Count() == 0) gui.Label("<i>Object Pool is Empty ...</i>");
            for (const PoolObjectInfo& entry : pool.ObjectInfos())
                DrawColumns(
                    gui, widths,
                    {entry.Name, engine::ToText(entry.Locked), engine::ToText(entry.UseCount)});
        });
}

}  // namespace Bastrel
