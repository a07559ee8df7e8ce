/*
 * Gives every Object a generation counter from a shared pool, which Refs compare with the value
 * they saw at birth.
 */
#include "engine/base/object.h"

#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/type.h"

namespace engine {
namespace {

struct Generations {
    std::mutex lock;
    // A deque, since growing it at the end leaves the counters where they are.
    std::deque<uint32_t> counters;
    std::vector<uint32_t*> free;
};

// Never destroyed: a Ref may be read at any point of the program's exit.
Generations& AllGenerations() {
    static auto* generations = new Generations;
    return *generations;
}

}  // namespace

Object::Object() {
    Generations& all = AllGenerations();
    const std::lock_guard guard(all.lock);
    if (all.free.empty()) all.free.push_back(&all.counters.emplace_back());
    m_Generation = all.free.back();
    all.free.pop_back();
}

Object::~Object() {
    // Must come before the counter is freed, or a new owner's Refs could expire. Counters are not
    // reset on reuse, so old Refs stay empty.
    ExpireRefs();
    Generations& all = AllGenerations();
    const std::lock_guard guard(all.lock);
    all.free.push_back(m_Generation);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = FullTypeName(pointerType);
    name.pop_back();
    throw EmptyRefError("An empty reference to " + name + " was used.");
}

}  // namespace engine
