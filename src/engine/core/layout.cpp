/*
 * Builds node trees from JSON layouts and collects the faults it meets on the way. Text is parsed
 * into a Parsed record, which is cached when it came from a file; build() then walks that record
 * through build_node, which creates a node, sets its properties and controller, and recurses into
 * its children. An "instance" entry makes build_node start again on another file's document, with
 * instancing_ holding the files in progress. Animation tracks are checked last, once the tree is
 * complete. The read_ helpers convert single layout values and report a wrong shape by returning
 * false, leaving the message to their caller.
 */
#include "engine/core/layout.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/animation_player.h"
#include "engine/core/control.h"
#include "engine/core/layout_json.h"
#include "engine/core/log.h"
#include "engine/core/node2d.h"
#include "engine/core/property.h"
#include "engine/core/timer.h"
#include "engine/data/serialize.h"

namespace eng {

// The message goes to the log even when no error list is attached. An empty node path is shown as
// "(root)".
void LayoutContext::error(std::string_view message) {
    std::string line =
        file + " at " + (node_path.empty() ? std::string("(root)") : node_path) + ": " + std::string(message);
    log_error(line);
    if (errors) errors->push_back(std::move(line));
}

std::string layout_dump(const LayoutValue& v) {
    return to_json(v).value_or("(a value with no text form)");
}

bool read_number(const LayoutValue& v, double& out) {
    if (!v.is_number()) return false;
    out = v.as_real();
    return true;
}

// Takes a list of exactly two numbers; on another shape out keeps its old value, which
// read_property_value relies on when it goes on to try a colour.
bool read_vec2(const LayoutValue& v, Vec2& out) {
    const ValueList* xy = v.list();
    if (!xy || xy->size() != 2 || !(*xy)[0].is_number() || !(*xy)[1].is_number()) return false;
    out = Vec2((*xy)[0].as_real(), (*xy)[1].as_real());
    return true;
}

bool read_uniform_vec2(const LayoutValue& v, Vec2& out) {
    if (!v.is_number()) return read_vec2(v, out);
    out = Vec2(v.as_real(), v.as_real());
    return true;
}

bool read_color(const LayoutValue& v, Color& out) {
    if (v.is_text()) return Color::from_hex(v.as_text().c_str(), out);
    const ValueList* rgba = v.list();
    if (!rgba || (rgba->size() != 3 && rgba->size() != 4)) return false;
    // Alpha starts at 1, so a three-number list gives an opaque colour. Channels are passed on as
    // read, with no range check here.
    double ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < rgba->size(); ++i) {
        if (!(*rgba)[i].is_number()) return false;
        ch[i] = (*rgba)[i].as_real();
    }
    out = Color(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

// The order of the attempts decides the type: [1, 2] becomes a Vec2, [1, 0, 0] fails as a pair and
// becomes a Color, and a list of another length is refused.
bool read_property_value(const LayoutValue& v, PropertyValue& out) {
    if (v.is_bool()) {
        out = v.as_bool();
        return true;
    }
    if (v.is_number()) {
        out = v.as_real();
        return true;
    }
    Vec2 p;
    if (read_vec2(v, p)) {
        out = p;
        return true;
    }
    Color c;
    // Text is tried as a colour only when it starts with '#'. If it does not parse as one, it
    // falls through and is kept as plain text.
    if ((v.is_list() || (v.is_text() && !v.as_text().empty() && v.as_text()[0] == '#')) && read_color(v, c)) {
        out = c;
        return true;
    }
    if (v.is_text()) {
        out = v.as_text();
        return true;
    }
    return false;
}

namespace {

// A key needs both time and value, while trans and ease keep their defaults when absent. An
// unknown member or a negative time fails the whole key; it may then be half filled, so the caller
// must drop it.
bool read_key(const LayoutValue& kj, AnimationKey& key) {
    const ValueMap* members = kj.map();
    if (!members || !members->has("time") || !members->has("value")) return false;
    for (const auto& [k, v] : *members) {
        if (k == "time") {
            if (!read_number(v, key.time) || key.time < 0) return false;
        } else if (k == "value") {
            if (!read_property_value(v, key.value)) return false;
        } else if (k == "trans") {
            auto t = v.is_text() ? trans_from_name(v.as_text()) : std::nullopt;
            if (!t) return false;
            key.trans = *t;
        } else if (k == "ease") {
            auto e = v.is_text() ? ease_from_name(v.as_text()) : std::nullopt;
            if (!e) return false;
            key.ease = *e;
        } else {
            return false;
        }
    }
    return true;
}

// Carries on after a fault so that one pass reports as many errors as it can. The return value
// tells whether the animation as a whole may be used; anim can hold partial data when it is false.
bool read_animation(const LayoutValue& j, Animation& anim, LayoutContext& ctx, const std::string& name) {
    if (!j.is_map()) {
        ctx.error("animation '" + name + "' must be an object");
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : *j.map()) {
        if (key == "length") {
            if (!read_number(value, anim.length) || anim.length < 0) {
                ctx.error("animation '" + name + "': bad length");
                ok = false;
            }
        } else if (key == "loop") {
            if (!value.is_bool()) {
                ctx.error("animation '" + name + "': loop must be true or false");
                ok = false;
            } else {
                anim.loop = value.as_bool();
            }
        } else if (key == "tracks") {
            if (!value.is_list()) {
                ctx.error("animation '" + name + "': tracks must be a list");
                ok = false;
                continue;
            }
            for (const auto& tj : *value.list()) {
                AnimationTrack track;
                if (!tj.is_map()) {
                    ctx.error("animation '" + name + "': a track must be an object");
                    ok = false;
                    continue;
                }
                for (const auto& [tk, tv] : *tj.map()) {
                    // A known entry whose value has the wrong type fails its test here too, so it
                    // ends in the "bad track entry" error below along with unknown names.
                    if (tk == "path" && tv.is_text()) {
                        track.path = tv.as_text();
                    } else if (tk == "property" && tv.is_text()) {
                        track.property = tv.as_text();
                    } else if (tk == "interpolation" && tv.is_text() &&
                               (tv == "linear" || tv == "discrete")) {
                        track.interpolation =
                            tv == "linear" ? Interpolation::linear : Interpolation::discrete;
                    } else if (tk == "keys" && tv.is_list()) {
                        for (const auto& kj : *tv.list()) {
                            AnimationKey key;
                            if (!read_key(kj, key)) {
                                ctx.error("animation '" + name + "': bad key " + layout_dump(kj));
                                ok = false;
                                // The other keys are still read, so that their faults are reported
                                // as well; ok = false already rules the animation out.
                                continue;
                            }
                            track.keys.push_back(std::move(key));
                        }
                    } else {
                        ctx.error("animation '" + name + "': bad track entry '" + tk + "'");
                        ok = false;
                    }
                }
                // An empty path is allowed: build() takes it as the node the paths start from. A
                // track whose keys were all bad is reported here a second time, as having no keys.
                if (track.property.empty() || track.keys.empty()) {
                    ctx.error("animation '" + name + "': a track needs a property and keys");
                    ok = false;
                    continue;
                }
                anim.tracks.push_back(std::move(track));
            }
        } else {
            ctx.error("animation '" + name + "': unknown entry '" + key + "'");
            ok = false;
        }
    }
    return ok;
}

}  // namespace

// Returns false only for a node that is not an AnimationPlayer or a value that is not an object. A
// faulty animation is left out but still gives true, because read_animation has already reported
// it and a second error would add nothing.
bool read_layout_animations(Node& n, const LayoutValue& v, LayoutContext& ctx) {
    auto* p = dynamic_cast<AnimationPlayer*>(&n);
    if (!p || !v.is_map()) return false;
    for (const auto& [name, aj] : *v.map()) {
        Animation anim;
        if (read_animation(aj, anim, ctx, name)) p->add_animation(name, std::move(anim));
    }
    return true;
}

LayoutRegistry::LayoutRegistry() {
    register_type("Node", "", [] { return std::make_unique<Node>(); });
    register_type("Node2D", "Node", [] { return std::make_unique<Node2D>(); });
    register_type("Control", "Node2D", [] { return std::make_unique<Control>(); });
    register_type("Timer", "Node", [] { return std::make_unique<Timer>(); });
    register_type("AnimationPlayer", "Node", [] { return std::make_unique<AnimationPlayer>(); });
}

void LayoutRegistry::register_type(std::string type, std::string base_type, NodeFactory factory) {
    // operator[] finds or creates the entry, so registering a name again replaces its base and its
    // factory.
    auto& e = types_[std::move(type)];
    e.base = std::move(base_type);
    e.factory = std::move(factory);
}

void LayoutRegistry::register_controller(std::string name, ControllerFactory factory) {
    controllers_[std::move(name)] = std::move(factory);
}

bool LayoutRegistry::has_type(std::string_view type) const {
    auto it = types_.find(type);
    // A type registered with an empty factory counts as unknown here, as it does in create() and
    // type_names().
    return it != types_.end() && it->second.factory;
}

std::unique_ptr<Node> LayoutRegistry::create(std::string_view type) const {
    auto it = types_.find(type);
    if (it == types_.end() || !it->second.factory) return nullptr;
    return it->second.factory();
}

std::vector<std::string> LayoutRegistry::type_names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : types_)
        if (entry.factory) out.push_back(name);
    return out;
}

