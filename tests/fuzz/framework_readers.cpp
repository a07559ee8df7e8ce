// The readers of the framework: the store's lists, read by the bundle check, the tagged binary
// format, and JSON.

#include <filesystem>
#include <map>

#include "engine/assets/bundle_format.h"
#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/describe.h"
#include "engine/base/files.h"
#include "engine/host/host.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/scene.h"
#include "framework/core/bson/bson.h"
#include "framework/core/core_mod.h"
#include "framework/core/event/event_mod.h"
#include "framework/core/fsm/fsm_mod.h"
#include "framework/core/pool/object_pool_mod.h"
#include "framework/core/setting_mod.h"
#include "framework/core/utility/json.h"
#include "framework/resource/resource_events.h"
#include "framework/resource/resource_mod.h"
#include "tests/fuzz/readers.h"
#include "tests/fuzz/scratch_folder.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace engine;

/// Hears that the bundle check is over.
struct CheckEnd : Object {
    // Subscribes on construction, so the event module has to be there before a CheckEnd is made.
    CheckEnd() { Bastrel::Mod::Event->Subscribe(this, &CheckEnd::OnComplete); }
    void OnComplete(const Bastrel::BundleCheckCompleteEventArgs&) { complete = true; }
    bool complete = false;
};

/// Runs the bundle check of a fresh game over these stores, for at most 60 frames: it takes a few.
void CheckBundles(const fs::path& shipped, const fs::path& stored) {
    Host host({.dataDir = stored, .assetDir = shipped},
              {.clock = std::make_unique<VirtualClock>()});
    Scene::Create("Launch");
    Node& modules = Node::Create("Framework");
    modules.Add<Bastrel::CoreMod>().SetLogLevel(Bastrel::LogLevel::Info);
    modules.Add<Bastrel::ReferenceMod>();
    modules.Add<Bastrel::SettingMod>();
    modules.Add<Bastrel::EventMod>();
    modules.Add<Bastrel::ObjectPoolMod>();
    modules.Add<Bastrel::FsmMod>();
    auto& resources = modules.Add<Bastrel::ResourceMod>();
    // Comes after the last module is added and before CheckEnd, which uses Mod::Event at once.
    Bastrel::Mod::Init();
    // Declared after the host, so it is destroyed first and does not outlive the modules it
    // listens to. It also has to listen before BundleCheck starts, or an early end could be
    // missed.
    const CheckEnd end;
    resources.Variant = "english";
    resources.BundleCheck();
    // Reaching the limit is no failure: lists that keep the check from completing just end the run
    // here instead of holding it up for good.
    for (int frame = 0; frame < 60 && !end.complete; ++frame) host.Frame();
}

// One length byte, then the text: "art" becomes 3, 'a', 'r', 't', and an empty text a single zero
// byte. The length has to stay below 256, or the cast drops its upper bits.
std::string ShortText(std::string_view text) {
    return static_cast<char>(text.size()) + std::string(text);
}

// Goes through the engine's ByteWriter, so the byte order is the engine's own.
std::string Int32(uint32_t value) {
    ByteWriter writer;
    writer.Write(value);
    return std::string(AsText(writer.bytes));
}

/// A shipped build of version 1 with one bundle, "art", with one asset.
std::string ShippedVersionList() {
    // The literals hold no zero byte, so joining them as C strings loses nothing. Zero bytes come
    // only from ShortText and Int32, whose strings know their length.
    return "KQV\3" + ShortText(Application::Version()) + Int32(1) + Int32(1) + ShortText("art") +
           ShortText("") + '\1' + Int32(0) + Int32(1000) + Int32(7) + Int32(1) + ShortText("icon") +
           Int32(0);
}
std::string ShippedResourceList() {
    // The name, the empty text, 1000 and 7 repeat what the version list says of "art", so the two
    // lists agree; change them together. The list is 4 + 4 + 4 + 1 + 4 + 4 = 21 bytes long.
    return "KQR\3" + Int32(1) + ShortText("art") + ShortText("") + Int32(1000) + Int32(7);
}

// A value of every kind that the format has a tag for, in records, lists and maps.
enum class Shade { Dark = 1, Light = 300 };

struct Part {
    static void Describe(TypeBuilder<Part>& type);

