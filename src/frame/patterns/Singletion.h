#pragma once

#include "engine/Engine.h"

namespace MKBasic::Common {

/// The base of a manager of which the run has one, made on first use. `Init` may itself use `Instance`.
template <class T>
class Singletion : public Object {
public:
    static T& Instance() {
        if (!m_instance) {
            m_instance = std::make_unique<T>();
            AtRunEnd([] { m_instance.reset(); });
            static_cast<Singletion&>(*m_instance).Init();
        }
        return *m_instance;
    }

    static bool HasInstance() { return m_instance != nullptr; }

protected:
    virtual void Init() {}

private:
    static inline std::unique_ptr<T> m_instance;
};

/// The base of a component of which the scene has one: the one that is there, or else one made on a node of its own.
/// Only one that is made gets `Init`.
template <class T>
class SceneSingletion : public Component {
public:
    static T& Instance() {
        if (!m_instance) m_instance = Scene::FindComponent<T>();
        if (!m_instance) {
            const std::string name = ReadableName(typeid(T));
            const Ref<Node> node = Node::Create(name.substr(name.rfind(':') + 1));
            // Asleep until it is known, so that its own hooks find it.
            node->SetActive(false);
            m_instance = node->AddComponent<T>();
            node->SetActive(true);
            static_cast<SceneSingletion&>(*m_instance).Init();
        }
        return *m_instance;
    }

    /// For code that must not bring it to life, such as a destroy hook.
    static Ref<T> Existing() { return m_instance; }

protected:
    virtual void Init() {}

private:
    static inline Ref<T> m_instance;
};

}  // namespace MKBasic::Common
