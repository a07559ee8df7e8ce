#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/files.h"

namespace engine {

/// Bytes that are whole by the checksum expected of them, but hold what cannot be used: made so,
/// not damaged since.
struct UnusableContent : DataError {
    using DataError::DataError;
};

/// Work that ends at the start of a later frame; poll it. Work is done in the order it was asked
/// for, on the main thread, so that a run repeats exactly.
template <class Result>
struct Request {
    bool done = false;
    Result result{};    ///< Empty when it failed.
    std::string error;  ///< Why it failed.
    /// It failed on a file that cannot be opened or read now (FileOutOfReach), not on damage.
    bool isOutOfReach = false;
    /// It failed on bytes that are whole by their checksum (UnusableContent).
    bool isUnusableContent = false;

    float Progress() const { return done ? 1.0f : 0.0f; }
};

class Requests {
public:
    /// Queues `work`, which returns a Result or throws DataError.
    template <class Result, class Work>
    static std::shared_ptr<Request<Result>> Start(Work work) {
        auto request = std::make_shared<Request<Result>>();
        Queue([request, work] {
            try {
                request->result = work();
            } catch (const FileOutOfReach& failure) {
                request->error = failure.what();
                request->isOutOfReach = true;
            } catch (const UnusableContent& failure) {
                request->error = failure.what();
                request->isUnusableContent = true;
            } catch (const DataError& failure) {
                request->error = failure.what();
            }
            request->done = true;
        });
        return request;
    }

    /// Does what was queued before this call. The host calls it once a frame.
    static void Complete();

    /// Forgets what is queued; those requests never end.
    static void Abandon();

private:
    static void Queue(std::function<void()> work);
};

}  // namespace engine