std::string LayoutRegistry::base_of(std::string_view type) const {
    auto it = types_.find(type);
    return it == types_.end() ? std::string() : it->second.base;
}

// The pointer leads into the map's own entry. It stays valid while further names are added, and
// registering the same name again changes the factory it points to.
const ControllerFactory* LayoutRegistry::find_controller(std::string_view name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------------------------------------

void Layouts::set_root_dir(std::filesystem::path dir) {
    root_dir_ = std::move(dir);
    // Cache keys are file names relative to the root folder, so under a new folder the old entries
    // would answer for the wrong files.
    cache_.clear();
}

namespace {

// The node path ("Root/Panel/Ok") of the object a JSON pointer lands in, walking "children" steps.
std::string node_path_of(const LayoutValue& doc, const std::vector<std::string>& pointer,
                         const std::string& stem) {
    const LayoutValue* cur = &doc;
    std::string path = cur->get("name").is_text() ? cur->get("name").as_text() : stem;
    // Pointer steps are read in pairs, "children" and an index; whatever follows the last such
    // pair is a property and ends the walk. For example children, 1, size gives "Root/Ok" if the
    // second child is named Ok, or "Root/#1" if it has no name.
    for (size_t i = 0; i + 1 < pointer.size(); i += 2) {
        if (pointer[i] != "children") break;
        const ValueList* kids = cur->get("children").list();
        size_t idx = std::stoul(pointer[i + 1]);
        if (!kids || idx >= kids->size()) break;
        cur = &(*kids)[idx];
        path += "/" + (cur->get("name").is_text() ? cur->get("name").as_text() : "#" + pointer[i + 1]);
    }
    return path;
}

std::string file_stem(std::string_view file) {
    return std::filesystem::path(file).stem().string();
}

}  // namespace

// Duplicate keys are recorded as errors but leave the document valid, so a tree is still built
// from it. Broken JSON, or a root that is not an object, leaves valid false and stops build()
// early.
Layouts::Parsed Layouts::parse_text(std::string_view file, std::string_view text) const {
    Parsed out;
    std::vector<LayoutDuplicateKey> duplicates;
    std::string why;
    if (!read_layout_json(text, out.doc, duplicates, &why)) {
        out.errors.push_back(std::string(file) + ": not valid JSON: " + why);
        return out;
    }
    const std::string stem = file_stem(file);
    for (auto& d : duplicates)
        out.errors.push_back(std::string(file) + " at " + node_path_of(out.doc, d.pointer, stem) +
                             ": duplicate key '" + d.key + "'");
    if (!out.doc.is_map()) {
        out.errors.push_back(std::string(file) + ": a layout must be a JSON object (its root part)");
        return out;
    }
    out.valid = true;
    return out;
}

// A file that could not be read is cached as well, with its error, so creating it later has no
// effect until the cache is cleared. The returned reference survives later insertions, since
// std::map does not move its elements; build_node needs this, because it parses instanced files
// while still walking an outer document. Clearing the cache ends the reference.
const Layouts::Parsed& Layouts::parse_file(std::string_view file) {
    auto it = cache_.find(file);
    if (it != cache_.end()) return it->second;
    Parsed parsed;
    std::ifstream in(root_dir_ / std::filesystem::path(file), std::ios::binary);
    if (!in) {
        parsed.errors.push_back(std::string(file) + ": cannot read layout file (looked in '" +
                                (root_dir_ / std::filesystem::path(file)).string() + "')");
    } else {
        std::stringstream ss;
        ss << in.rdbuf();
        parsed = parse_text(file, ss.str());
    }
    return cache_.emplace(std::string(file), std::move(parsed)).first->second;
}

LayoutResult Layouts::load(std::string_view file, const ControllerFactory& controller) {
    return build(file, parse_file(file), controller);
}

LayoutResult Layouts::load_text(std::string_view file, std::string_view json_text,
                                const ControllerFactory& controller) {
    // The parsed text stays out of the cache, so it does not stand in for a file of the same name.
    // The local copy lives until build() has finished reading it.
    const Parsed parsed = parse_text(file, json_text);
    return build(file, parsed, controller);
}

std::unique_ptr<Node> Layouts::instance(std::string_view file, const ControllerFactory& controller) {
    return load(file, controller).root;
}

std::vector<std::string> Layouts::validate(std::string_view file) {
    // This is a full build whose tree is thrown away, so faults in properties, instances and
    // tracks show up as well as syntax errors. Node and controller factories therefore run here
    // too.
    return load(file).errors;
}

// Parse errors are copied rather than moved, because parsed may be a cache entry that serves later
// loads; those log and return the same errors again.
LayoutResult Layouts::build(std::string_view file, const Parsed& parsed,
                            const ControllerFactory& controller) {
    LayoutResult result;
    for (auto& e : parsed.errors) {
        log_error(e);
        result.errors.push_back(e);
    }
    if (!parsed.valid) return result;
    LayoutContext ctx;
    ctx.file = std::string(file);
    ctx.layouts = this;
    ctx.errors = &result.errors;
    // The file itself goes on the list first, so that a part inside it which instances the same
    // file is refused.
    instancing_.push_back(ctx.file);
    // An empty controller function is passed on as null, which lets the controller named by the
    // layout's root take effect.
    result.root = build_node(parsed.doc, ctx, true, controller ? &controller : nullptr);
    instancing_.pop_back();
    // Must come before the walk below, which compares each player's owning file with this one.
    if (result.root) result.root->set_layout_file(std::string(file));
    // Every animation track must reach a node that has its property.
    if (result.root) {
        // The check waits for the finished tree because a track may point at a node that is built
        // after its player.
        std::vector<Node*> stack{result.root.get()};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            for (auto& c : n->children()) stack.push_back(c.get());
            auto* player = dynamic_cast<AnimationPlayer*>(n);
            // Players that belong to an instanced layout are skipped here; their tracks are
            // checked when that layout is loaded by its own name.
            if (!player || player->owning_layout_file() != file) continue;
            // Track paths start at the player's parent, or at the player itself when it is the
            // root of the tree.
            Node* base = player->parent() ? player->parent() : player;
            for (auto& name : player->animation_names()) {
                for (auto& track : player->animation(name)->tracks) {
                    std::string why;
                    Node* target = base->find(track.path.empty() ? std::string_view(".") : track.path, &why);
                    LayoutContext tctx = ctx;
                    tctx.node_path = result.root->path_to(player).empty() ? player->name() : player->path();
                    // A missing node and a missing property are reported separately; a monostate
                    // value is how get_property's answer for a missing property is recognised. The
                    // track stays in the animation either way.
                    if (!target) {
                        tctx.error("animation '" + name + "': track path '" + track.path + "': " + why);
                    } else if (std::holds_alternative<std::monostate>(target->get_property(track.property))) {
                        tctx.error("animation '" + name + "': node '" + track.path + "' has no property '" +
                                   track.property + "'");
                    }
                }
            }
        }
    }
    return result;
}

