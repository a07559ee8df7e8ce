#pragma once

#include <any>

#include "engine/net/web_request.h"
#include "framework/core/event/payload.h"
#include "framework/resource/web/transfer_mod.h"

namespace Bastrel {

struct DownloadOrder {
    std::string Path, Uri;
    float Timeout = 0;
    std::any UserData;
    int Length = 0;  ///< Bytes expected; 0 when they are not known.
    float Deadline = 0;
};

struct DownloadTask final : Task, DownloadOrder {
    using Fields = DownloadOrder;
};

/// Downloads into files. The time-out is for a stall: it counts from the last byte that arrived.
/// The deadline is for the whole download, however steadily it trickles in. Nothing is tried
/// twice.
class DownloadMod final : public TransferMod<DownloadTask> {
public:
    struct Start {
        int TaskId = Task::InvalidId;
        std::string Path, Uri;
        std::any UserData;
    };
    struct Update {
        int TaskId = Task::InvalidId;
        std::string Path, Uri;
        int Length = 0;  ///< Received so far.
        float Progress = 0;
        std::any UserData;
    };
    struct Success {
        int TaskId = Task::InvalidId;
        std::string Path, Uri;
        int Length = 0;  ///< Never 0.
        std::any UserData;
    };
    struct Failure {
        int TaskId = Task::InvalidId;
        std::string Path, Uri, Message;
        std::any UserData;
    };
    using StartEventArgs = Payload<Start>;
    using UpdateEventArgs = Payload<Update>;
    using SuccessEventArgs = Payload<Success>;
    using FailureEventArgs = Payload<Failure>;

    static void Describe(engine::TypeBuilder<DownloadMod>& type);

    DownloadMod() : TransferMod(8) {}

    /// The task's id; -1, with a warning, when it is refused. The file's folders are made. A
    /// download fails as soon as more than `length` bytes arrive, or, when `length` is 0, more
    /// than engine::WebRequest::kMostBytesByDefault.
    int AddTask(const std::string& path, const std::string& uri, const std::any& userData = {},
                int length = 0);

    /// Seconds of real time that a new download may take in all; 0 is no limit.
    float Deadline() const { return _deadline; }
    void SetDeadline(float seconds) { _deadline = seconds; }

private:
    class DownloadAgent;

    void OnCreate() override { Mod::Download.Claim(*this); }
    void OnInit() override;
    void OnTick(float elapseSeconds, float realElapseSeconds) override;

    // What the agents report.
    void OnDownloadStart(const DownloadTask& task);
    void OnDownloadUpdate(const DownloadTask& task, int size, float progress);
    void OnDownloadSuccess(const DownloadTask& task, int size);
    void OnDownloadFailure(const DownloadTask& task, const std::string& message);

    float _deadline = engine::WebRequest::kLongestSecondsByDefault;
};

}  // namespace Bastrel
