// Models become meshes. A car also becomes a template, and the cars together their icons and
// silhouettes.

#include <fmt/format.h>

#include "engine/assets/template.h"
#include "engine/render/mesh.h"
#include "tools/content/models/car_model.h"
#include "tools/content/models/portrait.h"
#include "tools/content/svg.h"

namespace content {
namespace {

using engine::Value;
using engine::Vec3;

constexpr const char* kKitEnding = ".kit.yaml";
constexpr std::string_view kCarEnding = ".car.yaml";

/// The pictures of this many cars, in the order of their numbers, share a texture, so that a board
/// of neighbouring cars is drawn in a few calls. More would take longer to decode, on fewer
/// threads, and more memory for the one car that a race shows.
constexpr size_t kCarsPerTexture = 4;

constexpr engine::Vec2 kIconSize{300, 200};  ///< In canvas units.
constexpr float kIconSpan = 2.35f;           ///< Keeps the small cars smaller than the large ones.
constexpr float kIconDensity = 1.12f;        ///< Between what the board and a dialog would like.
constexpr float kSilhouetteDensity = 0.7f;
constexpr engine::Color kSilhouetteColor = engine::Color::Hex(0x1a1f52);

/// A car is drawn from a coarser model wherever it is narrower on the screen than these, in pixels
/// for the 1 unit that a car is about wide: from its low-detail one in a race, but not in a dialog
/// or close up, and from its least-detail one where it is a rival or seen from high above.
constexpr float kLowDetailBelow = 100;
constexpr float kLeastDetailBelow = 60;

/// Tyre marks lie this far above the road.
constexpr float kTrailLift = 0.03f;

/// A modeller that knows the kits in a source's folder and below it.
class Workshop {
public:
    explicit Workshop(Source& source) {
        for (const std::string& path : source.List(source.Folder(), kKitEnding)) {
            const Entry kit(m_Kits.emplace_back(source.ReadYaml(path)));
            kit.AllowOnly({"colors", "pieces"});
            modeller.Learn(kit);
        }
    }