    std::optional<std::string> Name;
    // Light is 300, which does not fit in one byte.
    Shade Tone = Shade::Dark;
    bool Shown = false;
    int8_t Small = 0;
    uint8_t Byte = 0;
    char16_t Letter = 0;
    int16_t Short = 0;
    uint16_t UShort = 0;
    int32_t Int = 0;
    uint32_t UInt = 0;
    int64_t Long = 0;
    uint64_t ULong = 0;
    Decimal Price;
    float Float = 0;
    double Double = 0;
    DateTime When;
    Vec2 Position2;
    Vec3 Position;
    Vec4 Corner;
    Color Tint;
    Bastrel::Color32 Paint;
    Quat Turn;
    Bounds Box;
    Rect Area;
    Mat4 Matrix;
    // A Part inside a Part, here through a list and in Named through a map, lets an input nest
    // records to a depth of its own choosing.
    std::vector<Part> Parts;
    std::map<std::string, int32_t> Counts;
    std::map<std::string, Part> Named;
};
// Names the fields for the readers, so a field added to Part has to be added here as well.
ENGINE_TYPE(Part, void, Name, Tone, Shown, Small, Byte, Letter, Short, UShort, Int, UInt, Long,
            ULong, Price, Float, Double, When, Position2, Position, Corner, Tint, Paint, Turn, Box,
            Area, Matrix, Parts, Counts, Named);

}  // namespace

int FuzzLists(Input bytes) {
    // Static, so the folders are removed once, at the end of the process; Fresh empties them
    // between inputs.
    static const ScratchFolder shippedFolder("shipped"), storedFolder("stored");
    const fs::path& shipped = shippedFolder.Fresh();
    const fs::path& stored = storedFolder.Fresh();
    // A well-formed bundle with no assets, so the input decides only what the lists say.
    WriteFile(shipped / "builtin.bundle", EncodeBundle({}));
    fs::create_directories(shipped / "bundles");

    // A byte says which store the lists are in, and four more how long the version list is.
    const bool inShippedStore = !bytes.empty() && (bytes[0] & 1) != 0;
    // The minimum keeps an empty input valid, since subspan(1) of an empty span is undefined.
    ByteReader reader(bytes.subspan(std::min<size_t>(bytes.size(), 1)));
    // With fewer than four bytes left the length counts as 0, and those bytes go to the resource
    // list.
    const size_t versionListSize = reader.Remaining() >= 4 ? reader.Read<uint32_t>() : 0;
    // The length is cut to what is there. A length of 2 with five bytes after it gives two bytes
    // to the version list and three to the resource list; a length of 9 gives it all five and
    // leaves the resource list empty.
    const ByteView versionList = reader.Take(std::min(versionListSize, reader.Remaining()));
    const ByteView resourceList = reader.Take(reader.Remaining());
    // In this case the stored folder stays empty. Otherwise the shipped store gets the two
    // agreeing lists, so the check meets the input beside a sound shipped build.
    if (inShippedStore) {
        WriteFile(shipped / "bundles/version.dat", versionList);
        WriteFile(shipped / "bundles/list.dat", resourceList);
    } else {
        WriteFile(shipped / "bundles/version.dat", AsBytes(ShippedVersionList()));
        WriteFile(shipped / "bundles/list.dat", AsBytes(ShippedResourceList()));
        WriteFile(stored / "version.dat", versionList);
        WriteFile(stored / "list.dat", resourceList);
    }
    // There is no catch around the check: an exception that leaves it, a DataError included,
    // reaches the caller.
    CheckBundles(shipped, stored);
    return 0;
}

int FuzzBson(Input bytes) {
    try {
        // The result is dropped, as only the way the read ends matters.
        Bastrel::Bson::ToObject<Part>(bytes);
        Bastrel::Bson::ToObject<std::vector<Part>>(bytes);
    } catch (const DataError&) {
    }
    return 0;
}

int FuzzJson(Input bytes) {
    try {
        // The same record as for the binary format, so both readers meet the same kinds of field.
        Bastrel::VandorJsonHandler::Default.ToObject<Part>(AsText(bytes));
        Bastrel::VandorJsonHandler::Default.ToObject<std::vector<Part>>(AsText(bytes));
    } catch (const DataError&) {
    }
    return 0;
}

}  // namespace fuzz
