#pragma once

namespace engine {

class Host;

/// Where a host's input comes from and its frames go. This one has no input and shows nothing.
class Display {
public:
    virtual ~Display() = default;

    /// Hands what has happened to Input and to `host`.
    virtual void PollEvents(Host& /*host*/) {}

    /// Draws the scenes as they are now.
    virtual void Present() {}
};

}  // namespace engine
