/*
 * Runs a content build in stages over shared state: sources become products, products become
 * catalog items, trees are expanded, items are linked and checked, and the packaged bytes are
 * written. Errors collect in one set, and a stage starts only while that set is empty, so the
 * output folder is touched only after all the earlier work succeeded. The import stage spreads its
 * sources over threads, which is why errors are added under a lock.
 */
#include "tools/content/build.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "engine/assets/project_settings.h"
#include "engine/base/files.h"
#include "tools/content/import_cache.h"
#include "tools/content/linker.h"
#include "tools/content/packager.h"
#include "tools/content/trees.h"

namespace content {
namespace {

constexpr const char* kManifestFile = "manifest.yaml";

class Builder {
public:
    explicit Builder(const BuildOptions& options)
        : m_Options(options), m_Manifest(options.sourceDir, kManifestFile, "") {}

    /// Each stage reports all of its errors, and runs only when those before it had none.
    BuildResult Run() {
        // The order matters: Gather creates the catalog that every later stage dereferences. An
        // exception that a stage does not catch itself is blamed on the manifest.
        for (const auto stage : {&Builder::Import, &Builder::Gather, &Builder::Expand,
                                 &Builder::LinkAndCheck, &Builder::Write})
            if (m_Errors.empty()) Attempt(m_Manifest.Origin(), [&] { (this->*stage)(); });
        return {{m_Errors.begin(), m_Errors.end()}, m_Imported};
    }

private:
    // Turns an exception into an entry of m_Errors, so that the remaining work of a stage still
    // runs and reports its own errors. On a worker thread it also keeps the exception from ending
    // the process.
    template <class Work>
    void Attempt(int origin, Work work) {
        try {
            work();
        } catch (const std::exception& failure) {
            // The text of an Error already begins with its place; other exceptions get that of
            // `origin`.
            const bool placed = dynamic_cast<const Error*>(&failure) != nullptr;
            const std::lock_guard guard(m_ErrorsLock);
            m_Errors.insert((placed ? "" : PlaceOf(origin) + ": error: ") + failure.what());
        }
    }

    void Import() {
        uint32_t toolVersion = 0;
        // Each checksum is fed into the next, so one number covers all the tool files.
        for (const std::string& file : m_Options.toolFiles)
            toolVersion = engine::Crc32(engine::ReadFile(file).value(), toolVersion);
        const ImportCache cache(m_Options.cacheDir, toolVersion);

        for (const std::string& path : ListFiles(m_Options.sourceDir, "", ""))
            if (const Importer* importer = Importer::For(path))
                m_Sources.emplace_back(m_Options.sourceDir, path, importer->ending);

        std::atomic<size_t> next = 0;
        // hardware_concurrency may return 0, hence the minimum of one. The threads join when this
        // vector is destroyed, which comes before `next` and `cache` go, as they were declared
        // earlier.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                // The atomic increment hands each index to one worker, so no two threads import
                // the same source.
                for (size_t i; (i = next++) < m_Sources.size();)
                    Attempt(m_Sources[i].Origin(), [&] { ImportOne(m_Sources[i], cache); });
            });
        }
    }

    // An importer that throws never reaches Store, so a failed source is neither cached nor
    // counted.
    void ImportOne(Source& source, const ImportCache& cache) {
        if (cache.Restore(source)) return;
        source.Locate(source.Path());
        Importer::For(source.Path())->run(source);
        cache.Store(source);
        ++m_Imported;
    }

    void Gather() {
        m_Catalog.emplace(m_Manifest.Read<std::vector<Destination>>(m_Manifest.ReadYaml()));
        for (Source& source : m_Sources)
            for (Product& product : source.products)
                Attempt(source.Origin(), [&] { m_Catalog->Add(std::move(product)); });
    }

    // Trees use each other unexpanded, so none is replaced before all are done.
    void Expand() {
        // The pointers stay valid because nothing is added to the catalog's items meanwhile.
        std::vector<std::pair<Product*, engine::Value>> expanded;
        for (auto& [product, destination] : m_Catalog->items) {
            if (product.form != Product::Form::Tree) continue;
            Attempt(product.origin, [&, &tree = product] {
                expanded.emplace_back(&tree,
                                      ExpandTree(tree.data, *m_Catalog, m_Manifest.Palette()));
            });
        }
        for (auto& [product, tree] : expanded) product->data = std::move(tree);
    }

    void LinkAndCheck() {
        if (const auto* item = m_Catalog->Find(engine::ProjectSettings::kName)) {
            engine::ProjectSettings settings;
            Checker checker(item->product.origin);
            engine::ReadValue(settings, item->product.data, checker);
            settings.NameLayers();
        }
        for (Catalog::Item& item : m_Catalog->items)
            Attempt(item.product.origin, [&] { Link(item, *m_Catalog); });
        for (const auto check : Check::All())
            Attempt(m_Manifest.Origin(), [&] { check(*m_Catalog); });
    }

    void Write() {
        const auto files = Package(*m_Catalog, m_Options.internalVersion);
        const std::string folder = m_Options.outputDir + "/";
        // A missing file compares unequal and is written; one with the same bytes is left alone.
        for (const auto& [path, bytes] : files)
            if (engine::ReadFile(folder + path) != bytes) engine::WriteFile(folder + path, bytes);
        for (const std::string& path : ListFiles(m_Options.outputDir, "bundles", ".dat"))
            if (!files.contains(path)) std::filesystem::remove(folder + path);
    }

    const BuildOptions& m_Options;
    Source m_Manifest;
    std::vector<Source> m_Sources;
    std::optional<Catalog> m_Catalog;
    std::atomic<int> m_Imported = 0;
    std::mutex m_ErrorsLock;
    // Sorted and free of duplicates, so the timing of the threads does not show in the result.
    std::set<std::string> m_Errors;
};

}  // namespace

BuildResult Build(const BuildOptions& options) { return Builder(options).Run(); }

}  // namespace content
