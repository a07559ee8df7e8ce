#pragma once

#include "engine/base/statics.h"
#include "engine/scene/scene.h"

/// The base of a component T that exists once and survives scene loads. A second T destroys its own
/// node. Overrides of OnCreate and OnDestroy must call the ones here.
template <class T>
class ComponentSingleton : public engine::Component {
public:
    /// The instance: the T of the loaded scenes, or else a new one on a node named after the type.
    static T& Instacne() {
        if (!instance) instance = engine::Scene::FindFirst<T>();
        if (!instance) {
            const std::string name = engine::FullTypeName(typeid(T));
            engine::Node::Create(name.substr(name.rfind('.') + 1)).Add<T>();
        }
        return *instance;
    }

    static void DestroyInstance() {
        if (instance) instance->GetNode().Destroy();
        instance = nullptr;
    }

protected:
    void OnCreate() override {
        if (!instance)
            instance = GetNode().template Get<T>();
        else if (!IsOnInstanceNode())
            GetNode().Destroy();
        GetNode().KeepAcrossScenes();
        Init();
    }

    /// The last step of the creation.
    virtual void Init() {}

    void OnDestroy() override {
        if (instance && IsOnInstanceNode()) instance = nullptr;
    }

private:
    bool IsOnInstanceNode() const { return &instance->GetNode() == &GetNode(); }

    static inline engine::Ref<T>& instance = engine::GameStatic<engine::Ref<T>>();
};
