#pragma once
// What Globals asks of whoever runs the changes of screen and the notifications (the shell's scene
// flow), so the record and its service need not know the shell.
#include <string>
#include <string_view>

namespace eng {
class Node;
}

namespace orvane {

class SceneChanger {
public:
    virtual ~SceneChanger() = default;
    // Starts a change of screen; false (logged, nothing paused) when no screen is registered under path.
    virtual bool change_scene(std::string_view path) = 0;
    // Raises a notification panel; the panel, or null when it could not be built.
    virtual eng::Node* notify_alt(const std::string& title, const std::string& text) = 0;
};

}  // namespace orvane
