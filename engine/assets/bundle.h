#pragma once

#include <map>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/request.h"
#include "engine/base/text.h"

namespace engine {

/// An open file of assets. Names are compared ignoring case. An asset may link to assets of any
/// bundle that is open when it is loaded, and stays whole after its bundle has closed.
class Bundle final : public Object, public std::enable_shared_from_this<Bundle> {
public:
    /// Opens the data that begins `offset` bytes into the file. Throws DataError, naming the file,
    /// when it is missing or damaged, or when the CRC-32 of that data is not the expected one; its
    /// kind FileOutOfReach when the file cannot be opened or read now, and UnusableContent when
    /// data of the expected CRC-32 holds no bundle that can be read.
    static std::shared_ptr<Bundle> Open(const std::string& path,
                                        std::optional<uint32_t> expectedCrc = {},
                                        size_t offset = 0);
    static std::shared_ptr<Request<std::shared_ptr<Bundle>>> OpenAsync(
        std::string path, std::optional<uint32_t> expectedCrc, size_t offset);

    /// Oldest first.
    static std::vector<std::shared_ptr<Bundle>> AllOpen();

    /// Also happens when the last holder lets go. Nothing more can be loaded from it.
    void Close();

    bool Has(std::string_view name) const { return m_ByName.contains(name); }

    /// The names of its assets of exactly that type.
    template <class T>
    std::vector<std::string> Names() const {
        return NamesOf(FullTypeName(typeid(T)));
    }

    /// The same object for as long as it is in use. Throws DataError when it is missing or damaged,
    /// of the kind FileOutOfReach when its bytes, or those of an asset it links to, cannot be read
    /// now.
    std::shared_ptr<Asset> Load(std::string_view name);
    std::shared_ptr<Request<std::shared_ptr<Asset>>> LoadAsync(std::string name);

    /// Lets go of that asset, unless someone else holds it.
    void Release(std::string_view name);

    /// Lets go of the assets that nobody else holds, and returns how many those were.
    int ReleaseUnused();

    /// While this thread decodes an asset that its bundle stores as it is, not deflated: where
    /// `part` of the bytes given to Asset::Decode lies in the bundle's file, so that the asset can
    /// let go of a large part and read it again when it is wanted. Nothing at other times.
    static std::optional<StoredBytes> StoredBytesOf(ByteView part);

private:
    struct Slot {
        BundleEntry entry;
        size_t offset = 0;
        std::shared_ptr<Asset> asset;
        bool loading = false;
    };
    std::vector<std::string> NamesOf(std::string_view type) const;
    void ReadIndex(std::optional<uint32_t> expectedCrc, size_t offset);
    Bytes ReadAt(size_t offset, size_t count) const;
    std::shared_ptr<Asset> Decode(const Slot& slot) const;

    std::shared_ptr<const BundleFile> m_File;
    std::vector<Slot> m_Slots;
    std::map<std::string, size_t, IgnoreCaseLess> m_ByName;
};

}  // namespace engine
