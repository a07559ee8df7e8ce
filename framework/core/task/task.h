#pragma once

#include <memory>

namespace Bastrel {

enum class TaskStatus { Init, Todo, Doing, Done, Error };

/// A unit of asynchronous work. Its pool sets Todo and Doing, its agent Done or Error.
class Task {
public:
    static constexpr int InvalidId = -1;

    Task();
    Task(const Task&) = delete;
    virtual ~Task() = default;

    bool IsDone() const { return Status == TaskStatus::Done || Status == TaskStatus::Error; }

    /// Counts from 0, over tasks of every kind.
    const int Id;
    TaskStatus Status = TaskStatus::Init;
};

/// Runs one task of type T at a time for a TaskPool.
template <class T>
class ITaskAgent {
public:
    virtual ~ITaskAgent() = default;

    /// The task being run, or null.
    virtual T* Task() const = 0;
    /// Once, on joining a pool.
    virtual void Init() = 0;
    /// Starts the task, and may finish it at once.
    virtual void Boot(std::shared_ptr<T> task) = 0;
    /// Every frame after the one of Boot, until the task is done.
    virtual void Tick(float elapseSeconds, float realElapseSeconds) = 0;
    /// Lets go of the task, finished or not.
    virtual void Recycle() = 0;
    /// Once, when the pool is destroyed.
    virtual void Exit() = 0;
};

}  // namespace Bastrel
