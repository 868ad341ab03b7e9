#pragma once

#include "game/fixed/FSComponet.h"

namespace MKFrameSync::Componet {

/// Shortcuts for giving a node a fixed-point component and taking it away.
struct QTKComponetHelper {
    template <class T>
    static Ref<T> AddQTKCom(Node& node) {
        return FSComponet::AddCom<T>(node);
    }

    /// Takes the node's first `T` out of the logic steps. It stays on the node.
    template <class T>
    static void RemoveQTKCom(Node& node) {
        FSComponet::RemoveCom(*node.GetComponent<T>());
    }

    static void QTKDistory(Node& node) { FSComponet::DestroyGo(node); }
};

}  // namespace MKFrameSync::Componet
