/*
 * Looks up the input service by name under a node's tree root.
 */
#include "engine/app/input_service.h"

namespace eng {

InputService* InputService::of(const Node& node) {
    Node* root = node.top();
    if (!root) return nullptr;
    return dynamic_cast<InputService*>(root->child_named("Input"));
}

}  // namespace eng
