#include "framework/core/task/task.h"

#include "engine/base/statics.h"

namespace Bastrel {
namespace {

int& _nextId = engine::GameStatic<int>();

}  // namespace

Task::Task() : Id(_nextId++) {}

}  // namespace Bastrel