// Properties are looked up in the node's own table, so type serves only the error texts. A faulty
// entry is reported and skipped, and the remaining ones are still applied.
bool Layouts::apply_properties(Node& node, std::string_view type, const LayoutValue& j, LayoutContext& ctx) {
    bool ok = true;
    for (const auto& [key, value] : *j.map()) {
        // These keys describe the part itself and are handled by build_node.
        if (key == "type" || key == "name" || key == "children" || key == "instance" || key == "controller")
            continue;
        const PropertyInfo* info = node.properties().find(key);
        if (!info) {
            ctx.error("unknown property '" + key + "' for type " + std::string(type));
            ok = false;
            continue;
        }
        // A property with its own layout reader is accepted whatever its other flags say. Without
        // one it must be open to layouts and have a setter.
        if (!info->read_layout && (!info->in_layouts || !info->set)) {
            ctx.error("property '" + key + "' of type " + std::string(type) + " cannot be set in a layout");
            ok = false;
            continue;
        }
        PropertyValue converted;
        // A custom reader gets the raw value and the context, so it can report details itself.
        // Otherwise the value is converted to the declared type first, and the setter runs only if
        // that worked.
        const bool set = info->read_layout ? info->read_layout(node, value, ctx)
                                           : property_value_from_layout(value, info->type, converted) &&
                                                 info->set(node, converted);
        if (!set) {
            ctx.error("bad value for property '" + key + "' (it takes a " +
                      std::string(property_type_name(info->type)) + "): " + layout_dump(value));
            ok = false;
        }
    }
    return ok;
}

