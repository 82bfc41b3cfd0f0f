#pragma once
// The service "/Fonts": one app's font library, reached by its controls through their tree.
#include <string>

#include "engine/core/node.h"
#include "engine/text/font.h"

namespace eng::text {

class FontService : public Node {
public:
    static constexpr const char* NAME = "Fonts";
    // A library over the faces in `dir`.
    explicit FontService(std::string dir) : Node(NAME), library_(std::move(dir)) {}

    FontLibrary& library() { return library_; }

private:
    FontLibrary library_;
};

}  // namespace eng::text