    Modeller modeller;

private:
    std::deque<Value> m_Kits;
};

std::string EmitMesh(Source& source, const std::string& id, const Shape& shape) {
    return source.Emit<engine::Mesh>(id, Triangulate(shape).Encode()).Id();
}

void ImportModel(Source& source) {
    const Value yaml = source.ReadYaml();
    const Entry description(yaml);
    description.AllowOnly({"colors", "pieces", "parts", "u", "v"});
    Workshop workshop(source);
    workshop.modeller.Learn(description);
    engine::MeshData mesh = Triangulate(workshop.modeller.Build(description["parts"]));
    const auto projection = [&](const char* key) {
        return yaml.Find(key) ? source.Read<engine::Vec4>(*yaml.Find(key)) : engine::Vec4{};
    };
    const engine::Vec4 u = projection("u"), v = projection("v");
    for (engine::MeshVertex& vertex : mesh.vertices) {
        const engine::Vec4 point(vertex.position, 1);
        vertex.uv = {glm::dot(u, point), glm::dot(v, point)};
    }
    source.Emit<engine::Mesh>(source.Id(), mesh.Encode());
}

Value NodeAt(const std::string& name, Vec3 position) {
    return Value::Map{{"name", name},
                      {"position", Value::List{position.x, position.y, position.z}}};
}

/// A car's models, from the one seen close up to the one seen smallest.
struct CarModels {
    CarModel full, low, least;
};

void EmitCarTemplate(Source& source, const CarModels& models) {
    const CarModel& car = models.full;
    const std::string folder = source.Id() + "/";
    Value::List children;
    const auto addMesh = [&](const std::string& name, Vec3 position, auto shapeOf) {
        const auto emit = [&](const std::string& detail, const CarModel& model) {
            return EmitMesh(source, folder + detail + name, shapeOf(model));
        };
        children.emplace_back(NodeAt(name, position))
            .Set("MeshRenderer", Value::Map{{"mesh", emit("", models.full)},
                                            {"lowDetail", emit("low/", models.low)},
                                            {"lowDetailBelow", kLowDetailBelow},
                                            {"leastDetail", emit("least/", models.least)},
                                            {"leastDetailBelow", kLeastDetailBelow}});
    };
    // An anchor is also a piece, for putting a node elsewhere in a tree at the same place.
    const auto addAnchor = [&](const std::string& name, Vec3 position) {
        children.push_back(NodeAt(name, position));
        source.Add(Product::Form::Piece, folder + name, typeid(void), children.back());
    };

    addMesh("Body", {}, [](const CarModel& model) -> const Shape& { return model.body; });
    for (size_t i = 0; i < car.wheels.size(); ++i)
        addMesh(car.wheels[i].name, car.wheels[i].hub,
                [i](const CarModel& model) -> const Shape& { return model.wheels[i].shape; });

    const Vec3 toLeft{-1, 1, 1};
    const Vec3 backRightTread = car.wheels.back().tread + engine::kUp * kTrailLift;
    addAnchor("Wheel_BL_R", backRightTread * toLeft);
    addAnchor("Wheel_BR_L", backRightTread);
    addAnchor("Light_L", car.headlight * toLeft);
    addAnchor("Light_R", car.headlight);
    addAnchor("Tail_L", car.taillight * toLeft);
    addAnchor("Tail_R", car.taillight);

    const Value footprint =
        Value::List{car.wheels.back().hub.x * 2 + 0.3f, ExtentOf(car.body).Size().z};
    children.emplace_back(NodeAt("Shadow", engine::kUp * (kTrailLift / 2)))
        .Set("GroundShadow", Value::Map{{"size", footprint}, {"softness", 0.22}});

    source.Add(Product::Form::Tree, folder + "model", typeid(engine::Template),
               Value::Map{{"children", std::move(children)}});
}

AtlasPicture CarPicture(const std::string& name, const engine::MeshData& mesh, float density) {
    const glm::ivec2 size = glm::round(kIconSize * (kSourcePixelsPerUnit * density));
    const PortraitOptions options{.width = size.x, .height = size.y, .leastSpan = kIconSpan};
    return {.name = name, .image = RenderPortrait(mesh, options), .density = density};
}

engine::MeshData Silhouette(engine::MeshData mesh) {
    for (engine::MeshVertex& vertex : mesh.vertices) {
        vertex.color = kSilhouetteColor.Packed();
        vertex.normal = {};
    }
    return mesh;
}

void ImportCar(Source& source) {
    const Value yaml = source.ReadYaml();
    const Workshop workshop(source);
    const auto build = [&](Detail detail) {
        Modeller modeller = workshop.modeller;
        modeller.SetDetail(detail);
        return CarModel::Build(Entry(yaml), modeller);
    };
    const CarModels models{build(Detail::Full), build(Detail::Low), build(Detail::Least)};
    EmitCarTemplate(source, models);
}

/// The icons and silhouettes of the cars in its folder, in textures there named `pictures/1`,
/// `pictures/2` and so on.
void ImportCarPictures(Source& source) {
    const Value settings = source.ReadYaml();
    if (!MapOf(settings).empty()) source.Fail(settings, "Car pictures have no settings.");
    const Workshop workshop(source);
    const std::vector<std::string> cars = source.List(source.Folder(), std::string(kCarEnding));
    for (size_t first = 0; first < cars.size(); first += kCarsPerTexture) {
        std::vector<AtlasPicture> pictures;
        for (size_t i = first; i < std::min(cars.size(), first + kCarsPerTexture); ++i) {
            const std::string id = cars[i].substr(0, cars[i].size() - kCarEnding.size());
            const Value yaml = source.ReadYaml(cars[i]);
            const CarModel car = CarModel::Build(Entry(yaml), workshop.modeller);
            const engine::MeshData whole = Triangulate(car.Assembled());
            pictures.push_back(CarPicture(id + "/icon", whole, kIconDensity));
            pictures.push_back(
                CarPicture(id + "/silhouette", Silhouette(whole), kSilhouetteDensity));
        }
        EmitAtlas(source,
                  fmt::format("{}pictures/{}", source.Folder(), first / kCarsPerTexture + 1),
                  pictures);
    }
}

CONTENT_IMPORTER(".model.yaml", ImportModel);
CONTENT_IMPORTER(kCarEnding, ImportCar);
CONTENT_IMPORTER(".pictures.yaml", ImportCarPictures);
CONTENT_IMPORTER(kKitEnding, [](Source&) {});

}  // namespace
}  // namespace content
