/*
 * Describes events as plain structs and wraps each in Payload to give it an event type. Fields
 * start at zero, false or empty, so one that the sender leaves out still has a fixed value.
 * BundleUpdateProgress serves two events, and the tag after it in Payload keeps their types apart.
 */
#pragma once

// What the resource module announces. `Name` is always a bundle's full name.

#include <string>

#include "framework/core/event/payload.h"

namespace Bastrel {

struct BundleCheckComplete {
    int RemovedCount = 0;
    int UpdateCount = 0;
    int UpdateTotalLength = 0;
};
using BundleCheckCompleteEventArgs = Payload<BundleCheckComplete>;

struct BundleUpdateStart {
    // Name, Path and Uri are all strings, so an initializer that lists them in the wrong order
    // still compiles. Reordering the fields would silently change what such a list means.
    std::string Name, Path, Uri;
    int ZipLength = 0;
    int RetryCount = 0;
};
using BundleUpdateStartEventArgs = Payload<BundleUpdateStart>;

struct BundleUpdateProgress {
    std::string Name, Path, Uri;
    int Length = 0;     ///< Received so far.
    int ZipLength = 0;  ///< Expected in all.
};
using BundleUpdateChangedEventArgs = Payload<BundleUpdateProgress, struct BundleUpdateChanged>;
using BundleUpdateSuccessEventArgs = Payload<BundleUpdateProgress, struct BundleUpdateSuccess>;

struct BundleUpdateFailure {
    std::string Name, Uri;
    int RetryCount = 0;
    int TotalRetryCount = 0;
    std::string Message;
};
using BundleUpdateFailureEventArgs = Payload<BundleUpdateFailure>;

struct BundleUpdateAllComplete {};
using BunldeUpdateAllCompleteEventArgs = Payload<BundleUpdateAllComplete>;

struct LevelBundleCheckComplete {
    int Level = 0;
    bool NeedUpdate = false;
    int UpdateCount = 0;
    int UpdateTotalLength = 0;
};
using LevelBundleCheckCompleteEventArgs = Payload<LevelBundleCheckComplete>;

struct VersionListUpdateSuccess {
    std::string Path, Uri;
};
using VersionListUpdateSuccessEventArgs = Payload<VersionListUpdateSuccess>;

struct VersionListUpdateFailure {
    std::string Uri, Message;
};
using VersionListUpdateFailureEventArgs = Payload<VersionListUpdateFailure>;

}  // namespace Bastrel