// Returns null when the part cannot be made, after recording why; the caller then leaves out that
// part with its whole subtree. Faults in properties, controllers or children do not stop the part
// itself from being built.
std::unique_ptr<Node> Layouts::build_node(const LayoutValue& j, LayoutContext& ctx, bool is_root,
                                          const ControllerFactory* controller) {
    if (!j.is_map()) {
        ctx.error("a part must be a JSON object");
        return nullptr;
    }
    std::string name;
    const ValueMap& part = *j.map();
    if (const Value* n = part.find("name")) {
        // A slash is refused because it separates the names in a node path.
        if (!n->is_text() || n->as_text().empty() || n->as_text().find('/') != std::string::npos) {
            ctx.error("bad part name " + layout_dump(*n));
            return nullptr;
        }
        name = n->as_text();
    } else if (is_root) {
        // An unnamed root takes its file's stem: "layouts/hud.json" gives "hud".
        name = file_stem(ctx.file);
    } else {
        ctx.error("a part without a name");
        return nullptr;
    }
    const std::string parent_path = ctx.node_path;
    ctx.node_path = parent_path.empty() ? name : parent_path + "/" + name;
    // The context is shared by the whole recursion, so the parent's path must come back on every
    // return, early ones included. Without this, a sibling's errors would be reported under the
    // wrong path.
    struct Restore {
        LayoutContext& c;
        std::string p;
        ~Restore() { c.node_path = p; }
    } restore{ctx, parent_path};

    std::unique_ptr<Node> node;
    std::string type;
    if (const Value* inst = part.find("instance")) {
        if (!inst->is_text()) {
            ctx.error("'instance' must name a layout file");
            return nullptr;
        }
        const std::string sub = inst->as_text();
        // The list holds the chain of files now being built. If a.json instances b.json and that
        // instances a.json, the list is a, b when a turns up again, and the recursion stops. Using
        // one file twice side by side is fine, as it is taken off the list after each use.
        if (std::find(instancing_.begin(), instancing_.end(), sub) != instancing_.end()) {
            ctx.error("layout '" + sub + "' instances itself");
            return nullptr;
        }
        if (part.has("type")) {
            ctx.error("an instanced part takes its type from its layout; drop 'type'");
            return nullptr;
        }
        const Parsed& parsed = parse_file(sub);
        for (auto& e : parsed.errors) {
            log_error(e);
            if (ctx.errors) ctx.errors->push_back(e);
        }
        if (!parsed.valid) {
            ctx.error("instanced layout '" + sub + "' could not be read");
            return nullptr;
        }
        // A fresh context makes errors inside the instanced layout name that file and a path from
        // its own root, while they still land in the caller's error list.
        LayoutContext sub_ctx;
        sub_ctx.file = sub;
        sub_ctx.layouts = this;
        sub_ctx.errors = ctx.errors;
        instancing_.push_back(sub);
        // Built as a root, so the instanced layout may name its own controller and may leave its
        // root unnamed.
        node = build_node(parsed.doc, sub_ctx, true, nullptr);
        instancing_.pop_back();
        if (!node) return nullptr;
        node->set_layout_file(sub);
        // The instancing part's name replaces the one from the layout, which lets several
        // instances of one file be siblings.
        node->set_name(name);
        type = parsed.doc.get("type").is_text() ? parsed.doc.get("type").as_text() : "Node";
    } else {
        if (!(part.find("type") && part.find("type")->is_text())) {
            ctx.error("a part needs a 'type'");
            return nullptr;
        }
        type = part.find("type")->as_text();
        node = registry_.create(type);
        if (!node) {
            ctx.error("unknown type '" + type + "'");
            return nullptr;
        }
        node->set_name(name);
    }
    // For an instance, this sets the part's own values on top of those from its layout. It runs
    // before this part's children are added and before the node has a parent. The result can be
    // ignored because the errors are already recorded.
    apply_properties(*node, type, j, ctx);

    if (const Value* found = part.find("controller")) {
        const Value& cj = *found;
        // The named controller is checked even when the caller supplies one, but it is created
        // only if the caller gave none.
        const ControllerFactory* f = cj.is_text() ? registry_.find_controller(cj.as_text()) : nullptr;
        if (!is_root) {
            ctx.error("only a layout's root part may name a controller");
        } else if (!f) {
            ctx.error("unknown controller " + layout_dump(cj));
        } else if (!controller) {
            node->set_controller((*f)());
        }
    }
    // On an instance that is itself a root, this comes after the instanced layout has set its
    // controller, so the caller's choice is applied last.
    if (is_root && controller && *controller) node->set_controller((*controller)());

    if (const Value* found = part.find("children")) {
        const Value& kids = *found;
        if (!kids.is_list()) {
            ctx.error("'children' must be a list");
        } else {
            for (const auto& kj : *kids.list()) {
                std::unique_ptr<Node> child = build_node(kj, ctx, false, nullptr);
                if (!child) continue;
                // The first part with a name wins and later ones are dropped with their subtrees.
                // For an instance, children that came from its layout count too, so an added child
                // cannot replace one of them.
                if (node->child_named(child->name())) {
                    ctx.error("duplicate part name '" + child->name() + "' among the children of '" + name +
                              "'");
                    continue;
                }
                node->add_child_node(std::move(child));
            }
        }
    }
    return node;
}

}  // namespace eng
