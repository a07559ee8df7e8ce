// Text that is shipped as it stands, and assets that are nothing but their described fields.

#include "engine/assets/asset.h"
#include "tools/content/importer.h"

namespace content {
namespace {

void ImportText(Source& source) {
    source.Emit<engine::TextAsset>(source.Id(), engine::AsBytes(source.ReadText()));
}

void ImportFields(Source& source) {
    engine::Value fields = source.ReadYaml();
    const auto typeName = fields.Take("type");
    if (!typeName) source.Fail(fields, "An asset needs a 'type'.");
    const engine::Type* type = engine::Type::Find(TextOf(*typeName));
    if (!type || !type->Create<engine::Asset>())
        source.Fail(*typeName, typeName->Summary() + " is no kind of asset.");
    source.Add(Product::Form::Fields, source.Id(), *type->info, std::move(fields));
}

CONTENT_IMPORTER(".txt", ImportText);
CONTENT_IMPORTER(".xml", ImportText);
CONTENT_IMPORTER(".asset.yaml", ImportFields);

}  // namespace
}  // namespace content
