#pragma once
// Layouts: JSON trees of named parts that build node trees (format in docs/layout_format.md).
// Node types are registered by name, so the platform and the media code add their own types (Sprite,
// Button, Label, ...) without the core knowing them; a part's properties are those of its class's
// property table (engine/core/property.h), checked for type as the part is built:
//
//   registry.register_type("Sprite", "Node2D", [] { return std::make_unique<Sprite>(); });
//
// Readers get a context naming the file and node path; ctx.error("missing picture X") logs
// "<file> at <path>: missing picture X" and marks the load as failed.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/controller.h"
#include "engine/core/node.h"
#include "engine/data/value.h"

namespace eng {

// A layout document, or a part of one, as read from the file.
using LayoutValue = Value;

class Layouts;
class KnownPictures;

// Where a property is being set, for error messages.
struct LayoutContext {
    std::string file;       // the layout file being read
    std::string node_path;  // path of the node within that layout ("Root/Panel/Ok")
    Layouts* layouts = nullptr;
    std::vector<std::string>* errors = nullptr;
    // Records (and logs) an error naming file and node path.
    void error(std::string_view message);
};

using NodeFactory = std::function<std::unique_ptr<Node>()>;

class LayoutRegistry {
public:
    // Registers the core types: Node, Node2D, Control, Timer, AnimationPlayer.
    LayoutRegistry();

    // Registers a node type; its properties include those of `base_type` (empty for none).
    void register_type(std::string type, std::string base_type, NodeFactory factory);
    // Registers a controller class that layouts name with "controller".
    void register_controller(std::string name, ControllerFactory factory);

    bool has_type(std::string_view type) const;
    // A new node of the type, or nullptr when unknown.
    std::unique_ptr<Node> create(std::string_view type) const;
    const ControllerFactory* find_controller(std::string_view name) const;
    // Every registered type, in name order.
    std::vector<std::string> type_names() const;
    // The base a type was registered with; empty for none or an unknown type.
    std::string base_of(std::string_view type) const;

private:
    struct TypeEntry {
        std::string base;
        NodeFactory factory;
    };
    std::map<std::string, TypeEntry, std::less<>> types_;
    std::map<std::string, ControllerFactory, std::less<>> controllers_;
};

// Result of reading a layout: the built tree (nullptr when the file could not be read or parsed) and
// every error found. A tree is built even with errors; the faulty parts are left out.
struct LayoutResult {
    std::unique_ptr<Node> root;
    std::vector<std::string> errors;
    bool ok() const { return root && errors.empty(); }
};

class Layouts {
public:
    Layouts() = default;

    LayoutRegistry& registry() { return registry_; }
    const LayoutRegistry& registry() const { return registry_; }
    // Folder that layout file names ("layouts/hud.json") are relative to.
    void set_root_dir(std::filesystem::path dir);
    const std::filesystem::path& root_dir() const { return root_dir_; }
    // The picture files of the app these layouts belong to (null until the app hands them over):
    // pictures named by layouts and by the nodes of the tree are read through them.
    void set_pictures(KnownPictures* pictures) { pictures_ = pictures; }
    KnownPictures* pictures() const { return pictures_; }

    // Builds a tree from a layout file; errors are logged and returned. `controller`, when given,
    // replaces the controller the layout's root names.
    LayoutResult load(std::string_view file, const ControllerFactory& controller = nullptr);
    // Builds a tree from layout text under a file name (tests; code-made layouts).
    LayoutResult load_text(std::string_view file, std::string_view json_text,
                           const ControllerFactory& controller = nullptr);
    // load() that hands back only the tree (errors are logged).
    std::unique_ptr<Node> instance(std::string_view file, const ControllerFactory& controller = nullptr);
    // Every error of a layout file, without keeping the tree.
    std::vector<std::string> validate(std::string_view file);
    // Drops the cache of parsed files (after a file changed on disk).
    void clear_cache() { cache_.clear(); }

private:
    struct Parsed {
        LayoutValue doc;
        std::vector<std::string> errors;  // parse errors (duplicate keys, syntax)
        bool valid = false;
    };
    const Parsed& parse_file(std::string_view file);
    Parsed parse_text(std::string_view file, std::string_view text) const;
    LayoutResult build(std::string_view file, const Parsed& parsed, const ControllerFactory& controller);
    std::unique_ptr<Node> build_node(const LayoutValue& j, LayoutContext& ctx, bool is_root,
                                     const ControllerFactory* controller);
    bool apply_properties(Node& node, std::string_view type, const LayoutValue& j, LayoutContext& ctx);

    LayoutRegistry registry_;
    std::filesystem::path root_dir_ = ".";
    KnownPictures* pictures_ = nullptr;
    std::map<std::string, Parsed, std::less<>> cache_;
    std::vector<std::string> instancing_;  // files being built, to refuse cycles
};

// The value as it is written in a layout, for error messages.
std::string layout_dump(const LayoutValue& v);
// Helpers for property setters: read layout values into engine types (false on a wrong shape).
bool read_vec2(const LayoutValue& v, Vec2& out);
// [x, y], or one number for both axes (a uniform scale or zoom).
bool read_uniform_vec2(const LayoutValue& v, Vec2& out);
bool read_color(const LayoutValue& v, Color& out);
bool read_number(const LayoutValue& v, double& out);
// Reads an AnimationPlayer's "animations" record into the player (errors name the animation).
bool read_layout_animations(Node& n, const LayoutValue& v, LayoutContext& ctx);
// A layout value as a property value (numbers, [x, y], [r, g, b(, a)], "#rrggbb(aa)", bools, texts).
bool read_property_value(const LayoutValue& v, PropertyValue& out);

}  // namespace eng
